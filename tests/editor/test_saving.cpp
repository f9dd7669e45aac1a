/*
 * Drives the dream editor's save command end to end against a temporary program folder, then
 * checks what lands on disk and which message boxes appear. The Speichern fixture builds a session
 * with scripted dialogs. ausfüllen fills the form through its widgets, and speichern queues the
 * Yes/No answers before triggering the save command. Each test compares the recorded messages, the
 * dream file read back with traumdatei_lesen, and the day's statistics file byte for byte. The
 * cases cover first and repeated saves, overwrite questions, inputs refused before any write,
 * rollback after a failed statistics write, a full disk and the route through the picture window.
 */
#include "editor/ui/form1.h"
#include "pictures/ui/bild.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "session/ui/session.h"
#include "store/codecs.h"
#include "store/dream_file.h"
#include "support/folder_watch.h"
#include "support/full_disk.h"
#include "support/scripted_dialogs.h"
#include "support/temp_program_folder.h"

#include <QImage>

#include <fstream>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Selects an item as a user would. In Qt, setCurrentIndex alone does not emit activated, so the
// signal is sent by hand to run the editor's handlers, such as the one that rebuilds the date from
// the three lists. ASSERT_GE leaves only this helper when the text is missing, so the calling test
// keeps running after the reported failure.
void wählen(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Expected texts are compared exactly, including the bare carriage return inside the overwrite
// question.
const QString frage = QStringLiteral("Traum wirklich speichern?");
const QString überschreiben = QStringLiteral("Diese Datei existiert bereits!\rÜberschreiben?");
const QString abgeschlossen = QStringLiteral("Vorgang abgeschlossen");

class Speichern : public ::testing::Test {
  protected:
    // Members are built in declaration order, so dialoge and programmordner exist before sitzung's
    // constructor takes the folder path and the dialogs; placing sitzung above them would hand it
    // unbuilt objects. The body points the session at user anna and the folder Flüge, then creates
    // the three folders a save writes into.
    Speichern() : sitzung(Datenbaum(programmordner.pfad()), dialoge, [] {}) {
        sitzung.zustand.aktueller_benutzer = "anna";
        sitzung.zustand.aktueller_ordner = ordner;
        programmordner.ordner("Raderez/anna/Traumordner/" + ordner);
        programmordner.ordner("Raderez/anna/Statistiken");
        programmordner.ordner("Raderez/anna/Bilder");
    }
    ~Speichern() override { test::aufräumen(); }

    // After sitzung.entladen this yields a newly opened form, which the round-trip test relies on.
    Form1& editor() { return sitzung.fenster<Form1>(); }

    // Fills the editor as the user would: the date from the lists, the rest chosen or typed.
    void ausfüllen(const QString& stimmung, const QString& titel,
                   const QString& traumart = QStringLiteral("Klartraum"),
                   const QString& tag = QStringLiteral("Mittwoch")) {
        Form1& f = editor();
        wählen(f.Combo1, QStringLiteral("5"));
        wählen(f.Combo2, QStringLiteral("3"));
        wählen(f.Combo3, QStringLiteral("2008"));
        wählen(f.text_tag, tag);
        wählen(f.text_traumart, traumart);
        f.text_stimmung->setEditText(stimmung);
        wählen(f.text_gefühl, QStringLiteral("Freude"));
        f.text_traumzeichen->setText(QStringLiteral("Fliegen und Wasser"));
        f.text_titel->setText(titel);
        f.text_traum_beschreibung->setPlainText(QStringLiteral("Ich flog über den See."));
    }

    // The save command with the answers to its Yes/No boxes.
    void speichern(std::initializer_list<Antwort> antworten) {
        // Clearing first leaves meldungen and texte() holding only this save's boxes, which is why
        // tests index them from 0 after each call. Queued answers are used in order: the save
        // question first, then an overwrite question if one comes.
        dialoge.leeren();
        dialoge.antworten(antworten);
        editor().Command2->trigger();
        EXPECT_EQ(dialoge.unerwartet, 0);
    }

    std::string traumdatei(const std::string& titel) const {
        return sitzung.baum().traumdatei("anna", ordner, titel);
    }
    // The default date is the one ausfüllen builds from the list values 5, 3 and 2008.
    std::string statistikdatei(const std::string& datum = "5.3.2008") const {
        return sitzung.baum().statistikdatei("anna", datum);
    }
    std::optional<std::string> inhalt(const std::string& pfad) const {
        return test::dateiinhalt(pfad);
    }
    std::vector<dateisystem::Eintrag> statistiken() const {
        return dateisystem::ordner_auflisten(sitzung.baum().statistikordner("anna")).value();
    }

    // Kept in Windows-1252 bytes, like the file contents the tests expect, so it can be compared
    // with them and passed to the path helpers.
    const std::string ordner = cp1252("Flüge");
    test::ScriptedDialoge dialoge;
    test::TempProgrammordner programmordner;
    Sitzung sitzung;
};

TEST_F(Speichern, NeuerTraumSchreibtTraumdateiUndTagesstatistik) {
    ausfüllen(QStringLiteral("7"), QStringLiteral("001_flug"));
    speichern({Antwort::ja});

    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_EQ(dialoge.meldungen[0].text, frage);
    EXPECT_EQ(dialoge.meldungen[0].symbol, Symbol::frage);
    EXPECT_EQ(dialoge.meldungen[0].knöpfe, Knöpfe::ja_nein);
    EXPECT_TRUE(dialoge.meldungen[0].titel.isEmpty());
    EXPECT_EQ(dialoge.meldungen[1].text, abgeschlossen);
    EXPECT_EQ(dialoge.meldungen[1].symbol, Symbol::information);
    EXPECT_TRUE(dialoge.meldungen[1].titel.isEmpty());
    EXPECT_EQ(sitzung.zustand.aktueller_titel, "001_flug");

    const auto gelesen = traumdatei_lesen(traumdatei("001_flug"));
    ASSERT_TRUE(gelesen);
    // The date field is the three list values joined by dots: 5, 3 and 2008 give 5.3.2008.
    EXPECT_EQ(gelesen.eintrag,
              (Traumeintrag{"5.3.2008", "Mittwoch", "Klartraum", "7", "Freude",
                            "Fliegen und Wasser", cp1252("Ich flog über den See.")}));
    // The statistics file holds seven CR LF lines: the intensity sum, the dream count, the kind,
    // the titles, the weekday, the dream signs and the folder.
    EXPECT_EQ(inhalt(statistikdatei()), cp1252("7\r\n 1 \r\nKlartraum\r\n001_flug\r\nMittwoch\r\n"
                                               "Fliegen und Wasser\r\nFlüge\r\n"));

    // The editor stays open with the entry; a second dream of the same date adds to the day.
    ASSERT_NE(sitzung.geladen<Form1>(), nullptr);
    ausfüllen(QStringLiteral("5"), QStringLiteral("002_see"), QStringLiteral("Trübtraum"),
              QStringLiteral("Donnerstag"));
    speichern({Antwort::ja});
    EXPECT_EQ(dialoge.texte(), (QStringList{frage, abgeschlossen}));
    // Adding 5 to 7 gives 12, and the count goes from 1 to 2. The sum is now padded with blanks,
    // while the first save wrote the intensity as typed. Kind and weekday take the newer dream's
    // values, and the titles are joined with " und ".
    EXPECT_EQ(inhalt(statistikdatei()),
              cp1252(" 12 \r\n 2 \r\nTrübtraum\r\n001_flug und 002_see\r\nDonnerstag\r\n"
                     "Fliegen und Wasser\r\nFlüge\r\n"));
    EXPECT_TRUE(traumdatei_lesen(traumdatei("001_flug")));
    EXPECT_TRUE(traumdatei_lesen(traumdatei("002_see")));
}

// In a folder of a thousand dreams a new title is ruled out without regard to case by reading
// the folder once; the next saves read it no more, and still see what another program put there.
TEST_F(Speichern, NeueTraeumeInEinenGrossenOrdnerLesenIhnEinmal) {
    const auto nativ = dateisystem::auflösen(sitzung.baum().traumordner_von("anna", ordner));
    for (int i = 0; i < 1000; ++i) {
        // Each file holds one byte; only the names matter to the title check.
        std::ofstream(nativ / ("traum_" + std::to_string(i) + ".exe")) << "x";
    }
    test::Ordnerbeobachter beobachter(nativ);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ausfüllen(QStringLiteral("7"), QStringLiteral("neu_%1").arg(i));
        speichern({Antwort::ja});
        EXPECT_EQ(dialoge.texte(), (QStringList{frage, abgeschlossen}));
        // The first save may read the folder once, the four later ones not at all.
        EXPECT_LE(beobachter.seither().lesungen, i == 0 ? 1 : 0);
    }
    // Written behind the editor's back in upper case. The lower-case title fremd must still match
    // it, so the overwrite question comes, and answering No leaves the foreign content in place.
    std::ofstream(nativ / "FREMD.exe") << "von anderswo";
    ausfüllen(QStringLiteral("7"), QStringLiteral("fremd"));
    speichern({Antwort::ja, Antwort::nein});
    EXPECT_EQ(dialoge.texte(), (QStringList{frage, überschreiben, abgeschlossen}));
    EXPECT_EQ(inhalt(traumdatei("FREMD")), "von anderswo");
}

