/*
 * Tests the library window Form3 through the Bibliothek fixture: its texts and layout, how clicks
 * on the folder list List1 fill the dream list List3 and switch the buttons on and off, keyboard
 * focus, and leaving with cloaking. Two plain tests call deutsch_sortieren directly. Each fixture
 * test first writes the folder list and folders with ordner_anlegen and only then opens the
 * window, so the window reads what is on disk at that moment. Dialog answers and inputs must be
 * queued on dialoge before the click that asks for them.
 */
#include "cloaking/ui/tool_frame.h"
#include "editor/ui/form1.h"
#include "library/library_fixture.h"
#include "store/codecs.h"
#include "store/dream_list.h"

#include <QScreen>

#include <functional>

using namespace velmora;
using test::Bibliothek;

namespace {

// Button captions; aktive_knöpfe results are compared with lists of these, always in the order of
// the knöpfe table below.
const QString ordner_erstellen = QStringLiteral("Ordner erstellen");
const QString ordner_löschen = QStringLiteral("Ordner löschen");
const QString neuer_traum = QStringLiteral("Neuen Traum eintragen");
const QString traum_löschen = QStringLiteral("Traum löschen");
const QString umbenennen = QStringLiteral("Traum umbenennen");
const QString ansehen = QStringLiteral("Traum ansehen");
const QString statistiken = QStringLiteral("Statistiken");
const QString beenden = QStringLiteral("Programm beenden");

} // namespace

// The tolerance of one pixel in Manhattan distance allows for an odd width or height, which puts
// the integer centre half a pixel off.
TEST_F(Bibliothek, StandsCentredOnTheScreenBeforeItIsShown) {
    ordner_anlegen("", {});
    // Fetched through sitzung.fenster rather than öffnen, so the first check sees the geometry
    // before any show.
    Form3& f = sitzung.fenster<Form3>();
    const QPoint mitte = f.screen()->availableGeometry().center();
    EXPECT_LE((f.geometry().center() - mitte).manhattanLength(), 1);
    f.show();
    QApplication::processEvents();
    // Checked again after processEvents, so moving the window once it is shown would fail here.
    EXPECT_LE((f.geometry().center() - mitte).manhattanLength(), 1);
}

TEST_F(Bibliothek, LoadsWithDesignTextsFolderListAndInitialButtonStates) {
    // CRLF line ends; the blank line in the file must survive as an empty entry, as the check near
    // the end expects.
    ordner_anlegen("Klar\r\n\r\nAlb\r\n", {"Klar", "Alb"});
    Form3& f = öffnen();

    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    // Equal minimum and maximum size leave the user nothing to resize.
    EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "fixed size";
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Du hast folgende Ordner:"));
    EXPECT_EQ(f.Label2->toolTip(),
              QStringLiteral("Anklicken zum Einsehen & Doppelklick zum Öffnen"));
    EXPECT_EQ(f.Label1->text(),
              QStringLiteral("Darin befinden sich diese Träume: (alphabetisch geordnet)"));
    EXPECT_EQ(f.Label1->toolTip(), QStringLiteral("Doppelklick zum Öffnen"));
    // isVisibleTo asks whether Frame1 would appear together with the window, which works even
    // while the window itself is hidden.
    EXPECT_FALSE(f.Frame1->isVisibleTo(&f));
    // Other windows and the tests find the controls by these names.
    const std::pair<const char*, QString> knöpfe[] = {
        {"hinzufügen_cmd", ordner_erstellen},
        {"löschen_cmd", ordner_löschen},
        {"Command3", neuer_traum},
        {"träume_löschen_cmd", traum_löschen},
        {"Command4", umbenennen},
        {"Command2", ansehen},
        {"Command5", statistiken},
        {"Command1", beenden},
    };
    // ASSERT stops at the first missing button, because the text check after it would otherwise
    // dereference null.
    for (const auto& [name, text] : knöpfe) {
        const auto* knopf = f.findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(knopf, nullptr) << name;
        EXPECT_EQ(knopf->text(), text) << name;
    }
    for (const char* name : {"Label1", "Label2"}) {
        EXPECT_NE(f.findChild<QLabel*>(QString::fromUtf8(name)), nullptr) << name;
    }
    for (const char* name : {"List1", "List3"}) {
        EXPECT_NE(f.findChild<QListWidget*>(QString::fromUtf8(name)), nullptr) << name;
    }
    // Frame1 must be reachable by its object name and be the same object as the member.
    EXPECT_EQ(f.findChild<Werkzeugrahmen*>(QStringLiteral("Frame1")), f.Frame1);
    // Each list is named after the heading above it: List1 after Label2, List3 after Label1.
    EXPECT_EQ(f.List1->accessibleName(), f.Label2->text());
    EXPECT_EQ(f.List3->accessibleName(), f.Label1->text());

    // File order, the empty line as an empty entry.
    EXPECT_EQ(einträge(*f.List1),
              (QStringList{QStringLiteral("Klar"), QString(), QStringLiteral("Alb")}));
    // No folder is chosen yet, so the dream list is empty and only the three buttons that need no
    // folder are on.
    EXPECT_EQ(f.List3->count(), 0);
    EXPECT_EQ(aktive_knöpfe(f), (QStringList{ordner_erstellen, statistiken, beenden}));
}

