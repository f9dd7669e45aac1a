/*
 * Moves a dream's seven fields between a Traumeintrag and the seven string buffers of
 * Programmzustand. One table of member pointers, indexed by Traumfeld, serves both directions.
 * Encoding fills the buffers only after every field has succeeded. Writing rebuilds an entry from
 * the buffers and hands it to the dream-file writer.
 */
#include "editor/entry_buffers.h"

#include <array>

namespace velmora {
namespace {

// The buffer that carries each field, in the order of Traumfeld.
constexpr std::array<std::string Programmzustand::*, 7> puffer_der_felder = {
    &Programmzustand::puffer_datum,       &Programmzustand::puffer_tag,
    &Programmzustand::puffer_traumart,    &Programmzustand::puffer_stimmung,
    &Programmzustand::puffer_gefühl,      &Programmzustand::puffer_traumzeichen,
    &Programmzustand::puffer_beschreibung};

// A template, so one helper serves both const and mutable states; it needs Traumfeld's values to
// run from 0 to 6 in table order.
template <class Zustand> auto& puffer(Zustand& zustand, Traumfeld welches) {
    return zustand.*puffer_der_felder[static_cast<std::size_t>(welches)];
}

} // namespace

std::optional<Kodierfehler> eintrag_kodieren(const Traumeintrag& eintrag,
                                             Programmzustand& zustand) {
    KodierErgebnis ergebnis = eintrag_kodieren(eintrag);
    // Returns before the buffers are touched, which keeps the all-or-nothing rule.
    if (!ergebnis) {
        return ergebnis.fehler;
    }
    puffer_füllen(zustand, ergebnis.kodiert);
    return std::nullopt;
}

namespace {

Traumeintrag aus_puffern(const Programmzustand& zustand) {
    Traumeintrag kodiert;
    for (Traumfeld welches : alle_traumfelder) {
        feld(kodiert, welches) = puffer(zustand, welches);
    }
    return kodiert;
}

} // namespace

bool traumdatei_schreiben(std::string_view pfad, const Programmzustand& zustand) {
    return traumdatei_schreiben(pfad, aus_puffern(zustand));
}

bool traumdatei_schreiben(const dateisystem::Dateiort& ort, const Programmzustand& zustand) {
    return traumdatei_schreiben(ort, aus_puffern(zustand));
}

void puffer_füllen(Programmzustand& zustand, const Traumeintrag& gespeichert) {
    for (Traumfeld welches : alle_traumfelder) {
        puffer(zustand, welches) = feld(gespeichert, welches);
    }
}

} // namespace velmora
