#include "cloaking/cloaking_pass.h"
#include "cloaking/file_lister.h"
#include "cloaking/tree_snapshot.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "store/codecs.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace velmora;

namespace {

std::string kloak(const std::string& name) {
    return verschlüsseln(name).text;
}

// A user tree: dream folders with a nested sub-folder, and the files beside the dream tree that
// no pass may touch.
class Nutzerbaum : public ::testing::Test {
  protected:
    void SetUp() override {
        p.ordner("Raderez/Anna/Traumordner/Alptraum/Alt");
        p.ordner("Raderez/Anna/Traumordner/Klar");
        p.ordner("Raderez/Anna/Statistiken");
        p.ordner("Raderez/Anna/Bilder");
        p.datei("Raderez/Anna/Anna.exe", "profil");
        p.datei("Raderez/Anna/Ordner.exe", "Alptraum\r\nKlar\r\n");
        p.datei("Raderez/Anna/Statistiken/5.3.2008.exe", "statistik");
        p.datei("Raderez/Anna/Bilder/001_flug.exe", "BMbild");
        p.datei("Raderez/Anna/Traumordner/Alptraum/001_flug.exe", "traum 1");
        p.datei("Raderez/Anna/Traumordner/Alptraum/Alt/002_alt.exe", "traum 2");
        p.datei("Raderez/Anna/Traumordner/Klar/003_see.exe", "traum 3");
    }

    std::string traumordner() const { return p.unter("Raderez/Anna/Traumordner"); }
    std::map<std::string, std::string> abbild() const {
        return test::baum_abbild(p.unter("Raderez"));
    }
    Durchlauf pass(Richtung richtung) {
        auto liste = auflisten(traumordner(), "*.*", true, {});
        int ausgewählt = -1;
        auto ergebnis = durchlaufen(liste, ausgewählt, richtung);
        EXPECT_EQ(ausgewählt, static_cast<int>(liste.size()) - 1);
        return ergebnis;
    }

    test::TempProgrammordner p;
};

} // namespace

TEST_F(Nutzerbaum, CloakingThenUncloakingGivesEveryFileItsNameBack) {
    const auto vorher = abbild();

    const Durchlauf kloakiert = pass(Richtung::verschlüsseln);
    EXPECT_EQ(kloakiert.umbenannt, 3);
    EXPECT_EQ(kloakiert.übersprungen, 0);
    auto erwartet = vorher;
    for (const char* datei :
         {"Alptraum/001_flug.exe", "Alptraum/Alt/002_alt.exe", "Klar/003_see.exe"}) {
        test::kloakiert_erwarten(erwartet, std::string("Anna/Traumordner/") + datei);
    }
    // Folders keep their names; the profile file, the folder list, statistics and pictures too.
    EXPECT_EQ(abbild(), erwartet);

    const Durchlauf zurück = pass(Richtung::entschlüsseln);
    EXPECT_EQ(zurück.umbenannt, 3);
    EXPECT_EQ(zurück.übersprungen, 0);
    EXPECT_EQ(abbild(), vorher);
}

TEST_F(Nutzerbaum, SecondPassOverTheSameListRenamesNothing) {
    auto liste = auflisten(traumordner(), "*.*", true, {});
    int ausgewählt = -1;
    ASSERT_EQ(durchlaufen(liste, ausgewählt, Richtung::verschlüsseln).umbenannt, 3);
    const auto nach_erstem = abbild();

    const Durchlauf zweiter = durchlaufen(liste, ausgewählt, Richtung::verschlüsseln);
    EXPECT_EQ(zweiter.umbenannt, 0);
    EXPECT_EQ(zweiter.übersprungen, 0);
    EXPECT_EQ(abbild(), nach_erstem);
}

TEST_F(Nutzerbaum, PassStartsAfterTheSelectedEntry) {
    auto liste = auflisten(traumordner(), "*.*", true, {});
    ASSERT_EQ(liste.size(), 3u);
    int ausgewählt = 1;
    EXPECT_EQ(durchlaufen(liste, ausgewählt, Richtung::verschlüsseln).umbenannt, 1);
    EXPECT_EQ(ausgewählt, 2);
    EXPECT_TRUE(dateisystem::datei_existiert(liste[0]));
    EXPECT_TRUE(dateisystem::datei_existiert(liste[1]));
    EXPECT_FALSE(dateisystem::datei_existiert(liste[2]));
}

TEST_F(Nutzerbaum, SkippedFilesKeepTheirNamesAndThePassGoesOn) {
    auto liste = auflisten(traumordner(), "*.*", true, {});
    ASSERT_EQ(liste.size(), 3u);
    // The first file vanished after the listing; the second is plain and cannot be uncloaked.
    ASSERT_TRUE(dateisystem::datei_löschen(liste[0], true));
    const std::string kloakiert = traumordner() + "/Klar/" + kloak("003_see.exe");
    ASSERT_TRUE(dateisystem::datei_umbenennen(liste[2], kloakiert));
    liste[2] = kloakiert;
    const auto vorher = abbild();

    int ausgewählt = -1;
    const Durchlauf ergebnis = durchlaufen(liste, ausgewählt, Richtung::entschlüsseln);
    EXPECT_EQ(ergebnis.übersprungen, 2);
    EXPECT_EQ(ergebnis.umbenannt, 1);
    EXPECT_EQ(ausgewählt, 2);
    auto erwartet = vorher;
    erwartet.erase("Anna/Traumordner/Klar/" + kloak("003_see.exe"));
    erwartet["Anna/Traumordner/Klar/003_see.exe"] = "traum 3";
    EXPECT_EQ(abbild(), erwartet);
}

