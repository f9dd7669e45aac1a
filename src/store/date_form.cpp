/*
 * Parses the lists' day.month.year form into a checked calendar day, and formats such a day in ISO
 * form. The parse reads a number with zahl() and each separating full stop with punkt(), in strict
 * turn, and then lets std::chrono confirm that the day exists.
 */
#include "store/date_form.h"

#include <QDate>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace velmora {

int letztes_jahr() {
    return std::max(2020, QDate::currentDate().year());
}

namespace {

// The number at the start of `text` with `von` to `bis` digits and nothing else before the next
// full stop or the end; the text is advanced past it.
std::optional<int> zahl(std::string_view& text, std::size_t von, std::size_t bis) {
    // find gives npos when no full stop follows, so min makes the whole rest the number: for
    // "2008" the length is 4.
    const std::size_t länge = std::min(text.find('.'), text.size());
    if (länge < von || länge > bis) {
        return std::nullopt;
    }
    if (!std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(länge),
                     [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int wert = 0;
    // Only digits were allowed, and at most four in any call here, so the value fits an int.
    std::from_chars(text.data(), text.data() + länge, wert);
    text.remove_prefix(länge);
    return wert;
}

bool punkt(std::string_view& text) {
    if (text.empty() || text.front() != '.') {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

} // namespace

std::optional<Kalendertag> kalendertag(std::string_view datum) {
    const auto tag = zahl(datum, 1, 2);
    if (!tag || !punkt(datum)) {
        return std::nullopt;
    }
    const auto monat = zahl(datum, 1, 2);
    if (!monat || !punkt(datum)) {
        return std::nullopt;
    }
    const auto jahr = zahl(datum, 4, 4);
    // A further full stop after the year, as in "5.3.2008.1", leaves text behind and is refused.
    if (!jahr || !datum.empty()) {
        return std::nullopt;
    }
    const std::chrono::year_month_day ymd{std::chrono::year(*jahr),
                                          std::chrono::month(static_cast<unsigned>(*monat)),
                                          std::chrono::day(static_cast<unsigned>(*tag))};
    // ok() also rejects month 0 and day 0, which the digit checks let through.
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return Kalendertag{*jahr, *monat, *tag};
}

std::string iso_datum(const Kalendertag& tag) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", tag.jahr, tag.monat, tag.tag);
    return text;
}

} // namespace velmora
