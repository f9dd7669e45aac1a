#pragma once

#include "platform/ui/background_run.h"
#include "search/diary_search.h"
#include "session/ui/window_lock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <optional>
#include <string>

namespace velmora {

class Sitzung;
class Ergebnismodell;
class Ergebnisordnung;
struct Suchauftrag;

// What an opener can set before the window shows.
struct Suchvorgabe {
    std::string traumzeichen;   // Windows-1252; empty: no dream-sign filter
    bool sofort_suchen = false; // the search starts as the window shows
    std::string wörter;         // Windows-1252; empty: no words to look for
    // The period of the date filter; nullopt: open at that end.
    std::optional<Kalendertag> datum_von;
    std::optional<Kalendertag> datum_bis;
};

// "Tagebuch durchsuchen": every dream of every folder of the user found by words and filters,
// read on a thread of its own while the window shows what is found so far. A found dream opens
// in the editor.
class Tagebuchsuche : public QDialog {
  public:
    explicit Tagebuchsuche(Sitzung& sitzung);
    ~Tagebuchsuche() override;

    QLabel* suchbegriffe_lbl;
    QLineEdit* suchbegriffe_txt;
    QPushButton* suchen_cmd;
    QPushButton* abbrechen_cmd;
    QCheckBox* groß_klein_chk;
    QGroupBox* filter_frm;
    QLabel* datum_von_lbl;
    QLineEdit* datum_von_txt;
    QLabel* datum_bis_lbl;
    QLineEdit* datum_bis_txt;
    QLabel* traumart_lbl;
    QComboBox* traumart_cmb;
    QLabel* intensität_von_lbl;
    QComboBox* intensität_von_cmb;
    QLabel* intensität_bis_lbl;
    QComboBox* intensität_bis_cmb;
    QLabel* gefühl_lbl;
    QComboBox* gefühl_cmb;
    QLabel* traumzeichen_lbl;
    QLineEdit* traumzeichen_txt;
    QLabel* ergebnis_lbl;
    QProgressBar* fortschritt_bar;
    QTableView* ergebnis_tbl;
    QPushButton* öffnen_cmd;
    QPushButton* schließen_cmd;

    // Shows the window over `öffner` and takes `öffner` out of use until the window is gone,
    // however it goes.
    void zeigen_über(QWidget& öffner, const Suchvorgabe& vorgabe = {});

    // "Suchen": a running search is stopped and a new one starts.
    void suchen();
    // "Abbrechen": the search stops; what it found stays.
    void abbrechen();
    bool läuft() const;
    // Until the running search is done, with the window's events handled meanwhile.
    void abwarten();

    const Ergebnismodell& ergebnisse() const { return *modell_; }
    // Opens the found dream of the table's row `zeile` (in the order shown).
    void öffnen(int zeile);

  protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    // Escape stops a running search, else it closes the window.
    void reject() override;

  private:
    void anordnen();
    void filter_anordnen();
    std::optional<Suchanfrage> anfrage_lesen();
    void takt();
    void stand_zeigen(const Tagebuchstand& stand, bool fertig);
    void knöpfe_setzen();
    void schließen();
    void übergeben();

    Sitzung& sitzung_;
    Ergebnismodell* modell_;
    Ergebnisordnung* ordnung_;
    Hintergrundlauf<Suchauftrag> lauf_;
    QPointer<QWidget> öffner_;
    Fenstersperre sperre_;
};

// Opens "Tagebuch durchsuchen" over `öffner` (the library, the editor or any window of the
// session), which stays disabled until the search window closes. A dream opened from it goes into
// the editor, its folder becomes the current folder; the search window closes, and unless the
// editor opened it, so do `öffner` and the library, and the editor shows.
Tagebuchsuche& tagebuchsuche_öffnen(Sitzung& sitzung, QWidget& öffner,
                                    const Suchvorgabe& vorgabe = {});

} // namespace velmora
