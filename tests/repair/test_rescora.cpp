/*
 * Tests the repair window that cloaks a plain dream tree. A fixture builds one user's folders and
 * files in a temporary program folder, shows the window with scripted dialogs, and counts calls of
 * the end callback. Each test fills the path box and clicks the run button or presses Enter, then
 * compares a snapshot of the tree, the recorded messages and that count. Refusals cover empty and
 * root paths and a data root held by a program lock, taken either by the test itself or by a
 * copied real program process. A last test runs the repair, then logs in and checks that each
 * dream lists under its former name.
 */
#include "cloaking/tree_snapshot.h"
#include "library/ui/form3.h"
#include "platform/file_system.h"
#include "platform/program_lock.h"
#include "platform/text.h"
#include "profiles/profile_store.h"
#include "profiles/ui/login.h"
#include "repair/repair_path.h"
#include "repair/ui/rescora_window.h"
#include "session/ui/session.h"
#include "store/codecs.h"
#include "support/program_process.h"
#include "support/scripted_dialogs.h"
#include "support/temp_program_folder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Anna's tree left plain by a run that ended without logging out.
class Reparatur : public ::testing::Test {
  protected:
    // The folder list names only "Alb", and the statistics and picture folders hold ".exe" files
    // outside the dream folder, so a run on the dream folder path must leave them alone; the
    // picture file even shares a dream's name.
    void SetUp() override {
        p.ordner("Raderez/Anna/Traumordner/Alb/Alt");
        p.ordner("Raderez/Anna/Statistiken");
        p.ordner("Raderez/Anna/Bilder");
        p.datei("Raderez/Anna/Anna.exe", "profil");
        p.datei("Raderez/Anna/Ordner.exe", "Alb\r\n");
        p.datei("Raderez/Anna/Traumordner/Alb/001_flug.exe", "1");
        p.datei("Raderez/Anna/Traumordner/Alb/002_see.exe", "2");
        p.datei("Raderez/Anna/Traumordner/Alb/Alt/003_alt.exe", "3");
        p.datei("Raderez/Anna/Statistiken/5.3.2008.exe", "s");
        p.datei("Raderez/Anna/Bilder/001_flug.exe", "b");
        // isVisible is only true inside a shown window, and key presses need one, so the window is
        // shown before any test looks at it.
        fenster.show();
    }
    // A map built from the whole data root, compared before and after a run to tell whether any
    // name changed.
    std::map<std::string, std::string> abbild() const {
        return test::baum_abbild(p.unter("Raderez"));
    }
    // Fills the box and clicks as a user would; the tests check results right after the click, so
    // they rely on the pass being finished when click returns.
    void ausführen(const std::string& pfad) {
        fenster.pfad_txt->setText(zu_qstring(pfad));
        fenster.Command1->click();
    }

    test::TempProgrammordner p;
    test::ScriptedDialoge dialoge;
    int beendet = 0;
    // Declared last because members are built in declaration order and the window needs the folder
    // path and the dialogs; the callback counts how often the window ends the program.
    Reparaturfenster fenster{dialoge, p.pfad(), [this] { ++beendet; }};
};

} // namespace