TEST_F(Speichern, UeberschreibenFragtUndLaesstDieTagesstatistikUnberuehrt) {
    ausfüllen(QStringLiteral("7"), QStringLiteral("001_flug"));
    speichern({Antwort::ja});
    const auto statistik_vorher = inhalt(statistikdatei());
    const auto traum_vorher = inhalt(traumdatei("001_flug"));
    ASSERT_TRUE(statistik_vorher);

    editor().text_traum_beschreibung->setPlainText(QStringLiteral("Neu erzählt."));
    // Declining the overwrite still ends with the completion message, and neither file changes.
    speichern({Antwort::ja, Antwort::nein});
    ASSERT_EQ(dialoge.meldungen.size(), 3u);
    EXPECT_EQ(dialoge.meldungen[1].text, überschreiben);
    EXPECT_EQ(dialoge.meldungen[1].symbol, Symbol::keins);
    EXPECT_EQ(dialoge.meldungen[1].knöpfe, Knöpfe::ja_nein);
    EXPECT_TRUE(dialoge.meldungen[1].titel.isEmpty());
    EXPECT_EQ(dialoge.meldungen[2].text, abgeschlossen) << "also when nothing was written";
    EXPECT_EQ(inhalt(traumdatei("001_flug")), traum_vorher);
    EXPECT_EQ(inhalt(statistikdatei()), statistik_vorher);

    // An overwrite is not a new dream for the day, so sum and count stay as the first save left
    // them.
    speichern({Antwort::ja, Antwort::ja});
    EXPECT_EQ(dialoge.texte(), (QStringList{frage, überschreiben, abgeschlossen}));
    const auto gelesen = traumdatei_lesen(traumdatei("001_flug"));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen.eintrag.beschreibung, cp1252("Neu erzählt."));
    EXPECT_EQ(inhalt(statistikdatei()), statistik_vorher) << "byte for byte as it was";
}

