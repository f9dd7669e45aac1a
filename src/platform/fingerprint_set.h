#pragma once

#include <cstdint>
#include <vector>

namespace velmora::dateisystem {

// How many names of a folder carry each fingerprint, in one open table: a pass adds and removes a
// name for each of many thousand files, and a node-based map would allocate for every one.
class Fingerabdrücke {
  public:
    int anzahl(std::uint64_t schlüssel) const {
        const Platz* platz = suchen(schlüssel);
        return platz ? platz->anzahl : 0;
    }

    void hinzufügen(std::uint64_t schlüssel) {
        if ((belegt_ + 1) * 2 > plätze_.size()) {
            wachsen();
        }
        Platz& platz = finden_oder_anlegen(schlüssel);
        ++platz.anzahl;
    }

    void entfernen(std::uint64_t schlüssel) {
        // The place stays taken with a count of nought, so that the probe chains through it
        // stay whole.
        if (Platz* platz = const_cast<Platz*>(suchen(schlüssel)); platz && platz->anzahl > 0) {
            --platz->anzahl;
        }
    }

  private:
    struct Platz {
        std::uint64_t schlüssel = 0;
        int anzahl = 0;
        bool benutzt = false;
    };

    std::size_t start(std::uint64_t schlüssel) const {
        return static_cast<std::size_t>(schlüssel ^ (schlüssel >> 29)) & (plätze_.size() - 1);
    }

    const Platz* suchen(std::uint64_t schlüssel) const {
        for (std::size_t i = start(schlüssel);; i = (i + 1) & (plätze_.size() - 1)) {
            const Platz& platz = plätze_[i];
            if (!platz.benutzt) {
                return nullptr;
            }
            if (platz.schlüssel == schlüssel) {
                return &platz;
            }
        }
    }

    Platz& finden_oder_anlegen(std::uint64_t schlüssel) {
        for (std::size_t i = start(schlüssel);; i = (i + 1) & (plätze_.size() - 1)) {
            Platz& platz = plätze_[i];
            if (!platz.benutzt) {
                platz = {schlüssel, 0, true};
                ++belegt_;
                return platz;
            }
            if (platz.schlüssel == schlüssel) {
                return platz;
            }
        }
    }

    void wachsen() {
        std::vector<Platz> alt(plätze_.size() * 2);
        alt.swap(plätze_);
        belegt_ = 0;
        for (const Platz& platz : alt) {
            if (platz.benutzt && platz.anzahl > 0) {
                finden_oder_anlegen(platz.schlüssel).anzahl = platz.anzahl;
            }
        }
    }

    std::vector<Platz> plätze_ = std::vector<Platz>(16);
    std::size_t belegt_ = 0;
};

} // namespace velmora::dateisystem
