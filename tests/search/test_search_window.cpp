/*
 * Drives the search window Form2 through its steps. It opens over a disabled editor with the
 * folder list in Frame4; choosing a folder moves on to the word frame Frame5; OK runs a word or a
 * name search. The result shows in Frame2, with List1 listing the folder and List2 the hits. Each
 * test writes a folder list and dream files through the Suchfenster fixture, then checks which
 * frames and buttons are visible, the label texts and the list contents. Command2 goes back to
 * step one and keeps the word, the search kind and the path; every way of leaving the window
 * enables the editor again.
 */
#include "search/search_fixture.h"

#include <QElapsedTimer>
#include <QKeySequence>

#include <functional>

using namespace velmora;
using test::eintrag_mit;
using test::Suchfenster;

namespace {

// The names of the frames and buttons that are to be visible, separated by blanks.
QStringList sichtbar_sind(const char* namen) {
    // The result is compared as a list with sichtbar(f), so the names must come in the order that
    // sichtbar gives; a double blank would add an empty name.
    return QString::fromUtf8(namen).split(QLatin1Char(' '));
}

} // namespace

TEST_F(Suchfenster, OpensOverTheDisabledEditorWithTheDesignOfStepOne) {
    // The folder list holds an empty line and a name with a blank and an umlaut. List3 shows all
    // three lines as written, although only Klar exists on disk.
    ordner_anlegen(cp1252("Klar\r\n\r\nAlb träume\r\n"), {"Klar"});
    Form2& f = suchfenster_öffnen();

    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(editor().isEnabled());
    EXPECT_TRUE(editor().isVisible());
    // The window has no close button and no minimise or maximise buttons, and its size is fixed.
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "fixed size";

    const std::pair<QGroupBox*, QString> rahmen[] = {
        {f.Frame4, QStringLiteral("Schritt1: Wähle einen Ordner, in dem nach dem Schlüsselwort "
                                  "gesucht werden soll")},
        {f.Frame5, QStringLiteral("Schritt2: Schlüsselwort festlegen (Groß-Kleinschreibung "
                                  "beachten)")},
        {f.Frame2, QStringLiteral("Ergebnis:")},
        {f.Frame3, QString()},
    };
    for (const auto& [r, titel] : rahmen) {
        EXPECT_EQ(r->title(), titel) << r->objectName().toStdString();
    }
    const std::pair<QAbstractButton*, QString> knöpfe[] = {
        {f.Option1, QStringLiteral("Nach Wort in der Datei suchen")},
        {f.Option2, QStringLiteral("Nach Dateiname suchen (z.B. Traum)")},
        {f.Command6, QStringLiteral("OK")},
        {f.Command5, QStringLiteral("Markierten Traum &laden")},
        {f.Command2, QStringLiteral("&Neue Suchanfrage starten")},
        {f.Command3, QStringLiteral("Suchen &beenden")},
    };
    for (const auto& [knopf, text] : knöpfe) {
        EXPECT_EQ(knopf->text(), text) << knopf->objectName().toStdString();
    }
    EXPECT_EQ(QKeySequence::mnemonic(f.Command5->text()), QKeySequence(QStringLiteral("Alt+L")));
    EXPECT_EQ(QKeySequence::mnemonic(f.Command2->text()), QKeySequence(QStringLiteral("Alt+N")));
    EXPECT_EQ(QKeySequence::mnemonic(f.Command3->text()), QKeySequence(QStringLiteral("Alt+B")));
    EXPECT_EQ(f.Label1->text(),
              QStringLiteral("In diesem Ordner befinden sich folgende Traumdateien:"));
    EXPECT_EQ(f.Label2->text(),
              QStringLiteral("Das Wort ' ' wurde in folgenden Traumdateien gefunden:"));
    // These widgets are all inside the window, including those not yet visible.
    for (const QWidget* teil : std::initializer_list<const QWidget*>{
             f.List3, f.Option1, f.Option2, f.Text2, f.Command6, f.Text1}) {
        EXPECT_TRUE(f.isAncestorOf(teil));
    }
    EXPECT_EQ(f.List3->parentWidget(), f.Frame4);
    EXPECT_EQ(f.Text2->parentWidget(), f.Frame5);
    EXPECT_EQ(f.Text1->parentWidget(), f.Frame5);
    EXPECT_EQ(f.List2->parentWidget(), f.Frame2);
    EXPECT_EQ(f.Command3->parentWidget(), f.Frame3);
    EXPECT_FALSE(f.Text2->accessibleName().isEmpty());
    EXPECT_EQ(f.List1->accessibleName(), f.Label1->text());

    // At step one only the folder frame, Frame3 and its button Command3 are visible.
    EXPECT_EQ(sichtbar(f), sichtbar_sind("Frame4 Frame3 Command3"));
    EXPECT_TRUE(f.Option1->isChecked());
    EXPECT_FALSE(f.Option2->isChecked());
    EXPECT_TRUE(f.Text2->text().isEmpty());
    // Text1 will hold the chosen folder's path; it is read only and starts hidden and empty.
    EXPECT_FALSE(f.Text1->isVisibleTo(&f));
    EXPECT_TRUE(f.Text1->isReadOnly());
    EXPECT_TRUE(f.Text1->text().isEmpty());
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_EQ(f.List2->count(), 0);
    // The folder list line by line, unchanged and in its order.
    EXPECT_EQ(einträge(*f.List3),
              (QStringList{QStringLiteral("Klar"), QString(), QStringLiteral("Alb träume")}));
    EXPECT_TRUE(dialoge.meldungen.empty());

    // The two option buttons act as one group: checking one clears the other.
    f.Option2->setChecked(true);
    EXPECT_FALSE(f.Option1->isChecked()) << "the two kinds of search exclude each other";

    // Command3 unloads the window and enables the editor again.
    f.Command3->click();
    EXPECT_EQ(sitzung.geladen<Form2>(), nullptr);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(editor().isEnabled());
}