// The right heading broke onto a second line over the picture and stood a line lower than the
// left one.
TEST_F(Bibliothek, BothHeadingsStandLevelEachOnOneLineAndWhole) {
    ordner_anlegen("Klar\r\n", {"Klar"});
    Form3& f = öffnen();
    // Per heading: no wrapping, room for the whole text plus the margin on both sides, and a
    // height under two line spacings, which means one line.
    for (QLabel* kopf : {f.Label2, f.Label1}) {
        SCOPED_TRACE(kopf->text().toStdString());
        EXPECT_FALSE(kopf->wordWrap());
        EXPECT_GE(kopf->contentsRect().width(),
                  kopf->fontMetrics().horizontalAdvance(kopf->text()) + kopf->margin() * 2)
            << "the heading is not cut";
        EXPECT_LT(kopf->contentsRect().height(), 2 * kopf->fontMetrics().lineSpacing());
    }
    EXPECT_EQ(f.Label1->geometry().top(), f.Label2->geometry().top());
    EXPECT_EQ(f.Label1->height(), f.Label2->height());
    // Still on a screen of 1024 x 768 pixels, and the two lists still as high as each other.
    EXPECT_LE(f.width(), 1024);
    // The lists are checked the same way, so a heading shifted down cannot push one list lower
    // than the other.
    EXPECT_EQ(f.List1->geometry().top(), f.List3->geometry().top());
    EXPECT_EQ(f.List1->height(), f.List3->height());
}

TEST_F(Bibliothek, UserWithoutFoldersSeesAnEmptyList) {
    ordner_anlegen("", {});
    Form3& f = öffnen();
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_EQ(aktive_knöpfe(f), (QStringList{ordner_erstellen, statistiken, beenden}));
}

