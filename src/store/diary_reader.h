#pragma once

#include "store/data_tree.h"
#include "store/dream_entry.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The whole diary of a user read in one pass: his dream folders in the order of his folder list,
// the plain files directly in each, every file read once, line by line and bounded, and handed
// over as the seven values of a dream file. Nothing is written.
namespace velmora {

// The user's dream folders as the library and the export see them: the lines of the folder list
// in their order, without a line that names no folder (empty, "..", a separator) and without a
// repeated name (letter case ignored). Empty when there is no list; nullopt when the list is
// there but cannot be read.
std::optional<std::vector<std::string>> tagebuch_ordner(const Datenbaum& baum,
                                                        std::string_view benutzer);

// One dream file as the diary reader hands it over. The views are valid during the call only.
struct GelesenerTraum {
    std::size_t ordner_nummer = 0; // the folder's place in tagebuch_ordner()
    std::size_t datei_nummer = 0;  // the file's place among the files of its folder
    std::string_view ordner;       // the folder's name from the folder list
    std::string_view dateiname;    // as stored, with its ".exe"
    // The seven values as they stand in the file, still encoded, in the order of the file; the
    // description is line 7 and every further line, joined. Every one of them can be decoded.
    std::array<std::string_view, 7> gespeichert;

    std::string_view gespeicherter_wert(Traumfeld welches) const {
        return gespeichert[static_cast<std::size_t>(welches)];
    }
    // The file name without its ".exe" (letter case ignored), as the editor shows the title.
    std::string_view titel() const;
    // Decoded.
    std::string klartext(Traumfeld welches) const;
    Traumeintrag eintrag() const;
};

// How far a reading got, and what it found.
struct Tagebuchstand {
    int ordner_gesamt = 0;  // folders of the folder list (as tagebuch_ordner() gives them)
    int ordner_fertig = 0;  // of them done, a missing folder included
    int ordner_gelesen = 0; // of them found and read
    long dateien = 0;       // plain files looked at
    long träume = 0;        // dream files handed over
    long keine_träume = 0;  // plain files that are no dream files (or could not be read): skipped
    bool ordnerliste_unlesbar = false;
    bool abgebrochen = false;
};

struct Tagebuchleser {
    // Each dream file, in the order of the folders and, within a folder, of the listing.
    std::function<void(const GelesenerTraum&)> traum;
    // Optional: after each few dozen files and at the end of each folder.
    std::function<void(const Tagebuchstand&)> fortschritt;
    // Optional: asked between files; true stops the reading.
    std::function<bool()> abbrechen;
    // How many threads read files. The three calls above come on the calling thread alone, one
    // at a time and in the order given, however many threads read.
    int fäden = 1;
    // Optional: each dream file on the thread that read it, as soon as it is read and before it
    // comes to `traum`: for work whose order does not matter, which then runs on every reading
    // thread at once. `faden` tells the thread, 0 (the calling one) to fäden - 1; the calls of one
    // thread come one at a time. A file read just before the reading stops may come here and
    // never to `traum`.
    std::function<void(const GelesenerTraum&, int faden)> nebenher;
};

// Reads the dream tree of `benutzer`. Only plain files are read: no link, pipe, device or
// sub-folder, and no hidden file (the library shows none). A file counts as a dream file when it
// holds at least seven lines that the content codec can decode, as opening it requires; every
// other plain file is skipped and counted.
Tagebuchstand tagebuch_lesen(const Datenbaum& baum, std::string_view benutzer,
                             const Tagebuchleser& leser);

} // namespace velmora