TEST_F(Reparatur, OneWindowWithTheDesignTextsAndHiddenHelpers) {
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Velmora - Rescora"));
    EXPECT_FALSE(fenster.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(fenster.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(fenster.Label1->text(),
              QStringLiteral("Bitte den exakten Pfad zum \"Traumordner\" angeben:"));
    // The preset path is the program folder plus a fixed placeholder user, not any folder that
    // exists in the fixture.
    EXPECT_EQ(fenster.pfad_txt->text(),
              zu_qstring(p.pfad()) + QStringLiteral("/Raderez/User/Traumordner"));
    EXPECT_EQ(fenster.pfad_txt->accessibleName(), fenster.Label1->text());
    EXPECT_EQ(fenster.Command1->text(), QStringLiteral("Dateien aktualisieren!"));
    EXPECT_TRUE(fenster.pfad_txt->isVisible());
    EXPECT_TRUE(fenster.Command1->isVisible());
    EXPECT_EQ(fenster.Auflisten_cmd->text(), QStringLiteral("1"));
    EXPECT_EQ(fenster.Verschlüsseln_cmd->text(), QStringLiteral("2"));
    EXPECT_EQ(fenster.Text2->text(), QStringLiteral("*.*"));
    EXPECT_EQ(fenster.Check1->text(), QStringLiteral("Unterordner erfassen"));
    EXPECT_TRUE(fenster.Check1->isChecked());
    // The hidden list starts with one item holding its own name; later tests use that item to tell
    // whether any listing ran.
    ASSERT_EQ(fenster.Liste1->count(), 1);
    EXPECT_EQ(fenster.Liste1->item(0)->text(), QStringLiteral("Liste1"));
    const std::pair<const char*, QWidget*> namen[] = {
        {"Label1", fenster.Label1},     {"pfad_txt", fenster.pfad_txt},
        {"Command1", fenster.Command1}, {"Auflisten_cmd", fenster.Auflisten_cmd},
        {"Text2", fenster.Text2},       {"Verschlüsseln_cmd", fenster.Verschlüsseln_cmd},
        {"Check1", fenster.Check1},     {"Liste1", fenster.Liste1},
    };
    // findChild looks controls up by object name, so each control must carry its own member name.
    for (const auto& [name, control] : namen) {
        EXPECT_EQ(fenster.findChild<QWidget*>(QString::fromUtf8(name)), control) << name;
    }
    for (QWidget* verborgen :
         {static_cast<QWidget*>(fenster.Auflisten_cmd),
          static_cast<QWidget*>(fenster.Verschlüsseln_cmd), static_cast<QWidget*>(fenster.Text2),
          static_cast<QWidget*>(fenster.Check1), static_cast<QWidget*>(fenster.Liste1)}) {
        EXPECT_FALSE(verborgen->isVisible()) << verborgen->objectName().toStdString();
    }
}

// The expected map starts from the plain tree and marks only the three files below the dream
// folder as cloaked, including the one in the "Alt" subfolder.
TEST_F(Reparatur, CloaksEveryFileBelowThePathOnceThenReportsAndEnds) {
    auto erwartet = abbild();
    for (const char* pfad :
         {"Anna/Traumordner/Alb/001_flug.exe", "Anna/Traumordner/Alb/002_see.exe",
          "Anna/Traumordner/Alb/Alt/003_alt.exe"}) {
        test::kloakiert_erwarten(erwartet, pfad);
    }
    // The program ends only once the message is closed.
    dialoge.bei_meldung = [this](const test::ScriptedDialoge::Meldung&) { EXPECT_EQ(beendet, 0); };
    ausführen(p.unter("Raderez/Anna/Traumordner"));

    // The picture file named like a dream is still plain, so the pass stays below the given path.
    EXPECT_EQ(abbild(), erwartet);
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Erfolgreich abgeschlossen!"));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::information);
    EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ok);
    EXPECT_EQ(dialoge.letzte().titel, QString());
    EXPECT_EQ(beendet, 1);
}

// The window must be the active one, or the key clicks reach no focused widget.
TEST_F(Reparatur, EnterInThePathBoxOrOnTheButtonRunsIt) {
    fenster.activateWindow();
    QApplication::setActiveWindow(&fenster);
    for (QWidget* ziel :
         {static_cast<QWidget*>(fenster.pfad_txt), static_cast<QWidget*>(fenster.Command1)}) {
        SCOPED_TRACE(ziel->objectName().toStdString());
        dialoge.leeren();
        beendet = 0;
        // A missing folder succeeds without renaming anything, so both rounds start from the same
        // tree.
        fenster.pfad_txt->setText(zu_qstring(p.unter("Raderez/Bert/Traumordner")));
        ziel->setFocus();
        QTest::keyClick(ziel, Qt::Key_Return);
        EXPECT_EQ(dialoge.texte(), QStringList{QStringLiteral("Erfolgreich abgeschlossen!")});
        EXPECT_EQ(beendet, 1);
    }
}

// The listing clears its placeholder item even when nothing is found.
TEST_F(Reparatur, MissingFolderRenamesNothingAndStillSucceeds) {
    const auto vorher = abbild();
    ausführen(p.unter("Raderez/Bert/Traumordner"));
    EXPECT_EQ(abbild(), vorher);
    EXPECT_EQ(fenster.Liste1->count(), 0);
    EXPECT_EQ(dialoge.texte(), QStringList{QStringLiteral("Erfolgreich abgeschlossen!")});
    EXPECT_EQ(beendet, 1);
}

// The file name is already the cloaked form of another name, so cloaking it fails and it is
// counted as skipped.
TEST_F(Reparatur, SkippedFilesAreCountedBeforeTheSuccessMessage) {
    // An already cloaked name cannot be cloaked twice: it keeps its name.
    p.datei("Raderez/Anna/Traumordner/Alb/" + verschlüsseln("004_alt.exe").text, "4");
    ausführen(p.unter("Raderez/Anna/Traumordner"));
    // The skip report comes first, with "\r" as its line break, and the success message follows
    // it.
    EXPECT_EQ(dialoge.texte(),
              (QStringList{QStringLiteral("1 Datei(en) konnte(n) nicht umbenannt werden.\r"
                                          "Sie behalten ihren bisherigen Namen."),
                           QStringLiteral("Erfolgreich abgeschlossen!")}));
    EXPECT_TRUE(dateisystem::datei_existiert(p.unter("Raderez/Anna/Traumordner/Alb/") +
                                             verschlüsseln("004_alt.exe").text));
    EXPECT_EQ(beendet, 1);
}

TEST_F(Reparatur, EmptyPathAndTheRootAreRefusedWithoutRenamingAnything) {
    const auto vorher = abbild();
    struct Fall {
        std::string pfad;
        QString meldung;
    };
    const QString leer = QStringLiteral("Bitte gib den Pfad zum \"Traumordner\" an!");
    const QString wurzel = QStringLiteral("Das Stammverzeichnis kann nicht bearbeitet werden!\r"
                                          "Bitte gib den Pfad zum \"Traumordner\" an.");
    // As many ".." as the test folder is deep: the root, wherever the temporary folders lie. A
    // fixed count could name a real folder above them, and the run would rename its files.
    std::string hinauf = p.pfad();
    // One ".." per slash in the folder path: a path such as "/tmp/x" has two slashes, so
    // "/tmp/x/../.." names the root.
    for (auto tiefe = std::count(p.pfad().begin(), p.pfad().end(), '/'); tiefe > 0; --tiefe) {
        hinauf += "/..";
    }
    // A link inside the test folder that leads to the root, so the check must resolve links.
    std::filesystem::create_directory_symlink("/", p.unter("Wurzel"));
    const Fall fälle[] = {
        {"", leer},
        {"   ", leer},
        {"/", wurzel},
        {"//", wurzel},
        {hinauf, wurzel},
        {p.unter("Wurzel"), wurzel},
        {p.unter("wurzel/tmp/.."), wurzel},
    };
    // A path the check let through would have the window rename every file of the machine:
    // stop before any click.
    for (const auto& fall : fälle) {
        // Checked on the bare function first, so a path it wrongly accepts fails the test before
        // the window could rename anything.
        ASSERT_NE(startordner_prüfen(fall.pfad), Startordner::in_ordnung) << fall.pfad;
    }
    for (const auto& fall : fälle) {
        SCOPED_TRACE("path \"" + fall.pfad + "\"");
        dialoge.leeren();
        ausführen(fall.pfad);
        ASSERT_EQ(dialoge.meldungen.size(), 1u);
        EXPECT_EQ(dialoge.letzte().text, fall.meldung);
        EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
        // A refusal only shows the error and never ends the program.
        EXPECT_EQ(beendet, 0);
        // Nothing was listed, so no pass can rename anything.
        ASSERT_EQ(fenster.Liste1->count(), 1);
        EXPECT_EQ(fenster.Liste1->item(0)->text(), QStringLiteral("Liste1"));

        // The hidden listing refuses the path as well.
        fenster.Auflisten_cmd->click();
        EXPECT_EQ(fenster.Liste1->count(), 0);
        // The placeholder is put back so that the next case's check on the list holds again.
        fenster.Liste1->addItem(QStringLiteral("Liste1"));
    }
    EXPECT_EQ(abbild(), vorher);
    // An ordinary data folder still passes, so the check does not refuse everything.
    EXPECT_EQ(startordner_prüfen(p.unter("Raderez")), Startordner::in_ordnung);
}

TEST_F(Reparatur, WhileVelmoraRunsOnTheDataRootNothingIsRenamed) {
    const auto vorher = abbild();
    // The resolved program folder is what the lock is keyed on in both this test and the window.
    const auto ordner = dateisystem::auflösen(p.pfad());
    // A link from outside the program folder: the lister follows such a link.
    QTemporaryDir draußen;
    const std::string verknüpfung = draußen.path().toStdString() + "/Tagebuch";
    // A link from a temporary folder elsewhere into the data root, so the lock check must resolve
    // links before comparing.
    std::filesystem::create_directory_symlink(ordner / "Raderez", verknüpfung);
    // This test holds the data root in place of a running Velmora.
    auto velmora = std::make_unique<dateisystem::Programmsperre>(ordner);
    ASSERT_EQ(velmora->stand(), dateisystem::Programmsperre::Stand::genommen);
    // Every way of naming a folder in the data root, and the folder that holds it.
    const std::string pfade[] = {
        p.unter("Raderez/Anna/Traumordner"),    p.unter("Raderez/Anna/Traumordner/Alb/"),
        p.unter("raderez/ANNA/traumordner"),    verknüpfung + "/Anna/Traumordner",
        p.unter("Raderez/Anna/Traumordner/.."), p.pfad(),
    };
    for (const auto& pfad : pfade) {
        SCOPED_TRACE("path \"" + pfad + "\"");
        dialoge.leeren();
        ausführen(pfad);
        ASSERT_EQ(dialoge.meldungen.size(), 1u);
        EXPECT_EQ(dialoge.letzte().text,
                  QStringLiteral("Velmora läuft noch. Bitte zuerst Velmora beenden."));
        EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
        // Unlike the other errors, this one has a title.
        EXPECT_EQ(dialoge.letzte().titel, QStringLiteral("Velmora"));
        EXPECT_EQ(beendet, 0);
    }
    EXPECT_EQ(abbild(), vorher);

    // Once Velmora has ended, the same window goes on, and holds the data root through its pass.
    velmora.reset();
    dialoge.leeren();
    dialoge.bei_meldung = [&](const test::ScriptedDialoge::Meldung&) {
        // The window holds the lock itself while its pass runs, checked at the moment its message
        // is shown.
        EXPECT_TRUE(dateisystem::gesperrt(ordner));
    };
    ausführen(p.unter("Raderez/Anna/Traumordner"));
    EXPECT_EQ(dialoge.texte(), QStringList{QStringLiteral("Erfolgreich abgeschlossen!")});
    EXPECT_NE(abbild(), vorher);
    EXPECT_EQ(beendet, 1);
    // The window releases its lock once it has ended.
    EXPECT_FALSE(dateisystem::gesperrt(ordner));
}

TEST_F(Reparatur, AVelmoraOnAnotherDataRootIsNoHindrance) {
    test::TempProgrammordner anderer;
    // A lock on a different resolved folder does not block a run on this one.
    const dateisystem::Programmsperre velmora(dateisystem::auflösen(anderer.pfad()));
    ASSERT_EQ(velmora.stand(), dateisystem::Programmsperre::Stand::genommen);
    ausführen(p.unter("Raderez/Anna/Traumordner"));
    EXPECT_EQ(dialoge.texte(), QStringList{QStringLiteral("Erfolgreich abgeschlossen!")});
    EXPECT_EQ(beendet, 1);
}

// The real program on the same copied program folder, then killed: Rescora refuses while it
// runs and works once it is gone.
TEST_F(Reparatur, RefusesWhileTheRealVelmoraRunsAndWorksAfterItsKill) {
    const auto ordner = dateisystem::auflösen(p.pfad());
    const auto vorher = abbild();
    test::Programmlauf velmora(test::velmora_kopieren(ordner));
    // Waits until the started process holds the lock; its output is printed if it never does.
    ASSERT_TRUE(velmora.warten_bis_gesperrt(ordner)) << velmora.ausgabe().toStdString();

    ausführen(p.unter("Raderez/Anna/Traumordner"));
    EXPECT_EQ(dialoge.texte(),
              QStringList{QStringLiteral("Velmora läuft noch. Bitte zuerst Velmora beenden.")});
    EXPECT_EQ(abbild(), vorher);

    // After the kill the lock is free again, so the same path now succeeds.
    velmora.töten();
    dialoge.leeren();
    ausführen(p.unter("Raderez/Anna/Traumordner"));
    EXPECT_EQ(dialoge.texte(), QStringList{QStringLiteral("Erfolgreich abgeschlossen!")});
    EXPECT_NE(abbild(), vorher);
}

TEST(RescoraThenLogin, EveryDreamShowsUnderItsFormerTitle) {
    test::TempProgrammordner p;
    test::ScriptedDialoge dialoge;
    Sitzung sitzung(Datenbaum(p.pfad()), dialoge, [] {});
    // The profile is created first; the folder list and dream files written after it overwrite and
    // extend what creation left.
    ASSERT_EQ(profil_erstellen(sitzung.baum(), "Anna", "geheim"), Erstellung::angelegt);
    p.datei("Raderez/Anna/Ordner.exe", "Alb\r\nKlar\r\n");
    p.ordner("Raderez/Anna/Traumordner/Alb");
    p.ordner("Raderez/Anna/Traumordner/Klar");
    const char* träume[] = {"Alb/001_flug.exe", "Alb/002_see.exe", "Klar/003_berg.exe"};
    for (const char* traum : träume) {
        p.datei(std::string("Raderez/Anna/Traumordner/") + traum, traum);
    }
    // The plain tree, compared again after login to see every name restored.
    const auto plain = test::baum_abbild(p.unter("Raderez"));

    int beendet = 0;
    Reparaturfenster rescora(dialoge, p.pfad(), [&] { ++beendet; });
    rescora.pfad_txt->setText(zu_qstring(p.unter("Raderez/Anna/Traumordner")));
    rescora.Command1->click();
    ASSERT_EQ(beendet, 1);
    // The repair has cloaked the tree before anyone logs in.
    EXPECT_NE(test::baum_abbild(p.unter("Raderez")), plain);

    Login& login = sitzung.fenster<Login>();
    login.show();
    login.text_name->setText(QStringLiteral("Anna"));
    login.text_passwort->setText(QStringLiteral("geheim"));
    login.Command1->click();
    Form3* f = sitzung.geladen<Form3>();
    ASSERT_NE(f, nullptr);
    // Logging in turns the tree back into exactly the plain state the repair started from.
    EXPECT_EQ(test::baum_abbild(p.unter("Raderez")), plain);
    QStringList gesehen;
    // Choosing each folder row fills the dream list with that folder's dreams, read here as
    // folder/name pairs.
    for (int ordner = 0; ordner < f->List1->count(); ++ordner) {
        f->List1->setCurrentRow(ordner);
        for (int i = 0; i < f->List3->count(); ++i) {
            gesehen << f->List1->item(ordner)->text() + QLatin1Char('/') +
                           f->List3->item(i)->text();
        }
    }
    EXPECT_EQ(gesehen,
              (QStringList{QStringLiteral("Alb/001_flug.exe"), QStringLiteral("Alb/002_see.exe"),
                           QStringLiteral("Klar/003_berg.exe")}));
    // The whole flow shows only the repair's success message; login adds none.
    EXPECT_EQ(dialoge.texte(), QStringList{QStringLiteral("Erfolgreich abgeschlossen!")});
    test::aufräumen();
}
