/*
 * Runs überblick_berechnen over the fixture diary of "Anna" with 5.5.2024 as today, using a
 * temporary program folder. The checks cover the totals, the months and years, runs, the last
 * twelve weeks, the sign inventory and the frequent words. Further tests check that one and two
 * threads give the same result and that the tree is left unchanged. Others check progress reports,
 * cancelling and an unreadable folder list. Each test gets a fresh fixture, which writes the whole
 * diary before the test body runs.
 */
#include "overview/diary_overview.h"
#include "overview/overview_fixture.h"
#include "platform/file_system.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// p is declared before baum, so the temporary folder exists when baum is built on its path. The
// constructor body then writes the diary into it.
class Ueberblick : public ::testing::Test {
  protected:
    Ueberblick() { test::überblickstagebuch_anlegen(p); }

    // Defaults to the fixture's today, 5.5.2024, and to a plain Überblickslauf with no progress
    // callback, no cancel and the default thread count.
    Tagebuchüberblick berechnen(const Kalendertag& heute = test::überblick_heute,
                                const Überblickslauf& lauf = {}) const {
        return überblick_berechnen(baum, "Anna", heute, lauf);
    }

    test::TempProgrammordner p;
    Datenbaum baum{p.pfad()};
};

// Expected figures for one month. intensität is nullopt when no dream of the month has a numeric
// intensity.
struct Monat {
    int monat;
    long träume;
    long luzid;
    std::optional<double> intensität;
};

// Checks all twelve months, not only those in `belegt`. Any month not listed must be empty: 0
// dreams, 0 lucid, no mean. monate is indexed from 0, so month m sits at m - 1.
void monate_erwarten(const Jahreszahlen& jahr, std::initializer_list<Monat> belegt) {
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const Monatszahlen& zahlen = jahr.monate[static_cast<std::size_t>(m - 1)];
        const auto erwartet = std::find_if(belegt.begin(), belegt.end(),
                                           [m](const Monat& b) { return b.monat == m; });
        if (erwartet == belegt.end()) {
            EXPECT_EQ(zahlen.träume, 0);
            EXPECT_EQ(zahlen.luzid, 0);
            EXPECT_EQ(zahlen.mittlere_intensität(), std::nullopt);
            continue;
        }
        EXPECT_EQ(zahlen.träume, erwartet->träume);
        EXPECT_EQ(zahlen.luzid, erwartet->luzid);
        EXPECT_EQ(zahlen.mittlere_intensität(), erwartet->intensität);
    }
}

std::string beschreiben(const Serie& s) {
    return s.tage == 0
               ? "-"
               : std::to_string(s.tage) + " " + iso_datum(*s.von) + ".." + iso_datum(*s.bis);
}

} // namespace

TEST_F(Ueberblick, TotalsCountEveryDreamTheUndatedOneIncludedAndTheSkippedFiles) {
    const Tagebuchüberblick ü = berechnen();
    EXPECT_EQ(ü.träume, 12);
    // Seven lucid dreams: five are Klartraum, counting "klartraum " and the undated one, and two
    // are Präluzider Traum.
    EXPECT_EQ(ü.luzid, 7);
    EXPECT_EQ(ü.ohne_datum, 1);
    // The damaged file and the file that is no dream; the link and the pipe are no files to
    // read, and the folder outside the list is not read.
    EXPECT_EQ(ü.stand.keine_träume, 2);
    // 12 dreams plus the damaged file and the notes file make 14. The link, the pipe and Fremd add
    // nothing.
    EXPECT_EQ(ü.stand.dateien, 14);
    EXPECT_EQ(ü.stand.ordner_gelesen, 3);
    EXPECT_FALSE(ü.stand.abgebrochen);
    EXPECT_FALSE(ü.stand.ordnerliste_unlesbar);
}

