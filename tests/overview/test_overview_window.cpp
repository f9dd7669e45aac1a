/*
 * Drives the overview window Überblick in a test session, starting from the library window Form3,
 * with 5.5.2024 as today. The tests cover how the library button opens the window and how the
 * library is disabled and given back on each way of closing. They also cover each page's figures
 * and texts: the sign table with its sorting and filter, the year history, and the weeks, runs and
 * frequent words. Further tests open the diary search from a sign, a month bar or row, a week bar
 * or a word, cancel a long reading, report an unreadable folder list, and reach the chart bars by
 * keyboard. Several tests compare a snapshot of the tree before and after, to show the window only
 * reads.
 */
#include "editor/ui/form1.h"
#include "library/library_fixture.h"
#include "overview/overview_fixture.h"
#include "overview/ui/column_chart.h"
#include "overview/ui/overview_window.h"
#include "overview/ui/sign_table.h"
#include "search/ui/diary_search_window.h"
#include "search/ui/result_table.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QHeaderView>
#include <QTabBar>

#include <fstream>

using namespace velmora;

namespace {

class Ueberblicksfenster : public test::Bibliothek {
  protected:
    void SetUp() override {
        Bibliothek::SetUp();
        // The base setup runs first; the diary is then written into the folder p.
        test::überblickstagebuch_anlegen(p);
    }
    void TearDown() override {
        // A test may leave any of the search, the overview or the editor loaded. Each one still
        // loaded is unloaded before the base teardown, and a null pointer is skipped.
        for (QWidget* fenster : {static_cast<QWidget*>(sitzung.geladen<Tagebuchsuche>()),
                                 static_cast<QWidget*>(sitzung.geladen<Überblick>()),
                                 static_cast<QWidget*>(sitzung.geladen<Form1>())}) {
            if (fenster) {
                sitzung.entladen(*fenster);
            }
        }
        Bibliothek::TearDown();
    }

    // The library shown and "Überblick…" pressed, "today" being Sunday 5.5.2024; the reading
    // done when `warten`.
    Überblick& aus_der_bibliothek(bool warten = true) {
        Form3& f = öffnen();
        // Opening the overview is expected to register it in the session, so sitzung.geladen finds
        // this same window.
        Überblick& ü = überblick_öffnen(sitzung, f, test::überblick_heute);
        EXPECT_EQ(sitzung.geladen<Überblick>(), &ü);
        // The caller passes false when it needs the reading still running, as the cancel tests do.
        if (warten) {
            ü.abwarten();
        }
        return ü;
    }

    // The texts of one column of the sign table, in the order shown.
    static QStringList spalte(const Überblick& ü, Zeichenspalte welche) {
        // Reads the rows through the table's model, so the result follows whatever sort and filter
        // the table currently shows.
        QStringList texte;
        const QAbstractItemModel& modell = *ü.traumzeichen_tbl->model();
        for (int zeile = 0; zeile < modell.rowCount(); ++zeile) {
            texte << modell.index(zeile, static_cast<int>(welche)).data().toString();
        }
        return texte;
    }

    static QStringList tabellenzeile(const QTableWidget& tabelle, int zeile) {
        QStringList texte;
        for (int spalte = 0; spalte < tabelle.columnCount(); ++spalte) {
            texte << tabelle.item(zeile, spalte)->text();
        }
        return texte;
    }

    // The search the overview opened, once it has searched.
    Tagebuchsuche& geöffnete_suche() {
        // Waits until the search has finished, so its result table is complete before it is read.
        Tagebuchsuche* suche = sitzung.geladen<Tagebuchsuche>();
        EXPECT_NE(suche, nullptr);
        if (suche) {
            suche->abwarten();
        }
        return *suche;
    }

    static QStringList gefundene_titel(const Tagebuchsuche& s) {
        QStringList titel;
        const QAbstractItemModel& modell = *s.ergebnis_tbl->model();
        for (int zeile = 0; zeile < modell.rowCount(); ++zeile) {
            titel << modell.index(zeile, static_cast<int>(Ergebnisspalte::titel)).data().toString();
        }
        // Sorting the titles makes the comparison independent of the order the search lists its
        // hits in.
        titel.sort();
        return titel;
    }

