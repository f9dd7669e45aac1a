#include "search/diary_query.h"

#include "platform/text.h"
#include "store/codecs.h"
#include "store/dream_values.h"

#include <algorithm>

namespace velmora {
namespace {

bool ist_leer(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0';
}

std::string_view ohne_rand(std::string_view text) {
    while (!text.empty() && ist_leer(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && ist_leer(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool gleicher_wert(std::string_view gespeichert_klar, std::string_view gesucht) {
    return gleich_ohne_fall(ohne_rand(gespeichert_klar), ohne_rand(gesucht));
}

} // namespace

bool Suchanfrage::hat_filter() const {
    return datum_von || datum_bis || !ohne_rand(traumart).empty() || !ohne_rand(gefühl).empty() ||
           intensität_von || intensität_bis || !traumzeichen_liste(traumzeichen).empty();
}

std::vector<std::string> suchwörter(std::string_view text) {
    std::vector<std::string> wörter;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && ist_leer(text[i])) {
            ++i;
        }
        const std::size_t anfang = i;
        while (i < text.size() && !ist_leer(text[i])) {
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
    // The content codec shifts every code by the same amount, so the letter case of a stored
    // value can be folded without decoding it: an encoded code goes to the encoded form of the
    // lower-case letter of its plain code. Codes that no plain code encodes to stay as they are.
    for (int kodiert = 0; kodiert < 256; ++kodiert) {
        const int klar = kodiert - inhalts_versatz;
        int gefaltet = kodiert;
        if (!groß_klein_ && klar <= 255) {
            gefaltet = static_cast<unsigned char>(klein(static_cast<char>(klar))) + inhalts_versatz;
        }
        faltung_[static_cast<std::size_t>(kodiert)] = static_cast<char>(gefaltet);
    }
    for (const std::string& wort : wörter_) {
        std::string klar = groß_klein_ ? wort : klein(wort);
        CodecErgebnis kodiert = encode(klar);
        kodiert_.push_back(kodiert ? std::optional<std::string>(std::move(kodiert.text))
                                   : std::nullopt);
        klar_.push_back(std::move(klar));
    }
}

std::string_view Suchmuster::falten(std::string_view gespeichert, std::string& puffer) const {
    if (groß_klein_) {
        return gespeichert;
    }
    puffer.resize(gespeichert.size());
    std::transform(gespeichert.begin(), gespeichert.end(), puffer.begin(),
                   [this](char c) { return faltung_[static_cast<unsigned char>(c)]; });
    return puffer;
}

bool Suchmuster::filter_erfüllt(const GelesenerTraum& traum) const {
    if (anfrage_.datum_von || anfrage_.datum_bis) {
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
        const auto wert = intensitätswert(traum.klartext(Traumfeld::stimmung));
        if (!wert || (anfrage_.intensität_von && *wert < *anfrage_.intensität_von) ||
            (anfrage_.intensität_bis && *wert > *anfrage_.intensität_bis)) {
            return false;
        }
    }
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
    lage.orte.resize(wörter_.size(), Fundort::beschreibung);
    if (wörter_.empty()) {
        return lage;
    }
    // The description first: it is where words are found most, and the excerpt needs the first
    // of them there. The small fields are folded only when a word is not in the description.
    const std::string_view beschreibung =
        falten(traum.gespeicherter_wert(Traumfeld::beschreibung), puffer_[0]);
    std::optional<std::string_view> titel;
    std::optional<std::string_view> zeichen;
    std::optional<std::string_view> gefühl;
    for (std::size_t i = 0; i < wörter_.size(); ++i) {
        const std::optional<std::string>& kodiert = kodiert_[i];
        if (kodiert) {
            if (const std::size_t stelle = beschreibung.find(*kodiert);
                stelle != std::string_view::npos) {
                lage.erste_stelle = std::min(lage.erste_stelle.value_or(stelle), stelle);
                continue;
            }
        }
        if (!titel) {
            if (groß_klein_) {
                titel = traum.titel();
            } else {
                puffer_[1] = klein(traum.titel());
                titel = puffer_[1];
            }
        }
        if (titel->find(klar_[i]) != std::string_view::npos) {
            lage.orte[i] = Fundort::titel;
            continue;
        }
        if (!kodiert) {
            return std::nullopt;
        }
        if (!zeichen) {
            zeichen = falten(traum.gespeicherter_wert(Traumfeld::traumzeichen), puffer_[2]);
        }
        if (zeichen->find(*kodiert) != std::string_view::npos) {
            lage.orte[i] = Fundort::traumzeichen;
            continue;
        }
        if (!gefühl) {
            gefühl = falten(traum.gespeicherter_wert(Traumfeld::gefühl), puffer_[3]);
        }
        if (gefühl->find(*kodiert) != std::string_view::npos) {
            lage.orte[i] = Fundort::gefühl;
            continue;
        }
        return std::nullopt;
    }
    return lage;
}

} // namespace velmora
