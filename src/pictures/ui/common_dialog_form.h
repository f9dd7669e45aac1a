#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

class QFileSystemModel;

namespace velmora {

class Sitzung;

// The picture chooser: drive, folder and file lists; "LADEN" loads the clicked picture into the
// picture window.
class CommonDialogForm : public QDialog {
  public:
    explicit CommonDialogForm(Sitzung& sitzung);

    QLabel* Label2;
    QComboBox* Drive1;
    QTreeView* Dir1;
    QListWidget* File1;
    QLabel* Label1;
    QPushButton* Command1;

    // The folder that Dir1 shows as current (and whose pictures File1 lists).
    QString ordner() const { return ordner_; }
    // Makes `ordner` Dir1's current folder; false (and nothing changed) when it cannot be read.
    bool ordner_setzen(const QString& ordner);

  protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;

  private:
    void ordner_zeigen();
    void laufwerk_gewechselt();
    void laufwerk_anzeigen();
    void dateien_auflisten();
    void datei_angeklickt();
    void laden_und_schließen();
    // Unloads the chooser and hands the keyboard back to the picture window.
    void gehen();

    Sitzung& sitzung_;
    QFileSystemModel* ordnermodell_;
    QString ordner_;
};

} // namespace velmora
