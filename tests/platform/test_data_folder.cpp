// Where a run keeps its data: beside the program file, in the user's data folder when installed,
// or in the folder the command line names.
#include "platform/data_folder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace velmora;
using namespace velmora::dateisystem;
namespace fs = std::filesystem;

namespace {

// Permission bits of the path itself, masked to the 12 mode bits; lstat does not follow a final
// link. A failed lstat leaves st zeroed, giving 0.
mode_t rechte(const fs::path& pfad) {
    struct stat st {};
    ::lstat(pfad.c_str(), &st);
    return st.st_mode & 07777;
}

// Each test gets a fresh temporary root. unter builds paths below it, and datei writes a one-byte
// file after making its parent folders.
class Datenort : public ::testing::Test {
  protected:
    fs::path unter(const std::string& relativ) const { return wurzel / relativ; }
    void datei(const std::string& relativ) const {
        fs::create_directories(unter(relativ).parent_path());
        std::ofstream(unter(relativ)) << "x";
    }
    // An installation below `präfix`: the program in bin/, the mark in share/.
    fs::path installation(const std::string& präfix) const {
        fs::create_directories(unter(präfix + "/bin"));
        datei(präfix + "/" + std::string(installationsmarke));
        return unter(präfix + "/bin");
    }

    QTemporaryDir temp;
    // wurzel is declared after temp, and members are initialized in declaration order, so the
    // temporary directory already exists when its path is read.
    const fs::path wurzel = temp.path().toStdString();
};

} // namespace

TEST_F(Datenort, TheLayoutDecidesNeverTheEnvironmentAlone) {
    fs::create_directories(unter("build"));
    fs::create_directories(unter("kopie/share/velmora/installiert")); // a folder is no mark
    fs::create_directories(unter("kopie/bin"));
    const fs::path installiert = installation("usr");
    const std::string home = unter("home").string();
    const std::string xdg = unter("xdg").string();

    struct Fall {
        const char* name;
        fs::path programmordner;
        Umgebung umgebung;
        fs::path erwartet;
    };
    // Umgebung takes XDG_DATA_HOME first and the home folder second. An installed program uses
    // xdg/Velmora for an absolute XDG_DATA_HOME, and home/.local/share/Velmora when it is empty or
    // relative. A folder without the mark file keeps the data beside the program, even with a
    // variable set.
    const Fall fälle[] = {
        {"build folder", unter("build"), {xdg, home}, unter("build")},
        {"copied folder with a folder for a mark",
         unter("kopie/bin"),
         {{}, home},
         unter("kopie/bin")},
        {"installed, XDG_DATA_HOME unset",
         installiert,
         {{}, home},
         unter("home/.local/share/Velmora")},
        {"installed, XDG_DATA_HOME set", installiert, {xdg, home}, unter("xdg/Velmora")},
        {"installed, XDG_DATA_HOME relative",
         installiert,
         {"daten", home},
         unter("home/.local/share/Velmora")},
    };
    for (const auto& fall : fälle) {
        EXPECT_EQ(datenordner(fall.programmordner, fall.umgebung), fall.erwartet) << fall.name;
    }
    // Writable or not, an installed program keeps out of its own folder: here the temporary
    // "usr/bin" is writable, as /usr/bin is for root.
    EXPECT_TRUE(ist_installiert(installiert));
    // The build folder lacks the mark, so it is not installed.
    EXPECT_FALSE(ist_installiert(unter("build")));
}

TEST_F(Datenort, FoldersAreMadeForTheOwnerAloneAndExistingOnesKeepTheirRights) {
    fs::create_directories(unter("home"));
    fs::permissions(unter("home"), fs::perms(0755));
    // Every folder made on the way gets 0700, while the existing home keeps the 0755 set above.
    ASSERT_TRUE(ordner_mit_eltern_anlegen(unter("home/.local/share/Velmora")));
    EXPECT_EQ(rechte(unter("home")), 0755u);
    for (const char* neu : {"home/.local", "home/.local/share", "home/.local/share/Velmora"}) {
        EXPECT_EQ(rechte(unter(neu)), 0700u) << neu;
    }
    // Calling again for an existing folder succeeds.
    EXPECT_TRUE(ordner_mit_eltern_anlegen(unter("home/.local/share/Velmora")));

    datei("im_weg");
    // A file standing where a parent folder belongs makes the call fail.
    EXPECT_FALSE(ordner_mit_eltern_anlegen(unter("im_weg/Velmora")));
}

