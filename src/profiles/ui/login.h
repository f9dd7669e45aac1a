#pragma once

#include "session/ui/window_lock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace velmora {

class Sitzung;
class Werkzeugrahmen;

// The window every run starts in: log in, create or delete a profile, or end the program.
class Login : public QWidget {
  public:
    explicit Login(Sitzung& sitzung);

    QLineEdit* text_name;
    QLineEdit* text_passwort;
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command2;
    QLabel* Label1;
    QLabel* Image1;
    QLabel* Image2;
    Werkzeugrahmen* Frame1;

    int versuche = 3;

    // Switches the window back on once a profile window goes, with the focus where it was.
    void freigeben();

  protected:
    // Sees every key of the window before the control that has the focus (Enter logs in), and
    // the focus and mouse of the two boxes.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

  private:
    void anordnen();
    void text_name_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    Sitzung& sitzung_;
    // The box that had the focus when the window lost it to another window, if any.
    QObject* box_beim_verlassen_ = nullptr;
    // Taken while a profile window is open; the profile window hands the focus back.
    Fenstersperre sperre_;
};

} // namespace velmora
