#pragma once

#include "store/data_tree.h"
#include "store/date_form.h"
#include "store/dream_entry.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What an export holds: the user's folders and their dreams, read through the store as opening a
// dream reads them.
namespace velmora {

struct Exporttraum {
    std::string dateiname;               // as the library lists it: lower case, with ".exe"
    std::string titel;                   // the name without ".exe", as the editor shows it
    std::optional<Traumeintrag> eintrag; // nullopt: the file could not be read
    std::optional<Kalendertag> tag;      // the date, when it names a day of the calendar
    std::string seite; // the dream's page, relative to the export folder; empty when damaged
    std::string bild;  // its picture, relative to the export folder; empty without one
    int bildbreite = 0;
    int bildhöhe = 0;
};

struct Exportordner {
    std::string name;
    std::vector<Exporttraum> träume;
};

// The user's dream folders in the order of the folder list, each with its dreams named in the
// library's order, nothing read yet. A line of the list that names no folder (empty, "..", a
// separator) and a repeated name are left out; a folder missing on disk has no dreams. nullopt
// when the folder list is there but cannot be read.
std::optional<std::vector<Exportordner>> tagebuch_auflisten(const Datenbaum& baum,
                                                            std::string_view benutzer);

int anzahl_träume(const std::vector<Exportordner>& ordner);

// Reads the dream's file: its fields, or nothing when the file cannot be read.
void traum_lesen(const Datenbaum& baum, std::string_view benutzer, std::string_view ordner,
                 Exporttraum& traum);

// By date; dreams whose date names no day of the calendar, damaged ones among them, go last.
// Dreams of one date, and those last ones, keep the order they had.
void nach_datum_ordnen(std::vector<Exporttraum>& träume);

// File names inside the export, one for each title: plain lower-case ASCII that every file
// system, browser and link takes as it is, and no name twice.
class Exportnamen {
  public:
    // "traeume/flug.html" for the title "flug" in the folder "traeume" with the ending ".html";
    // "traeume/flug-2.html" when that name is taken.
    std::string vergeben(std::string_view ordner, std::string_view titel, std::string_view endung);

  private:
    std::set<std::string> vergeben_;
};

} // namespace velmora
