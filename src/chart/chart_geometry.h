#pragma once

// Where the monthly chart draws, in twips (1440 to the inch) of the window's inner area: origin at
// its top left corner, y growing downwards. The window turns these into pixels in one place.
namespace velmora::diagramm {

inline constexpr int twips_je_zoll = 1440;

inline constexpr int innenbreite = 12465;
inline constexpr int innenhöhe = 7200;

inline constexpr int tage = 31;

// The x axis runs to the right, the y axis upwards; each ends in an arrowhead whose tip is the
// axis' end, with the axis' letter beyond it.
inline constexpr int x_achse_y = 4440;
inline constexpr int x_achse_anfang = 120;
inline constexpr int x_achse_ende = 12000;
inline constexpr int y_achse_x = 600;
inline constexpr int y_achse_anfang = 4800;
inline constexpr int y_achse_ende = 360;
inline constexpr int pfeillänge = 150;
inline constexpr int pfeilbreite = 120;

// The letters "X" and "Y" and the value and day labels share one box height.
inline constexpr int beschriftungshöhe = 270;
inline constexpr int buchstabenbreite = 240;
inline constexpr int x_buchstabe_links = x_achse_ende + 60;
inline constexpr int y_buchstabe_oben = y_achse_ende - 30 - beschriftungshöhe;

// Grid line n (1 to 10) and the top of the bar for the value n lie at the same height.
inline constexpr int nulllinie = 4320;
inline constexpr int stufe = 360;
inline constexpr int gitter_anfang = 600;
inline constexpr int gitter_ende = 11760;
inline constexpr int höchster_wert = 10;
constexpr int gitterlinie_y(int n) {
    return nulllinie - stufe * n;
}

// "0" to "10" left of the y axis: "0" beside the zero bar, "n" beside grid line n.
inline constexpr int werte_links = 240;
inline constexpr int wertebreite = y_achse_x - werte_links - 30;

// Bar d stands at its day label; every bar ends just below the x axis.
inline constexpr int balkenbreite = 375;
inline constexpr int balken_unten = 4455;
inline constexpr int nullhöhe = balken_unten - nulllinie;
constexpr int balken_links(int tag) {
    return gitter_anfang + stufe * (tag - 1);
}
inline constexpr int tage_oben = 4560;

// The middle of the label of value n.
constexpr int wert_mitte_y(int n) {
    return n == 0 ? nulllinie + nullhöhe / 2 : gitterlinie_y(n);
}

struct Balkenmaß {
    int oben;
    int höhe;
    bool operator==(const Balkenmaß&) const = default;
};

// The bar of the whole-number value n (not negative); 10 or more give the full bar.
constexpr Balkenmaß balkenmaß(int n) {
    const int stufen = n < höchster_wert ? n : höchster_wert;
    return {gitterlinie_y(stufen), nullhöhe + stufe * stufen};
}

} // namespace velmora::diagramm
