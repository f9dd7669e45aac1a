/*
 * Paints the windows' night sky and the login window's title lettering into pixmaps. The sky is
 * built in layers: a vertical gradient, stars scattered by a fixed-seed generator, an optional
 * crescent moon with a glow, and cloud hills along the bottom. The title is the program name as a
 * centred text path with a gradient fill and a dark outline.
 */
#include "artwork/ui/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdint>

namespace velmora {
namespace {

// A small fixed generator: the sky must not change from one start to the next.
class Zufall {
  public:
    explicit Zufall(std::uint32_t saat) : zustand_(saat) {}
    double nächste() {
        // Unsigned arithmetic wraps modulo 2^32, so this step never overflows.
        zustand_ = zustand_ * 1664525u + 1013904223u;
        // Keeps the top 24 bits and divides by 2^24, giving a value in [0, 1): a state of 2^31
        // gives 2^23 / 2^24 = 0.5.
        return (zustand_ >> 8) / double(1u << 24);
    }

  private:
    std::uint32_t zustand_;
};

} // namespace

QPixmap hintergrundbild(QSize größe, bool mit_mond) {
    // The pixmap starts with undefined content; the gradient below covers the whole of it.
    QPixmap bild(größe);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);

    QLinearGradient himmel(0, 0, 0, größe.height());
    himmel.setColorAt(0.0, QColor(8, 10, 38));
    himmel.setColorAt(0.55, QColor(38, 28, 86));
    himmel.setColorAt(1.0, QColor(92, 54, 120));
    maler.fillRect(bild.rect(), himmel);

    // A fresh generator with the same seed on every call, so the same size always gets the same
    // stars.
    Zufall zufall(20081997);
    // One star per 2500 square pixels: 800 x 600 gives 192.
    const int sterne = größe.width() * größe.height() / 2500;
    for (int i = 0; i < sterne; ++i) {
        const double x = zufall.nächste() * größe.width();
        // Stars stay in the upper 80 % of the height, above the clouds.
        const double y = zufall.nächste() * größe.height() * 0.8;
        const double r = 0.4 + zufall.nächste() * 1.4;
        // No pen is set again later, so the moon and the clouds are drawn without outlines too.
        maler.setPen(Qt::NoPen);
        // Opacity runs from 90 up to 254.
        maler.setBrush(QColor(255, 255, 235, 90 + int(zufall.nächste() * 165)));
        maler.drawEllipse(QPointF(x, y), r, r);
    }

    // A crescent moon with a soft glow in the upper right.
    if (mit_mond) {
        const QPointF mond(größe.width() * 0.84, größe.height() * 0.16);
        const double radius = größe.height() * 0.07;
        QRadialGradient schein(mond, radius * 3);
        schein.setColorAt(0.0, QColor(255, 245, 200, 90));
        schein.setColorAt(1.0, QColor(255, 245, 200, 0));
        maler.setBrush(schein);
        maler.drawEllipse(mond, radius * 3, radius * 3);
        QPainterPath sichel;
        sichel.addEllipse(mond, radius, radius);
        QPainterPath schatten;
        // The shadow disc sits right of and above the moon and is a little smaller, so what
        // remains after the subtraction is a crescent on the far side.
        schatten.addEllipse(mond + QPointF(radius * 0.45, -radius * 0.2), radius * 0.9,
                            radius * 0.9);
        maler.setBrush(QColor(250, 240, 205));
        maler.drawPath(sichel.subtracted(schatten));
    }

    // Soft hills of clouds along the bottom.
    maler.setBrush(QColor(20, 16, 48, 150));
    for (int i = 0; i < 7; ++i) {
        // Seven centres from x = 0 to x = width, one sixth apart.
        const double x = größe.width() * (i / 6.0);
        // The centres lie just below the bottom edge, so only the upper parts of the ellipses show
        // as hills.
        maler.drawEllipse(QPointF(x, größe.height() * 1.02), größe.width() * 0.16,
                          größe.height() * 0.12);
    }
    return bild;
}

QPixmap titelbild(QSize größe) {
    QPixmap bild(größe);
    // Cleared first, because only the lettering is drawn and the rest must stay see-through.
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    QFont schrift(QStringLiteral("DejaVu Serif"));
    schrift.setPixelSize(int(größe.height() * 0.62));
    schrift.setItalic(true);
    schrift.setBold(true);
    QPainterPath schriftzug;
    // addText puts the baseline at y = 0, so the bounding box starts above it with a negative top.
    schriftzug.addText(0, 0, schrift, QStringLiteral("Velmora"));
    const QRectF umriss = schriftzug.boundingRect();
    // Subtracting the box's left and top moves it to the origin before centring: in a 300 wide
    // picture, text 200 wide with left 5 moves right by 50 - 5 = 45.
    schriftzug.translate((größe.width() - umriss.width()) / 2 - umriss.left(),
                         (größe.height() - umriss.height()) / 2 - umriss.top());
    QLinearGradient glanz(0, 0, 0, größe.height());
    glanz.setColorAt(0.0, QColor(255, 244, 214));
    glanz.setColorAt(1.0, QColor(196, 170, 255));
    maler.setPen(QPen(QColor(30, 18, 70, 200), 3));
    maler.setBrush(glanz);
    maler.drawPath(schriftzug);
    return bild;
}

} // namespace velmora
