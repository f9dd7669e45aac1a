// What kills, foreign files and hand-made values leave behind: every case must end in a state the
// program can go on from, and no value from a file may make it freeze.

#include "cloaking/file_lister.h"
#include "cloaking/ui/tool_frame.h"
#include "editor/dream_save.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "profiles/password_hash.h"
#include "profiles/profile_store.h"
#include "store/codecs.h"
#include "store/day_statistics.h"
#include "store/record_file.h"
#include "support/full_disk.h"
#include "support/temp_program_folder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sodium.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
namespace fs = std::filesystem;

namespace {

// A process number that no running process has, for the name of a leftover temporary file.
pid_t tote_pid() {
    for (pid_t pid = 4190000; pid > 300000; --pid) {
        if (::kill(pid, 0) != 0 && errno == ESRCH) {
            return pid;
        }
    }
    return 0;
}

std::string zwischenname(pid_t pid, int nummer = 0) {
    return ".velmora_" + std::to_string(pid) + "_" + std::to_string(nummer) + ".tmp";
}

mode_t rechte(const fs::path& pfad) {
    struct stat st {};
    ::lstat(pfad.c_str(), &st);
    return st.st_mode & 07777;
}

class Reste : public ::testing::Test {
  protected:
    fs::path nativ(const std::string& relativ = {}) const {
        return dateisystem::auflösen(p.pfad()) / zu_dateisystem(relativ);
    }

    test::TempProgrammordner p;
    const Datenbaum baum{p.pfad()};
};

} // namespace

// A kill during the creation leaves at most a hidden folder: the name stays free, and the next
// creation clears the leftover away.
TEST_F(Reste, AProfileAppearsWholeOrNotAtAll) {
    const pid_t tot = tote_pid();
    ASSERT_NE(tot, 0);
    p.ordner("Raderez/" + zwischenname(tot) + "/Traumordner");
    p.datei("Raderez/" + zwischenname(tot) + "/Ordner.exe", "");
    EXPECT_FALSE(benutzer_vorhanden(baum, "Anna"));

    {
        // The profile file does not fit on the disk: nothing of the profile stays.
        const test::VollerDatenträger voll(16);
        EXPECT_EQ(profil_erstellen(baum, "Anna", "geheim"), Erstellung::fehlgeschlagen);
    }
    EXPECT_FALSE(benutzer_vorhanden(baum, "Anna"));
    EXPECT_FALSE(fs::exists(nativ("Raderez/" + zwischenname(tot))));

    ASSERT_EQ(profil_erstellen(baum, "Anna", "geheim"), Erstellung::angelegt);
    EXPECT_EQ(profil_prüfen(baum, "Anna", "geheim"), Profilprüfung::richtig);
    for (const auto& eintrag : fs::directory_iterator(nativ("Raderez"))) {
        EXPECT_EQ(eintrag.path().filename(), "Anna") << "nothing else stays in the data root";
    }
}

