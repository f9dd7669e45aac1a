// What `cmake --install` puts under a prefix, checked in a temporary DESTDIR: the programs, their
// menu entries, the icon, the AppStream data and the README, with the validators a distribution
// runs; then the installed program, started with a home of its own, keeps its data there.
#include "artwork/ui/program_icon.h"
#include "platform/program_lock.h"
#include "support/program_process.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>

using namespace velmora;
namespace fs = std::filesystem;

namespace {

// Base name shared by the main desktop entry, the metainfo file and every icon; the metainfo's id
// element must equal it.
const std::string kennung = "de.velmora.Velmora";
// Each size is expected as hicolor/NxN/apps/<kennung>.png and is compared pixel by pixel with
// programmsymbol_bild of that size.
const int symbolgrößen[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// An exitcode of -1 stands for a run that did not finish in time or did not exit normally, so any
// test expecting 0 fails.
struct Lauf {
    int exitcode = -1;
    QString ausgabe;
};

// Standard output and error are merged, so ausgabe holds both. A run that takes longer than 120
// seconds gives -1 and a note naming the program.
Lauf ausführen(const QString& programm, const QStringList& argumente,
               const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment()) {
    QProcess prozess;
    prozess.setProcessEnvironment(umgebung);
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(120000)) {
        return {-1, QStringLiteral("did not finish: ") + programm};
    }
    // A crash yields -1 instead of whatever exitCode reports for it.
    return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
            QString::fromLocal8Bit(prozess.readAll())};
}

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string.
std::string lesen(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

// Uses lstat, so a symbolic link reports its own mode and not its target's. The mask keeps the
// permission, setuid, setgid and sticky bits. If lstat fails, the zeroed struct gives 0.
mode_t rechte(const fs::path& pfad) {
    struct stat st {};
    ::lstat(pfad.c_str(), &st);
    return st.st_mode & 07777;
}

// The keys of a desktop entry's main group.
std::map<std::string, std::string> eintrag_lesen(const fs::path& datei) {
    // Only keys under [Desktop Entry] are taken, since any other group header switches im_eintrag
    // off. A repeated key keeps its last value, and lines without '=' are skipped. A localised key
    // such as Name[de] is a key of its own, because everything before the first '=' forms the key.
    std::map<std::string, std::string> schlüssel;
    std::istringstream zeilen(lesen(datei));
    std::string zeile;
    bool im_eintrag = false;
    while (std::getline(zeilen, zeile)) {
        if (zeile.starts_with('[')) {
            im_eintrag = zeile == "[Desktop Entry]";
        } else if (const auto gleich = zeile.find('='); im_eintrag && gleich != std::string::npos) {
            schlüssel[zeile.substr(0, gleich)] = zeile.substr(gleich + 1);
        }
    }
    return schlüssel;
}

// The installation runs once per suite. Each test's SetUp asserts that it succeeded, so a failed
// install shows its output in every test instead of a test checking a half-empty tree.
class Installation : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ziel = new QTemporaryDir;
        auto umgebung = QProcessEnvironment::systemEnvironment();
        // DESTDIR redirects the files into the temporary folder while /usr stays the prefix the
        // build records. This is why präfix() is ziel/usr.
        umgebung.insert(QStringLiteral("DESTDIR"), ziel->path());
        installation =
            new Lauf(ausführen(QStringLiteral(VELMORA_CMAKE),
                               {QStringLiteral("--install"), QStringLiteral(VELMORA_BAUORDNER),
                                QStringLiteral("--prefix"), QStringLiteral("/usr")},
                               umgebung));
    }
    // The result is deleted first, then the temporary folder, which removes the installed tree.
    static void TearDownTestSuite() {
        delete installation;
        delete ziel;
    }
    void SetUp() override {
        ASSERT_EQ(installation->exitcode, 0) << installation->ausgabe.toStdString();
    }

    static fs::path präfix() { return fs::path(ziel->path().toStdString()) / "usr"; }

    // Gives an empty string when the tool is not on PATH; the tests that need it assert that it is
    // not empty.
    static std::string werkzeug(const char* name) {
        const QString pfad = QStandardPaths::findExecutable(QString::fromLatin1(name));
        return pfad.toStdString();
    }

    static QTemporaryDir* ziel;
    static Lauf* installation;
};