TEST_F(Bibliothek, FolderChoiceListsOrdinaryFilesInLowerCaseInGermanOrder) {
    // Leer stays empty, and Klar/Unter is a subfolder whose file must not show up in Klar's list.
    ordner_anlegen("Leer\r\nKlar\r\n", {"Leer", "Klar", "Klar/Unter"});
    // Mixed case, umlauts, a hidden dot file and a file in a subfolder; only the five visible
    // top-level files may be listed.
    for (const char* name : {"zebra.exe", "Baum.exe", "Adler.exe", "bär.exe", "Ärger.exe",
                             ".versteckt.exe", "Unter/tief.exe"}) {
        p.datei("Raderez/Anna/Traumordner/Klar/" + cp1252(name), "x");
    }
    Form3& f = öffnen();

    anklicken(*f.List1, 1);
    EXPECT_EQ(sitzung.zustand.aktueller_ordner, "Klar");
    // Lower-cased and ordered with ä counted as a: ärger comes before bär, and bär before baum
    // because the r of bar comes before the u of baum.
    EXPECT_EQ(einträge(*f.List3),
              (QStringList{QStringLiteral("adler.exe"), QStringLiteral("ärger.exe"),
                           QStringLiteral("bär.exe"), QStringLiteral("baum.exe"),
                           QStringLiteral("zebra.exe")}));
    // With a folder chosen but no dream, the folder delete and new dream buttons come on as well.
    EXPECT_EQ(aktive_knöpfe(f),
              (QStringList{ordner_erstellen, ordner_löschen, neuer_traum, statistiken, beenden}));

    // Choosing a dream adds the three dream buttons.
    anklicken(*f.List3, 0);
    EXPECT_EQ(aktive_knöpfe(f),
              (QStringList{ordner_erstellen, ordner_löschen, neuer_traum, traum_löschen, umbenennen,
                           ansehen, statistiken, beenden}));

    // Another folder: its (empty) list, while the dream buttons stay as they were.
    anklicken(*f.List1, 0);
    EXPECT_EQ(sitzung.zustand.aktueller_ordner, "Leer");
    EXPECT_EQ(f.List3->count(), 0);
    // The dream buttons are not reset when the folder changes, even though List3 is now empty.
    EXPECT_TRUE(f.Command2->isEnabled());
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST(DreamList, GermanOrderIgnoresCase) {
    // "ol" comes after "Öl" here, so the result shows the tie-break itself rather than the input
    // order.
    std::vector<std::string> namen = {cp1252("Zoo"), "b", cp1252("ärger"), "A", cp1252("Öl"), "ol"};
    deutsch_sortieren(namen);
    // Case is ignored and umlauts count as their base letter; "ol" and "Öl" tie on that, and the
    // plain form comes first.
    EXPECT_EQ(namen, (std::vector<std::string>{"A", cp1252("ärger"), "b", "ol", cp1252("Öl"),
                                               cp1252("Zoo")}));
}

TEST(DreamList, ATitleComesBeforeTheLongerTitlesItBegins) {
    // The result shows that a title comes before any longer title it begins, that '.' sorts before
    // '_' and '_' before letters, and that digits compare one character at a time, so flug_10
    // comes before flug_2.
    std::vector<std::string> namen = {"flug_2.exe", "flug_10.exe", "flug.exe", "flugzeug.exe",
                                      "flug",       "a_b.exe",     "a.exe"};
    deutsch_sortieren(namen);
    EXPECT_EQ(namen, (std::vector<std::string>{"a.exe", "a_b.exe", "flug", "flug.exe",
                                               "flug_10.exe", "flug_2.exe", "flugzeug.exe"}));
}

TEST_F(Bibliothek, FolderMissingOnDiskOrNamedOutsideTheTreeListsNothing) {
    // Weg has no folder on disk, and ".." would name the folder above Traumordner, where datei.exe
    // lies.
    ordner_anlegen("Weg\r\n..\r\n", {});
    p.datei("Raderez/Anna/Traumordner/datei.exe", "x");
    Form3& f = öffnen();

    anklicken(*f.List1, 0);
    EXPECT_EQ(f.List3->count(), 0);
    // A missing folder still gets a new dream.
    EXPECT_TRUE(f.Command3->isEnabled());

    // ".." would list the user folder itself; it lists nothing and gets no new dream.
    anklicken(*f.List1, 1);
    EXPECT_EQ(f.List3->count(), 0);
    // For ".", new dream goes off while folder delete stays on, so the bad entry can still be
    // removed.
    EXPECT_FALSE(f.Command3->isEnabled());
    EXPECT_TRUE(f.löschen_cmd->isEnabled());
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Bibliothek, TakingTheFolderChoiceBackTurnsTheFolderButtonsOff) {
    ordner_anlegen("Alb\r\nKlar\r\n", {"Alb", "Klar"});
    Form3& f = öffnen();
    anklicken(*f.List1, 1);
    ASSERT_TRUE(f.Command3->isEnabled());

    // Ctrl and a click on the chosen folder leave no folder chosen: a new dream would have no
    // folder to go to.
    QTest::mouseClick(f.List1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      f.List1->visualItemRect(f.List1->item(1)).center());
    // Guards the premise that Ctrl-click removes the choice in this list; without it, the button
    // check would prove nothing.
    ASSERT_TRUE(f.List1->selectedItems().isEmpty());
    EXPECT_EQ(aktive_knöpfe(f), (QStringList{ordner_erstellen, statistiken, beenden}));

    anklicken(*f.List1, 1);
    EXPECT_EQ(aktive_knöpfe(f),
              (QStringList{ordner_erstellen, ordner_löschen, neuer_traum, statistiken, beenden}));
}

TEST_F(Bibliothek, AClickOnTheChosenFolderShowsWhatItHoldsNow) {
    ordner_anlegen("Alb\r\nKlar\r\n", {"Alb", "Klar"});
    p.datei("Raderez/Anna/Traumordner/Klar/001_flug.exe", "x");
    Form3& f = öffnen();
    anklicken(*f.List1, 1);
    ASSERT_EQ(einträge(*f.List3), QStringList{QStringLiteral("001_flug.exe")});

    // The file is added after the first listing, and a second click on the same row must show it,
    // so the folder is read again on each click.
    p.datei("Raderez/Anna/Traumordner/Klar/002_see.exe", "x");
    anklicken(*f.List1, 1);
    EXPECT_EQ(einträge(*f.List3),
              (QStringList{QStringLiteral("001_flug.exe"), QStringLiteral("002_see.exe")}));

    // Chosen with the keyboard, then clicked: the click still chooses again.
    f.List1->setFocus();
    // Up moves the choice from Klar to Alb by keyboard, and the state follows.
    QTest::keyClick(f.List1, Qt::Key_Up);
    ASSERT_EQ(sitzung.zustand.aktueller_ordner, "Alb");
    p.datei("Raderez/Anna/Traumordner/Alb/003_berg.exe", "x");
    // A click on the row the keyboard already chose must still read the folder again.
    anklicken(*f.List1, 0);
    EXPECT_EQ(einträge(*f.List3), QStringList{QStringLiteral("003_berg.exe")});
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Bibliothek, NewDreamOpensTheEditorForTheChosenFolder) {
    ordner_anlegen("Alb\r\nKlar\r\n", {"Alb", "Klar"});
    Form3& f = öffnen();
    anklicken(*f.List1, 1);
    // With the state cleared, the button has to take the folder from List1's choice again.
    sitzung.zustand.aktueller_ordner.clear();

    f.Command3->click();
    EXPECT_EQ(sitzung.zustand.aktueller_ordner, "Klar");
    // Form3 is unloaded and Form1 is loaded and shown in its place.
    EXPECT_EQ(sitzung.geladen<Form3>(), nullptr);
    ASSERT_NE(sitzung.geladen<Form1>(), nullptr);
    EXPECT_TRUE(sitzung.geladen<Form1>()->isVisible());
    // Form1 is unloaded so it does not outlive the test.
    sitzung.entladen(*sitzung.geladen<Form1>());
}

TEST_F(Bibliothek, LeavingAsksAndOnYesCloaksEveryDreamNameAndEnds) {
    ordner_anlegen("Klar\r\n", {"Klar", "Klar/Unter"});
    p.datei("Raderez/Anna/Traumordner/Klar/001_see.exe", "1");
    p.datei("Raderez/Anna/Traumordner/Klar/Unter/002_tief.exe", "2");
    // Statistiken and Bilder stay as they are, including a picture that shares a dream's name;
    // only names below Traumordner are cloaked.
    p.datei("Raderez/Anna/Statistiken/1.1.2020.exe", "s");
    p.datei("Raderez/Anna/Bilder/001_see.exe", "b");
    const auto vorher = test::baum_abbild(p.unter("Raderez"));
    Form3& f = öffnen();

    // First the answer is no: one question with yes and no buttons and an empty title, nothing
    // ends, the tree is unchanged and the window stays.
    dialoge.antworten({Antwort::nein});
    f.Command1->click();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Ausloggen und Programm beenden?"));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::frage);
    EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ja_nein);
    EXPECT_EQ(dialoge.letzte().titel, QString());
    EXPECT_FALSE(beendet);
    EXPECT_EQ(test::baum_abbild(p.unter("Raderez")), vorher);
    EXPECT_TRUE(f.isVisible());

    dialoge.antworten({Antwort::ja});
    f.Command1->click();
    EXPECT_TRUE(beendet);
    // The yes run adds only its question, with no report of files left out.
    EXPECT_EQ(dialoge.meldungen.size(), 2u) << "nothing skipped, no further message";
    auto erwartet = vorher;
    // Only the two dream files change, and the one in the subfolder is included.
    test::kloakiert_erwarten(erwartet, "Anna/Traumordner/Klar/001_see.exe");
    test::kloakiert_erwarten(erwartet, "Anna/Traumordner/Klar/Unter/002_tief.exe");
    EXPECT_EQ(test::baum_abbild(p.unter("Raderez")), erwartet);
}

