/*
 * Tests `tagebuch_ordner` and `tagebuch_lesen` on a temporary data tree with a profile Anna and
 * its Traumordner. The fixture writes the folder list Ordner.exe and the dream files. `lesen` runs
 * a Tagebuchleser with a given thread count and records each dream handed over as "folder/file:
 * description" plus its entry. It also counts progress calls and can cancel based on what has
 * arrived so far. The tests fix which folders and files belong to the diary, and that a file is a
 * dream exactly when `traumdatei_lesen` reads one. They also fix that the thread count changes
 * neither the dreams nor their order, and how a cancel ends a reading.
 */
#include "cloaking/tree_snapshot.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "store/codecs.h"
#include "store/diary_reader.h"
#include "store/dream_file.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;

namespace {

// The stored form of a file whose plain lines are `zeilen`, each ended by CR LF.
std::string kodiert(std::initializer_list<std::string> zeilen) {
    std::string inhalt;
    for (const std::string& zeile : zeilen) {
        // Each line is encoded on its own, so the CR LF between lines stays plain and marks the
        // line ends.
        inhalt += encode(zeile).text + "\r\n";
    }
    return inhalt;
}

std::string traum(const std::string& beschreibung) {
    // Seven lines with the description last.
    return kodiert({"5.3.2008", "Montag", "Klartraum", "7", "Freude", "Fliegen", beschreibung});
}

// What a reading handed over, one line a dream: folder, file name and the decoded description.
struct Gelesen {
    std::vector<std::string> träume;
    std::vector<Traumeintrag> einträge;
    Tagebuchstand stand;
    int fortschritte = 0;
};

class Tagebuchleser_ : public ::testing::Test {
  protected:
    // Every test needs the dream folder and the profile file. The list Ordner.exe is left to each
    // test.
    Tagebuchleser_() {
        p.ordner("Raderez/Anna/Traumordner");
        p.datei("Raderez/Anna/Anna.exe", "profil");
    }

    void ordnerliste(const std::string& inhalt) const {
        p.datei("Raderez/Anna/Ordner.exe", inhalt);
    }
    void ordner(const std::string& name) const { p.ordner("Raderez/Anna/Traumordner/" + name); }
    void datei(const std::string& relativ, const std::string& inhalt) const {
        p.datei("Raderez/Anna/Traumordner/" + relativ, inhalt);
    }
    // Without the sync of the program's own writes: for the many files of one test. ASCII names.
    void viele(const std::string& relativ, const std::string& inhalt) const {
        std::ofstream(pfad(relativ), std::ios::binary) << inhalt;
    }
    std::string pfad(const std::string& relativ) const {
        return p.unter("Raderez/Anna/Traumordner/" + relativ);
    }

    // The callbacks write into the local Gelesen by reference, and `abbrechen` sees that same
    // object, so a test can stop after a given number of dreams.
    Gelesen lesen(int fäden = 1, std::function<bool(const Gelesen&)> abbrechen = {}) const {
        Gelesen gelesen;
        Tagebuchleser leser;
        leser.fäden = fäden;
        leser.traum = [&](const GelesenerTraum& t) {
            gelesen.träume.push_back(std::string(t.ordner) + "/" + std::string(t.dateiname) + ": " +
                                     t.klartext(Traumfeld::beschreibung));
            gelesen.einträge.push_back(t.eintrag());
        };
        leser.fortschritt = [&](const Tagebuchstand&) { ++gelesen.fortschritte; };
        if (abbrechen) {
            leser.abbrechen = [&] { return abbrechen(gelesen); };
        }
        gelesen.stand = tagebuch_lesen(baum, "Anna", leser);
        return gelesen;
    }

    test::TempProgrammordner p;
    Datenbaum baum{p.pfad()};
};

using Zeilen = std::vector<std::string>;

} // namespace

