/*
 * Holds a picture and an optional stretched copy; a new picture clears the copy, and painting
 * prefers the copy when one exists.
 */
#include "pictures/ui/picture_box.h"

#include <QPainter>

namespace velmora {

Bildfeld::Bildfeld(QWidget* eltern) : QWidget(eltern) {}

void Bildfeld::bild_setzen(const QImage& bild) {
    bild_ = bild;
    zeichnung_ = QImage();
    if (selbst_anpassen_ && !bild_.isNull()) {
        resize(bild_.size());
    }
    update();
}

void Bildfeld::gestreckt_zeichnen(const QImage& quelle, QSize größe) {
    resize(größe);
    // A null source or an empty size leaves no drawing, so painting falls back to the held
    // picture.
    zeichnung_ = quelle.isNull() || größe.isEmpty()
                     ? QImage()
                     : quelle.scaled(größe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

void Bildfeld::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.drawImage(QPoint(0, 0), zeichnung_.isNull() ? bild_ : zeichnung_);
}

} // namespace velmora
