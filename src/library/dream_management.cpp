#include "library/dream_management.h"

#include "platform/file_system.h"
#include "platform/text.h"
#include "store/dream_file.h"
#include "store/title_rule.h"

#include <algorithm>

namespace velmora {

std::string traumdatei_im_ordner(const Datenbaum& baum, const Programmzustand& zustand,
                                 std::string_view dateiname) {
    return datei_im_ordner(
        baum.traumordner_von(zustand.aktueller_benutzer, zustand.aktueller_ordner), dateiname);
}

Umbenennung traum_umbenennen(const Datenbaum& baum, const Programmzustand& zustand,
                             std::string_view dateiname, std::string_view neuer_titel) {
    // The editor's title rule: the name is cloaked and uncloaked with every login, and only these
    // characters come through both ways on every file system.
    const bool gültig =
        !neuer_titel.empty() && std::all_of(neuer_titel.begin(), neuer_titel.end(), [](char z) {
            return titelzeichen.find(static_cast<unsigned char>(z)) != std::u16string_view::npos;
        });
    const std::string neuer_name = std::string(neuer_titel) + std::string(endung);
    if (!gültig || !ist_sicherer_name(neuer_name) || !ist_tarnbarer_dateiname(neuer_name)) {
        return Umbenennung::ungültiger_name;
    }
    const std::string neuer_pfad = traumdatei_im_ordner(baum, zustand, neuer_name);
    // A rename never replaces: another dream of that name stays as it is.
    if (!gleich_ohne_fall(neuer_name, dateiname) && dateisystem::datei_existiert(neuer_pfad)) {
        return Umbenennung::name_vergeben;
    }
    return dateisystem::datei_umbenennen(traumdatei_im_ordner(baum, zustand, dateiname), neuer_pfad)
               ? Umbenennung::umbenannt
               : Umbenennung::fehlgeschlagen;
}

bool traum_löschen(const Datenbaum& baum, const Programmzustand& zustand,
                   std::string_view dateiname) {
    const std::string& benutzer = zustand.aktueller_benutzer;
    const std::string pfad = traumdatei_im_ordner(baum, zustand, dateiname);
    // The date is read before the file goes.
    const TraumdatumErgebnis datum = traumdatum_lesen(pfad);
    dateisystem::datei_löschen(pfad, true);
    // A dream that stays (its folder takes no change) keeps its picture and its day: taking them
    // would leave the dream without them for good.
    if (dateisystem::datei_existiert(pfad)) {
        return false;
    }
    const std::string bild = baum.bilddatei(benutzer, dateiname);
    if (dateisystem::datei_existiert(bild)) {
        dateisystem::datei_löschen(bild, false);
    }
    // The date comes out of a file: it names the statistics file only when it is one plain file
    // name and cannot lead elsewhere (an empty date is the ".exe" the editor writes).
    if (datum && ist_sicheres_datum(datum.datum)) {
        dateisystem::datei_löschen(baum.statistikdatei(benutzer, datum.datum), false);
    }
    return true;
}

} // namespace velmora
