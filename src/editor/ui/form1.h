#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velmora {

class Sitzung;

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

  private:
    Sitzung& sitzung_;
};

// Saves the editor's entry (without picture / with the picture held by the picture window).
void traum_speichern(Sitzung& sitzung);
void traum_mit_bild_speichern(Sitzung& sitzung);

} // namespace velmora
