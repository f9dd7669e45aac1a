/*
 * These tests cover the window for deleting an account, which Login opens through Command4. Before
 * every test the fixture types "Anna"/"vorher" into Login and calls öffnen; tests call öffnen
 * again whenever an earlier step has closed the window. löschen types a name and password and
 * clicks Command1. erwarte_geschlossen checks that the window is unloaded and Login is enabled
 * with its boxes untouched, which is how every outcome except a missing user ends.
 */
#include "profile_fixture.h"
#include "profiles/ui/account_loeschen.h"

using namespace velmora;
using namespace velmora::test;
namespace fs = velmora::dateisystem;

namespace {

class Loeschen : public ProfilFenster {
  protected:
    Loeschen() {
        login().text_name->setText(QStringLiteral("Anna"));
        login().text_passwort->setText(QStringLiteral("vorher"));
        öffnen();
    }

    void öffnen() {
        login().Command4->click();
        aktivieren(fenster());
    }
    // This dereferences without a check, so it may only be called while the window is loaded.
    AccountLöschen& fenster() { return *sitzung.geladen<AccountLöschen>(); }

    void löschen(const QString& name, const QString& passwort) {
        fenster().text_name->setText(name);
        fenster().text_passwort->setText(passwort);
        fenster().Command1->click();
    }