TEST_F(Speichern, BeschreibungMitAbsaetzenKommtUnveraendertZurueck) {
    // Leading and trailing blanks, quotes, commas, a semicolon and an empty line between
    // paragraphs must all come back unchanged.
    const QString beschreibung = QStringLiteral(
        "  Erster Absatz, mit \"Zitat\" und Komma,\n\n   zweiter Absatz; eingerückt\n\"Ende\" ");
    ausfüllen(QStringLiteral("3"), QStringLiteral("absatz"));
    editor().text_traum_beschreibung->setPlainText(beschreibung);
    editor().text_traumzeichen->setText(QStringLiteral(" \"Tür\", Fenster "));
    speichern({Antwort::ja});

    const auto roh = inhalt(traumdatei("absatz"));
    ASSERT_TRUE(roh);
    // Seven fields give seven CR LF-ended lines, as the empty entry shows, so the description's
    // three line feeds are not written raw.
    EXPECT_EQ(std::count(roh->begin(), roh->end(), '\n'), 7) << "the description is one line";
    const auto gelesen = traumdatei_lesen(traumdatei("absatz"));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen.eintrag.traumzeichen, cp1252(" \"Tür\", Fenster "));

    // Unloading and reopening makes eintrag_anzeigen fill a fresh form, so the checks show that
    // the read-back entry alone restores the text, not widgets left over from typing.
    sitzung.entladen(editor());
    test::aufräumen();
    Form1& geöffnet = editor();
    geöffnet.eintrag_anzeigen(gelesen.eintrag);
    EXPECT_EQ(geöffnet.text_traum_beschreibung->toPlainText(), beschreibung);
    EXPECT_EQ(geöffnet.text_traumzeichen->text(), QStringLiteral(" \"Tür\", Fenster "));
    // The date shows as the stored string that was joined from the lists at save time.
    EXPECT_EQ(geöffnet.text_datum->text(), QStringLiteral("5.3.2008"));
}

