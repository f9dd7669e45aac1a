#pragma once

#include "overview/diary_overview.h"
#include "platform/ui/background_run.h"
#include "session/ui/window_lock.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <optional>

namespace velmora {

class Sitzung;
class Säulendiagramm;
class Zeichenmodell;
class Zeichenordnung;
struct Überblicksauftrag;

// "Überblick": what the diary teaches, on three pages: every dream sign with how often it came
// and how often in a lucid dream, the dreams of a year month by month, and the dreamer's habits.
// The diary is read once, on a thread of its own, while the window shows how far it got.
class Überblick : public QDialog {
  public:
    explicit Überblick(Sitzung& sitzung);
    ~Überblick() override;

    QTabWidget* seiten_tab;

    QWidget* traumzeichen_seite;
    QLabel* filter_lbl;
    QLineEdit* filter_txt;
    QLabel* zeichen_lbl;
    QTableView* traumzeichen_tbl;
    QLabel* zeichen_hinweis_lbl;
    QPushButton* suchen_cmd;

    QWidget* verlauf_seite;
    QLabel* jahr_lbl;
    QComboBox* jahr_cmb;
    QLabel* ohne_datum_lbl;
    Säulendiagramm* monate_diagramm;
    QTableWidget* monate_tbl;
    QLabel* arten_lbl;
    QTableWidget* arten_tbl;

    QWidget* gewohnheiten_seite;
    QGroupBox* zahlen_frm;
    QLabel* träume_wert_lbl;
    QLabel* luzid_wert_lbl;
    QLabel* längste_wert_lbl;
    QLabel* aktuelle_wert_lbl;
    QLabel* serien_hinweis_lbl;
    QGroupBox* wochen_frm;
    Säulendiagramm* wochen_diagramm;
    QGroupBox* wörter_frm;
    QTableWidget* wörter_tbl;
    QLabel* wörter_hinweis_lbl;

    QLabel* stand_lbl;
    QProgressBar* fortschritt_bar;
    QPushButton* abbrechen_cmd;
    QPushButton* neu_cmd;
    QPushButton* schließen_cmd;

    // Shows the window over `öffner`, takes `öffner` out of use until the window is gone, however
    // it goes, and starts reading the diary. `heute` places the current run and the last weeks;
    // the clock's day when not given.
    void zeigen_über(QWidget& öffner, std::optional<Kalendertag> heute = {});

    // "Neu einlesen": the diary is read again.
    void berechnen();
    // "Abbrechen": the reading stops; the pages keep what they showed before.
    void abbrechen();
    bool rechnet() const;
    // Until the reading is done, with the window's events handled meanwhile.
    void abwarten();

    // What the pages show; empty before the first reading is done.
    const Tagebuchüberblick& überblick() const { return überblick_; }
    const Zeichenmodell& zeichenmodell() const { return *zeichen_modell_; }

    // "Tagebuch durchsuchen" over this window, for the dreams of the sign in the table's row
    // `zeile` (in the order shown), of a month of the chosen year (1 to 12; 13 for the whole
    // year), of one of the last weeks (from 1) or with a word of the list (its row).
    void zeichen_suchen(int zeile);
    void monat_suchen(int monat);
    void woche_suchen(int woche);
    void wort_suchen(int zeile);

  protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    // Escape stops a running reading, else it closes the window.
    void reject() override;

  private:
    void anordnen();
    QWidget* traumzeichen_anordnen();
    QWidget* verlauf_anordnen();
    QWidget* gewohnheiten_anordnen();
    void takt();
    void stand_zeigen(const Tagebuchstand& stand);
    void knöpfe_setzen();
    void schließen();
    void zeigen(Tagebuchüberblick überblick);
    void zeichenzahl_zeigen();
    void verlauf_zeigen();
    void gewohnheiten_zeigen();
    int gewähltes_jahr() const;

    Sitzung& sitzung_;
    Zeichenmodell* zeichen_modell_;
    Zeichenordnung* zeichen_ordnung_;
    Kalendertag heute_;
    Tagebuchüberblick überblick_;
    Hintergrundlauf<Überblicksauftrag> lauf_;
    QPointer<QWidget> öffner_;
    Fenstersperre sperre_;
};

// The library's "Überblick…": shows the overview over `öffner`, which stays disabled until it
// closes. A dream opened from the search it opens takes the editor's place: the overview closes,
// and with it the library.
Überblick& überblick_öffnen(Sitzung& sitzung, QWidget& öffner,
                            std::optional<Kalendertag> heute = {});

} // namespace velmora