TEST_F(Bibliothek, EnterPressesTheButtonThatHasTheFocus) {
    ordner_anlegen("Alb\r\n", {"Alb"});
    Form3& f = öffnen();
    f.activateWindow();
    // The window must be active for key events to reach the focused button.
    QApplication::setActiveWindow(&f);

    f.hinzufügen_cmd->setFocus();
    dialoge.eingaben({QStringLiteral("Klar")});
    // Return presses the focused button; the queued input is the new folder's name, which is
    // appended to the list and to the file with CRLF.
    QTest::keyClick(f.hinzufügen_cmd, Qt::Key_Return);
    EXPECT_EQ(einträge(*f.List1), (QStringList{QStringLiteral("Alb"), QStringLiteral("Klar")}));
    EXPECT_EQ(ordnerliste(), "Alb\r\nKlar\r\n");

    f.Command1->setFocus();
    dialoge.antworten({Antwort::nein});
    // Enter presses the button too; answering no leaves the program running.
    QTest::keyClick(f.Command1, Qt::Key_Enter);
    EXPECT_EQ(dialoge.texte(), QStringList{QStringLiteral("Ausloggen und Programm beenden?")});
    EXPECT_FALSE(beendet);
}

// A keyboard user must see which control takes his keys: a list with the focus stands out from
// the same list without it, also when it is empty.
TEST_F(Bibliothek, TheListWithTheFocusStandsOut) {
    ordner_anlegen("", {});
    Form3& f = öffnen();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    // Waits until the window is truly active, since focus drawing can depend on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    for (QListWidget* liste : {f.List1, f.List3}) {
        SCOPED_TRACE(liste->objectName().toStdString());
        // Focus goes elsewhere first, so one grab shows the list without focus and the next grab
        // shows it with focus.
        f.hinzufügen_cmd->setFocus();
        const QImage ohne = liste->grab().toImage();
        liste->setFocus();
        ASSERT_TRUE(liste->hasFocus());
        EXPECT_NE(liste->grab().toImage(), ohne);
    }
}

