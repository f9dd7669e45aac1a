/*
 * Tests the diary search over one user's dream tree. The fixture writes encoded dreams into three
 * folders and adds two plain files that are no dreams, a link to a dream outside the tree and a
 * pipe. A helper runs tagebuch_durchsuchen with a callback that collects hits, checks the report's
 * hit count against them and sorts their names so thread order does not matter. Cases cover word
 * matching by field and letter case, each filter alone and combined, undated dreams, hit values
 * and word positions, counts of non-dreams, cancellation, excerpt building, and folding and
 * finding on stored letters compared with folding the whole text.
 */
#include "cloaking/tree_snapshot.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "search/diary_search.h"
#include "search/stored_case.h"
#include "store/codecs.h"
#include "support/fixture_dreams.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;

namespace {

using Namen = std::vector<std::string>;

using test::Fixtraum;

// A small diary of three folders: dates in and out of the calendar, every dream type, words in
// every field and in every letter case.
const Fixtraum träume[] = {
    {"Alb/flug.exe",
     {"5.3.2008", "Mittwoch", "Klartraum", "7", "Freude", "Fliegen und Wasser",
      "Ich flog über das alte Haus am Meer."}},
    {"Alb/keller.exe",
     {"12.11.2007", "Montag", "Trübtraum", "3", "Angst", "Treppe",
      "Im KELLER stand Wasser.\r\n\r\nDie Tür war zu."}},
    {"Klar/see.exe",
     {"1.1.2010", "Freitag", "Präluzider Traum", "5", "Neutral", "Wasser",
      "Am See, ÜBER den Wolken."}},
    {"Klar/haus.exe",
     {"Tag.Monat.Jahr", "Sonntag", "Klartraum", "10", "Liebe", "Haus und Tür",
      "Ein Traum ohne Datum über Räume."}},
    {"Wach/zug.exe",
     {"30.6.2012", "Samstag", "Trübtraum", "", "Trauer", "Zug", "Der Zug fuhr durch das Haus."}},
};

// Each field takes the array slot at its enum value, converted to cp1252, so the array must list
// the fields in enum order.
Traumeintrag eintrag_aus(const std::array<const char*, 7>& felder) {
    Traumeintrag eintrag;
    for (Traumfeld welches : alle_traumfelder) {
        // Fields are written through the feld accessor, so any field the enum names is covered.
        feld(eintrag, welches) = cp1252(felder[static_cast<std::size_t>(welches)]);
    }
    return eintrag;
}

class Tagebuchsuche_ : public ::testing::Test {
  protected:
    Tagebuchsuche_() {
        for (const char* ordner : {"Alb", "Klar", "Wach"}) {
            p.ordner(std::string("Raderez/Anna/Traumordner/") + ordner);
        }
        p.datei("Raderez/Anna/Anna.exe", "profil");
        // The folder list names all three folders, each line ending in "\r\n".
        p.datei("Raderez/Anna/Ordner.exe", "Alb\r\nKlar\r\nWach\r\n");
        for (const Fixtraum& traum : träume) {
            datei(traum.pfad, test::kodierte_felder(traum.felder));
        }
        // Two plain files that are no dreams, a link to a dream outside the tree and a pipe.
        datei("Wach/kaputt.exe", encode("Haus").text + "\r\nb\r\nc\r\n");
        datei("Wach/notizen.txt", "Einkaufsliste\r\n");
        p.ordner("draussen");
        p.datei("draussen/fremd.exe", test::kodierte_felder(träume[0].felder));
        // The linked dream outside the tree is a copy of the first dream; following the link would
        // add a second "flug" hit.
        EXPECT_EQ(::symlink(p.unter("draussen/fremd.exe").c_str(), pfad("Wach/fremd.exe").c_str()),
                  0);
        // Opening a pipe for reading blocks until a writer appears, so the search would hang if it
        // opened this file.
        EXPECT_EQ(::mkfifo(pfad("Wach/rohr.exe").c_str(), 0600), 0);
    }

