/*
 * Drives the library window through its controls to open, rename and delete dreams stored in
 * Anna's folder "Alb", and checks the editor, the picture window, the messages and the disk. Dream
 * files are written with the editor's own encoder and writer; the tests then choose a folder in
 * List1 and a dream in List3 by mouse and press Form3's buttons. ScriptedDialoge supplies the
 * answers and input texts queued beforehand and records every message and input box, so a test can
 * count them and read the last one. A snapshot of the whole Raderez tree taken before an action is
 * compared afterwards to show exactly what changed on disk.
 */
#include "editor/entry_buffers.h"
#include "editor/ui/form1.h"
#include "library/library_fixture.h"
#include "pictures/picture_samples.h"
#include "pictures/ui/bild.h"
#include "store/codecs.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;

namespace {

// Builds an entry in which only the date and description vary from dream to dream; the dream type
// and the description are given in their cp1252 form.
Traumeintrag eintrag_vom(const char* datum, const char* beschreibung = "Ein Traum.") {
    return {datum,
            "Montag",
            cp1252("Klartraum"),
            "7",
            "Freude",
            "Fliegen und Wasser",
            cp1252(beschreibung)};
}

// A 6 by 4 sample picture as BMP bytes, in the std::string form that p.datei writes.
std::string bmp_bild() {
    return test::bilddaten(test::muster(6, 4), "BMP").toStdString();
}

// Anna's folder "Alb" with dreams written by the editor's dream-file writer, and folder "Klar".
class Träume : public test::Bibliothek {
  protected:
    void SetUp() override {
        Bibliothek::SetUp();
        // Two folders, one per CRLF line, so List1 shows Alb in row 0 and Klar in row 1; the tests
        // choose folders by these rows.
        ordner_anlegen("Alb\r\nKlar\r\n", {"Alb", "Klar"});
    }

    void traum(const std::string& titel, const Traumeintrag& eintrag,
               const std::string& ordner = "Alb") {
        // A fresh state for each dream, so encoding one dream leaves no value behind for the next;
        // an encoding result that holds a value fails the helper, and an empty one lets the file
        // be written as folder/title.exe.
        Programmzustand zustand;
        ASSERT_FALSE(eintrag_kodieren(eintrag, zustand).has_value());
        ASSERT_TRUE(traumdatei_schreiben(traumordner(ordner + "/" + titel + ".exe"), zustand));
    }
    std::string traumdatei(const std::string& name, const std::string& ordner = "Alb") const {
        // A missing file reads as "<fehlt>", so the comparisons report it as different content.
        return test::dateiinhalt(traumordner(ordner + "/" + name)).value_or("<fehlt>");
    }
    std::map<std::string, std::string> abbild() const {
        // Maps each file's path below Raderez, such as "Anna/Traumordner/Alb/001_flug.exe", to its
        // content; the tests erase the entries an action should remove and compare the rest.
        return test::baum_abbild(p.unter("Raderez"));
    }

    // The library loaded, folder `ordner` and its dream in row `zeile` chosen by the mouse.
    Form3& wählen(int ordner, int zeile) {
        Form3& f = öffnen();
        // Mouse clicks rather than a selection set in code, so the lists' click handling runs and
        // switches the buttons as it would for a user.
        anklicken(*f.List1, ordner);
        anklicken(*f.List3, zeile);
        return f;
    }

    Form1& editor() {
        // Checks that the session holds an editor before handing it out.
        Form1* editor = sitzung.geladen<Form1>();
        EXPECT_NE(editor, nullptr) << "the editor is not loaded";
        return *editor;
    }

    void TearDown() override {
        // The editor and the picture window are unloaded before the base TearDown, which unloads
        // the library and calls aufräumen; the casts give both pointers one type for the list.
        for (QWidget* fenster : {static_cast<QWidget*>(sitzung.geladen<Form1>()),
                                 static_cast<QWidget*>(sitzung.geladen<Bild>())}) {
            if (fenster) {
                sitzung.entladen(*fenster);
            }
        }
        Bibliothek::TearDown();
    }
};

// The refusal every invalid rename must produce, checked together with an error symbol and an
// empty title.
const QString ungültig = QStringLiteral("Du hast einen ungültigen Dateinamen eingegeben!");

} // namespace

