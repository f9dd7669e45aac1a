/*
 * Reads and writes the two-line profile file through the record-file reader and writer. Read
 * failures are mapped onto Profillesen: a file that is too large, or that has fewer than two
 * lines, counts as damaged.
 */
#include "store/profile_file.h"

#include "platform/file_system.h"
#include "store/record_file.h"

namespace velmora {

ProfilErgebnis profildatei_lesen(std::string_view pfad) {
    ProfilErgebnis ergebnis;
    const auto gelesen = dateisystem::datei_lesen(pfad, längste_profildatei);
    if (!gelesen) {
        // Only an oversized file is damaged. Any other read failure keeps the default outcome,
        // unlesbar.
        if (gelesen.fehler == dateisystem::Lesefehler::zu_groß) {
            ergebnis.ausgang = Profillesen::beschädigt;
        }
        return ergebnis;
    }
    Satzleser leser(gelesen.inhalt);
    auto name = leser.text();
    auto hash = leser.text();
    // Both lines are taken whole, without trimming. Any lines after the second are ignored.
    if (!name || !hash) {
        ergebnis.ausgang = Profillesen::beschädigt;
        return ergebnis;
    }
    ergebnis.daten = {std::move(*name), std::move(*hash)};
    ergebnis.ausgang = Profillesen::gelesen;
    return ergebnis;
}

bool profildatei_schreiben(std::string_view pfad, const Profildaten& daten) {
    return satzdatei_schreiben(pfad, {daten.name, daten.passwort_hash});
}

} // namespace velmora
