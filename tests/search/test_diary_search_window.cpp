/*
 * Tests the diary search window over a library fixture with three folders (Alb, Klar, Wach), four
 * encoded dreams and one one-line file in Wach that is no dream. Each test opens the search in one
 * of three ways: from the library's button through aus_der_bibliothek, from the editor's menu or
 * shortcut, or through tagebuchsuche_öffnen with a Suchvorgabe. It then types words and presses
 * Return through suchen, which calls abwarten before the result table is read column by column
 * with spalte. The tree snapshot abbild, taken before and after, shows whether anything was
 * written. TearDown unloads any search, editor or picture window still loaded before the base
 * fixture tears down.
 */
#include "cloaking/tree_snapshot.h"
#include "editor/ui/form1.h"
#include "library/library_fixture.h"
#include "pictures/ui/bild.h"
#include "search/ui/diary_search_window.h"
#include "search/ui/result_table.h"
#include "store/codecs.h"
#include "store/dream_file.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>

#include <fstream>

using namespace velmora;

namespace {

// A dream file's path paired with the plain entry that is encoded into it.
struct Fixtraum {
    const char* pfad; // folder/file below the dream tree
    Traumeintrag eintrag;
};

// Converts the seven fields with cp1252 in the order date, weekday, kind, intensity, feeling,
// sign, description, so the arguments must follow the member order of Traumeintrag.
Traumeintrag eintrag(const char* datum, const char* tag, const char* art, const char* stimmung,
                     const char* gefühl, const char* zeichen, const char* beschreibung) {
    return {cp1252(datum),  cp1252(tag),     cp1252(art),         cp1252(stimmung),
            cp1252(gefühl), cp1252(zeichen), cp1252(beschreibung)};
}

// Four dreams in two of three folders: a date the calendar lacks, titles that German order sorts
// otherwise than the codes do, intensities that text order would misplace.
const Fixtraum träume[] = {
    {"Alb/flug.exe", eintrag("5.3.2008", "Mittwoch", "Klartraum", "7", "Freude",
                             "Fliegen und Wasser", "Ich flog über das alte Haus am Meer.")},
    {"Alb/ärger.exe", eintrag("12.11.2007", "Montag", "Trübtraum", "10", "Angst", "Treppe",
                              "Im KELLER stand Wasser.")},
    {"Klar/apfel.exe", eintrag("Tag.Monat.Jahr", "Sonntag", "Klartraum", "3", "Liebe",
                               "Haus und Tür", "Ein Haus ohne Datum.")},
    {"Klar/zug.exe", eintrag("1.1.2010", "Freitag", "Präluzider Traum", "9", "Neutral", "Wasser",
                             "Der Zug fuhr durch das haus.")},
};

// Fixture in which every test starts from the same tree, so the counts and orders below hold: Alb
// holds flug and ärger, Klar holds apfel and zug, and Wach holds only the damaged file.
class Tagebuchsuchfenster : public test::Bibliothek {
  protected:
    void SetUp() override {
        Bibliothek::SetUp();
        // Wach gets no dream, yet it is still one of the three folders the search reports as
        // searched.
        ordner_anlegen("Alb\r\nKlar\r\nWach\r\n", {"Alb", "Klar", "Wach"});
        for (const Fixtraum& t : träume) {
            traum(t.pfad, t.eintrag);
        }
        // A file with a single line, which the search counts and skips, giving the "1 Datei ist
        // kein Traum" part of the result label.
        p.datei("Raderez/Anna/Traumordner/Wach/kaputt.exe", "nur eine Zeile\r\n");
    }
    void TearDown() override {
        // The casts give the braced list one element type. Windows that are not loaded come back
        // as null and are skipped.
        for (QWidget* fenster : {static_cast<QWidget*>(sitzung.geladen<Tagebuchsuche>()),
                                 static_cast<QWidget*>(sitzung.geladen<Form1>()),
                                 static_cast<QWidget*>(sitzung.geladen<Bild>())}) {
            if (fenster) {
                sitzung.entladen(*fenster);
            }
        }
        Bibliothek::TearDown();
    }

    // Maps each path below Raderez to its content, with keys such as
    // "Anna/Traumordner/Klar/zug.exe". Comparing two snapshots proves that nothing was written.
    std::map<std::string, std::string> abbild() const {
        return test::baum_abbild(p.unter("Raderez"));
    }