TEST_F(Träume, OpeningFillsTheEditorWithEveryStoredValueAndTheTitle) {
    // Leading and trailing blanks, quotes, commas, an empty line and a description without a final
    // line end must all come back unchanged.
    const Traumeintrag gespeichert = {
        "5.3.2008",
        "Feiertag",
        "Halbklar",
        "12",
        cp1252("Verwunderung, \"leise\""),
        "  Fliegen und Wasser ",
        cp1252("  Erster Absatz, mit \"Zitat\" und Komma,\r\n\r\n   zweiter Absatz: eingerückt.\r\n"
               "Dritter, ohne Ende ")};
    traum("005_haustraum", gespeichert);
    Form3& f = wählen(0, 0);
    ASSERT_EQ(f.List3->item(0)->text(), QStringLiteral("005_haustraum.exe"));

    // Opening closes the library and shows the editor enabled, with no message on the way.
    f.Command2->click();
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_EQ(sitzung.geladen<Form3>(), nullptr);
    Form1& e = editor();
    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(e.isEnabled());
    EXPECT_EQ(e.eingabe().eintrag, gespeichert);
    EXPECT_EQ(e.text_stimmung->currentText(), QStringLiteral("12"));
    EXPECT_EQ(e.text_traumart->currentText(), QStringLiteral("Halbklar"));
    EXPECT_EQ(e.text_titel->text(), QStringLiteral("005_haustraum"));
    // Bilder holds no file of this name, so the picture button stays hidden.
    EXPECT_FALSE(e.Command6->isVisible());
    // The buffers keep the encoded values.
    EXPECT_EQ(sitzung.zustand.puffer_datum, encode("5.3.2008").text);
    // The description buffer holds the encoded form of the stored description, CRLF line ends
    // included.
    EXPECT_EQ(sitzung.zustand.puffer_beschreibung, encode(gespeichert.beschreibung).text);

    // Saving from there writes the same file, in the chosen folder under the title shown.
    const std::string vorher = traumdatei("005_haustraum.exe");
    const auto baum_vorher = abbild();
    // Two yes answers are queued for the save; the first question asked is the save question
    // checked at the end.
    dialoge.antworten({Antwort::ja, Antwort::ja});
    e.Command2->trigger();
    // Equal bytes show that every value read in is written back unchanged.
    EXPECT_EQ(traumdatei("005_haustraum.exe"), vorher);
    // An existing dream is overwritten, not counted again: nothing else changes.
    EXPECT_EQ(abbild(), baum_vorher);
    EXPECT_EQ(dialoge.meldungen.front().text, QStringLiteral("Traum wirklich speichern?"));
}

TEST_F(Träume, EmptyDescriptionOpensEmpty) {
    // An empty description must give an empty text box while the date still arrives.
    traum("001_leer", eintrag_vom("1.1.2020", ""));
    wählen(0, 0).Command2->click();
    EXPECT_TRUE(editor().text_traum_beschreibung->toPlainText().isEmpty());
    EXPECT_EQ(editor().text_datum->text(), QStringLiteral("1.1.2020"));
}

TEST_F(Träume, APictureShowsTheButtonAndStaysHidden) {
    traum("001_flug", eintrag_vom("1.1.2020"));
    // The picture file has the dream's file name, but lies in Bilder instead of the dream folder.
    p.datei("Raderez/Anna/Bilder/001_flug.exe", bmp_bild());
    // A value left over from before, so the test can see it replaced by "001_flug.exe".
    sitzung.zustand.aktuelles_bild = "vorher.exe";
    wählen(0, 0).Command2->click();

    EXPECT_TRUE(editor().Command6->isVisible());
    EXPECT_EQ(sitzung.zustand.aktuelles_bild, "001_flug.exe");
    Bild* bild = sitzung.geladen<Bild>();
    ASSERT_NE(bild, nullptr);
    // The picture is loaded into Bild, but its window is not shown.
    EXPECT_FALSE(bild->isVisible());
    EXPECT_TRUE(bild->hat_bild());
}

