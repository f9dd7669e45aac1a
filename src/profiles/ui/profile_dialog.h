#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>
#include <utility>

namespace velmora {

class Sitzung;

// The controls and the ways out that both profile windows have: a name and a password under their
// labels in Frame1, the main button Command1 and "Abbrechen" in Frame2. Escape and the window
// system's close do what "Abbrechen" does, so Login never stays disabled behind a vanished window.
class Profilfenster : public QDialog {
  public:
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLabel* Label1;
    QLineEdit* text_name;
    QLabel* Label2;
    QLineEdit* text_passwort;
    QPushButton* Command1;
    QPushButton* Command2;

    void reject() override;

  protected:
    // `beschriftung` is the password's label, `knopf` the main button's caption. The derived
    // window adds its own controls, then calls profilfenster_anordnen() and verbinden().
    Profilfenster(Sitzung& sitzung, const QString& beschriftung, const QString& knopf);

    // Connects the two buttons with the Click handlers.
    void verbinden();
    virtual void Command1_Click() = 0;
    virtual void Command2_Click();

    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

    Sitzung& sitzung_;
};

// What the two profile windows share: a fixed dialog frame without minimise, maximise and close
// buttons, kept out of the task bar by standing over the login window, centred on the screen.
void profilfenster_einrichten(QDialog& fenster, const QString& titel);
void über_login_zeigen(QDialog& fenster, Sitzung& sitzung);

// Labels over boxes in Frame1, the buttons side by side in Frame2 at its foot. Each box is
// named for assistive technology by its label.
void profilfenster_anordnen(QDialog& fenster, QGroupBox* rahmen, QGroupBox* knopfrahmen,
                            std::initializer_list<std::pair<QLabel*, QLineEdit*>> felder,
                            std::initializer_list<QPushButton*> knöpfe);

// Switches the login window back on once a profile window goes.
void login_freigeben(Sitzung& sitzung);

} // namespace velmora
