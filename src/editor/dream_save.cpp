#include "editor/dream_save.h"

#include "editor/entry_buffers.h"
#include "platform/file_system.h"

namespace velmora {
namespace {

Speicherbericht abgebrochen(Speicherfehler::Art art) {
    return {Speicherausgang::abgebrochen, Speicherfehler{art, std::nullopt, std::nullopt}};
}

} // namespace

Speicherbericht traum_ablegen(const Datenbaum& baum, Programmzustand& zustand,
                              const Traumeintrag& eintrag,
                              const std::function<bool()>& überschreiben) {
    using Art = Speicherfehler::Art;
    if (auto fehler = eintrag_kodieren(eintrag, zustand)) {
        return {Speicherausgang::abgebrochen,
                Speicherfehler{Art::kodierung, *fehler, std::nullopt}};
    }

    // Refused for an overwrite too: the editor promises 0 to 10, and the chart adds what is stored.
    if (!ist_gültige_intensität(eintrag.stimmung)) {
        return {Speicherausgang::abgebrochen,
                Speicherfehler{Art::statistik, std::nullopt, StatistikFehler::intensität_ungültig}};
    }
    const std::string& benutzer = zustand.aktueller_benutzer;
    const std::string& ordner = zustand.aktueller_ordner;
    const std::string& titel = zustand.aktueller_titel;
    if (!ist_gültiger_benutzername(benutzer)) {
        return abgebrochen(Art::unsicherer_benutzer);
    }
    if (!ist_sicherer_name(ordner)) {
        return abgebrochen(Art::unsicherer_ordner);
    }
    if (!ist_sicherer_name(titel)) {
        return abgebrochen(Art::unsicherer_titel);
    }
    if (!ist_tarnbarer_dateiname(titel + std::string(endung))) {
        return abgebrochen(Art::untarnbarer_titel);
    }
    // Checked for an overwrite too: the stored date names the statistics file that deleting
    // the dream removes later.
    if (!ist_sicheres_datum(eintrag.datum)) {
        return abgebrochen(Art::unsicheres_datum);
    }
    // Looked up once: in a folder of thousands of dreams each lookup of a new name reads the
    // whole folder. No place means the dream folder is gone (or is a link, which holds nothing).
    const auto ziel = dateisystem::Dateiort::suchen(baum.traumdatei(benutzer, ordner, titel));
    if (ziel && ziel->existiert()) {
        if (!überschreiben()) {
            return {Speicherausgang::nicht_überschrieben, std::nullopt};
        }
        if (!traumdatei_schreiben(*ziel, zustand)) {
            return abgebrochen(Art::schreiben);
        }
        return {Speicherausgang::überschrieben, std::nullopt};
    }
    if (!ziel) {
        return abgebrochen(Art::ordner_fehlt);
    }
    const auto statistik =
        dateisystem::Dateiort::suchen(baum.statistikdatei(benutzer, eintrag.datum));
    if (!statistik) {
        return abgebrochen(Art::statistikordner_fehlt);
    }
    auto neu = statistik_vorbereiten(*statistik, {eintrag.stimmung, eintrag.traumart, titel,
                                                  eintrag.tag, eintrag.traumzeichen, ordner});
    if (!neu) {
        return {Speicherausgang::abgebrochen,
                Speicherfehler{Art::statistik, std::nullopt, neu.fehler}};
    }

    if (!traumdatei_schreiben(*ziel, zustand)) {
        return abgebrochen(Art::schreiben);
    }
    if (!statistik_schreiben(*statistik, neu)) {
        // A dream file that the statistics do not count would be counted by no later save:
        // take it back, so that the whole save can simply be repeated.
        ziel->löschen();
        return abgebrochen(Art::statistik_schreiben);
    }
    return {Speicherausgang::neu_geschrieben, std::nullopt};
}

} // namespace velmora
