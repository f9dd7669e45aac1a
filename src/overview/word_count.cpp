#include "overview/word_count.h"

#include "overview/stop_words.h"
#include "platform/text.h"
#include "store/codecs.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace velmora {
namespace {

// Room for the longest word and the letter that makes a run too long, in whole eight-byte
// pieces, the bytes after the word zero.
constexpr std::size_t wortpuffer = (längstes_wort + 1 + 7) / 8 * 8;

// A word's letters eight at a time, each eight mixed once: a hash per letter would make every
// letter of every description wait for the one before.
std::uint64_t prüfwert_von(const char (&wort)[wortpuffer], std::size_t länge) {
    std::uint64_t wert = länge * 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i < länge; i += 8) {
        std::uint64_t acht = 0;
        std::memcpy(&acht, wort + i, 8);
        wert = (wert ^ acht) * 0xFF51AFD7ED558CCDull;
        wert ^= wert >> 32;
    }
    return wert;
}

bool ist_buchstabe(char c) {
    // The letters are what has a second case, and "ß", which has none in Windows-1252.
    return klein(c) != gross(c) || static_cast<unsigned char>(c) == 0xDF;
}

// `klartext(b)` is the plain character that the byte b stands for, if any.
template <class Klartext> std::array<unsigned char, 256> buchstabentabelle(Klartext klartext) {
    std::array<unsigned char, 256> tabelle{};
    for (int code = 0; code < 256; ++code) {
        const auto zeichen = klartext(static_cast<char>(code));
        if (zeichen && ist_buchstabe(*zeichen)) {
            tabelle[static_cast<std::size_t>(code)] = static_cast<unsigned char>(klein(*zeichen));
        }
    }
    return tabelle;
}

const std::array<unsigned char, 256>& klartabelle() {
    static const auto tabelle = buchstabentabelle([](char c) { return std::optional<char>(c); });
    return tabelle;
}

const std::array<unsigned char, 256>& gespeicherte_tabelle() {
    static const auto tabelle = buchstabentabelle([](char c) -> std::optional<char> {
        const CodecErgebnis klar = decode(std::string_view(&c, 1));
        return klar ? std::optional<char>(klar.text.front()) : std::nullopt;
    });
    return tabelle;
}

} // namespace

Wortzähler::Wortzähler() : fächer_(1024) {}

void Wortzähler::zählen(std::string_view text) {
    zählen_mit(text, klartabelle());
}

void Wortzähler::gespeichert_zählen(std::string_view gespeichert) {
    zählen_mit(gespeichert, gespeicherte_tabelle());
}

void Wortzähler::zählen_mit(std::string_view text, const Buchstabentabelle& tabelle) {
    char wort[wortpuffer] = {};
    std::size_t länge = 0;
    const auto abschließen = [&] {
        if (länge >= kürzestes_wort && länge <= längstes_wort) {
            eintragen(wort, static_cast<std::uint32_t>(länge), prüfwert_von(wort, länge), 1);
        }
        if (länge > 0) {
            std::memset(wort, 0, sizeof wort);
            länge = 0;
        }
    };
    for (char c : text) {
        const unsigned char buchstabe = tabelle[static_cast<unsigned char>(c)];
        if (buchstabe == 0) {
            abschließen();
            continue;
        }
        // One letter more than the longest word marks the run as too long.
        if (länge <= längstes_wort) {
            wort[länge++] = static_cast<char>(buchstabe);
        }
    }
    abschließen();
}

void Wortzähler::hinzufügen(const Wortzähler& anderer) {
    for (const Fach& fach : anderer.fächer_) {
        if (fach.länge != 0) {
            eintragen(anderer.wörter_.data() + fach.anfang, fach.länge, fach.prüfwert, fach.anzahl);
        }
    }
}

// `wort` stands in whole eight-byte pieces, the bytes after its letters zero, as the words in
// wörter_ do: two words are compared eight letters at a time.
void Wortzähler::eintragen(const char* wort, std::uint32_t länge, std::uint64_t prüfwert,
                           long anzahl) {
    const std::size_t stücke = (länge + 7) / 8;
    const auto gleich = [&](const Fach& fach) {
        if (fach.prüfwert != prüfwert || fach.länge != länge) {
            return false;
        }
        for (std::size_t i = 0; i < stücke; ++i) {
            std::uint64_t a = 0;
            std::uint64_t b = 0;
            std::memcpy(&a, wörter_.data() + fach.anfang + 8 * i, 8);
            std::memcpy(&b, wort + 8 * i, 8);
            if (a != b) {
                return false;
            }
        }
        return true;
    };
    const std::size_t maske = fächer_.size() - 1;
    for (std::size_t i = prüfwert & maske;; i = (i + 1) & maske) {
        Fach& fach = fächer_[i];
        if (fach.länge == 0) {
            fach = {prüfwert, static_cast<std::uint32_t>(wörter_.size()), länge, anzahl};
            wörter_.append(wort, 8 * stücke);
            if (++belegt_ * 2 > fächer_.size()) {
                vergrößern();
            }
            return;
        }
        if (gleich(fach)) {
            fach.anzahl += anzahl;
            return;
        }
    }
}

void Wortzähler::vergrößern() {
    std::vector<Fach> alt(fächer_.size() * 2);
    alt.swap(fächer_);
    const std::size_t maske = fächer_.size() - 1;
    for (const Fach& fach : alt) {
        if (fach.länge == 0) {
            continue;
        }
        std::size_t i = fach.prüfwert & maske;
        while (fächer_[i].länge != 0) {
            i = (i + 1) & maske;
        }
        fächer_[i] = fach;
    }
}

std::vector<Worthäufigkeit> Wortzähler::häufigste(std::size_t anzahl) const {
    std::vector<const Fach*> kandidaten;
    for (const Fach& fach : fächer_) {
        if (fach.länge != 0 &&
            !ist_stoppwort(std::string_view(wörter_).substr(fach.anfang, fach.länge))) {
            kandidaten.push_back(&fach);
        }
    }
    // The German order is needed only among the words as frequent as the last one listed.
    std::sort(kandidaten.begin(), kandidaten.end(),
              [](const Fach* a, const Fach* b) { return a->anzahl > b->anzahl; });
    std::size_t ende = std::min(anzahl, kandidaten.size());
    if (ende > 0) {
        const long letzte = kandidaten[ende - 1]->anzahl;
        while (ende < kandidaten.size() && kandidaten[ende]->anzahl == letzte) {
            ++ende;
        }
    }
    std::vector<std::pair<std::string, Worthäufigkeit>> geordnet;
    for (std::size_t i = 0; i < ende; ++i) {
        std::string wort = wörter_.substr(kandidaten[i]->anfang, kandidaten[i]->länge);
        std::string schlüssel = sortierschlüssel(wort);
        geordnet.emplace_back(std::move(schlüssel),
                              Worthäufigkeit{std::move(wort), kandidaten[i]->anzahl});
    }
    std::sort(geordnet.begin(), geordnet.end(), [](const auto& a, const auto& b) {
        return a.second.anzahl != b.second.anzahl ? a.second.anzahl > b.second.anzahl
                                                  : a.first < b.first;
    });
    std::vector<Worthäufigkeit> wörter;
    for (std::size_t i = 0; i < std::min(anzahl, geordnet.size()); ++i) {
        wörter.push_back(std::move(geordnet[i].second));
    }
    return wörter;
}

} // namespace velmora
