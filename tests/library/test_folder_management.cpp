/*
 * Checks the folder side of the library window: the case-insensitive entry search, then creating
 * and deleting dream folders through hinzufügen_cmd and löschen_cmd. Each test stores a folder
 * list as CRLF lines in Ordner.exe, opens Form3, queues input texts and yes/no answers in
 * ScriptedDialoge and presses the buttons. The results are read from the list file, the folders on
 * disk, List1 and List3, the enabled buttons and the recorded messages. Failures are provoked with
 * a file standing in a folder's place, a full disk, refused names, an unreadable list and a
 * read-only dream folder.
 */
#include "editor/entry_buffers.h"
#include "library/library_fixture.h"
#include "library/list_search.h"
#include "store/folder_list.h"
#include "support/full_disk.h"

#include <QTextLayout>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
using test::Bibliothek;

namespace {

// The prompt every create box must show.
const QString eingabe_text =
    QStringLiteral("Bitte den gewünschten Name des Ordners eingeben (z.B. Albträume)");

} // namespace

TEST(FolderList, EntrySearchFindsTheFirstEqualEntryIgnoringCase) {
    // An empty entry and two spellings of Alb, so the search must pick the first of several equal
    // entries and can match an empty text.
    const std::vector<std::string> liste = {"Alb", "", cp1252("Ärger"), "alb"};
    struct Fall {
        std::string text;
        int index;
    };
    const Fall fälle[] = {
        {"alb", 0}, {"ALB", 0}, {"", 1}, {cp1252("äRGER"), 2}, {"Al", -1}, {"Alb ", -1},
    };
    for (const auto& fall : fälle) {
        EXPECT_EQ(eintrag_finden(liste, fall.text), fall.index) << fall.text;
    }
    EXPECT_EQ(eintrag_finden(std::vector<std::string>{}, "x"), -1);
}

TEST_F(Bibliothek, CreatingOneTwoThreeAndDeletingTwoLeavesOneAndThree) {
    ordner_anlegen("", {});
    Form3& f = öffnen();
    // Three input texts for three presses; each creation appends its name, giving
    // "one\r\ntwo\r\nthree\r\n".
    dialoge.eingaben({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    for (int i = 0; i < 3; ++i) {
        f.hinzufügen_cmd->click();
    }
    ASSERT_EQ(dialoge.eingabeboxen.size(), 3u);
    EXPECT_EQ(dialoge.eingabeboxen[0].aufforderung, eingabe_text);
    EXPECT_EQ(dialoge.eingabeboxen[0].titel, QStringLiteral("Ordner erstellen"));
    EXPECT_EQ(dialoge.eingabeboxen[0].vorgabe, QString());
    EXPECT_EQ(ordnerliste(), "one\r\ntwo\r\nthree\r\n");
    for (const char* name : {"one", "two", "three"}) {
        EXPECT_TRUE(dateisystem::ordner_existiert(traumordner(name))) << name;
    }

    p.datei("Raderez/Anna/Traumordner/two/001_a.exe", "x");
    // A picture and a day's statistics that a folder deletion must leave in place.
    p.datei("Raderez/Anna/Bilder/001_a.exe", "bild");
    p.datei("Raderez/Anna/Statistiken/1.1.2020.exe", "s");
    // A read-only dream goes with its folder as well.
    ASSERT_TRUE(dateisystem::schreibschutz_setzen(traumordner("two/001_a.exe"), true));
    // Row 1 is "two", the folder holding the one dream.
    anklicken(*f.List1, 1);
    ASSERT_EQ(f.List3->count(), 1);
    dialoge.antworten({Antwort::ja});
    f.löschen_cmd->click();

    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Willst du den Ordner wirklich löschen?"));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::frage);
    EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ja_nein);
    EXPECT_EQ(dialoge.letzte().titel, QString());
    // The list file keeps the remaining folders in their order.
    EXPECT_EQ(ordnerliste(), "one\r\nthree\r\n");
    EXPECT_EQ(einträge(*f.List1), (QStringList{QStringLiteral("one"), QStringLiteral("three")}));
    EXPECT_FALSE(dateisystem::ordner_existiert(traumordner("two")));
    EXPECT_TRUE(dateisystem::ordner_existiert(traumordner("one")));
    // Pictures and day statistics of the folder's dreams stay.
    EXPECT_TRUE(dateisystem::datei_existiert(p.unter("Raderez/Anna/Bilder/001_a.exe")));
    EXPECT_TRUE(dateisystem::datei_existiert(p.unter("Raderez/Anna/Statistiken/1.1.2020.exe")));
    // Nothing of the deleted folder stays reachable, and no folder is chosen.
    EXPECT_EQ(f.List3->count(), 0);
    EXPECT_TRUE(f.List1->selectedItems().isEmpty());
    EXPECT_FALSE(f.Command3->isEnabled());
    EXPECT_FALSE(f.löschen_cmd->isEnabled());
}

TEST_F(Bibliothek, AFolderThatCannotBeMadeIsReportedAndNotListed) {
    ordner_anlegen("Alb\r\n", {"Alb"});
    // A file of that name stands where the folder would go.
    p.datei("Raderez/Anna/Traumordner/Neu", "x");
    Form3& f = öffnen();
    dialoge.eingaben({QStringLiteral("Neu")});
    // The input box is answered, but the folder cannot be made, so the name stays out of both
    // List1 and the list file.
    f.hinzufügen_cmd->click();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Der Ordner konnte nicht erstellt werden!\r"
                                                    "Er wurde nicht in die Liste aufgenommen."));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
    EXPECT_EQ(einträge(*f.List1), QStringList{QStringLiteral("Alb")});
    EXPECT_EQ(ordnerliste(), "Alb\r\n");
}

