#pragma once

#include "platform/file_system.h"
#include "store/record_file.h"

#include <cstddef>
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

// The largest day statistics file the program writes or reads. Its line of titles grows with
// every dream of the date: at this size it counts over 100,000 dreams of the longest titles, far
// more than anyone records on one date. A larger file is damaged and is not read.
inline constexpr std::size_t längste_statistikdatei = 16 * 1024 * 1024;

enum class StatistikFehler {
    intensität_ungültig, // not a whole number, or empty while the stored sum is a number
    datei_beschädigt,    // sum or count not a number, fewer than four lines, or too large
    datei_unlesbar,
    datei_voll, // the new content would be larger than längste_statistikdatei
};

// The complete new content of the file, or why the dream cannot be counted. Computed before
// anything is written, so that a refusal leaves every file as it was.
struct StatistikErgebnis {
    std::vector<Wert> zeilen;
    std::optional<StatistikFehler> fehler;

    explicit operator bool() const { return !fehler.has_value(); }
};

// An intensity is a whole number from 0 to 10, or nothing: the sums of the day statistics and
// the chart's bars are made for that range.
bool ist_gültige_intensität(std::string_view stimmung);

// `bisher` is the content of the existing file, nullopt when the date has no file yet.
StatistikErgebnis statistik_fortschreiben(const std::optional<std::string>& bisher,
                                          const Tagesangaben& neu);

// The same for the file at `pfad` or `ort`, read when it exists.
StatistikErgebnis statistik_vorbereiten(std::string_view pfad, const Tagesangaben& neu);
StatistikErgebnis statistik_vorbereiten(const dateisystem::Dateiort& ort, const Tagesangaben& neu);

bool statistik_schreiben(std::string_view pfad, const StatistikErgebnis& ergebnis);
bool statistik_schreiben(const dateisystem::Dateiort& ort, const StatistikErgebnis& ergebnis);

// The seven lines as the chart reads them back: sum, count, type and folder into number-or-text
// slots, the titles, the weekday and the dream signs as texts.
struct Tagesstatistik {
    Wert summe;
    Wert anzahl;
    Wert traumart;
    std::string titel;
    std::string tag;
    std::string traumzeichen;
    Wert ordner;
};

// nullopt when the content holds fewer than seven lines.
std::optional<Tagesstatistik> tagesstatistik_aus(std::string_view inhalt);

enum class Tagesdatei { fehlt, beschädigt, gelesen };

struct GeleseneTagesstatistik {
    Tagesdatei zustand = Tagesdatei::fehlt;
    Tagesstatistik werte; // only for `gelesen`
};

// The file at `pfad`. A symbolic link counts as missing: it is none of ours and may lead out of
// the data tree. A file that cannot be read, is larger than längste_statistikdatei or holds
// fewer than seven lines is damaged.
GeleseneTagesstatistik tagesstatistik_lesen(std::string_view pfad);

// The files `dateinamen` (with their ".exe") of the statistics folder, in the order asked, each
// as tagesstatistik_lesen() gives it. The folder is opened and read once for all of them: the
// chart asks for 31 days of which most have no file, and each missing name looked up alone would
// read the whole folder again. A folder that is not there has no files.
std::vector<GeleseneTagesstatistik>
tagesstatistiken_lesen(std::string_view statistikordner,
                       const std::vector<std::string>& dateinamen);

} // namespace velmora