TEST_F(Ueberblick, MonthsAndYearsAreCountedRightAcrossTheYearsEnd) {
    const Tagebuchüberblick ü = berechnen();
    ASSERT_EQ(ü.jahre.size(), 2u);
    ASSERT_TRUE(ü.jahre.contains(2023));
    ASSERT_TRUE(ü.jahre.contains(2024));
    // December 2023 holds 30.12 (Präluzid, 6) and 31.12 (Klartraum, 8): 2 dreams, both lucid, mean
    // (6 + 8) / 2 = 7.0. In May 2024, the intensities 2, 5, 7 and 3 give 17 / 4 = 4.25; "sehr" is
    // left out.
    monate_erwarten(ü.jahre.at(2023), {{12, 2, 2, 7.0}});
    // An intensity that is no number counts for the dreams, not for their mean.
    monate_erwarten(ü.jahre.at(2024),
                    {{1, 1, 0, 4.0}, {2, 2, 0, 7.0}, {4, 1, 1, 10.0}, {5, 5, 3, 4.25}});
    // "klartraum " is a Klartraum; "Albtraum" is none of the list.
    EXPECT_EQ(ü.jahre.at(2024).arten, (std::array<long, 4>{4, 1, 3, 1}));
    // The four kinds are counted in this order: Trübtraum, Präluzider Traum, Klartraum, then
    // other. 2024 has 4 Trübträume, 1 Präluzid, 3 Klarträume and the Albtraum as the single other.
    EXPECT_EQ(ü.jahre.at(2023).arten, (std::array<long, 4>{0, 1, 1, 0}));
    // The year total leaves out the undated dream: 9 dated dreams in 2024. Eight numeric
    // intensities sum to 45, so the mean is 45 / 8.
    const Monatszahlen jahr = ü.jahre.at(2024).gesamt();
    EXPECT_EQ(jahr.träume, 9);
    EXPECT_EQ(jahr.luzid, 4);
    EXPECT_EQ(jahr.mittlere_intensität(), 45.0 / 8);

    // Years with dreams are listed newest first. Today's year is put in front even when it has no
    // dream, as 2030 shows.
    EXPECT_EQ(ü.jahreswahl(), (std::vector<int>{2024, 2023}));
    EXPECT_EQ(berechnen({2030, 1, 1}).jahreswahl(), (std::vector<int>{2030, 2024, 2023}));
}

TEST_F(Ueberblick, RunsGoAcrossMonthEndsAndTheYearsEndAndCountADayOnce) {
    struct Fall {
        Kalendertag heute;
        const char* aktuelle;
    };
    // The dated days form runs of 3 (30.12 to 1.1), 2 (11.2 to 12.2) and 5 (30.4 to 4.5). The
    // longest is therefore the same for every today.
    const Fall fälle[] = {
        // Today has no dream yet: the run up to yesterday is current.
        {{2024, 5, 5}, "5 2024-04-30..2024-05-04"},
        {{2024, 5, 4}, "5 2024-04-30..2024-05-04"},
        {{2024, 5, 6}, "-"},
        {{2024, 1, 2}, "3 2023-12-30..2024-01-01"},
        // A day in the middle of the run: the run up to today.
        {{2024, 5, 2}, "3 2024-04-30..2024-05-02"},
    };
    // With today 6.5, the last dream is on 4.5, neither today nor yesterday, so there is no
    // current run. With today 2.5, the days after it are cut off and the current run has 3 days.
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(iso_datum(fall.heute));
        const Tagebuchüberblick ü = berechnen(fall.heute);
        EXPECT_EQ(beschreiben(ü.serien.längste), "5 2024-04-30..2024-05-04");
        EXPECT_EQ(beschreiben(ü.serien.aktuelle), fall.aktuelle);
    }
}

