/*
 * Tests the dateisystem layer, which looks up Windows-1252 names without regard to letter case
 * over the native file system. It covers lookups, listing, renames, whole writes, folder creation
 * and forced deletion. Names are built with cp1252, and the stored spelling is read back with
 * gespeicherter_name. Further tests cover anchors that tie a native folder to a text path, and
 * Schreibordner, which writes new files under exact names in folders it made. The rest cover
 * Ordner, which answers many lookups from one reading, and the listing kept for large folders.
 * Each test gets a fresh TempProgrammordner whose unter gives paths inside it.
 */
#include "platform/file_system.h"
#include "platform/folder.h"
#include "platform/text.h"
#include "platform/write_folder.h"
#include "support/folder_watch.h"
#include "support/full_disk.h"
#include "support/temp_program_folder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace velmora;
namespace ds = velmora::dateisystem;

namespace {

// Names in ordner_auflisten's order. A folder that cannot be listed gives an empty list, which
// callers cannot tell from an empty folder.
std::vector<std::string> namen(const std::string& ordner) {
    std::vector<std::string> ergebnis;
    for (const auto& e : ds::ordner_auflisten(ordner).value_or(std::vector<ds::Eintrag>{})) {
        ergebnis.push_back(e.name);
    }
    return ergebnis;
}

} // namespace

TEST(FileSystem, LooksUpNamesWithoutRegardToCase) {
    test::TempProgrammordner p;
    p.ordner(cp1252("Raderez/Jürgen/Traumordner"));
    p.datei(cp1252("Raderez/Jürgen/Jürgen.exe"), "x");

    // Every part of the path matches regardless of case, including non-ASCII letters.
    EXPECT_TRUE(ds::datei_existiert(p.unter(cp1252("raderez/JÜRGEN/jürgen.EXE"))));
    EXPECT_TRUE(ds::ordner_existiert(p.unter(cp1252("RADEREZ/jürgen/traumordner"))));
    // The whole program folder in lower case, as the lister hands on its start folder.
    EXPECT_TRUE(ds::ordner_existiert(klein(p.unter(cp1252("Raderez/Jürgen")))));
    // A file lookup does not accept a folder, and a folder lookup does not accept a file.
    EXPECT_FALSE(ds::datei_existiert(p.unter(cp1252("Raderez/Jürgen/Traumordner"))));
    EXPECT_FALSE(ds::ordner_existiert(p.unter(cp1252("Raderez/Jürgen/Jürgen.exe"))));
    // Letters with and without diacritics count as different names.
    EXPECT_FALSE(ds::datei_existiert(p.unter("Raderez/Jurgen/Jurgen.exe")));
    // gespeicherter_name returns the name as stored, whatever case was asked for.
    EXPECT_EQ(ds::gespeicherter_name(p.unter(cp1252("raderez/jürgen/JÜRGEN.EXE"))),
              cp1252("Jürgen.exe"));
    EXPECT_EQ(test::dateiinhalt(p.unter(cp1252("RADEREZ/JÜRGEN/JÜRGEN.EXE"))), "x");
}

TEST(FileSystem, NamesWithCodesAbove127SurviveTheRoundTrip) {
    test::TempProgrammordner p;
    p.ordner("t");
    // Codes of cloaked names, an unassigned code and the euro sign.
    const std::string namen_cp1252[] = {"\xB0\xB0\xB1\xDF\xE6\xEC\xE9\xE7\xAE\xE5\xF8\xE5",
                                        "\x81\x8D\x80", "\xFF"};
    // Each file holds its own name, so reading it back shows the right file was found.
    for (const auto& name : namen_cp1252) {
        p.datei("t/" + name, name);
    }
    auto gelistet = namen(p.unter("t"));
    // Three distinct files are listed, none merged or dropped.
    ASSERT_EQ(gelistet.size(), 3u);
    for (const auto& name : namen_cp1252) {
        EXPECT_NE(std::find(gelistet.begin(), gelistet.end(), name), gelistet.end());
        EXPECT_EQ(ds::gespeicherter_name(p.unter("t/" + name)), name);
        EXPECT_EQ(test::dateiinhalt(p.unter("t/" + name)), name);
    }
    EXPECT_TRUE(ds::datei_umbenennen(p.unter("t/\xFF"), p.unter("t/\xE1\xE2")));
    EXPECT_TRUE(ds::datei_existiert(p.unter("t/\xC1\xC2"))); // Á Â: same name in upper case
}

