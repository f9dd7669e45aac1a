#include "profiles/password_hash.h"

#include <sodium.h>

namespace velmora {
namespace {

bool bibliothek_bereit() {
    // sodium_init is safe to call again, but once is enough; -1 means no usable random source.
    static const bool bereit = sodium_init() >= 0;
    return bereit;
}

} // namespace

std::optional<std::string> passwort_hashen(std::string_view passwort) {
    if (!bibliothek_bereit()) {
        return std::nullopt;
    }
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(
            hash, passwort.data(), passwort.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return std::nullopt;
    }
    return std::string(hash);
}

bool passwort_prüfen(std::string_view passwort, std::string_view hash) {
    // The library reads a NUL-terminated string of at most STRBYTES; anything longer or with an
    // inner NUL cannot be one of ours.
    if (!bibliothek_bereit() || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES ||
        hash.find('\0') != std::string_view::npos) {
        return false;
    }
    const std::string gespeichert(hash);
    // The costs are read from the hash itself: a hand-made line asking for hours of work or
    // gigabytes of memory would freeze the login. Only a hash made with our costs is checked.
    if (crypto_pwhash_str_needs_rehash(gespeichert.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return false;
    }
    return crypto_pwhash_str_verify(gespeichert.c_str(), passwort.data(), passwort.size()) == 0;
}

} // namespace velmora
