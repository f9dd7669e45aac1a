/*
 * These tests cover the Login window. They check its design and tab order, the attempt counter
 * versuche, answers for unknown, differently cased and unsafe names, and the path box in the
 * hidden frame Frame1. They also check how focusing clears the boxes, the copy and paste guards,
 * Enter handling, ending the program, and how the profile windows disable Login and hand focus
 * back. The fixture LoginFenster adds anmelden, which types name and password and clicks Command1,
 * and falsch, which builds the wrong-data message. Tests read dialoge for reports and the flag
 * beendet for the program's end.
 */
#include "cloaking/ui/tool_frame.h"
#include "library/ui/form3.h"
#include "profile_fixture.h"
#include "profiles/ui/account_erstellen.h"
#include "profiles/ui/account_loeschen.h"

#include <QClipboard>

#include <functional>

using namespace velmora;
using namespace velmora::test;

namespace {

class LoginFenster : public ProfilFenster {
  protected:
    void anmelden(const QString& name, const QString& passwort) {
        login().text_name->setText(name);
        login().text_passwort->setText(passwort);
        login().Command1->click();
    }
    // The two sentences are joined by a lone carriage return. The count is the attempts still
    // left, so the first wrong attempt shows falsch(2).
    static QString falsch(int übrig) {
        return QStringLiteral("Sie haben falsche Daten eingegeben!\rSie haben noch %1 Versuch(e)!")
            .arg(übrig);
    }
};

TEST_F(LoginFenster, LooksAsDesigned) {
    Login& l = login();
    EXPECT_EQ(l.size(), QSize(1024, 768));
    EXPECT_TRUE(l.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(l.Label1->text().startsWith(QStringLiteral("Velmora Ver.2.3.0")));
    EXPECT_EQ(l.text_name->text(), QStringLiteral("Username"));
    // The password box starts with the design text "Text2", hidden by the password echo mode.
    EXPECT_EQ(l.text_passwort->text(), QStringLiteral("Text2"));
    EXPECT_EQ(l.text_passwort->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(l.Frame1->isVisible());
    // Three attempts are allowed before the program ends.
    EXPECT_EQ(l.versuche, 3);
    EXPECT_FALSE(l.text_name->accessibleName().isEmpty());
    EXPECT_FALSE(l.text_passwort->accessibleName().isEmpty());
    EXPECT_NE(l.text_name->accessibleName(), l.text_passwort->accessibleName());
    // The login window and its hidden tool frame.
    erwarte_designtexte(l, {
                               {"text_name", "Username"},
                               {"text_passwort", "Text2"},
                               {"Command1", "Login"},
                               {"Command3", "Neues Profil erstellen"},
                               {"Command4", "Profil löschen"},
                               {"Command2", "Programm beenden"},
                               {"Frame1", "TraumdateiNamen ver-und entschlüsseln"},
                               {"Label2", "Pfad des Hauptordners:"},
                               {"Label3", "Liste der Dateinamen:"},
                               {"Text2", "*.*"},
                               {"Check1", "Unterordner erfassen"},
                               {"Auflisten_cmd", "Dateien der Ordner und Unterordner auflisten!"},
                               {"Verschlüsseln_cmd", "Dateinamen per Cäsar verschlüsseln!"},
                               {"Entschlüsseln_cmd", "Dateinamen per Cäsar entschlüsseln!"},
                           });
}

TEST_F(LoginFenster, FocusStartsOnCommand3AndTabFollowsTheOrder) {
    Login& l = login();
    // Focus starts on Command3, not on a text box. Tab then visits Command2, Command1, Command4,
    // name and password, and comes back to Command3.
    EXPECT_EQ(QApplication::focusWidget(), l.Command3);
    const QWidget* reihe[] = {l.Command2,  l.Command1,      l.Command4,
                              l.text_name, l.text_passwort, l.Command3};
    for (const QWidget* nächstes : reihe) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), nächstes) << nächstes->objectName().toStdString();
    }
}