TEST_F(Tagebuchleser_, TheFoldersAreThoseOfTheListInItsOrderEachOnceAndOnlyPlainNames) {
    EXPECT_EQ(tagebuch_ordner(baum, "Anna"), Zeilen()) << "no list: no folders";

    // Empty lines, "..", a name with a slash and names already listed in another case are dropped.
    // The first spelling wins, so "wach" and "ALB" vanish.
    ordnerliste(cp1252("Wach\r\n\r\nAlb\r\n..\r\nwach\r\nTräume/x\r\nKlar\r\nALB\r\n"));
    EXPECT_EQ(tagebuch_ordner(baum, "Anna"), (Zeilen{"Wach", "Alb", "Klar"}));

    // A list that is there but cannot be read is not an empty list.
    ASSERT_TRUE(dateisystem::datei_löschen(p.unter("Raderez/Anna/Ordner.exe"), true));
    // A folder in the list file's place makes the list unreadable. `tagebuch_ordner` then gives
    // nullopt instead of an empty list, and the reading flags it.
    p.ordner("Raderez/Anna/Ordner.exe");
    EXPECT_EQ(tagebuch_ordner(baum, "Anna"), std::nullopt);
    const Gelesen gelesen = lesen();
    EXPECT_TRUE(gelesen.stand.ordnerliste_unlesbar);
    EXPECT_TRUE(gelesen.träume.empty());
}

TEST_F(Tagebuchleser_, HandsOverEveryDreamFileOfEveryFolderInOrderAndTouchesNothing) {
    ordnerliste("Wach\r\nFehlt\r\nAlb\r\nLeer\r\n");
    for (const char* name : {"Wach", "Alb", "Leer"}) {
        ordner(name);
    }
    datei("Alb/flug.exe", traum("Ich flog."));
    datei("Alb/B_see.exe", traum("Am See."));
    datei("Wach/haus.exe", traum(cp1252("Im Haus, über\r\n der Treppe.")));
    // Not in the list: not part of the diary.
    ordner("Versteckt");
    datei("Versteckt/x.exe", traum("nie"));
    const auto vorher = test::baum_abbild(p.unter("Raderez"));

    const Gelesen gelesen = lesen();
    // Folders follow the list, and within Alb, B_see.exe comes before flug.exe. The description's
    // inner CR LF survives decoding.
    EXPECT_EQ(gelesen.träume, (Zeilen{cp1252("Wach/haus.exe: Im Haus, über\r\n der Treppe."),
                                      "Alb/B_see.exe: Am See.", "Alb/flug.exe: Ich flog."}));
    // The values are those that opening the dream reads.
    EXPECT_EQ(gelesen.einträge.back(), traumdatei_lesen(pfad("Alb/flug.exe")).eintrag);
    // Fehlt is finished but not read. Leer is read even though it holds no file.
    EXPECT_EQ(gelesen.stand.ordner_gesamt, 4);
    EXPECT_EQ(gelesen.stand.ordner_fertig, 4);
    EXPECT_EQ(gelesen.stand.ordner_gelesen, 3) << "the missing folder is done, but not read";
    EXPECT_EQ(gelesen.stand.dateien, 3);
    EXPECT_EQ(gelesen.stand.träume, 3);
    EXPECT_EQ(gelesen.stand.keine_träume, 0);
    EXPECT_FALSE(gelesen.stand.abgebrochen);
    EXPECT_GE(gelesen.fortschritte, 4);
    EXPECT_EQ(test::baum_abbild(p.unter("Raderez")), vorher);
}