TEST(FileSystem, AStoredNameThatIsNoUtf8IsLeftOutAndNeverReadAsAnother) {
    test::TempProgrammordner p;
    p.ordner("t");
    p.datei("t/A.exe", "echt");
    const std::filesystem::path t = p.unter("t");
    // ".." and "A.exe" in overlong form, as a foreign program may have stored them.
    std::filesystem::create_directory(t / "\xC0\xAE\xC0\xAE");
    std::filesystem::create_directory(t / "\xC0\xAE\xC0\xAE" / "drin");
    { std::ofstream(t / "\xC1\x81.exe") << "fremd"; }

    // Only A.exe is listed: the two foreign entries are left out.
    EXPECT_EQ(namen(p.unter("t")), std::vector<std::string>{"A.exe"});
    // The lookup of a.exe finds the true A.exe, never the foreign entry.
    EXPECT_EQ(test::dateiinhalt(p.unter("t/a.exe")), "echt");
    EXPECT_TRUE(ds::datei_löschen(p.unter("t/a.exe"), false));
    EXPECT_FALSE(ds::datei_existiert(p.unter("t/A.exe")));
    // Deleting removed only the true file; the foreign one is still on disk.
    EXPECT_TRUE(std::filesystem::exists(t / "\xC1\x81.exe"));
}

TEST(FileSystem, RenameNeverReplaces) {
    test::TempProgrammordner p;
    p.datei("alt.exe", "alt");
    p.datei("Belegt.exe", "belegt");

    // Any case variant of an existing name counts as taken, and a failed rename leaves both files
    // unchanged.
    for (const char* ziel : {"Belegt.exe", "belegt.exe", "BELEGT.EXE"}) {
        SCOPED_TRACE(ziel);
        EXPECT_FALSE(ds::datei_umbenennen(p.unter("alt.exe"), p.unter(ziel)));
        EXPECT_EQ(test::dateiinhalt(p.unter("alt.exe")), "alt");
        EXPECT_EQ(test::dateiinhalt(p.unter("Belegt.exe")), "belegt");
    }
    EXPECT_FALSE(ds::datei_umbenennen(p.unter("fehlt.exe"), p.unter("neu.exe")));
    // The source is found regardless of case.
    EXPECT_TRUE(ds::datei_umbenennen(p.unter("ALT.exe"), p.unter("neu.exe")));
    EXPECT_EQ(test::dateiinhalt(p.unter("neu.exe")), "alt");
    EXPECT_FALSE(ds::datei_existiert(p.unter("alt.exe")));
    // Only the letter case of the same file changes.
    EXPECT_TRUE(ds::datei_umbenennen(p.unter("neu.exe"), p.unter("Neu.exe")));
    EXPECT_EQ(ds::gespeicherter_name(p.unter("neu.exe")), "Neu.exe");
}

TEST(FileSystem, WriteIsWholeAndLeavesNoTemporaryFile) {
    test::TempProgrammordner p;
    p.ordner("d");
    EXPECT_TRUE(ds::datei_schreiben(p.unter("d/a.exe"), "eine lange erste Fassung"));
    // Writing through another case rewrites the same file: it keeps its stored name and gets only
    // the new, shorter content.
    EXPECT_TRUE(ds::datei_schreiben(p.unter("D/A.EXE"), "kurz"));
    EXPECT_EQ(test::dateiinhalt(p.unter("d/a.exe")), "kurz");
    // Only a.exe is listed, so no temporary file remains from either write.
    EXPECT_EQ(namen(p.unter("d")), std::vector<std::string>{"a.exe"});

    // Writing into a missing folder fails and does not create the folder.
    EXPECT_FALSE(ds::datei_schreiben(p.unter("fehlt/a.exe"), "x"));
    EXPECT_FALSE(ds::ordner_existiert(p.unter("fehlt")));

    // A read-only file is refused and keeps its old content.
    ASSERT_TRUE(ds::schreibschutz_setzen(p.unter("d/a.exe"), true));
    EXPECT_FALSE(ds::datei_schreiben(p.unter("d/a.exe"), "neu"));
    EXPECT_EQ(test::dateiinhalt(p.unter("d/a.exe")), "kurz");
    EXPECT_EQ(namen(p.unter("d")), std::vector<std::string>{"a.exe"});
}

