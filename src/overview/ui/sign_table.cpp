/*
 * Turns the inventory's rows into display rows once, each with its shown name and a German sort
 * key, then serves them as a flat seven-column table whose cells are formatted text. The proxy
 * sorts by the underlying counts, dates and keys rather than by the shown text, so 10 follows 9
 * and dates follow the calendar. Ties fall back to the source row, which keeps the inventory's
 * order whichever way a column is sorted. Rows are replaced only as a whole, through setzen, which
 * resets the model so that views and the proxy rebuild.
 */
#include "overview/ui/sign_table.h"

#include "overview/ui/overview_texts.h"
#include "platform/text.h"

#include <optional>

namespace velmora {
namespace {

// The last enumerator breaks out to the final return, so every column gets a title and the
// function returns on every path.
QString überschrift(Zeichenspalte spalte) {
    switch (spalte) {
    case Zeichenspalte::zeichen:
        return QStringLiteral("Traumzeichen");
    case Zeichenspalte::träume:
        return QStringLiteral("Träume");
    case Zeichenspalte::klarträume:
        return QStringLiteral("Klarträume");
    case Zeichenspalte::präluzid:
        return QStringLiteral("Präluzid");
    case Zeichenspalte::anteil:
        return QStringLiteral("Anteil luzid");
    case Zeichenspalte::erstes:
        return QStringLiteral("Zuerst");
    case Zeichenspalte::letztes:
        break;
    }
    return QStringLiteral("Zuletzt");
}

// -1, 0 or 1; what is missing counts as larger than everything, or smaller when `fehlend_vorn`.
int vergleichen(const std::optional<Kalendertag>& a, const std::optional<Kalendertag>& b,
                bool fehlend_vorn) {
    // Exactly one date missing: with fehlend_vorn false, a present `a` gives -1 and sorts before
    // the missing `b`; with fehlend_vorn true, a present `a` gives 1.
    if (a.has_value() != b.has_value()) {
        return a.has_value() == fehlend_vorn ? 1 : -1;
    }
    // Both missing, or the same day, compare equal and leave the decision to the row order.
    if (!a || *a == *b) {
        return 0;
    }
    return *a < *b ? -1 : 1;
}

int vergleichen(long a, long b) {
    return a == b ? 0 : (a < b ? -1 : 1);
}

} // namespace

// Name and key are read from werte.zeichen before the whole value is moved into the row; swapping
// these steps would read a moved-from string.
std::vector<Zeichenzeile> zeichenzeilen(std::vector<Traumzeichenzeile> zeilen) {
    std::vector<Zeichenzeile> neu;
    neu.reserve(zeilen.size());
    for (Traumzeichenzeile& werte : zeilen) {
        Zeichenzeile& zeile = neu.emplace_back();
        zeile.zeichen = zu_qstring(werte.zeichen);
        zeile.schlüssel = sortierschlüssel(werte.zeichen);
        zeile.werte = std::move(werte);
    }
    return neu;
}

QString zeichentext(const Zeichenzeile& zeile) {
    const Traumzeichenzeile& w = zeile.werte;
    QString text = zeile.zeichen + QStringLiteral(": ") +
                   anzahltext(w.träume, QStringLiteral("Traum"), QStringLiteral("Träume"));
    // The "davon" part appears only when luzid() is above zero, and a kind with a zero count is
    // left out, so 2 Klarträume and 0 präluzide give just "davon 2 Klarträume".
    if (w.luzid() > 0) {
        QStringList davon;
        if (w.klarträume > 0) {
            davon << anzahltext(w.klarträume, QStringLiteral("Klartraum"),
                                QStringLiteral("Klarträume"));
        }
        if (w.präluzid > 0) {
            davon << anzahltext(w.präluzid, QStringLiteral("präluzider Traum"),
                                QStringLiteral("präluzide Träume"));
        }
        text += QStringLiteral(", davon ") + davon.join(QStringLiteral(" und "));
    }
    text += QStringLiteral(", ") + prozenttext(w.luzid_prozent()) + QStringLiteral(" luzid");
    // Dates are added only when both are known: one day reads "am", a span reads "vom … bis".
    if (w.erstes && w.letztes) {
        text += *w.erstes == *w.letztes ? QStringLiteral(", am ") + datumstext(w.erstes)
                                        : QStringLiteral(", vom %1 bis %2")
                                              .arg(datumstext(w.erstes), datumstext(w.letztes));
    }
    return text + QLatin1Char('.');
}

int Zeichenmodell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int Zeichenmodell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : zeichenspalten;
}