TEST_F(Suchfenster, ADoubleClickOrEnterChoosesTheFolderAClickOnlyMarksIt) {
    ordner_anlegen("Alb\r\nKlar\r\n", {"Alb", "Klar"});
    Form2& f = suchfenster_öffnen();

    // A single click only marks the row: the window stays at step one and no path is set.
    anklicken(*f.List3, 1);
    EXPECT_EQ(sichtbar(f), sichtbar_sind("Frame4 Frame3 Command3"));
    EXPECT_TRUE(f.Text1->text().isEmpty());

    // A double click moves to step two, sets Text1 to Klar's path with a trailing slash, and puts
    // the focus in the word field.
    doppelklick(*f.List3, 1);
    EXPECT_EQ(sichtbar(f), sichtbar_sind("Frame5 Frame3 Command3"));
    EXPECT_EQ(f.Text1->text(), zu_qstring(traumordner("Klar/")));
    EXPECT_EQ(f.focusWidget(), f.Text2);

    f.Text2->setText(QStringLiteral("Haus"));
    // The search runs to its end and Command2 returns to step one, so Return can then be tried on
    // a marked row.
    f.Command6->click();
    abwarten(f);
    f.Command2->click();
    ASSERT_TRUE(f.Frame4->isVisible());
    anklicken(*f.List3, 0);
    // Return on the marked row chooses it, just as a double click does.
    QTest::keyClick(f.List3, Qt::Key_Return);
    EXPECT_EQ(sichtbar(f), sichtbar_sind("Frame5 Frame3 Command3"));
    EXPECT_EQ(f.Text1->text(), zu_qstring(traumordner("Alb/")));
}