TEST_F(Bibliothek, AFolderListThatCannotBeWrittenIsReported) {
    ordner_anlegen("Alb\r\n", {"Alb"});
    Form3& f = öffnen();
    dialoge.eingaben({QStringLiteral("Neu")});
    {
        // The full disk is in effect only inside this block, for the one press, so saving the list
        // fails there.
        const test::VollerDatenträger voll(4);
        f.hinzufügen_cmd->click();
    }
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text,
              QStringLiteral("Die Liste deiner Ordner konnte nicht gespeichert werden!\r"
                             "Diese Änderung fehlt nach dem nächsten Login."));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
    EXPECT_EQ(ordnerliste(), "Alb\r\n") << "the old list stays whole";
}

TEST_F(Bibliothek, CancelledOrEmptyInputCreatesNothing) {
    ordner_anlegen("Alb\r\n", {"Alb"});
    const auto vorher = test::baum_abbild(p.unter("Raderez"));
    Form3& f = öffnen();
    dialoge.eingaben({QString()});
    f.hinzufügen_cmd->click(); // the empty answer
    f.hinzufügen_cmd->click(); // no answer left: cancelled
    // Both presses showed an input box, yet neither created a folder or raised a message.
    EXPECT_EQ(dialoge.eingabeboxen.size(), 2u);
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_EQ(f.List1->count(), 1);
    EXPECT_EQ(test::baum_abbild(p.unter("Raderez")), vorher);
}

TEST_F(Bibliothek, DuplicateInAnotherCaseIsRefusedAndChosen) {
    ordner_anlegen("Alb\r\nKlartraum\r\n", {"Alb", "Klartraum"});
    p.datei("Raderez/Anna/Traumordner/Klartraum/001_see.exe", "x");
    const auto vorher = test::baum_abbild(p.unter("Raderez"));
    Form3& f = öffnen();

    // KLARTRAUM differs from Klartraum only in case, so it counts as the same folder.
    dialoge.eingaben({QStringLiteral("KLARTRAUM")});
    f.hinzufügen_cmd->click();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Dieser Ordner existiert bereits!"));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
    EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ok);
    EXPECT_EQ(dialoge.letzte().titel, QString());
    EXPECT_EQ(test::baum_abbild(p.unter("Raderez")), vorher);
    EXPECT_EQ(f.List1->count(), 2);
    // The refused name chooses the existing folder instead: it is selected, becomes the current
    // folder, lists its dream and enables Command3.
    ASSERT_EQ(f.List1->selectedItems().size(), 1);
    EXPECT_EQ(f.List1->selectedItems().front()->text(), QStringLiteral("Klartraum"));
    EXPECT_EQ(sitzung.zustand.aktueller_ordner, "Klartraum");
    EXPECT_EQ(einträge(*f.List3), QStringList{QStringLiteral("001_see.exe")});
    EXPECT_TRUE(f.Command3->isEnabled());
}

TEST_F(Bibliothek, DecliningDeletionKeepsTheFolderAndDisablesTheTwoButtons) {
    ordner_anlegen("Alb\r\n", {"Alb"});
    const auto vorher = test::baum_abbild(p.unter("Raderez"));
    Form3& f = öffnen();
    anklicken(*f.List1, 0);
    ASSERT_TRUE(f.löschen_cmd->isEnabled());

    dialoge.antworten({Antwort::nein});
    f.löschen_cmd->click();
    EXPECT_EQ(test::baum_abbild(p.unter("Raderez")), vorher);
    EXPECT_EQ(f.List1->count(), 1);
    EXPECT_FALSE(f.Command3->isEnabled());
    EXPECT_FALSE(f.löschen_cmd->isEnabled());

    // Choosing the folder again brings them back.
    anklicken(*f.List1, 0);
    EXPECT_TRUE(f.Command3->isEnabled());
    EXPECT_TRUE(f.löschen_cmd->isEnabled());
}

