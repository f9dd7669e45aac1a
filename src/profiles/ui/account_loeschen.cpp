/*
 * Window for deleting a profile. The user types name and password again, and zugang_prüfen checks
 * them; only a correct pair reaches profil_löschen. After any answer from the check, the window
 * shows one message, unloads itself and gives the login back.
 */
#include "profiles/ui/account_loeschen.h"

#include "profiles/profile_store.h"
#include "profiles/ui/copy_guard.h"
#include "profiles/ui/profile_dialog.h"
#include "profiles/ui/profile_input.h"
#include "profiles/ui/profile_messages.h"
#include "session/ui/session.h"

namespace velmora {

AccountLöschen::AccountLöschen(Sitzung& sitzung)
    : Profilfenster(sitzung, QStringLiteral("Passwort zur Bestätigung"),
                    QStringLiteral("Löschen")) {
    setObjectName(QStringLiteral("AccountLöschen"));
    profilfenster_einrichten(*this, QStringLiteral("Profil löschen"));
    // Command2 is placed before Command1 in the button row.
    profilfenster_anordnen(*this, Frame1, Frame2, {{Label1, text_name}, {Label2, text_passwort}},
                           {Command2, Command1});
    als_passwortfeld(text_passwort);

    // Tab starts at the password box, which also gets the first focus.
    setTabOrder(text_passwort, text_name);
    setTabOrder(text_name, Command2);
    setTabOrder(Command2, Command1);
    text_passwort->setFocus();

    verbinden();
}

void AccountLöschen::Command1_Click() {
    const auto zugang = zugang_prüfen(sitzung_, text_name, text_passwort);
    // When zugang_prüfen gives nothing, the window stays open with no further message.
    if (!zugang) {
        return;
    }
    if (zugang->prüfung != Profilprüfung::richtig) {
        sitzung_.meldung(QStringLiteral("Falsche Daten eingegeben!"), Symbol::fehler, Knöpfe::ok,
                         fehler_titel);
    } else if (profil_löschen(sitzung_.baum(), zugang->name) == Löschung::gelöscht) {
        sitzung_.meldung(QStringLiteral("Account erfolgreich gelöscht!"), Symbol::keins, Knöpfe::ok,
                         QString());
    } else {
        sitzung_.meldung(
            QStringLiteral("Das Profil konnte nicht vollständig gelöscht werden!\rEinige "
                           "Dateien sind schreibgeschützt oder werden gerade benutzt. Heben "
                           "Sie den Schreibschutz auf und löschen Sie das Profil dann erneut."),
            Symbol::fehler, Knöpfe::ok, fehler_titel);
    }
    // Wrong data also closes the window, so each opening allows one try.
    sitzung_.entladen(*this);
    login_freigeben(sitzung_);
}

} // namespace velmora