TEST_F(Speichern, LeererEintragGibtSiebenLeereZeilen) {
    Form1& f = editor();
    // Only a title is set; every other field stays empty.
    f.text_titel->setText(QStringLiteral("leer"));
    speichern({Antwort::ja});
    EXPECT_EQ(dialoge.texte(), (QStringList{frage, abgeschlossen}));
    // Seven empty fields give seven bare line ends. The statistics then hold an empty sum, a count
    // of 1, the title and the folder name, with empty lines in between.
    EXPECT_EQ(inhalt(traumdatei("leer")), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    // The empty date counts in ".exe", which no chart ever shows.
    EXPECT_EQ(inhalt(statistikdatei("")), "\r\n 1 \r\n\r\nleer\r\n\r\n\r\n" + ordner + "\r\n");
}

TEST_F(Speichern, LeererTitelWirdErstNachJaAbgewiesen) {
    ausfüllen(QStringLiteral("7"), QString());
    // Answering No ends the command after the question, so an empty title is only checked once the
    // user says Yes.
    speichern({Antwort::nein});
    EXPECT_EQ(dialoge.texte(), QStringList{frage});

    speichern({Antwort::ja});
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    // The refusal uses an error icon and an OK button, and it leaves both the statistics folder
    // and the dream folder empty.
    EXPECT_EQ(dialoge.meldungen[1].text, QStringLiteral("Speichervorgang abgebrochen!"));
    EXPECT_EQ(dialoge.meldungen[1].symbol, Symbol::fehler);
    EXPECT_EQ(dialoge.meldungen[1].knöpfe, Knöpfe::ok);
    EXPECT_TRUE(dialoge.meldungen[1].titel.isEmpty());
    EXPECT_TRUE(statistiken().empty());
    EXPECT_TRUE(
        dateisystem::ordner_auflisten(sitzung.baum().traumordner_von("anna", ordner))->empty());
}

TEST_F(Speichern, OhneBestaetigungWirdNichtsGeschrieben) {
    ausfüllen(QStringLiteral("7"), QStringLiteral("001_flug"));
    speichern({Antwort::nein});
    EXPECT_EQ(dialoge.texte(), QStringList{frage});
    EXPECT_FALSE(dateisystem::datei_existiert(traumdatei("001_flug")));
    EXPECT_TRUE(statistiken().empty());
}

// One refused input: name labels the SCOPED_TRACE, ändern spoils a correctly filled form, and
// enthält is a piece of text the error message must contain.
struct Abweisung {
    const char* name;
    std::function<void(Form1&)> ändern;
    QString enthält;
};

// Every refusal: an error message, nothing on disk, the editor open with the entry as it was.
TEST_F(Speichern, UnbrauchbareEingabenWerdenVorDemSchreibenAbgewiesen) {
    const Abweisung fälle[] = {
        {"Schrägstrich im Datum",
         [](Form1& f) {
             // An edited list text reaches the date only when a list is activated. Choosing 4 in
             // the second list rebuilds the date as 5/.4.2008.
             f.Combo1->setEditText(QStringLiteral("5/"));
             wählen(f.Combo2, QStringLiteral("4"));
         },
         QStringLiteral("Das Datum „5/.4.2008“")},
        {"Datum nur aus Punkten", [](Form1& f) { f.text_datum->setText(QStringLiteral("..")); },
         QStringLiteral("Das Datum")},
        {"Datum mit Leerzeichen am Ende",
         [](Form1& f) {
             // Choosing 6 in the first list rebuilds the date as 6.3.2008, keeping the trailing
             // blank from the year.
             f.Combo3->setEditText(QStringLiteral("2008 "));
             wählen(f.Combo1, QStringLiteral("6"));
         },
         QStringLiteral("Das Datum")},
        {"Intensität ist keine Zahl",
         [](Form1& f) { f.text_stimmung->setEditText(QStringLiteral("sehr hoch")); },
         QStringLiteral("Bitte wähle als Intensivität eine ganze Zahl von 0 bis 10 aus der "
                        "Liste.")},
        {"Zeichen ohne Windows-1252-Code",
         [](Form1& f) { f.text_gefühl->setEditText(QStringLiteral("Freude ☺")); },
         QStringLiteral("„Dominierendes Gefühl“")},
        {"Steuerzeichen in der Beschreibung",
         [](Form1& f) { f.text_traum_beschreibung->setPlainText(QStringLiteral("a\x11z")); },
         QStringLiteral("„Beschreibung“")},
        {"zu lange Beschreibung",
         [](Form1& f) {
             // 32768 characters, one more than the 32767 the message names.
             f.text_traum_beschreibung->setPlainText(QString(32768, QLatin1Char('x')));
         },
         QStringLiteral("32767")},
        {"Titel, der kein Dateiname sein kann",
         [](Form1& f) { f.text_titel->setText(QStringLiteral("..")); },
         QStringLiteral("Der Titel „..“")},
        {"Titel, der verschlüsselt zu lang wäre",
         [](Form1& f) { f.text_titel->setText(QString(längster_titel + 1, QLatin1Char('a'))); },
         QStringLiteral("kann beim Ausloggen nicht verschlüsselt werden.\rBitte wähle einen "
                        "Titel aus höchstens 123 Kleinbuchstaben")},
        {"Titel mit einem Zeichen, das sich nicht verschlüsseln lässt",
         [](Form1& f) { f.text_titel->setText(QStringLiteral("traum_ä")); },
         QStringLiteral("Der Titel „traum_ä“ kann beim Ausloggen nicht verschlüsselt werden.")},
    };
    // Every case starts from the same filled form, so each case changes only one thing. Title and
    // description are captured after the change, to show the refusal keeps the editor's contents.
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        ausfüllen(QStringLiteral("7"), QStringLiteral("001_flug"));
        fall.ändern(editor());
        const QString titel = editor().text_titel->text();
        const QString beschreibung = editor().text_traum_beschreibung->toPlainText();
        speichern({Antwort::ja});
        ASSERT_EQ(dialoge.meldungen.size(), 2u);
        EXPECT_EQ(dialoge.meldungen[1].symbol, Symbol::fehler);
        EXPECT_TRUE(dialoge.meldungen[1].text.contains(fall.enthält))
            << dialoge.meldungen[1].text.toStdString();
        EXPECT_FALSE(dialoge.texte().contains(abgeschlossen));
        // The folders are checked after every case, so a file left behind would also fail every
        // later case.
        EXPECT_TRUE(statistiken().empty());
        EXPECT_TRUE(
            dateisystem::ordner_auflisten(sitzung.baum().traumordner_von("anna", ordner))->empty());
        ASSERT_NE(sitzung.geladen<Form1>(), nullptr);
        EXPECT_EQ(editor().text_titel->text(), titel);
        EXPECT_EQ(editor().text_traum_beschreibung->toPlainText(), beschreibung);
    }
}

