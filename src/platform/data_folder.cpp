/*
 * Chooses the folder holding a run's data root: one named on the command line, which must exist,
 * or by layout the program folder or the user data folder, the latter made owner-only when
 * missing. The result carries a canonical native path and an anchor; the Qt overload feeds in the
 * real arguments, folder and environment and shows any error.
 */
#include "platform/data_folder.h"

#include "platform/file_system.h"

#include <QCommandLineParser>

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace velmora::dateisystem {
namespace {

std::string variable(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? std::string(wert) : std::string();
}

} // namespace

bool ist_installiert(const fs::path& programmordner) {
    std::error_code fehler;
    // The marker is sought relative to the program folder's parent, so /usr/bin looks for
    // /usr/share/velmora/installiert; a check error counts as not installed.
    return fs::is_regular_file(programmordner.parent_path() / installationsmarke, fehler);
}

Umgebung umgebung_lesen() {
    Umgebung umgebung{variable("XDG_DATA_HOME"), variable("HOME")};
    // Without HOME the password database entry of the real user supplies the home folder; if that
    // also fails home stays empty.
    if (umgebung.home.empty()) {
        if (const passwd* eintrag = ::getpwuid(::getuid()); eintrag && eintrag->pw_dir) {
            umgebung.home = eintrag->pw_dir;
        }
    }
    return umgebung;
}

fs::path benutzerdatenordner(const Umgebung& umgebung) {
    const fs::path xdg(umgebung.xdg_data_home);
    // A relative or empty XDG_DATA_HOME is ignored: with HOME /home/a that gives
    // /home/a/.local/share/Velmora.
    const fs::path basis = xdg.is_absolute() ? xdg : fs::path(umgebung.home) / ".local" / "share";
    return basis / "Velmora";
}

fs::path datenordner(const fs::path& programmordner, const Umgebung& umgebung) {
    return ist_installiert(programmordner) ? benutzerdatenordner(umgebung) : programmordner;
}

bool ordner_mit_eltern_anlegen(const fs::path& ordner) {
    // From the top down, so that every folder made here is the owner's alone from its first
    // moment: no mode change after the fact, whatever the umask.
    std::vector<fs::path> fehlende;
    // Collects the missing folders from the path upward until an existing one; the root being its
    // own parent ends the walk.
    for (fs::path p = ordner.lexically_normal(); !p.empty(); p = p.parent_path()) {
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0) {
            break;
        }
        fehlende.push_back(p);
        if (p == p.parent_path()) {
            break;
        }
    }
    for (auto it = fehlende.rbegin(); it != fehlende.rend(); ++it) {
        // An EEXIST, as when another process made the folder meanwhile, is not an error; the final
        // stat decides.
        if (::mkdir(it->c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            return false;
        }
    }
    struct stat st {};
    return ::stat(ordner.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<Datenordner> datenordner_für_lauf(const QStringList& argumente,
                                                const fs::path& programmordner,
                                                const Umgebung& umgebung, QString& fehler) {
    QCommandLineParser leser;
    const QCommandLineOption option(QString::fromLatin1(datenordner_option),
                                    QStringLiteral("Hält die Daten in ORDNER/Raderez."),
                                    QStringLiteral("ORDNER"));
    leser.addOption(option);
    if (!leser.parse(argumente)) {
        fehler = leser.errorText();
        return std::nullopt;
    }
    fs::path ordner;
    if (leser.isSet(option)) {
        const QString gewählt = leser.value(option);
        std::error_code fs_fehler;
        ordner = fs::absolute(fs::path(gewählt.toStdString()), fs_fehler);
        // A folder named by hand is never made: a typing error must not start a second diary.
        if (gewählt.isEmpty() || fs_fehler || !fs::is_directory(ordner, fs_fehler)) {
            fehler = QStringLiteral("Den Ordner \"%1\" gibt es nicht.").arg(gewählt);
            return std::nullopt;
        }
    } else {
        ordner = datenordner(programmordner, umgebung);
        if (ordner != programmordner) {
            // When this fails, the first profile fails with the message that says so.
            ordner_mit_eltern_anlegen(ordner);
        }
    }
    std::error_code fs_fehler;
    fs::path echt = fs::weakly_canonical(ordner, fs_fehler);
    // weakly_canonical resolves links and dot parts; if it fails the absolute path is kept. The
    // anchor is always set from the uncanonical path.
    return Datenordner{fs_fehler ? ordner : std::move(echt), anker_setzen(ordner)};
}

std::optional<Datenordner> datenordner_für_lauf(const QCoreApplication& programm,
                                                Dialoge& dialoge) {
    QString fehler;
    auto ort = datenordner_für_lauf(programm.arguments(),
                                    fs::path(QCoreApplication::applicationDirPath().toStdString()),
                                    umgebung_lesen(), fehler);
    if (!ort) {
        dialoge.meldung(fehler, Symbol::fehler, Knöpfe::ok, programmtitel);
    }
    return ort;
}

} // namespace velmora::dateisystem
