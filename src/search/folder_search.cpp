#include "search/folder_search.h"

#include "platform/folder.h"
#include "platform/text.h"
#include "store/codecs.h"
#include "store/data_tree.h"

namespace velmora {

std::string listenform(const dateisystem::Eintrag& eintrag) {
    return eintrag.ist_ordner ? gross(eintrag.name) + "." : klein(eintrag.name);
}

std::vector<std::string> ordner_einträge(std::string_view ordnerpfad) {
    std::vector<std::string> einträge;
    if (const auto gelistet = dateisystem::ordner_auflisten(ordnerpfad)) {
        einträge.reserve(gelistet->size());
        for (const auto& eintrag : *gelistet) {
            einträge.push_back(listenform(eintrag));
        }
    }
    return einträge;
}

Wortsuche wort_suchen(std::string_view ordnerpfad, std::string_view wort,
                      const Suchbegleitung& begleitung) {
    Wortsuche suche;
    // Opened once: its entries are listed and its files read without the path being looked up
    // again for each.
    const auto ordner = dateisystem::Ordner::öffnen(ordnerpfad);
    const auto inhalt = ordner ? ordner->lesen() : std::nullopt;
    if (!inhalt) {
        return suche;
    }
    const auto& gelistet = inhalt->einträge;
    suche.einträge.reserve(gelistet.size());
    for (const auto& eintrag : gelistet) {
        suche.einträge.push_back(listenform(eintrag));
    }

    // The shift is one to one, so a line that can be decoded holds the word exactly when the line
    // as stored holds the encoded word: no line is decoded but the one that holds it. A word the
    // codec cannot encode has a code that no decoded line can hold.
    const CodecErgebnis gesucht = encode(wort);
    if (!gesucht) {
        return suche;
    }
    const auto abbrechen = [&] {
        if (!suche.abgebrochen && begleitung.abbrechen && begleitung.abbrechen()) {
            suche.abgebrochen = true;
        }
        return suche.abgebrochen;
    };
    const std::string_view muster = gesucht.text;
    bool gefunden = false;
    const dateisystem::Zeilenempfänger prüfen = [&](std::optional<std::string_view> zeile) {
        // A line too long for the codec cannot be decoded either, nor be a line of a dream file.
        if (!zeile || abbrechen()) {
            return false;
        }
        gefunden = !zeile->empty() && zeile->find(muster) != std::string_view::npos &&
                   static_cast<bool>(decode(*zeile));
        return !gefunden;
    };
    const int gesamt = static_cast<int>(gelistet.size());
    int durchsucht = 0;
    for (const auto& eintrag : gelistet) {
        if (begleitung.fortschritt) {
            begleitung.fortschritt(durchsucht, gesamt);
        }
        if (abbrechen()) {
            return suche;
        }
        ++durchsucht;
        // A name that a path would take apart could not be loaded as the hit it names.
        if (eintrag.ist_ordner || !dateisystem::ist_einzelner_name(eintrag.name)) {
            continue;
        }
        gefunden = false;
        ordner->zeilenweise_lesen(eintrag.name, längster_text, prüfen);
        if (gefunden) {
            suche.treffer.push_back(eintrag.name);
        }
    }
    if (begleitung.fortschritt) {
        begleitung.fortschritt(durchsucht, gesamt);
    }
    return suche;
}

std::optional<std::string> dateiname_suchen(std::string_view ordnerpfad, std::string_view wort) {
    std::string name = std::string(wort) + std::string(endung);
    if (!ist_sicherer_name(name) ||
        !dateisystem::datei_existiert(datei_im_ordner(ordnerpfad, name))) {
        return std::nullopt;
    }
    return name;
}

} // namespace velmora