TEST_F(Träume, APictureThatCannotBeLoadedOpensTheDreamWithoutIt) {
    traum("001_flug", eintrag_vom("1.1.2020"));
    // Bytes that are no picture: the load fails, and the warning is the only message.
    p.datei("Raderez/Anna/Bilder/001_flug.exe", "kein Bild");
    sitzung.zustand.aktuelles_bild = "vorher.exe";
    const auto vorher = abbild();
    wählen(0, 0).Command2->click();

    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Das Bild zu diesem Traum konnte nicht geladen "
                                                    "werden.\rDer Traum wird ohne Bild geöffnet."));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::warnung);
    EXPECT_TRUE(editor().isVisible());
    EXPECT_FALSE(editor().Command6->isVisible());
    // The earlier picture name stays, and the failed load leaves the disk untouched.
    EXPECT_EQ(sitzung.zustand.aktuelles_bild, "vorher.exe");
    EXPECT_EQ(abbild(), vorher);
}

TEST_F(Träume, ADamagedDreamFileLeavesTheLibraryUsableAndTheDiskUnchanged) {
    struct Fall {
        const char* name;
        std::string inhalt; // nullopt-like: empty name below means "deleted after listing"
        QString meldung;
    };
    const QString beschädigt =
        QStringLiteral("Die Traumdatei \"001_kaputt.exe\" ist beschädigt und kann nicht "
                       "geöffnet werden!");
    // Each case writes the dream file with this content, or uses "<löschen>" to mark a file that
    // vanishes after the library has listed it.
    const Fall fälle[] = {
        {"three lines", "a\r\nb\r\nc\r\n", beschädigt},
        {"six lines", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n", beschädigt},
        {"empty", "", beschädigt},
        {"not decodable", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n\xFA\xFB\r\n", beschädigt},
        {"gone", "<löschen>",
         QStringLiteral("Die Traumdatei \"001_kaputt.exe\" wurde nicht gefunden!")},
    };
    // Every case starts a fresh library: the dream file is rewritten, the recorded messages are
    // cleared, and the window is unloaded and cleaned up at the end of the pass.
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        p.datei("Raderez/Anna/Traumordner/Alb/001_kaputt.exe", fall.inhalt);
        dialoge.leeren();
        Form3& f = wählen(0, 0);
        // The file is deleted after the library has listed it, so the row is there but opening
        // finds nothing.
        if (fall.inhalt == "<löschen>") {
            ASSERT_TRUE(dateisystem::datei_löschen(traumordner("Alb/001_kaputt.exe"), true));
        }
        const auto vorher = abbild();
        // A copy of the whole state before the click; the date buffer must keep its value, so
        // nothing of the failed read reaches the buffers.
        const Programmzustand zustand = sitzung.zustand;
        f.Command2->click();

        ASSERT_EQ(dialoge.meldungen.size(), 1u);
        EXPECT_EQ(dialoge.letzte().text, fall.meldung);
        EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
        EXPECT_EQ(sitzung.geladen<Form1>(), nullptr);
        EXPECT_EQ(sitzung.geladen<Form3>(), &f);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.isEnabled());
        EXPECT_EQ(abbild(), vorher);
        EXPECT_EQ(sitzung.zustand.puffer_datum, zustand.puffer_datum);

        sitzung.entladen(f);
        test::aufräumen();
    }
}

TEST_F(Träume, WithNoDreamChosenTheThreeButtonsTouchNothing) {
    traum("001_flug", eintrag_vom("1.1.2020"));
    // A statistics file for the dream's date, so a deletion that ran by mistake would change the
    // tree snapshot.
    p.datei("Raderez/Anna/Statistiken/1.1.2020.exe", "s");
    Form3& f = wählen(0, 0);
    anklicken(*f.List1, 1); // another folder: the buttons stay enabled, no dream is chosen
    ASSERT_TRUE(f.Command2->isEnabled());
    const auto vorher = abbild();
    // Yes answers and an input text are queued so that a button which went on past the hint could
    // proceed; none may be used, which the empty record of input boxes confirms.
    dialoge.antworten({Antwort::ja, Antwort::ja, Antwort::ja});
    dialoge.eingaben({QStringLiteral("neu")});

    // All three buttons must stop at the same Ok-only hint while no dream is chosen.
    for (QPushButton* knopf : {f.Command2, f.Command4, f.träume_löschen_cmd}) {
        SCOPED_TRACE(knopf->text().toStdString());
        dialoge.meldungen.clear();
        knopf->click();
        ASSERT_EQ(dialoge.meldungen.size(), 1u);
        EXPECT_EQ(dialoge.letzte().text,
                  QStringLiteral("Markiere erst einen Traum in der rechten Liste"));
        EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ok);
    }
    EXPECT_TRUE(dialoge.eingabeboxen.empty());
    EXPECT_EQ(sitzung.geladen<Form1>(), nullptr);
    EXPECT_EQ(abbild(), vorher);
}

