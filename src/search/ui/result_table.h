#pragma once

#include "search/diary_search.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QList>
#include <QPoint>
#include <QSortFilterProxyModel>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

// The table of found dreams: a model over plain rows, which the search appends to in batches,
// and the order the user chooses by a column's header.
namespace velmora {

enum class Ergebnisspalte { datum, tag, ordner, titel, traumart, intensität, auszug };
inline constexpr int ergebnisspalten = 7;

// The marks of the excerpt column: x is where a word starts, y its length, in characters.
inline constexpr int hervorhebungsrolle = Qt::UserRole + 1;

// One found dream as the table shows it.
struct Ergebniszeile {
    std::string ordner;    // Windows-1252, to open the dream with
    std::string dateiname; // as the library lists it
    std::size_t ordner_nummer = 0;
    std::size_t datei_nummer = 0;
    std::optional<Kalendertag> kalendertag;
    std::optional<int> intensität;
    std::array<QString, ergebnisspalten> texte;
    QList<QPoint> hervorhebungen;
    std::vector<std::pair<std::string, Fundort>> wörter; // the query's words, where found
};

// Made on the search's thread: the window's thread only takes the rows.
Ergebniszeile ergebniszeile(Suchtreffer&& treffer);

// "Treffer: „haus“ in der Beschreibung, „meer“ im Titel"; empty for a query without words.
QString fundtext(const Ergebniszeile& zeile);
// The whole row in words, for a screen reader: "Datum 5.3.2008, Wochentag Mittwoch, …. Treffer: …".
QString zeilentext(const Ergebniszeile& zeile);

class Ergebnismodell : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

    void anhängen(std::vector<Ergebniszeile> neu);
    void leeren();
    const Ergebniszeile& zeile(int nummer) const {
        return zeilen_.at(static_cast<std::size_t>(nummer));
    }

  private:
    std::vector<Ergebniszeile> zeilen_;
};

// Dates by the calendar, weekdays by the week, intensities by number, other texts in German
// order without regard to case; what has no date or intensity comes last either way. Rows that
// are equal there keep the order of the folder list and the folders.
class Ergebnisordnung : public QSortFilterProxyModel {
  public:
    explicit Ergebnisordnung(QObject* eltern);

  protected:
    bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override;

  private:
    QCollator vergleich_;
};

} // namespace velmora
