/*
 * Carries out the profile operations on the data tree through Datenbaum's path builders and the
 * dateisystem helpers. Every public entry first passes the name through ist_gültiger_benutzername,
 * so only an accepted name ever reaches a path. Creation builds the user folder under a temporary
 * name and renames it at the end. Deletion removes the profile file last. Checking reads the
 * profile file and compares the stored name and hash.
 */
#include "profiles/profile_store.h"

#include "platform/file_system.h"
#include "platform/text.h"
#include "profiles/password_hash.h"
#include "store/folder_list.h"
#include "store/profile_file.h"

#include <string>
#include <vector>

namespace velmora {

namespace fs = dateisystem;

Profilprüfung profil_prüfen(const Datenbaum& baum, std::string_view name,
                            std::string_view passwort) {
    if (!ist_gültiger_benutzername(name)) {
        return Profilprüfung::kein_profil;
    }
    const std::string pfad = baum.profildatei(name);
    // A missing file means no profile. A file that exists but cannot be read counts as wrong data
    // further down.
    if (!fs::datei_existiert(pfad)) {
        return Profilprüfung::kein_profil;
    }
    const ProfilErgebnis profil = profildatei_lesen(pfad);
    // The stored name must match byte for byte: stored "Anna" and typed "anna" give falsche_daten.
    // A read failure, a differing name and a wrong password all give the same answer.
    if (profil.ausgang != Profillesen::gelesen || profil.daten.name != name ||
        !passwort_prüfen(passwort, profil.daten.passwort_hash)) {
        return Profilprüfung::falsche_daten;
    }
    return Profilprüfung::richtig;
}

bool benutzer_vorhanden(const Datenbaum& baum, std::string_view name) {
    return ist_gültiger_benutzername(name) && fs::ordner_existiert(baum.benutzerordner(name));
}

namespace {

// The profile of `name`, built in the folder `bau` of the data root.
bool profil_anlegen(const Datenbaum& baum, std::string_view bau, std::string_view name,
                    std::string_view passwort) {
    // The three sub-folders come first; the first one that cannot be made stops the build.
    for (const auto& ordner :
         {baum.traumordner(bau), baum.statistikordner(bau), baum.bilderordner(bau)}) {
        if (!fs::ordner_erstellen(ordner)) {
            return false;
        }
    }
    if (!ordnerliste_schreiben(baum.ordnerliste(bau), {})) {
        return false;
    }
    // The hash is made only once the folders and the list are in place. Without it, the && below
    // skips writing the file and returns false.
    const auto hash = passwort_hashen(passwort);
    const std::string profildatei =
        datei_im_ordner(baum.benutzerordner(bau), std::string(name) + std::string(endung));
    return hash && profildatei_schreiben(profildatei, {std::string(name), *hash});
}

} // namespace

void profil_aufräumen(const Datenbaum& baum, std::string_view name) {
    if (ist_gültiger_benutzername(name)) {
        fs::zwischendateien_aufräumen(baum.benutzerordner(name));
    }
}

Erstellung profil_erstellen(const Datenbaum& baum, std::string_view name,
                            std::string_view passwort) {
    if (!ist_gültiger_benutzername(name)) {
        return Erstellung::ungültiger_name;
    }
    if (benutzer_vorhanden(baum, name)) {
        return Erstellung::schon_vorhanden;
    }
    // The data root is made only when it is missing; an existing one is used as it is.
    if (!fs::ordner_existiert(baum.datenwurzel()) && !fs::ordner_erstellen(baum.datenwurzel())) {
        return Erstellung::fehlgeschlagen;
    }
    // What a creation killed half-way left in the data root goes first.
    fs::zwischendateien_aufräumen(baum.datenwurzel());
    // Each creation gets its own build folder, so two attempts never share one.
    const std::string bau = fs::neuer_zwischenname();
    if (!fs::ordner_erstellen(baum.benutzerordner(bau))) {
        return Erstellung::fehlgeschlagen;
    }
    // Short-circuit: the rename is tried only after a complete build. A failed build or a failed
    // rename both remove the build folder.
    if (!profil_anlegen(baum, bau, name, passwort) ||
        !fs::ordner_umbenennen(baum.benutzerordner(bau), baum.benutzerordner(name))) {
        // Everything in it was made just now, so it can go whole.
        fs::ordner_löschen(baum.benutzerordner(bau), true);
        return Erstellung::fehlgeschlagen;
    }
    return Erstellung::angelegt;
}

Löschung profil_löschen(const Datenbaum& baum, std::string_view name) {
    if (!ist_gültiger_benutzername(name)) {
        return Löschung::unvollständig;
    }
    // The profile file's name as stored is handed to ordner_löschen_zuletzt as the entry to remove
    // last. Without it, nothing is deleted.
    const auto profilname = fs::gespeicherter_name(baum.profildatei(name));
    if (!profilname) {
        return Löschung::unvollständig;
    }
    // A read-only profile file fails the last step and keeps the profile as well.
    return fs::ordner_löschen_zuletzt(baum.benutzerordner(name), *profilname)
               ? Löschung::gelöscht
               : Löschung::unvollständig;
}

} // namespace velmora