    void datei(const std::string& relativ, const std::string& inhalt) const {
        p.datei("Raderez/Anna/Traumordner/" + relativ, inhalt);
    }
    std::string pfad(const std::string& relativ) const {
        return p.unter("Raderez/Anna/Traumordner/" + relativ);
    }

    // The found dreams as folder/title, in the order they came.
    std::vector<Suchtreffer> suchen(const Suchanfrage& anfrage, int fäden = 1,
                                    Suchbericht* bericht = nullptr) const {
        std::vector<Suchtreffer> gefunden;
        Suchlauf lauf;
        lauf.fäden = fäden;
        lauf.treffer = [&](Suchtreffer&& t) { gefunden.push_back(std::move(t)); };
        const Suchbericht b = tagebuch_durchsuchen(baum, "Anna", anfrage, lauf);
        EXPECT_EQ(b.treffer, static_cast<long>(gefunden.size()));
        if (bericht) {
            *bericht = b;
        }
        return gefunden;
    }
    // Sorted, so results from two threads compare equal to results from one.
    static Namen namen(const std::vector<Suchtreffer>& gefunden) {
        Namen n;
        for (const Suchtreffer& t : gefunden) {
            n.push_back(t.ordner + "/" + t.titel);
        }
        std::sort(n.begin(), n.end());
        return n;
    }

    test::TempProgrammordner p;
    Datenbaum baum{p.pfad()};
};

// The words are converted to cp1252, the form stored text is compared in.
Suchanfrage wörter(const char* text, bool groß_klein = false) {
    Suchanfrage anfrage;
    anfrage.wörter = cp1252(text);
    anfrage.groß_klein = groß_klein;
    return anfrage;
}

} // namespace

TEST_F(Tagebuchsuche_, WordsAreFoundInAnyCaseAndFieldAndAllOfThemMustBeThere) {
    struct Fall {
        const char* wörter;
        bool groß_klein;
        Namen gefunden;
    };
    // An empty or blank query finds all five dreams; "haus" finds the title of Klar/haus and the
    // descriptions of flug and zug, while exact case "haus" finds only the title, since the others
    // hold "Haus".
    const Fall fälle[] = {
        {"", false, {"Alb/flug", "Alb/keller", "Klar/haus", "Klar/see", "Wach/zug"}},
        {"   ", false, {"Alb/flug", "Alb/keller", "Klar/haus", "Klar/see", "Wach/zug"}},
        // Description, title and dream signs.
        {"haus", false, {"Alb/flug", "Klar/haus", "Wach/zug"}},
        {"HAUS", false, {"Alb/flug", "Klar/haus", "Wach/zug"}},
        {"haus", true, {"Klar/haus"}},
        {"Haus", true, {"Alb/flug", "Klar/haus", "Wach/zug"}},
        // Umlauts fold as the other letters do.
        {"über", false, {"Alb/flug", "Klar/haus", "Klar/see"}},
        {"ÜBER", true, {"Klar/see"}},
        {"über", true, {"Alb/flug", "Klar/haus"}},
        {"räume", false, {"Klar/haus"}},
        // Every word, in any order, each in any field.
        {"keller wasser", false, {"Alb/keller"}},
        {"Wasser  KELLER", false, {"Alb/keller"}},
        {"wasser", false, {"Alb/flug", "Alb/keller", "Klar/see"}},
        {"angst", false, {"Alb/keller"}},
        {"flug fliegen", false, {"Alb/flug"}},
        {"tür treppe", false, {"Alb/keller"}},
        {"haus wolke", false, {}},
        // The date, weekday, type and intensity are no words to search; they are filters.
        {"2008", false, {}},
        {"klartraum", false, {}},
        // A word across two fields or two paragraphs is not found.
        {"wasser.die", false, {}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.wörter + std::string(fall.groß_klein ? " (case)" : ""));
        // Each case is run with one and with two threads and must give the same sorted names.
        for (int fäden : {1, 2}) {
            EXPECT_EQ(namen(suchen(wörter(fall.wörter, fall.groß_klein), fäden)), fall.gefunden);
        }
    }
}

