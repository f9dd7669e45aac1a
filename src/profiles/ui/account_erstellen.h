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

    // Escape and the window system's close do what "Abbrechen" does, so Login never stays
    // disabled behind a vanished window.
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