TEST(FileSystem, AWriteThatRunsOutOfSpaceFailsAndKeepsTheOldContent) {
    test::TempProgrammordner p;
    p.ordner("d");
    ASSERT_TRUE(ds::datei_schreiben(p.unter("d/a.exe"), "alte Fassung"));
    namespace fs = std::filesystem;
    // Unusual permissions, so that a later rewrite can be checked for keeping them.
    const auto rechte = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(p.unter("d/a.exe"), rechte);
    {
        // While grenze lives, 100-byte writes fail, over an existing file and into a new one
        // alike, while the 5-byte write succeeds.
        test::VollerDatenträger grenze(16);
        EXPECT_FALSE(ds::datei_schreiben(p.unter("d/a.exe"), std::string(100, 'n')));
        EXPECT_FALSE(ds::datei_schreiben(p.unter("d/neu.exe"), std::string(100, 'n')));
        // What fits is written as before.
        EXPECT_TRUE(ds::datei_schreiben(p.unter("d/klein.exe"), "passt"));
    }
    EXPECT_EQ(test::dateiinhalt(p.unter("d/a.exe")), "alte Fassung");
    // After the scope, the failed writes have left neither neu.exe nor a temporary file.
    EXPECT_EQ(namen(p.unter("d")), (std::vector<std::string>{"a.exe", "klein.exe"}));

    // A file written anew keeps the permissions it had.
    ASSERT_TRUE(ds::datei_schreiben(p.unter("d/a.exe"), "neue Fassung"));
    EXPECT_EQ(fs::status(p.unter("d/a.exe")).permissions(), rechte);
}

TEST(FileSystem, MakeFolderNeedsParentAndAFreeName) {
    test::TempProgrammordner p;
    EXPECT_TRUE(ds::ordner_erstellen(p.unter("Raderez")));
    // A name that differs only in case counts as existing.
    EXPECT_FALSE(ds::ordner_erstellen(p.unter("raderez")));
    // Missing parents are not made.
    EXPECT_FALSE(ds::ordner_erstellen(p.unter("fehlt/kind")));
    // The parent is found regardless of case.
    EXPECT_TRUE(ds::ordner_erstellen(p.unter("raderez/Kind")));
    EXPECT_TRUE(ds::ordner_existiert(p.unter("Raderez/Kind")));
}

TEST(FileSystem, DeletionHonoursReadOnlyUnlessForced) {
    test::TempProgrammordner p;
    p.ordner("a/unter");
    p.datei("a/frei.exe", "1");
    p.datei(cp1252("a/unter/geschützt.exe"), "2");
    ASSERT_TRUE(ds::schreibschutz_setzen(p.unter(cp1252("a/unter/geschützt.exe")), true));

    EXPECT_FALSE(ds::datei_löschen(p.unter(cp1252("a/unter/geschützt.exe")), false));
    // Without force, the protected file makes the folder delete return false.
    EXPECT_FALSE(ds::ordner_löschen(p.unter("a"), false));
    // What could go is gone; the read-only file keeps its folders.
    EXPECT_FALSE(ds::datei_existiert(p.unter("a/frei.exe")));
    EXPECT_TRUE(ds::datei_existiert(p.unter(cp1252("a/unter/geschützt.exe"))));

    // Forced, the folder is found regardless of case and goes with the protected file inside it.
    EXPECT_TRUE(ds::ordner_löschen(p.unter("A"), true));
    EXPECT_FALSE(ds::ordner_existiert(p.unter("a")));
    // Deleting what is already gone fails, even when forced.
    EXPECT_FALSE(ds::ordner_löschen(p.unter("a"), true));

    p.datei("b.exe", "3");
    ASSERT_TRUE(ds::schreibschutz_setzen(p.unter("b.exe"), true));
    EXPECT_TRUE(ds::datei_löschen(p.unter("B.EXE"), true));
    EXPECT_FALSE(ds::datei_löschen(p.unter("b.exe"), true));
    // An empty path fails.
    EXPECT_FALSE(ds::datei_löschen(p.unter(""), false));
}