TEST_F(Ueberblick, TheLastTwelveWeeksRunMondayToSundayAndEndWithTodaysWeek) {
    const Tagebuchüberblick ü = berechnen();
    ASSERT_EQ(ü.wochen.size(), 12u);
    for (std::size_t i = 0; i < ü.wochen.size(); ++i) {
        SCOPED_TRACE(i);
        // 12.2.2024 was a Monday; so was 29.4.2024, the Monday of Sunday 5.5.2024.
        EXPECT_EQ(tagesnummer(ü.wochen[i].montag),
                  tagesnummer({2024, 2, 12}) + 7 * static_cast<long>(i));
        // Week 0 (12.2 to 18.2) holds only the 12.2 dream, because 11.2 is the Sunday before. Week
        // 11 (29.4 to 5.5) holds the six dreams from 30.4 to 4.5. Four of them are lucid: 30.4,
        // the "klartraum " of 1.5, 2.5 and 3.5.
        const long träume = i == 0 ? 1 : i == 11 ? 6 : 0;
        const long luzid = i == 11 ? 4 : 0;
        EXPECT_EQ(ü.wochen[i].träume, träume);
        EXPECT_EQ(ü.wochen[i].luzid, luzid);
    }
    // On a Monday its week has begun: it is the last.
    const Tagebuchüberblick montags = berechnen({2024, 4, 29});
    EXPECT_EQ(montags.wochen.back().montag, (Kalendertag{2024, 4, 29}));
    EXPECT_EQ(montags.wochen.back().träume, 0) << "the dreams after today are not counted";
    // Today 29.4 is a Monday, and 77 days before it is 12.2 again, so the first of the twelve
    // weeks does not change.
    EXPECT_EQ(montags.wochen.front().montag, (Kalendertag{2024, 2, 12}));
}

TEST_F(Ueberblick, TheSignInventoryCountsEveryDreamWithItsLucidShareAndDates) {
    const Tagebuchüberblick ü = berechnen();
    struct Zeile {
        const char* zeichen;
        long träume, klar, prä;
        int prozent;
        const char* von;
        const char* bis;
    };
    // Signs joined by "und" count singly, and spellings differing only in case ("fliegen", "TÜR")
    // merge into one row. Fliegen counts the undated dream (4 in all), yet its dates run only from
    // 31.12.2023 to 1.5.2024. Tür has 2 of 3 lucid, which rounds to 67 %. Feuerwerk stays at 1,
    // because the copies in Fremd and draussen are not read.
    const Zeile erwartet[] = {
        {"Fliegen", 4, 3, 0, 75, "2023-12-31", "2024-05-01"},
        {"Wasser", 4, 2, 1, 75, "2023-12-30", "2024-05-04"},
        {"Tür", 3, 2, 0, 67, "2024-04-30", "2024-05-03"},
        {"Feuerwerk", 1, 1, 0, 100, "2023-12-31", "2023-12-31"},
        {"Zahnausfall", 1, 0, 0, 0, "2024-02-12", "2024-02-12"},
    };
    ASSERT_EQ(ü.traumzeichen.size(), std::size(erwartet));
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        const Zeile& e = erwartet[i];
        const Traumzeichenzeile& z = ü.traumzeichen[i];
        SCOPED_TRACE(e.zeichen);
        // The expected sign is run through cp1252 before comparing, so it matches the sign's text
        // in the diary's own coding.
        EXPECT_EQ(z.zeichen, cp1252(e.zeichen));
        EXPECT_EQ(z.träume, e.träume);
        EXPECT_EQ(z.klarträume, e.klar);
        EXPECT_EQ(z.präluzid, e.prä);
        EXPECT_EQ(z.luzid_prozent(), e.prozent);
        EXPECT_EQ(iso_datum(z.erstes.value()), e.von);
        EXPECT_EQ(iso_datum(z.letztes.value()), e.bis);
    }
}

