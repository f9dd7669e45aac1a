#pragma once

#include "store/date_form.h"
#include "store/dream_values.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The dream signs of a diary, each with how many dreams it came in and how many of them were
// lucid: what a dreamer learns to recognise. The overview shows it and the export writes it, so
// both count alike.
namespace velmora {

struct Traumzeichenzeile {
    // Windows-1252. Signs that differ only in letter case are one sign; it is shown in the
    // spelling most of its dreams use, and of equally frequent spellings in the one that comes
    // first by its codes, which puts capitals before small letters ("Fliegen" before "fliegen").
    std::string zeichen;
    long träume = 0;     // dreams with the sign, each dream once however often it names it
    long präluzid = 0;   // of them "Präluzider Traum"
    long klarträume = 0; // of them "Klartraum"
    // The earliest and the latest date of its dreams that names a day of the calendar.
    std::optional<Kalendertag> erstes;
    std::optional<Kalendertag> letztes;

    long luzid() const { return präluzid + klarträume; }
    // The lucid share in whole percent, a half rounded up.
    int luzid_prozent() const;
};

class Traumzeicheninventar {
  public:
    // One dream: its dream-sign field as the dream holds it, its type and the day its date names.
    void traum(std::string_view traumzeichen, Traumart art, const std::optional<Kalendertag>& tag);

    // Adds the dreams another inventory counted, as if they had been counted here: for counting
    // parts of a diary side by side.
    void hinzufügen(const Traumzeicheninventar& anderes);

    // Most dreams first; signs of as many dreams in German alphabetical order.
    std::vector<Traumzeichenzeile> zeilen() const;

  private:
    struct Eintrag {
        Traumzeichenzeile zeile;
        std::vector<std::pair<std::string, long>> schreibweisen; // spelling, dreams that use it
    };
    struct Schlüsselhash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    void zeichen(std::string_view zeichen, Traumart art, const std::optional<Kalendertag>& tag);

    // By the sign in small letters.
    std::unordered_map<std::string, Eintrag, Schlüsselhash, std::equal_to<>> einträge_;
    // What the dream being counted named so far: it counts once for each of its signs and votes
    // once for each spelling.
    std::vector<std::string_view> schreibweisen_;
    std::vector<const Eintrag*> gezählt_;
    std::string schlüssel_;
};

} // namespace velmora
