#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

class Sitzung;

// Makes a new profile: the user folder with its sub-folders, the empty folder list and the
// profile file.
class AccountErstellen : public QDialog {
  public:
    explicit AccountErstellen(Sitzung& sitzung);

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLabel* Label1;
    QLineEdit* text_name;
    QLabel* Label2;
    QLineEdit* text_passwort;
    QLabel* Label4;
    QLineEdit* text_passwort_wiederholen;
    QPushButton* Command1;
    QPushButton* Command2;

  private:
    Sitzung& sitzung_;
};

} // namespace velmora
