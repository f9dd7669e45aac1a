#include "profiles/ui/account_erstellen.h"

#include "app/controls.h"
#include "app/session.h"

namespace velmora {

AccountErstellen::AccountErstellen(Sitzung& sitzung)
    : Frame1(benannt(new QGroupBox(this), "Frame1")),
      Frame2(benannt(new QGroupBox(Frame1), "Frame2")),
      Label1(benannt(new QLabel(QStringLiteral("Username"), Frame1), "Label1")),
      text_name(benannt(new QLineEdit(Frame1), "text_name")),
      Label2(
          benannt(new QLabel(QStringLiteral("Passwort (keine Sonderzeichen)"), Frame1), "Label2")),
      text_passwort(benannt(new QLineEdit(Frame1), "text_passwort")),
      Label4(benannt(new QLabel(QStringLiteral("Passwort wiederholen"), Frame1), "Label4")),
      text_passwort_wiederholen(benannt(new QLineEdit(Frame1), "text_passwort_wiederholen")),
      Command1(benannt(new QPushButton(QStringLiteral("Erstellen"), Frame2), "Command1")),
      Command2(benannt(new QPushButton(QStringLiteral("Abbrechen"), Frame2), "Command2")),
      sitzung_(sitzung) {
    setObjectName(QStringLiteral("AccountErstellen"));
}

} // namespace velmora
