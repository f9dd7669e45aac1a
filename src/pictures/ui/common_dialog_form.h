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
    // The picture that "LADEN" would load, fitted into the box, or a note that it cannot be read.
    QLabel* vorschau;

    // The folder that Dir1 shows as current (and whose pictures File1 lists).
    QString ordner() const { return ordner_; }
    // Makes `ordner` Dir1's current folder, brought into view; false (and nothing changed) when
    // it cannot be read.
    bool ordner_setzen(const QString& ordner);

  protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;
    void showEvent(QShowEvent* ereignis) override;
    // Notes when the user takes the folder list in hand, so that it is no longer scrolled for him.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

  private:
    bool ordner_übernehmen(const QString& ordner);
    void ordner_zeigen();
    void vorschau_zeigen();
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
    // Whether the folder list is still brought to the current folder as the model fills in the
    // way to it; the model reads and sorts in the background, which moves the rows about.
    bool nachführen_ = true;
};

} // namespace velmora
