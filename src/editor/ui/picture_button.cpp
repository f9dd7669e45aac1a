#include "editor/ui/picture_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velmora {

QIcon bildknopf_symbol() {
    QPixmap bild(64, 64);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);

    // Frame and night sky.
    maler.setPen(QPen(QColor(122, 86, 40), 4));
    maler.setBrush(QColor(30, 28, 84));
    maler.drawRoundedRect(QRectF(4, 8, 56, 48), 4, 4);

    // Crescent moon: a bright disc with a sky-coloured disc taken out of it.
    QPainterPath mond;
    mond.addEllipse(QRectF(38, 14, 14, 14));
    QPainterPath schatten;
    schatten.addEllipse(QRectF(43, 11, 14, 14));
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(255, 236, 150));
    maler.drawPath(mond.subtracted(schatten));

    // Two stars.
    maler.drawEllipse(QPointF(16, 18), 1.6, 1.6);
    maler.drawEllipse(QPointF(27, 14), 1.2, 1.2);

    // Hills.
    QPainterPath hügel;
    hügel.moveTo(6, 54);
    hügel.lineTo(6, 44);
    hügel.quadTo(20, 30, 32, 42);
    hügel.quadTo(44, 34, 58, 44);
    hügel.lineTo(58, 54);
    hügel.closeSubpath();
    maler.setBrush(QColor(62, 122, 96));
    maler.drawPath(hügel);
    return QIcon(bild);
}

} // namespace velmora
