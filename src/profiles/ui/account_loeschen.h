#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

class Sitzung;

// Deletes a profile with everything in it after the user proved name and password.
// No Q_OBJECT: moc cannot read the umlaut in the class name, and the window needs no signals.
class AccountLöschen : public QDialog {
  public:
    explicit AccountLöschen(Sitzung& sitzung);

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLabel* Label1;
    QLineEdit* text_name;
    QLabel* Label2;
    QLineEdit* text_passwort;
    QPushButton* Command1;
    QPushButton* Command2;

  private:
    Sitzung& sitzung_;
};

} // namespace velmora
