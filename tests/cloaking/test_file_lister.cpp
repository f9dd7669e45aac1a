/*
 * Tests the recursive file lister. auflisten walks a folder and returns the full paths of the
 * files that match, depth first, including hidden files and excluding folders, with the start path
 * lower-cased below the program folder. dateien_auflisten is the lower-level form: it fills a
 * growable array and moves a next-index counter. muster_normalisieren turns the user's pattern
 * into the form that muster_passt matches against the end of a file name. The ListerBaum fixture
 * builds one fixed tree inside a temporary program folder, and most cases walk that tree.
 */
#include "cloaking/file_lister.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace velmora;

namespace {

// Baum/.versteckt, Baum/Alpha/a1.exe, Baum/Alpha/Beta/B2.EXE, Baum/Alpha/Beta/Gamma/tief.exe,
// Baum/Leer (empty), Baum/Nur/Ordner (only empty folders), Baum/zeta.exe.
class ListerBaum : public ::testing::Test {
  protected:
    // Folders are made before the files written into them. Leer and Nur/Ordner never get a file,
    // so they test folders that are visited but add nothing to the listing.
    void SetUp() override {
        p.ordner("Baum/Alpha/Beta/Gamma");
        p.ordner("Baum/Leer");
        p.ordner("Baum/Nur/Ordner");
        p.datei("Baum/.versteckt", "h");
        p.datei("Baum/Alpha/a1.exe", "1");
        p.datei("Baum/Alpha/Beta/B2.EXE", "2");
        p.datei("Baum/Alpha/Beta/Gamma/tief.exe", "3");
        p.datei("Baum/zeta.exe", "z");
    }

    // Gives the fixture tree's files under `start` in the order the walk meets them. Alpha's whole
    // subtree comes between ".versteckt" and "zeta.exe" because a sub-folder's files are listed at
    // the point where the folder is met.
    std::vector<std::string> erwartet(const std::string& start) const {
        return {start + "/.versteckt", start + "/Alpha/a1.exe", start + "/Alpha/Beta/B2.EXE",
                start + "/Alpha/Beta/Gamma/tief.exe", start + "/zeta.exe"};
    }

    test::TempProgrammordner p;
};

} // namespace

TEST_F(ListerBaum, DepthFirstWithHiddenFilesWithoutFoldersAndLowerCasedStart) {
    const std::string start = p.unter("Baum");
    // Without an upper-case letter in the fixture path, the lower-cased path would equal the
    // stored one, and every case check below would prove nothing.
    ASSERT_NE(p.pfad(), klein(p.pfad())) << "the fixture's path must hold upper-case letters";
    // Below the program folder the start is lower-cased; the program folder keeps its letters.
    const std::string klein_start = p.pfad() + "/baum";
    // Only the part after the program folder changes: p.pfad() + "/Baum" becomes p.pfad() +
    // "/baum".
    EXPECT_EQ(dateisystem::klein_unter_anker(start), klein_start);
    struct Fall {
        const char* name;
        std::string startordner;
        std::string gelistet;
    };
    const Fall fälle[] = {
        {"as stored", start, klein_start},
        {"closing separator", start + "/", klein_start},
        {"upper case below the program folder", p.pfad() + "/BAUM", klein_start},
        // The program folder in other letters is another path: the file system's own lookup
        // (which here ignores case, as on Windows) finds it, and the whole start is lower-cased.
        {"already lower case", klein(start), klein(start)},
        {"upper case", gross(start), klein(start)},
    };
    // Every start form must produce the same listing. The trace names the failing case.
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // "*.*" normalises to "*", so every file counts. true walks sub-folders, and {} passes no
        // event callback.
        EXPECT_EQ(auflisten(fall.startordner, "*.*", true, {}), erwartet(fall.gelistet));
    }
}

TEST_F(ListerBaum, ALinkedFolderIsNotWalkedSoALoopEnds) {
    const std::string start = p.unter("Baum");
    // The link Alpha/zurück points back at Baum, so following it would walk the tree forever. The
    // expected list is unchanged, which shows that the link is neither listed nor entered.
    std::filesystem::create_directory_symlink(start, start + "/Alpha/zurück");
    EXPECT_EQ(auflisten(start, "*.*", true, {}), erwartet(dateisystem::klein_unter_anker(start)));
}

TEST_F(ListerBaum, MissingEmptyOrUnnamedStartFolderListsNothing) {
    struct Fall {
        const char* name;
        std::string startordner;
    };
    const Fall fälle[] = {
        {"missing", p.unter("Fehlt")},
        {"missing below a file", p.unter("Baum/zeta.exe/x")},
        {"empty folder", p.unter("Baum/Leer")},
        {"only empty sub-folders", p.unter("Baum/Nur")},
        // An empty path box would otherwise name the root of the file system.
        {"empty path", ""},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // Each of these starts yields an empty list rather than an error.
        EXPECT_TRUE(auflisten(fall.startordner, "*.*", true, {}).empty());
    }
}

TEST_F(ListerBaum, LetsEventsRunBeforeEveryFolderAndAroundTheWalk) {
    int aufrufe = 0;
    // The callback counts folders, not files: the empty folders Leer, Nur and Ordner each add a
    // call.
    auflisten(p.unter("Baum"), "*.*", true, [&] { ++aufrufe; });
    // Before and after the walk, plus Baum, Alpha, Beta, Gamma, Leer, Nur, Ordner.
    EXPECT_EQ(aufrufe, 2 + 7);
}

