/*
 * Lays the label's text out itself with QTextLayout and breaks inside a word when it is too wide.
 * The same layout serves both the height asked for a given width and the painting, so the two
 * agree.
 */
#include "search/ui/wrapping_label.h"

#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace velmora {

qreal Umbruchlabel::setzen(QTextLayout& satz, int breite) const {
    QTextOption umbruch;
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    satz.setText(text());
    satz.setFont(font());
    satz.setTextOption(umbruch);
    qreal höhe = 0;
    satz.beginLayout();
    for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
        zeile.setLineWidth(breite);
        zeile.setPosition(QPointF(0, höhe));
        höhe += zeile.height();
    }
    satz.endLayout();
    return höhe;
}

int Umbruchlabel::heightForWidth(int breite) const {
    QTextLayout satz;
    const QMargins ränder = contentsMargins();
    // The margins come off the width before layout and are added back to the height; the height is
    // rounded up so the last line is not cut.
    return static_cast<int>(std::ceil(setzen(satz, breite - ränder.left() - ränder.right()))) +
           ränder.top() + ränder.bottom();
}

QSize Umbruchlabel::sizeHint() const {
    return minimumSizeHint();
}

QSize Umbruchlabel::minimumSizeHint() const {
    // Any width will do: the text breaks its lines to fit.
    return {0, std::max(minimumHeight(), fontMetrics().lineSpacing())};
}

void Umbruchlabel::paintEvent(QPaintEvent*) {
    const QRect fläche = contentsRect();
    QTextLayout satz;
    const qreal höhe = setzen(satz, fläche.width());
    QPainter maler(this);
    maler.setPen(palette().color(foregroundRole()));
    maler.setClipRect(fläche);
    // The text is pushed down until its last line meets the bottom edge. With top 0, an area 50
    // high and 30 pixels of text, it starts at 20; text taller than the area starts at the top,
    // and the clip cuts it off.
    satz.draw(&maler,
              QPointF(fläche.left(), std::max<qreal>(fläche.top(), fläche.bottom() + 1 - höhe)));
}

} // namespace velmora
