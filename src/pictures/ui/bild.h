#pragma once

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <array>
#include <string>

namespace velmora {

class Sitzung;
class Bildfeld;

// The picture window: fits a picture into adjustable limits, shows the picture of an opened
// dream and stores a picture with a dream. Only "X" unloads it; "Speichern" only hides it.
class Bild : public QWidget {
  public:
    explicit Bild(Sitzung& sitzung);

    QPushButton* laden;
    QPushButton* Speichern;
    std::array<QScrollBar*, 2> HScroll1; // named "HScroll1(0)" and "HScroll1(1)"
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Zurück_cmd;
    Bildfeld* Picture1;
    Bildfeld* Picture2;

    // Shows the window over the others and gives it the keyboard.
    void zeigen();

    // Loads a picture file into Picture2 and then into Picture1, as opening a dream does.
    // False (and both boxes unchanged) when the file cannot be read as a picture.
    bool in_bildfelder_laden(const std::string& pfad);

    // The chooser's loading of a file outside the data tree into Picture1 and Picture2. An empty
    // path (no file clicked) empties both boxes; a file that cannot be read as a picture leaves
    // them as they were (false).
    bool ausgewählte_datei_laden(const QString& pfad);

    // Stores the picture that Picture2 holds (as loaded, at its own size) as a BMP file at `pfad`,
    // replacing a file of that name. False when nothing is held or the write failed.
    bool bild_speichern(const std::string& pfad);
    // Whether Picture2 holds a picture at all.
    bool hat_bild() const;

  protected:
    void closeEvent(QCloseEvent* ereignis) override;

  private:
    void einpassen();
    void speichern_und_ausblenden();
    void zurück();
    void editor_freigeben();
    void auswahl_schließen();

    Sitzung& sitzung_;
};

// The editor's "BILD ZU DIESEM TRAUM ANSEHEN": shows the picture window in its view mode with the
// picture named by `aktuelles_bild`.
void bildansicht_zeigen(Sitzung& sitzung);

} // namespace velmora
