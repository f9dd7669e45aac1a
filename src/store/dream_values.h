#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the free-text fields of a dream mean beyond their text: the intensity as a number and the
// dream signs one by one. Whoever counts, filters or sorts dreams by them reads them here, so that
// every window agrees on them.
namespace velmora {

// Space between words in a field: blank, tab, no-break space and the line breaks of a description.
bool ist_leerraum(char c);
// The text without such space at either end.
std::string_view ohne_rand(std::string_view text);

// The intensity as a whole number from 0 to 10, blanks at either end ignored ("09" is 9); nullopt
// for an empty field, for text and for numbers outside the scale.
std::optional<int> intensitätswert(std::string_view stimmung);

// The signs of the dream-sign field, in their order: the field split at " und " (the word in
// small letters between two blanks, as the editor asks signs to be joined), each sign without
// space at either end; empty signs are left out. Everything else, a comma included, is part of a
// sign: the inventory counts signs this way, and a search for one of its signs must find exactly
// the dreams it counted.
std::vector<std::string> traumzeichen_liste(std::string_view traumzeichen);
// The same signs handed to `zeichen` one by one, as views into `traumzeichen`: for counting the
// signs of many dreams without a list for each.
void traumzeichen_durchgehen(std::string_view traumzeichen,
                             const std::function<void(std::string_view)>& zeichen);

// The dream type by the editor's list, blanks at either end and letter case ignored.
enum class Traumart { trübtraum, präluzid, klartraum, andere };
Traumart traumart_von(std::string_view traumart);
// "Präluzider Traum" and "Klartraum": the dreamer knew, or nearly knew, that he dreamt.
inline bool luzid(Traumart art) {
    return art == Traumart::präluzid || art == Traumart::klartraum;
}

// `teil` dreams of `ganzes` in whole percent, a half rounded up as a reader rounds; 0 of none.
inline int anteil_prozent(long teil, long ganzes) {
    return ganzes > 0 ? static_cast<int>((200 * teil + ganzes) / (2 * ganzes)) : 0;
}

} // namespace velmora