TEST_F(LoginFenster, ThreeWrongAttemptsEndTheProgramWithoutAThirdMessage) {
    profil("Anna", "geheim");
    // The first two wrong attempts show falsch(2) and then falsch(1). Each clears both boxes and
    // puts focus back on the name box.
    for (int übrig : {2, 1}) {
        anmelden(QStringLiteral("Anna"), QStringLiteral("falsch"));
        // The last index is checked, so only the newest message matters in each round.
        erwarte_meldung(dialoge.meldungen.size() - 1, falsch(übrig), Symbol::fehler, fehler);
        EXPECT_EQ(login().text_name->text(), QString());
        EXPECT_EQ(login().text_passwort->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), login().text_name);
        EXPECT_FALSE(beendet);
    }
    // The third wrong attempt ends the program without a third message. The count stays at 2 and
    // no user is set.
    anmelden(QStringLiteral("Anna"), QStringLiteral("falsch"));
    EXPECT_TRUE(beendet);
    EXPECT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_EQ(sitzung.zustand.aktueller_benutzer, "");
}

TEST_F(LoginFenster, ANameWithoutProfileNeverUsesAnAttempt) {
    profil("Anna", "geheim");
    // Four tries with an unknown name each answer kein_benutzer and keep both boxes. versuche
    // stays 3, so the next wrong password still shows falsch(2).
    for (int i = 0; i < 4; ++i) {
        anmelden(QStringLiteral("Bert"), QStringLiteral("geheim"));
        erwarte_meldung(i, kein_benutzer, Symbol::fehler, fehler);
        EXPECT_EQ(login().text_name->text(), QStringLiteral("Bert"));
        EXPECT_EQ(login().text_passwort->text(), QStringLiteral("geheim"));
    }
    EXPECT_EQ(login().versuche, 3);
    anmelden(QStringLiteral("Anna"), QStringLiteral("falsch"));
    EXPECT_EQ(dialoge.letzte().text, falsch(2));
    EXPECT_FALSE(beendet);
}

TEST_F(LoginFenster, TheNameInOtherCaseFindsTheProfileButIsAWrongAttempt) {
    profil("Anna", "geheim");
    // "anna" finds Anna's folder, so the answer is not kein_benutzer. The case-sensitive check
    // then fails, which costs an attempt and opens no Form3.
    anmelden(QStringLiteral("anna"), QStringLiteral("geheim"));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, falsch(2));
    EXPECT_EQ(sitzung.geladen<Form3>(), nullptr);
}

TEST_F(LoginFenster, ADamagedProfileFileIsAWrongAttempt) {
    // A profile file holding only the name line counts as a wrong attempt, not as a missing user.
    profildatei_pflanzen("Anna", "Anna\r\n");
    anmelden(QStringLiteral("Anna"), QString());
    EXPECT_EQ(dialoge.texte(), QStringList{falsch(2)});
}

class ErfolgreichesLogin : public LoginFenster,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(ErfolgreichesLogin, OpensTheLibraryAsTheCurrentUser) {
    // The same parameter is stored and then typed, so each password must survive storing
    // unchanged.
    profil("Anna Lena", GetParam());
    anmelden(QStringLiteral("Anna Lena"), QString::fromUtf8(GetParam()));
    EXPECT_TRUE(dialoge.meldungen.empty()) << dialoge.texte().join(u'|').toStdString();
    EXPECT_EQ(sitzung.zustand.aktueller_benutzer, "Anna Lena");
    EXPECT_EQ(sitzung.geladen<Login>(), nullptr);
    // Success shows no message, unloads Login and shows Form3.
    Form3* bibliothek = sitzung.geladen<Form3>();
    ASSERT_NE(bibliothek, nullptr);
    EXPECT_TRUE(bibliothek->isVisible());
    EXPECT_FALSE(beendet);
}

INSTANTIATE_TEST_SUITE_P(Passwoerter, ErfolgreichesLogin,
                         ::testing::Values("geheim", " mit Leerzeichen ", "Komma, \"Zitat\"",
                                           "Äpfel über Öl ß €"));

