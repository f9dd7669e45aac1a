/*
 * Matches stored dreams against a search request. A Suchmuster is built once per request: it
 * splits the words at whitespace, encodes each one so it can be found in the encoded stored
 * values, and keeps a plain copy for the title. prüfen first applies the field filters of
 * filter_erfüllt. It then requires every word to appear in the description, title, dream signs or
 * feeling, preferred in that order. The result records where each word was found and its first
 * position in the description.
 */
#include "search/diary_query.h"

#include "platform/text.h"
#include "store/codecs.h"
#include "store/dream_values.h"

#include <algorithm>

namespace velmora {
namespace {

// Edges are trimmed and case is ignored, so a stored " Albtraum" matches a search for "albtraum".
bool gleicher_wert(std::string_view gespeichert_klar, std::string_view gesucht) {
    return gleich_ohne_fall(ohne_rand(gespeichert_klar), ohne_rand(gesucht));
}

} // namespace

// Blank text fields, and a dream-sign text that yields no signs, count as unset, the same way
// filter_erfüllt treats them.
bool Suchanfrage::hat_filter() const {
    return datum_von || datum_bis || !ohne_rand(traumart).empty() || !ohne_rand(gefühl).empty() ||
           intensität_von || intensität_bis || !traumzeichen_liste(traumzeichen).empty();
}

// Splits at runs of whitespace: "  fliegen  über Wasser " gives three words, and empty or
// all-space text gives none.
std::vector<std::string> suchwörter(std::string_view text) {
    std::vector<std::string> wörter;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && ist_leerraum(text[i])) {
            ++i;
        }
        const std::size_t anfang = i;
        while (i < text.size() && !ist_leerraum(text[i])) {
            ++i;
        }
        if (i > anfang) {
            wörter.emplace_back(text.substr(anfang, i - anfang));
        }
    }
    return wörter;
}

Suchmuster::Suchmuster(const Suchanfrage& anfrage)
    : anfrage_(anfrage), groß_klein_(anfrage.groß_klein), wörter_(suchwörter(anfrage.wörter)),
      zeichen_(traumzeichen_liste(anfrage.traumzeichen)) {
    for (const std::string& wort : wörter_) {
        const CodecErgebnis kodiert = encode(wort);
        // A word that cannot be encoded gets nullopt. It can then only be found in the title,
        // since every other field is searched in encoded form.
        kodiert_.push_back(
            kodiert ? std::optional<Kodiertes_wort>(std::in_place, kodiert.text, groß_klein_)
                    : std::nullopt);
        // The title copy is lower-cased when case is ignored, matching the lower-cased title in
        // prüfen.
        klar_.push_back(groß_klein_ ? wort : klein(wort));
    }
}

bool Suchmuster::filter_erfüllt(const GelesenerTraum& traum) const {
    if (anfrage_.datum_von || anfrage_.datum_bis) {
        // A date that cannot be read as a calendar day fails any date filter.
        const auto tag = kalendertag(traum.klartext(Traumfeld::datum));
        if (!tag || (anfrage_.datum_von && *tag < *anfrage_.datum_von) ||
            (anfrage_.datum_bis && *tag > *anfrage_.datum_bis)) {
            return false;
        }
    }
    if (!ohne_rand(anfrage_.traumart).empty() &&
        !gleicher_wert(traum.klartext(Traumfeld::traumart), anfrage_.traumart)) {
        return false;
    }
    if (!ohne_rand(anfrage_.gefühl).empty() &&
        !gleicher_wert(traum.klartext(Traumfeld::gefühl), anfrage_.gefühl)) {
        return false;
    }
    if (anfrage_.intensität_von || anfrage_.intensität_bis) {
        // The intensity is read from the stimmung field; an unreadable value fails the filter.
        const auto wert = intensitätswert(traum.klartext(Traumfeld::stimmung));
        if (!wert || (anfrage_.intensität_von && *wert < *anfrage_.intensität_von) ||
            (anfrage_.intensität_bis && *wert > *anfrage_.intensität_bis)) {
            return false;
        }
    }
    // Every sign asked for must be among the dream's signs; extra signs in the dream do not
    // matter.
    if (!zeichen_.empty()) {
        const auto vorhanden = traumzeichen_liste(traum.klartext(Traumfeld::traumzeichen));
        for (const std::string& gesucht : zeichen_) {
            if (std::none_of(vorhanden.begin(), vorhanden.end(),
                             [&](const std::string& z) { return gleich_ohne_fall(z, gesucht); })) {
                return false;
            }
        }
    }
    return true;
}

std::optional<Fundlage> Suchmuster::prüfen(const GelesenerTraum& traum) const {
    if (!filter_erfüllt(traum)) {
        return std::nullopt;
    }
    Fundlage lage;
    // Each word starts out placed in the description; only words found elsewhere overwrite their
    // place.
    lage.orte.resize(wörter_.size(), Fundort::beschreibung);
    // The description first: it is where words are found most, and the excerpt needs the first
    // of them there.
    const std::string_view beschreibung = traum.gespeicherter_wert(Traumfeld::beschreibung);
    std::optional<std::string_view> titel;
    for (std::size_t i = 0; i < wörter_.size(); ++i) {
        const std::optional<Kodiertes_wort>& kodiert = kodiert_[i];
        if (kodiert) {
            if (const std::size_t stelle = kodiert->finden(beschreibung);
                stelle != std::string_view::npos) {
                // Keeps the smallest position over all words found in the description: positions
                // 40 then 12 give 12.
                lage.erste_stelle = std::min(lage.erste_stelle.value_or(stelle), stelle);
                continue;
            }
        }
        // The title is prepared at most once per call, and only when some word is missing from the
        // description. It lives in the member titel_, which this const method writes, so calls on
        // one Suchmuster share that buffer.
        if (!titel) {
            titel_ = groß_klein_ ? std::string(traum.titel()) : klein(traum.titel());
            titel = titel_;
        }
        const auto steht_in = [&](Traumfeld welches) {
            return kodiert &&
                   kodiert->finden(traum.gespeicherter_wert(welches)) != std::string_view::npos;
        };
        // The title is searched in plain text and the other fields in encoded form. The first
        // field that holds the word wins, and a word found nowhere rejects the dream.
        if (titel->find(klar_[i]) != std::string_view::npos) {
            lage.orte[i] = Fundort::titel;
        } else if (steht_in(Traumfeld::traumzeichen)) {
            lage.orte[i] = Fundort::traumzeichen;
        } else if (steht_in(Traumfeld::gefühl)) {
            lage.orte[i] = Fundort::gefühl;
        } else {
            return std::nullopt;
        }
    }
    return lage;
}

} // namespace velmora
