/*
 * Describes the program icon once, as a list of layers (a path of SVG-style steps and a fill) on a
 * 256-unit square, and turns that list into three outputs: a QPainter image of any edge length,
 * SVG Tiny text, and a QIcon holding several fixed sizes. Circles, arcs and rounded corners become
 * cubic curves when the layers are built, so both renderers only ever meet moves, lines, cubics
 * and closes. Layer order is painting order, back to front.
 */
#include "artwork/ui/program_icon.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace velmora {
namespace {

// The drawing on a square of 256 units, in the colours of the windows' sky (artwork.cpp). Only
// filled paths of straight lines and cubic curves, with plain colours and gradients: what every
// renderer of icons draws alike, the small SVG ones of desktop menus included.
constexpr double seite = 256;

// A gradient stop: position from 0 to 1 and the colour there.
struct Halt {
    double stelle;
    QColor farbe;
};

// `art` decides which fields count: `farbe` for a plain fill, `geometrie` and `halte` for the two
// gradients.
struct Füllung {
    enum class Art { voll, linear, radial };
    Art art = Art::voll;
    QColor farbe;
    std::array<double, 4> geometrie{}; // linear: x1 y1 x2 y2; radial: cx cy r -
    std::vector<Halt> halte;
};

struct Schritt {
    char befehl; // 'M', 'L', 'C' or 'Z', as in SVG
    // Coordinate pairs: 'M' and 'L' use the first pair, 'C' all three (two control points, then
    // the end), 'Z' none.
    std::array<double, 6> werte{};
};

struct Schicht {
    std::vector<Schritt> pfad;
    Füllung füllung;
};

struct Punkt {
    double x;
    double y;
};

// Angles in radians from the +x axis towards +y; with y growing downwards that turns clockwise on
// screen.
Punkt auf_kreis(Punkt mitte, double radius, double winkel) {
    return {mitte.x + radius * std::cos(winkel), mitte.y + radius * std::sin(winkel)};
}

// An arc of a circle as cubic curves of at most a quarter turn each, from angle `von` by `weite`
// (negative: the other way round); the path already stands at its start.
void bogen(std::vector<Schritt>& pfad, Punkt mitte, double radius, double von, double weite) {
    // At least one piece, and one per started quarter turn; the 1e-9 keeps an exact full turn at 4
    // pieces, where rounding of 2pi / (pi/2) could otherwise round up to 5.
    const int teile = std::max(1, int(std::ceil(std::abs(weite) / (std::numbers::pi / 2) - 1e-9)));
    const double schritt = weite / teile;
    // The control point distance for a cubic that follows a circle over `schritt`; for a quarter
    // turn k is about 0.5523. A negative sweep makes k negative, which flips the control points to
    // match.
    const double k = 4.0 / 3.0 * std::tan(schritt / 4);
    for (int i = 0; i < teile; ++i) {
        const double a = von + i * schritt;
        const double b = a + schritt;
        // Control points lie on the tangents at both ends: forward along the tangent at a,
        // backward along it at b.
        const Punkt p0 = auf_kreis(mitte, radius, a);
        const Punkt p3 = auf_kreis(mitte, radius, b);
        // No move is added, so each piece continues from the previous end, and the first from
        // wherever the caller left the path.
        pfad.push_back(
            {'C',
             {p0.x - k * radius * std::sin(a), p0.y + k * radius * std::cos(a),
              p3.x + k * radius * std::sin(b), p3.y - k * radius * std::cos(b), p3.x, p3.y}});
    }
}

// The sweep from angle `von` to angle `bis` that passes the angle `über`.
double weite_über(double von, double bis, double über) {
    constexpr double voll = 2 * std::numbers::pi;
    // Both differences are brought into [0, 2pi), so the forward sweep and the position of `über`
    // along it can be compared directly.
    const double vorwärts = std::fmod(std::fmod(bis - von, voll) + voll, voll);
    const double bis_über = std::fmod(std::fmod(über - von, voll) + voll, voll);
    // Example: von 0, bis pi/2, über pi: `über` lies past the forward quarter turn, so the result
    // is pi/2 - 2pi = -3pi/2, the long way round.
    return bis_über <= vorwärts ? vorwärts : vorwärts - voll;
}

std::vector<Schritt> kreis(Punkt mitte, double radius) {
    // Starts at angle 0 and closes after four quarter-turn pieces.
    std::vector<Schritt> pfad{{'M', {mitte.x + radius, mitte.y}}};
    bogen(pfad, mitte, radius, 0, 2 * std::numbers::pi);
    pfad.push_back({'Z', {}});
    return pfad;
}

// The moon's disc without the part the shadow's disc covers: the outer arc away from the
// shadow, then the shadow's arc back inside the moon.
std::vector<Schritt> sichel(Punkt mond, double radius, Punkt schatten, double schattenradius) {
    const double dx = schatten.x - mond.x;
    const double dy = schatten.y - mond.y;
    const double abstand = std::hypot(dx, dy);
    // Intersection of the two circles: `a` is the distance from the moon's centre along the line
    // of centres to the chord, `h` half the chord. The circles must cross at two points with
    // distinct centres. For the icon's moon (r 56, shadow 50.4, about 27.6 apart) a is about 24.6
    // and h about 50.3.
    const double a =
        (radius * radius - schattenradius * schattenradius + abstand * abstand) / (2 * abstand);
    const double h = std::sqrt(radius * radius - a * a);
    const Punkt fuß{mond.x + a * dx / abstand, mond.y + a * dy / abstand};
    // p and q are the two crossing points, on either side of the line of centres.
    const Punkt p{fuß.x - h * dy / abstand, fuß.y + h * dx / abstand};
    const Punkt q{fuß.x + h * dy / abstand, fuß.y - h * dx / abstand};
    // The direction pointing away from the shadow; passing through it makes the moon arc take the
    // lit outer side, and the shadow arc the side that lies inside the moon.
    const double abgewandt = std::atan2(-dy, -dx);
    const auto winkel = [](Punkt mitte, Punkt punkt) {
        return std::atan2(punkt.y - mitte.y, punkt.x - mitte.x);
    };
    std::vector<Schritt> pfad{{'M', {p.x, p.y}}};
    bogen(pfad, mond, radius, winkel(mond, p),
          weite_über(winkel(mond, p), winkel(mond, q), abgewandt));
    bogen(pfad, schatten, schattenradius, winkel(schatten, q),
          weite_über(winkel(schatten, q), winkel(schatten, p), abgewandt));
    pfad.push_back({'Z', {}});
    return pfad;
}

// The square has a 16-unit margin and corners of radius 44, so its edges run from 16 to 240.
constexpr double rand_ = 16;
constexpr double ecke = 44;
constexpr double innen = seite - rand_;

// The bottom of the rounded square: down its right edge and round both lower corners to the
// left edge, where the path goes on.
void unterer_rand(std::vector<Schritt>& pfad) {
    constexpr double viertel = std::numbers::pi / 2;
    // Expects the path on the right edge above the corner; ends at the left edge, at the top of
    // the lower-left corner.
    pfad.push_back({'L', {innen, innen - ecke}});
    bogen(pfad, {innen - ecke, innen - ecke}, ecke, 0, viertel);
    pfad.push_back({'L', {rand_ + ecke, innen}});
    bogen(pfad, {rand_ + ecke, innen - ecke}, ecke, viertel, viertel);
}

std::vector<Schritt> abgerundetes_quadrat() {
    constexpr double viertel = std::numbers::pi / 2;
    // Clockwise on screen: top edge, top-right corner, the shared bottom part, left edge up,
    // top-left corner.
    std::vector<Schritt> pfad{{'M', {rand_ + ecke, rand_}}};
    pfad.push_back({'L', {innen - ecke, rand_}});
    bogen(pfad, {innen - ecke, rand_ + ecke}, ecke, -viertel, viertel);
    unterer_rand(pfad);
    pfad.push_back({'L', {rand_, rand_ + ecke}});
    bogen(pfad, {rand_ + ecke, rand_ + ecke}, ecke, std::numbers::pi, viertel);
    pfad.push_back({'Z', {}});
    return pfad;
}

Füllung voll(QColor farbe) {
    return {Füllung::Art::voll, farbe, {}, {}};
}

// Later layers paint over earlier ones, so the sky comes first and the hills last.
std::vector<Schicht> zeichnung() {
    std::vector<Schicht> schichten;
    schichten.push_back(
        {abgerundetes_quadrat(),
         {Füllung::Art::linear,
          {},
          {0, rand_, 0, innen},
          {{0.0, QColor(8, 10, 38)}, {0.55, QColor(38, 28, 86)}, {1.0, QColor(92, 54, 120)}}}});

    struct Stern {
        Punkt ort;
        double radius;
        int deckung;
    };
    // Each star: centre, radius and opacity.
    const Stern sterne[] = {{{52, 58}, 3.4, 235},  {{86, 38}, 2.2, 180},  {{38, 112}, 2.4, 200},
                            {{66, 90}, 2.8, 220},  {{72, 146}, 2.0, 160}, {{118, 30}, 1.8, 150},
                            {{214, 40}, 2.4, 190}, {{222, 150}, 2.0, 150}};
    for (const auto& stern : sterne) {
        schichten.push_back(
            {kreis(stern.ort, stern.radius), voll(QColor(255, 255, 235, stern.deckung))});
    }

    const Punkt mond{150, 104};
    const double radius = 56;
    // A radial gradient centred on the moon, fading to full transparency at the edge of its own
    // circle; the fourth geometry slot goes unused.
    schichten.push_back({kreis(mond, radius * 1.57),
                         {Füllung::Art::radial,
                          {},
                          {mond.x, mond.y, radius * 1.57, 0},
                          {{0.0, QColor(255, 245, 200, 90)}, {1.0, QColor(255, 245, 200, 0)}}}});
    schichten.push_back(
        {sichel(mond, radius, {mond.x + radius * 0.45, mond.y - radius * 0.2}, radius * 0.9),
         voll(QColor(250, 240, 205))});

    // Three curves from the left edge at 190 to the right edge at 186; `unterer_rand` then follows
    // the square's bottom with its rounded corners, and 'Z' closes back up the left edge, so the
    // hills never spill past the icon's outline.
    std::vector<Schritt> hügel{{'M', {rand_, 190}},
                               {'C', {40, 170, 70, 172, 90, 190}},
                               {'C', {112, 166, 150, 164, 172, 188}},
                               {'C', {194, 172, 222, 170, innen, 186}}};
    unterer_rand(hügel);
    hügel.push_back({'Z', {}});
    schichten.push_back({std::move(hügel), voll(QColor(20, 16, 48, 150))});
    return schichten;
}

// Every command other than 'M', 'L' and 'C' closes the subpath, which covers 'Z'.
QPainterPath als_pfad(const std::vector<Schritt>& schritte) {
    QPainterPath pfad;
    for (const auto& s : schritte) {
        const auto& w = s.werte;
        switch (s.befehl) {
        case 'M':
            pfad.moveTo(w[0], w[1]);
            break;
        case 'L':
            pfad.lineTo(w[0], w[1]);
            break;
        case 'C':
            pfad.cubicTo(w[0], w[1], w[2], w[3], w[4], w[5]);
            break;
        default:
            pfad.closeSubpath();
        }
    }
    return pfad;
}

QBrush als_pinsel(const Füllung& f) {
    const auto& g = f.geometrie;
    QGradient verlauf;
    switch (f.art) {
    case Füllung::Art::voll:
        // A plain colour converts straight to a solid brush; only gradients reach the stops below.
        return f.farbe;
    case Füllung::Art::linear:
        verlauf = QLinearGradient(g[0], g[1], g[2], g[3]);
        break;
    case Füllung::Art::radial:
        verlauf = QRadialGradient(g[0], g[1], g[2]);
        break;
    }
    for (const auto& halt : f.halte) {
        verlauf.setColorAt(halt.stelle, halt.farbe);
    }
    return verlauf;
}

QString zahl(double wert) {
    // Two decimals, then trailing zeros and a trailing dot go: 1.5 gives "1.50" and then "1.5",
    // 256 gives "256". The dot stops the zero loop, so "100.00" keeps "100".
    QString text = QString::number(wert, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    // A tiny negative value such as -0.001 ends as "-0" and is written as "0".
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// Colour and opacity apart, as SVG Tiny knows them.
QString farbangaben(const QColor& farbe, const char* farbname, const char* deckname) {
    QString text =
        QStringLiteral("%1=\"%2\"").arg(QLatin1String(farbname), farbe.name(QColor::HexRgb));
    // The opacity attribute is only written for a colour that is not fully opaque: alpha 90 is
    // 90/255 and becomes "0.35".
    if (farbe.alpha() != 255) {
        text += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(deckname), zahl(farbe.alphaF()));
    }
    return text;
}

} // namespace

QImage programmsymbol_bild(int kante) {
    // Premultiplied ARGB cleared to transparent, so everything outside the rounded square stays
    // see-through.
    QImage bild(kante, kante, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // Maps the 256 units onto the edge: 32 pixels give a factor of 0.125.
    maler.scale(kante / seite, kante / seite);
    // Fills only, as the SVG paths carry no stroke.
    maler.setPen(Qt::NoPen);
    for (const auto& schicht : zeichnung()) {
        maler.setBrush(als_pinsel(schicht.füllung));
        maler.drawPath(als_pfad(schicht.pfad));
    }
    return bild;
}

QByteArray programmsymbol_svg() {
    QString verläufe;
    QString formen;
    int nummer = 0;
    for (const auto& schicht : zeichnung()) {
        QString d;
        for (const auto& s : schicht.pfad) {
            d += QLatin1Char(s.befehl);
            // The number of coordinate pairs per command, matching what `als_pfad` reads.
            const int paare = s.befehl == 'C' ? 3 : s.befehl == 'Z' ? 0 : 1;
            for (int i = 0; i < paare; ++i) {
                // Pairs are split by spaces and x from y by a comma, as in "C40,170 70,172
                // 90,190".
                d += (i ? QStringLiteral(" ") : QString()) + zahl(s.werte[2 * i]) +
                     QLatin1Char(',') + zahl(s.werte[2 * i + 1]);
            }
            d += QLatin1Char(' ');
        }
        const Füllung& f = schicht.füllung;
        QString füllung;
        if (f.art == Füllung::Art::voll) {
            füllung = farbangaben(f.farbe, "fill", "fill-opacity");
        } else {
            // Each gradient gets a numbered id, defined once in defs and referred to by its path's
            // fill.
            const QString id = QStringLiteral("verlauf%1").arg(++nummer);
            const auto& g = f.geometrie;
            verläufe += f.art == Füllung::Art::linear
                            ? QStringLiteral("<linearGradient id=\"%1\" "
                                             "gradientUnits=\"userSpaceOnUse\" x1=\"%2\" "
                                             "y1=\"%3\" x2=\"%4\" y2=\"%5\">\n")
                                  .arg(id, zahl(g[0]), zahl(g[1]), zahl(g[2]), zahl(g[3]))
                            : QStringLiteral("<radialGradient id=\"%1\" "
                                             "gradientUnits=\"userSpaceOnUse\" cx=\"%2\" "
                                             "cy=\"%3\" r=\"%4\">\n")
                                  .arg(id, zahl(g[0]), zahl(g[1]), zahl(g[2]));
            for (const auto& halt : f.halte) {
                verläufe += QStringLiteral("  <stop offset=\"%1\" %2/>\n")
                                .arg(zahl(halt.stelle),
                                     farbangaben(halt.farbe, "stop-color", "stop-opacity"));
            }
            verläufe += f.art == Füllung::Art::linear ? QStringLiteral("</linearGradient>\n")
                                                      : QStringLiteral("</radialGradient>\n");
            füllung = QStringLiteral("fill=\"url(#%1)\"").arg(id);
        }
        // trimmed drops the space left after the last command.
        formen += QStringLiteral("<path d=\"%1\" %2/>\n").arg(d.trimmed(), füllung);
    }
    const QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" "
                       "baseProfile=\"tiny\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
                       "<title>Velmora</title>\n<defs>\n%2</defs>\n%3</svg>\n")
            .arg(zahl(seite), verläufe, formen);
    return svg.toUtf8();
}

QIcon programmsymbol() {
    QIcon symbol;
    for (int kante : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Each size is drawn afresh instead of scaled, so small sizes stay sharp.
        symbol.addPixmap(QPixmap::fromImage(programmsymbol_bild(kante)));
    }
    return symbol;
}

} // namespace velmora
