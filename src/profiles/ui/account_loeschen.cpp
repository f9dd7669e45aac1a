#include "profiles/ui/account_loeschen.h"

#include "app/controls.h"
#include "app/session.h"
#include "profiles/profile_store.h"
#include "profiles/ui/copy_guard.h"
#include "profiles/ui/profile_dialog.h"
#include "profiles/ui/profile_input.h"
#include "profiles/ui/profile_messages.h"

#include <QCloseEvent>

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
    profilfenster_einrichten(*this, QStringLiteral("Profil löschen"));
    profilfenster_anordnen(*this, Frame1, Frame2, {{Label1, text_name}, {Label2, text_passwort}},
                           {Command2, Command1});
    als_passwortfeld(text_passwort);

    Command1->setDefault(true);

    setTabOrder(text_passwort, text_name);
    setTabOrder(text_name, Command2);
    setTabOrder(Command2, Command1);
    text_passwort->setFocus();

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void AccountLöschen::Command1_Click() {
    const auto zugang = zugang_prüfen(sitzung_, text_name, text_passwort);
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
    sitzung_.entladen(*this);
    login_freigeben(sitzung_);
}

void AccountLöschen::Command2_Click() {
    login_freigeben(sitzung_);
    sitzung_.entladen(*this);
}

void AccountLöschen::reject() {
    Command2_Click();
}

void AccountLöschen::closeEvent(QCloseEvent* ereignis) {
    ereignis->accept();
    Command2_Click();
}

void AccountLöschen::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    über_login_zeigen(*this, sitzung_);
}

} // namespace velmora
