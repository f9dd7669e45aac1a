#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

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

  private:
    Sitzung& sitzung_;
};

} // namespace velmora