TEST_F(ListerBaum, WithoutSubFoldersOnlyTheStartFolderCounts) {
    // With false the walk stays in Baum itself, so only its two files appear and Alpha's subtree
    // is left out.
    const std::string start = dateisystem::klein_unter_anker(p.unter("Baum"));
    EXPECT_EQ(auflisten(p.unter("Baum"), "*.*", false, {}),
              (std::vector<std::string>{start + "/.versteckt", start + "/zeta.exe"}));
}

TEST(Lister, TwoHundredFiftyFilesGrowTheArrayInStepsOfHundred) {
    test::TempProgrammordner p;
    p.ordner("Viele/Unter");
    std::vector<std::string> namen;
    for (int i = 0; i < 250; ++i) {
        char name[32];
        // Files 0 to 119 go into Viele and files 120 to 249 into Viele/Unter, so the file numbers
        // run on across both folders.
        std::snprintf(name, sizeof name, "%s/f%03d.exe", i < 120 ? "Viele" : "Viele/Unter", i);
        p.datei(name, "x");
    }
    const std::string start = dateisystem::klein_unter_anker(p.unter("Viele"));

    // The array starts with one slot, and dateien_auflisten enlarges it itself.
    std::vector<std::string> einträge(1);
    std::int32_t nächster = 0;
    // "*" is passed already normalised. The call returns how many files it stored, and nächster
    // ends at the next free index.
    const std::int32_t anzahl = dateien_auflisten(start, "*", einträge, nächster, true, {});
    EXPECT_EQ(anzahl, 250);
    EXPECT_EQ(nächster, 250);
    // 250 files need indices 0 to 249. The highest index grows by 100 at a time from 0 to 300, so
    // the size is 301.
    EXPECT_EQ(einträge.size(), 301u); // highest index 0 -> 100 -> 200 -> 300

    const auto liste = auflisten(p.unter("Viele"), "*.*", true, {});
    ASSERT_EQ(liste.size(), 250u);
    // The 120 files of the start folder, then "Unter" with its 130 files, met after "f119.exe".
    EXPECT_EQ(liste[0], start + "/f000.exe");
    EXPECT_EQ(liste[119], start + "/f119.exe");
    // Only the start is lower-cased: "Unter" keeps its stored letters.
    EXPECT_EQ(liste[120], start + "/Unter/f120.exe");
    EXPECT_EQ(liste[249], start + "/Unter/f249.exe");
    // Every position i must hold file number i, which proves the start folder's files come before
    // the sub-folder's.
    for (std::size_t i = 0; i < liste.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/f%03d.exe", static_cast<int>(i));
        EXPECT_TRUE(liste[i].ends_with(name)) << liste[i];
    }
}

TEST(Lister, PatternIsNormalisedAndMatchedAtTheEndOfTheName) {
    struct Normal {
        const char* text;
        const char* muster;
    };
    // Surrounding blanks are trimmed and the text is upper-cased. A leading "*." is dropped once,
    // so "*.t.b" keeps "T.B" and "*.*" leaves "*".
    const Normal normal[] = {
        {"*.*", "*"}, {"  *.exe ", "EXE"}, {"*", "*"}, {"a?.txt", "A?.TXT"}, {"*.t.b", "T.B"},
    };
    for (const auto& fall : normal) {
        EXPECT_EQ(muster_normalisieren(fall.text), fall.muster) << fall.text;
    }
    struct Treffer {
        const char* muster;
        const char* name;
        bool passt;
    };
    // These cases show that # stands for one digit, [A-C] for a set, [!A-C] for its complement and
    // ? for any one character. "A*" fails on "abc" while "B*" passes, which shows the pattern is
    // matched against the end of the name, not its start.
    const Treffer treffer[] = {
        {"*", "irgendwas", true},
        {"EXE", "traum.exe", true},
        {"EXE", "traum.txt", false},
        {"EXE", "ex", false},
        {"?XE", "a.exe", true},
        {"##.BMP", "bild07.bmp", true},
        {"##.BMP", "bildx7.bmp", false},
        {"[A-C]1", "b1", true},
        {"[!A-C]1", "b1", false},
        {"A*", "abc", false},
        {"B*", "abc", true},
        {"T*T", "notiz.txt", true},
    };
    for (const auto& fall : treffer) {
        EXPECT_EQ(muster_passt(fall.muster, fall.name), fall.passt)
            << fall.muster << " / " << fall.name;
    }
}

TEST(Lister, PatternSelectsFilesInTheWalk) {
    test::TempProgrammordner p;
    p.ordner("M/U");
    p.datei("M/a.exe");
    p.datei("M/b.txt");
    p.datei("M/U/c.EXE");
    const std::string start = dateisystem::klein_unter_anker(p.unter("M"));
    // b.txt is left out, and c.EXE matches "EXE" in its stored upper case, with folder "U" keeping
    // its letters too.
    EXPECT_EQ(auflisten(p.unter("M"), "*.exe", true, {}),
              (std::vector<std::string>{start + "/a.exe", start + "/U/c.EXE"}));
}
