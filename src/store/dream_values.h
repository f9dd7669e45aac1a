#pragma once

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

// The signs of the dream-sign field, in their order, each without blanks at either end: the
// editor asks for several signs to be joined by "und", and commas, semicolons and "&" (which it
// refuses to be typed, but which can be pasted) separate as well. Empty signs are left out.
std::vector<std::string> traumzeichen_liste(std::string_view traumzeichen);

} // namespace velmora
