#pragma once

#include <optional>
#include <string>
#include <string_view>

// The profile file: line 1 the user name as typed at creation, line 2 the password's hash.
// Written once when the profile is made, never changed.
namespace velmora {

struct Profildaten {
    std::string name;
    std::string passwort_hash;
};

enum class Profillesen {
    gelesen,
    unlesbar,   // missing or unreadable
    beschädigt, // fewer than two lines
};

struct ProfilErgebnis {
    Profildaten daten;
    Profillesen ausgang = Profillesen::unlesbar;
};

ProfilErgebnis profildatei_lesen(std::string_view pfad);
bool profildatei_schreiben(std::string_view pfad, const Profildaten& daten);

} // namespace velmora