TEST(FileSystem, ForceRemovesReadOnlyFoldersButNotWhatALinkLeadsTo) {
    test::TempProgrammordner p;
    p.ordner("a/fest/tiefer");
    p.datei("a/fest/tiefer/traum.exe", "1");
    p.ordner("draussen");
    p.datei("draussen/bleibt.exe", "2");
    // The link inside the tree points to a folder outside it.
    std::filesystem::create_directory_symlink(p.unter("draussen"), p.unter("a/fest/verweis"));
    // Copied from read-only media, folders keep no write permission.
    ASSERT_TRUE(ds::schreibschutz_setzen(p.unter("a/fest/tiefer"), true));
    ASSERT_TRUE(ds::schreibschutz_setzen(p.unter("a/fest"), true));
    ASSERT_TRUE(ds::schreibschutz_setzen(p.unter("draussen"), true));

    // Without force, the read-only folders block the delete.
    EXPECT_FALSE(ds::ordner_löschen(p.unter("a"), false));
    EXPECT_TRUE(ds::ordner_existiert(p.unter("a/fest")));

    // Forced, the read-only folders are removed. The link goes as a link, so the folder it leads
    // to keeps its file and its permissions.
    EXPECT_TRUE(ds::ordner_löschen(p.unter("a"), true));
    EXPECT_FALSE(ds::ordner_existiert(p.unter("a")));
    EXPECT_TRUE(ds::datei_existiert(p.unter("draussen/bleibt.exe")));
    const auto rechte = std::filesystem::status(p.unter("draussen")).permissions();
    EXPECT_EQ(rechte & std::filesystem::perms::owner_write, std::filesystem::perms::none)
        << "the linked folder keeps its protection";
    ASSERT_TRUE(ds::schreibschutz_setzen(p.unter("draussen"), false));
}

TEST(FileSystem, ListingTellsFoldersAndHiddenFiles) {
    test::TempProgrammordner p;
    p.ordner("l/Unterordner");
    p.datei("l/b.exe");
    p.datei("l/A.exe");
    p.datei("l/.versteckt");
    auto einträge = ds::ordner_auflisten(p.unter("L"));
    ASSERT_TRUE(einträge.has_value());
    // Entries are ordered without regard to case: b.exe comes before Unterordner, although byte
    // order would put U (85) before b (98).
    ASSERT_EQ(einträge->size(), 4u);
    EXPECT_EQ((*einträge)[0].name, ".versteckt");
    // A name starting with a dot is marked hidden.
    EXPECT_TRUE((*einträge)[0].versteckt);
    EXPECT_EQ((*einträge)[1].name, "A.exe");
    EXPECT_EQ((*einträge)[2].name, "b.exe");
    EXPECT_EQ((*einträge)[3].name, "Unterordner");
    EXPECT_TRUE((*einträge)[3].ist_ordner);
    EXPECT_FALSE((*einträge)[2].ist_ordner);
    // A missing path or a file gives no value rather than an empty list.
    EXPECT_FALSE(ds::ordner_auflisten(p.unter("fehlt")).has_value());
    EXPECT_FALSE(ds::ordner_auflisten(p.unter("l/b.exe")).has_value());
}

// Above the data tree the names are the file system's own: two folders whose names differ only in
// letter case, or only in characters that Windows-1252 lacks, are two anchors, and each text
// leads to its own folder.
TEST(Anker, FoldersThatDifferInCaseOrInCharactersWindows1252LacksAreToldApart) {
    QTemporaryDir basis;
    ASSERT_TRUE(basis.isValid());
    const std::filesystem::path wurzel(basis.path().toStdString());
    const std::pair<const char*, const char*> paare[] = {
        {"Gross", "gross"}, {"Έγγραφα", "Εικόνες"}, // both "???????" in Windows-1252
    };
    for (const auto& [erster, zweiter] : paare) {
        SCOPED_TRACE(erster);
        const auto a = wurzel / erster;
        const auto b = wurzel / zweiter;
        ASSERT_TRUE(std::filesystem::create_directory(a));
        ASSERT_TRUE(std::filesystem::create_directory(b));
        // anker_setzen gives a text path for a native folder. Both pairs differ only in case or in
        // characters outside Windows-1252, yet they must get different texts.
        const std::string text_a = ds::anker_setzen(a);
        const std::string text_b = ds::anker_setzen(b);
        EXPECT_NE(text_a, text_b);
        EXPECT_EQ(ds::anker_setzen(a), text_a) << "the same folder keeps its text";

        // Writing through each text reaches its own folder, as the plain native reads below show.
        ASSERT_TRUE(ds::datei_schreiben(text_a + "/f.exe", "eins"));
        ASSERT_TRUE(ds::datei_schreiben(text_b + "/f.exe", "zwei"));
        ASSERT_TRUE(ds::ordner_erstellen(text_b + "/Unter"));
        std::string inhalt;
        std::ifstream(a / "f.exe") >> inhalt;
        EXPECT_EQ(inhalt, "eins");
        std::ifstream(b / "f.exe") >> inhalt;
        EXPECT_EQ(inhalt, "zwei");
        EXPECT_TRUE(std::filesystem::is_directory(b / "Unter"));
        EXPECT_FALSE(std::filesystem::exists(a / "Unter"));
        // auflösen turns a text under an anchor back into the native path.
        EXPECT_EQ(ds::auflösen(text_b + "/f.exe"), b / "f.exe");
        // klein_unter_anker lowers only what lies below the anchor; the anchor text stays as it
        // is.
        EXPECT_EQ(ds::klein_unter_anker(text_b + "/UNTER/X.EXE"), text_b + "/unter/x.exe");
    }
}