TEST_F(Tagebuchsuche_, EachFilterAloneAndCombined) {
    const auto tag = [](const char* datum) { return kalendertag(datum); };
    struct Fall {
        const char* name;
        Suchanfrage anfrage;
        Namen gefunden;
    };
    // The queries are filled in after the array is built, by index, so each case's index must
    // match its name.
    Fall fälle[] = {
        {"type", {}, {"Alb/flug", "Klar/haus"}},
        {"type in other case", {}, {"Alb/flug", "Klar/haus"}},
        {"feeling", {}, {"Alb/keller"}},
        {"intensity from", {}, {"Alb/flug", "Klar/haus", "Klar/see"}},
        {"intensity to", {}, {"Alb/keller", "Klar/see"}},
        {"intensity from and to", {}, {"Alb/flug", "Klar/see"}},
        {"date from", {}, {"Alb/flug", "Klar/see", "Wach/zug"}},
        {"date to", {}, {"Alb/flug", "Alb/keller"}},
        {"date from and to", {}, {"Alb/flug", "Klar/see"}},
        {"one day", {}, {"Alb/flug"}},
        {"sign", {}, {"Alb/flug", "Klar/see"}},
        {"sign not a word inside a sign", {}, {}},
        {"two signs", {}, {"Klar/haus"}},
        {"words and type", {}, {"Alb/flug"}},
        {"words, date and intensity", {}, {"Alb/flug"}},
        {"everything", {}, {"Alb/flug"}},
    };
    fälle[0].anfrage.traumart = "Klartraum";
    // A leading blank and mixed letter case still match the stored type "Klartraum".
    fälle[1].anfrage.traumart = " klarTRAUM";
    fälle[2].anfrage.gefühl = "Angst";
    // From 5 finds intensities 7, 5 and 10; keller with 3 and zug with an empty intensity drop
    // out.
    fälle[3].anfrage.intensität_von = 5;
    fälle[4].anfrage.intensität_bis = 5;
    fälle[5].anfrage.intensität_von = 5;
    fälle[5].anfrage.intensität_bis = 7;
    // Date filters compare calendar days: from 1.1.2008 keeps 2008, 2010 and 2012, and the undated
    // dream drops out.
    fälle[6].anfrage.datum_von = tag("1.1.2008");
    fälle[7].anfrage.datum_bis = tag("31.12.2009");
    fälle[8].anfrage.datum_von = tag("1.1.2008");
    fälle[8].anfrage.datum_bis = tag("31.12.2010");
    fälle[9].anfrage.datum_von = tag("5.3.2008");
    fälle[9].anfrage.datum_bis = tag("5.3.2008");
    fälle[10].anfrage.traumzeichen = "wasser";
    // A sign filter matches whole signs, so part of "Wasser" finds nothing.
    fälle[11].anfrage.traumzeichen = "Wass";
    // The two signs match Klar/haus, whose signs hold both of them in another order and case.
    fälle[12].anfrage.traumzeichen = cp1252("Tür und haus");
    fälle[13].anfrage = wörter("wasser");
    fälle[13].anfrage.traumart = "Klartraum";
    fälle[14].anfrage = wörter("haus");
    fälle[14].anfrage.datum_von = tag("1.1.2008");
    fälle[14].anfrage.intensität_von = 5;
    Suchanfrage& alles = fälle[15].anfrage;
    alles = wörter("meer");
    alles.traumart = "Klartraum";
    alles.gefühl = "Freude";
    alles.intensität_von = 7;
    alles.intensität_bis = 7;
    alles.datum_von = tag("5.3.2008");
    alles.datum_bis = tag("5.3.2008");
    alles.traumzeichen = "Fliegen";
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // Every case sets a filter, while a words-only query does not count as one.
        EXPECT_TRUE(fall.anfrage.hat_filter());
        EXPECT_EQ(namen(suchen(fall.anfrage)), fall.gefunden);
    }
    EXPECT_FALSE(wörter("haus").hat_filter());
}