    // Encodes the plain entry and writes it at the path relative to the dream folder. Also used to
    // put zug.exe back after a case has spoiled it.
    void traum(const std::string& relativ, const Traumeintrag& klar) const {
        const KodierErgebnis kodiert = eintrag_kodieren(klar);
        ASSERT_TRUE(kodiert);
        ASSERT_TRUE(traumdatei_schreiben(traumordner(cp1252(relativ.c_str())), kodiert.kodiert));
    }

    // The library shown with the folder "Alb" chosen, and the search opened from its button.
    Tagebuchsuche& aus_der_bibliothek() {
        // Row 0 of the folder list is Alb. Several tests rely on this, because opening a dream
        // from another folder changes aktueller_ordner.
        Form3& f = öffnen();
        anklicken(*f.List1, 0);
        EXPECT_EQ(sitzung.zustand.aktueller_ordner, "Alb");
        f.durchsuchen_cmd->click();
        // Lets the button's click take effect before the search window is looked up.
        QApplication::processEvents();
        Tagebuchsuche* suche = sitzung.geladen<Tagebuchsuche>();
        // The ASSERT_* macros need a void function, and this one returns a reference, so it uses
        // EXPECT.
        EXPECT_NE(suche, nullptr);
        return *suche;
    }

    // Return is pressed on the words box rather than clicking the search button, so the key
    // handling is covered too. abwarten is called before any caller reads the model.
    static void suchen(Tagebuchsuche& s, const QString& wörter) {
        s.suchbegriffe_txt->setText(wörter);
        s.suchbegriffe_txt->setFocus();
        // Enter in the box starts the search.
        QTest::keyClick(s.suchbegriffe_txt, Qt::Key_Return);
        s.abwarten();
    }

    // The texts of one column, in the order shown.
    static QStringList spalte(const Tagebuchsuche& s, Ergebnisspalte welche) {
        // Reads the display text from the table's model in row order. Test 240 relies on the rows
        // read here following sortByColumn.
        QStringList texte;
        const QAbstractItemModel& modell = *s.ergebnis_tbl->model();
        for (int zeile = 0; zeile < modell.rowCount(); ++zeile) {
            texte << modell.index(zeile, static_cast<int>(welche)).data().toString();
        }
        return texte;
    }
};

using Spalte = Ergebnisspalte;

} // namespace

// The button must share the top and height of Command5, sit between exportieren_cmd and Command1,
// be no narrower than its size hint, and be the next Tab stop after exportieren_cmd.
TEST_F(Tagebuchsuchfenster, TheLibraryButtonStandsInTheRowOfTheChartAndInTheTabOrder) {
    Form3& f = öffnen();
    QPushButton* knopf = f.durchsuchen_cmd;
    EXPECT_EQ(knopf->text(), QStringLiteral("Tagebuch durchsuchen…"));
    EXPECT_TRUE(knopf->isEnabled());
    EXPECT_TRUE(knopf->isVisible());
    EXPECT_EQ(knopf->geometry().top(), f.Command5->geometry().top());
    EXPECT_EQ(knopf->height(), f.Command5->height());
    EXPECT_GT(knopf->geometry().left(), f.exportieren_cmd->geometry().right());
    EXPECT_LT(knopf->geometry().right(), f.Command1->geometry().left());
    EXPECT_GE(knopf->width(), knopf->sizeHint().width());
    QWidget* danach = f.exportieren_cmd->nextInFocusChain();
    // Skips widgets in the focus chain that Tab does not stop at, such as labels.
    while (danach && !(danach->focusPolicy() & Qt::TabFocus)) {
        danach = danach->nextInFocusChain();
    }
    EXPECT_EQ(danach, knopf);
}

