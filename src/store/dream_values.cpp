/*
 * Reads meaning from an entry's plain values. It trims blanks, reads an intensity of 0 to 10 from
 * the mood, splits the dream signs on " und ", and maps the dream type to a Traumart by its place
 * in traumarten().
 */
#include "store/dream_values.h"

#include "platform/text.h"
#include "store/entry_lists.h"

#include <charconv>

namespace velmora {

// Byte A0 is the no-break space in Windows-1252, the encoding of the entry's text.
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

// The whole trimmed text must be one number from 0 to 10. For example, " 7 " gives 7, while "7a",
// "11" and "-3" give nullopt; the first-character check rules out signs.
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

// Empty pieces are skipped. Tracing "Wasser und  Flug und ": this calls with "Wasser", then
// "Flug", and the blank left at the end gives no call.
void traumzeichen_durchgehen(std::string_view traumzeichen,
                             const std::function<void(std::string_view)>& zeichen) {
    constexpr std::string_view und = " und ";
    for (;;) {
        const std::size_t trenner = traumzeichen.find(und);
        if (const std::string_view kern = ohne_rand(traumzeichen.substr(0, trenner));
            !kern.empty()) {
            zeichen(kern);
        }
        if (trenner == std::string_view::npos) {
            return;
        }
        // The blank after "und" may also begin the next " und ": "A und und B" is "A" and "B".
        traumzeichen.remove_prefix(trenner + und.size() - 1);
    }
}

std::vector<std::string> traumzeichen_liste(std::string_view traumzeichen) {
    std::vector<std::string> liste;
    traumzeichen_durchgehen(traumzeichen, [&](std::string_view z) { liste.emplace_back(z); });
    return liste;
}

// Trimmed and compared without regard to case; the index of the first matching name in
// traumarten() becomes the Traumart, and no match gives andere.
Traumart traumart_von(std::string_view traumart) {
    const std::string_view kern = ohne_rand(traumart);
    const auto& arten = traumarten();
    for (std::size_t i = 0; i < arten.size(); ++i) {
        if (gleich_ohne_fall(kern, arten[i])) {
            return static_cast<Traumart>(i);
        }
    }
    return Traumart::andere;
}

} // namespace velmora