// A title of exactly längster_titel letters is still accepted, its file name passes verschlüsseln,
// and the result must work as a new name in the dream folder.
TEST_F(Speichern, DerLaengsteTitelLaesstSichNochVerschluesseln) {
    const QString titel(längster_titel, QLatin1Char('z'));
    ausfüllen(QStringLiteral("7"), titel);
    speichern({Antwort::ja});
    EXPECT_EQ(dialoge.texte().back(), abgeschlossen);
    const std::string datei = titel.toStdString() + ".exe";
    ASSERT_TRUE(dateisystem::datei_existiert(traumdatei(titel.toStdString())));
    const CodecErgebnis getarnt = verschlüsseln(datei);
    ASSERT_TRUE(getarnt);
    const std::string ordnerpfad = sitzung.baum().traumordner_von("anna", ordner);
    EXPECT_TRUE(dateisystem::datei_umbenennen(ordnerpfad + dateisystem::trenner + datei,
                                              ordnerpfad + dateisystem::trenner + getarnt.text));
}

TEST_F(Speichern, UnsicheresDatumWirdAuchVorDemUeberschreibenAbgewiesen) {
    ausfüllen(QStringLiteral("7"), QStringLiteral("001_flug"));
    speichern({Antwort::ja});
    const auto vorher = inhalt(traumdatei("001_flug"));
    // Setting text_datum directly bypasses the lists. With the title already on disk, the refusal
    // has to come before any overwrite question.
    editor().text_datum->setText(QStringLiteral("../5.3"));
    speichern({Antwort::ja});
    ASSERT_EQ(dialoge.meldungen.size(), 2u) << "no overwrite question";
    EXPECT_TRUE(dialoge.meldungen[1].text.startsWith(QStringLiteral("Das Datum „../5.3“")));
    EXPECT_EQ(inhalt(traumdatei("001_flug")), vorher);
}