TEST(Schreibordner, WritesNewFilesWholeUnderTheirExactNamesAndNeverReplacesOne) {
    QTemporaryDir basis;
    ASSERT_TRUE(basis.isValid());
    const std::filesystem::path wurzel(basis.path().toStdString());
    auto ordner = ds::Schreibordner::öffnen(wurzel);
    ASSERT_TRUE(ordner);
    auto unter = ordner->unterordner_anlegen("traeume");
    ASSERT_TRUE(unter);
    EXPECT_FALSE(ordner->unterordner_anlegen("traeume")) << "made by us, or not at all";
    // The folder made is owner-only, 0700.
    EXPECT_EQ(std::filesystem::status(wurzel / "traeume").permissions(),
              std::filesystem::perms::owner_all);

    EXPECT_TRUE(unter->schreiben("flug.html", "erste"));
    // A second write under the same name fails, and the first content stays.
    EXPECT_FALSE(unter->schreiben("flug.html", "zweite"));
    // Exact names only: nothing else stands in a folder we made.
    EXPECT_TRUE(unter->schreiben("Flug.html", "dritte"));
    // Empty, dot, dot-dot and names containing a slash are refused.
    for (const char* name : {"", ".", "..", "a/b.html"}) {
        EXPECT_FALSE(unter->schreiben(name, "x")) << name;
    }
    std::string inhalt;
    std::ifstream(wurzel / "traeume/flug.html") >> inhalt;
    EXPECT_EQ(inhalt, "erste");
    // Flug.html and flug.html exist as two separate files.
    EXPECT_EQ(namen(ds::anker_setzen(wurzel / "traeume")),
              (std::vector<std::string>{"Flug.html", "flug.html"}))
        << "no temporary file stays";
    EXPECT_TRUE(ordner->synchronisieren());

    // A temporary file a stopped write left goes; everything else stays.
    const std::string rest = ds::neuer_zwischenname();
    std::ofstream(wurzel / "traeume" / rest) << "halb";
    // Only such temporary names are removed.
    unter->zwischendateien_entfernen();
    EXPECT_FALSE(std::filesystem::exists(wurzel / "traeume" / rest));
    EXPECT_TRUE(std::filesystem::exists(wurzel / "traeume/flug.html"));

    // A link is no folder to write into.
    std::filesystem::create_directory_symlink(wurzel / "traeume", wurzel / "verweis");
    // Opening through a directory link fails.
    EXPECT_FALSE(ds::Schreibordner::öffnen(wurzel / "verweis"));
}

TEST(Ordner, FindsManyNamesInOneReadingAsTheLookupOfEachWould) {
    test::TempProgrammordner p;
    p.ordner("o/Ordner");
    // Two names equal without regard to case, as only another program makes them.
    const auto nativ = ds::auflösen(p.unter("o"));
    for (const char* name : {"a.exe", "B.EXE", "b.Exe"}) {
        // Written natively, past the lookup layer, so that B.EXE and b.Exe both exist.
        std::ofstream(nativ / name) << name;
    }
    const auto ordner = ds::Ordner::öffnen(p.unter("o"));
    ASSERT_TRUE(ordner);
    const std::vector<std::string> gesucht = {"a.exe", "A.EXE", "b.exe", "ORDNER", "fehlt.exe"};
    // One optional per searched name, in the same order.
    const auto gefunden = ordner->namen_finden(gesucht);
    // The exact name first, else the smallest stored match, as every lookup takes it.
    EXPECT_EQ(gefunden, (std::vector<std::optional<std::string>>{"a.exe", "a.exe", "B.EXE",
                                                                 "Ordner", std::nullopt}));
    // datei_lesen reads the exact stored name b.Exe.
    EXPECT_EQ(ordner->datei_lesen("b.Exe", 100).inhalt, "b.Exe");
    // b.Exe holds 5 bytes, so a bound of 4 gives zu_groß.
    EXPECT_EQ(ordner->datei_lesen("b.Exe", 4).fehler, ds::Lesefehler::zu_groß);
    // A folder cannot be read as a file.
    EXPECT_EQ(ordner->datei_lesen("Ordner", 100).fehler, ds::Lesefehler::fehlt);
    // A name with a path part is not looked up, even though ../o/a.exe leads back to this folder.
    EXPECT_EQ(ordner->datei_lesen("../o/a.exe", 100).fehler, ds::Lesefehler::fehlt);
}