QTemporaryDir* Installation::ziel = nullptr;
Lauf* Installation::installation = nullptr;

} // namespace

TEST_F(Installation, PutsTheProgramsEntriesIconDataAndReadmeUnderThePrefixAndNothingElse) {
    // The comparison is exact: any file beyond these fails the test, just as a missing one does.
    std::set<std::string> erwartet = {
        "bin/Velmora",
        "bin/Rescora",
        "share/applications/" + kennung + ".desktop",
        "share/applications/de.velmora.Rescora.desktop",
        "share/metainfo/" + kennung + ".metainfo.xml",
        "share/icons/hicolor/scalable/apps/" + kennung + ".svg",
        "share/doc/velmora/README.md",
        "share/doc/velmora/copyright",
        "share/velmora/installiert",
    };
    // The nine sizes add nine PNG paths, e.g. 16 gives
    // share/icons/hicolor/16x16/apps/de.velmora.Velmora.png, so 18 files are expected in all.
    for (int größe : symbolgrößen) {
        const std::string g = std::to_string(größe);
        erwartet.insert("share/icons/hicolor/" + g + "x" + g + "/apps/" + kennung + ".png");
    }
    std::set<std::string> gefunden;
    // Only files are collected, as paths relative to the prefix such as "bin/Velmora", so empty
    // folders go unnoticed.
    for (const auto& e : fs::recursive_directory_iterator(präfix())) {
        if (!e.is_directory()) {
            gefunden.insert(fs::relative(e.path(), präfix()).string());
        }
    }
    EXPECT_EQ(gefunden, erwartet);
    for (const char* programm : {"bin/Velmora", "bin/Rescora"}) {
        // 0111 requires the execute bit for owner, group and others alike.
        EXPECT_EQ(rechte(präfix() / programm) & 0111, 0111u) << programm;
    }
    // The installed README must match the source README byte for byte.
    EXPECT_EQ(lesen(präfix() / "share/doc/velmora/README.md"), lesen(VELMORA_README));
}

TEST_F(Installation, TheIconIsOurDrawingAtEverySize) {
    const fs::path themen = präfix() / "share/icons/hicolor";
    for (int größe : symbolgrößen) {
        const std::string g = std::to_string(größe);
        const QImage bild(QString::fromStdString(
            (themen / (g + "x" + g) / "apps" / (kennung + ".png")).string()));
        ASSERT_EQ(bild.size(), QSize(größe, größe)) << größe;
        // Converting both images to ARGB32 makes the comparison independent of the format the PNG
        // was decoded into.
        EXPECT_EQ(bild.convertToFormat(QImage::Format_ARGB32),
                  programmsymbol_bild(größe).convertToFormat(QImage::Format_ARGB32))
            << größe;
        // A rounded square: the corners see through, the middle does not.
        EXPECT_EQ(bild.pixelColor(0, 0).alpha(), 0) << größe;
        // For size 16 this checks pixel (8, 8).
        EXPECT_EQ(bild.pixelColor(größe / 2, größe / 2).alpha(), 255) << größe;
    }
    const std::string svg = lesen(themen / "scalable/apps" / (kennung + ".svg"));
    EXPECT_EQ(QByteArray::fromStdString(svg), programmsymbol_svg());
    // The SVG is parsed to check that it is well formed, that its viewBox is 256 by 256 and that
    // it holds more than three path elements.
    QXmlStreamReader leser(QByteArray::fromStdString(svg));
    int pfade = 0;
    QString ansicht;
    while (!leser.atEnd()) {
        if (leser.readNext() == QXmlStreamReader::StartElement) {
            if (leser.name() == QStringLiteral("svg")) {
                ansicht = leser.attributes().value(QStringLiteral("viewBox")).toString();
            }
            // The bool adds 1 for each path start element.
            pfade += leser.name() == QStringLiteral("path");
        }
    }
    EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString();
    EXPECT_EQ(ansicht, QStringLiteral("0 0 256 256"));
    EXPECT_GT(pfade, 3);
}

