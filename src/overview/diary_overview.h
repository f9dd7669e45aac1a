#pragma once

#include "overview/day_runs.h"
#include "overview/word_count.h"
#include "store/data_tree.h"
#include "store/date_form.h"
#include "store/diary_reader.h"
#include "store/dream_values.h"
#include "store/sign_inventory.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

// What the diary teaches: its dream signs, its dreams over the months and the dreamer's habits,
// all from one reading of the dream files. Nothing is written.
namespace velmora {

inline constexpr std::size_t anzahl_wochen = 12;
inline constexpr std::size_t anzahl_wörter = 30;

struct Monatszahlen {
    long träume = 0;
    long luzid = 0;
    long intensität_summe = 0;
    long mit_intensität = 0; // dreams whose intensity is a number from 0 to 10

    // The mean of the intensities that are numbers; nullopt without one.
    std::optional<double> mittlere_intensität() const;
    void hinzufügen(const Monatszahlen& andere);
};

struct Jahreszahlen {
    std::array<Monatszahlen, 12> monate; // January first
    std::array<long, 4> arten{};         // dreams by Traumart, "andere" last

    Monatszahlen gesamt() const;
};

struct Wochenzahlen {
    Kalendertag montag; // the week from this Monday to its Sunday
    long träume = 0;
    long luzid = 0;
};

struct Tagebuchüberblick {
    Tagebuchstand stand;
    Kalendertag heute;
    long träume = 0;
    long luzid = 0;
    long ohne_datum = 0; // dreams whose date names no day of the calendar
    std::vector<Traumzeichenzeile> traumzeichen;
    std::map<int, Jahreszahlen> jahre; // the years with dated dreams
    Serien serien;
    // The last weeks, Monday to Sunday, the one of today last.
    std::array<Wochenzahlen, anzahl_wochen> wochen;
    std::vector<Worthäufigkeit> wörter; // the most frequent, at most anzahl_wörter

    // The years to choose from: those with dreams and the current one, the latest first.
    std::vector<int> jahreswahl() const;
};

// Counts dreams one by one. Nothing it counts depends on their order, so each reading thread
// counts the dreams it read, and the counts are added up at the end.
class Überblicksrechnung {
  public:
    explicit Überblicksrechnung(const Kalendertag& heute);

    void traum(const GelesenerTraum& traum);
    void hinzufügen(Überblicksrechnung&& andere);
    Tagebuchüberblick ergebnis(const Tagebuchstand& stand) &&;

  private:
    Tagebuchüberblick überblick_;
    Traumzeicheninventar inventar_;
    Wortzähler wörter_;
    std::vector<Kalendertag> tage_;
    long heute_nummer_ = 0; // day numbers as tagesnummer() gives them
    long erste_woche_ = 0;  // the first week's Monday
};

struct Überblickslauf {
    // Optional: how far the reading got, as the diary reader tells it.
    std::function<void(const Tagebuchstand&)> fortschritt;
    // Optional: asked between files; true stops the reading, and what was read is counted.
    std::function<bool()> abbrechen;
    int fäden = 1;
};

// Reads the whole diary of `benutzer` once. `heute` places the current run and the last weeks.
// Files that are no dream files are skipped and counted in the report.
Tagebuchüberblick überblick_berechnen(const Datenbaum& baum, std::string_view benutzer,
                                      const Kalendertag& heute, const Überblickslauf& lauf = {});

} // namespace velmora
