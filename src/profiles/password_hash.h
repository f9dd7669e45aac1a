#pragma once

#include <optional>
#include <string>
#include <string_view>

// Passwords are never stored, not even shifted: the profile file keeps a salted Argon2id hash.
// Passwords are Windows-1252 text as typed; the hash is plain ASCII and fits on one line.
namespace velmora {

// A fresh salted hash; nullopt when the library could not compute it (out of memory).
std::optional<std::string> passwort_hashen(std::string_view passwort);

// True only when `hash` is a usable hash of `passwort`; a damaged or foreign line gives false.
bool passwort_prüfen(std::string_view passwort, std::string_view hash);

} // namespace velmora
