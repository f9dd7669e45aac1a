/*
 * These tests check the profile store without any window. They cover passwort_hashen and
 * passwort_prüfen, and profil_erstellen, benutzer_vorhanden, profil_prüfen and profil_löschen
 * working on a Datenbaum rooted at a temporary program folder. Each test gets a fresh folder, so
 * the data root Raderez only appears with the first creation. anlegen asserts that creation
 * reports angelegt. Tests plant folders, damaged profile files and write-protected content
 * directly through ordner, then check the result codes.
 */
#include "platform/file_system.h"
#include "platform/text.h"
#include "profile_fixture.h"
#include "profiles/password_hash.h"
#include "profiles/profile_store.h"
#include "store/codecs.h"
#include "store/profile_file.h"
#include "store/record_file.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace velmora;
namespace fs = velmora::dateisystem;

namespace {

class ProfilSpeicher : public ::testing::Test {
  protected:
    test::TempProgrammordner ordner;
    // baum is declared after ordner, so C++ member order builds it from an already existing folder
    // path.
    Datenbaum baum{ordner.pfad()};

    void anlegen(const std::string& name, const std::string& passwort) {
        ASSERT_EQ(profil_erstellen(baum, name, passwort), Erstellung::angelegt);
    }
};

TEST(Passworthash, IsSaltedAndVerifiesOnlyTheRightPassword) {
    const std::string passwort = cp1252(" Geheim, \"ä\" ");
    const auto hash = passwort_hashen(passwort);
    ASSERT_TRUE(hash);
    // The hash must not contain the password and must start with "$argon2id$" (rfind at position 0
    // is a prefix test). It must hold no CR or LF, so it fits one line of the profile file.
    EXPECT_EQ(hash->find(passwort), std::string::npos);
    EXPECT_EQ(hash->rfind("$argon2id$", 0), 0u) << *hash;
    EXPECT_EQ(hash->find_first_of("\r\n"), std::string::npos);
    EXPECT_TRUE(passwort_prüfen(passwort, *hash));
    // A password differing in the case of one letter, or one character shorter, must fail.
    EXPECT_FALSE(passwort_prüfen(cp1252(" geheim, \"ä\" "), *hash));
    EXPECT_FALSE(passwort_prüfen(passwort.substr(0, passwort.size() - 1), *hash));
    // Hashing the same password twice must give different strings.
    EXPECT_NE(*passwort_hashen(passwort), *hash) << "same password, same hash: no salt";
}

TEST(Passworthash, UnusableHashesNeverVerify) {
    const auto hash = *passwort_hashen("pw");
    // The candidates are empty, plain, encode()d, truncated, one character too long, padded with
    // 200 characters, and the prefix followed by NUL. The explicit length 11 keeps that NUL in the
    // string.
    const std::string unbrauchbar[] = {
        "",
        "pw",
        encode("pw").text,
        hash.substr(0, hash.size() - 5),
        hash + "x",
        hash + std::string(200, 'A'),
        std::string("$argon2id$\0", 11),
    };
    for (const auto& h : unbrauchbar) {
        SCOPED_TRACE(h);
        EXPECT_FALSE(passwort_prüfen("pw", h));
    }
}

TEST_F(ProfilSpeicher, CreationMakesTheWholeProfileWithTheHashLast) {
    const std::string name = cp1252("Anna Lena");
    const std::string passwort = cp1252("Mein Passwort, ä");
    ASSERT_FALSE(fs::ordner_existiert(baum.datenwurzel()));
    anlegen(name, passwort);

    EXPECT_TRUE(fs::ordner_existiert(baum.datenwurzel()));
    for (const auto& unterordner :
         {baum.traumordner(name), baum.statistikordner(name), baum.bilderordner(name)}) {
        auto inhalt = fs::ordner_auflisten(unterordner);
        ASSERT_TRUE(inhalt) << unterordner;
        // Each of the three subfolders exists and is empty.
        EXPECT_TRUE(inhalt->empty()) << unterordner;
    }
    EXPECT_EQ(test::dateiinhalt(baum.ordnerliste(name)), std::string());
    auto einträge = fs::ordner_auflisten(baum.benutzerordner(name));
    ASSERT_TRUE(einträge);
    // The user folder holds exactly five entries.
    EXPECT_EQ(einträge->size(), 5u);

    auto leser = Satzleser::öffnen(baum.profildatei(name), längste_profildatei);
    ASSERT_TRUE(leser);
    EXPECT_EQ(leser->text(), name);
    const auto hash = leser->text();
    ASSERT_TRUE(hash);
    // The second record must verify against the password while differing from both its plain and
    // its encoded form.
    EXPECT_TRUE(leser->ende()) << "the profile file holds exactly two lines";
    EXPECT_NE(*hash, passwort);
    EXPECT_NE(*hash, encode(passwort).text);
    EXPECT_TRUE(passwort_prüfen(passwort, *hash));
}

TEST_F(ProfilSpeicher, ASecondProfileUsesTheDataRootThatIsThere) {
    anlegen("Anna", "a");
    anlegen("Bert", "b");
    EXPECT_EQ(profil_prüfen(baum, "Bert", "b"), Profilprüfung::richtig);
    EXPECT_EQ(profil_prüfen(baum, "Anna", "a"), Profilprüfung::richtig);
}

TEST_F(ProfilSpeicher, AnExistingUserFolderInAnyCaseIsRefused) {
    anlegen("Anna", "a");
    // A user folder without a profile file also counts as existing, and the case of the name does
    // not matter ("bert").
    ordner.ordner("Raderez/Bert"); // a folder without a profile file counts as well
    for (const char* name : {"Anna", "ANNA", "anna", "bert"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(benutzer_vorhanden(baum, name));
        EXPECT_EQ(profil_erstellen(baum, name, "x"), Erstellung::schon_vorhanden);
    }
    EXPECT_EQ(profil_prüfen(baum, "Anna", "a"), Profilprüfung::richtig);
}

TEST_F(ProfilSpeicher, CreationFailsWhenTheDataRootCannotBeMade) {
    // A file named Raderez blocks the data root. Creation then fails and makes no user folder.
    ordner.datei("Raderez", "kein Ordner");
    EXPECT_EQ(profil_erstellen(baum, "Anna", "a"), Erstellung::fehlgeschlagen);
    EXPECT_FALSE(fs::ordner_existiert(baum.benutzerordner("Anna")));
}

TEST_F(ProfilSpeicher, UnsafeNamesNeverBecomeAPath) {
    // The empty name and a 300-character name join the unsafe list. For each, creation reports
    // ungültiger_name, no data root appears, the check finds no profile and deletion reports
    // unvollständig.
    std::vector<std::string> namen = {"", std::string(300, 'a')};
    for (const auto& fall : test::unsichere_namen) {
        namen.push_back(fall.name);
    }
    const auto hash = *passwort_hashen("pw");
    for (const auto& name : namen) {
        SCOPED_TRACE(name);
        EXPECT_EQ(profil_erstellen(baum, name, "pw"), Erstellung::ungültiger_name);
        EXPECT_FALSE(fs::ordner_existiert(baum.datenwurzel()));
        EXPECT_FALSE(benutzer_vorhanden(baum, name));
        EXPECT_EQ(profil_prüfen(baum, name, "pw"), Profilprüfung::kein_profil);
        EXPECT_EQ(profil_löschen(baum, name), Löschung::unvollständig);
    }
    // A profile file planted where the path of "a/b" leads is not found through that name.
    ordner.ordner("Raderez/a/b/a");
    // This plants a file with a valid hash at the path "a/b" would reach if the name were used as
    // path parts. The check must not find it, and it must survive.
    ordner.datei("Raderez/a/b/a/b.exe", "a/b\r\n" + hash + "\r\n");
    EXPECT_EQ(profil_prüfen(baum, "a/b", "pw"), Profilprüfung::kein_profil);
    EXPECT_TRUE(fs::datei_existiert(ordner.unter("Raderez/a/b/a/b.exe")));
}

TEST_F(ProfilSpeicher, CheckTellsMissingWrongAndRight) {
    const std::string passwort = cp1252(" a,\"b\" ä ");
    anlegen("Anna", passwort);
    struct Fall {
        const char* name;
        std::string passwort;
        Profilprüfung erwartet;
    };
    // A trimmed password, an empty one and a differently cased name all give falsche_daten. Only
    // an unknown name gives kein_profil.
    const Fall fälle[] = {
        {"Anna", passwort, Profilprüfung::richtig},
        {"Anna", "a,\"b\" ä", Profilprüfung::falsche_daten},
        {"Anna", "", Profilprüfung::falsche_daten},
        {"anna", passwort, Profilprüfung::falsche_daten},
        {"ANNA", passwort, Profilprüfung::falsche_daten},
        {"Bert", passwort, Profilprüfung::kein_profil},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(std::string(fall.name) + " / " + fall.passwort);
        EXPECT_EQ(profil_prüfen(baum, fall.name, fall.passwort), fall.erwartet);
    }
}

TEST_F(ProfilSpeicher, ADamagedProfileFileIsWrongData) {
    const auto hash = *passwort_hashen("pw");
    // The contents are: empty, name only, an empty second line, the encoded password, a truncated
    // hash, and the plain password. Each must be wrong data for "pw".
    const std::string inhalte[] = {
        "",
        "Anna\r\n",
        "Anna\r\n\r\n",
        "Anna\r\n" + encode("pw").text + "\r\n",
        "Anna\r\n" + hash.substr(0, 40) + "\r\n",
        "Anna\r\npw\r\n",
    };
    for (const auto& inhalt : inhalte) {
        SCOPED_TRACE(inhalt);
        ordner.ordner("Raderez/Anna");
        // Each round overwrites the same profile file with the next content.
        ordner.datei("Raderez/Anna/Anna.exe", inhalt);
        EXPECT_EQ(profil_prüfen(baum, "Anna", "pw"), Profilprüfung::falsche_daten);
    }
}

TEST_F(ProfilSpeicher, DeletionRemovesTheUserFolderAndKeepsTheDataRoot) {
    anlegen("Anna", "a");
    anlegen("Bert", "b");
    ordner.ordner("Raderez/Anna/Traumordner/Urlaub");
    ordner.datei("Raderez/Anna/Traumordner/Urlaub/flug.exe", "x");
    ordner.datei("Raderez/Anna/Statistiken/01.02.2024.exe", "x");

    // Deletion removes nested content along with the folder, while Bert's profile still verifies.
    EXPECT_EQ(profil_löschen(baum, "Anna"), Löschung::gelöscht);
    EXPECT_FALSE(fs::ordner_existiert(baum.benutzerordner("Anna")));
    EXPECT_EQ(profil_prüfen(baum, "Anna", "a"), Profilprüfung::kein_profil);
    EXPECT_EQ(profil_prüfen(baum, "Bert", "b"), Profilprüfung::richtig);

    EXPECT_EQ(profil_löschen(baum, "Bert"), Löschung::gelöscht);
    // After the last profile is deleted, the data root remains, empty.
    auto rest = fs::ordner_auflisten(baum.datenwurzel());
    ASSERT_TRUE(rest) << "the data root stays";
    EXPECT_TRUE(rest->empty());
}

TEST_F(ProfilSpeicher, ReadOnlyContentStopsTheDeletionBeforeTheProfileFile) {
    anlegen("Anna", "a");
    ordner.ordner("Raderez/Anna/Traumordner/Urlaub");
    ordner.datei("Raderez/Anna/Traumordner/Urlaub/flug.exe", "x");
    ordner.datei("Raderez/Anna/Bilder/flug.exe", "x");
    const std::string geschützt = ordner.unter("Raderez/Anna/Traumordner/Urlaub/flug.exe");
    ASSERT_TRUE(fs::schreibschutz_setzen(geschützt, true));

    // The protected file makes the deletion stop as unvollständig. The profile still verifies, so
    // its file was not removed before the content.
    EXPECT_EQ(profil_löschen(baum, "Anna"), Löschung::unvollständig);
    EXPECT_TRUE(fs::datei_existiert(geschützt));
    EXPECT_EQ(profil_prüfen(baum, "Anna", "a"), Profilprüfung::richtig)
        << "what stays behind must stay reachable through the profile";

    ASSERT_TRUE(fs::schreibschutz_setzen(geschützt, false));
    // Once protection is lifted, a second deletion removes the whole user folder.
    EXPECT_EQ(profil_löschen(baum, "Anna"), Löschung::gelöscht);
    EXPECT_FALSE(fs::ordner_existiert(baum.benutzerordner("Anna")));
}

TEST_F(ProfilSpeicher, ContentWithoutAWindows1252NameAlsoGoesBeforeTheProfileFile) {
    namespace stdfs = std::filesystem;
    anlegen("Anna", "a");
    // Stored by another program under names that are not UTF-8: the listing cannot name them.
    const stdfs::path benutzer = ordner.unter("Raderez/Anna");
    const stdfs::path fremd = benutzer / "\xFF fremd";
    stdfs::create_directory(fremd);
    { std::ofstream(fremd / "fest.txt") << "x"; }
    { std::ofstream(benutzer / "\xFE.txt") << "x"; }
    stdfs::permissions(fremd / "fest.txt", stdfs::perms::all, stdfs::perm_options::remove);

    // Entries stored under such names must also be handled before the profile file: deletion stops
    // as unvollständig and the profile still verifies.
    EXPECT_EQ(profil_löschen(baum, "Anna"), Löschung::unvollständig);
    EXPECT_TRUE(stdfs::exists(fremd / "fest.txt"));
    EXPECT_EQ(profil_prüfen(baum, "Anna", "a"), Profilprüfung::richtig)
        << "what stays behind must stay reachable through the profile";

    stdfs::permissions(fremd / "fest.txt", stdfs::perms::owner_write, stdfs::perm_options::add);
    // With write access restored, a second deletion removes the whole user folder.
    EXPECT_EQ(profil_löschen(baum, "Anna"), Löschung::gelöscht);
    EXPECT_FALSE(stdfs::exists(benutzer));
}

TEST_F(ProfilSpeicher, AReadOnlyProfileFileKeepsTheProfile) {
    anlegen("Anna", "a");
    ASSERT_TRUE(fs::schreibschutz_setzen(baum.profildatei("Anna"), true));
    // A write-protected profile file makes the deletion unvollständig, and the profile still
    // verifies with its password.
    EXPECT_EQ(profil_löschen(baum, "Anna"), Löschung::unvollständig);
    EXPECT_EQ(profil_prüfen(baum, "Anna", "a"), Profilprüfung::richtig);
}

} // namespace
