/*
 * Cuts a window of about `länge` bytes out of a description around a found word. It moves both
 * ends to word boundaries where one lies near enough, squeezes runs of blanks into single blanks
 * and adds ellipses. It then marks every occurrence of the query's words in the finished text,
 * ellipsis included, and merges marks that overlap.
 */
#include "search/excerpt.h"

#include "platform/text.h"
#include "store/dream_values.h"

#include <algorithm>

namespace velmora {
namespace {

// "…" in Windows-1252.
constexpr char auslassung = '\x85';

} // namespace

Auszug auszug_bilden(std::string_view beschreibung, std::optional<std::size_t> stelle,
                     const std::vector<std::string>& wörter, bool groß_klein, std::size_t länge) {
    const std::size_t treffer = std::min(stelle.value_or(0), beschreibung.size());
    // A little of what leads up to the word, started at a word where one starts close enough.
    std::size_t anfang = treffer > länge / 4 ? treffer - länge / 4 : 0;
    // With länge 140 and treffer 100 it starts at 65, then moves to the first place from 65 to 99
    // whose previous character is blank; with none it stays at 65.
    if (anfang > 0) {
        for (std::size_t i = anfang; i < treffer; ++i) {
            if (ist_leerraum(beschreibung[i - 1])) {
                anfang = i;
                break;
            }
        }
    }
    std::size_t ende = std::min(beschreibung.size(), anfang + länge);
    if (ende < beschreibung.size()) {
        // Stops above treffer, so the cut never falls before the found word.
        for (std::size_t i = ende; i > treffer; --i) {
            if (ist_leerraum(beschreibung[i])) {
                ende = i;
                break;
            }
        }
    }

    Auszug auszug;
    std::string& text = auszug.text;
    bool leer_davor = true;
    for (std::size_t i = anfang; i < ende; ++i) {
        if (ist_leerraum(beschreibung[i])) {
            leer_davor = true;
            continue;
        }
        if (leer_davor && !text.empty()) {
            text += ' ';
        }
        leer_davor = false;
        text += beschreibung[i];
    }
    // Added before the marks are searched, so their positions count the leading ellipsis.
    if (anfang > 0) {
        text.insert(text.begin(), auslassung);
    }
    if (ende < beschreibung.size() && !text.empty()) {
        text += auslassung;
    }

    const std::string gefaltet = groß_klein ? text : klein(text);
    std::vector<std::pair<std::size_t, std::size_t>> stellen;
    for (const std::string& wort : wörter) {
        const std::string gesucht = groß_klein ? wort : klein(wort);
        if (gesucht.empty()) {
            continue;
        }
        // Each search goes on after the last match, so matches of one word never overlap: "aa" in
        // "aaa" is found only at 0.
        for (std::size_t i = gefaltet.find(gesucht); i != std::string::npos;
             i = gefaltet.find(gesucht, i + gesucht.size())) {
            stellen.emplace_back(i, gesucht.size());
        }
    }
    std::sort(stellen.begin(), stellen.end());
    // Overlapping words ("Haus" and "Haustür") become one mark.
    for (const auto& [start, größe] : stellen) {
        auto& marken = auszug.hervorhebungen;
        if (!marken.empty() && start <= marken.back().first + marken.back().second) {
            const std::size_t bis =
                std::max(marken.back().first + marken.back().second, start + größe);
            marken.back().second = bis - marken.back().first;
        } else {
            marken.emplace_back(start, größe);
        }
    }
    return auszug;
}

} // namespace velmora
