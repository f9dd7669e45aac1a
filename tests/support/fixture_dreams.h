#pragma once

#include "platform/text.h"
#include "store/codecs.h"

#include <array>
#include <string>

namespace velmora::test {

// A dream of a fixture diary: its place below the dream tree ("folder/title.exe") and its seven
// plain fields in the order of the file, written in UTF-8 for the test's eyes.
struct Fixtraum {
    const char* pfad;
    std::array<const char*, 7> felder;
};

// The file's content as the editor writes it: each field in Windows-1252, encoded, each line
// ended by CR LF.
inline std::string kodierte_felder(const std::array<const char*, 7>& felder) {
    std::string inhalt;
    for (const char* feld : felder) {
        inhalt += encode(cp1252(feld)).text + "\r\n";
    }
    return inhalt;
}

} // namespace velmora::test