TEST_F(Speichern, IntensitaetDieSichNichtAddierenLaesstVerdirbtDieStatistikNicht) {
    ausfüllen(QStringLiteral("7"), QStringLiteral("001_flug"));
    speichern({Antwort::ja});
    const auto vorher = inhalt(statistikdatei());

    // 7.5 cannot be added to the day's sum of 7, so the save is refused before either file is
    // touched.
    ausfüllen(QStringLiteral("7.5"), QStringLiteral("002_see"));
    speichern({Antwort::ja});
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_TRUE(dialoge.meldungen[1].text.contains(QStringLiteral("ganze Zahl von 0 bis 10")));
    EXPECT_FALSE(dateisystem::datei_existiert(traumdatei("002_see")));
    EXPECT_EQ(inhalt(statistikdatei()), vorher);

    // A statistics file whose sum is no number is left alone as well.
    programmordner.datei("Raderez/anna/Statistiken/6.3.2008.exe",
                         "viel\r\n 1 \r\nx\r\n001\r\nMo\r\n\r\nF\r\n");
    // Choosing 6 moves the save onto 6.3.2008, whose file was just planted with the sum viel. The
    // title is still 002_see from the last fill.
    wählen(editor().Combo1, QStringLiteral("6"));
    editor().text_stimmung->setEditText(QStringLiteral("4"));
    speichern({Antwort::ja});
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_TRUE(dialoge.meldungen[1].text.contains(QStringLiteral("beschädigt")));
    EXPECT_FALSE(dateisystem::datei_existiert(traumdatei("002_see")));
    EXPECT_EQ(inhalt(statistikdatei("6.3.2008")), "viel\r\n 1 \r\nx\r\n001\r\nMo\r\n\r\nF\r\n");
}