// Each way of closing gets a fresh library and search. The library must be disabled while the
// search shows and enabled again after it is gone.
TEST_F(Tagebuchsuchfenster, TheOpenerIsDisabledWhileItShowsAndGivenBackHoweverItCloses) {
    const std::pair<const char*, std::function<void(Tagebuchsuche&)>> wege[] = {
        {"Schließen", [](Tagebuchsuche& s) { s.schließen_cmd->click(); }},
        {"Escape", [](Tagebuchsuche& s) { QTest::keyClick(s.suchbegriffe_txt, Qt::Key_Escape); }},
        {"window system",
         [](Tagebuchsuche& s) {
             // A close event sent straight to the window, as a close from the window system would
             // arrive.
             QCloseEvent schließen;
             QApplication::sendEvent(&s, &schließen);
         }},
    };
    for (const auto& [weg, schließen] : wege) {
        SCOPED_TRACE(weg);
        Tagebuchsuche& s = aus_der_bibliothek();
        Form3& f = *sitzung.geladen<Form3>();
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Tagebuch durchsuchen"));
        EXPECT_FALSE(f.isEnabled());
        schließen(s);
        // The search window's unloading has to be processed before it can be checked as gone.
        test::aufräumen();
        EXPECT_EQ(sitzung.geladen<Tagebuchsuche>(), nullptr);
        EXPECT_TRUE(f.isEnabled());
        // Unloads the library so the next way starts with a newly opened one.
        sitzung.entladen(f);
        test::aufräumen();
    }
    // None of the three ways may show a message.
    EXPECT_TRUE(dialoge.meldungen.empty());
}

// Walks the focus chain once round from the words box, keeping only Tab stops, and expects the
// fourteen controls in reading order.
TEST_F(Tagebuchsuchfenster, TabGoesThroughTheControlsAsTheyAreRead) {
    Tagebuchsuche& s = aus_der_bibliothek();
    EXPECT_EQ(s.focusWidget(), s.suchbegriffe_txt);
    std::vector<QWidget*> reihe;
    QWidget* w = s.suchbegriffe_txt;
    do {
        if (w->focusPolicy() & Qt::TabFocus) {
            reihe.push_back(w);
        }
        w = w->nextInFocusChain();
    } while (w != s.suchbegriffe_txt);
    EXPECT_EQ(reihe, (std::vector<QWidget*>{
                         s.suchbegriffe_txt, s.suchen_cmd, s.abbrechen_cmd, s.groß_klein_chk,
                         s.datum_von_txt, s.datum_bis_txt, s.traumart_cmb, s.traumzeichen_txt,
                         s.intensität_von_cmb, s.intensität_bis_cmb, s.gefühl_cmb, s.ergebnis_tbl,
                         s.öffnen_cmd, s.schließen_cmd}));
}

// The whole-diary entry must be third of exactly three, with Ctrl+Shift+F beside Ctrl+F for this
// dream.
TEST_F(Tagebuchsuchfenster, TheEditorOpensItFromItsSearchMenuBesideTheOtherTwo) {
    Form1& e = sitzung.fenster<Form1>();
    e.show();
    QApplication::processEvents();
    const auto einträge = e.durchsuchen_menue->actions();
    ASSERT_EQ(einträge.size(), 3);
    EXPECT_EQ(einträge[0], e.alle_traumdateien_durchsuchen_cmd);
    EXPECT_EQ(einträge[1], e.diesen_traum_durchsuchen_cmd);
    EXPECT_EQ(einträge[2], e.ganzes_tagebuch_durchsuchen_cmd);
    EXPECT_EQ(e.ganzes_tagebuch_durchsuchen_cmd->text(), QStringLiteral("Ganzes Tagebuch…"));
    EXPECT_EQ(e.ganzes_tagebuch_durchsuchen_cmd->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    EXPECT_EQ(e.diesen_traum_durchsuchen_cmd->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));

    // No events are processed between trigger and the lookup, so the window must be loaded and the
    // editor disabled within trigger itself. Likewise the editor must be enabled again within the
    // close click.
    e.ganzes_tagebuch_durchsuchen_cmd->trigger();
    Tagebuchsuche* s = sitzung.geladen<Tagebuchsuche>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(e.isEnabled());
    s->schließen_cmd->click();
    EXPECT_TRUE(e.isEnabled());
}

