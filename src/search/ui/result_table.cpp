/*
 * Turns search hits into table rows and serves them to Qt views. ergebniszeile builds each row's
 * shown texts and keeps its raw keys (calendar day, intensity, folder and file numbers) for
 * sorting. Ergebnismodell stores the rows and answers the display, tooltip, accessibility and mark
 * roles. Ergebnisordnung sorts through those keys of the source rows. fundtext and zeilentext put
 * a row into words for screen readers, both through data and through the vertical header.
 */
#include "search/ui/result_table.h"

#include "platform/text.h"
#include "store/entry_lists.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace velmora {
namespace {

// Every named case but the last returns inside the switch; the last breaks to the return after it,
// so any value outside the enum also gets that last text.
QString überschrift(Ergebnisspalte spalte) {
    switch (spalte) {
    case Ergebnisspalte::datum:
        return QStringLiteral("Datum");
    case Ergebnisspalte::tag:
        return QStringLiteral("Wochentag");
    case Ergebnisspalte::ordner:
        return QStringLiteral("Ordner");
    case Ergebnisspalte::titel:
        return QStringLiteral("Titel");
    case Ergebnisspalte::traumart:
        return QStringLiteral("Traumart");
    case Ergebnisspalte::intensität:
        return QStringLiteral("Intensivität");
    case Ergebnisspalte::auszug:
        break;
    }
    return QStringLiteral("Auszug");
}

QString fundort_text(Fundort ort) {
    switch (ort) {
    case Fundort::beschreibung:
        return QStringLiteral("in der Beschreibung");
    case Fundort::titel:
        return QStringLiteral("im Titel");
    case Fundort::traumzeichen:
        return QStringLiteral("in den Traumzeichen");
    case Fundort::gefühl:
        break;
    }
    return QStringLiteral("im Gefühl");
}

// Column numbers follow the enum's order, so texte and the model's columns share it; for example,
// titel is 3.
std::size_t nummer(Ergebnisspalte spalte) {
    return static_cast<std::size_t>(spalte);
}

// The place of a weekday in the week; unknown names after Sunday.
int wochentag(const QString& name) {
    // A name that aus_qstring cannot convert skips the loop and also lands after the last day;
    // with seven names in wochentage, an unknown name gets 7.
    const auto text = aus_qstring(name.trimmed());
    const auto& woche = wochentage();
    for (std::size_t i = 0; text && i < woche.size(); ++i) {
        if (gleich_ohne_fall(*text, woche[i])) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(woche.size());
}

// -1, 0 or 1; what is missing counts as larger than everything, or smaller when `fehlend_vorn`.
template <class T>
int vergleichen(const std::optional<T>& a, const std::optional<T>& b, bool fehlend_vorn) {
    // Only one side present: with a present and b missing, and fehlend_vorn false, true == false
    // fails and gives -1, so a sorts first; with fehlend_vorn true it gives 1.
    if (a.has_value() != b.has_value()) {
        return a.has_value() == fehlend_vorn ? 1 : -1;
    }
    // Both missing counts as equal, which leaves the decision to the later tie-breaks.
    if (!a || *a == *b) {
        return 0;
    }
    return *a < *b ? -1 : 1;
}

} // namespace

Ergebniszeile ergebniszeile(Suchtreffer&& treffer) {
    Ergebniszeile zeile;
    auto& texte = zeile.texte;
    texte[nummer(Ergebnisspalte::datum)] = zu_qstring(treffer.werte.datum);
    texte[nummer(Ergebnisspalte::tag)] = zu_qstring(treffer.werte.tag);
    texte[nummer(Ergebnisspalte::ordner)] = zu_qstring(treffer.ordner);
    texte[nummer(Ergebnisspalte::titel)] = zu_qstring(treffer.titel);
    texte[nummer(Ergebnisspalte::traumart)] = zu_qstring(treffer.werte.traumart);
    texte[nummer(Ergebnisspalte::intensität)] = zu_qstring(treffer.werte.stimmung);
    texte[nummer(Ergebnisspalte::auszug)] = zu_qstring(treffer.auszug.text);
    // One character of Windows-1252 is one character of the shown text, so the marks carry over.
    for (const auto& [anfang, länge] : treffer.auszug.hervorhebungen) {
        // Each mark becomes a QPoint with its start as x and its length as y, the form that
        // hervorhebungsrolle hands out.
        zeile.hervorhebungen.append(QPoint(static_cast<int>(anfang), static_cast<int>(länge)));
    }
    // ordner is moved only after its text was taken for the folder column; moving it earlier could
    // leave that column empty.
    zeile.ordner = std::move(treffer.ordner);
    zeile.dateiname = std::move(treffer.dateiname);
    zeile.ordner_nummer = treffer.ordner_nummer;
    zeile.datei_nummer = treffer.datei_nummer;
    zeile.kalendertag = treffer.kalendertag;
    zeile.intensität = treffer.intensität;
    zeile.wörter = std::move(treffer.wörter);
    return zeile;
}

QString fundtext(const Ergebniszeile& zeile) {
    QStringList funde;
    // For example, the word haus found in the title gives „haus“ im Titel.
    for (const auto& [wort, ort] : zeile.wörter) {
        funde << QStringLiteral("„%1“ %2").arg(zu_qstring(wort), fundort_text(ort));
    }
    return funde.isEmpty() ? QString()
                           : QStringLiteral("Treffer: ") + funde.join(QStringLiteral(", "));
}

QString zeilentext(const Ergebniszeile& zeile) {
    QStringList teile;
    // Empty columns are left out and the excerpt never enters. A row with only the date 5.3.2008
    // and the title Flug reads "Datum 5.3.2008, Titel Flug."; a row with no texts at all reads
    // ".".
    for (Ergebnisspalte spalte :
         {Ergebnisspalte::datum, Ergebnisspalte::tag, Ergebnisspalte::ordner, Ergebnisspalte::titel,
          Ergebnisspalte::traumart, Ergebnisspalte::intensität}) {
        const QString& text = zeile.texte[nummer(spalte)];
        if (!text.isEmpty()) {
            teile << überschrift(spalte) + QLatin1Char(' ') + text;
        }
    }
    QString text = teile.join(QStringLiteral(", ")) + QLatin1Char('.');
    if (const QString funde = fundtext(zeile); !funde.isEmpty()) {
        text += QLatin1Char(' ') + funde + QLatin1Char('.');
    }
    return text;
}

// A flat table: only the invalid root index has rows.
int Ergebnismodell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int Ergebnismodell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : ergebnisspalten;
}

