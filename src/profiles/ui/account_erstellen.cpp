/*
 * Window for making a profile, built on Profilfenster with an extra row for repeating the
 * password. Command1 checks that all three boxes are filled and that both passwords match. It then
 * converts name and password with boxtexte and calls profil_erstellen. Only on angelegt does it
 * set the session's current user, unload itself and give the login back. Command2 closes through
 * the base class and then puts fixed texts into the login's boxes.
 */
#include "profiles/ui/account_erstellen.h"

#include "platform/ui/controls.h"
#include "profiles/profile_store.h"
#include "profiles/ui/copy_guard.h"
#include "profiles/ui/login.h"
#include "profiles/ui/profile_dialog.h"
#include "profiles/ui/profile_input.h"
#include "session/ui/session.h"

namespace velmora {

AccountErstellen::AccountErstellen(Sitzung& sitzung)
    : Profilfenster(sitzung, QStringLiteral("Passwort (keine Sonderzeichen)"),
                    QStringLiteral("Erstellen")),
      Label4(benannt(new QLabel(QStringLiteral("Passwort wiederholen"), Frame1), "Label4")),
      text_passwort_wiederholen(benannt(new QLineEdit(Frame1), "text_passwort_wiederholen")) {
    setObjectName(QStringLiteral("AccountErstellen"));
    profilfenster_einrichten(*this, QStringLiteral("Neues Profil erstellen"));
    profilfenster_anordnen(
        *this, Frame1, Frame2,
        {{Label1, text_name}, {Label2, text_passwort}, {Label4, text_passwort_wiederholen}},
        {Command1, Command2});
    for (QLineEdit* box : {text_passwort, text_passwort_wiederholen}) {
        als_passwortfeld(box);
        // Both password boxes are masked and get the copy guard, so neither can be pasted into or
        // copied from.
        kopierschutz_einrichten(box, sitzung_);
    }

    // Tab runs name, password, repeat, Command1, Command2, and the focus starts on the name.
    setTabOrder(text_name, text_passwort);
    setTabOrder(text_passwort, text_passwort_wiederholen);
    setTabOrder(text_passwort_wiederholen, Command1);
    setTabOrder(Command1, Command2);
    text_name->setFocus();

    verbinden();
}

void AccountErstellen::Command1_Click() {
    // With any box empty, the click does nothing and shows no message.
    if (text_name->text().isEmpty() || text_passwort->text().isEmpty() ||
        text_passwort_wiederholen->text().isEmpty()) {
        return;
    }
    // The two passwords are compared as typed, before any conversion.
    if (text_passwort_wiederholen->text() != text_passwort->text()) {
        sitzung_.meldung(QStringLiteral("Die Wiederholung deines Passwortes ist falsch!"),
                         Symbol::fehler, Knöpfe::ok, QString());
        return;
    }
    // Index 0 is the name and index 1 the password, in the order the boxes are passed. When
    // boxtexte gives nothing, the click ends without making anything.
    const auto texte = boxtexte(sitzung_, {text_name, text_passwort});
    if (!texte) {
        return;
    }
    const std::string& name = (*texte)[0];
    const std::string& passwort = (*texte)[1];

    // Each failure shows its own message and returns, so only angelegt reaches the lines after the
    // switch.
    switch (profil_erstellen(sitzung_.baum(), name, passwort)) {
    case Erstellung::angelegt:
        break;
    case Erstellung::ungültiger_name:
        sitzung_.meldung(
            QStringLiteral("Dieser Benutzername ist nicht möglich!\rEin Benutzername darf keines "
                           "der Zeichen \\ / : * ? \" < > | und keine Steuerzeichen enthalten, "
                           "nicht mit einem Leerzeichen oder Punkt beginnen oder enden, nicht "
                           "zu lang sein und nicht \"Ordner\" heißen."),
            Symbol::fehler, Knöpfe::ok, QString());
        return;
    case Erstellung::schon_vorhanden:
        sitzung_.meldung(QStringLiteral("Benutzer schon vorhanden"), Symbol::fehler, Knöpfe::ok,
                         QString());
        return;
    case Erstellung::fehlgeschlagen:
        sitzung_.meldung(
            QStringLiteral("Das Profil konnte nicht angelegt werden!\rDer Ordner \"Raderez\" "
                           "neben dem Programm ist nicht beschreibbar oder der Datenträger ist "
                           "voll."),
            Symbol::fehler, Knöpfe::ok, QString());
        return;
    }
    // The new user becomes the current one before the window is unloaded and the login is given
    // back.
    sitzung_.zustand.aktueller_benutzer = name;
    sitzung_.meldung(QStringLiteral("Ihr Profil wurde erfolgreich erstellt!"), Symbol::information,
                     Knöpfe::ok, QString());
    sitzung_.entladen(*this);
    login_freigeben(sitzung_);
}

void AccountErstellen::Command2_Click() {
    Profilfenster::Command2_Click();
    // Only when a Login window is loaded; otherwise nothing is filled in.
    if (Login* login = sitzung_.geladen<Login>()) {
        login->text_name->setText(QStringLiteral("Username"));
        login->text_passwort->setText(QStringLiteral("passwort"));
    }
}

} // namespace velmora