    void erwarte_geschlossen() {
        EXPECT_EQ(sitzung.geladen<AccountLöschen>(), nullptr);
        EXPECT_TRUE(login().isEnabled());
        EXPECT_EQ(login().text_name->text(), QStringLiteral("Anna"));
        EXPECT_EQ(login().text_passwort->text(), QStringLiteral("vorher"));
    }
};

TEST_F(Loeschen, LooksAsDesigned) {
    AccountLöschen& f = fenster();
    // Focus starts on the password box, not the name. Tab then runs name, Command2 (Cancel),
    // Command1 (Delete) and back to the password box.
    EXPECT_EQ(QApplication::focusWidget(), f.text_passwort);
    const QWidget* reihe[] = {f.text_name, f.Command2, f.Command1, f.text_passwort};
    for (const QWidget* nächstes : reihe) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), nächstes) << nächstes->objectName().toStdString();
    }
    EXPECT_EQ(f.text_name->accessibleName(), f.Label1->text());
    EXPECT_EQ(f.text_passwort->accessibleName(), f.Label2->text());
    EXPECT_EQ(f.text_passwort->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(f.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    erwarte_designtexte(f, {
                               {"Label1", "Username"},
                               {"text_name", ""},
                               {"Label2", "Passwort zur Bestätigung"},
                               {"text_passwort", ""},
                               {"Command1", "Löschen"},
                               {"Command2", "Abbrechen"},
                           });

    // No copy guard here, and no box is emptied on focus.
    f.text_passwort->setText(QStringLiteral("pw"));
    // Ctrl, a click on the other box and a right click must neither warn nor clear the password,
    // unlike Login and the creation window.
    QTest::keyClick(f.text_passwort, Qt::Key_Control);
    QTest::mouseClick(f.text_name, Qt::LeftButton);
    QTest::mouseClick(f.text_passwort, Qt::RightButton);
    EXPECT_EQ(f.text_passwort->text(), QStringLiteral("pw"));
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Loeschen, AMissingUserKeepsTheWindowOpen) {
    profil("Anna", "a");
    // A name without a profile is the only failure that leaves the window open, with both boxes as
    // typed and Login still disabled.
    löschen(QStringLiteral("Bert"), QStringLiteral("a"));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    erwarte_meldung(0, kein_benutzer, Symbol::fehler, fehler);
    ASSERT_NE(sitzung.geladen<AccountLöschen>(), nullptr);
    EXPECT_EQ(fenster().text_name->text(), QStringLiteral("Bert"));
    EXPECT_EQ(fenster().text_passwort->text(), QStringLiteral("a"));
    EXPECT_FALSE(login().isEnabled());
}

TEST_F(Loeschen, WrongDataClosesTheWindowAndKeepsTheProfile) {
    profil("Anna", "geheim");
    // A password differing in case and a name differing in case both count as wrong data. Deletion
    // checks both case-sensitively, while the existence check at creation ignores case.
    const QString versuche[][2] = {
        {QStringLiteral("Anna"), QStringLiteral("Geheim")},
        {QStringLiteral("anna"), QStringLiteral("geheim")},
    };
    for (const auto& v : versuche) {
        dialoge.leeren();
        // Wrong data closes the window, so the second attempt has to reopen it first.
        if (!sitzung.geladen<AccountLöschen>()) {
            öffnen();
        }
        löschen(v[0], v[1]);
        ASSERT_EQ(dialoge.meldungen.size(), 1u);
        erwarte_meldung(0, QStringLiteral("Falsche Daten eingegeben!"), Symbol::fehler, fehler);
        erwarte_geschlossen();
    }
    EXPECT_EQ(profil_prüfen(sitzung.baum(), "Anna", "geheim"), Profilprüfung::richtig);
}

TEST_F(Loeschen, ADamagedProfileFileIsWrongDataAndStays) {
    // The second line is not a hash. Typing that same text as the password must still fail, so the
    // stored value is never compared as plain text.
    profildatei_pflanzen("Anna", "Anna\r\nkein Hash\r\n");
    löschen(QStringLiteral("Anna"), QStringLiteral("kein Hash"));
    EXPECT_EQ(dialoge.texte(), QStringList{QStringLiteral("Falsche Daten eingegeben!")});
    EXPECT_TRUE(benutzerordner_da("Anna"));
    erwarte_geschlossen();
}

TEST_F(Loeschen, SuccessRemovesTheUserFolderAndKeepsTheDataRoot) {
    profil("Anna", "geheim");
    // A nested folder holding a file shows that deletion removes content recursively.
    ordner.ordner("Raderez/Anna/Traumordner/Urlaub");
    ordner.datei("Raderez/Anna/Traumordner/Urlaub/flug.exe", "x");
    löschen(QStringLiteral("Anna"), QStringLiteral("geheim"));

    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    // Success is the one message here with Symbol::keins; the failures use Symbol::fehler.
    erwarte_meldung(0, QStringLiteral("Account erfolgreich gelöscht!"), Symbol::keins, QString());
    erwarte_geschlossen();
    EXPECT_FALSE(benutzerordner_da("Anna"));
    // Only the user folder goes. The data root stays even though Anna was its only profile.
    EXPECT_TRUE(fs::ordner_existiert(sitzung.baum().datenwurzel()));

    login().text_name->setText(QStringLiteral("Anna"));
    login().text_passwort->setText(QStringLiteral("geheim"));
    login().Command1->click();
    // Logging in afterwards answers kein_benutzer, so the profile file is gone as well.
    EXPECT_EQ(dialoge.letzte().text, kein_benutzer);
}

TEST_F(Loeschen, ReadOnlyContentIsReportedAndTheProfileStays) {
    profil("Anna", "geheim");
    ordner.ordner("Raderez/Anna/Traumordner/Urlaub");
    const std::string traum = ordner.unter("Raderez/Anna/Traumordner/Urlaub/flug.exe");
    ordner.datei("Raderez/Anna/Traumordner/Urlaub/flug.exe", "x");
    // One write-protected file deep inside the tree makes the deletion stop partway.
    ASSERT_TRUE(fs::schreibschutz_setzen(traum, true));

    löschen(QStringLiteral("Anna"), QStringLiteral("geheim"));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_TRUE(dialoge.letzte().text.startsWith(
        QStringLiteral("Das Profil konnte nicht vollständig gelöscht werden!")));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
    erwarte_geschlossen();
    EXPECT_TRUE(fs::datei_existiert(traum));
    // The profile still verifies with its password, so what remains stays reachable through it.
    EXPECT_EQ(profil_prüfen(sitzung.baum(), "Anna", "geheim"), Profilprüfung::richtig);
}

TEST_F(Loeschen, UnsafeNamesAreAnsweredLikeNamesWithoutProfile) {
    for (const char* name : verweigerte_profile_pflanzen()) {
        SCOPED_TRACE(name);
        dialoge.leeren();
        löschen(QString::fromUtf8(name), QStringLiteral("pw"));
        // Each name is answered like a missing user, with exactly one kein_benutzer message, and
        // the window stays open.
        EXPECT_EQ(dialoge.texte(), QStringList{kein_benutzer});
        ASSERT_NE(sitzung.geladen<AccountLöschen>(), nullptr);
    }
    // The file Raderez/Ordner/Ordner.exe must survive every attempt, so none of these names leads
    // the deletion to it.
    EXPECT_TRUE(fs::datei_existiert(ordner.unter("Raderez/Ordner/Ordner.exe")));
    EXPECT_TRUE(fs::ordner_existiert(sitzung.baum().datenwurzel()));
}

TEST_F(Loeschen, CancelLeavesLoginsBoxesAlone) {
    // Escape is not one of the ways tested here, unlike in the creation window.
    const std::function<void(AccountLöschen&)> wege[] = {
        [](AccountLöschen& f) { f.Command2->click(); },
        [](AccountLöschen& f) { f.close(); },
    };
    for (const auto& abbrechen : wege) {
        if (!sitzung.geladen<AccountLöschen>()) {
            öffnen();
        }
        abbrechen(fenster());
        // Cancelling leaves Login's boxes as they were, whereas cancelling creation resets them.
        erwarte_geschlossen();
    }
    EXPECT_TRUE(dialoge.meldungen.empty());
}

} // namespace
