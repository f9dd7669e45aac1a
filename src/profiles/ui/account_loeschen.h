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

    // Escape and the window system's close do what "Abbrechen" does.
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

  private:
    void Command1_Click();
    void Command2_Click();

    Sitzung& sitzung_;
};

} // namespace velmora