TEST_F(Ueberblick, TheMostFrequentWordsLeaveOutStopWordsAndShortWords) {
    const Tagebuchüberblick ü = berechnen();
    std::vector<std::pair<std::string, long>> wörter;
    for (const Worthäufigkeit& w : ü.wörter) {
        wörter.emplace_back(zu_qstring(w.wort).toStdString(), w.anzahl);
    }
    // Words are counted in lower case over all dream texts. Take "wasser": 1 in vorher, 1 in april
    // and 3 in gestern make 5. "feuerwerk" gets 2 from silvester, counting "FEUERWERK", plus 1
    // from neujahr. At equal counts the words run alphabetically, with "räume" and "überall"
    // placed among the r and u words.
    EXPECT_EQ(wörter, (std::vector<std::pair<std::string, long>>{{"wasser", 5},
                                                                 {"tür", 4},
                                                                 {"feuerwerk", 3},
                                                                 {"flog", 3},
                                                                 {"haus", 2},
                                                                 {"albtraum", 1},
                                                                 {"datum", 1},
                                                                 {"fiel", 1},
                                                                 {"hell", 1},
                                                                 {"keller", 1},
                                                                 {"klemmte", 1},
                                                                 {"laut", 1},
                                                                 {"räume", 1},
                                                                 {"schwamm", 1},
                                                                 {"überall", 1},
                                                                 {"wachte", 1},
                                                                 {"zahn", 1}}));
}

TEST_F(Ueberblick, TwoThreadsCountTheSameAndTheTreeIsLeftByteForByteAsItWas) {
    // The snapshot is taken before either reading. Comparing it after both readings shows that
    // neither one changed a byte under "Raderez".
    const auto vorher = test::baum_abbild(p.unter("Raderez"));
    const Tagebuchüberblick einer = berechnen();
    Überblickslauf lauf;
    lauf.fäden = 2;
    const Tagebuchüberblick zwei = berechnen(test::überblick_heute, lauf);
    EXPECT_EQ(zwei.träume, einer.träume);
    EXPECT_EQ(zwei.stand.keine_träume, einer.stand.keine_träume);
    ASSERT_EQ(zwei.traumzeichen.size(), einer.traumzeichen.size());
    for (std::size_t i = 0; i < einer.traumzeichen.size(); ++i) {
        EXPECT_EQ(zwei.traumzeichen[i].zeichen, einer.traumzeichen[i].zeichen);
        EXPECT_EQ(zwei.traumzeichen[i].träume, einer.traumzeichen[i].träume);
    }
    EXPECT_EQ(zwei.wörter, einer.wörter);
    EXPECT_EQ(test::baum_abbild(p.unter("Raderez")), vorher);
}

TEST_F(Ueberblick, ProgressIsToldAndACancelStopsTheReading) {
    std::vector<Tagebuchstand> stände;
    Überblickslauf lauf;
    lauf.fortschritt = [&](const Tagebuchstand& s) { stände.push_back(s); };
    // The last progress report must already hold the finished state: all 3 folders done and the
    // full dream count.
    const Tagebuchüberblick ganz = berechnen(test::überblick_heute, lauf);
    ASSERT_FALSE(stände.empty());
    EXPECT_EQ(stände.back().ordner_fertig, 3);
    EXPECT_EQ(stände.back().ordner_gesamt, 3);
    EXPECT_EQ(stände.back().träume, ganz.träume);

    int gefragt = 0;
    lauf.fortschritt = nullptr;
    // The cancel callback answers true from its third call on, so the reading stops partway
    // through, yet still returns a result marked abgebrochen.
    lauf.abbrechen = [&] { return ++gefragt > 2; };
    const Tagebuchüberblick halb = berechnen(test::überblick_heute, lauf);
    EXPECT_TRUE(halb.stand.abgebrochen);
    EXPECT_LT(halb.träume, 12);
}

TEST_F(Ueberblick, AnUnreadableFolderListIsReportedAndNothingCounted) {
    // A folder where the list should be: there, but no list to read.
    ASSERT_TRUE(dateisystem::datei_löschen(p.unter("Raderez/Anna/Ordner.exe"), true));
    // With a folder of the same name in place of Ordner.exe, the list exists as a path but cannot
    // be read as a file.
    p.ordner("Raderez/Anna/Ordner.exe");
    const Tagebuchüberblick ü = berechnen();
    EXPECT_TRUE(ü.stand.ordnerliste_unlesbar);
    EXPECT_EQ(ü.träume, 0);
    EXPECT_TRUE(ü.traumzeichen.empty());
}
