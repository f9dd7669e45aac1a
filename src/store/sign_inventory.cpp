#include "store/sign_inventory.h"

#include "platform/text.h"

#include <algorithm>

namespace velmora {

int Traumzeichenzeile::luzid_prozent() const {
    if (träume <= 0) {
        return 0;
    }
    return static_cast<int>((200 * luzid() + träume) / (2 * träume));
}

void Traumzeicheninventar::traum(std::string_view traumzeichen, Traumart art,
                                 const std::optional<Kalendertag>& tag) {
    const auto enthält = [](const std::vector<std::string>& liste, const std::string& text) {
        return std::find(liste.begin(), liste.end(), text) != liste.end();
    };
    schreibweisen_.clear();
    schlüssel_.clear();
    for (std::string& zeichen : traumzeichen_liste(traumzeichen)) {
        std::string schlüssel = klein(zeichen);
        Eintrag& eintrag = einträge_[schlüssel];
        // A dream that names a sign in two spellings votes for both, but counts once.
        if (!enthält(schreibweisen_, zeichen)) {
            auto schreibweise =
                std::find_if(eintrag.schreibweisen.begin(), eintrag.schreibweisen.end(),
                             [&](const auto& s) { return s.first == zeichen; });
            if (schreibweise == eintrag.schreibweisen.end()) {
                eintrag.schreibweisen.emplace_back(zeichen, 1);
            } else {
                ++schreibweise->second;
            }
            schreibweisen_.push_back(std::move(zeichen));
        }
        if (enthält(schlüssel_, schlüssel)) {
            continue;
        }
        schlüssel_.push_back(std::move(schlüssel));
        Traumzeichenzeile& zeile = eintrag.zeile;
        ++zeile.träume;
        if (art == Traumart::präluzid) {
            ++zeile.präluzid;
        } else if (art == Traumart::klartraum) {
            ++zeile.klarträume;
        }
        if (tag) {
            if (!zeile.erstes || *tag < *zeile.erstes) {
                zeile.erstes = tag;
            }
            if (!zeile.letztes || *tag > *zeile.letztes) {
                zeile.letztes = tag;
            }
        }
    }
}

std::vector<Traumzeichenzeile> Traumzeicheninventar::zeilen() const {
    std::vector<std::pair<std::string, Traumzeichenzeile>> geordnet;
    geordnet.reserve(einträge_.size());
    for (const auto& [schlüssel, eintrag] : einträge_) {
        const auto häufigste = std::min_element(
            eintrag.schreibweisen.begin(), eintrag.schreibweisen.end(),
            [](const auto& a, const auto& b) {
                return a.second != b.second ? a.second > b.second : a.first < b.first;
            });
        Traumzeichenzeile zeile = eintrag.zeile;
        zeile.zeichen = häufigste->first;
        geordnet.emplace_back(sortierschlüssel(zeile.zeichen), std::move(zeile));
    }
    std::sort(geordnet.begin(), geordnet.end(), [](const auto& a, const auto& b) {
        return a.second.träume != b.second.träume ? a.second.träume > b.second.träume
                                                  : a.first < b.first;
    });
    std::vector<Traumzeichenzeile> zeilen;
    zeilen.reserve(geordnet.size());
    for (auto& [schlüssel, zeile] : geordnet) {
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

} // namespace velmora