// With case ignored, "HAUS" matches flug ("Haus am Meer"), apfel ("Haus und Tür", "Ein Haus") and
// zug ("das haus"). ärger holds only "KELLER", which gives 3 dreams.
TEST_F(Tagebuchsuchfenster, EnterSearchesAndTheTableShowsEachDreamWithTheCount) {
    Tagebuchsuche& s = aus_der_bibliothek();
    const auto vorher = abbild();
    suchen(s, QStringLiteral("HAUS"));
    EXPECT_FALSE(s.läuft());
    EXPECT_EQ(s.ergebnis_lbl->text(),
              QStringLiteral("3 Träume gefunden (in 3 Ordnern durchsucht). 1 Datei ist kein "
                             "Traum und wurde übersprungen."));
    // The newest first; what has no date of the calendar last.
    ASSERT_EQ(spalte(s, Spalte::titel), (QStringList{QStringLiteral("zug"), QStringLiteral("flug"),
                                                     QStringLiteral("apfel")}));
    // Row 0 is zug. The columns are date, weekday, folder, title, kind, intensity and excerpt;
    // feeling and sign do not appear.
    const QAbstractItemModel& m = *s.ergebnis_tbl->model();
    QStringList zeile;
    for (int c = 0; c < ergebnisspalten; ++c) {
        zeile << m.index(0, c).data().toString();
        // Every column has a non-empty header.
        EXPECT_FALSE(m.headerData(c, Qt::Horizontal).toString().isEmpty());
    }
    EXPECT_EQ(zeile, (QStringList{QStringLiteral("1.1.2010"), QStringLiteral("Freitag"),
                                  QStringLiteral("Klar"), QStringLiteral("zug"),
                                  QStringLiteral("Präluzider Traum"), QStringLiteral("9"),
                                  QStringLiteral("Der Zug fuhr durch das haus.")}));
    // In "Der Zug fuhr durch das haus." the match "haus" starts at index 23 and is 4 long, which
    // gives QPoint(23, 4).
    EXPECT_EQ(m.index(0, static_cast<int>(Spalte::auszug))
                  .data(hervorhebungsrolle)
                  .value<QList<QPoint>>(),
              (QList<QPoint>{QPoint(23, 4)}));

    // Case and a filter.
    s.groß_klein_chk->setChecked(true);
    // Case on leaves flug and apfel ("Haus") and drops zug ("haus"). The kind filter would also
    // drop zug, a Präluzider Traum.
    s.traumart_cmb->setCurrentText(QStringLiteral("Klartraum"));
    suchen(s, QStringLiteral("Haus"));
    EXPECT_EQ(spalte(s, Spalte::titel),
              (QStringList{QStringLiteral("flug"), QStringLiteral("apfel")}));
    EXPECT_TRUE(s.ergebnis_lbl->text().startsWith(QStringLiteral("2 Träume gefunden")));
    // Nothing and no filter: every dream.
    s.groß_klein_chk->setChecked(false);
    // Index 0 of the kind box leaves kind unfiltered, so all four dreams, ärger among them, come
    // back below.
    s.traumart_cmb->setCurrentIndex(0);
    suchen(s, QString());
    EXPECT_EQ(s.ergebnisse().rowCount(), 4);
    EXPECT_TRUE(dialoge.meldungen.empty());
    // Searching left every file under Raderez as it was.
    EXPECT_EQ(abbild(), vorher);
}

// Date sort: ärger 2007, flug 2008, zug 2010, with the undated apfel last in both directions.
// Titles sort ä with a, so ärger comes before flug. Weekdays sort Montag, Mittwoch, Freitag,
// Sonntag, not alphabetically. Intensity is numeric, 3, 7, 9, 10.
TEST_F(Tagebuchsuchfenster, EveryColumnSortsDatesByTheCalendarAndTextsInGermanOrder) {
    Tagebuchsuche& s = aus_der_bibliothek();
    suchen(s, QString());
    struct Fall {
        Spalte spalte;
        Qt::SortOrder ordnung;
        std::vector<const char*> titel;
    };
    // Ties do not keep the previous sort. After the intensity case apfel precedes flug, yet the
    // two Klartraum rows come flug first.
    const Fall fälle[] = {
        {Spalte::datum, Qt::AscendingOrder, {"ärger", "flug", "zug", "apfel"}},
        {Spalte::datum, Qt::DescendingOrder, {"zug", "flug", "ärger", "apfel"}},
        {Spalte::titel, Qt::AscendingOrder, {"apfel", "ärger", "flug", "zug"}},
        {Spalte::titel, Qt::DescendingOrder, {"zug", "flug", "ärger", "apfel"}},
        {Spalte::tag, Qt::AscendingOrder, {"ärger", "flug", "zug", "apfel"}},
        {Spalte::intensität, Qt::AscendingOrder, {"apfel", "flug", "zug", "ärger"}},
        {Spalte::traumart, Qt::AscendingOrder, {"flug", "apfel", "zug", "ärger"}},
        // Equal folders keep the order of the listing, turned round with the rest.
        {Spalte::ordner, Qt::DescendingOrder, {"zug", "apfel", "ärger", "flug"}},
    };
    for (const Fall& fall : fälle) {
        // A distinct label per case, since each column index is paired with 0 or 1.
        SCOPED_TRACE(static_cast<int>(fall.spalte) * 10 + fall.ordnung);
        // As a click on the column's header does.
        s.ergebnis_tbl->sortByColumn(static_cast<int>(fall.spalte), fall.ordnung);
        QStringList erwartet;
        for (const char* titel : fall.titel) {
            erwartet << QString::fromUtf8(titel);
        }
        EXPECT_EQ(spalte(s, Spalte::titel), erwartet);
    }
}

