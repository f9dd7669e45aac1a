/*
 * A chart bar that acts as a button: it paints its fill colour with a black one-pixel border and,
 * when focused, a blue frame, and presses on Return or Enter as well.
 */
#include "chart/ui/chart_bar.h"

#include <QKeyEvent>
#include <QPainter>

namespace velmora {

Balken::Balken(int tag, QWidget* eltern) : QAbstractButton(eltern), farbe_(Qt::white) {
    // The object name carries the day number, one per bar.
    setObjectName(QStringLiteral("punkt(%1)").arg(tag));
    setAccessibleName(QStringLiteral("Tag %1").arg(tag));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void Balken::farbe_setzen(const QColor& farbe) {
    farbe_ = farbe;
    update();
}

void Balken::inhalt_setzen(const QString& text) {
    inhalt_ = text;
    QString beschreibung = text;
    beschreibung.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setAccessibleDescription(beschreibung);
}

void Balken::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // One pixel smaller, so the border drawn with a one-pixel pen stays inside the widget.
    const QRect innen = rect().adjusted(0, 0, -1, -1);
    maler.fillRect(rect(), farbe_);
    maler.setPen(QColor(0, 0, 0));
    maler.drawRect(innen);
    if (hasFocus()) {
        // Blue stands out on every bar colour, black included.
        QPen rand(QColor(0, 90, 220));
        rand.setWidth(3);
        rand.setJoinStyle(Qt::MiterJoin);
        maler.setPen(rand);
        // The 3-pixel focus frame is inset so it lies within the border.
        maler.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void Balken::keyPressEvent(QKeyEvent* ereignis) {
    // Return and Enter press the bar; all other keys, Space among them, go to the base class.
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(ereignis);
}

} // namespace velmora