TEST_F(Suchfenster, ADoubleClickOnAnEmptyFolderListDoesNothing) {
    ordner_anlegen("", {});
    Form2& f = suchfenster_öffnen();
    // With no rows, the double click and Return hit no item, so the window stays at step one.
    QTest::mouseDClick(f.List3->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QTest::keyClick(f.List3, Qt::Key_Return);
    EXPECT_EQ(sichtbar(f), sichtbar_sind("Frame4 Frame3 Command3"));
    EXPECT_TRUE(f.Text1->text().isEmpty());
}

TEST_F(Suchfenster, WordSearchListsTheFolderTheHitsAndTheirCount) {
    // Klar holds three dreams, a text file and the sub-folder Unter with a dream of its own.
    ordner_anlegen("Alb\r\nKlar\r\n", {"Alb", "Klar", "Klar/Unter"});
    traum("Klar/Zebra_flug.exe", eintrag_mit("Ein Haus am See"));
    traum("Klar/adler.exe", eintrag_mit("kein haus", "Haus und Garten"));
    // bach.exe holds only lower case haus, so it is no hit; adler.exe has its hit in another
    // field.
    traum("Klar/bach.exe", eintrag_mit("nur haus"));
    p.datei("Raderez/Anna/Traumordner/Klar/Notiz.TXT", "Haus");
    traum("Klar/Unter/tief.exe", eintrag_mit("Haus"));
    Form2& f = suchfenster_öffnen();

    suchen(f, 1, QStringLiteral("Haus"));
    EXPECT_EQ(f.suchanfrage_dateien, QStringLiteral("Haus"));
    EXPECT_EQ(sichtbar(f), sichtbar_sind("Frame2 Frame3 Command5 Command2 Command3"));
    // In (2/5), 2 counts the hits and 5 the entries of List1, with the text file and the
    // sub-folder among them; tief.exe in Unter is not searched.
    EXPECT_EQ(f.Label2->text(),
              QStringLiteral("Das Wort 'Haus' wurde in folgenden Dateien gefunden: (2/5)"));
    // Alphabetical without regard to case; sub-folders in upper case with a full stop.
    EXPECT_EQ(einträge(*f.List1),
              (QStringList{QStringLiteral("adler.exe"), QStringLiteral("bach.exe"),
                           QStringLiteral("notiz.txt"), QStringLiteral("UNTER."),
                           QStringLiteral("zebra_flug.exe")}));
    // The hits keep their stored case and are sorted without regard to case, so adler.exe comes
    // before Zebra_flug.exe.
    EXPECT_EQ(einträge(*f.List2),
              (QStringList{QStringLiteral("adler.exe"), QStringLiteral("Zebra_flug.exe")}));
    EXPECT_TRUE(dialoge.meldungen.empty());

    // The same folder searched again for a word it holds nowhere: the load button stays.
    f.Command2->click();
    suchen(f, 1, QStringLiteral("Wolke"));
    EXPECT_EQ(f.Label2->text(),
              QStringLiteral("Das Wort 'Wolke' wurde in folgenden Dateien gefunden: (0/5)"));
    EXPECT_EQ(f.List2->count(), 0);
    // Even with no hits, a word search leaves Command5 visible.
    EXPECT_EQ(sichtbar(f), sichtbar_sind("Frame2 Frame3 Command5 Command2 Command3"));
}

TEST_F(Suchfenster, AFolderWithoutEntriesCountsNoneOfNone) {
    ordner_anlegen("Leer\r\n", {"Leer"});
    Form2& f = suchfenster_öffnen();
    suchen(f, 0, QStringLiteral("Haus"));
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_EQ(f.List2->count(), 0);
    // With no entries the count is (0/0).
    EXPECT_EQ(f.Label2->text(),
              QStringLiteral("Das Wort 'Haus' wurde in folgenden Dateien gefunden: (0/0)"));
}

TEST_F(Suchfenster, TheNameTestFindsTheNameInAnyCaseAndListsItAsTyped) {
    ordner_anlegen("Alb\r\n", {"Alb"});
    traum("Alb/traum.exe", eintrag_mit("x"));
    traum("Alb/anderer.exe", eintrag_mit("x"));
    // geheim.exe lies in the dream tree, one level above Alb, where "../geheim" would lead.
    p.datei("Raderez/Anna/Traumordner/geheim.exe", "x");
    Form2& f = suchfenster_öffnen();

    suchen(f, 0, QStringLiteral("Traum"), true);
    EXPECT_EQ(sichtbar(f), sichtbar_sind("Frame2 Frame3 Command5 Command2 Command3"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Die Datei konnte gefunden werden:"));
    // The hit is listed in the case as typed, while List1 shows the stored name in lower case.
    EXPECT_EQ(einträge(*f.List2), QStringList{QStringLiteral("Traum.exe")});
    EXPECT_EQ(einträge(*f.List1),
              (QStringList{QStringLiteral("anderer.exe"), QStringLiteral("traum.exe")}));

    // Not there, or a name that would lead out of the folder: nothing to load.
    for (const QString& wort :
         {QStringLiteral("Traum2"), QStringLiteral("../geheim"), QStringLiteral("..")}) {
        SCOPED_TRACE(wort.toStdString());
        f.Command2->click();
        suchen(f, 0, wort, true);
        // A name search without a hit hides Command5, unlike a word search without hits.
        EXPECT_EQ(sichtbar(f), sichtbar_sind("Frame2 Frame3 Command2 Command3"));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("Die Datei konnte nicht gefunden werden!"));
        EXPECT_EQ(f.List2->count(), 0);
        // List1 still lists the folder's two dream files.
        EXPECT_EQ(f.List1->count(), 2);
    }
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Suchfenster, ANewQueryGoesBackToStepOneAndKeepsWordKindAndPath) {
    ordner_anlegen("Alb\r\n", {"Alb"});
    traum("Alb/a.exe", eintrag_mit("Haus"));
    Form2& f = suchfenster_öffnen();
    suchen(f, 0, QStringLiteral("Haus"), true);
    ASSERT_EQ(f.List1->count(), 1);

    f.Command2->click();
    EXPECT_EQ(sichtbar(f), sichtbar_sind("Frame4 Frame3 Command3"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Das Wort wurde in folgenden Dateien funden:"));
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_EQ(f.List2->count(), 0);
    // Word, search kind, path and the stored query all survive the new query.
    EXPECT_EQ(f.Text2->text(), QStringLiteral("Haus"));
    EXPECT_TRUE(f.Option2->isChecked());
    EXPECT_EQ(f.Text1->text(), zu_qstring(traumordner("Alb/")));
    EXPECT_EQ(f.suchanfrage_dateien, QStringLiteral("Haus"));
}

// A line of the folder list that is no plain folder name never becomes a path: the dream tree
// itself and the user folder hold files that such a path would list.
TEST_F(Suchfenster, AFolderNameThatIsNoPlainNameListsAndSearchesNothing) {
    // Empty, .., ../.. and Alb/..: none is a plain folder name, so none of the four rows gives a
    // path.
    ordner_anlegen("\r\n..\r\n../..\r\nAlb/..\r\n", {"Alb"});
    p.datei("Raderez/Anna/Traumordner/lose.exe", "x");
    traum("Alb/a.exe", eintrag_mit("Haus"));
    Form2& f = suchfenster_öffnen();
    ASSERT_EQ(f.List3->count(), 4);

    for (int zeile = 0; zeile < 4; ++zeile) {
        SCOPED_TRACE(zeile);
        // An empty word would find every file with a non-empty line, so (0/0) shows that no folder
        // was listed at all.
        suchen(f, zeile, QString());
        EXPECT_TRUE(f.Text1->text().isEmpty());
        EXPECT_EQ(f.List1->count(), 0);
        EXPECT_EQ(f.List2->count(), 0);
        EXPECT_EQ(f.Label2->text(),
                  QStringLiteral("Das Wort '' wurde in folgenden Dateien gefunden: (0/0)"));
        f.Command2->click();
        // A name search for the name of the folder above the dream tree must find nothing either.
        suchen(f, zeile, QStringLiteral("Anna"), true);
        EXPECT_EQ(f.Label2->text(), QStringLiteral("Die Datei konnte nicht gefunden werden!"));
        EXPECT_EQ(f.List1->count(), 0);
        f.Command2->click();
    }
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Suchfenster, AWordThatWindows1252CannotHoldIsReportedAndFindsNothing) {
    ordner_anlegen("Alb\r\n", {"Alb"});
    traum("Alb/a.exe", eintrag_mit("Haus"));
    Form2& f = suchfenster_öffnen();
    // The word has characters that Windows-1252 cannot hold.
    suchen(f, 0, QStringLiteral("Łódź"));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text,
              QStringLiteral("Das Suchwort enthält Zeichen, die in keiner Traumdatei stehen "
                             "können.\rEs wird nichts damit gefunden."));
    // The folder is still listed, giving one entry and no hit: (0/1).
    EXPECT_EQ(f.Label2->text(),
              QStringLiteral("Das Wort 'Łódź' wurde in folgenden Dateien gefunden: (0/1)"));
}

TEST_F(Suchfenster, EveryWayOutEnablesTheEditorAgain) {
    ordner_anlegen("Alb\r\n", {"Alb"});
    using Weg = std::function<void(Form2&)>;
    const std::pair<const char*, Weg> wege[] = {
        {"Suchen beenden", [](Form2& f) { f.Command3->click(); }},
        {"close from the window system", [](Form2& f) { f.close(); }},
        {"Escape", [](Form2& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
    };
    for (const auto& [name, weg] : wege) {
        SCOPED_TRACE(name);
        Form2& f = suchfenster_öffnen();
        ASSERT_FALSE(editor().isEnabled());
        weg(f);
        EXPECT_EQ(sitzung.geladen<Form2>(), nullptr);
        EXPECT_TRUE(editor().isEnabled());
        EXPECT_TRUE(editor().isVisible());
        // Cleans up between ways out, so each one opens a new window.
        test::aufräumen();
    }
}

// The folder is read beside the window: "OK" returns at once, the label counts the files, and
// "Suchen beenden" or Escape ends the search with the window in the middle of a large file.
TEST_F(Suchfenster, AWordSearchRunsBesideTheWindowAndEndsWithIt) {
    ordner_anlegen("Alb\r\n", {"Alb"});
    // Two million lines of three bytes make a.exe about 6 MB, so the search is still inside it
    // when the window ends.
    std::string viele;
    for (int i = 0; i < 2000000; ++i) {
        viele += "a\r\n";
    }
    p.datei("Raderez/Anna/Traumordner/Alb/a.exe", viele);
    traum("Alb/b.exe", eintrag_mit("Ein Haus"));

    using Weg = std::function<void(Form2&)>;
    const std::pair<const char*, Weg> wege[] = {
        {"Suchen beenden", [](Form2& f) { f.Command3->click(); }},
        {"Escape", [](Form2& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
    };
    for (const auto& [name, weg] : wege) {
        SCOPED_TRACE(name);
        Form2& f = suchfenster_öffnen();
        doppelklick(*f.List3, 0);
        f.Text2->setText(QStringLiteral("Haus"));
        f.Command6->click();

        // OK has already returned while the search runs; the label shows its progress and the
        // focus is on Command3.
        EXPECT_TRUE(f.sucht());
        EXPECT_EQ(sichtbar(f), sichtbar_sind("Frame2 Frame3 Command3"));
        EXPECT_TRUE(f.Label2->text().startsWith(QStringLiteral("Das Wort 'Haus' wird gesucht … (")))
            << f.Label2->text().toStdString();
        EXPECT_EQ(f.List2->count(), 0);
        EXPECT_EQ(f.focusWidget(), f.Command3);

        QElapsedTimer uhr;
        uhr.start();
        weg(f);
        // Ending the window must take under 2000 ms, which needs the search to stop inside a.exe.
        EXPECT_LT(uhr.elapsed(), 2000) << "the search ends inside the file, not after it";
        EXPECT_EQ(sitzung.geladen<Form2>(), nullptr);
        EXPECT_TRUE(editor().isEnabled());
        test::aufräumen();
    }

    // Left alone, the search ends with its result.
    Form2& f = suchfenster_öffnen();
    suchen(f, 0, QStringLiteral("Haus"));
    // b.exe is the one hit among the folder's two files.
    EXPECT_EQ(f.Label2->text(),
              QStringLiteral("Das Wort 'Haus' wurde in folgenden Dateien gefunden: (1/2)"));
    EXPECT_EQ(sichtbar(f), sichtbar_sind("Frame2 Frame3 Command5 Command2 Command3"));
    // When the result is shown, the focus moves to Command2.
    EXPECT_EQ(f.focusWidget(), f.Command2);
}
