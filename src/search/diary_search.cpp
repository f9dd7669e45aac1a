#include "search/diary_search.h"

#include "platform/text.h"
#include "store/codecs.h"
#include "store/dream_values.h"

namespace velmora {
namespace {

constexpr std::size_t auszugslänge = 140;

// Only the stretch of the stored description that the excerpt can take is decoded: with a
// quarter of a large diary found, whole descriptions would be decoded for nothing.
Auszug auszug_aus(std::string_view gespeichert, std::optional<std::size_t> stelle,
                  const Suchmuster& muster) {
    const std::size_t wo = stelle.value_or(0);
    const std::size_t von = wo > auszugslänge ? wo - auszugslänge : 0;
    const std::string_view stück = gespeichert.substr(von, wo - von + 2 * auszugslänge);
    const std::optional<std::size_t> im_stück =
        stelle ? std::optional<std::size_t>(wo - von) : std::nullopt;
    // The stretch reaches far enough on either side that the excerpt is cut where it would be
    // cut from the whole.
    return auszug_bilden(decode(stück).text, im_stück, muster.wörter(), muster.groß_klein(),
                         auszugslänge);
}

} // namespace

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
        for (Traumfeld welches : alle_traumfelder) {
            if (welches != Traumfeld::beschreibung) {
                feld(treffer.werte, welches) = traum.klartext(welches);
            }
        }
        treffer.kalendertag = kalendertag(treffer.werte.datum);
        treffer.intensität = intensitätswert(treffer.werte.stimmung);
        treffer.auszug = auszug_aus(traum.gespeicherter_wert(Traumfeld::beschreibung),
                                    lage->erste_stelle, muster);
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
