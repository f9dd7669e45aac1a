#include "library/ui/form3.h"

#include "app/controls.h"
#include "app/session.h"
#include "cloaking/ui/tool_frame.h"

namespace velmora {

Form3::Form3(Sitzung& sitzung)
    : Label2(benannt(new QLabel(QStringLiteral("Du hast folgende Ordner:"), this), "Label2")),
      List1(benannt(new QListWidget(this), "List1")),
      hinzufügen_cmd(
          benannt(new QPushButton(QStringLiteral("Ordner erstellen"), this), "hinzufügen_cmd")),
      löschen_cmd(benannt(new QPushButton(QStringLiteral("Ordner löschen"), this), "löschen_cmd")),
      Command3(benannt(new QPushButton(QStringLiteral("Neuen Traum eintragen"), this), "Command3")),
      Label1(benannt(
          new QLabel(QStringLiteral("Darin befinden sich diese Träume: (alphabetisch geordnet)"),
                     this),
          "Label1")),
      List3(benannt(new QListWidget(this), "List3")),
      träume_löschen_cmd(
          benannt(new QPushButton(QStringLiteral("Traum löschen"), this), "träume_löschen_cmd")),
      Command4(benannt(new QPushButton(QStringLiteral("Traum umbenennen"), this), "Command4")),
      Command2(benannt(new QPushButton(QStringLiteral("Traum ansehen"), this), "Command2")),
      Command5(benannt(new QPushButton(QStringLiteral("Statistiken"), this), "Command5")),
      Command1(benannt(new QPushButton(QStringLiteral("Programm beenden"), this), "Command1")),
      Frame1(new Werkzeugrahmen(this)), sitzung_(sitzung) {
    setObjectName(QStringLiteral("Form3"));
}

} // namespace velmora