TEST_F(LoginFenster, UnsafeNamesAreAnsweredLikeNamesWithoutProfile) {
    for (const char* name : verweigerte_profile_pflanzen()) {
        SCOPED_TRACE(name);
        dialoge.leeren();
        anmelden(QString::fromUtf8(name), QStringLiteral("pw"));
        // Every unsafe name is answered like a name without a profile, and none of them uses an
        // attempt.
        EXPECT_EQ(dialoge.texte(), QStringList{kein_benutzer});
        EXPECT_EQ(login().versuche, 3);
    }
    // The path box follows only names that can have a profile.
    const QString vorher = login().Frame1->pfad_txt->text();
    // A name with ".." does not move the path box, which keeps its last value.
    login().text_name->setText(QStringLiteral("../Bert"));
    EXPECT_EQ(login().Frame1->pfad_txt->text(), vorher);
    EXPECT_FALSE(login().Frame1->pfad_txt->text().contains(QStringLiteral("..")));
}

TEST_F(LoginFenster, TextThatCannotBeStoredIsNamedAndCostsNoAttempt) {
    profil("Anna", "geheim");
    // The password holds a character that cannot be stored. The message names the password box by
    // its accessible name, no attempt is used and the box keeps its text.
    anmelden(QStringLiteral("Anna"), QStringLiteral("geh\u0151im"));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_TRUE(dialoge.letzte().text.contains(login().text_passwort->accessibleName()));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
    EXPECT_EQ(login().versuche, 3);
    EXPECT_EQ(login().text_passwort->text(), QStringLiteral("geh\u0151im"));
}

TEST_F(LoginFenster, ThePathBoxNamesTheDreamTreeOfTheTypedName) {
    // The path box reads program folder, then /Raderez/, then the typed name, then /Traumordner.
    // It follows the name box as the user types.
    const QString wurzel = zu_qstring(ordner.pfad()) + QStringLiteral("/Raderez/");
    EXPECT_EQ(login().Frame1->pfad_txt->text(), wurzel + QStringLiteral("Username/Traumordner"));
    login().text_name->setText(QStringLiteral("Jürgen"));
    EXPECT_EQ(login().Frame1->pfad_txt->text(), wurzel + QStringLiteral("Jürgen/Traumordner"));
}