// Opening zug from the library's search replaces the library with the editor and switches the
// current folder to Klar, where zug lives.
TEST_F(Tagebuchsuchfenster, ADreamOpenedFromTheLibraryTakesItsFolderAlongAndIsSavedBackThere) {
    Tagebuchsuche& s = aus_der_bibliothek();
    suchen(s, QStringLiteral("zug"));
    ASSERT_EQ(s.ergebnisse().rowCount(), 1);
    auto vorher = abbild();
    doppelklick(*s.ergebnis_tbl, 0);
    test::aufräumen();

    EXPECT_EQ(sitzung.geladen<Tagebuchsuche>(), nullptr);
    EXPECT_EQ(sitzung.geladen<Form3>(), nullptr) << "the editor takes the library's place";
    Form1* e = sitzung.geladen<Form1>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->isEnabled());
    EXPECT_EQ(e->eingabe().eintrag, träume[3].eintrag);
    EXPECT_EQ(e->text_titel->text(), QStringLiteral("zug"));
    EXPECT_EQ(sitzung.zustand.aktueller_ordner, "Klar");

    e->text_traum_beschreibung->setPlainText(QStringLiteral("Neu geschrieben."));
    // Both questions, whether to save and whether to overwrite, are answered yes. The third text
    // is the completion message.
    dialoge.antworten({Antwort::ja, Antwort::ja});
    e->Command2->trigger();
    EXPECT_EQ(dialoge.texte(),
              (QStringList{QStringLiteral("Traum wirklich speichern?"),
                           QStringLiteral("Diese Datei existiert bereits!\rÜberschreiben?"),
                           QStringLiteral("Vorgang abgeschlossen")}));
    const TraumdateiErgebnis gespeichert = traumdatei_lesen(traumordner("Klar/zug.exe"));
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert.eintrag.beschreibung, "Neu geschrieben.");
    // Nothing else was written: no second file in the library's folder, no day counted again.
    auto nachher = abbild();
    // erase returning 1 proves zug.exe is in the snapshot. With it removed from both snapshots,
    // everything else must match.
    EXPECT_EQ(nachher.erase("Anna/Traumordner/Klar/zug.exe"), 1u);
    vorher.erase("Anna/Traumordner/Klar/zug.exe");
    EXPECT_EQ(nachher, vorher);
}

