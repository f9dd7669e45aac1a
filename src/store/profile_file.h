#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The profile file: line 1 the user name as typed at creation, line 2 the password's hash.
// Written once when the profile is made, never changed.
namespace velmora {

// A profile file holds a name of at most 255 bytes and a hash of a few dozen: anything near this
// size is damaged and is not read.
inline constexpr std::size_t längste_profildatei = 64 * 1024;

struct Profildaten {
    std::string name;
    std::string passwort_hash;
};

enum class Profillesen {
    gelesen,
    unlesbar,   // missing or unreadable
    beschädigt, // fewer than two lines, or larger than längste_profildatei
};

struct ProfilErgebnis {
    Profildaten daten;
    Profillesen ausgang = Profillesen::unlesbar;
};

ProfilErgebnis profildatei_lesen(std::string_view pfad);
bool profildatei_schreiben(std::string_view pfad, const Profildaten& daten);

} // namespace velmora