TEST_F(LoginFenster, EveryFocusEmptiesTheBox) {
    Login& l = login();
    for (QLineEdit* box : {l.text_name, l.text_passwort}) {
        SCOPED_TRACE(box->objectName().toStdString());
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(box->text(), QString());
        QTest::keyClicks(box, QStringLiteral("abc"));
        EXPECT_EQ(box->text(), QStringLiteral("abc"));
        l.Command1->setFocus(Qt::TabFocusReason);
        // Focus first moves to a button, so this click is a new focus and empties the box again.
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(box->text(), QString());
    }
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(LoginFenster, ReturningFromAMessageBoxIsNoNewFocus) {
    Login& l = login();
    l.text_passwort->setFocus(Qt::TabFocusReason);
    l.text_name->setText(QStringLiteral("Bert"));
    l.text_passwort->setText(QStringLiteral("geheim"));
    QWidget box;
    // The message shows another window and activates it, taking activation from Login just as a
    // real message box would.
    dialoge.bei_meldung = [&](const ScriptedDialoge::Meldung&) {
        box.show();
        aktivieren(box);
    };
    QTest::keyClick(l.text_passwort, Qt::Key_Return);
    box.hide();
    aktivieren(l);
    ASSERT_EQ(dialoge.texte(), QStringList{kein_benutzer});
    // Reactivating Login puts focus back on the password box without clearing it or the name box.
    EXPECT_EQ(QApplication::focusWidget(), l.text_passwort);
    EXPECT_EQ(l.text_name->text(), QStringLiteral("Bert"));
    EXPECT_EQ(l.text_passwort->text(), QStringLiteral("geheim"));
}

TEST_F(LoginFenster, AClickThatBringsTheWindowBackIntoABoxEmptiesIt) {
    Login& l = login();
    l.text_passwort->setFocus(Qt::TabFocusReason);
    l.text_name->setText(QStringLiteral("Bert"));
    l.text_passwort->setText(QStringLiteral("geheim"));
    QWidget anderes_programm;
    anderes_programm.show();
    aktivieren(anderes_programm);
    // The click lands while the login is inactive: the box gets the focus with the window.
    l.text_name->setFocus(Qt::MouseFocusReason);
    aktivieren(l);
    ASSERT_EQ(QApplication::focusWidget(), l.text_name);
    EXPECT_EQ(l.text_name->text(), QString());
    // Only the box that got the focus is emptied; the password box keeps its text.
    EXPECT_EQ(l.text_passwort->text(), QStringLiteral("geheim"));
}

TEST_F(LoginFenster, CopyGuardAnswersCtrlAndTheRightButtonOnly) {
    QLineEdit* box = login().text_passwort;
    // The box already has focus, so the left click below is no new focus and must not clear it.
    box->setFocus(Qt::TabFocusReason);
    struct Fall {
        const char* was;
        std::function<void()> tun;
        bool warnt;
    };
    const Fall fälle[] = {
        {"Ctrl key", [&] { QTest::keyClick(box, Qt::Key_Control); }, true},
        {"right button", [&] { QTest::mouseClick(box, Qt::RightButton); }, true},
        {"left button", [&] { QTest::mouseClick(box, Qt::LeftButton); }, false},
        {"Shift key", [&] { QTest::keyClick(box, Qt::Key_Shift); }, false},
        {"letter", [&] { QTest::keyClick(box, Qt::Key_X); }, false},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.was);
        dialoge.leeren();
        box->setText(QStringLiteral("geheim"));
        fall.tun();
        if (fall.warnt) {
            ASSERT_EQ(dialoge.meldungen.size(), 1u);
            erwarte_meldung(0, kopierschutz, Symbol::fehler, QString());
            EXPECT_EQ(box->text(), QString());
        } else {
            EXPECT_TRUE(dialoge.meldungen.empty());
            // The prefix check allows for the letter case, which appends "x" to the text.
            EXPECT_TRUE(box->text().startsWith(QStringLiteral("geheim")));
        }
    }
}

TEST_F(LoginFenster, NothingIsPastedIntoThePasswordBox) {
    QLineEdit* box = login().text_passwort;
    box->setFocus(Qt::TabFocusReason);
    box->setText(QStringLiteral("pw"));
    QApplication::clipboard()->setText(QStringLiteral("eingefügt"));
    // Shift+Insert and a middle click are the usual paste gestures; both must leave "pw"
    // unchanged.
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(box, Qt::MiddleButton);
    EXPECT_EQ(box->text(), QStringLiteral("pw"));
    EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(LoginFenster, EnterAnywhereLogsIn) {
    profil("Anna", "geheim");
    Login& l = login();
    struct Fall {
        QWidget* wo;
        Qt::Key taste;
    };
    // Return and Enter both log in from any widget, the buttons included, instead of pressing the
    // focused button.
    const Fall fälle[] = {
        {l.Command3, Qt::Key_Return}, // where the focus starts: no profile window opens
        {l.Command4, Qt::Key_Enter},
        {l.text_name, Qt::Key_Return},
        {l.text_passwort, Qt::Key_Enter},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.wo->objectName().toStdString());
        dialoge.leeren();
        l.text_name->setText(QStringLiteral("Bert"));
        l.text_passwort->setText(QStringLiteral("x"));
        QTest::keyClick(fall.wo, fall.taste);
        // Bert has no profile, so each case gives one kein_benutzer message, opens no profile
        // window and leaves Login enabled.
        EXPECT_EQ(dialoge.texte(), QStringList{kein_benutzer});
        EXPECT_EQ(sitzung.geladen<AccountErstellen>(), nullptr);
        EXPECT_EQ(sitzung.geladen<AccountLöschen>(), nullptr);
        EXPECT_TRUE(l.isEnabled());
    }
    l.text_name->setText(QStringLiteral("Anna"));
    l.text_passwort->setText(QStringLiteral("geheim"));
    // A valid login by Return from the password box sets the user and opens Form3.
    QTest::keyClick(l.text_passwort, Qt::Key_Return);
    EXPECT_EQ(sitzung.zustand.aktueller_benutzer, "Anna");
    EXPECT_NE(sitzung.geladen<Form3>(), nullptr);
}