TEST_F(Bibliothek, DeletingTheEmptyEntryAsksToChooseAFolderFirst) {
    // The second CRLF line is empty, so List1 shows an entry in row 1 that names no folder.
    ordner_anlegen("Alb\r\n\r\n", {"Alb"});
    const auto vorher = test::baum_abbild(p.unter("Raderez"));
    Form3& f = öffnen();
    anklicken(*f.List1, 1);
    // No question is asked for the empty entry; the only message is the error titled "Fehler".
    f.löschen_cmd->click();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text,
              QStringLiteral("Markiere erst einen bestehenden Ordner in der obrigen Liste"));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
    EXPECT_EQ(dialoge.letzte().titel, QStringLiteral("Fehler"));
    EXPECT_EQ(test::baum_abbild(p.unter("Raderez")), vorher);
    EXPECT_FALSE(f.löschen_cmd->isEnabled());
    EXPECT_FALSE(f.Command3->isEnabled());
}

TEST_F(Bibliothek, FolderNamesThatAreNotOnePlainNameAreRefused) {
    ordner_anlegen("Alb\r\n", {"Alb"});
    // The whole program folder is compared, not only Raderez, so a refused name that reached
    // outside the tree would still show.
    const auto vorher = test::baum_abbild(p.pfad());
    Form3& f = öffnen();
    // Each name is refused: dot names, paths, leading or trailing blanks, a trailing dot, a tab
    // and the characters the message lists.
    const QString namen[] = {
        QStringLiteral(".."),        QStringLiteral("."),     QStringLiteral("../Bilder"),
        QStringLiteral("a/b"),       QStringLiteral("a\\b"),  QStringLiteral(" Alb2"),
        QStringLiteral("Alb2 "),     QStringLiteral("Alb2."), QStringLiteral("a:b"),
        QStringLiteral("wer?"),      QStringLiteral("a*b"),   QStringLiteral("zwei\tTeile"),
        QStringLiteral("\"zitat\""), QStringLiteral("<>|"),
    };
    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        // Records are cleared for each name, so after the loop letzte() is the message for "<>|".
        dialoge.leeren();
        dialoge.eingaben({name});
        f.hinzufügen_cmd->click();
        ASSERT_EQ(dialoge.meldungen.size(), 1u);
        EXPECT_TRUE(dialoge.letzte().text.startsWith(
            QStringLiteral("Dieser Ordnername ist nicht erlaubt!\r")));
        EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
        EXPECT_EQ(f.List1->count(), 1);
    }

    // The forbidden characters stand together on the last line, which offers no place to break:
    // laid out one pixel wide, it still takes one line.
    const QString zeichen = dialoge.letzte().text.section(QLatin1Char('\r'), -1);
    // Non-breaking spaces join the nine characters, so no line break can fall between them.
    EXPECT_EQ(zeichen,
              QStringLiteral("\\ / : * ? \" < > |").replace(QLatin1Char(' '), QChar::Nbsp));
    QTextLayout satz(zeichen, QApplication::font());
    satz.beginLayout();
    int zeilen = 0;
    for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
        // Each line gets a width of one pixel, which forces a break at every chance it has; ending
        // with one line proves there is none.
        zeile.setLineWidth(1);
        ++zeilen;
    }
    satz.endLayout();
    EXPECT_EQ(zeilen, 1);

    // A character that the diary's text cannot hold.
    dialoge.leeren();
    dialoge.eingaben({QStringLiteral("Träume \u263A")});
    f.hinzufügen_cmd->click();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text,
              QStringLiteral("Der Ordnername enthält Zeichen, die nicht gespeichert werden "
                             "können!\rBitte wähle einen anderen Namen."));
    EXPECT_EQ(f.List1->count(), 1);
    EXPECT_EQ(test::baum_abbild(p.pfad()), vorher);

    // Umlauts and inner blanks are fine.
    dialoge.eingaben({QStringLiteral("Alte Albträume")});
    f.hinzufügen_cmd->click();
    // Accepted names are stored in cp1252, both in the list file and as the folder's name.
    EXPECT_EQ(ordnerliste(), "Alb\r\n" + cp1252("Alte Albträume") + "\r\n");
    EXPECT_TRUE(dateisystem::ordner_existiert(traumordner(cp1252("Alte Albträume"))));
}