TEST_F(Speichern, FehlenderOrdnerUndGescheiterteStatistikHinterlassenNichts) {
    // This folder name has no folder on disk; the error must name it, and nothing is counted.
    sitzung.zustand.aktueller_ordner = "Verschwunden";
    ausfüllen(QStringLiteral("7"), QStringLiteral("001_flug"));
    speichern({Antwort::ja});
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_TRUE(dialoge.meldungen[1].text.contains(QStringLiteral("„Verschwunden“")));
    EXPECT_TRUE(statistiken().empty());

    // A folder where the statistics file should go makes its write fail after the dream file
    // was written: the dream file is taken back.
    sitzung.zustand.aktueller_ordner = ordner;
    // A directory stands in place of the day's statistics file.
    programmordner.ordner("Raderez/anna/Statistiken/5.3.2008.exe");
    speichern({Antwort::ja});
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_TRUE(dialoge.meldungen[1].text.contains(QStringLiteral("Tagesstatistik")));
    EXPECT_FALSE(dateisystem::datei_existiert(traumdatei("001_flug")));
}

TEST_F(Speichern, VollerDatentraegerMeldetDenFehlerUndBewahrtDenGespeichertenTraum) {
    ausfüllen(QStringLiteral("7"), QStringLiteral("001_flug"));
    speichern({Antwort::ja});
    const auto traum_vorher = inhalt(traumdatei("001_flug"));
    const auto statistik_vorher = inhalt(statistikdatei());
    ASSERT_TRUE(traum_vorher);
    const QString nicht_geschrieben =
        QStringLiteral("Die Traumdatei konnte nicht geschrieben werden. Der Traum wurde nicht "
                       "gespeichert.");

    editor().text_traum_beschreibung->setPlainText(QStringLiteral("Neu erzählt."));
    {
        // The guard lasts only for this block, so the checks after it run on a normal disk.
        const test::VollerDatenträger voll(16);
        speichern({Antwort::ja, Antwort::ja});
    }
    // The write error takes the place of the completion message.
    EXPECT_EQ(dialoge.texte(), (QStringList{frage, überschreiben, nicht_geschrieben}));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
    EXPECT_EQ(inhalt(traumdatei("001_flug")), traum_vorher) << "the stored dream is kept whole";

    // A new dream on the full disk leaves neither a dream file nor a count behind.
    ausfüllen(QStringLiteral("5"), QStringLiteral("002_see"));
    {
        const test::VollerDatenträger voll(16);
        speichern({Antwort::ja});
    }
    EXPECT_EQ(dialoge.texte(), (QStringList{frage, nicht_geschrieben}));
    EXPECT_FALSE(dateisystem::datei_existiert(traumdatei("002_see")));
    EXPECT_EQ(inhalt(statistikdatei()), statistik_vorher);
    EXPECT_EQ(dateisystem::ordner_auflisten(sitzung.baum().traumordner_von("anna", ordner))->size(),
              1u)
        << "no half-written file stays beside the dream";
}

TEST_F(Speichern, UnsichererOrdnerOderBenutzerWirdAbgewiesen) {
    // One pair has a folder name with "..", the other a user name with "..". Both must end in an
    // error with nothing counted.
    for (const auto& [benutzer, traumordner] :
         {std::pair<std::string, std::string>{"anna", "../anna"}, {"../x", "Flug"}}) {
        sitzung.zustand.aktueller_benutzer = benutzer;
        sitzung.zustand.aktueller_ordner = traumordner;
        ausfüllen(QStringLiteral("7"), QStringLiteral("001_flug"));
        speichern({Antwort::ja});
        ASSERT_EQ(dialoge.meldungen.size(), 2u);
        EXPECT_EQ(dialoge.meldungen[1].symbol, Symbol::fehler);
        EXPECT_TRUE(statistiken().empty());
    }
}

// A picture for the picture window, as the chooser would load it.
void bild_laden(Bild& bild, const test::TempProgrammordner& ordner) {
    // Writes a 40 by 30 BMP into the temporary program folder and loads it into the picture
    // fields; the path goes through zu_dateisystem before Qt sees it. The ASSERTs leave only this
    // helper.
    QImage bildchen(40, 30, QImage::Format_RGB32);
    bildchen.fill(Qt::darkCyan);
    const std::string pfad = ordner.unter("quelle.bmp");
    ASSERT_TRUE(bildchen.save(QString::fromStdString(zu_dateisystem(pfad)), "BMP"));
    ASSERT_TRUE(bild.in_bildfelder_laden(pfad));
}

