/*
 * Draws a column chart of dreams, each with its lucid share. Säulendiagramm creates one Säule
 * button per column and works out a shared scale in setzen. It hands every column its value with
 * that scale and spreads the columns across the plotting area. The chart itself paints grid lines,
 * axis numbers and the legend. Each column paints its two bars, its count and its label, and
 * passes clicks on as gewählt with its 1-based number.
 */
#include "overview/ui/column_chart.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace velmora {
namespace {

// The space above a bar for its number, and below the chart for two lines of labels.
int zahlhöhe(const QFontMetrics& maße) {
    return maße.height() + 4;
}
int beschriftungshöhe(const QFontMetrics& maße) {
    return 2 * maße.height() + 8;
}

const QColor linienfarbe(214, 210, 226);
const QColor schriftfarbe(40, 34, 64);
const QColor fokusfarbe(0, 90, 220);

} // namespace

QColor traumfarbe() {
    return {185, 168, 232};
}

QColor luzidfarbe() {
    return {91, 69, 168};
}

Säule::Säule(QWidget* eltern, const char* name) : QAbstractButton(eltern) {
    setObjectName(QString::fromUtf8(name));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void Säule::setzen(const Säulenwert& wert, long skala) {
    wert_ = wert;
    // A scale of at least 1 keeps the height computation in paintEvent from dividing by zero.
    skala_ = std::max(skala, 1L);
    setAccessibleName(wert.vorlesename);
    setToolTip(wert.vorlesename);
    update();
}

void Säule::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics maße = fontMetrics();
    const int oben = zahlhöhe(maße);
    const int unten = height() - beschriftungshöhe(maße);
    const int fläche = std::max(unten - oben, 1);
    // The bar takes three fifths of the column, between 6 and 46 pixels: a 50-pixel column gives a
    // bar 30 wide.
    const int breite = std::clamp(width() * 3 / 5, 6, 46);
    const int links = (width() - breite) / 2;

    if (underMouse() && isEnabled()) {
        maler.fillRect(rect(), QColor(120, 96, 200, 28));
    }
    const auto höhe = [&](long wert) {
        // With fläche 200 and skala 4, three dreams give a bar 150 pixels high.
        return static_cast<int>(static_cast<double>(wert) * fläche / static_cast<double>(skala_));
    };
    const int ganz = höhe(wert_.träume);
    const int luzid = höhe(wert_.luzid);
    maler.setPen(Qt::NoPen);
    maler.setBrush(traumfarbe());
    maler.drawRect(QRect(links, unten - ganz, breite, ganz));
    maler.setBrush(luzidfarbe());
    // The lucid bar is drawn over the full bar from the same base line, so it shows as the darker
    // lower part.
    maler.drawRect(QRect(links, unten - luzid, breite, luzid));

    maler.setPen(schriftfarbe);
    if (wert_.träume > 0) {
        maler.drawText(QRect(0, unten - ganz - oben, width(), oben),
                       Qt::AlignHCenter | Qt::AlignBottom, QString::number(wert_.träume));
    }
    maler.drawText(QRect(0, unten + 4, width(), height() - unten - 4),
                   Qt::AlignHCenter | Qt::AlignTop, wert_.beschriftung);

    if (hasFocus()) {
        QPen rand(fokusfarbe);
        rand.setWidth(2);
        maler.setPen(rand);
        maler.setBrush(Qt::NoBrush);
        maler.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}

void Säule::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // The arrows go from column to column, as in a row of the table beside it.
        const auto nachbarn = parentWidget()->findChildren<Säule*>(Qt::FindDirectChildrenOnly);
        const qsizetype hier = nachbarn.indexOf(this);
        const qsizetype dort = hier + (ereignis->key() == Qt::Key_Left ? -1 : 1);
        if (dort >= 0 && dort < nachbarn.size()) {
            nachbarn[dort]->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    default:
        QAbstractButton::keyPressEvent(ereignis);
    }
}

Säulendiagramm::Säulendiagramm(QWidget* eltern, const char* name, int säulen) : QWidget(eltern) {
    setObjectName(QString::fromUtf8(name));
    for (int i = 1; i <= säulen; ++i) {
        const QByteArray säulenname = QByteArray(name) + "(" + QByteArray::number(i) + ")";
        auto* säule = new Säule(this, säulenname.constData());
        // `i` is captured by value so that each column reports its own 1-based number. An unset
        // gewählt is skipped.
        connect(säule, &QAbstractButton::clicked, this, [this, i] {
            if (gewählt) {
                gewählt(i);
            }
        });
        säulen_.push_back(säule);
    }
    setMinimumHeight(220);
}

