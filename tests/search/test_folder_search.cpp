#include "platform/text.h"
#include "search/folder_search.h"
#include "store/codecs.h"
#include "store/dream_file.h"
#include "support/folder_watch.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;

namespace {

using Namen = std::vector<std::string>;

// The stored form of a file whose decoded lines are `zeilen`, each ended by CR LF.
std::string kodiert(std::initializer_list<const char*> zeilen) {
    std::string inhalt;
    for (const char* zeile : zeilen) {
        inhalt += encode(cp1252(zeile)).text + "\r\n";
    }
    return inhalt;
}

std::string traum(const char* beschreibung, const char* traumzeichen = "Fliegen") {
    return kodiert({"5.3.2008", "Montag", "Klartraum", "7", "Freude", traumzeichen, beschreibung});
}

class Ordnersuche : public ::testing::Test {
  protected:
    Ordnersuche() { p.ordner("Alb"); }

    void datei(const std::string& name, const std::string& inhalt) const {
        p.datei("Alb/" + name, inhalt);
    }
    std::string ordner() const { return p.unter("alb"); }
    Namen treffer(const char* wort) const { return wort_suchen(ordner(), cp1252(wort)).treffer; }

    test::TempProgrammordner p;
};

} // namespace

TEST_F(Ordnersuche, AnEmptyFolderGivesEmptyLists) {
    const Wortsuche suche = wort_suchen(ordner(), "Haus");
    EXPECT_TRUE(suche.einträge.empty());
    EXPECT_TRUE(suche.treffer.empty());
    EXPECT_TRUE(ordner_einträge(ordner()).empty());
    EXPECT_FALSE(dateiname_suchen(ordner(), "Haus"));
}

TEST_F(Ordnersuche, ListsEveryEntryFoldersInUpperCaseWithAFullStopTheRestInLowerCase) {
    p.ordner("Alb/Unterordner");
    p.ordner(cp1252("Alb/Tür"));
    datei("Flug.EXE", traum("Ein Haus"));
    datei(cp1252("Ärger.exe"), traum("kein Treffer"));
    datei("notiz.txt", "kein Traum");
    datei(".Versteckt", traum("Haus"));

    const Namen erwartet = {".versteckt",        cp1252("TÜR."), "UNTERORDNER.",
                            cp1252("ärger.exe"), "flug.exe",     "notiz.txt"};
    auto einträge = wort_suchen(ordner(), "Haus").einträge;
    std::sort(einträge.begin(), einträge.end());
    auto gelistet = ordner_einträge(ordner());
    std::sort(gelistet.begin(), gelistet.end());
    Namen sortiert = erwartet;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(einträge, sortiert);
    EXPECT_EQ(gelistet, sortiert);
    // Hits keep the name as stored; hidden files are searched too.
    auto gefunden = treffer("Haus");
    std::sort(gefunden.begin(), gefunden.end());
    EXPECT_EQ(gefunden, (Namen{".Versteckt", "Flug.EXE"}));
}

TEST_F(Ordnersuche, TheWordIsLookedForInEachDecodedLineWithItsExactCase) {
    datei("mehrfach.exe", traum("Haus am See", "Haus und Haus"));
    datei("klein.exe", traum("ein haus"));
    datei("gross.exe", traum("HAUS"));
    datei("umlaut.exe", traum("Über die Brücke"));
    // "Ha" ends line 6 and "us" begins line 7: a match never spans two lines, nor two fields.
    datei("getrennt.exe", traum("us im Wald", "Ha"));
    datei("zeichen.exe", kodiert({"x\ty, \"Haus\"", "zweite"}));

    EXPECT_EQ(treffer("Haus"), (Namen{"mehrfach.exe", "zeichen.exe"})) << "listed once each";
    EXPECT_EQ(treffer("haus"), (Namen{"klein.exe"}));
    EXPECT_EQ(treffer("Brücke"), (Namen{"umlaut.exe"}));
    EXPECT_EQ(treffer("brücke"), Namen{});
    EXPECT_EQ(treffer("\"Haus\""), (Namen{"zeichen.exe"}));
    EXPECT_EQ(treffer("Haus am See"), (Namen{"mehrfach.exe"}));
    EXPECT_EQ(treffer("Haus\r\nam"), Namen{});
    // A stored line is never found by the word as it stands in the file.
    EXPECT_EQ(treffer(encode("Haus").text.c_str()), Namen{});
}