TEST_F(Bibliothek, DeletingAnEntryThatNamesNoDreamFolderTouchesNothingOutsideTheTree) {
    // A list entry "..", which as a path from Traumordner would lead up to Anna's own folder.
    ordner_anlegen("..\r\nAlb\r\n", {"Alb"});
    p.datei("Raderez/Anna/Traumordner/Alb/001_a.exe", "x");
    const auto vorher = test::baum_abbild(p.unter("Raderez"));
    Form3& f = öffnen();
    anklicken(*f.List1, 0);
    dialoge.antworten({Antwort::ja});
    f.löschen_cmd->click();
    EXPECT_EQ(einträge(*f.List1), QStringList{QStringLiteral("Alb")});
    auto erwartet = vorher;
    // Only the list file changes, to the single line "Alb"; Anna's folder and the Alb dream stay.
    erwartet["Anna/Ordner.exe"] = "Alb\r\n";
    EXPECT_EQ(test::baum_abbild(p.unter("Raderez")), erwartet);
}

TEST_F(Bibliothek, UnreadableFolderListIsReportedAndNeverOverwritten) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    ordner_anlegen("Alb\r\nKlar\r\n", {"Alb", "Klar"});
    // Mode 0 makes the list unreadable; opening the library then reports one error.
    ASSERT_EQ(::chmod(p.unter("Raderez/Anna/Ordner.exe").c_str(), 0), 0);
    Form3& f = öffnen();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
    dialoge.eingaben({QStringLiteral("Neu")});
    f.hinzufügen_cmd->click();
    // Rights come back before the content is read; the list must still hold its two folders, so
    // adding a folder did not overwrite it.
    ASSERT_EQ(::chmod(p.unter("Raderez/Anna/Ordner.exe").c_str(), 0644), 0);
    EXPECT_EQ(ordnerliste(), "Alb\r\nKlar\r\n");
}

TEST_F(Bibliothek, ADreamThatCannotBeDeletedKeepsItsPictureAndItsDay) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root deletes in a read-only folder too";
    }
    ordner_anlegen("Alb\r\n", {"Alb"});
    Programmzustand zustand;
    ASSERT_FALSE(
        eintrag_kodieren({"1.1.2020", "Montag", "Klartraum", "7", "Freude", "", "Flug"}, zustand));
    ASSERT_TRUE(traumdatei_schreiben(traumordner("Alb/001_flug.exe"), zustand));
    p.datei("Raderez/Anna/Bilder/001_flug.exe", "BM-Bild");
    // A picture of the dream's name and a statistics file for its date, so all three things a
    // deletion removes are present.
    p.datei("Raderez/Anna/Statistiken/1.1.2020.exe",
            "7\r\n 1 \r\nKlartraum\r\n001_flug\r\nMontag\r\n\r\nAlb\r\n");
    const auto vorher = test::baum_abbild(p.unter("Raderez"));

    // A folder that takes no change: the dream file stays, and so do its picture and its day.
    ASSERT_EQ(::chmod(traumordner("Alb").c_str(), 0555), 0);
    Form3& f = öffnen();
    anklicken(*f.List1, 0);
    anklicken(*f.List3, 0);
    dialoge.antworten({Antwort::ja});
    f.träume_löschen_cmd->click();
    // Rights are restored before the checks, so the second try and the cleanup can change the
    // folder.
    ASSERT_EQ(::chmod(traumordner("Alb").c_str(), 0755), 0);
    EXPECT_EQ(test::baum_abbild(p.unter("Raderez")), vorher);
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Der Traum konnte nicht gelöscht werden!\r"
                                                    "Er bleibt unverändert in diesem Ordner."));
    EXPECT_EQ(einträge(*f.List3), QStringList{QStringLiteral("001_flug.exe")});

    // Once the folder takes the change, all three go.
    anklicken(*f.List1, 0);
    anklicken(*f.List3, 0);
    dialoge.antworten({Antwort::ja});
    f.träume_löschen_cmd->click();
    auto erwartet = vorher;
    // This time the dream file, its picture and the whole statistics file of 1.1.2020 are all
    // gone.
    erwartet.erase("Anna/Traumordner/Alb/001_flug.exe");
    erwartet.erase("Anna/Bilder/001_flug.exe");
    erwartet.erase("Anna/Statistiken/1.1.2020.exe");
    EXPECT_EQ(test::baum_abbild(p.unter("Raderez")), erwartet);
}
