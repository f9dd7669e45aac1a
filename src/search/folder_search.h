#pragma once

#include "platform/file_system.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The search through one dream folder: what the result list shows of the folder, the files that
// hold a word, and whether a dream of a given name is there. Every step that fails is skipped:
// an entry that cannot be read is listed but not searched.
namespace velmora {

// An entry as the search lists it: a sub-folder in upper case with a full stop, anything else in
// lower case.
std::string listenform(const dateisystem::Eintrag& eintrag);

struct Wortsuche {
    std::vector<std::string> einträge; // every entry of the folder, in list form
    std::vector<std::string> treffer;  // the files holding the word, named as stored
    bool abgebrochen = false;          // stopped by `abbrechen`: the hits are not all found
};

// What a search window hands a long search: where it stands, and a way to stop it. Both are
// called on the thread the search runs on.
struct Suchbegleitung {
    // How many files are searched of how many: before the first file and after each one.
    std::function<void(int durchsucht, int gesamt)> fortschritt;
    // Asked between files and between the lines of a file; true ends the search where it is.
    std::function<bool()> abbrechen;
};

// Every entry of the folder at `ordnerpfad` in list form; empty when it cannot be listed.
std::vector<std::string> ordner_einträge(std::string_view ordnerpfad);

// Lists the folder and reads every regular file in it line by line. A file is a hit at its first
// line that, decoded with the content codec as a whole, holds `wort` with its exact letter case;
// the rest of it is not read. A line that cannot be decoded holds nothing, and an empty word is
// in every line that is not empty. A line longer than any line of a dream file ends the reading
// of its file there: the file is no dream file, and a line without an end could run on for
// gigabytes.
Wortsuche wort_suchen(std::string_view ordnerpfad, std::string_view wort,
                      const Suchbegleitung& begleitung = {});

// The name test: `wort` and ".exe", as typed, when a file of that name (letter case ignored) is
// in the folder; nullopt when there is none or when the name is no plain file name.
std::optional<std::string> dateiname_suchen(std::string_view ordnerpfad, std::string_view wort);

} // namespace velmora