TEST_F(Ordnersuche, AnEmptyWordFindsEveryFileWithANonEmptyLine) {
    datei("voll.exe", traum(""));
    datei("nur_leer.exe", "\r\n\r\n\r\n");
    datei("leer.exe", "");
    datei(cp1252("spät.exe"), "\r\n\r\n" + encode("x").text);
    EXPECT_EQ(treffer(""), (Namen{cp1252("spät.exe"), "voll.exe"}));
}

TEST_F(Ordnersuche, ALineThatCannotBeDecodedHoldsNothingAndTheSearchGoesOn) {
    const std::string wort = encode("Haus").text;
    // 0xFA cannot be decoded: the first line holds the encoded word but is no match; the file is
    // a hit by its third line.
    datei("a.exe", wort + "\xFA\r\n" + encode("nichts").text + "\r\n" + wort + "\r\n");
    datei("b.exe", "\xFA\xFB" + wort + "\r\n");
    // Longer than the codec takes: no match, however much of it is the word.
    std::string lang;
    while (lang.size() <= längster_text) {
        lang += wort;
    }
    datei("c.exe", lang + "\r\n");
    datei("d.exe", std::string(längster_text - wort.size(), 'x') + wort + "\r\n");
    datei("e.exe", traum("ein Haus"));

    EXPECT_EQ(treffer("Haus"), (Namen{"a.exe", "d.exe", "e.exe"}));
    EXPECT_EQ(treffer(""), (Namen{"a.exe", "d.exe", "e.exe"}));
    // A word with a code the content codec cannot encode is in no decoded line.
    EXPECT_EQ(treffer("\x01"), Namen{});
}

