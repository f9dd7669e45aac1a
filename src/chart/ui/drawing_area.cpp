/*
 * A fixed-size widget that turns the chart's twip measures into pixels at its logical DPI, paints
 * the grid lines, the axes and their arrowheads, and places child widgets by twips.
 */
#include "chart/ui/drawing_area.h"

#include "chart/chart_geometry.h"

#include <QPainter>
#include <QPolygon>

namespace velmora {

using namespace diagramm;

// The DPI is read once here; every later conversion uses this value.
Zeichenfläche::Zeichenfläche(QWidget* eltern) : QWidget(eltern), dpi_(logicalDpiX()) {
    setObjectName(QStringLiteral("Zeichenfläche"));
    setFixedSize(pixel(innenbreite), pixel(innenhöhe));
}

int Zeichenfläche::pixel(int twips) const {
    // Rounds to the nearest pixel, computed in long long so the product cannot overflow: 12465
    // twips at 96 dpi give (1196640 + 720) / 1440 = 831.
    return static_cast<int>((static_cast<long long>(twips) * dpi_ + twips_je_zoll / 2) /
                            twips_je_zoll);
}

QRect Zeichenfläche::rechteck(int links, int oben, int breite, int höhe) const {
    // Both corners are converted separately and the far one lowered by one pixel, so rectangles
    // that touch in twips also touch in pixels, without gap or overlap.
    return QRect(QPoint(pixel(links), pixel(oben)),
                 QPoint(pixel(links + breite) - 1, pixel(oben + höhe) - 1));
}

void Zeichenfläche::platzieren(QWidget& element, int links, int oben, int breite, int höhe) const {
    element.setGeometry(rechteck(links, oben, breite, höhe));
}

void Zeichenfläche::paintEvent(QPaintEvent*) {
    QPainter maler(this);

    maler.setPen(QColor(192, 192, 192));
    for (int n = 1; n <= höchster_wert; ++n) {
        const int y = pixel(gitterlinie_y(n));
        maler.drawLine(pixel(gitter_anfang), y, pixel(gitter_ende), y);
    }

    const QColor schwarz(0, 0, 0);
    maler.setPen(schwarz);
    const int xa = pixel(x_achse_y);
    const int ya = pixel(y_achse_x);
    maler.drawLine(pixel(x_achse_anfang), xa, pixel(x_achse_ende), xa);
    maler.drawLine(ya, pixel(y_achse_anfang), ya, pixel(y_achse_ende));

    // Antialiasing is turned on only after the straight lines, which stay crisp; it smooths just
    // the slanted arrowhead edges.
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setBrush(schwarz);
    const int halb = pixel(pfeilbreite / 2);
    const int länge = pixel(pfeillänge);
    const int x_spitze = pixel(x_achse_ende);
    // The tip lies at the axis end, the base `pfeillänge` back with half `pfeilbreite` on each
    // side.
    maler.drawPolygon(QPolygon({QPoint(x_spitze, xa), QPoint(x_spitze - länge, xa - halb),
                                QPoint(x_spitze - länge, xa + halb)}));
    const int y_spitze = pixel(y_achse_ende);
    maler.drawPolygon(QPolygon({QPoint(ya, y_spitze), QPoint(ya - halb, y_spitze + länge),
                                QPoint(ya + halb, y_spitze + länge)}));
}

} // namespace velmora