TEST_F(Installation, TheDesktopEntriesPassTheValidatorAndSpeakGerman) {
    const std::string prüfer = werkzeug("desktop-file-validate");
    ASSERT_FALSE(prüfer.empty()) << "desktop-file-validate (desktop-file-utils) is missing";
    struct Fall {
        std::string datei;
        std::string name;
        std::string generisch;
        std::string kommentar;
        std::string kategorie;
    };
    const Fall fälle[] = {
        {kennung + ".desktop", "Velmora", "Traumtagebuch",
         "Privates Traumtagebuch für Klarträumer, mit Passwort geschützt", "Office;"},
        {"de.velmora.Rescora.desktop", "Rescora", "Reparatur des Traumtagebuchs",
         "Verschlüsselt die Dateinamen eines Traumtagebuchs wieder, wenn Velmora ohne Ausloggen "
         "endete",
         "Utility;"},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.datei);
        const fs::path datei = präfix() / "share/applications" / fall.datei;
        // Because the output is merged, an empty ausgabe means the validator printed nothing on
        // either channel.
        const Lauf prüfung =
            ausführen(QString::fromStdString(prüfer), {QString::fromStdString(datei.string())});
        EXPECT_EQ(prüfung.exitcode, 0);
        // Not even a hint.
        EXPECT_EQ(prüfung.ausgabe, QString());

        // Reading only the main group keeps keys of other groups from overriding those checked
        // here.
        auto schlüssel = eintrag_lesen(datei);
        EXPECT_EQ(schlüssel["Name"], fall.name);
        EXPECT_EQ(schlüssel["GenericName"], fall.generisch);
        EXPECT_EQ(schlüssel["Comment"], fall.kommentar);
        EXPECT_EQ(schlüssel["Categories"], fall.kategorie);
        // The entry starts the installed program and shows the installed icon.
        EXPECT_EQ(schlüssel["Exec"], fall.name);
        // Exec is a bare command name, so it must exist under the prefix's bin.
        EXPECT_TRUE(fs::is_regular_file(präfix() / "bin" / schlüssel["Exec"]));
        // Icon names the icon without an extension, so it resolves to the scalable SVG.
        EXPECT_TRUE(fs::is_regular_file(präfix() / "share/icons/hicolor/scalable/apps" /
                                        (schlüssel["Icon"] + ".svg")));
    }
}