TEST_F(Ordnersuche, ListsButDoesNotSearchWhatIsNoRegularFileOfTheFolder) {
    p.ordner("draussen");
    p.datei("draussen/geheim.exe", traum("Haus"));
    p.ordner("Alb/Unter");
    p.datei("Alb/Unter/tief.exe", traum("Haus"));
    datei("echt.exe", traum("Haus"));
    ASSERT_EQ(::mkfifo(p.unter("Alb/rohr.exe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(p.unter("draussen/geheim.exe").c_str(), p.unter("Alb/verweis.exe").c_str()),
              0);
    // One entry on disk, but a name our rules could never have made: no listing shows it, so a
    // path built from it cannot leave the folder at the backslash.
    std::ofstream(p.unter("Alb/..\\draussen.exe")) << traum("Haus");

    const Wortsuche suche = wort_suchen(ordner(), "Haus");
    EXPECT_EQ(suche.treffer, (Namen{"echt.exe"}));
    EXPECT_EQ(suche.einträge, (Namen{"echt.exe", "rohr.exe", "UNTER.", "verweis.exe"}));
}

TEST_F(Ordnersuche, AFolderThatCannotBeListedGivesNothing) {
    datei("a.exe", traum("Haus"));
    const Wortsuche suche = wort_suchen(p.unter("fehlt"), "Haus");
    EXPECT_TRUE(suche.einträge.empty());
    EXPECT_TRUE(suche.treffer.empty());
    EXPECT_TRUE(wort_suchen(p.unter("Alb/a.exe"), "Haus").einträge.empty());
}

TEST_F(Ordnersuche, TheNameTestIgnoresCaseAndGivesTheNameAsTyped) {
    datei("traum.exe", traum("x"));
    datei("notiz", "x");
    p.ordner("Alb/ordner.exe");
    p.datei("geheim.exe", "x");

    const std::pair<const char*, std::optional<std::string>> fälle[] = {
        {"Traum", "Traum.exe"},
        {"TRAUM", "TRAUM.exe"},
        {"traum", "traum.exe"},
        {"Trau", std::nullopt},
        {"notiz", std::nullopt},
        {"ordner", std::nullopt}, // a folder is no file
        // What the user typed becomes part of a path only as a plain file name.
        {"../geheim", std::nullopt},
        {"..", std::nullopt},
        {"", std::nullopt},
        {"a/traum", std::nullopt},
    };
    for (const auto& [wort, erwartet] : fälle) {
        EXPECT_EQ(dateiname_suchen(ordner(), wort), erwartet) << wort;
    }
}

TEST_F(Ordnersuche, AFileIsLeftAtItsFirstLineLongerThanADreamFileHolds) {
    const std::string wort = encode("Haus").text;
    datei("echt.exe", traum("Ein Haus"));
    datei("spaet.exe", std::string(längster_text + 1, 'x') + "\r\n" + wort + "\r\n");
    // Fifty gigabytes without a line break, sparse: nothing on disk, and read in full it would
    // hold the search for minutes.
    datei("riese.exe", wort + std::string(100, 'x'));
    ASSERT_EQ(::truncate(dateisystem::auflösen(p.unter("Alb/riese.exe")).c_str(), off_t{50} << 30),
              0);
    datei("zuletzt.exe", traum("Haus"));

    const Wortsuche suche = wort_suchen(ordner(), "Haus");
    EXPECT_EQ(suche.treffer, (Namen{"echt.exe", "zuletzt.exe"}));
    EXPECT_FALSE(suche.abgebrochen);
}

TEST_F(Ordnersuche, TellsHowFarItIsAndStopsWhenAskedEvenInsideAFile) {
    // 200,000 short lines without the word, then two hits.
    std::string viele;
    for (int i = 0; i < 200000; ++i) {
        viele += "a\r\n";
    }
    datei("a.exe", viele);
    datei("b.exe", traum("Haus"));
    datei("c.exe", traum("Haus"));

    std::vector<std::pair<int, int>> stände;
    Suchbegleitung begleitung;
    begleitung.fortschritt = [&](int durchsucht, int gesamt) {
        stände.emplace_back(durchsucht, gesamt);
    };
    Wortsuche suche = wort_suchen(ordner(), "Haus", begleitung);
    EXPECT_EQ(suche.treffer, (Namen{"b.exe", "c.exe"}));
    EXPECT_FALSE(suche.abgebrochen);
    EXPECT_EQ(stände, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));

    int gefragt = 0;
    stände.clear();
    begleitung.abbrechen = [&] { return ++gefragt >= 1000; };
    suche = wort_suchen(ordner(), "Haus", begleitung);
    EXPECT_TRUE(suche.abgebrochen);
    EXPECT_TRUE(suche.treffer.empty());
    EXPECT_EQ(gefragt, 1000) << "asked no more once it said stop";
    EXPECT_EQ(stände, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}}))
        << "stopped inside the first file";
    EXPECT_EQ(suche.einträge, (Namen{"a.exe", "b.exe", "c.exe"}));
}

// Opening a pipe or a device can have effects of its own: the search tests an entry's type
// before it opens it.
TEST_F(Ordnersuche, APipeIsNeverOpened) {
    datei("echt.exe", traum("Haus"));
    ASSERT_EQ(::mkfifo(p.unter("Alb/rohr.exe").c_str(), 0600), 0);
    test::Ordnerbeobachter rohr(p.unter("Alb/rohr.exe"));
    const Wortsuche suche = wort_suchen(ordner(), "Haus");
    EXPECT_EQ(suche.treffer, Namen{"echt.exe"});
    EXPECT_EQ(rohr.seither().öffnungen, 0);
}
