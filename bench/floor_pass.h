#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <string>
#include <vector>

// The bare floor of a cloaking pass: readdir and renameat2 of the same names to the same new
// names, with nothing else. Plain names are ASCII; a cloaked character is the Windows-1252 code
// plus 128, which for our names lies in 174..250 and is stored as two bytes of UTF-8.
namespace velmora::bench {

inline std::string boden_verschlüsseln(const char* name) {
    std::string neu;
    for (const char* c = name; *c; ++c) {
        const unsigned code = static_cast<unsigned char>(*c) + 128;
        neu += static_cast<char>(0xC0 | (code >> 6));
        neu += static_cast<char>(0x80 | (code & 0x3F));
    }
    return neu;
}

inline std::string boden_entschlüsseln(const char* name) {
    std::string neu;
    for (const char* c = name; c[0] && c[1]; c += 2) {
        const unsigned code = ((static_cast<unsigned char>(c[0]) & 0x1F) << 6) |
                              (static_cast<unsigned char>(c[1]) & 0x3F);
        neu += static_cast<char>(code - 128);
    }
    return neu;
}

// Renames every file below the folder; returns how many. A folder is read whole before its
// files are renamed: a rename during the reading could show a file a second time.
inline int boden_durchlauf(int ordner_fd, bool verschlüsseln) {
    DIR* liste = fdopendir(ordner_fd);
    if (!liste) {
        return 0;
    }
    std::vector<std::string> dateien;
    std::vector<std::string> ordner;
    while (const dirent* e = readdir(liste)) {
        if (e->d_name[0] == '.' && (!e->d_name[1] || (e->d_name[1] == '.' && !e->d_name[2]))) {
            continue;
        }
        (e->d_type == DT_DIR ? ordner : dateien).emplace_back(e->d_name);
    }
    int anzahl = 0;
    for (const auto& name : dateien) {
        const std::string neu =
            verschlüsseln ? boden_verschlüsseln(name.c_str()) : boden_entschlüsseln(name.c_str());
        if (renameat2(ordner_fd, name.c_str(), ordner_fd, neu.c_str(), RENAME_NOREPLACE) == 0) {
            ++anzahl;
        }
    }
    for (const auto& name : ordner) {
        const int unter = openat(ordner_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (unter >= 0) {
            anzahl += boden_durchlauf(unter, verschlüsseln);
        }
    }
    closedir(liste);
    return anzahl;
}

} // namespace velmora::bench