// A missing name is ruled out without regard to case only by reading the whole folder. A large
// folder read once is kept: further missing names cost no reading, and every change to the
// folder, by this program or any other, is known to the next lookup.
TEST(FileSystem, ALargeFolderIsReadOnceForMissingNamesAndKnowsEveryChange) {
    test::TempProgrammordner p;
    p.ordner("Gross");
    const auto nativ = ds::auflösen(p.unter("Gross"));
    const auto füllen = [&] {
        for (int i = 0; i < 1000; ++i) {
            std::ofstream(nativ / ("traum_" + std::to_string(i) + ".exe")) << "x";
        }
    };
    füllen();
    // Each seither call counts the readings since the watcher was made or since the previous call.
    test::Ordnerbeobachter beobachter(nativ);
    // The first missing-name lookup reads the whole 1000-entry folder.
    EXPECT_FALSE(ds::datei_existiert(p.unter("Gross/neu_0.exe")));
    EXPECT_GE(beobachter.seither().lesungen, 1);
    for (int i = 1; i < 20; ++i) {
        EXPECT_FALSE(ds::datei_existiert(p.unter("Gross/neu_" + std::to_string(i) + ".exe")));
    }
    // No further readings: the other 19 missing names are answered from the kept listing.
    EXPECT_EQ(beobachter.seither().lesungen, 0);

    // Another program's changes.
    std::ofstream(nativ / "NEU_1.EXE") << "fremd";
    EXPECT_EQ(ds::gespeicherter_name(p.unter("Gross/neu_1.exe")), "NEU_1.EXE");
    std::filesystem::rename(nativ / "NEU_1.EXE", nativ / "Anders.exe");
    EXPECT_FALSE(ds::datei_existiert(p.unter("Gross/neu_1.exe")));
    EXPECT_EQ(ds::gespeicherter_name(p.unter("Gross/ANDERS.exe")), "Anders.exe");
    std::filesystem::remove(nativ / "Anders.exe");
    EXPECT_FALSE(ds::datei_existiert(p.unter("Gross/anders.exe")));
    std::filesystem::create_directory(nativ / "Unter");
    EXPECT_TRUE(ds::ordner_existiert(p.unter("Gross/UNTER")));

    // This program's own.
    ASSERT_TRUE(ds::datei_schreiben(p.unter("Gross/Eigen.exe"), "x"));
    EXPECT_EQ(ds::gespeicherter_name(p.unter("Gross/EIGEN.EXE")), "Eigen.exe");
    ASSERT_TRUE(ds::datei_umbenennen(p.unter("Gross/eigen.exe"), p.unter("Gross/Zweit.exe")));
    EXPECT_FALSE(ds::datei_existiert(p.unter("Gross/EIGEN.exe")));
    EXPECT_TRUE(ds::datei_existiert(p.unter("Gross/zweit.EXE")));
    ASSERT_TRUE(ds::datei_löschen(p.unter("Gross/ZWEIT.exe"), true));
    EXPECT_FALSE(ds::datei_existiert(p.unter("Gross/zweit.exe")));

    // Gone and made anew under its name: another folder, perhaps on the same inode number.
    std::filesystem::remove_all(nativ);
    std::filesystem::create_directory(nativ);
    füllen();
    std::ofstream(nativ / "Wieder.exe") << "x";
    // The listing kept for the old folder must not answer for the new one, so Wieder.exe is found.
    EXPECT_EQ(ds::gespeicherter_name(p.unter("Gross/wieder.exe")), "Wieder.exe");
    EXPECT_FALSE(ds::datei_existiert(p.unter("Gross/neu_2.exe")));
}
