#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

// The date lists from which a dream's date is composed ("5.3.2008": day, month and year joined by
// full stops), the form that also names the day statistics file of that date.
namespace velmora {

inline constexpr int erstes_jahr = 2000;

// The last year the year lists offer: the current year by the clock, and never before 2020, where
// the lists always went.
int letztes_jahr();

struct Kalendertag {
    int jahr = 0;
    int monat = 0;
    int tag = 0;

    auto operator<=>(const Kalendertag&) const = default;
};

// The day a date of the lists' form names; nullopt for anything else: a date composed only
// partly ("5.Monat.2008"), typed otherwise, or a day the calendar lacks ("31.2.2008"). Day and
// month take one or two digits, the year four.
std::optional<Kalendertag> kalendertag(std::string_view datum);

// "2008-03-05".
std::string iso_datum(const Kalendertag& tag);

} // namespace velmora
