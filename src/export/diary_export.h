#pragma once

#include "export/diary_contents.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writing an export: the index, a page for each dream, its picture as PNG and the tables, into a
// folder made for it. The data tree is only read.
namespace velmora {

struct Pngbild {
    std::string daten;
    int breite = 0;
    int höhe = 0;
};

struct Exportwerkzeuge {
    // The bytes of a picture file as PNG; nullopt when they are no picture. The picture codecs
    // belong to the windows' floor, which hands this in.
    std::function<std::optional<Pngbild>(const std::string& bilddaten)> als_png;
    // Told how many dreams are done of how many, before the first and after each one; false
    // stops the export there.
    std::function<bool(int erledigt, int gesamt)> weiter;
};

enum class Exportausgang { fertig, abgebrochen, schreibfehler };

struct Exportbericht {
    Exportausgang ausgang = Exportausgang::fertig;
    int träume = 0;          // dreams with a page
    int bilder = 0;          // picture files written
    int beschädigt = 0;      // dream files that could not be read
    int bilder_unlesbar = 0; // picture files there that could not be read as pictures
};

// Exports the dreams of `ordner` (as tagebuch_auflisten gives them) into `exportordner`, a new
// empty folder. Every file is written whole under a new name; the index and the tables come last,
// so a stopped export has none, nor any temporary file of ours. Everything reaches the disk in one
// sync at the end, before the export counts as complete.
Exportbericht tagebuch_exportieren(const Datenbaum& baum, std::string_view benutzer,
                                   std::vector<Exportordner> ordner,
                                   const std::filesystem::path& exportordner,
                                   const Kalendertag& heute, const Exportwerkzeuge& werkzeuge);

} // namespace velmora