TEST_F(Träume, RenameLandsAtTheSortedPlaceAndDisablesTheDreamButtons) {
    traum("001_flug", eintrag_vom("1.1.2020"));
    traum("010_see", eintrag_vom("2.1.2020"));
    // The renamed file must keep these bytes.
    const std::string inhalt = traumdatei("010_see.exe");
    Form3& f = wählen(0, 1);
    dialoge.eingaben({QStringLiteral("005_haustraum")});
    f.Command4->click();

    ASSERT_EQ(dialoge.eingabeboxen.size(), 1u);
    EXPECT_EQ(dialoge.eingabeboxen[0].aufforderung,
              QStringLiteral("Gib den neuen Namen ein:\rNur Kleinschreibung! Keine Sonderzeichen "
                             "(außer 'Unterstrich')! Keine Umlaute!\rz.B. 005_haustraum"));
    EXPECT_EQ(dialoge.eingabeboxen[0].titel, QStringLiteral("Umbenennen"));
    EXPECT_EQ(dialoge.eingabeboxen[0].vorgabe, QString());
    EXPECT_TRUE(dialoge.meldungen.empty());
    // The list is rebuilt with the new name, giving 001_flug followed by 005_haustraum.
    EXPECT_EQ(einträge(*f.List3),
              (QStringList{QStringLiteral("001_flug.exe"), QStringLiteral("005_haustraum.exe")}));
    EXPECT_EQ(traumdatei("005_haustraum.exe"), inhalt);
    EXPECT_FALSE(dateisystem::datei_existiert(traumordner("Alb/010_see.exe")));
    // Five of the eight buttons that aktive_knöpfe checks are still on, so three are off.
    EXPECT_EQ(aktive_knöpfe(f),
              (QStringList{QStringLiteral("Ordner erstellen"), QStringLiteral("Ordner löschen"),
                           QStringLiteral("Neuen Traum eintragen"), QStringLiteral("Statistiken"),
                           QStringLiteral("Programm beenden")}));
}

TEST_F(Träume, RenameRefusesNamesOutsideTheTitleRule) {
    traum("001_flug", eintrag_vom("1.1.2020"));
    // Each name breaks the title rule in one way: empty, a capital letter, a blank, an umlaut, a
    // path, an extension, a hyphen, far too long, and one character past längster_titel.
    const QString namen[] = {
        QString(), // also a cancelled box
        QStringLiteral("Haustraum"),
        QStringLiteral("haus traum"),
        QStringLiteral("häus"),
        QStringLiteral("../flug"),
        QStringLiteral("flug.exe"),
        QStringLiteral("a-b"),
        QString(300, QLatin1Char('a')),
        QString(längster_titel + 1, QLatin1Char('a')), // too long once cloaked
    };
    Form3& f = wählen(0, 0);
    const auto vorher = abbild();
    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        dialoge.leeren();
        dialoge.eingaben({name});
        // The dream is chosen again before every try, so each name meets a chosen dream.
        anklicken(*f.List3, 0);
        f.Command4->click();
        ASSERT_EQ(dialoge.meldungen.size(), 1u);
        EXPECT_EQ(dialoge.letzte().text, ungültig);
        EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
        EXPECT_EQ(dialoge.letzte().titel, QString());
        EXPECT_EQ(abbild(), vorher);
    }
    // Nothing changed, not even the buttons.
    EXPECT_TRUE(f.Command4->isEnabled());
}