TEST_F(Tagebuchsuche_, AnUndatedDreamIsFoundWithoutADateFilterOnly) {
    for (bool mit_filter : {false, true}) {
        SCOPED_TRACE(mit_filter);
        Suchanfrage anfrage = wörter("räume");
        if (mit_filter) {
            // Any date filter, even a far bound, excludes a dream whose date is no calendar day.
            anfrage.datum_bis = kalendertag("31.12.2099");
        }
        const auto gefunden = suchen(anfrage);
        ASSERT_EQ(gefunden.size(), mit_filter ? 0u : 1u);
        if (!mit_filter) {
            // The hit keeps the raw date text and has no calendar day.
            EXPECT_EQ(gefunden.front().werte.datum, "Tag.Monat.Jahr");
            EXPECT_EQ(gefunden.front().kalendertag, std::nullopt);
        }
    }
    // Likewise an intensity that is no number.
    Suchanfrage anfrage = wörter("zug");
    EXPECT_EQ(namen(suchen(anfrage)), Namen{"Wach/zug"});
    // An empty intensity fails an intensity filter just as a missing date fails a date filter.
    anfrage.intensität_bis = 10;
    EXPECT_EQ(namen(suchen(anfrage)), Namen{});
}

TEST_F(Tagebuchsuche_, AFoundDreamComesWithItsValuesAndWhereEachWordStands) {
    const auto gefunden = suchen(wörter("MEER flug fliegen"));
    ASSERT_EQ(gefunden.size(), 1u);
    const Suchtreffer& t = gefunden.front();
    EXPECT_EQ(t.ordner, "Alb");
    EXPECT_EQ(t.dateiname, "flug.exe");
    EXPECT_EQ(t.titel, "flug");
    Traumeintrag werte = eintrag_aus(träume[0].felder);
    // The hit's values carry no description; the description only comes back as the excerpt.
    werte.beschreibung.clear();
    EXPECT_EQ(t.werte, werte);
    EXPECT_EQ(t.kalendertag, (Kalendertag{2008, 3, 5}));
    EXPECT_EQ(t.intensität, 7);
    // Each query word keeps its spelling and names the field it was found in.
    EXPECT_EQ(t.wörter,
              (std::vector<std::pair<std::string, Fundort>>{{"MEER", Fundort::beschreibung},
                                                            {"flug", Fundort::titel},
                                                            {"fliegen", Fundort::traumzeichen}}));
    EXPECT_EQ(t.auszug.text, cp1252("Ich flog über das alte Haus am Meer."));
    // "Meer" begins 31 bytes in: "Ich " ends at 4, "flog " at 9, "über " at 14 with ü as one byte,
    // "das " at 18, "alte " at 23, "Haus " at 28 and "am " at 31.
    EXPECT_EQ(t.auszug.hervorhebungen, (std::vector<std::pair<std::size_t, std::size_t>>{{31, 4}}));
}

TEST_F(Tagebuchsuche_, FilesThatAreNoDreamsAreCountedLinksAndPipesNotFollowedTheTreeUnchanged) {
    const auto vorher = test::baum_abbild(p.unter("Raderez"));
    Suchbericht bericht;
    // "Haus" stands in the damaged file and in the dream the link leads to.
    EXPECT_EQ(namen(suchen(wörter("haus"), 2, &bericht)),
              (Namen{"Alb/flug", "Klar/haus", "Wach/zug"}));
    EXPECT_EQ(bericht.stand.keine_träume, 2);
    // Seven files are the five dreams and the two plain files, so neither the link nor the pipe is
    // counted; three folders are read.
    EXPECT_EQ(bericht.stand.dateien, 7);
    EXPECT_EQ(bericht.stand.ordner_gelesen, 3);
    EXPECT_FALSE(bericht.stand.abgebrochen);
    EXPECT_EQ(test::baum_abbild(p.unter("Raderez")), vorher);
}

