#include "profiles/ui/account_loeschen.h"

#include "app/controls.h"
#include "app/session.h"

namespace velmora {

AccountLöschen::AccountLöschen(Sitzung& sitzung)
    : Frame1(benannt(new QGroupBox(this), "Frame1")),
      Frame2(benannt(new QGroupBox(Frame1), "Frame2")),
      Label1(benannt(new QLabel(QStringLiteral("Username"), Frame1), "Label1")),
      text_name(benannt(new QLineEdit(Frame1), "text_name")),
      Label2(benannt(new QLabel(QStringLiteral("Passwort zur Bestätigung"), Frame1), "Label2")),
      text_passwort(benannt(new QLineEdit(Frame1), "text_passwort")),
      Command1(benannt(new QPushButton(QStringLiteral("Löschen"), Frame2), "Command1")),
      Command2(benannt(new QPushButton(QStringLiteral("Abbrechen"), Frame2), "Command2")),
      sitzung_(sitzung) {
    setObjectName(QStringLiteral("AccountLöschen"));
}

} // namespace velmora
