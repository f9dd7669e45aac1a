#include "store/dream_values.h"

#include "platform/text.h"

#include <charconv>

namespace velmora {
namespace {

bool ist_trennzeichen(char c) {
    return c == ',' || c == ';' || c == '&';
}

// Whether the word "und" (letter case ignored) stands at `stelle` between blanks or the ends.
bool und_bei(std::string_view text, std::size_t stelle) {
    constexpr std::string_view und = "und";
    if (stelle + und.size() > text.size() ||
        !gleich_ohne_fall(text.substr(stelle, und.size()), und)) {
        return false;
    }
    const std::size_t ende = stelle + und.size();
    return (stelle == 0 || ist_leerraum(text[stelle - 1])) &&
           (ende == text.size() || ist_leerraum(text[ende]));
}

} // namespace

bool ist_leerraum(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0';
}

std::string_view ohne_rand(std::string_view text) {
    while (!text.empty() && ist_leerraum(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && ist_leerraum(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int> intensitätswert(std::string_view stimmung) {
    const std::string_view kern = ohne_rand(stimmung);
    if (kern.empty() || kern.front() < '0' || kern.front() > '9') {
        return std::nullopt;
    }
    int wert = -1;
    const auto [ende, fehler] = std::from_chars(kern.data(), kern.data() + kern.size(), wert);
    if (fehler != std::errc() || ende != kern.data() + kern.size() || wert < 0 || wert > 10) {
        return std::nullopt;
    }
    return wert;
}

std::vector<std::string> traumzeichen_liste(std::string_view traumzeichen) {
    std::vector<std::string> zeichen;
    const auto abschließen = [&](std::string_view teil) {
        if (const std::string_view kern = ohne_rand(teil); !kern.empty()) {
            zeichen.emplace_back(kern);
        }
    };
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < traumzeichen.size();) {
        if (ist_trennzeichen(traumzeichen[i])) {
            abschließen(traumzeichen.substr(anfang, i - anfang));
            anfang = ++i;
        } else if (und_bei(traumzeichen, i)) {
            abschließen(traumzeichen.substr(anfang, i - anfang));
            i += 3;
            anfang = i;
        } else {
            ++i;
        }
    }
    abschließen(traumzeichen.substr(anfang));
    return zeichen;
}

} // namespace velmora
