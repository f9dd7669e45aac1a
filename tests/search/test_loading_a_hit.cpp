/*
 * Tests loading a search hit into the editor through the search window: each test writes dream
 * files, opens the window over the editor, searches, marks a hit in List2 and clicks Command5.
 * Before each test the Treffer fixture writes a folder list of Alb and Klar and creates both
 * folders. abbild snapshots the program tree, so a test can show that a failed load wrote nothing.
 * A good load closes the window, enables the editor and fills it; a failed one reports an error
 * and leaves the window, the editor, the state and the files as they were.
 */
#include "cloaking/tree_snapshot.h"
#include "pictures/picture_samples.h"
#include "search/search_fixture.h"
#include "store/codecs.h"

#include <unistd.h>

using namespace velmora;
using test::eintrag_mit;
using test::Suchfenster;

namespace {

class Treffer : public Suchfenster {
  protected:
    // The base setup runs before the folders are added; the folder list has two CR LF ended lines,
    // so row 1 of the folder list is Klar and row 0 is Alb.
    void SetUp() override {
        Suchfenster::SetUp();
        ordner_anlegen("Alb\r\nKlar\r\n", {"Alb", "Klar"});
    }
    // Two equal snapshots, one taken before a click and one after, are how the failure cases show
    // that the click changed nothing under the program tree.
    std::map<std::string, std::string> abbild() const {
        return test::baum_abbild(p.unter("Raderez"));
    }
};

// Values off the editor's lists, blanks at either end and paragraphs: all come back as stored.
const Traumeintrag gespeichert = {"17.11.2012",
                                  "Werktag",
                                  "Halbwach",
                                  "09",
                                  cp1252("Staunen, \"still\""),
                                  " Treppe und Tür  ",
                                  cp1252("Im Haus, oben:\r\n\r\n  die Treppe.\r\nEnde ")};

} // namespace

TEST_F(Treffer, LoadingFillsTheEditorKeepsTheCurrentFolderAndASaveLandsThere) {
    // The hit lies in Klar while the session's current folder is Alb, so the test can tell which
    // folder a later save uses.
    traum("Klar/005_haustraum.exe", gespeichert);
    // The picture carries the dream file's name, and the load is expected to set aktuelles_bild to
    // that name; here it is a 6 by 4 BMP.
    p.datei("Raderez/Anna/Bilder/005_haustraum.exe",
            test::bilddaten(test::muster(6, 4), "BMP").toStdString());
    Form2& f = suchfenster_öffnen();
    Form1& e = editor();
    // Unsaved work in the editor is replaced without a question.
    e.text_traum_beschreibung->setPlainText(QStringLiteral("ungespeichert"));
    e.text_titel->setText(QStringLiteral("neu"));

    // Row 1 is Klar, and there must be exactly one hit before row 0 of List2 can be marked and
    // loaded.
    suchen(f, 1, QStringLiteral("Haus"));
    ASSERT_EQ(einträge(*f.List2), QStringList{QStringLiteral("005_haustraum.exe")});
    anklicken(*f.List2, 0);
    f.Command5->click();

    EXPECT_TRUE(dialoge.meldungen.empty());
    // A successful load closes and unloads the search window.
    EXPECT_EQ(sitzung.geladen<Form2>(), nullptr);
    EXPECT_TRUE(e.isEnabled());
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.eingabe().eintrag, gespeichert);
    // The title is the file name with .exe dropped.
    EXPECT_EQ(e.text_titel->text(), QStringLiteral("005_haustraum"));
    EXPECT_EQ(sitzung.zustand.aktueller_ordner, "Alb");
    // The date buffer holds the date in its encoded, stored form, not in the form the editor
    // shows.
    EXPECT_EQ(sitzung.zustand.puffer_datum, encode("17.11.2012").text);
    // The picture is handed to the picture window, which stays hidden; the button shows it.
    EXPECT_TRUE(e.Command6->isVisible());
    EXPECT_EQ(sitzung.zustand.aktuelles_bild, "005_haustraum.exe");
    ASSERT_NE(sitzung.geladen<Bild>(), nullptr);
    EXPECT_FALSE(sitzung.geladen<Bild>()->isVisible());
    EXPECT_TRUE(sitzung.geladen<Bild>()->hat_bild());

    // Saved, it goes into the library's current folder, not the one it was found in.
    const std::string gefunden = *test::dateiinhalt(traumordner("Klar/005_haustraum.exe"));
    // One yes answers the save question; the second dialog only reports the end.
    dialoge.antworten({Antwort::ja});
    e.Command2->trigger();
    EXPECT_EQ(dialoge.texte(), (QStringList{QStringLiteral("Traum wirklich speichern?"),
                                            QStringLiteral("Vorgang abgeschlossen")}));
    EXPECT_EQ(test::dateiinhalt(traumordner("Alb/005_haustraum.exe")), gefunden);
    EXPECT_EQ(test::dateiinhalt(traumordner("Klar/005_haustraum.exe")), gefunden);
}

