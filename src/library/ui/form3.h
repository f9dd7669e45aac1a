#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

namespace velmora {

class Sitzung;
class Werkzeugrahmen;

// The library window: the user's dream folders, the dreams of the chosen folder and every
// operation on them. The hub of a logged-in run.
class Form3 : public QWidget {
  public:
    explicit Form3(Sitzung& sitzung);

    QLabel* Label2;
    QListWidget* List1;
    QPushButton* hinzufügen_cmd;
    QPushButton* löschen_cmd;
    QPushButton* Command3;
    QLabel* Label1;
    QListWidget* List3;
    QPushButton* träume_löschen_cmd;
    QPushButton* Command4;
    QPushButton* Command2;
    QPushButton* Command5;
    QPushButton* Command1;
    Werkzeugrahmen* Frame1;

  private:
    Sitzung& sitzung_;
};

} // namespace velmora