Säule& Säulendiagramm::säule(int nummer) const {
    // at() throws std::out_of_range for numbers outside 1 to the column count.
    return *säulen_.at(static_cast<std::size_t>(nummer - 1));
}

void Säulendiagramm::setzen(const std::vector<Säulenwert>& werte) {
    long höchster = 0;
    for (const Säulenwert& wert : werte) {
        höchster = std::max(höchster, wert.träume);
    }
    // A step of 1, 2 or 5 times a power of ten, so that at most five lines divide the scale.
    schritt_ = 1;
    // Example with höchster 37: steps 1, 2 and 5 all leave 5*step below 37; step 10 gives 50,
    // which is at least 37, so the step is 10. The scale below rounds 37 up to 40, with lines at
    // 0, 10, 20, 30 and 40.
    for (long stufe = 1; höchster > 5 * schritt_; stufe *= 10) {
        for (long faktor : {1L, 2L, 5L}) {
            schritt_ = faktor * stufe;
            if (höchster <= 5 * schritt_) {
                break;
            }
        }
    }
    // A chart of few dreams keeps a scale of four, so that one dream is no full-height column.
    skala_ = std::max((höchster + schritt_ - 1) / schritt_ * schritt_, 4L);
    for (std::size_t i = 0; i < säulen_.size(); ++i) {
        // Columns beyond the given values get an empty value and show no bar.
        säulen_[i]->setzen(i < werte.size() ? werte[i] : Säulenwert{}, skala_);
    }
    // The scale's widest number sets where the columns stand.
    anordnen();
    update();
}

QSize Säulendiagramm::sizeHint() const {
    return {static_cast<int>(säulen_.size()) * 48 + 60, 300};
}

QSize Säulendiagramm::minimumSizeHint() const {
    const int breite = fontMetrics().horizontalAdvance(QStringLiteral("Mär")) + 10;
    return {static_cast<int>(säulen_.size()) * breite + 50, 220};
}

QRect Säulendiagramm::zeichenfläche() const {
    const QFontMetrics maße = fontMetrics();
    // The left margin fits the widest axis number, which is skala_ itself.
    const int links = maße.horizontalAdvance(QString::number(skala_)) + 14;
    // Room above for the legend line and for the number over a full-height bar.
    const int oben = maße.height() + 10 + zahlhöhe(maße);
    return QRect(links, oben, width() - links - 6, height() - oben - beschriftungshöhe(maße));
}

void Säulendiagramm::anordnen() {
    const QRect fläche = zeichenfläche();
    const int oben = zahlhöhe(fontMetrics());
    const int n = static_cast<int>(säulen_.size());
    for (int i = 0; i < n; ++i) {
        const int links = fläche.left() + fläche.width() * i / n;
        const int rechts = fläche.left() + fläche.width() * (i + 1) / n;
        // Integer proportions spread the rounding, so the columns tile the area without gaps. Each
        // column reaches up by the number's height and down to the widget's bottom, so it covers
        // its number and labels.
        säulen_[static_cast<std::size_t>(i)]->setGeometry(
            links, fläche.top() - oben, rechts - links, height() - fläche.top() + oben);
    }
}

void Säulendiagramm::resizeEvent(QResizeEvent*) {
    anordnen();
}

void Säulendiagramm::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const QFontMetrics maße = fontMetrics();
    const QRect fläche = zeichenfläche();
    maler.setPen(schriftfarbe);
    for (long wert = 0; wert <= skala_; wert += schritt_) {
        const int y = fläche.bottom() -
                      static_cast<int>(static_cast<double>(wert) * fläche.height() / skala_);
        maler.setPen(wert == 0 ? schriftfarbe : linienfarbe);
        maler.drawLine(fläche.left(), y, fläche.right(), y);
        maler.setPen(schriftfarbe);
        maler.drawText(QRect(0, y - maße.height() / 2, fläche.left() - 6, maße.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(wert));
    }
    // The legend, top right.
    const QString texte[] = {QStringLiteral("Träume"), QStringLiteral("davon luzid")};
    const QColor farben[] = {traumfarbe(), luzidfarbe()};
    int rechts = width() - 6;
    // The legend is drawn right to left, from the last entry to the first, so "Träume" ends up
    // left of "davon luzid". Each text has a 12-pixel colour square to its left.
    for (int i = 1; i >= 0; --i) {
        const int breite = maße.horizontalAdvance(texte[i]);
        rechts -= breite;
        maler.setPen(schriftfarbe);
        maler.drawText(QRect(rechts, 2, breite, maße.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       texte[i]);
        rechts -= 18;
        maler.fillRect(QRect(rechts, 2 + (maße.height() - 12) / 2, 12, 12), farben[i]);
        rechts -= 14;
    }
}

} // namespace velmora
