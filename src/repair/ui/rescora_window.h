#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <string_view>

namespace velmora {

class Dialoge;

// Rescora's one window: cloaks the names of every file below the typed folder once, so that a
// dream tree left plain by a run that did not log out is ready for the next login.
class Reparaturfenster : public QWidget {
  public:
    // `datenordner` holds the data root the path box first names (platform/data_folder.h);
    // `beenden` ends the program; it runs once the closing message is closed.
    Reparaturfenster(Dialoge& dialoge, std::string_view datenordner, std::function<void()> beenden);

    QLabel* Label1;
    QLineEdit* pfad_txt;
    QPushButton* Command1;
    QPushButton* Auflisten_cmd;
    QPushButton* Verschlüsseln_cmd;
    QLineEdit* Text2;
    QCheckBox* Check1;
    QListWidget* Liste1;

  protected:
    void showEvent(QShowEvent* ereignis) override;

  private:
    void Command1_Click();
    void Auflisten_cmd_Click();
    void Verschlüsseln_cmd_Click();

    Dialoge& dialoge_;
    std::function<void()> beenden_;
    // Files the listing left out (names we could never have written): they keep their names.
    int nicht_erfasst_ = 0;
};

} // namespace velmora
