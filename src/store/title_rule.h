#pragma once

#include <string_view>

namespace velmora {

// A title becomes a file name that is later cloaked, listed in lower case and compared without
// regard to case: only these characters may be typed into it, plus backspace.
inline constexpr std::u16string_view titelzeichen = u"abcdefghijklmnopqrstuvwxyz0123456789_";
inline constexpr char16_t rücktaste = 8;

inline bool ist_erlaubtes_titelzeichen(char16_t zeichen) {
    return zeichen == rücktaste || titelzeichen.find(zeichen) != std::u16string_view::npos;
}

} // namespace velmora