// A button turned off after its work hands the focus to the list it acts on, not to whatever
// control comes next ("Statistiken" after the dream buttons, the dream list after the folder
// buttons), so the keyboard user goes on where he works.
TEST_F(Bibliothek, AButtonTurnedOffAfterItsWorkHandsTheFocusToItsList) {
    // Per case: a pointer to the button, a pointer to the list that should receive the focus, and
    // the answers to queue.
    struct Fall {
        const char* was;
        QPushButton* Form3::*knopf;
        QListWidget* Form3::*liste;
        std::function<void(test::ScriptedDialoge&)> antworten;
    };
    // Delete cases are run with both yes and no, since the button must turn off and hand over the
    // focus even when the user keeps the item.
    const Fall fälle[] = {
        {"rename", &Form3::Command4, &Form3::List3,
         [](test::ScriptedDialoge& d) { d.eingaben({QStringLiteral("neu")}); }},
        {"delete dream", &Form3::träume_löschen_cmd, &Form3::List3,
         [](test::ScriptedDialoge& d) { d.antworten({Antwort::ja}); }},
        {"keep dream", &Form3::träume_löschen_cmd, &Form3::List3,
         [](test::ScriptedDialoge& d) { d.antworten({Antwort::nein}); }},
        {"delete folder", &Form3::löschen_cmd, &Form3::List1,
         [](test::ScriptedDialoge& d) { d.antworten({Antwort::ja}); }},
        {"keep folder", &Form3::löschen_cmd, &Form3::List1,
         [](test::ScriptedDialoge& d) { d.antworten({Antwort::nein}); }},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        // Each case builds a fresh tree and window, and the end of the loop tears it all down, so
        // no case sees another's leftovers.
        ordner_anlegen("Alb\r\n", {"Alb"});
        p.datei("Raderez/Anna/Traumordner/Alb/flug.exe", "x\r\n");
        Form3& f = öffnen();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        anklicken(*f.List1, 0);
        anklicken(*f.List3, 0);
        QPushButton* knopf = f.*fall.knopf;
        ASSERT_TRUE(knopf->isEnabled());
        knopf->setFocus();
        fall.antworten(dialoge);
        // Space presses the focused button the way a keyboard user would.
        QTest::keyClick(knopf, Qt::Key_Space);
        EXPECT_FALSE(knopf->isEnabled());
        // Checked for null first, because the failure message reads the focus widget's name.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), f.*fall.liste)
            << QApplication::focusWidget()->objectName().toStdString();
        sitzung.entladen(f);
        test::aufräumen();
        dialoge.leeren();
    }
}