QVariant Ergebnismodell::data(const QModelIndex& index, int rolle) const {
    // Out-of-range cells get an empty value before zeile's bounds-checked at is reached.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ergebnisspalten) {
        return {};
    }
    const Ergebniszeile& z = zeile(index.row());
    const auto spalte = static_cast<Ergebnisspalte>(index.column());
    const QString& text = z.texte[static_cast<std::size_t>(index.column())];
    switch (rolle) {
    case Qt::DisplayRole:
        return text;
    case Qt::ToolTipRole:
        // Only the excerpt column has a tooltip, which shows its full text.
        return spalte == Ergebnisspalte::auszug ? text : QVariant();
    case Qt::AccessibleTextRole:
        // The marks in the excerpt are drawn; a screen reader hears the words instead.
        if (spalte == Ergebnisspalte::auszug && !z.wörter.empty()) {
            return text + QStringLiteral(" (") + fundtext(z) + QLatin1Char(')');
        }
        return text;
    case Qt::AccessibleDescriptionRole:
        return zeilentext(z);
    case Qt::TextAlignmentRole:
        return spalte == Ergebnisspalte::intensität ? QVariant(Qt::AlignCenter)
                                                    : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case hervorhebungsrolle:
        return spalte == Ergebnisspalte::auszug ? QVariant::fromValue(z.hervorhebungen)
                                                : QVariant();
    default:
        return {};
    }
}

