/*
 * These tests cover the window for creating an account, which Login opens through Command3. They
 * check its layout, how it refuses empty, mismatched, existing and unsafe input, the files a
 * successful creation writes, the three ways to cancel, and the copy guard on its password boxes.
 * Before every test the fixture Erstellen types "Anna"/"vorher" into Login and clicks Command3, so
 * each test starts with the window open and Login disabled behind it. The helper eingeben only
 * fills the three boxes. Each test then clicks Command1 itself and reads dialoge.meldungen to see
 * what the window reported.
 */
#include "cloaking/ui/tool_frame.h"
#include "profile_fixture.h"
#include "profiles/ui/account_erstellen.h"
#include "store/codecs.h"
#include "store/profile_file.h"
#include "store/record_file.h"

using namespace velmora;
using namespace velmora::test;
namespace fs = velmora::dateisystem;

namespace {

class Erstellen : public ProfilFenster {
  protected:
    // Login's boxes get known values first so the tests can tell the exits apart. Cancelling
    // resets them to "Username"/"passwort", while a successful creation leaves "Anna"/"vorher" in
    // place.
    Erstellen() {
        login().text_name->setText(QStringLiteral("Anna"));
        login().text_passwort->setText(QStringLiteral("vorher"));
        login().Command3->click();
        aktivieren(fenster());
    }

    // The pointer from geladen is dereferenced without a check, so this may only be called while
    // the window is loaded.
    AccountErstellen& fenster() { return *sitzung.geladen<AccountErstellen>(); }

    void eingeben(const QString& name, const QString& passwort, const QString& wiederholung) {
        fenster().text_name->setText(name);
        fenster().text_passwort->setText(passwort);
        fenster().text_passwort_wiederholen->setText(wiederholung);
    }

    // The window is still there, Login still waits behind it.
    void erwarte_offen() {
        // A failed ASSERT here leaves only this helper, not the calling test. It still keeps the
        // fenster() call below from dereferencing a null pointer.
        ASSERT_NE(sitzung.geladen<AccountErstellen>(), nullptr);
        EXPECT_TRUE(fenster().isVisible());
        EXPECT_FALSE(login().isEnabled());
    }
};

TEST_F(Erstellen, LooksAsDesigned) {
    AccountErstellen& f = fenster();
    // Focus starts on the name box. Five Tabs then walk the array, and the last one lands on
    // text_name again, so the tab chain is a closed loop.
    EXPECT_EQ(QApplication::focusWidget(), f.text_name);
    const QWidget* reihe[] = {f.text_passwort, f.text_passwort_wiederholen, f.Command1, f.Command2,
                              f.text_name};
    for (const QWidget* nächstes : reihe) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), nächstes) << nächstes->objectName().toStdString();
    }
    // Each box's accessible name must equal its label's text, so a screen reader speaks the same
    // words the user sees.
    EXPECT_EQ(f.text_name->accessibleName(), f.Label1->text());
    EXPECT_EQ(f.text_passwort->accessibleName(), f.Label2->text());
    EXPECT_EQ(f.text_passwort_wiederholen->accessibleName(), f.Label4->text());
    EXPECT_EQ(f.text_passwort->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.text_passwort_wiederholen->echoMode(), QLineEdit::Password);
    // No close, minimize or maximize hint may be set. The window is left only through Command2,
    // close() or Escape, as the cancel test shows.
    EXPECT_FALSE(f.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(f.isAncestorOf(f.Frame2) && f.Frame1->isAncestorOf(f.Command1));
    erwarte_designtexte(f, {
                               {"Label1", "Username"},
                               {"text_name", ""},
                               {"Label2", "Passwort (keine Sonderzeichen)"},
                               {"text_passwort", ""},
                               {"Label4", "Passwort wiederholen"},
                               {"text_passwort_wiederholen", ""},
                               {"Command1", "Erstellen"},
                               {"Command2", "Abbrechen"},
                           });
}

