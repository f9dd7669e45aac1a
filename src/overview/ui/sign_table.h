#pragma once

#include "store/sign_inventory.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>

#include <string>
#include <vector>

// The table of the dream-sign inventory: a model over plain rows and the order and filter the
// user chooses. A diary can hold many thousand signs.
namespace velmora {

enum class Zeichenspalte { zeichen, träume, klarträume, präluzid, anteil, erstes, letztes };
inline constexpr int zeichenspalten = 7;

// One sign as the table shows it.
struct Zeichenzeile {
    Traumzeichenzeile werte;
    QString zeichen;
    std::string schlüssel; // for German order
};

// Made off the window's thread: the window only takes the rows.
std::vector<Zeichenzeile> zeichenzeilen(std::vector<Traumzeichenzeile> zeilen);

// The whole row in words, for a screen reader: "Fliegen: 12 Träume, davon 3 Klarträume und
// 1 präluzider Traum, 33 % luzid, vom 5.3.2023 bis 1.5.2024."
QString zeichentext(const Zeichenzeile& zeile);

class Zeichenmodell : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

    void setzen(std::vector<Zeichenzeile> zeilen);
    const Zeichenzeile& zeile(int nummer) const {
        return zeilen_.at(static_cast<std::size_t>(nummer));
    }

  private:
    std::vector<Zeichenzeile> zeilen_;
};

// Signs in German order, numbers by size, the share by the exact fraction, dates by the calendar
// (a sign without dates last either way); rows equal there keep the order of the inventory. The
// filter keeps the signs that hold its text, letter case ignored.
class Zeichenordnung : public QSortFilterProxyModel {
  public:
    explicit Zeichenordnung(QObject* eltern);

  protected:
    bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override;
};

} // namespace velmora