// Started from the editor with Wach current. "keller" finds ärger's "KELLER" with case ignored.
TEST_F(Tagebuchsuchfenster, FromTheEditorADreamIsLoadedIntoItAndTheEditorEnabled) {
    sitzung.zustand.aktueller_ordner = "Wach";
    Form1& e = sitzung.fenster<Form1>();
    e.show();
    QApplication::processEvents();
    QTest::keyClick(&e, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    Tagebuchsuche* s = sitzung.geladen<Tagebuchsuche>();
    ASSERT_NE(s, nullptr);
    suchen(*s, QStringLiteral("keller"));
    ASSERT_EQ(s->ergebnisse().rowCount(), 1);
    s->ergebnis_tbl->setFocus();
    s->ergebnis_tbl->setCurrentIndex(s->ergebnis_tbl->model()->index(0, 0));
    EXPECT_TRUE(s->öffnen_cmd->isEnabled());
    // Enter opens the dream; it does not search again.
    QTest::keyClick(s->ergebnis_tbl, Qt::Key_Return);
    test::aufräumen();

    EXPECT_EQ(sitzung.geladen<Tagebuchsuche>(), nullptr);
    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(e.isEnabled());
    EXPECT_EQ(e.eingabe().eintrag, träume[1].eintrag);
    EXPECT_EQ(e.text_titel->text(), QStringLiteral("ärger"));
    // The folder follows the opened dream to Alb, away from Wach.
    EXPECT_EQ(sitzung.zustand.aktueller_ordner, "Alb");
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Tagebuchsuchfenster, ADreamThatCannotBeReadWhenOpenedIsReportedAndChangesNothing) {
    struct Fall {
        const char* name;
        std::function<void()> verderben;
        QString meldung;
    };
    // One case leaves zug.exe with a single line, and the other deletes it after the search has
    // listed it.
    const Fall fälle[] = {
        {"damaged", [this] { p.datei("Raderez/Anna/Traumordner/Klar/zug.exe", "eine Zeile"); },
         QStringLiteral(
             "Die Traumdatei \"zug.exe\" ist beschädigt und kann nicht geöffnet werden!")},
        {"gone",
         [this] { ASSERT_TRUE(dateisystem::datei_löschen(traumordner("Klar/zug.exe"), true)); },
         QStringLiteral("Die Traumdatei \"zug.exe\" wurde nicht gefunden!")},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Tagebuchsuche& s = aus_der_bibliothek();
        suchen(s, QStringLiteral("zug"));
        ASSERT_EQ(s.ergebnisse().rowCount(), 1);
        fall.verderben();
        const auto vorher = abbild();
        dialoge.leeren();
        // Opens row 0 directly. The failure shows one error, keeps the search loaded and the
        // library disabled, leaves the folder at Alb and writes nothing.
        s.öffnen(0);

        EXPECT_EQ(dialoge.texte(), QStringList{fall.meldung});
        EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
        EXPECT_EQ(sitzung.geladen<Tagebuchsuche>(), &s) << "it stays for another dream";
        EXPECT_EQ(sitzung.geladen<Form1>(), nullptr);
        ASSERT_NE(sitzung.geladen<Form3>(), nullptr);
        EXPECT_FALSE(sitzung.geladen<Form3>()->isEnabled());
        EXPECT_EQ(sitzung.zustand.aktueller_ordner, "Alb");
        EXPECT_EQ(abbild(), vorher);

        // Closes the search, unloads the library and rewrites zug.exe, so the next case starts
        // from the fixture's tree.
        s.schließen_cmd->click();
        sitzung.entladen(*sitzung.geladen<Form3>());
        test::aufräumen();
        traum("Klar/zug.exe", träume[3].eintrag);
    }
}

// How the overview (or any other window) opens the search with a dream sign as its filter.
TEST_F(Tagebuchsuchfenster, AnyWindowCanOpenItWithASignAsFilterAndTheSearchStarted) {
    // The library is loaded so the test can check that opening a dream from another opener removes
    // it too.
    öffnen();
    // A plain widget stands in for the opener; it must be disabled while the search shows.
    QWidget überblick;
    überblick.show();
    Suchvorgabe vorgabe;
    vorgabe.traumzeichen = cp1252("Wasser");
    vorgabe.sofort_suchen = true;
    Tagebuchsuche& s = tagebuchsuche_öffnen(sitzung, überblick, vorgabe);
    EXPECT_FALSE(überblick.isEnabled());
    EXPECT_EQ(s.traumzeichen_txt->text(), QStringLiteral("Wasser"));
    s.abwarten();
    // The sign filter finds flug ("Fliegen und Wasser") and zug ("Wasser"), but not ärger, whose
    // "Wasser" is in its description only.
    EXPECT_EQ(spalte(s, Spalte::titel),
              (QStringList{QStringLiteral("zug"), QStringLiteral("flug")}));
    s.schließen_cmd->click();
    test::aufräumen();
    EXPECT_TRUE(überblick.isEnabled());
    EXPECT_TRUE(überblick.isVisible());

    // A dream opened from there: the opener and the library go, the editor shows it.
    vorgabe.traumzeichen = "Treppe";
    Tagebuchsuche& wieder = tagebuchsuche_öffnen(sitzung, überblick, vorgabe);
    wieder.abwarten();
    ASSERT_EQ(spalte(wieder, Spalte::titel), QStringList{QStringLiteral("ärger")});
    // Opening ärger hides the opener, unloads the library and shows the editor with Alb as the
    // current folder.
    wieder.öffnen(0);
    test::aufräumen();
    EXPECT_FALSE(überblick.isVisible());
    EXPECT_EQ(sitzung.geladen<Form3>(), nullptr);
    ASSERT_NE(sitzung.geladen<Form1>(), nullptr);
    EXPECT_TRUE(sitzung.geladen<Form1>()->isVisible());
    EXPECT_TRUE(sitzung.geladen<Form1>()->isEnabled());
    EXPECT_EQ(sitzung.zustand.aktueller_ordner, "Alb");
}

// Presets fill the fields as text, and dates are written day.month.year without leading zeros.
TEST_F(Tagebuchsuchfenster, AnOpenerCanPresetWordsAndAPeriodInTheFormTheFieldsAskFor) {
    öffnen();
    QWidget überblick;
    überblick.show();
    Suchvorgabe vorgabe;
    vorgabe.wörter = "haus";
    vorgabe.datum_von = Kalendertag{2008, 1, 1};
    vorgabe.datum_bis = Kalendertag{2009, 12, 31};
    vorgabe.sofort_suchen = true;
    Tagebuchsuche& s = tagebuchsuche_öffnen(sitzung, überblick, vorgabe);
    EXPECT_EQ(s.suchbegriffe_txt->text(), QStringLiteral("haus"));
    EXPECT_EQ(s.datum_von_txt->text(), QStringLiteral("1.1.2008"));
    EXPECT_EQ(s.datum_bis_txt->text(), QStringLiteral("31.12.2009"));
    EXPECT_TRUE(s.traumzeichen_txt->text().isEmpty());
    s.abwarten();
    // "apfel" holds the word but no date, "zug" a date after the period.
    EXPECT_EQ(spalte(s, Spalte::titel), QStringList{QStringLiteral("flug")});
    EXPECT_TRUE(dialoge.meldungen.empty());
    s.schließen_cmd->click();
}

// With 3000 more dated files in Wach, an empty search would find 3004 dreams.
TEST_F(Tagebuchsuchfenster, EscapeStopsARunningSearchAndThenClosesTheWindow) {
    // Enough files that the search is still running when Escape comes.
    for (int i = 0; i < 3000; ++i) {
        // Names t10000 to t12999 give each file the same five-digit length.
        std::ofstream(traumordner("Wach/t" + std::to_string(10000 + i) + ".exe"), std::ios::binary)
            << encode("1.1.2000").text << "\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\n";
    }
    Tagebuchsuche& s = aus_der_bibliothek();
    // Starts the search without abwarten, so it is still running when the first Escape comes.
    s.suchen();
    EXPECT_TRUE(s.abbrechen_cmd->isEnabled());
    QTest::keyClick(s.suchbegriffe_txt, Qt::Key_Escape);
    EXPECT_FALSE(s.läuft());
    EXPECT_FALSE(s.abbrechen_cmd->isEnabled());
    ASSERT_EQ(sitzung.geladen<Tagebuchsuche>(), &s) << "the first Escape only stops the search";
    // Stopped early, it says so; what it found until then stays.
    const int gefunden = s.ergebnisse().rowCount();
    // The abort text is expected only if the search stopped before it had found all 3004 dreams.
    EXPECT_EQ(s.ergebnis_lbl->text().startsWith(QStringLiteral("Suche abgebrochen: ")),
              gefunden < 3004);
    // The second Escape closes the window and gives the library back.
    QTest::keyClick(s.suchbegriffe_txt, Qt::Key_Escape);
    test::aufräumen();
    EXPECT_EQ(sitzung.geladen<Tagebuchsuche>(), nullptr);
    EXPECT_TRUE(sitzung.geladen<Form3>()->isEnabled());
}

TEST_F(Tagebuchsuchfenster, AScreenReaderReadsEachRowWithTheWordsFound) {
    Tagebuchsuche& s = aus_der_bibliothek();
    // Both words are in flug's description only, so one row is found.
    suchen(s, QStringLiteral("haus meer"));
    ASSERT_EQ(s.ergebnisse().rowCount(), 1);
    QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(s.ergebnis_tbl);
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->text(QAccessible::Name), QStringLiteral("Gefundene Träume"));
    QAccessibleTableInterface* zeilen = tabelle->tableInterface();
    ASSERT_NE(zeilen, nullptr);
    EXPECT_EQ(zeilen->rowCount(), 1);
    EXPECT_EQ(zeilen->columnCount(), ergebnisspalten);
    // The row description names every column but the excerpt with its value, then lists each word
    // found and where it was found.
    const QString ganz = QStringLiteral(
        "Datum 5.3.2008, Wochentag Mittwoch, Ordner Alb, Titel flug, Traumart Klartraum, "
        "Intensivität 7. Treffer: „haus“ in der Beschreibung, „meer“ in der Beschreibung.");
    EXPECT_EQ(zeilen->rowDescription(0), ganz);
    QAccessibleInterface* auszug = zeilen->cellAt(0, static_cast<int>(Spalte::auszug));
    ASSERT_NE(auszug, nullptr);
    // The excerpt cell adds the hits in parentheses after its text. Other cells, such as the date,
    // keep their plain text as name and carry the whole row as description.
    EXPECT_EQ(auszug->text(QAccessible::Name),
              QStringLiteral("Ich flog über das alte Haus am Meer. (Treffer: „haus“ in der "
                             "Beschreibung, „meer“ in der Beschreibung)"));
    QAccessibleInterface* datum = zeilen->cellAt(0, static_cast<int>(Spalte::datum));
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(datum->text(QAccessible::Name), QStringLiteral("5.3.2008"));
    EXPECT_EQ(datum->text(QAccessible::Description), ganz);
}

