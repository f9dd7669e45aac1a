#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace velmora {

// One column of a chart: how many dreams, and how many of them lucid.
struct Säulenwert {
    QString beschriftung; // under the column, up to two lines
    QString vorlesename;  // what a screen reader says of it: every number it shows
    long träume = 0;
    long luzid = 0;
};

// A column as a button: Tab and the arrow keys reach it, Enter, Space and a click press it, its
// name tells its numbers. It draws its own bar in the height the chart gives it.
class Säule : public QAbstractButton {
  public:
    Säule(QWidget* eltern, const char* name);

    void setzen(const Säulenwert& wert, long skala);
    const Säulenwert& wert() const { return wert_; }

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

  private:
    Säulenwert wert_;
    long skala_ = 1;
};

// A bar chart of dreams, drawn by us: a column for each value, its lucid dreams the darker part
// at its foot, the number above it, a scale of whole numbers at the left and a legend.
class Säulendiagramm : public QWidget {
  public:
    // The columns are named `name`(1) to `name`(n) for the code and the tests.
    Säulendiagramm(QWidget* eltern, const char* name, int säulen);

    void setzen(const std::vector<Säulenwert>& werte);
    Säule& säule(int nummer) const; // from 1
    int säulen() const { return static_cast<int>(säulen_.size()); }

    // Called with the column's number (from 1) when it is pressed.
    std::function<void(int)> gewählt;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

  private:
    QRect zeichenfläche() const;
    void anordnen();

    std::vector<Säule*> säulen_;
    long skala_ = 4;   // the value at the top of the scale
    long schritt_ = 1; // between two lines of the scale
};

// The colours of a column: all dreams, and the lucid ones.
QColor traumfarbe();
QColor luzidfarbe();

} // namespace velmora
