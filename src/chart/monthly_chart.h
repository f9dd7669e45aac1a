#pragma once

#include "chart/chart_geometry.h"
#include "store/data_tree.h"
#include "store/day_statistics.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// One month of day statistics as 31 bars: height the day's average intensity, colour the type of
// the dream saved last, text what a click on the bar tells.
namespace velmora {

// Background and text colour of a bar alike; `anfang` is the white bar with the default text
// colour that nothing has coloured yet.
enum class Balkenfarbe { anfang, schwarz, grün, orange, rot };

struct Rgb {
    int rot;
    int grün;
    int blau;
    bool operator==(const Rgb&) const = default;
};

Rgb hintergrund(Balkenfarbe farbe);

// What the window shows of one bar, in twips. A display changes only these.
struct Balkenzustand {
    int oben = diagramm::nulllinie;
    int höhe = diagramm::nullhöhe;
    Balkenfarbe farbe = Balkenfarbe::anfang;
    bool sichtbar = false;
    std::string text; // Windows-1252, lines joined by a carriage return
    bool operator==(const Balkenzustand&) const = default;
};

// Bar d at index d - 1.
using Verlauf = std::array<Balkenzustand, diagramm::tage>;

// The quotient rounded to a whole number, a half going to the even neighbour. `anzahl` > 0.
long long gerundeter_durchschnitt(long long summe, long long anzahl);

// The colour of a dream type; nullopt for anything but the three types as plain text.
std::optional<Balkenfarbe> farbe_der_traumart(const Wert& traumart);

// The five lines a click on the bar of this day shows.
std::string balkentext(const Tagesstatistik& statistik);

// The text of a bar whose file could not be made sense of.
std::string beschädigt_text();

// The statistics file of a day of the month and year as typed. nullopt when the month or the year
// is not a whole number as it stands (digits only), so that a partly composed date shows nothing,
// and when the name built from them is not a plain file name, so that no typed text leads out of
// the statistics folder.
std::optional<std::string> tagesdatei(const Datenbaum& baum, std::string_view benutzer, int tag,
                                      std::string_view monat, std::string_view jahr);

// Sets the bar from what the day's file gave; leaves what the file says nothing about.
void tag_anzeigen(Balkenzustand& balken, const GeleseneTagesstatistik& gelesen);

// "Verlauf anzeigen": days 1 to 31 of the month, whatever its length. A month or year that has no
// Windows-1252 form (nullopt) names no file.
void verlauf_anzeigen(Verlauf& verlauf, const Datenbaum& baum, std::string_view benutzer,
                      const std::optional<std::string>& monat,
                      const std::optional<std::string>& jahr);

} // namespace velmora