// traum.exe on disk, Traum typed: the title takes the typed case.
TEST_F(Treffer, TheNameTestLoadsTheDreamUnderTheTitleAsTyped) {
    traum("Alb/traum.exe", gespeichert);
    // Set beforehand so the test can show that a load without a picture keeps it.
    sitzung.zustand.aktuelles_bild = "vorher.exe";
    Form2& f = suchfenster_öffnen();
    // Shown first, so that hiding it is something the load has to do.
    editor().Command6->show();
    // The last argument selects the name search; row 0 is Alb.
    suchen(f, 0, QStringLiteral("Traum"), true);
    anklicken(*f.List2, 0);
    f.Command5->click();

    EXPECT_EQ(sitzung.geladen<Form2>(), nullptr);
    EXPECT_EQ(editor().text_titel->text(), QStringLiteral("Traum"));
    EXPECT_EQ(editor().eingabe().eintrag, gespeichert);
    // Without a picture the button goes and the former picture name stays.
    EXPECT_FALSE(editor().Command6->isVisible());
    EXPECT_EQ(sitzung.zustand.aktuelles_bild, "vorher.exe");
}

TEST_F(Treffer, WithNoHitMarkedTheLoadButtonDoesNothing) {
    traum("Klar/a.exe", eintrag_mit("Haus"));
    traum("Klar/b.exe", eintrag_mit("Haus"));
    Form2& f = suchfenster_öffnen();
    const QString vorher = editor().text_titel->text();

    // After a search without hits, and after one with hits where none is marked.
    for (const QString& wort : {QStringLiteral("Wolke"), QStringLiteral("Haus")}) {
        SCOPED_TRACE(wort.toStdString());
        suchen(f, 1, wort);
        ASSERT_TRUE(f.Command5->isVisible());
        // Focus on the list gives it a focus mark but no selected row, so Command5 still has
        // nothing to load.
        f.List2->setFocus(); // the focus mark alone marks nothing
        f.Command5->click();
        EXPECT_EQ(sitzung.geladen<Form2>(), &f);
        EXPECT_TRUE(f.Frame2->isVisible());
        EXPECT_FALSE(editor().isEnabled());
        EXPECT_EQ(editor().text_titel->text(), vorher);
        // Command2 returns to step one, so the loop can run its next search.
        f.Command2->click();
    }
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Treffer, AHitThatCannotBeOpenedIsReportedAndChangesNothing) {
    struct Fall {
        const char* name;
        std::string inhalt; // "<weg>": deleted after the search
        QString meldung;
        off_t größe = 0; // stretched to this size without writing, when not 0
    };
    const std::string wort = encode("Haus").text;
    const QString beschädigt =
        QStringLiteral("Die Traumdatei \"001_kaputt.exe\" ist beschädigt und kann nicht "
                       "geöffnet werden!");
    // Too few lines, an undecodable seventh line, a file deleted after the search, and a sparse
    // file larger than any dream file: each must give its own message.
    const Fall fälle[] = {
        {"three lines", wort + "\r\nb\r\nc\r\n", beschädigt},
        {"not decodable", wort + "\r\nb\r\nc\r\nd\r\ne\r\nf\r\n\xFA\r\n", beschädigt},
        {"gone", "<weg>",
         QStringLiteral("Die Traumdatei \"001_kaputt.exe\" wurde nicht gefunden!")},
        // Sparse: fifty gigabytes that take no room, and no memory unless read.
        {"larger than any dream file", wort + "\r\n", beschädigt, off_t{50} << 30},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // For "<weg>" the file still needs the encoded word so the search lists it; it is deleted
        // only once the hit is marked.
        p.datei("Raderez/Anna/Traumordner/Klar/001_kaputt.exe",
                fall.inhalt == "<weg>" ? wort : fall.inhalt);
        if (fall.größe > 0) {
            // truncate stretches the file to the given size without writing its contents.
            ASSERT_EQ(::truncate(dateisystem::auflösen(traumordner("Klar/001_kaputt.exe")).c_str(),
                                 fall.größe),
                      0);
        }
        // Clears the dialogs of the previous case, so texte() holds only this case's message.
        dialoge.leeren();
        Form2& f = suchfenster_öffnen();
        Form1& e = editor();
        // Unsaved text that the failed load must leave in place.
        e.text_traum_beschreibung->setPlainText(QStringLiteral("meine Arbeit"));
        suchen(f, 1, QStringLiteral("Haus"));
        ASSERT_EQ(f.List2->count(), 1);
        anklicken(*f.List2, 0);
        if (fall.inhalt == "<weg>") {
            ASSERT_TRUE(dateisystem::datei_löschen(traumordner("Klar/001_kaputt.exe"), true));
        }
        // Both are taken after the hit is marked, so only the click on Command5 is checked.
        const auto vorher = abbild();
        const Programmzustand zustand = sitzung.zustand;
        f.Command5->click();

        EXPECT_EQ(dialoge.texte(), QStringList{fall.meldung});
        EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
        EXPECT_EQ(sitzung.geladen<Form2>(), &f) << "the search stays for another hit";
        EXPECT_FALSE(e.isEnabled());
        EXPECT_EQ(e.text_traum_beschreibung->toPlainText(), QStringLiteral("meine Arbeit"));
        // The title stays the one the editor had before the click.
        EXPECT_EQ(e.text_titel->text(), QStringLiteral("001_traumtitel"));
        EXPECT_EQ(sitzung.zustand.puffer_datum, zustand.puffer_datum);
        EXPECT_EQ(abbild(), vorher);

        // Ends the search and unloads the editor, and aufräumen runs, so the next case opens a new
        // window and a new editor.
        f.Command3->click();
        sitzung.entladen(e);
        test::aufräumen();
    }
}