TEST_F(Installation, TheMetainfoPassesTheValidatorInEnglishAndGerman) {
    const std::string prüfer = werkzeug("appstreamcli");
    ASSERT_FALSE(prüfer.empty()) << "appstreamcli (appstream) is missing";
    const fs::path datei = präfix() / "share/metainfo" / (kennung + ".metainfo.xml");
    // --no-net keeps the validator from making network lookups.
    const Lauf prüfung = ausführen(QString::fromStdString(prüfer),
                                   {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                    QString::fromStdString(datei.string())});
    EXPECT_EQ(prüfung.exitcode, 0) << prüfung.ausgabe.toStdString();

    // Each start element becomes a signature "name", "name@lang" or "name:type", e.g. <p
    // xml:lang="de"> gives "p@de" and <screenshot type="default"> gives "screenshot:default". A
    // multiset keeps the counts of repeated elements.
    std::multiset<std::string> gesehen;
    std::map<std::string, std::string> texte;
    QXmlStreamReader leser(QByteArray::fromStdString(lesen(datei)));
    while (!leser.atEnd()) {
        if (leser.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto sprache = leser.attributes().value(QStringLiteral("xml:lang")).toString();
        const std::string element =
            leser.name().toString().toStdString() +
            (sprache.isEmpty() ? std::string() : "@" + sprache.toStdString());
        const auto art = leser.attributes().value(QStringLiteral("type")).toString();
        gesehen.insert(element + (art.isEmpty() ? std::string() : ":" + art.toStdString()));
        // Because element carries any @lang suffix, only untranslated id, launchable and
        // project_license texts are captured. readElementText moves the reader to the element's
        // end.
        if (element == "id" || element == "launchable" || element == "project_license") {
            texte[element] = leser.readElementText().toStdString();
        }
    }
    ASSERT_FALSE(leser.hasError()) << leser.errorString().toStdString();
    for (const char* nötig : {"summary", "summary@de", "p", "p@de", "screenshot:default", "image",
                              "content_rating:oars-1.1", "release"}) {
        EXPECT_TRUE(gesehen.contains(nötig)) << nötig;
    }
    // Equal counts mean every English paragraph has a German counterpart.
    EXPECT_EQ(gesehen.count("p"), gesehen.count("p@de"));
    EXPECT_EQ(texte["id"], kennung);
    EXPECT_EQ(texte["project_license"], "GPL-3.0-or-later");
    // launchable must name a desktop file that was really installed.
    EXPECT_TRUE(fs::is_regular_file(präfix() / "share/applications" / texte["launchable"]));
}

// The installed program, started with a home of its own, keeps its data in the user's data
// folder; a copy of the same file in a folder of its own keeps it beside itself.
TEST_F(Installation, TheInstalledProgramKeepsItsDataInTheUsersDataFolder) {
    // One temporary root holds the home, the folder of the copy and the XDG data folder of the
    // cases.
    QTemporaryDir temp;
    const fs::path wurzel = temp.path().toStdString();
    fs::create_directories(wurzel / "home");
    fs::create_directories(wurzel / "kopie");
    const fs::path kopie = wurzel / "kopie/Velmora";
    // A copy of the installed binary outside the prefix, for the case where data stays beside the
    // program.
    fs::copy_file(präfix() / "bin/Velmora", kopie);

    struct Fall {
        const char* name;
        fs::path programm;
        const char* xdg_data_home; // nullptr: unset
        fs::path datenordner;
    };
    // Expected data folders: ~/.local/share/Velmora when XDG_DATA_HOME is unset,
    // $XDG_DATA_HOME/Velmora when it is set, and the copy's own folder even when it is set.
    const Fall fälle[] = {
        {"XDG_DATA_HOME unset", präfix() / "bin/Velmora", nullptr,
         wurzel / "home/.local/share/Velmora"},
        {"XDG_DATA_HOME set", präfix() / "bin/Velmora", "xdg", wurzel / "xdg/Velmora"},
        {"a copy outside the installation", kopie, "xdg", wurzel / "kopie"},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        auto umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("HOME"), QString::fromStdString((wurzel / "home").string()));
        // Removed first so that an XDG_DATA_HOME from the runner's environment cannot leak into
        // the unset case.
        umgebung.remove(QStringLiteral("XDG_DATA_HOME"));
        if (fall.xdg_data_home) {
            umgebung.insert(QStringLiteral("XDG_DATA_HOME"),
                            QString::fromStdString((wurzel / fall.xdg_data_home).string()));
        }
        test::Programmlauf velmora(fall.programm, {}, umgebung);
        // The case counts only once the program holds its lock in the expected folder; its output
        // is shown when it does not.
        ASSERT_TRUE(velmora.warten_bis_gesperrt(fall.datenordner))
            << velmora.ausgabe().toStdString();
        // Only folders the program creates itself are checked for 0700; the copy's folder was made
        // by the test with default permissions.
        if (fall.programm != kopie) {
            EXPECT_EQ(rechte(fall.datenordner), 0700u);
        }
        // The data root itself waits for the first profile.
        EXPECT_FALSE(fs::exists(fall.datenordner / "Raderez"));

        // A second start with the same home finds the first and ends.
        test::Programmlauf zweiter(fall.programm, {}, umgebung);
        // The second instance must end on its own and report success.
        ASSERT_TRUE(zweiter.warten_bis_beendet());
        EXPECT_EQ(zweiter.exitcode(), 0);
    }
    // Nothing beside the installed programs, although their folder here is writable.
    std::set<std::string> in_bin;
    // A flat listing: any file the program left beside the installed binaries would appear here.
    for (const auto& e : fs::directory_iterator(präfix() / "bin")) {
        in_bin.insert(e.path().filename().string());
    }
    EXPECT_EQ(in_bin, (std::set<std::string>{"Rescora", "Velmora"}));
}