TEST_F(LoginFenster, Command2EndsTheProgramAtOnce) {
    // Command2 ends the program at once, with no confirmation message.
    login().Command2->click();
    EXPECT_TRUE(beendet);
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(LoginFenster, TheProfileButtonsDisableLoginAndOpenTheirWindow) {
    login().Command3->click();
    EXPECT_FALSE(login().isEnabled());
    ASSERT_NE(sitzung.geladen<AccountErstellen>(), nullptr);
    EXPECT_TRUE(sitzung.geladen<AccountErstellen>()->isVisible());
    // Cancelling the creation window enables Login again before the deletion window is opened.
    sitzung.geladen<AccountErstellen>()->Command2->click();
    EXPECT_TRUE(login().isEnabled());

    login().Command4->click();
    EXPECT_FALSE(login().isEnabled());
    ASSERT_NE(sitzung.geladen<AccountLöschen>(), nullptr);
    EXPECT_TRUE(sitzung.geladen<AccountLöschen>()->isVisible());
}

} // namespace

namespace {

TEST_F(LoginFenster, AProfileWindowGivesTheFocusBackToTheButtonThatOpenedIt) {
    profil("Anna", "geheim");
    // Cancelled, failed and successful, each way back to the login window.
    const std::function<void()> wege[] = {
        [this] { sitzung.geladen<AccountErstellen>()->Command2->click(); },
        [this] { sitzung.geladen<AccountLöschen>()->Command2->click(); },
        [this] {
            auto* fenster = sitzung.geladen<AccountLöschen>();
            fenster->text_name->setText(QStringLiteral("Anna"));
            fenster->text_passwort->setText(QStringLiteral("falsch"));
            fenster->Command1->click();
        },
    };
    // Each opener pairs by index with the way back in wege, so Command4 appears twice.
    QPushButton* öffner[] = {login().Command3, login().Command4, login().Command4};
    for (std::size_t i = 0; i < std::size(wege); ++i) {
        SCOPED_TRACE(i);
        aktivieren(login());
        öffner[i]->setFocus();
        // Space presses the focused button, so the button that opened the window holds the focus
        // before it opens.
        QTest::keyClick(öffner[i], Qt::Key_Space);
        ASSERT_FALSE(login().isEnabled());
        wege[i]();
        ASSERT_TRUE(login().isEnabled());
        aktivieren(login());
        // Login is activated first because focusWidget is the focus Login keeps for itself, and
        // that must be the opener again.
        EXPECT_EQ(login().focusWidget(), öffner[i]);
    }
}

TEST_F(LoginFenster, AnEnterMeantForAProfileWindowDoesNotLogIn) {
    login().Command3->click();
    // Without a window manager the key can still arrive at the disabled login window.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key straight to the disabled window. Login must still ignore it, with
    // no message and no attempt used.
    QCoreApplication::sendEvent(login().text_name, &enter);
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_EQ(login().versuche, 3);
}

TEST_F(LoginFenster, WhileAProfileWindowIsOpenTheWindowSystemCannotCloseTheLogin) {
    login().Command4->click();
    // A window manager may still focus the disabled login and send it Alt+F4.
    EXPECT_FALSE(login().close());
    ASSERT_NE(sitzung.geladen<Login>(), nullptr);
    sitzung.geladen<AccountLöschen>()->Command2->click();
    EXPECT_TRUE(login().isEnabled());
    EXPECT_TRUE(login().isVisible());
    EXPECT_FALSE(beendet);
}

} // namespace