QVariant Zeichenmodell::data(const QModelIndex& index, int rolle) const {
    // Indexes out of range return an empty value before zeile() is reached, whose at() would
    // throw.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= zeichenspalten) {
        return {};
    }
    const Zeichenzeile& z = zeile(index.row());
    const auto spalte = static_cast<Zeichenspalte>(index.column());
    // The description answers the same whole-row text for every column of the row.
    if (rolle == Qt::AccessibleDescriptionRole) {
        return zeichentext(z);
    }
    if (rolle == Qt::TextAlignmentRole) {
        return spalte == Zeichenspalte::zeichen ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Display and accessible text share the same cell strings; every other role gets an empty
    // value.
    if (rolle != Qt::DisplayRole && rolle != Qt::AccessibleTextRole) {
        return {};
    }
    switch (spalte) {
    case Zeichenspalte::zeichen:
        return z.zeichen;
    case Zeichenspalte::träume:
        return zahltext(z.werte.träume);
    case Zeichenspalte::klarträume:
        return zahltext(z.werte.klarträume);
    case Zeichenspalte::präluzid:
        return zahltext(z.werte.präluzid);
    case Zeichenspalte::anteil:
        return prozenttext(z.werte.luzid_prozent());
    case Zeichenspalte::erstes:
        return datumstext(z.werte.erstes);
    case Zeichenspalte::letztes:
        break;
    }
    return datumstext(z.werte.letztes);
}

QVariant Zeichenmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (rolle != Qt::DisplayRole) {
        return {};
    }
    if (richtung == Qt::Horizontal) {
        return abschnitt >= 0 && abschnitt < zeichenspalten
                   ? überschrift(static_cast<Zeichenspalte>(abschnitt))
                   : QVariant();
    }
    // The row's header is not shown; a screen reader reads the whole row from it.
    return abschnitt >= 0 && abschnitt < rowCount() ? zeichentext(zeile(abschnitt)) : QVariant();
}

// The rows are exchanged between begin and end of a reset, so no view reads an index into the old
// rows afterwards.
void Zeichenmodell::setzen(std::vector<Zeichenzeile> zeilen) {
    beginResetModel();
    zeilen_ = std::move(zeilen);
    endResetModel();
}

// Only the sign column's text is matched against the filter; the counts and dates in the other
// columns are never searched.
Zeichenordnung::Zeichenordnung(QObject* eltern) : QSortFilterProxyModel(eltern) {
    setFilterKeyColumn(static_cast<int>(Zeichenspalte::zeichen));
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

bool Zeichenordnung::lessThan(const QModelIndex& links, const QModelIndex& rechts) const {
    // Indexes handed to lessThan are source indexes, so their rows address zeile() directly; the
    // cast relies on the source being a Zeichenmodell.
    const auto& modell = static_cast<const Zeichenmodell&>(*sourceModel());
    const Zeichenzeile& a = modell.zeile(links.row());
    const Zeichenzeile& b = modell.zeile(rechts.row());
    const Traumzeichenzeile& wa = a.werte;
    const Traumzeichenzeile& wb = b.werte;
    // Sorted the other way round, the view asks with both sides swapped: what is missing must
    // then count as smaller to stay last.
    const bool fehlend_vorn = sortOrder() == Qt::DescendingOrder;
    int ergebnis = 0;
    switch (static_cast<Zeichenspalte>(links.column())) {
    case Zeichenspalte::zeichen:
        ergebnis = a.schlüssel.compare(b.schlüssel);
        break;
    case Zeichenspalte::träume:
        ergebnis = vergleichen(wa.träume, wb.träume);
        break;
    case Zeichenspalte::klarträume:
        ergebnis = vergleichen(wa.klarträume, wb.klarträume);
        break;
    case Zeichenspalte::präluzid:
        ergebnis = vergleichen(wa.präluzid, wb.präluzid);
        break;
    case Zeichenspalte::anteil:
        // luzid_a / träume_a against luzid_b / träume_b, without rounding.
        ergebnis = vergleichen(wa.luzid() * wb.träume, wb.luzid() * wa.träume);
        break;
    case Zeichenspalte::erstes:
        ergebnis = vergleichen(wa.erstes, wb.erstes, fehlend_vorn);
        break;
    case Zeichenspalte::letztes:
        ergebnis = vergleichen(wa.letztes, wb.letztes, fehlend_vorn);
        break;
    }
    if (ergebnis == 0) {
        // The inventory's own order, most dreams first and then German order, whichever way the
        // column is sorted: sorted the other way, the view asks with both sides swapped.
        return fehlend_vorn ? links.row() > rechts.row() : links.row() < rechts.row();
    }
    return ergebnis < 0;
}

} // namespace velmora