QVariant Ergebnismodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (rolle != Qt::DisplayRole) {
        return {};
    }
    if (richtung == Qt::Horizontal) {
        return abschnitt >= 0 && abschnitt < ergebnisspalten
                   ? überschrift(static_cast<Ergebnisspalte>(abschnitt))
                   : QVariant();
    }
    // The row's header is not shown; a screen reader reads the whole row from it.
    return abschnitt >= 0 && abschnitt < rowCount() ? zeilentext(zeile(abschnitt)) : QVariant();
}

// Rows are only added at the end and are announced as one range, so 3 rows added to 10 become rows
// 10 to 12. An empty batch returns early, because beginInsertRows needs last not before first.
void Ergebnismodell::anhängen(std::vector<Ergebniszeile> neu) {
    if (neu.empty()) {
        return;
    }
    const int erste = rowCount();
    beginInsertRows({}, erste, erste + static_cast<int>(neu.size()) - 1);
    zeilen_.insert(zeilen_.end(), std::make_move_iterator(neu.begin()),
                   std::make_move_iterator(neu.end()));
    endInsertRows();
}

void Ergebnismodell::leeren() {
    beginResetModel();
    zeilen_.clear();
    endResetModel();
}

// German collation that ignores case and compares runs of digits as numbers, so "Traum 9" sorts
// before "Traum 10".
Ergebnisordnung::Ergebnisordnung(QObject* eltern)
    : QSortFilterProxyModel(eltern), vergleich_(QLocale(QLocale::German, QLocale::Germany)) {
    vergleich_.setCaseSensitivity(Qt::CaseInsensitive);
    vergleich_.setNumericMode(true);
}

bool Ergebnisordnung::lessThan(const QModelIndex& links, const QModelIndex& rechts) const {
    // The cast requires the source model to be an Ergebnismodell. lessThan receives source
    // indices, so their rows go straight to zeile.
    const auto& modell = static_cast<const Ergebnismodell&>(*sourceModel());
    const Ergebniszeile& a = modell.zeile(links.row());
    const Ergebniszeile& b = modell.zeile(rechts.row());
    const auto spalte = static_cast<Ergebnisspalte>(links.column());
    // Sorted the other way round, the view asks with both sides swapped: what is missing must
    // then count as smaller to stay last.
    const bool fehlend_vorn = sortOrder() == Qt::DescendingOrder;
    // Date and intensity compare their raw keys, and the weekday compares its place in the week.
    // Any other column, or a tie, falls through to the collator on the shown text.
    int ergebnis = 0;
    switch (spalte) {
    case Ergebnisspalte::datum:
        ergebnis = vergleichen(a.kalendertag, b.kalendertag, fehlend_vorn);
        break;
    case Ergebnisspalte::intensität:
        ergebnis = vergleichen(a.intensität, b.intensität, fehlend_vorn);
        break;
    case Ergebnisspalte::tag: {
        const int ta = wochentag(a.texte[nummer(spalte)]);
        const int tb = wochentag(b.texte[nummer(spalte)]);
        ergebnis = ta == tb ? 0 : (ta < tb ? -1 : 1);
        break;
    }
    default:
        break;
    }
    if (ergebnis == 0) {
        ergebnis = vergleich_.compare(a.texte[nummer(spalte)], b.texte[nummer(spalte)]);
    }
    // The last tie-break takes the folder number and then the file number, so rows equal in the
    // column still get a fixed order; (1,4) comes before (2,0).
    if (ergebnis == 0) {
        return std::pair(a.ordner_nummer, a.datei_nummer) <
               std::pair(b.ordner_nummer, b.datei_nummer);
    }
    return ergebnis < 0;
}

} // namespace velmora