TEST_F(Erstellen, AnEmptyFieldDoesNothing) {
    const QString leer;
    // Each row leaves one box empty. The last row pairs a filled password with an empty
    // repetition: that must still count as empty and give no mismatch message.
    const QString eingaben[][3] = {
        {leer, QStringLiteral("a"), QStringLiteral("a")},
        {QStringLiteral("Bert"), leer, QStringLiteral("a")},
        {QStringLiteral("Bert"), QStringLiteral("a"), leer},
        {QStringLiteral("Bert"), QStringLiteral("abc"), leer},
    };
    for (const auto& e : eingaben) {
        eingeben(e[0], e[1], e[2]);
        fenster().Command1->click();
        EXPECT_TRUE(dialoge.meldungen.empty());
        erwarte_offen();
        // The password box keeps what was typed, so refusing an empty field clears none of the
        // other boxes.
        EXPECT_EQ(fenster().text_passwort->text(), e[1]);
    }
    // No row may create even the data root. This relies on a fresh program folder in which that
    // root does not exist yet.
    EXPECT_FALSE(fs::ordner_existiert(sitzung.baum().datenwurzel()));
}

TEST_F(Erstellen, ADifferentRepetitionIsRefused) {
    // "Geheim" and "geheim" differ only in the case of one letter, so the two boxes are compared
    // case-sensitively.
    eingeben(QStringLiteral("Bert"), QStringLiteral("Geheim"), QStringLiteral("geheim"));
    fenster().Command1->click();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    erwarte_meldung(0, QStringLiteral("Die Wiederholung deines Passwortes ist falsch!"),
                    Symbol::fehler, QString());
    erwarte_offen();
    EXPECT_EQ(fenster().text_name->text(), QStringLiteral("Bert"));
    // Name and repetition stay as typed so the user can correct them in place.
    EXPECT_EQ(fenster().text_passwort_wiederholen->text(), QStringLiteral("geheim"));
    EXPECT_FALSE(benutzerordner_da("Bert"));
}

TEST_F(Erstellen, TheFirstProfileMakesTheDataRootAndCanLogIn) {
    // Spaces at both ends, umlauts, a comma and quotes show that the password is kept whole,
    // neither trimmed nor split at separators.
    const QString passwort = QStringLiteral(" Ä, \"ö\" ü ");
    eingeben(QStringLiteral("Anna Lena"), passwort, passwort);
    fenster().Command1->click();

    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    erwarte_meldung(0, QStringLiteral("Ihr Profil wurde erfolgreich erstellt!"),
                    Symbol::information, QString());
    // On success the window is unloaded and Login enabled again, but Login's boxes keep
    // "Anna"/"vorher", unlike after a cancel.
    EXPECT_EQ(sitzung.geladen<AccountErstellen>(), nullptr);
    EXPECT_TRUE(login().isEnabled());
    EXPECT_EQ(login().text_name->text(), QStringLiteral("Anna"));
    EXPECT_EQ(login().text_passwort->text(), QStringLiteral("vorher"));
    // The new name becomes aktueller_benutzer even though nobody has logged in through Login yet.
    EXPECT_EQ(sitzung.zustand.aktueller_benutzer, "Anna Lena");

    const Datenbaum& baum = sitzung.baum();
    EXPECT_TRUE(fs::ordner_existiert(baum.datenwurzel()));
    EXPECT_EQ(test::dateiinhalt(baum.ordnerliste("Anna Lena")), std::string());
    // The profile file must hold exactly two records: the name, then a stored password value, and
    // after that the reader reports its end.
    auto leser = Satzleser::öffnen(baum.profildatei("Anna Lena"), längste_profildatei);
    ASSERT_TRUE(leser);
    EXPECT_EQ(leser->text(), "Anna Lena");
    const auto zeile2 = leser->text();
    EXPECT_TRUE(leser->ende());
    ASSERT_TRUE(zeile2);
    // The second record must match neither the plain password in its stored byte form nor its
    // encode() form.
    const std::string klar = *aus_qstring(passwort);
    EXPECT_NE(*zeile2, klar);
    EXPECT_NE(*zeile2, encode(klar).text);

    // The new profile must log in through Login. The message count stays at the single success
    // message, and Login is unloaded.
    login().text_name->setText(QStringLiteral("Anna Lena"));
    login().text_passwort->setText(passwort);
    login().Command1->click();
    EXPECT_EQ(dialoge.meldungen.size(), 1u) << dialoge.texte().join(u'|').toStdString();
    EXPECT_EQ(sitzung.geladen<Login>(), nullptr);
}

