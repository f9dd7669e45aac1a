#include "search/diary_search.h"

#include "platform/text.h"
#include "store/dream_values.h"

namespace velmora {

Suchbericht tagebuch_durchsuchen(const Datenbaum& baum, std::string_view benutzer,
                                 const Suchanfrage& anfrage, const Suchlauf& lauf) {
    const Suchmuster muster(anfrage);
    Suchbericht bericht;
    Tagebuchleser leser;
    leser.fortschritt = lauf.fortschritt;
    leser.abbrechen = lauf.abbrechen;
    leser.fäden = lauf.fäden;
    leser.traum = [&](const GelesenerTraum& traum) {
        const auto lage = muster.prüfen(traum);
        if (!lage) {
            return;
        }
        Suchtreffer treffer;
        treffer.ordner_nummer = traum.ordner_nummer;
        treffer.datei_nummer = traum.datei_nummer;
        treffer.ordner = traum.ordner;
        // Opened as the library opens it, under the name it lists.
        treffer.dateiname = klein(traum.dateiname);
        treffer.titel = klein(traum.titel());
        treffer.datum = traum.klartext(Traumfeld::datum);
        treffer.tag = traum.klartext(Traumfeld::tag);
        treffer.traumart = traum.klartext(Traumfeld::traumart);
        treffer.stimmung = traum.klartext(Traumfeld::stimmung);
        treffer.gefühl = traum.klartext(Traumfeld::gefühl);
        treffer.traumzeichen = traum.klartext(Traumfeld::traumzeichen);
        treffer.kalendertag = kalendertag(treffer.datum);
        treffer.intensität = intensitätswert(treffer.stimmung);
        treffer.auszug = auszug_bilden(traum.klartext(Traumfeld::beschreibung), lage->erste_stelle,
                                       muster.wörter(), muster.groß_klein());
        for (std::size_t i = 0; i < muster.wörter().size(); ++i) {
            treffer.wörter.emplace_back(muster.wörter()[i], lage->orte[i]);
        }
        ++bericht.treffer;
        if (lauf.treffer) {
            lauf.treffer(std::move(treffer));
        }
    };
    bericht.stand = tagebuch_lesen(baum, benutzer, leser);
    return bericht;
}

} // namespace velmora
