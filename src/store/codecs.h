#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The two character-shift codecs: the content codec for the fields of a dream file and the name
// codec that cloaks the names of dream files while nobody is logged in.
namespace velmora {

// The longest text the codecs take: its length is a 16-bit signed count in the stored format.
inline constexpr std::size_t längster_text = 32767;

enum class CodecFehler {
    zählüberlauf,        // more than längster_text characters
    ungültiges_argument, // a shifted code would leave 0..255
};

// Either the whole converted text or the failure; never part of a result.
struct CodecErgebnis {
    std::string text;
    std::optional<CodecFehler> fehler;

    explicit operator bool() const { return !fehler.has_value(); }
};

// The content offset is negative: a positive shift could not take the code 255, and every field
// may hold it. Tab (9) must still fit, so the shift is at most 9, and no character a field can
// hold may land on LF (10) or CR (13): CR itself moves to 13 - 7 = 6, LF to 3, tab to 2, and the
// codes that would land on 10 and 13 (17 and 20) are control characters that the windows never
// let into a field. Bound to every dream file ever written: never change it.
inline constexpr int inhalts_versatz = -7;

// The name offset moves the characters of our file names (a-z, 0-9, "_", ".") from 46..122 to
// 174..250, where Windows-1252 has only printable letters and signs that every file system
// accepts. A welcome side effect: a plain name can never be uncloaked (its codes minus 128 leave
// the range) and a cloaked one never cloaked twice, so a pass over a tree in the wrong state fails
// name by name instead of scrambling it. Bound to every cloaked tree: never change it.
inline constexpr int namens_versatz = 128;

CodecErgebnis verschieben(std::string_view text, int versatz);

inline CodecErgebnis encode(std::string_view text) {
    return verschieben(text, inhalts_versatz);
}
inline CodecErgebnis decode(std::string_view text) {
    return verschieben(text, -inhalts_versatz);
}
// Whether decode() takes the text: not too long, and no code that the shift would carry past 255.
// A reader that only needs to know can ask this without making the decoded copy.
inline bool dekodierbar(std::string_view text) {
    constexpr unsigned höchster_code = 255 + inhalts_versatz;
    if (text.size() > längster_text) {
        return false;
    }
    // Byte by byte, so that the compiler compares many at once: every stored line passes here.
    unsigned char größter = 0;
    for (char c : text) {
        größter = std::max(größter, static_cast<unsigned char>(c));
    }
    return größter <= höchster_code;
}
inline CodecErgebnis verschlüsseln(std::string_view name) {
    return verschieben(name, namens_versatz);
}
inline CodecErgebnis entschlüsseln(std::string_view name) {
    return verschieben(name, -namens_versatz);
}

} // namespace velmora
