#pragma once

#include "profiles/profile_store.h"

#include <QLineEdit>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Sitzung;

// The Windows-1252 texts of the boxes, in order. A box that holds a character Windows-1252 has no
// code for is named to the user (by its accessible name) and gives nullopt: such text can neither
// be a stored name or password nor be stored, and must not be altered silently.
std::optional<std::vector<std::string>> boxtexte(Sitzung& sitzung,
                                                 std::initializer_list<QLineEdit*> boxen);

struct Zugang {
    std::string name;
    Profilprüfung prüfung; // falsche_daten or richtig
};

// Name and password of the boxes against the profile file, as login and deletion check them.
// nullopt when the user was already told why: text that cannot be stored, or "Dieser Benutzer
// existiert nicht" (also for a name that cannot have a profile).
std::optional<Zugang> zugang_prüfen(Sitzung& sitzung, QLineEdit* name, QLineEdit* passwort);

} // namespace velmora
