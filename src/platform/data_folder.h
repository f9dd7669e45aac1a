#pragma once

#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where the data root of a run lies: the folder that holds `Raderez`. A program run from its build
// folder or from a copied folder keeps it beside the program file, so a folder carried to another
// machine takes its diary along. An installed program keeps it in the user's data folder, as every
// installed program here does. Which of the two is told by the layout the program finds itself in,
// never by whether its folder happens to be writable: run as root, a program in /usr/bin could
// write there and would scatter a diary into the system.
namespace velmora::dateisystem {

// The file that only an installation puts into `share/` beside `bin/`, relative to the prefix.
// An installation into a temporary DESTDIR has it too, and behaves as installed.
inline constexpr std::string_view installationsmarke = "share/velmora/installiert";

// The command-line option that names the folder holding the data root, for a diary kept
// elsewhere (on a stick, say): `--datenordner ORDNER` keeps it in ORDNER/Raderez.
inline constexpr std::string_view datenordner_option = "datenordner";

// Whether the program file in `programmordner` belongs to an installation.
bool ist_installiert(const std::filesystem::path& programmordner);

// What the user's data folder depends on. Empty texts stand for unset variables.
struct Umgebung {
    std::string xdg_data_home;
    std::string home;
};
Umgebung umgebung_lesen();

// The user's data folder for Velmora: $XDG_DATA_HOME/Velmora, or ~/.local/share/Velmora when the
// variable is unset or no absolute path (which the base-directory rules tell to ignore).
std::filesystem::path benutzerdatenordner(const Umgebung& umgebung);

// The folder that holds the data root for a program file in `programmordner`, by its layout.
std::filesystem::path datenordner(const std::filesystem::path& programmordner,
                                  const Umgebung& umgebung);

// Makes a folder and its missing parents, each for the owner only; folders that exist keep their
// permissions. True when the folder exists afterwards.
bool ordner_mit_eltern_anlegen(const std::filesystem::path& ordner);

// The folder that holds the data root in this run.
struct Datenordner {
    std::filesystem::path nativ; // as the system has it
    std::string anker;           // its program path, an anchor (anker_setzen)
};

// The folder of this run: the one named by the option, which must exist, else the one the layout
// tells. An installed program's data folder is made here when it is missing, for the owner only,
// so that the lock beside the data root has a place; the data root itself is only made with the
// first profile. nullopt with a message for the user in `fehler` when the command line is wrong.
std::optional<Datenordner> datenordner_für_lauf(const QStringList& argumente,
                                                const std::filesystem::path& programmordner,
                                                const Umgebung& umgebung, QString& fehler);

// The same for the running program, from its command line, its folder and its environment; a
// wrong command line is told to the user.
std::optional<Datenordner> datenordner_für_lauf(const QCoreApplication& programm, Dialoge& dialoge);

} // namespace velmora::dateisystem