TEST_F(Tagebuchsuchfenster, WhatCannotBeSearchedIsToldAndNothingSearched) {
    Tagebuchsuche& s = aus_der_bibliothek();
    struct Fall {
        QLineEdit* feld;
        QString text;
        QString meldung;
        Symbol symbol;
    };
    // Two dates that are not on the calendar, and a character that the message says no dream can
    // hold. The dates are errors; the character is only information.
    const Fall fälle[] = {
        {s.datum_von_txt, QStringLiteral("31.2.2008"),
         QStringLiteral("\"31.2.2008\" ist kein Datum des Kalenders.\rBitte gib es als "
                        "Tag.Monat.Jahr ein, z.B. 5.3.2008."),
         Symbol::fehler},
        {s.datum_bis_txt, QStringLiteral("Ostern"),
         QStringLiteral("\"Ostern\" ist kein Datum des Kalenders.\rBitte gib es als "
                        "Tag.Monat.Jahr ein, z.B. 5.3.2008."),
         Symbol::fehler},
        {s.suchbegriffe_txt, QStringLiteral("Haus ☃"),
         QStringLiteral("\"Haus ☃\" enthält Zeichen, die in keinem Traum stehen können.\r"
                        "Bitte ändere die Eingabe."),
         Symbol::information},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.text.toStdString());
        dialoge.leeren();
        fall.feld->setText(fall.text);
        // Each bad field is refused at the click. Exactly one message is shown, no search runs,
        // the table stays empty, and the field is cleared for the next case.
        s.suchen_cmd->click();
        EXPECT_EQ(dialoge.texte(), QStringList{fall.meldung});
        EXPECT_EQ(dialoge.letzte().symbol, fall.symbol);
        EXPECT_FALSE(s.läuft());
        EXPECT_EQ(s.ergebnisse().rowCount(), 0);
        fall.feld->clear();
    }
    // A period that ends before it starts.
    dialoge.leeren();
    // Both dates are valid, but the period runs backwards.
    s.datum_von_txt->setText(QStringLiteral("1.1.2010"));
    s.datum_bis_txt->setText(QStringLiteral("1.1.2009"));
    s.suchen_cmd->click();
    EXPECT_EQ(dialoge.texte(),
              QStringList{QStringLiteral("Das erste Datum liegt nach dem zweiten.\rBitte gib den "
                                         "Zeitraum vom früheren zum späteren Tag an.")});
    EXPECT_FALSE(s.läuft());

    // A folder list that cannot be read.
    ASSERT_TRUE(dateisystem::datei_löschen(p.unter("Raderez/Anna/Ordner.exe"), true));
    p.ordner("Raderez/Anna/Ordner.exe");
    dialoge.leeren();
    // Clearing the dates lets the input checks pass, so the search reaches the folder list.
    s.datum_von_txt->clear();
    s.datum_bis_txt->clear();
    s.suchen_cmd->click();
    // Unlike the input checks above, this message is read only after abwarten.
    s.abwarten();
    EXPECT_EQ(dialoge.texte(),
              QStringList{QStringLiteral("Die Liste deiner Ordner konnte nicht gelesen werden!")});
    EXPECT_EQ(s.ergebnisse().rowCount(), 0);
}