TEST_F(Datenort, AnInstalledRunMakesOnlyTheDataFolderAndLeavesTheDataRootToTheFirstProfile) {
    const fs::path installiert = installation("usr");
    QString fehler;
    const auto ort = datenordner_für_lauf({QStringLiteral("Velmora")}, installiert,
                                          {{}, unter("home").string()}, fehler);
    ASSERT_TRUE(ort) << fehler.toStdString();
    EXPECT_EQ(ort->nativ, unter("home/.local/share/Velmora"));
    EXPECT_EQ(rechte(ort->nativ), 0700u);
    // An installed run without the option makes only the data folder: no Raderez tree appears
    // there or beside the program.
    EXPECT_FALSE(fs::exists(ort->nativ / "Raderez"));
    EXPECT_FALSE(fs::exists(installiert / "Raderez"));
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(Datenort, APortableRunStaysBesideTheProgramAndMakesNothing) {
    fs::create_directories(unter("kopie"));
    QString fehler;
    const auto ort = datenordner_für_lauf({QStringLiteral("Velmora")}, unter("kopie"),
                                          {{}, unter("home").string()}, fehler);
    ASSERT_TRUE(ort);
    EXPECT_EQ(ort->nativ, unter("kopie"));
    // A portable run creates nothing, neither a home folder nor anything in the program folder.
    EXPECT_FALSE(fs::exists(unter("home")));
    EXPECT_TRUE(fs::is_empty(unter("kopie")));
}

TEST_F(Datenort, TheOptionNamesAnExistingFolderAndIsNeverMadeUp) {
    const fs::path installiert = installation("usr");
    fs::create_directories(unter("stick/Tagebuch"));
    const Umgebung umgebung{{}, unter("home").string()};

    QString fehler;
    // Both forms are accepted: the option followed by a separate argument, and --datenordner= with
    // a trailing slash. Both resolve to the folder without the slash.
    for (const QStringList& aufruf :
         {QStringList{QStringLiteral("Velmora"), QStringLiteral("--datenordner"),
                      QString::fromStdString(unter("stick/Tagebuch").string())},
          QStringList{QStringLiteral("Velmora"),
                      QStringLiteral("--datenordner=") +
                          QString::fromStdString(unter("stick/Tagebuch/").string())}}) {
        const auto ort = datenordner_für_lauf(aufruf, installiert, umgebung, fehler);
        ASSERT_TRUE(ort) << fehler.toStdString();
        EXPECT_EQ(ort->nativ, unter("stick/Tagebuch"));
    }
    // Not even the installed data folder is made when the option names another.
    EXPECT_FALSE(fs::exists(unter("home")));

    // A folder that does not exist is refused with a message quoting the path, and it is not
    // created.
    const QString fehlt = QString::fromStdString(unter("stick/Tagebuhc").string());
    EXPECT_FALSE(
        datenordner_für_lauf({QStringLiteral("Velmora"), QStringLiteral("--datenordner"), fehlt},
                             installiert, umgebung, fehler));
    EXPECT_EQ(fehler, QStringLiteral("Den Ordner \"%1\" gibt es nicht.").arg(fehlt));
    EXPECT_FALSE(fs::exists(unter("stick/Tagebuhc")));

    datei("stick/datei");
    // A path naming a file rather than a folder is refused as well.
    EXPECT_FALSE(datenordner_für_lauf({QStringLiteral("Velmora"), QStringLiteral("--datenordner"),
                                       QString::fromStdString(unter("stick/datei").string())},
                                      installiert, umgebung, fehler));

    // fehler is cleared before each case so that the check sees only what that call set. An
    // unknown option and the option without its value both fail with a message.
    fehler.clear();
    EXPECT_FALSE(datenordner_für_lauf({QStringLiteral("Velmora"), QStringLiteral("--unbekannt")},
                                      installiert, umgebung, fehler));
    EXPECT_FALSE(fehler.isEmpty());
    fehler.clear();
    EXPECT_FALSE(datenordner_für_lauf({QStringLiteral("Velmora"), QStringLiteral("--datenordner")},
                                      installiert, umgebung, fehler));
    EXPECT_FALSE(fehler.isEmpty());
}
