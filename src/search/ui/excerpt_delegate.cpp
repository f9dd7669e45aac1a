/*
 * Paints one excerpt cell of the result table. The style first draws the cell's background, focus
 * and selection with the text removed. The text is then drawn by hand in pieces: found words in
 * bold on a marker, the rest in the palette's text colour. The found words come from the model
 * under hervorhebungsrolle as points of (start, length).
 */
#include "search/ui/excerpt_delegate.h"

#include "search/ui/result_table.h"

#include <QApplication>
#include <QPainter>

namespace velmora {

void Auszugsdarstellung::paint(QPainter* maler, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem stil(option);
    initStyleOption(&stil, index);
    const QString text = stil.text;
    // Without the text, drawControl paints everything but the text, so it is not drawn twice under
    // the pieces below.
    stil.text.clear();
    const QWidget* ansicht = stil.widget;
    QStyle* style = ansicht ? ansicht->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &stil, maler, ansicht);

    const QRect fläche =
        style->subElementRect(QStyle::SE_ItemViewItemText, &stil, ansicht).adjusted(3, 0, -3, 0);
    const bool gewählt = stil.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup gruppe =
        stil.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const QColor schrift =
        stil.palette.color(gruppe, gewählt ? QPalette::HighlightedText : QPalette::Text);

    // The text in pieces, each either plain or a found word.
    struct Stück {
        QString text;
        bool wort;
    };
    std::vector<Stück> stücke;
    qsizetype bis = 0;
    for (const QPoint& marke : index.data(hervorhebungsrolle).value<QList<QPoint>>()) {
        // Marks must be ascending and must not overlap. A mark that starts before the end of the
        // last one, or reaches past the text, is skipped. Example: for a text of 10 with marks
        // (2,3) and (4,2), the second starts at 4 < 5 and is dropped.
        if (marke.x() < bis || marke.x() + marke.y() > text.size()) {
            continue;
        }
        stücke.push_back({text.mid(bis, marke.x() - bis), false});
        stücke.push_back({text.mid(marke.x(), marke.y()), true});
        bis = marke.x() + marke.y();
    }
    stücke.push_back({text.mid(bis), false});

    QFont normal = stil.font;
    QFont fett = normal;
    fett.setBold(true);
    maler->save();
    maler->setClipRect(fläche);
    const QFontMetrics maß(normal);
    // Centres one line of the normal font vertically; bold pieces use the same baseline.
    const int grundlinie = fläche.top() + (fläche.height() - maß.height()) / 2 + maß.ascent();
    int x = fläche.left();
    for (const Stück& stück : stücke) {
        if (stück.text.isEmpty()) {
            continue;
        }
        const QFont& font = stück.wort ? fett : normal;
        const QFontMetrics metrik(font);
        QString zeigen = stück.text;
        int breite = metrik.horizontalAdvance(zeigen);
        // A piece that overruns the area is elided to the room left, and the loop stops after it,
        // so nothing is drawn after the "…".
        const bool zu_breit = x + breite > fläche.right();
        if (zu_breit) {
            zeigen = metrik.elidedText(zeigen, Qt::ElideRight, fläche.right() - x);
            breite = metrik.horizontalAdvance(zeigen);
        }
        // Selected rows keep the selection colours, so the marker is drawn only on unselected
        // ones.
        if (stück.wort && !gewählt) {
            maler->fillRect(QRect(x - 1, fläche.top() + 2, breite + 2, fläche.height() - 4),
                            QColor(255, 236, 150));
        }
        maler->setFont(font);
        maler->setPen(stück.wort && !gewählt ? QColor(40, 30, 0) : schrift);
        maler->drawText(x, grundlinie, zeigen);
        x += breite;
        if (zu_breit) {
            break;
        }
    }
    maler->restore();
}

} // namespace velmora