TEST_F(Träume, RenameOntoAnExistingDreamReplacesNothing) {
    traum("001_flug", eintrag_vom("1.1.2020"));
    traum("002_see", eintrag_vom("2.1.2020"));
    Form3& f = wählen(0, 0);
    const auto vorher = abbild();
    // The name of an existing dream in the same folder; 001_flug must not replace 002_see.
    dialoge.eingaben({QStringLiteral("002_see")});
    f.Command4->click();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text,
              QStringLiteral("Es gibt in diesem Ordner schon einen Traum mit dem Namen "
                             "\"002_see\"!\rBitte wähle einen anderen Namen."));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
    EXPECT_EQ(abbild(), vorher);
    EXPECT_EQ(f.List3->count(), 2);
}

TEST_F(Träume, RenameWithNoFolderChosenLeavesTheFolderButtonsOff) {
    traum("001_flug", eintrag_vom("1.1.2020"));
    Form3& f = wählen(0, 0);
    // Declining the folder's deletion takes the folder choice away; its dreams stay listed.
    dialoge.antworten({Antwort::nein});
    f.löschen_cmd->click();
    ASSERT_TRUE(f.List1->selectedItems().isEmpty());
    // The dream stays listed and can still be chosen and renamed while no folder is chosen.
    anklicken(*f.List3, 0);
    dialoge.eingaben({QStringLiteral("002_fliegen")});
    f.Command4->click();

    EXPECT_EQ(einträge(*f.List3), QStringList{QStringLiteral("002_fliegen.exe")});
    // "Neuen Traum eintragen" would open an editor that can save into no folder.
    EXPECT_EQ(aktive_knöpfe(f),
              (QStringList{QStringLiteral("Ordner erstellen"), QStringLiteral("Statistiken"),
                           QStringLiteral("Programm beenden")}));

    // Choosing the folder again brings both back.
    anklicken(*f.List1, 0);
    EXPECT_TRUE(f.Command3->isEnabled());
    EXPECT_TRUE(f.löschen_cmd->isEnabled());
}

TEST_F(Träume, RenamedDreamOpensWithoutItsPictureWhichStaysOnDisk) {
    traum("001_flug", eintrag_vom("1.1.2020"));
    // The picture belongs to the old name, 001_flug.
    p.datei("Raderez/Anna/Bilder/001_flug.exe", bmp_bild());
    Form3& f = wählen(0, 0);
    dialoge.eingaben({QStringLiteral("001_fliegen")});
    f.Command4->click();
    anklicken(*f.List3, 0);
    ASSERT_EQ(f.List3->item(0)->text(), QStringLiteral("001_fliegen.exe"));
    // Opened under its new title, the dream finds no picture of that name, while the old picture
    // file stays on disk.
    f.Command2->click();

    EXPECT_FALSE(editor().Command6->isVisible());
    EXPECT_EQ(editor().text_titel->text(), QStringLiteral("001_fliegen"));
    EXPECT_TRUE(dateisystem::datei_existiert(p.unter("Raderez/Anna/Bilder/001_flug.exe")));
}

TEST_F(Träume, DeletingADreamTakesItsPictureAndTheWholeStatisticsFileOfItsDate) {
    traum("001_flug", eintrag_vom("1.1.2020"));
    // Two dreams share 1.1.2020 and a third has 2.1.2020, so deleting one shows whether the whole
    // statistics file of its date goes or only part of it.
    traum("002_see", eintrag_vom("1.1.2020"));
    traum("003_berg", eintrag_vom("2.1.2020"));
    p.datei("Raderez/Anna/Bilder/001_flug.exe", bmp_bild());
    p.datei("Raderez/Anna/Statistiken/1.1.2020.exe", "beide");
    p.datei("Raderez/Anna/Statistiken/2.1.2020.exe", "anderer Tag");
    // The dream file is read-only, and the deletion must remove it all the same.
    ASSERT_TRUE(dateisystem::schreibschutz_setzen(traumordner("Alb/001_flug.exe"), true));
    Form3& f = wählen(0, 0);
    auto erwartet = abbild();

    dialoge.antworten({Antwort::ja});
    f.träume_löschen_cmd->click();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Willst du den Traum wirklich löschen?"));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::frage);
    EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ja_nein);
    EXPECT_EQ(dialoge.letzte().titel, QString());
    // Exactly these three paths disappear: the dream, its picture of the same name, and the
    // statistics file of 1.1.2020, even though 002_see still has that date; 2.1.2020 stays.
    for (const char* weg : {"Anna/Traumordner/Alb/001_flug.exe", "Anna/Bilder/001_flug.exe",
                            "Anna/Statistiken/1.1.2020.exe"}) {
        erwartet.erase(weg);
    }
    EXPECT_EQ(abbild(), erwartet);
    EXPECT_EQ(einträge(*f.List3),
              (QStringList{QStringLiteral("002_see.exe"), QStringLiteral("003_berg.exe")}));
    // After the deletion no dream is chosen, so the three dream buttons are off.
    EXPECT_FALSE(f.Command2->isEnabled());
    EXPECT_FALSE(f.Command4->isEnabled());
    EXPECT_FALSE(f.träume_löschen_cmd->isEnabled());
}

