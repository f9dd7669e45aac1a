#pragma once

#include "chart/monthly_chart.h"
#include "session/ui/window_lock.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace velmora {

class Sitzung;
class Balken;
class Zeichenfläche;

// The monthly chart: for a chosen month one bar a day, as high as the day's average dream
// intensity and coloured by the type of the dream saved last; a bar tells what was dreamt.
class Statistiken : public QMainWindow {
  public:
    explicit Statistiken(Sitzung& sitzung);

    QAction* zurück_cmd;
    QAction* hilfe_cmd;

    QGroupBox* Frame2;
    QRadioButton* Option1;
    QLabel* Label38;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QPushButton* Command1;

    QGroupBox* Frame1;

    // The bar of day `tag`, 1 to 31.
    Balken& punkt(int tag) const;
    // What the bars show, in twips.
    const Verlauf& verlauf() const { return verlauf_; }
    // The window's drawing area: the bars, axes and labels in the places given in twips.
    Zeichenfläche& fläche() const { return *fläche_; }

    // Shows the chart over the window that opened it and takes that window out of use until the
    // chart is unloaded.
    void zeigen_über(QWidget& öffner);

  protected:
    void closeEvent(QCloseEvent* ereignis) override;

  private:
    void monatswahl_anlegen();
    void legende_anlegen();
    void achsen_beschriften();
    void Command1_Click();
    void punkt_Click(int tag);
    void hilfe_cmd_Click();
    void entladen();
    void balken_zeigen();

    Sitzung& sitzung_;
    Zeichenfläche* fläche_;
    std::array<Balken*, diagramm::tage> punkt_{};
    Verlauf verlauf_;
    QPointer<QWidget> öffner_;
    Fenstersperre sperre_;
};

// The library's "Statistiken": shows the chart and disables `öffner` until the chart closes.
void statistiken_öffnen(Sitzung& sitzung, QWidget& öffner);

// The text of "Hilfe".
QString hilfe_text();

} // namespace velmora