    std::map<std::string, std::string> abbild() const {
        return test::baum_abbild(p.unter("Raderez"));
    }
};

} // namespace

TEST_F(Ueberblicksfenster, TheLibraryButtonStandsAfterTheChartInItsRowAndInTheTabOrder) {
    Form3& f = öffnen();
    QPushButton* knopf = f.überblick_cmd;
    EXPECT_EQ(knopf->text(), QStringLiteral("Überblick…"));
    EXPECT_TRUE(knopf->isEnabled());
    EXPECT_TRUE(knopf->isVisible());
    // The button must share the top and the height of Command5 and sit between it and the export
    // button.
    EXPECT_EQ(knopf->geometry().top(), f.Command5->geometry().top());
    EXPECT_EQ(knopf->height(), f.Command5->height());
    EXPECT_GT(knopf->geometry().left(), f.Command5->geometry().right());
    EXPECT_LT(knopf->geometry().right(), f.exportieren_cmd->geometry().left());
    EXPECT_GE(knopf->width(), knopf->sizeHint().width());
    // Every caption of the row whole, inside the window.
    for (QPushButton* b :
         {f.Command5, f.überblick_cmd, f.exportieren_cmd, f.durchsuchen_cmd, f.Command1}) {
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_LE(b->geometry().right(), f.width()) << b->text().toStdString();
    }
    // Follows the focus chain, skipping widgets that do not take Tab focus, to find the next Tab
    // stop.
    const auto nächster = [](QWidget* w) {
        do {
            w = w->nextInFocusChain();
        } while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(nächster(f.Command5), knopf);
    EXPECT_EQ(nächster(knopf), f.exportieren_cmd);

    knopf->click();
    Überblick* ü = sitzung.geladen<Überblick>();
    ASSERT_NE(ü, nullptr);
    EXPECT_TRUE(ü->isVisible());
    EXPECT_EQ(ü->windowTitle(), QStringLiteral("Überblick"));
    // The overview is modal toward the library: the library stays disabled for as long as the
    // overview shows.
    EXPECT_FALSE(f.isEnabled());
    ü->abwarten();
}

TEST_F(Ueberblicksfenster, TheLibraryIsDisabledWhileItShowsAndGivenBackHoweverItCloses) {
    // The last way closes through the same button as the first, but the window is opened without
    // waiting, so the reading is still running when it closes.
    const std::pair<const char*, std::function<void(Überblick&)>> wege[] = {
        {"Schließen", [](Überblick& ü) { ü.schließen_cmd->click(); }},
        {"Escape", [](Überblick& ü) { QTest::keyClick(ü.seiten_tab->tabBar(), Qt::Key_Escape); }},
        {"window system",
         [](Überblick& ü) {
             QCloseEvent schließen;
             QApplication::sendEvent(&ü, &schließen);
         }},
        // Closed while it still reads: the reading stops with it.
        {"while reading", [](Überblick& ü) { ü.schließen_cmd->click(); }},
    };
    for (const auto& [weg, schließen] : wege) {
        SCOPED_TRACE(weg);
        Überblick& ü = aus_der_bibliothek(std::string_view(weg) != "while reading");
        Form3& f = *sitzung.geladen<Form3>();
        EXPECT_FALSE(f.isEnabled());
        schließen(ü);
        // After each close the overview must be unloaded and the library enabled again. Then the
        // library is also unloaded, so the next way starts fresh.
        test::aufräumen();
        EXPECT_EQ(sitzung.geladen<Überblick>(), nullptr);
        EXPECT_TRUE(f.isEnabled());
        sitzung.entladen(f);
        test::aufräumen();
    }
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Ueberblicksfenster, TheSignPageListsEverySignWithItsNumbersAndFiltersAndSorts) {
    const auto vorher = abbild();
    Überblick& ü = aus_der_bibliothek();
    EXPECT_EQ(ü.seiten_tab->currentWidget(), ü.traumzeichen_seite);
    // 12 dreams in the 3 listed folders; the two files that could not be read are the damaged file
    // and the notes file.
    EXPECT_EQ(ü.stand_lbl->text(), QStringLiteral("12 Träume in 3 Ordnern gelesen. 2 Dateien "
                                                  "konnten nicht gelesen werden."));
    EXPECT_FALSE(ü.fortschritt_bar->isVisible());
    EXPECT_EQ(ü.zeichen_lbl->text(), QStringLiteral("5 Traumzeichen"));
    const QAbstractItemModel& m = *ü.traumzeichen_tbl->model();
    ASSERT_EQ(m.rowCount(), 5);
    QStringList erste;
    for (int c = 0; c < zeichenspalten; ++c) {
        erste << m.index(0, c).data().toString();
        EXPECT_FALSE(m.headerData(c, Qt::Horizontal).toString().isEmpty());
    }
    // The first row in the default order is Fliegen. Its dates are shown as d.m.yyyy without
    // leading zeros, and its share as a whole percent.
    EXPECT_EQ(erste, (QStringList{QStringLiteral("Fliegen"), QStringLiteral("4"),
                                  QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("75 %"),
                                  QStringLiteral("31.12.2023"), QStringLiteral("1.5.2024")}));
    EXPECT_EQ(m.index(2, 0).data(Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("Tür: 3 Träume, davon 2 Klarträume, 67 % luzid, vom 30.4.2024 bis "
                             "3.5.2024."));
    // The description names the präluzid count only where it is not zero: Wasser has one, while
    // Tür's text above leaves that part out.
    EXPECT_EQ(m.index(1, 0).data(Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("Wasser: 4 Träume, davon 2 Klarträume und 1 präluzider Traum, 75 % "
                             "luzid, vom 30.12.2023 bis 4.5.2024."));

    struct Fall {
        Zeichenspalte spalte;
        Qt::SortOrder ordnung;
        std::vector<const char*> zeichen;
    };
    // At equal values, the expected orders keep the default ranking by count. For the first date,
    // Fliegen comes before Feuerwerk, both on 31.12.2023. For ascending counts, Feuerwerk comes
    // before Zahnausfall, both at 1.
    const Fall fälle[] = {
        {Zeichenspalte::träume,
         Qt::DescendingOrder,
         {"Fliegen", "Wasser", "Tür", "Feuerwerk", "Zahnausfall"}},
        {Zeichenspalte::träume,
         Qt::AscendingOrder,
         {"Feuerwerk", "Zahnausfall", "Tür", "Fliegen", "Wasser"}},
        {Zeichenspalte::zeichen,
         Qt::AscendingOrder,
         {"Feuerwerk", "Fliegen", "Tür", "Wasser", "Zahnausfall"}},
        // The exact share: 3 of 4 before 2 of 3 although both read as more than 66 %.
        {Zeichenspalte::anteil,
         Qt::DescendingOrder,
         {"Feuerwerk", "Fliegen", "Wasser", "Tür", "Zahnausfall"}},
        {Zeichenspalte::erstes,
         Qt::AscendingOrder,
         {"Wasser", "Fliegen", "Feuerwerk", "Zahnausfall", "Tür"}},
        {Zeichenspalte::letztes,
         Qt::DescendingOrder,
         {"Wasser", "Tür", "Fliegen", "Zahnausfall", "Feuerwerk"}},
    };
    for (const Fall& fall : fälle) {
        // The trace number is the column times ten plus the sort order, which is 0 for ascending
        // and 1 for descending.
        SCOPED_TRACE(static_cast<int>(fall.spalte) * 10 + fall.ordnung);
        ü.traumzeichen_tbl->sortByColumn(static_cast<int>(fall.spalte), fall.ordnung);
        QStringList erwartet;
        for (const char* z : fall.zeichen) {
            erwartet << QString::fromUtf8(z);
        }
        EXPECT_EQ(spalte(ü, Zeichenspalte::zeichen), erwartet);
    }

    // The filter keeps the signs that hold its text, in any letter case.
    QTest::keyClicks(ü.filter_txt, QStringLiteral("ÜR"));
    // The typed "ÜR" matches "Tür" in any letter case. The label counts the shown rows against all
    // rows.
    EXPECT_EQ(spalte(ü, Zeichenspalte::zeichen), QStringList{QStringLiteral("Tür")});
    EXPECT_EQ(ü.zeichen_lbl->text(), QStringLiteral("1 von 5 Traumzeichen"));
    ü.filter_txt->clear();
    EXPECT_EQ(spalte(ü, Zeichenspalte::zeichen).size(), 5);
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_EQ(abbild(), vorher);
}

TEST_F(Ueberblicksfenster, TheHistoryShowsTheChosenYearMonthByMonthAsChartAndTable) {
    Überblick& ü = aus_der_bibliothek();
    QStringList jahre;
    for (int i = 0; i < ü.jahr_cmb->count(); ++i) {
        jahre << ü.jahr_cmb->itemText(i);
    }
    // The year list is newest first, and the newest year is selected at first.
    EXPECT_EQ(jahre, (QStringList{QStringLiteral("2024"), QStringLiteral("2023")}));
    EXPECT_EQ(ü.jahr_cmb->currentText(), QStringLiteral("2024"));
    EXPECT_EQ(ü.ohne_datum_lbl->text(),
              QStringLiteral("1 Traum hat kein lesbares Datum und steht in keinem Monat."));

    Säulendiagramm& diagramm = *ü.monate_diagramm;
    ASSERT_EQ(diagramm.säulen(), 12);
    // Bars are numbered from 1, so bar 5 is May. Its mean of 4.25 is shown with a decimal comma
    // and one place, as "4,3".
    EXPECT_EQ(diagramm.säule(5).accessibleName(),
              QStringLiteral("Mai 2024: 5 Träume, davon 3 luzid, mittlere Intensivität 4,3"));
    // A month without dreams has no mean, so the bar's name leaves that part out.
    EXPECT_EQ(diagramm.säule(3).accessibleName(),
              QStringLiteral("März 2024: 0 Träume, davon 0 luzid"));
    EXPECT_EQ(diagramm.säule(1).wert().beschriftung, QStringLiteral("Jan"));
    EXPECT_EQ(diagramm.säule(5).wert().träume, 5);
    EXPECT_EQ(diagramm.säule(5).wert().luzid, 3);
    // Table rows count from 0: row 4 is May and row 12 is the whole year. The year mean 45 / 8 =
    // 5.625 is shown as "5,6".
    EXPECT_EQ(tabellenzeile(*ü.monate_tbl, 4),
              (QStringList{QStringLiteral("Mai"), QStringLiteral("5"), QStringLiteral("3"),
                           QStringLiteral("4,3")}));
    // With no numeric intensity the mean cell shows a dash.
    EXPECT_EQ(tabellenzeile(*ü.monate_tbl, 2),
              (QStringList{QStringLiteral("März"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("–")}));
    EXPECT_EQ(tabellenzeile(*ü.monate_tbl, 12),
              (QStringList{QStringLiteral("Ganzes Jahr"), QStringLiteral("9"), QStringLiteral("4"),
                           QStringLiteral("5,6")}));
    EXPECT_EQ(ü.arten_lbl->text(), QStringLiteral("Traumarten im Jahr 2024"));
    // Kind shares are taken of the year's 9 dated dreams: 4 / 9 gives 44 % and 1 / 9 gives 11 %.
    EXPECT_EQ(
        tabellenzeile(*ü.arten_tbl, 0),
        (QStringList{QStringLiteral("Trübtraum"), QStringLiteral("4"), QStringLiteral("44 %")}));
    EXPECT_EQ(tabellenzeile(*ü.arten_tbl, 3),
              (QStringList{QStringLiteral("Andere oder keine"), QStringLiteral("1"),
                           QStringLiteral("11 %")}));

    // The year before: December holds the two dreams before the year's end.
    ü.jahr_cmb->setCurrentIndex(1);
    // In 2023 both dreams fall in December, so January is empty. The Klartraum is 1 of 2, which is
    // 50 %.
    EXPECT_EQ(diagramm.säule(12).accessibleName(),
              QStringLiteral("Dezember 2023: 2 Träume, davon 2 luzid, mittlere Intensivität 7,0"));
    EXPECT_EQ(diagramm.säule(1).wert().träume, 0);
    EXPECT_EQ(tabellenzeile(*ü.monate_tbl, 12),
              (QStringList{QStringLiteral("Ganzes Jahr"), QStringLiteral("2"), QStringLiteral("2"),
                           QStringLiteral("7,0")}));
    EXPECT_EQ(
        tabellenzeile(*ü.arten_tbl, 2),
        (QStringList{QStringLiteral("Klartraum"), QStringLiteral("1"), QStringLiteral("50 %")}));
    // A new reading keeps the year chosen.
    ü.neu_cmd->click();
    ü.abwarten();
    EXPECT_EQ(ü.jahr_cmb->currentText(), QStringLiteral("2023"));
}

TEST_F(Ueberblicksfenster, TheHabitsShowTotalsRunsTheLastWeeksAndTheFrequentWords) {
    Überblick& ü = aus_der_bibliothek();
    EXPECT_EQ(ü.träume_wert_lbl->text(), QStringLiteral("12"));
    // 7 of 12 dreams are lucid, which is 58 %.
    EXPECT_EQ(ü.luzid_wert_lbl->text(), QStringLiteral("7 (58 %)"));
    EXPECT_EQ(ü.längste_wert_lbl->text(), QStringLiteral("5 Tage, vom 30.4.2024 bis 4.5.2024"));
    // Today 5.5 has no dream, so the current run is the one ending yesterday.
    EXPECT_EQ(ü.aktuelle_wert_lbl->text(), QStringLiteral("5 Tage, seit 30.4.2024 (bis gestern)"));
    EXPECT_EQ(ü.luzid_wert_lbl->accessibleName(), QStringLiteral("Davon luzid"));

    Säulendiagramm& wochen = *ü.wochen_diagramm;
    ASSERT_EQ(wochen.säulen(), 12);
    // The first week bar starts on Monday 12.2, which is in calendar week 7. The twelfth bar
    // starts on 29.4, in week 18.
    EXPECT_EQ(wochen.säule(1).wert().beschriftung, QStringLiteral("KW 7\n12.2."));
    EXPECT_EQ(wochen.säule(1).accessibleName(),
              QStringLiteral("Woche 7, 12.2. bis 18.2.2024: 1 Traum, davon 0 luzid"));
    EXPECT_EQ(wochen.säule(12).accessibleName(),
              QStringLiteral("Woche 18, 29.4. bis 5.5.2024: 6 Träume, davon 4 luzid"));
    EXPECT_EQ(wochen.säule(6).wert().träume, 0);

    // All 17 counted words appear, ranked from "1.".
    ASSERT_EQ(ü.wörter_tbl->rowCount(), 17);
    EXPECT_EQ(tabellenzeile(*ü.wörter_tbl, 0),
              (QStringList{QStringLiteral("1."), QStringLiteral("wasser"), QStringLiteral("5")}));
    EXPECT_EQ(tabellenzeile(*ü.wörter_tbl, 16),
              (QStringList{QStringLiteral("17."), QStringLiteral("zahn"), QStringLiteral("1")}));

    // On another day the run is over.
    sitzung.entladen(ü);
    sitzung.entladen(*sitzung.geladen<Form3>());
    test::aufräumen();
    Überblick& später = überblick_öffnen(sitzung, öffnen(), Kalendertag{2024, 5, 7});
    später.abwarten();
    // With today 7.5, the last dream (4.5) is neither today's nor yesterday's, so there is no
    // current run.
    EXPECT_EQ(später.aktuelle_wert_lbl->text(),
              QStringLiteral("keine, weder heute noch gestern ein Traum"));
}

TEST_F(Ueberblicksfenster, ASignOpensTheSearchWithItAsFilterAndItFindsTheDreamsCounted) {
    Überblick& ü = aus_der_bibliothek();
    const auto vorher = abbild();
    const QAbstractItemModel& m = *ü.traumzeichen_tbl->model();
    for (int zeile = 0; zeile < m.rowCount(); ++zeile) {
        const QString zeichen = m.index(zeile, 0).data().toString();
        SCOPED_TRACE(zeichen.toStdString());
        // Enter on the row, and a double click.
        if (zeile % 2 == 0) {
            // Even rows are searched with Enter on the selected row, odd rows with a double click.
            ü.traumzeichen_tbl->setFocus();
            ü.traumzeichen_tbl->setCurrentIndex(m.index(zeile, 0));
            EXPECT_TRUE(ü.suchen_cmd->isEnabled());
            QTest::keyClick(ü.traumzeichen_tbl, Qt::Key_Return);
        } else {
            doppelklick(*ü.traumzeichen_tbl, zeile);
        }
        Tagebuchsuche& s = geöffnete_suche();
        EXPECT_EQ(s.traumzeichen_txt->text(), zeichen);
        // The search must find exactly as many dreams as the sign's count in column 1. For Fliegen
        // that includes the undated dream.
        EXPECT_EQ(s.ergebnisse().rowCount(), m.index(zeile, 1).data().toInt());
        EXPECT_FALSE(ü.isEnabled());
        EXPECT_FALSE(sitzung.geladen<Form3>()->isEnabled());
        s.schließen_cmd->click();
        test::aufräumen();
        EXPECT_TRUE(ü.isEnabled());
        // Closing the search gives the overview back, but the library stays disabled while the
        // overview shows.
        EXPECT_FALSE(sitzung.geladen<Form3>()->isEnabled()) << "the overview still shows";
    }
    EXPECT_EQ(abbild(), vorher);

    // From the filter, Enter goes to the first sign left; a second Enter searches it.
    ü.filter_txt->setText(QStringLiteral("wass"));
    ü.filter_txt->setFocus();
    // Enter in the filter moves focus to the first row still shown; the search button then
    // searches that sign.
    QTest::keyClick(ü.filter_txt, Qt::Key_Return);
    EXPECT_EQ(ü.focusWidget(), ü.traumzeichen_tbl);
    EXPECT_TRUE(ü.suchen_cmd->isEnabled());
    ü.suchen_cmd->click();
    Tagebuchsuche& s = geöffnete_suche();
    // The four Wasser dreams, found from the filtered row.
    EXPECT_EQ(gefundene_titel(s),
              (QStringList{QStringLiteral("april"), QStringLiteral("dritter"),
                           QStringLiteral("gestern"), QStringLiteral("vorher")}));
    s.schließen_cmd->click();
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Ueberblicksfenster, ADreamOpenedFromThatSearchTakesThePlaceOfOverviewAndLibrary) {
    Überblick& ü = aus_der_bibliothek();
    // Row 2 of the default order is Tür, with its 3 dreams.
    ü.zeichen_suchen(2); // "Tür"
    Tagebuchsuche& s = geöffnete_suche();
    ASSERT_EQ(s.ergebnisse().rowCount(), 3);
    s.öffnen(0);
    test::aufräumen();
    // Opening a dream from the search unloads the search, the overview and the library, and leaves
    // the editor shown and enabled.
    EXPECT_EQ(sitzung.geladen<Tagebuchsuche>(), nullptr);
    EXPECT_EQ(sitzung.geladen<Überblick>(), nullptr);
    EXPECT_EQ(sitzung.geladen<Form3>(), nullptr);
    Form1* e = sitzung.geladen<Form1>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->isEnabled());
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Ueberblicksfenster, ABarAWeekOrAWordOpensTheSearchForItsDreams) {
    Überblick& ü = aus_der_bibliothek();
    struct Fall {
        const char* was;
        std::function<void()> wählen;
        const char* von;
        const char* bis;
        const char* wörter;
        QStringList titel;
    };
    // Month searches fill the date range from the month's first to its last day; February ends on
    // 29.2 because 2024 is a leap year. monat_suchen(13) stands for the whole year, and the week
    // search covers Monday 29.4 to Sunday 5.5.
    const Fall fälle[] = {
        {"May by its bar, with Enter",
         [&] {
             ü.seiten_tab->setCurrentWidget(ü.verlauf_seite);
             ü.monate_diagramm->säule(5).setFocus();
             QTest::keyClick(&ü.monate_diagramm->säule(5), Qt::Key_Return);
         },
         "1.5.2024",
         "31.5.2024",
         "",
         {QStringLiteral("dritter"), QStringLiteral("gestern"), QStringLiteral("mai"),
          QStringLiteral("maifeier"), QStringLiteral("zweiter")}},
        {"February by its row in the table",
         [&] {
             ü.monate_tbl->setFocus();
             // Table row 1 is February, since the rows count from 0.
             ü.monate_tbl->setCurrentCell(1, 0);
             QTest::keyClick(ü.monate_tbl, Qt::Key_Return);
         },
         "1.2.2024",
         "29.2.2024",
         "",
         {QStringLiteral("davor"), QStringLiteral("februar")}},
        {"the whole year", [&] { ü.monat_suchen(13); }, "1.1.2024", "31.12.2024", "",
         QStringList{}},
        {"the last week by a click",
         [&] {
             ü.seiten_tab->setCurrentWidget(ü.gewohnheiten_seite);
             QTest::mouseClick(&ü.wochen_diagramm->säule(12), Qt::LeftButton);
         },
         "29.4.2024",
         "5.5.2024",
         "",
         {QStringLiteral("april"), QStringLiteral("dritter"), QStringLiteral("gestern"),
          QStringLiteral("mai"), QStringLiteral("maifeier"), QStringLiteral("zweiter")}},
        {"a word",
         [&] { ü.wort_suchen(3); },
         "",
         "",
         "flog",
         {QStringLiteral("maifeier"), QStringLiteral("ohne"), QStringLiteral("silvester")}},
    };
    // The word case opens the search with the word and no dates, so it also finds the undated
    // dream "ohne". wort_suchen(3) is "flog", the fourth word.
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        fall.wählen();
        Tagebuchsuche& s = geöffnete_suche();
        EXPECT_EQ(s.datum_von_txt->text(), QString::fromUtf8(fall.von));
        EXPECT_EQ(s.datum_bis_txt->text(), QString::fromUtf8(fall.bis));
        EXPECT_EQ(s.suchbegriffe_txt->text(), QString::fromUtf8(fall.wörter));
        if (!fall.titel.isEmpty()) {
            EXPECT_EQ(gefundene_titel(s), fall.titel);
        } else {
            // A case without titles is the whole year: the 9 dated dreams of 2024.
            EXPECT_EQ(s.ergebnisse().rowCount(), 9);
        }
        s.schließen_cmd->click();
        test::aufräumen();
    }
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Ueberblicksfenster, ItAnswersWhileItReadsAndACancelLeavesThePagesAsTheyWere) {
    // Enough files that the reading still runs when the cancel comes.
    for (int i = 0; i < 3000; ++i) {
        // 3000 copies of the 30.4.2024 dream, whose signs are "Wasser und Tür", written into the
        // Wach folder.
        std::ofstream(traumordner("Wach/t" + std::to_string(10000 + i) + ".exe"), std::ios::binary)
            << test::kodierte_felder(test::überblicksträume()[5].felder);
    }
    Überblick& ü = aus_der_bibliothek(false);
    // Not waited for: the reading is still running, so cancel is offered and a new reading is not.
    EXPECT_TRUE(ü.rechnet());
    EXPECT_TRUE(ü.abbrechen_cmd->isEnabled());
    EXPECT_FALSE(ü.neu_cmd->isEnabled());
    EXPECT_TRUE(ü.stand_lbl->text().startsWith(QStringLiteral("Dein Tagebuch wird gelesen: ")));
    // Escape stops the reading, it does not close the window.
    QTest::keyClick(ü.seiten_tab->tabBar(), Qt::Key_Escape);
    // Escape stops the reading and leaves the window loaded.
    EXPECT_FALSE(ü.rechnet());
    ASSERT_EQ(sitzung.geladen<Überblick>(), &ü);
    EXPECT_EQ(ü.stand_lbl->text(),
              QStringLiteral("Abgebrochen. Mit „Neu einlesen“ liest du das Tagebuch noch einmal."));
    // Half a diary would teach the wrong things: nothing of it shows.
    EXPECT_EQ(ü.zeichenmodell().rowCount(), 0);
    // A cancelled reading shows no partial figures, only zero values and an empty sign table.
    EXPECT_EQ(ü.träume_wert_lbl->text(), QStringLiteral("0"));
    EXPECT_TRUE(ü.neu_cmd->isEnabled());
    EXPECT_FALSE(ü.abbrechen_cmd->isEnabled());

    ü.neu_cmd->click();
    EXPECT_TRUE(ü.rechnet());
    ü.abwarten();
    // 12 + 3000 = 3012 dreams, shown with a thousands point.
    EXPECT_EQ(ü.träume_wert_lbl->text(), QStringLiteral("3.012"));
    EXPECT_EQ(ü.zeichenmodell().zeile(0).zeichen, QStringLiteral("Wasser"));
    // Wasser now has 4 + 3000 = 3004 dreams and moves to the top row.
    EXPECT_EQ(ü.zeichenmodell().zeile(0).werte.träume, 3004);
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Ueberblicksfenster, AFolderListThatCannotBeReadIsTold) {
    ASSERT_TRUE(dateisystem::datei_löschen(p.unter("Raderez/Anna/Ordner.exe"), true));
    Form3& f = öffnen();
    // The library is opened while the list is missing; only then does a folder take the list's
    // place.
    p.ordner("Raderez/Anna/Ordner.exe");
    // Messages from opening the library are cleared, so only the overview's error is left to
    // check.
    dialoge.leeren();
    Überblick& ü = überblick_öffnen(sitzung, f, test::überblick_heute);
    ü.abwarten();
    EXPECT_EQ(dialoge.texte(),
              QStringList{QStringLiteral("Die Liste deiner Ordner konnte nicht gelesen werden!")});
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
    // The same text as the error dialog, ending with a full stop instead of "!".
    EXPECT_EQ(ü.stand_lbl->text(),
              QStringLiteral("Die Liste deiner Ordner konnte nicht gelesen werden."));
    EXPECT_EQ(ü.zeichenmodell().rowCount(), 0);
}

TEST_F(Ueberblicksfenster, TheBarsAreReachedByKeyboardAndTheArrowsGoAlongThem) {
    Überblick& ü = aus_der_bibliothek();
    ü.seiten_tab->setCurrentWidget(ü.verlauf_seite);
    ü.jahr_cmb->setFocus();
    QWidget* w = ü.jahr_cmb;
    std::vector<QWidget*> reihe;
    // Collects the next visible Tab stops after the year box: first the 12 bars in month order,
    // then the months table, then the kinds table.
    for (int i = 0; i < 15; ++i) {
        do {
            w = w->nextInFocusChain();
        } while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
        reihe.push_back(w);
    }
    for (int monat = 1; monat <= 12; ++monat) {
        EXPECT_EQ(reihe[static_cast<std::size_t>(monat - 1)], &ü.monate_diagramm->säule(monat));
    }
    EXPECT_EQ(reihe[12], ü.monate_tbl);
    EXPECT_EQ(reihe[13], ü.arten_tbl);

    Säule& mai = ü.monate_diagramm->säule(5);
    mai.setFocus();
    // The arrow keys move focus to the neighbouring bar: Right from May reaches June, and Left
    // twice from June reaches April.
    QTest::keyClick(&mai, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), &ü.monate_diagramm->säule(6));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), &ü.monate_diagramm->säule(4));
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&mai);
    ASSERT_NE(zugang, nullptr);
    // Each bar is announced to accessibility as a button, with its accessible name as the name.
    EXPECT_EQ(zugang->role(), QAccessible::Button);
    EXPECT_EQ(zugang->text(QAccessible::Name), mai.accessibleName());
}