TEST_F(Träume, DecliningTheDeletionDeletesNothingButDisablesTheDreamButtons) {
    traum("001_flug", eintrag_vom("1.1.2020"));
    p.datei("Raderez/Anna/Statistiken/1.1.2020.exe", "s");
    Form3& f = wählen(0, 0);
    const auto vorher = abbild();
    dialoge.antworten({Antwort::nein});
    f.träume_löschen_cmd->click();
    EXPECT_EQ(abbild(), vorher);
    EXPECT_EQ(f.List3->count(), 1);
    EXPECT_FALSE(f.Command2->isEnabled());
    EXPECT_FALSE(f.Command4->isEnabled());
    EXPECT_FALSE(f.träume_löschen_cmd->isEnabled());
    anklicken(*f.List3, 0);
    EXPECT_TRUE(f.Command2->isEnabled()) << "choosing the dream again brings them back";
}

TEST_F(Träume, OnlyAPlainOrEmptyDateNamesTheStatisticsFileToDelete) {
    // "Statistiken/../Anna.exe" would be the profile file; an empty date is the editor's ".exe".
    traum("001_flug", eintrag_vom("../Anna"));
    traum("002_leer", eintrag_vom(""));
    // Only the empty date's statistics file is created here; for "../Anna" the profile file
    // Anna.exe from the base SetUp must survive.
    p.datei("Raderez/Anna/Statistiken/.exe", "leerer Tag");
    Form3& f = wählen(0, 0);
    auto erwartet = abbild();
    // Two yes answers for the two deletions; after the first deletion, row 0 holds 002_leer.
    dialoge.antworten({Antwort::ja, Antwort::ja});
    f.träume_löschen_cmd->click();
    anklicken(*f.List3, 0);
    f.träume_löschen_cmd->click();
    // Only the two dream files and Statistiken/.exe go; Anna/Anna.exe stays in the expected
    // snapshot.
    erwartet.erase("Anna/Traumordner/Alb/001_flug.exe");
    erwartet.erase("Anna/Traumordner/Alb/002_leer.exe");
    erwartet.erase("Anna/Statistiken/.exe");
    EXPECT_EQ(abbild(), erwartet);
    EXPECT_EQ(f.List3->count(), 0);
}

TEST_F(Träume, AnUnreadableDreamFileIsReportedAndOpensNothing) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    traum("001_flug", eintrag_vom("1.1.2020"));
    // Mode 0 makes the dream file unreadable for its owner.
    ASSERT_EQ(::chmod(traumordner("Alb/001_flug.exe").c_str(), 0), 0);
    Form3& f = wählen(0, 0);
    f.Command2->click();
    // Rights are restored before the assertions, so a failing ASSERT cannot leave an unreadable
    // file for the cleanup.
    ASSERT_EQ(::chmod(traumordner("Alb/001_flug.exe").c_str(), 0644), 0);
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text,
              QStringLiteral("Die Traumdatei \"001_flug.exe\" konnte nicht gelesen werden!"));
    EXPECT_EQ(sitzung.geladen<Form1>(), nullptr);
    EXPECT_TRUE(f.isVisible());
}
