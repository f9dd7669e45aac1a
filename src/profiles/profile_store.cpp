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
    if (!fs::datei_existiert(pfad)) {
        return Profilprüfung::kein_profil;
    }
    const ProfilErgebnis profil = profildatei_lesen(pfad);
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

bool profil_anlegen(const Datenbaum& baum, std::string_view name, std::string_view passwort) {
    for (const auto& ordner :
         {baum.traumordner(name), baum.statistikordner(name), baum.bilderordner(name)}) {
        if (!fs::ordner_erstellen(ordner)) {
            return false;
        }
    }
    if (!ordnerliste_schreiben(baum.ordnerliste(name), {})) {
        return false;
    }
    const auto hash = passwort_hashen(passwort);
    return hash && profildatei_schreiben(baum.profildatei(name), {std::string(name), *hash});
}

} // namespace

Erstellung profil_erstellen(const Datenbaum& baum, std::string_view name,
                            std::string_view passwort) {
    if (!ist_gültiger_benutzername(name)) {
        return Erstellung::ungültiger_name;
    }
    if (benutzer_vorhanden(baum, name)) {
        return Erstellung::schon_vorhanden;
    }
    if (!fs::ordner_existiert(baum.datenwurzel()) && !fs::ordner_erstellen(baum.datenwurzel())) {
        return Erstellung::fehlgeschlagen;
    }
    const std::string benutzerordner = baum.benutzerordner(name);
    if (!fs::ordner_erstellen(benutzerordner)) {
        return Erstellung::fehlgeschlagen;
    }
    if (!profil_anlegen(baum, name, passwort)) {
        // Half a profile would block the name ("schon vorhanden") without a way to log in or
        // delete it; everything in it was made just now, so it can go whole.
        fs::ordner_löschen(benutzerordner, true);
        return Erstellung::fehlgeschlagen;
    }
    return Erstellung::angelegt;
}

Löschung profil_löschen(const Datenbaum& baum, std::string_view name) {
    if (!ist_gültiger_benutzername(name)) {
        return Löschung::unvollständig;
    }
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