// A file counts as a dream exactly when opening it would read one; everything else is skipped
// and counted, never half handed over.
TEST_F(Tagebuchleser_, AFileIsADreamExactlyWhenOpeningItReadsOne) {
    // Seven plain encoded lines, the base for several variants below.
    const std::string sieben = kodiert({"1", "2", "3", "4", "5", "6", "7"});
    // Exactly längster_text characters, the longest a value may be.
    const std::string lang(längster_text, 'a');
    struct Fall {
        const char* name;
        std::string inhalt;
    };
    // The test does not fix which cases are dreams. It requires the reader to agree with
    // `traumdatei_lesen` on each case, with one thread and with two.
    const Fall fälle[] = {
        {"as written", traum("Beschreibung")},
        {"empty description", kodiert({"5.3.2008", "Montag", "Klartraum", "7", "Freude", "", ""})},
        {"all empty", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
        {"six lines", kodiert({"1", "2", "3", "4", "5", "6"})},
        {"six lines and an open seventh", kodiert({"1", "2", "3", "4", "5", "6"}) + "x"},
        {"further lines join the description", sieben + encode("acht").text + "\r\n" + "\r\n"},
        {"LF alone ends a line", "a\nb\nc\nd\ne\nf\ng\n"},
        {"CR alone ends a line", "a\rb\rc\rd\re\rf\rg"},
        {"a code that cannot be decoded", sieben.substr(0, 3) + "\xF9" + sieben.substr(3)},
        {"a line as long as a value may be",
         kodiert({"1", "2", "3", "4", "5", "6"}) + encode(lang).text + "\r\n"},
        {"a line longer than a value may be", std::string(längster_text + 1, encode("a").text[0]) +
                                                  "\r\n" + kodiert({"2", "3", "4", "5", "6", "7"})},
        {"a description too long when joined", kodiert({"1", "2", "3", "4", "5", "6"}) +
                                                   encode(lang).text + "\r\n" + encode("x").text +
                                                   "\r\n"},
        {"empty", ""},
    };
    ordnerliste("Alb\r\n");
    ordner("Alb");
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        datei("Alb/t.exe", fall.inhalt);
        const TraumdateiErgebnis geöffnet = traumdatei_lesen(pfad("Alb/t.exe"));
        for (int fäden : {1, 2}) {
            const Gelesen gelesen = lesen(fäden);
            // Each case is a single file, counted once and landing either among the entries or
            // among the non-dreams.
            ASSERT_EQ(gelesen.einträge.size(), geöffnet ? 1u : 0u);
            EXPECT_EQ(gelesen.stand.keine_träume, geöffnet ? 0 : 1);
            EXPECT_EQ(gelesen.stand.dateien, 1);
            if (geöffnet) {
                EXPECT_EQ(gelesen.einträge.front(), geöffnet.eintrag);
            }
        }
    }
}

TEST_F(Tagebuchleser_, OnlyPlainVisibleFilesDirectlyInTheFolderAreRead) {
    ordnerliste("Alb\r\nVerweis\r\n");
    ordner("Alb");
    p.ordner("draussen");
    p.datei("draussen/fremd.exe", traum("fremd"));
    datei("Alb/echt.exe", traum("echt"));
    datei("Alb/.versteckt.exe", traum("versteckt"));
    ordner("Alb/Unterordner");
    datei("Alb/Unterordner/tief.exe", traum("tief"));
    // The link leads to a valid dream outside the diary, so only its being a link keeps it out.
    ASSERT_EQ(::symlink(p.unter("draussen/fremd.exe").c_str(), pfad("Alb/verweis.exe").c_str()), 0);
    // A pipe would stall a reader that opened it like a file.
    ASSERT_EQ(::mkfifo(pfad("Alb/rohr.exe").c_str(), 0600), 0);
    // A folder of the list that is a link leads out of the tree.
    ASSERT_EQ(::symlink(p.unter("draussen").c_str(), pfad("Verweis").c_str()), 0);

    // Only echt.exe counts as a file. The hidden file, the subfolder, the link and the pipe are
    // counted neither as files nor as non-dreams. The linked list folder is finished but not read,
    // so 2 are finished and 1 is read.
    const Gelesen gelesen = lesen(2);
    EXPECT_EQ(gelesen.träume, Zeilen{"Alb/echt.exe: echt"});
    EXPECT_EQ(gelesen.stand.dateien, 1);
    EXPECT_EQ(gelesen.stand.keine_träume, 0);
    EXPECT_EQ(gelesen.stand.ordner_gelesen, 1);
    EXPECT_EQ(gelesen.stand.ordner_fertig, 2);
}

