/*
 * Counts dream signs without regard to letter case. traum clears the per-dream scratch lists and
 * hands each sign of one dream's field to zeichen. zeichen finds or creates the entry under the
 * sign's key, votes once for each spelling and counts the dream once for each entry. hinzufügen
 * merges another inventory's entries. zeilen picks each entry's display spelling and sorts the
 * rows by dream count, then by German order of that spelling.
 */
#include "store/sign_inventory.h"

#include "platform/text.h"

#include <algorithm>

namespace velmora {

int Traumzeichenzeile::luzid_prozent() const {
    // luzid() is präluzid plus klarträume. For example, 1 lucid dream of 3 gives (200·1+3)/(2·3) =
    // 203/6 = 33.
    return anteil_prozent(luzid(), träume);
}

void Traumzeicheninventar::traum(std::string_view traumzeichen, Traumart art,
                                 const std::optional<Kalendertag>& tag) {
    // The scratch lists hold views into the previous dream's field and pointers to entries.
    // Clearing them starts a new dream, so a sign repeated within one dream counts only once.
    schreibweisen_.clear();
    gezählt_.clear();
    traumzeichen_durchgehen(traumzeichen, [&](std::string_view z) { zeichen(z, art, tag); });
}

void Traumzeicheninventar::zeichen(std::string_view zeichen, Traumart art,
                                   const std::optional<Kalendertag>& tag) {
    // schlüssel_ is a buffer reused across calls. The key is the sign passed byte by byte through
    // klein, so spellings that klein maps to the same bytes share one entry.
    schlüssel_.resize(zeichen.size());
    std::transform(zeichen.begin(), zeichen.end(), schlüssel_.begin(),
                   [](char c) { return klein(c); });
    auto gefunden = einträge_.find(schlüssel_);
    if (gefunden == einträge_.end()) {
        gefunden = einträge_.emplace(schlüssel_, Eintrag{}).first;
    }
    Eintrag& eintrag = gefunden->second;
    // A dream that names a sign in two spellings votes for both, but counts once.
    if (std::find(schreibweisen_.begin(), schreibweisen_.end(), zeichen) == schreibweisen_.end()) {
        // This view points into the field passed to traum and is used only while that call runs.
        schreibweisen_.push_back(zeichen);
        const auto schreibweise =
            std::find_if(eintrag.schreibweisen.begin(), eintrag.schreibweisen.end(),
                         [&](const auto& s) { return s.first == zeichen; });
        if (schreibweise == eintrag.schreibweisen.end()) {
            // A spelling new to this entry is copied into a std::string with one vote. A newly
            // created entry always gets its first vote here, so no entry is left without a
            // spelling.
            eintrag.schreibweisen.emplace_back(zeichen, 1);
        } else {
            ++schreibweise->second;
        }
    }
    // unordered_map keeps its elements in place when it rehashes, so a pointer stored for an
    // earlier sign of this dream still identifies that entry.
    if (std::find(gezählt_.begin(), gezählt_.end(), &eintrag) != gezählt_.end()) {
        return;
    }
    gezählt_.push_back(&eintrag);
    Traumzeichenzeile& zeile = eintrag.zeile;
    ++zeile.träume;
    // Any other dream type adds to träume only.
    if (art == Traumart::präluzid) {
        ++zeile.präluzid;
    } else if (art == Traumart::klartraum) {
        ++zeile.klarträume;
    }
    if (tag) {
        // The first dated dream sets both ends. After that, erstes only moves earlier and letztes
        // only moves later. Dreams without a calendar day leave both unchanged.
        if (!zeile.erstes || *tag < *zeile.erstes) {
            zeile.erstes = tag;
        }
        if (!zeile.letztes || *tag > *zeile.letztes) {
            zeile.letztes = tag;
        }
    }
}

void Traumzeicheninventar::hinzufügen(const Traumzeicheninventar& anderes) {
    for (const auto& [schlüssel, fremd] : anderes.einträge_) {
        // operator[] creates an empty entry for a key that is new here.
        Eintrag& eintrag = einträge_[schlüssel];
        for (const auto& [schreibweise, anzahl] : fremd.schreibweisen) {
            const auto gleich =
                std::find_if(eintrag.schreibweisen.begin(), eintrag.schreibweisen.end(),
                             [&](const auto& s) { return s.first == schreibweise; });
            if (gleich == eintrag.schreibweisen.end()) {
                eintrag.schreibweisen.emplace_back(schreibweise, anzahl);
            } else {
                // Votes for the same spelling add up, so after a merge the display spelling is the
                // one most dreams of both parts use.
                gleich->second += anzahl;
            }
        }
        Traumzeichenzeile& zeile = eintrag.zeile;
        zeile.träume += fremd.zeile.träume;
        zeile.präluzid += fremd.zeile.präluzid;
        zeile.klarträume += fremd.zeile.klarträume;
        // An end is compared only when the other inventory has one, so a part without dated dreams
        // never clears a date.
        if (fremd.zeile.erstes && (!zeile.erstes || *fremd.zeile.erstes < *zeile.erstes)) {
            zeile.erstes = fremd.zeile.erstes;
        }
        if (fremd.zeile.letztes && (!zeile.letztes || *fremd.zeile.letztes > *zeile.letztes)) {
            zeile.letztes = fremd.zeile.letztes;
        }
    }
}

std::vector<Traumzeichenzeile> Traumzeicheninventar::zeilen() const {
    struct Platz {
        std::string schlüssel; // German order
        const Eintrag* eintrag;
        const std::string* schreibweise;
    };
    std::vector<Platz> plätze;
    plätze.reserve(einträge_.size());
    for (const auto& [schlüssel, eintrag] : einträge_) {
        // With this order, min_element picks the spelling with the most votes. On a tie it picks
        // the smallest by byte comparison. For example, {"fliegen",2}, {"Fliegen",2} and
        // {"FLIEGEN",1} give "Fliegen".
        const auto häufigste = std::min_element(
            eintrag.schreibweisen.begin(), eintrag.schreibweisen.end(),
            [](const auto& a, const auto& b) {
                return a.second != b.second ? a.second > b.second : a.first < b.first;
            });
        // The sort key comes from the display spelling. The stored pointers stay valid because
        // this const call never changes einträge_.
        plätze.push_back({sortierschlüssel(häufigste->first), &eintrag, &häufigste->first});
    }
    // std::sort is not stable, so rows equal in both dream count and sort key have no defined
    // order.
    std::sort(plätze.begin(), plätze.end(), [](const Platz& a, const Platz& b) {
        return a.eintrag->zeile.träume != b.eintrag->zeile.träume
                   ? a.eintrag->zeile.träume > b.eintrag->zeile.träume
                   : a.schlüssel < b.schlüssel;
    });
    std::vector<Traumzeichenzeile> zeilen;
    zeilen.reserve(plätze.size());
    for (const Platz& platz : plätze) {
        Traumzeichenzeile& zeile = zeilen.emplace_back(platz.eintrag->zeile);
        // Entry rows never fill zeichen themselves, so the display spelling is set only here.
        zeile.zeichen = *platz.schreibweise;
    }
    return zeilen;
}

} // namespace velmora