// The data tree holds diaries and password hashes: nobody but its owner may read it.
TEST_F(Reste, TheDataTreeIsForItsOwnerOnly) {
    const mode_t maske = ::umask(0);
    ASSERT_EQ(profil_erstellen(baum, "Anna", "geheim"), Erstellung::angelegt);
    ::umask(maske);
    for (const char* ordner : {"Raderez", "Raderez/Anna", "Raderez/Anna/Traumordner",
                               "Raderez/Anna/Statistiken", "Raderez/Anna/Bilder"}) {
        EXPECT_EQ(rechte(nativ(ordner)), 0700u) << ordner;
    }
    for (const char* datei : {"Raderez/Anna/Anna.exe", "Raderez/Anna/Ordner.exe"}) {
        EXPECT_EQ(rechte(nativ(datei)), 0600u) << datei;
    }
    // A file written anew keeps what it had.
    fs::permissions(nativ("Raderez/Anna/Ordner.exe"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(dateisystem::datei_schreiben(p.unter("Raderez/Anna/Ordner.exe"), "Alb\r\n"));
    EXPECT_EQ(rechte(nativ("Raderez/Anna/Ordner.exe")), 0640u);
}

// A write killed between the temporary file and its rename leaves that file behind. No list
// shows it, no pass renames it, and the next login removes it unless its writer still runs.
TEST_F(Reste, TemporaryFilesAreNeitherListedNorRenamedAndGoAtLogin) {
    ASSERT_EQ(profil_erstellen(baum, "Anna", "geheim"), Erstellung::angelegt);
    p.ordner("Raderez/Anna/Traumordner/Alb");
    const std::string alb = "Raderez/Anna/Traumordner/Alb/";
    const pid_t tot = tote_pid();
    p.datei(alb + zwischenname(tot, 1), "halb");
    p.datei(alb + zwischenname(::getpid(), 7), "wird gerade geschrieben");
    p.datei("Raderez/Anna/Statistiken/" + zwischenname(tot, 2), "halb");
    p.datei(alb + "001_flug.exe", "traum");

    std::int32_t nicht_erfasst = 0;
    EXPECT_EQ(auflisten(p.unter("Raderez/Anna/Traumordner"), "*.*", true, {}, &nicht_erfasst),
              std::vector<std::string>{
                  dateisystem::klein_unter_anker(p.unter("Raderez/Anna/Traumordner")) +
                  "/Alb/001_flug.exe"});
    EXPECT_EQ(nicht_erfasst, 0);

    profil_aufräumen(baum, "Anna");
    EXPECT_FALSE(fs::exists(nativ(alb + zwischenname(tot, 1))));
    EXPECT_FALSE(fs::exists(nativ("Raderez/Anna/Statistiken/" + zwischenname(tot, 2))));
    EXPECT_TRUE(fs::exists(nativ(alb + zwischenname(::getpid(), 7))))
        << "a running program's write stays";
    EXPECT_TRUE(fs::exists(nativ(alb + "001_flug.exe")));
}

// A file a pass leaves under its old name is counted, whatever kept it there: a name without a
// Windows-1252 form, one that is no UTF-8 at all, or a folder of such a name with its files.
TEST_F(Reste, EveryFileAPassLeavesIsCounted) {
    p.ordner("Raderez/Anna/Traumordner/Alb");
    p.datei("Raderez/Anna/Traumordner/Alb/001_flug.exe", "1");
    const fs::path alb = nativ("Raderez/Anna/Traumordner/Alb");
    std::ofstream(alb / "夢.exe") << "2";
    std::ofstream(alb / "\xff\xfe.exe") << "3";
    fs::create_directory(alb / "日記");
    std::ofstream(alb / "日記" / "a.exe") << "4";
    std::ofstream(alb / "日記" / "b.exe") << "5";

    Werkzeugrahmen rahmen(nullptr);
    rahmen.pfad_txt->setText(zu_qstring(p.unter("Raderez/Anna/Traumordner")));
    rahmen.Auflisten_cmd->click();
    rahmen.Verschlüsseln_cmd->click();
    EXPECT_EQ(rahmen.nicht_umbenannt(), 4);
    EXPECT_TRUE(fs::exists(alb / zu_dateisystem(verschlüsseln("001_flug.exe").text)));
    EXPECT_TRUE(fs::exists(alb / "日記" / "a.exe"));
}

// The program folder's own names need no Windows-1252 form: a diary kept below a Japanese folder
// name works like any other.
TEST(Programmordner, ANameWithoutAWindows1252FormHoldsADiary) {
    QTemporaryDir temp;
    const fs::path ordner = fs::path(temp.path().toStdString()) / "夢日記";
    fs::create_directory(ordner);
    const std::string anker = dateisystem::anker_setzen(ordner);
    EXPECT_TRUE(anker.ends_with("/???"));
    const Datenbaum baum(anker);

    ASSERT_EQ(profil_erstellen(baum, "Anna", "geheim"), Erstellung::angelegt);
    EXPECT_EQ(profil_prüfen(baum, "Anna", "geheim"), Profilprüfung::richtig);
    ASSERT_TRUE(dateisystem::ordner_erstellen(baum.traumordner_von("Anna", "Alb")));
    Programmzustand zustand;
    zustand.aktueller_benutzer = "Anna";
    zustand.aktueller_ordner = "Alb";
    zustand.aktueller_titel = "001_flug";
    const Traumeintrag eintrag{"5.3.2008", "Montag", "Klartraum", "7", "Freude", "", "Flug"};
    EXPECT_EQ(traum_ablegen(baum, zustand, eintrag, [] { return false; }).ausgang,
              Speicherausgang::neu_geschrieben);
    EXPECT_TRUE(fs::exists(ordner / "Raderez/Anna/Traumordner/Alb/001_flug.exe"));
    EXPECT_TRUE(fs::exists(ordner / "Raderez/Anna/Statistiken/5.3.2008.exe"));
    EXPECT_EQ(auflisten(baum.traumordner("Anna"), "*.*", true, {}).size(), 1u);
}

// The costs of a password hash come from the profile file; only our own are worked through.
TEST(Passwort, AHashWithOtherCostsCountsAsDamagedAndCostsNothing) {
    ASSERT_GE(sodium_init(), 0);
    char billig[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str_alg(billig, "geheim", 6, crypto_pwhash_OPSLIMIT_MIN,
                                    crypto_pwhash_MEMLIMIT_MIN, crypto_pwhash_ALG_ARGON2ID13),
              0);
    EXPECT_FALSE(passwort_prüfen("geheim", billig));
    // Four gigabytes and a hundred passes: checked, this would take the machine for minutes.
    EXPECT_FALSE(passwort_prüfen("geheim", "$argon2id$v=19$m=4194304,t=100,p=1$"
                                           "c2FsenNhbHpzYWx6c2Fseg$"
                                           "aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g"));
    const auto eigener = passwort_hashen("geheim");
    ASSERT_TRUE(eigener);
    EXPECT_TRUE(passwort_prüfen("geheim", *eigener));
}

// The editor's message promises an intensity from 0 to 10; the chart is drawn for that range.
TEST(Intensitaet, OnlyNothingOrAWholeNumberFrom0To10IsSaved) {
    struct Fall {
        const char* stimmung;
        bool gültig;
    };
    const Fall fälle[] = {{"", true},      {"0", true},   {"10", true},  {" 7 ", true},
                          {"-3", false},   {"11", false}, {"99", false}, {"+-5", false},
                          {"viel", false}, {"7.5", false}};
    for (const auto& fall : fälle) {
        EXPECT_EQ(ist_gültige_intensität(fall.stimmung), fall.gültig) << fall.stimmung;
    }
    EXPECT_EQ(Satzleser(" +-5 \r\n").zahl_oder_text(), Wert{std::string("+-5")});
    EXPECT_EQ(Satzleser("+5\r\n").zahl_oder_text(), Wert{5LL});
}

TEST(Intensitaet, ASaveOutsideTheRangeIsRefusedBeforeAnythingIsWritten) {
    test::TempProgrammordner p;
    const Datenbaum baum(p.pfad());
    p.ordner("Raderez/Anna/Traumordner/Alb");
    p.ordner("Raderez/Anna/Statistiken");
    Programmzustand zustand;
    zustand.aktueller_benutzer = "Anna";
    zustand.aktueller_ordner = "Alb";
    zustand.aktueller_titel = "001_flug";
    for (const char* stimmung : {"-3", "99"}) {
        const Traumeintrag eintrag{"5.3.2008", "Montag", "Klartraum", stimmung, "", "", ""};
        const auto bericht = traum_ablegen(baum, zustand, eintrag, [] { return true; });
        EXPECT_EQ(bericht.ausgang, Speicherausgang::abgebrochen) << stimmung;
        EXPECT_FALSE(dateisystem::datei_existiert(p.unter("Raderez/Anna/Traumordner/Alb/"
                                                          "001_flug.exe")));
    }
}

TEST(Tagesstatistik, ACountBelowOneIsADamagedFile) {
    const Tagesangaben neu{"5", "Klartraum", "b", "Montag", "", "Alb"};
    for (const char* anzahl : {" -2 ", " 0 "}) {
        const std::string bisher = std::string(" 7 \r\n") + anzahl + "\r\nKlartraum\r\na\r\n";
        const auto ergebnis = statistik_fortschreiben(bisher, neu);
        ASSERT_FALSE(ergebnis) << anzahl;
        EXPECT_EQ(*ergebnis.fehler, StatistikFehler::datei_beschädigt);
    }
}

// Patterns are fixed today, but the matcher must stay quick however many stars a pattern has.
TEST(Muster, ManyStarsCostLittle) {
    std::string muster;
    for (int i = 0; i < 22; ++i) {
        muster += "*A";
    }
    muster += "B";
    const std::string name(250, 'a');
    EXPECT_FALSE(muster_passt(muster, name));
    EXPECT_TRUE(muster_passt(muster.substr(0, muster.size() - 1), name));
    EXPECT_TRUE(muster_passt("*A*B*C", "xaxbxc"));
    EXPECT_FALSE(muster_passt("*A*B*C", "xaxbxd"));
}