TEST_F(Speichern, MitBildLaeuftDerWegUeberDasBildfenster) {
    ausfüllen(QStringLiteral("7"), QStringLiteral("001_flug"));
    editor().show();
    // With the picture box checked, the save stops after the question: the picture window opens,
    // the editor is disabled, and nothing is written until traum_mit_bild_speichern runs.
    editor().check_bild_speichern->setChecked(true);
    speichern({Antwort::ja});
    EXPECT_EQ(dialoge.texte(), QStringList{frage});
    Bild* bild = sitzung.geladen<Bild>();
    ASSERT_NE(bild, nullptr);
    EXPECT_TRUE(bild->isVisible());
    EXPECT_TRUE(bild->laden->isVisible());
    EXPECT_FALSE(editor().isEnabled());
    EXPECT_FALSE(dateisystem::datei_existiert(traumdatei("001_flug")));
    EXPECT_TRUE(statistiken().empty());

    const std::string bilddatei = sitzung.baum().bilddatei("anna", "001_flug.exe");
    bild_laden(*bild, programmordner);
    dialoge.leeren();
    // This save shows no message at all. That is why the later texte() holds only the overwrite
    // question, even though dialoge is not cleared before that call.
    EXPECT_TRUE(traum_mit_bild_speichern(sitzung));
    EXPECT_TRUE(traumdatei_lesen(traumdatei("001_flug")));
    EXPECT_EQ(inhalt(statistikdatei())->substr(0, 8), "7\r\n 1 \r\n");
    const auto gespeichert = inhalt(bilddatei);
    ASSERT_TRUE(gespeichert);
    // BM is the signature every BMP file starts with.
    EXPECT_EQ(gespeichert->substr(0, 2), "BM");

    // Declining the overwrite writes neither the dream file nor the picture.
    dateisystem::datei_löschen(bilddatei, true);
    // With the picture file deleted above, its absence after the declined overwrite shows that
    // nothing was written.
    const auto traum_vorher = inhalt(traumdatei("001_flug"));
    editor().text_traum_beschreibung->setPlainText(QStringLiteral("anders"));
    dialoge.antworten({Antwort::nein});
    // It returns true even when the overwrite is declined.
    EXPECT_TRUE(traum_mit_bild_speichern(sitzung));
    EXPECT_EQ(dialoge.texte(), QStringList{überschreiben});
    EXPECT_FALSE(dateisystem::datei_existiert(bilddatei));
    EXPECT_EQ(inhalt(traumdatei("001_flug")), traum_vorher);

    dialoge.leeren();
    dialoge.antworten({Antwort::ja});
    EXPECT_TRUE(traum_mit_bild_speichern(sitzung));
    EXPECT_TRUE(dateisystem::datei_existiert(bilddatei));
    EXPECT_EQ(traumdatei_lesen(traumdatei("001_flug")).eintrag.beschreibung, "anders");
}

TEST_F(Speichern, OhneGeladenesBildEntstehtKeineBilddatei) {
    ausfüllen(QStringLiteral("7"), QStringLiteral("001_flug"));
    // The title is set by hand because the ordinary save, which records it, is skipped. The
    // picture window is opened with no picture loaded.
    sitzung.zustand.aktueller_titel = "001_flug";
    sitzung.fenster<Bild>();
    EXPECT_TRUE(traum_mit_bild_speichern(sitzung));
    EXPECT_TRUE(traumdatei_lesen(traumdatei("001_flug")));
    EXPECT_FALSE(dateisystem::datei_existiert(sitzung.baum().bilddatei("anna", "001_flug.exe")));
    EXPECT_TRUE(dialoge.meldungen.empty());
}

} // namespace
} // namespace velmora
