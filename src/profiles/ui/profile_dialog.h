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