TEST_F(Nutzerbaum, ANameThatUncloaksToAnotherFolderIsSkippedAndStays) {
    // Files that come into the dream tree from elsewhere can hold any name; uncloaked, one of
    // them may hold separators and "..". A pass renames within the folder only.
    const std::string fremde[] = {kloak("/../../A.exe"), kloak("/../Klar/B.exe"), kloak(".."),
                                  kloak(std::string("C\0.exe", 6))};
    for (const auto& name : fremde) {
        p.datei("Raderez/Anna/Traumordner/Alptraum/" + name, "fremd");
    }
    const auto vorher = abbild();
    auto liste = auflisten(traumordner() + "/Alptraum/", "*.*", false, {});
    ASSERT_EQ(liste.size(), 5u);
    int ausgewählt = -1;
    const Durchlauf ergebnis = durchlaufen(liste, ausgewählt, Richtung::entschlüsseln);
    EXPECT_EQ(ergebnis.umbenannt, 0);
    EXPECT_EQ(ergebnis.übersprungen, 5) << "four foreign names and one plain name";
    EXPECT_EQ(abbild(), vorher);
}

TEST(CloakingPass, CollidingNamesCostNoFileInEitherDirection) {
    for (Richtung richtung : {Richtung::verschlüsseln, Richtung::entschlüsseln}) {
        SCOPED_TRACE(richtung == Richtung::verschlüsseln ? "cloak" : "uncloak");
        test::TempProgrammordner p;
        p.ordner("T/F");
        // A plain file and a cloaked one whose plain name is the same.
        p.datei("T/F/001_a.exe", "klar");
        p.datei("T/F/" + kloak("001_a.exe"), "verborgen");
        const auto vorher = test::baum_abbild(p.unter("T"));

        auto liste = auflisten(p.unter("T"), "*.*", true, {});
        ASSERT_EQ(liste.size(), 2u);
        int ausgewählt = -1;
        const Durchlauf ergebnis = durchlaufen(liste, ausgewählt, richtung);
        EXPECT_EQ(ergebnis.umbenannt, 0);
        EXPECT_EQ(ergebnis.übersprungen, 2);
        EXPECT_EQ(test::baum_abbild(p.unter("T")), vorher);
    }
}

TEST(CloakingPass, OnlyTheFileNameIsConvertedNotItsFolders) {
    test::TempProgrammordner p;
    const std::string ordner = "T/" + cp1252("Ärger_Träume");
    p.ordner(ordner);
    p.datei(ordner + "/traum.exe", "x");
    const std::string alt = p.unter(ordner + "/traum.exe");
    ASSERT_TRUE(datei_umschlüsseln(alt, Richtung::verschlüsseln));
    EXPECT_TRUE(dateisystem::datei_existiert(p.unter(ordner + "/") + kloak("traum.exe")));
    EXPECT_FALSE(datei_umschlüsseln(alt, Richtung::verschlüsseln)) << "the old name is gone";
}

// A large folder in which every third file would meet an existing name in another letter case:
// each such file is skipped and counted, the other keeps its content, no file is replaced.
TEST(GrosserOrdner, EveryCaseCollisionIsSkippedAndCountedAndNothingReplaced) {
    test::TempProgrammordner p;
    p.ordner("T/Viele");
    // Written directly: the fixture needs no atomic writes, and thousands of them take long.
    const std::filesystem::path viele = dateisystem::auflösen(p.unter("T/Viele"));
    constexpr int anzahl = 3000;
    int kollisionen = 0;
    for (int i = 0; i < anzahl; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "traum_%04d.exe", i);
        std::ofstream(viele / name) << name;
        if (i % 3 == 0) {
            // The cloaked name in upper case: a different name, the same one ignoring case.
            std::ofstream(viele / zu_dateisystem(gross(kloak(name)))) << "belegt";
            ++kollisionen;
        }
    }
    const auto vorher = test::baum_abbild(p.unter("T"));

    auto liste = auflisten(p.unter("T"), "*.*", true, {});
    ASSERT_EQ(liste.size(), static_cast<std::size_t>(anzahl + kollisionen));
    int ausgewählt = -1;
    const Durchlauf ergebnis = durchlaufen(liste, ausgewählt, Richtung::verschlüsseln);
    // The upper-case names cannot be cloaked a second time: counted too.
    EXPECT_EQ(ergebnis.übersprungen, 2 * kollisionen);
    EXPECT_EQ(ergebnis.umbenannt, anzahl - kollisionen);

    auto erwartet = vorher;
    for (int i = 0; i < anzahl; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "traum_%04d.exe", i);
        if (i % 3 != 0) {
            test::kloakiert_erwarten(erwartet, std::string("Viele/") + name);
        }
    }
    EXPECT_EQ(test::baum_abbild(p.unter("T")), erwartet);
}
