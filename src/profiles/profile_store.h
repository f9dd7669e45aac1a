#pragma once

#include "store/data_tree.h"

#include <string_view>

// The profiles in the data tree: checking name and password, making and removing a profile.
// Names and passwords are Windows-1252 text exactly as typed. A user name that is not one safe
// folder name never becomes part of a path: it has no profile.
namespace velmora {

enum class Profilprüfung {
    kein_profil,   // no profile file for the name (or a name that cannot have one)
    falsche_daten, // the stored name differs, the password is wrong, or the file is damaged
    richtig,
};

// Name and password against the profile file. The file is found without regard to letter case,
// but the stored name must equal the typed one exactly.
Profilprüfung profil_prüfen(const Datenbaum& baum, std::string_view name,
                            std::string_view passwort);

// True when a user folder of this name exists in any letter case. False for a name that
// ist_gültiger_benutzername refuses, without building its path.
bool benutzer_vorhanden(const Datenbaum& baum, std::string_view name);

// Removes what writes of an earlier run left behind in the user's folder when that run was killed
// between writing and renaming a file; nothing of a running program is touched.
void profil_aufräumen(const Datenbaum& baum, std::string_view name);

enum class Erstellung {
    angelegt,
    ungültiger_name,
    schon_vorhanden,
    fehlgeschlagen, // a folder or file could not be made; nothing of the profile is left behind
};

// Makes the data root when missing, and the user folder with Traumordner, Statistiken and Bilder,
// the empty folder list and the profile file with the name and the password's hash. The folder
// is built under a temporary name and given the user's name last, so a profile exists exactly
// when its profile file does: a kill half-way leaves no folder that blocks the name.
Erstellung profil_erstellen(const Datenbaum& baum, std::string_view name,
                            std::string_view passwort);

enum class Löschung {
    gelöscht,
    unvollständig, // read-only or busy content stayed; the profile file stays with it
};

// Removes the user folder with everything in it, without force. The profile file goes last, so a
// deletion that stops part-way never leaves data behind that no profile can reach any more.
// The data root stays, also when it becomes empty. The caller has checked name and password; a
// name that cannot have a profile touches nothing and gives unvollständig.
Löschung profil_löschen(const Datenbaum& baum, std::string_view name);

} // namespace velmora
