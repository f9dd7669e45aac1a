#pragma once

#include "store/record_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The day statistics file: per user and date the sum of the intensities, the number of dreams,
// all titles, and the type, weekday, signs and folder of the dream saved last. Plain text.
namespace velmora {

// What a newly saved dream adds to the statistics of its date.
struct Tagesangaben {
    std::string stimmung;
    std::string traumart;
    std::string titel;
    std::string tag;
    std::string traumzeichen;
    std::string ordner;
};

enum class StatistikFehler {
    intensität_ungültig, // not a whole number, or empty while the stored sum is a number
    datei_beschädigt,    // sum or count not a number, or fewer than four lines
    datei_unlesbar,
};

// The complete new content of the file, or why the dream cannot be counted. Computed before
// anything is written, so that a refusal leaves every file as it was.
struct StatistikErgebnis {
    std::vector<Wert> zeilen;
    std::optional<StatistikFehler> fehler;

    explicit operator bool() const { return !fehler.has_value(); }
};

// `bisher` is the content of the existing file, nullopt when the date has no file yet.
StatistikErgebnis statistik_fortschreiben(const std::optional<std::string>& bisher,
                                          const Tagesangaben& neu);

// The same for the file at `pfad`, read when it exists.
StatistikErgebnis statistik_vorbereiten(std::string_view pfad, const Tagesangaben& neu);

bool statistik_schreiben(std::string_view pfad, const StatistikErgebnis& ergebnis);

} // namespace velmora
