#include "editor/ui/form1.h"

#include "app/controls.h"
#include "app/session.h"

#include <QMenuBar>

namespace velmora {

Form1::Form1(Sitzung& sitzung)
    : Image1(benannt(new QLabel(this), "Image1")),
      Frame1(benannt(new QGroupBox(QStringLiteral("Informationen"), this), "Frame1")),
      Label1(benannt(new QLabel(QStringLiteral("Datum:"), Frame1), "Label1")),
      Combo1(benannt(new QComboBox(Frame1), "Combo1")),
      Combo2(benannt(new QComboBox(Frame1), "Combo2")),
      Combo3(benannt(new QComboBox(Frame1), "Combo3")),
      text_datum(benannt(new QLineEdit(Frame1), "text_datum")),
      Label5(benannt(new QLabel(QStringLiteral("Tag:"), Frame1), "Label5")),
      text_tag(benannt(new QComboBox(Frame1), "text_tag")),
      Label7(benannt(new QLabel(QStringLiteral("Art des Traumes:"), Frame1), "Label7")),
      text_traumart(benannt(new QComboBox(Frame1), "text_traumart")),
      Label3(benannt(new QLabel(QStringLiteral("Intensivität des Träumens: (0 < 10)"), Frame1),
                     "Label3")),
      text_stimmung(benannt(new QComboBox(Frame1), "text_stimmung")),
      Label4(
          benannt(new QLabel(QStringLiteral("Dominierendes Gefühl während des Träumens:"), Frame1),
                  "Label4")),
      text_gefühl(benannt(new QComboBox(Frame1), "text_gefühl")),
      Label6(benannt(new QLabel(QStringLiteral("Traumzeichen:"), Frame1), "Label6")),
      text_traumzeichen(benannt(new QLineEdit(Frame1), "text_traumzeichen")),
      Frame2(benannt(new QGroupBox(QStringLiteral("Beschreibung"), this), "Frame2")),
      Combo4(benannt(new QComboBox(Frame2), "Combo4")),
      text_titel(benannt(new QLineEdit(QStringLiteral("001_traumtitel"), Frame2), "text_titel")),
      check_bild_speichern(
          benannt(new QCheckBox(QStringLiteral("Bild zu diesem Traum speichern"), Frame2),
                  "check_bild_speichern")),
      text_traum_beschreibung(benannt(new QPlainTextEdit(Frame2), "text_traum_beschreibung")),
      Command6(benannt(new QPushButton(QStringLiteral("BILD ZU DIESEM TRAUM ANSEHEN"), Frame2),
                       "Command6")),
      traum_menue(benannt(menuBar()->addMenu(QStringLiteral("Traum")), "traum_menue")),
      Command2(benannt(traum_menue->addAction(QStringLiteral("Speichern")), "Command2")),
      Command3(benannt(traum_menue->addAction(QStringLiteral("Hauptmenü")), "Command3")),
      Command4(benannt(traum_menue->addAction(QStringLiteral("Info")), "Command4")),
      durchsuchen_menue(
          benannt(menuBar()->addMenu(QStringLiteral("Durchsuchen")), "durchsuchen_menue")),
      alle_traumdateien_durchsuchen_cmd(
          benannt(durchsuchen_menue->addAction(QStringLiteral("Alle Träume")),
                  "alle_traumdateien_durchsuchen_cmd")),
      diesen_traum_durchsuchen_cmd(
          benannt(durchsuchen_menue->addAction(QStringLiteral("Diesen Traum")),
                  "diesen_traum_durchsuchen_cmd")),
      sitzung_(sitzung) {
    setObjectName(QStringLiteral("Form1"));
    Command6->setVisible(false);
}

void traum_speichern(Sitzung&) {}
void traum_mit_bild_speichern(Sitzung&) {}

} // namespace velmora