TEST_F(Tagebuchsuche_, ACancelledSearchStopsAndSaysSo) {
    int gefragt = 0;
    Suchlauf lauf;
    std::vector<std::string> gefunden;
    lauf.treffer = [&](Suchtreffer&& t) { gefunden.push_back(t.titel); };
    // The callback asks to stop from its third call on, so the search ends early and reports it.
    lauf.abbrechen = [&] { return ++gefragt > 2; };
    const Suchbericht bericht = tagebuch_durchsuchen(baum, "Anna", wörter(""), lauf);
    EXPECT_TRUE(bericht.stand.abgebrochen);
    EXPECT_LT(gefunden.size(), 5u);
    // Hits delivered before the stop are still counted in the report.
    EXPECT_EQ(bericht.treffer, static_cast<long>(gefunden.size()));
}

TEST(Auszug, ShowsTheDescriptionAroundTheFirstWordWithEveryWordMarked) {
    using Marken = std::vector<std::pair<std::size_t, std::size_t>>;
    // Thirty words: "wort0 " to "wort9 " take 6 bytes each and the rest 7, 200 bytes in all.
    std::string lang;
    for (int i = 0; i < 30; ++i) {
        lang += "wort" + std::to_string(i) + " ";
    }
    struct Fall {
        const char* name;
        std::string beschreibung;
        std::optional<std::size_t> stelle;
        std::vector<std::string> wörter;
        bool groß_klein;
        std::string text;
        Marken marken;
    };
    const std::string mitte = lang + "das Haus " + lang;
    // Marks are byte offset and length pairs in the excerpt, one per match, with overlapping
    // matches merged.
    const Fall fälle[] = {
        {"short", "Ein Haus am See.", 4, {"haus"}, false, "Ein Haus am See.", {{4, 4}}},
        {"every occurrence of every word",
         "Haus, haus und HAUSTÜR am See",
         0,
         {"haus", "see"},
         false,
         "Haus, haus und HAUSTÜR am See",
         {{0, 4}, {6, 4}, {15, 4}, {26, 3}}},
        {"exact case", "Haus, haus", 6, {"haus"}, true, "Haus, haus", {{6, 4}}},
        {"umlauts fold", "ÜBER über", 0, {"über"}, false, "ÜBER über", {{0, 4}, {5, 4}}},
        {"overlapping words are one mark",
         "die Haustür",
         4,
         {"haus", "haustür"},
         false,
         "die Haustür",
         {{4, 7}}},
        {"line breaks and runs of blanks become one blank",
         "Ein\r\n\r\n  Haus\tam See",
         9,
         {"haus"},
         false,
         "Ein Haus am See",
         {{4, 4}}},
        {"without a word the start",
         lang,
         std::nullopt,
         {},
         false,
         lang.substr(0, lang.rfind(' ', 140)) + "…",
         {}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // The words are converted by an immediately called lambda, since the fixture keeps them in
        // source spelling.
        const Auszug auszug = auszug_bilden(
            cp1252(fall.beschreibung.c_str()), fall.stelle,
            [&] {
                std::vector<std::string> w;
                for (const auto& x : fall.wörter) {
                    w.push_back(cp1252(x.c_str()));
                }
                return w;
            }(),
            fall.groß_klein);
        EXPECT_EQ(auszug.text, cp1252(fall.text.c_str()));
        EXPECT_EQ(auszug.hervorhebungen, fall.marken);
    }

    // Far into a long description: cut at words on both sides, the word inside.
    const Auszug auszug = auszug_bilden(mitte, mitte.find("Haus"), {"haus"}, false);
    EXPECT_EQ(auszug.text.front(), '\x85');
    EXPECT_EQ(auszug.text.back(), '\x85');
    EXPECT_LE(auszug.text.size(), 142u);
    // After the leading marker the excerpt begins at a whole word.
    EXPECT_EQ(auszug.text[1], 'w') << "starts at a word";
    ASSERT_EQ(auszug.hervorhebungen.size(), 1u);
    EXPECT_EQ(auszug.text.substr(auszug.hervorhebungen[0].first, 4), "Haus");
    EXPECT_LT(auszug.hervorhebungen[0].first, 40u) << "the word stands near the start";
}

TEST(GespeicherteSchreibung, FoldsEveryStoredCodeAsEncodingTheLowerCaseLetterWould) {
    // Each stored code from 7 on must fold the way encoding the lowercase letter would, so the
    // search can fold stored bytes without decoding them.
    for (int klar = 7; klar < 256; ++klar) {
        const char c = static_cast<char>(klar);
        const std::string kodiert = encode(std::string(1, c)).text;
        // Encoding a single character gives a single byte, so codes map one to one.
        ASSERT_EQ(kodiert.size(), 1u);
        const char erwartet = encode(std::string(1, klein(c))).text.at(0);
        EXPECT_EQ(static_cast<char>(kodiert_klein(static_cast<unsigned char>(kodiert[0]))),
                  erwartet)
            << "code " << klar;
    }
}

TEST_F(Tagebuchsuche_, TheExcerptOfALongDescriptionIsCutAsFromTheWhole) {
    std::string lang;
    for (int i = 0; i < 300; ++i) {
        // A line break after every seventh word makes the description span paragraphs.
        lang += "Wort" + std::to_string(i) + (i % 7 == 0 ? "\r\n" : " ");
    }
    // The search word goes at the start, at 100, at the middle and 20 bytes from the end, and each
    // time the hit's excerpt must equal one built from the whole description at that place.
    for (const std::size_t stelle :
         {std::size_t(0), std::size_t(100), lang.size() / 2, lang.size() - 20}) {
        SCOPED_TRACE(stelle);
        const std::string beschreibung =
            lang.substr(0, stelle) + "Zauberwort " + lang.substr(stelle);
        // The same file is overwritten each round, so only one long dream exists at a time.
        datei("Klar/lang.exe", test::kodierte_felder({"1.1.2001", "Montag", "Klartraum", "1",
                                                      "Freude", "", beschreibung.c_str()}));
        const auto gefunden = suchen(wörter("zauberwort"));
        ASSERT_EQ(gefunden.size(), 1u);
        EXPECT_EQ(gefunden.front().auszug,
                  auszug_bilden(beschreibung, stelle, {"zauberwort"}, false));
    }
}

// The word is found where folding the whole text and looking for it would find it first: at the
// start, at the end, across the sixteen places compared at once, and among near misses.
TEST(GespeicherteSchreibung, AStoredWordIsFoundWhereTheFoldedTextHoldsItFirst) {
    // Folds each byte unless the search keeps letter case.
    const auto gefaltet = [](std::string text, bool groß_klein) {
        if (!groß_klein) {
            for (char& c : text) {
                c = static_cast<char>(kodiert_klein(static_cast<unsigned char>(c)));
            }
        }
        return text;
    };
    // A fixed seed makes every round repeat the same way.
    std::mt19937 zufall(20);
    // Upper and lower pairs, umlauts, ß and a blank, so folding and near misses occur often.
    const std::string buchstaben = cp1252("aAhHuUsSäÄßxŸÿ ");
    for (int runde = 0; runde < 3000; ++runde) {
        std::string text;
        const std::size_t länge = zufall() % 70;
        for (std::size_t i = 0; i < länge; ++i) {
            text += encode(std::string(1, buchstaben[zufall() % buchstaben.size()])).text;
        }
        std::string wort;
        const std::size_t wortlänge = 1 + zufall() % 5;
        for (std::size_t i = 0; i < wortlänge; ++i) {
            wort += encode(std::string(1, buchstaben[zufall() % buchstaben.size()])).text;
        }
        // Even rounds keep letter case and odd rounds fold.
        const bool groß_klein = runde % 2 == 0;
        // std::string::find on the folded text gives the expected place, or npos when the word is
        // absent.
        const std::size_t erwartet = gefaltet(text, groß_klein).find(gefaltet(wort, groß_klein));
        ASSERT_EQ(Kodiertes_wort(wort, groß_klein).finden(text), erwartet) << "round " << runde;
    }
}