TEST_F(Erstellen, AnExistingNameInOtherCaseIsRefused) {
    profil("Anna", "a");
    // "Anna" already exists and "aNNA" differs only in case, so the existence check ignores case.
    // The old profile keeps its password "a".
    eingeben(QStringLiteral("aNNA"), QStringLiteral("b"), QStringLiteral("b"));
    fenster().Command1->click();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    erwarte_meldung(0, QStringLiteral("Benutzer schon vorhanden"), Symbol::fehler, QString());
    erwarte_offen();
    EXPECT_EQ(profil_prüfen(sitzung.baum(), "Anna", "a"), Profilprüfung::richtig);
}

TEST_F(Erstellen, UnsafeNamesAreRefusedWithAnExplanation) {
    for (const auto& fall : unsichere_namen) {
        SCOPED_TRACE(fall.warum);
        // Clearing the messages for each case lets the size check count only that case's message.
        // SCOPED_TRACE names the reason warum when a case fails.
        dialoge.leeren();
        eingeben(QString::fromUtf8(fall.name), QStringLiteral("pw"), QStringLiteral("pw"));
        fenster().Command1->click();
        ASSERT_EQ(dialoge.meldungen.size(), 1u);
        // Only the start of the message is fixed; more text may follow it.
        EXPECT_TRUE(dialoge.letzte().text.startsWith(
            QStringLiteral("Dieser Benutzername ist nicht möglich!")));
        EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
        erwarte_offen();
    }
    EXPECT_FALSE(fs::ordner_existiert(sitzung.baum().datenwurzel()));
}

TEST_F(Erstellen, CancelRestoresLoginsBoxes) {
    const std::function<void(AccountErstellen&)> wege[] = {
        [](AccountErstellen& f) { f.Command2->click(); },
        [](AccountErstellen& f) { f.close(); },
        [](AccountErstellen& f) { QTest::keyClick(f.text_name, Qt::Key_Escape); },
    };
    for (const auto& abbrechen : wege) {
        login().text_name->setText(QStringLiteral("Anna"));
        // The first round uses the window the fixture opened. Each later round finds it unloaded
        // and reopens it through Command3.
        if (!sitzung.geladen<AccountErstellen>()) {
            login().Command3->click();
        }
        fenster().text_name->setText(QStringLiteral("Bert"));
        abbrechen(fenster());
        EXPECT_EQ(sitzung.geladen<AccountErstellen>(), nullptr);
        EXPECT_TRUE(login().isEnabled());
        // Cancel puts Login's boxes back to their design texts, and the path box again names the
        // tree of "Username".
        EXPECT_EQ(login().text_name->text(), QStringLiteral("Username"));
        EXPECT_EQ(login().text_passwort->text(), QStringLiteral("passwort"));
        EXPECT_TRUE(login().Frame1->pfad_txt->text().endsWith(
            QStringLiteral("/Raderez/Username/Traumordner")));
    }
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_FALSE(benutzerordner_da("Bert"));
}

TEST_F(Erstellen, BothPasswordBoxesAreCopyGuarded) {
    for (QLineEdit* box : {fenster().text_passwort, fenster().text_passwort_wiederholen}) {
        SCOPED_TRACE(box->objectName().toStdString());
        eingeben(QStringLiteral("Bert"), QStringLiteral("eins"), QStringLiteral("zwei"));
        // The unary plus turns both captureless lambdas into plain function pointers, so they
        // share one type in the braced list.
        for (auto tun : {+[](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Control); },
                         +[](QLineEdit* b) { QTest::mouseClick(b, Qt::RightButton); }}) {
            dialoge.leeren();
            box->setText(QStringLiteral("geheim"));
            tun(box);
            ASSERT_EQ(dialoge.meldungen.size(), 1u);
            erwarte_meldung(0, kopierschutz, Symbol::fehler, QString());
            // The guard reports kopierschutz and empties only the box it fired on. The name box
            // and the other password box keep their text.
            EXPECT_EQ(box->text(), QString());
        }
        EXPECT_EQ(fenster().text_name->text(), QStringLiteral("Bert"));
    }
    dialoge.leeren();
    QTest::keyClick(fenster().text_name, Qt::Key_Control);
    EXPECT_TRUE(dialoge.meldungen.empty()) << "the name box has no guard";
}

} // namespace
