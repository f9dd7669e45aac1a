#pragma once

#include "editor/draft_keeper.h"
#include "session/ui/window_lock.h"
#include "store/dream_entry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

class Sitzung;
struct Entwurf;

// The editor: one dream entry with its seven fields, its title and the picture option.
class Form1 : public QMainWindow {
  public:
    explicit Form1(Sitzung& sitzung);

    QLabel* Image1;
    QGroupBox* Frame1;
    QLabel* Label1;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QLineEdit* text_datum;
    QLabel* Label5;
    QComboBox* text_tag;
    QLabel* Label7;
    QComboBox* text_traumart;
    QLabel* Label3;
    QComboBox* text_stimmung;
    QLabel* Label4;
    QComboBox* text_gefühl;
    QLabel* Label6;
    QLineEdit* text_traumzeichen;

    QGroupBox* Frame2;
    QComboBox* Combo4;
    QLineEdit* text_titel;
    QCheckBox* check_bild_speichern;
    QPlainTextEdit* text_traum_beschreibung;
    QPushButton* Command6;

    QMenu* traum_menue;
    QAction* Command2;
    QAction* Command3;
    QAction* Command4;
    QMenu* durchsuchen_menue;
    QAction* alle_traumdateien_durchsuchen_cmd;
    QAction* diesen_traum_durchsuchen_cmd;
    QAction* ganzes_tagebuch_durchsuchen_cmd;

    // The seven entry fields as Windows-1252 text, the description with CR LF line breaks as the
    // dream file keeps them.
    struct Eingabe {
        Traumeintrag eintrag;
        // The first field holding a character that Windows-1252 has no code for.
        std::optional<Traumfeld> nicht_darstellbar;
    };
    Eingabe eingabe() const;

    // Puts a stored entry into the seven fields, as opening a dream does; the date combo boxes
    // keep their texts.
    void eintrag_anzeigen(const Traumeintrag& eintrag);

    // The entry as its draft keeps it: a character without a Windows-1252 code becomes "?".
    Traumeintrag entwurfsfelder() const;

    // Puts a draft into the editor: its seven fields, title and picture option. What the editor
    // then shows is in the draft already, so nothing is written until the user changes it.
    void entwurf_anzeigen(const Entwurf& entwurf);

    // The user saved the entry, or left it for another: its draft goes, and nothing is written
    // until the next change.
    void entwurf_verwerfen();

    // Writes the draft of the unsaved changes off the keystroke, by a timer.
    Entwurfshüter& entwurfshüter() { return entwurf_; }

    // Takes the editor out of use while the picture or search window works for it, and gives it
    // back with the keyboard on the control that had it: disabling the window drops its focus.
    void sperren();
    void freigeben();

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

  private:
    void listen_füllen();
    void tabfolge_setzen();
    void anordnen();
    void hintergrund_anpassen();
    void datum_zusammensetzen();
    void schriftgröße_setzen();
    void speichern();
    void hauptmenü();
    void info();
    bool titeltaste(QKeyEvent& taste);
    bool traumarttaste(QKeyEvent& taste);
    void traumzeichentaste(const QKeyEvent& taste);
    std::array<std::pair<Traumfeld, QString>, 7> feldtexte() const;
    void änderungen_beobachten();
    bool entwurf_sichern();

    Sitzung& sitzung_;
    Fenstersperre sperre_;
    Entwurfshüter entwurf_;
};

// The about message: eight lines joined by a carriage return alone.
QString info_text();

// Saves the editor's entry: traum_speichern without picture, traum_mit_bild_speichern with the
// picture that the picture window holds. Both ask before replacing an existing dream file. False
// when the save was refused or failed (a message has told the user why; nothing half-written);
// true when it ran to its end, also when the user declined to overwrite.
bool traum_speichern(Sitzung& sitzung);
bool traum_mit_bild_speichern(Sitzung& sitzung);

} // namespace velmora
