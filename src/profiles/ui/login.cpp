#include "profiles/ui/login.h"

#include "app/controls.h"
#include "app/session.h"
#include "cloaking/ui/tool_frame.h"

namespace velmora {

Login::Login(Sitzung& sitzung)
    : text_name(benannt(new QLineEdit(QStringLiteral("Username"), this), "text_name")),
      text_passwort(benannt(new QLineEdit(QStringLiteral("Text2"), this), "text_passwort")),
      Command1(benannt(new QPushButton(QStringLiteral("Login"), this), "Command1")),
      Command3(
          benannt(new QPushButton(QStringLiteral("Neues Profil erstellen"), this), "Command3")),
      Command4(benannt(new QPushButton(QStringLiteral("Profil löschen"), this), "Command4")),
      Command2(benannt(new QPushButton(QStringLiteral("Programm beenden"), this), "Command2")),
      Label1(benannt(new QLabel(QStringLiteral("Velmora Ver.2.3.0"), this), "Label1")),
      Image1(benannt(new QLabel(this), "Image1")), Image2(benannt(new QLabel(this), "Image2")),
      Frame1(new Werkzeugrahmen(this)), sitzung_(sitzung) {
    setObjectName(QStringLiteral("Login"));
}

} // namespace velmora