TEST_F(Tagebuchleser_, ManyThreadsHandOverTheSameDreamsInTheSameOrderAsOne) {
    std::string liste;
    for (int o = 0; o < 5; ++o) {
        const std::string name = "Ordner" + std::to_string(o);
        liste += name + "\r\n";
        ordner(name);
        // Folders of different sizes, some with more files than are read together.
        for (int i = 0; i < 17 * o + 3; ++i) {
            const std::string titel = "t" + std::to_string(1000 + i) + ".exe";
            // From i = 5, every eleventh file holds text that is no dream.
            viele(name + "/" + titel, i % 11 == 5 ? "kaputt" : traum(name + " " + titel));
        }
    }
    ordnerliste(liste);
    const Gelesen einer = lesen(1);
    // 17·o+3 files per folder gives 3, 20, 37, 54 and 71, 185 in all.
    ASSERT_EQ(einer.stand.dateien, 3 + 20 + 37 + 54 + 71);
    EXPECT_GT(einer.stand.keine_träume, 0);
    for (int fäden : {2, 3, 8}) {
        SCOPED_TRACE(fäden);
        const Gelesen viele = lesen(fäden);
        // The whole sequence is compared, so the order must match too.
        EXPECT_EQ(viele.träume, einer.träume);
        EXPECT_EQ(viele.stand.dateien, einer.stand.dateien);
        EXPECT_EQ(viele.stand.keine_träume, einer.stand.keine_träume);
        EXPECT_EQ(viele.stand.ordner_fertig, 5);
    }
}

// Work whose order does not matter can run on every reading thread: each dream comes once, on a
// thread of the reading's own, with the values it comes with in order.
TEST_F(Tagebuchleser_, EachDreamAlsoComesOnceOnTheThreadThatReadIt) {
    std::string liste;
    for (int o = 0; o < 3; ++o) {
        const std::string name = "Ordner" + std::to_string(o);
        liste += name + "\r\n";
        ordner(name);
        // 5, 45 and 85 files. From i = 3, every seventh file is no dream.
        for (int i = 0; i < 40 * o + 5; ++i) {
            const std::string titel = "t" + std::to_string(1000 + i) + ".exe";
            viele(name + "/" + titel, i % 7 == 3 ? "kaputt" : traum(name + " " + titel));
        }
    }
    ordnerliste(liste);
    Zeilen erwartet = lesen(1).träume;
    std::sort(erwartet.begin(), erwartet.end());
    for (int fäden : {1, 2, 3}) {
        SCOPED_TRACE(fäden);
        std::mutex m;
        Zeilen nebenher;
        std::set<int> fremde_fäden;
        Tagebuchleser leser;
        leser.fäden = fäden;
        // `nebenher` gets the reading thread's index, and any index outside 0 to fäden−1 is
        // collected. The mutex guards both containers because the calls come from several threads.
        leser.nebenher = [&](const GelesenerTraum& t, int faden) {
            const std::lock_guard sperre(m);
            if (faden < 0 || faden >= fäden) {
                fremde_fäden.insert(faden);
            }
            nebenher.push_back(std::string(t.ordner) + "/" + std::string(t.dateiname) + ": " +
                               t.klartext(Traumfeld::beschreibung));
        };
        const Tagebuchstand stand = tagebuch_lesen(baum, "Anna", leser);
        // Both sides are sorted because `nebenher` calls come in no fixed order.
        std::sort(nebenher.begin(), nebenher.end());
        EXPECT_EQ(nebenher, erwartet);
        EXPECT_EQ(stand.träume, static_cast<long>(erwartet.size()));
        EXPECT_TRUE(fremde_fäden.empty());
    }
}

TEST_F(Tagebuchleser_, ACancelStopsBetweenFilesAndSaysSo) {
    ordnerliste("Alb\r\nKlar\r\n");
    ordner("Alb");
    ordner("Klar");
    for (int i = 0; i < 100; ++i) {
        viele("Alb/t" + std::to_string(100 + i) + ".exe", traum("alb"));
        viele("Klar/t" + std::to_string(100 + i) + ".exe", traum("klar"));
    }
    for (int fäden : {1, 2}) {
        SCOPED_TRACE(fäden);
        // Asks to stop once three dreams have arrived. Exactly three are expected with one and
        // with two threads, so no dream read ahead may be handed over after the stop.
        const Gelesen gelesen =
            lesen(fäden, [](const Gelesen& bisher) { return bisher.träume.size() >= 3; });
        EXPECT_EQ(gelesen.träume.size(), 3u);
        EXPECT_TRUE(gelesen.stand.abgebrochen);
        // Each folder holds 100 files, so stopping after three cannot finish both.
        EXPECT_LT(gelesen.stand.ordner_fertig, 2);
    }
}
