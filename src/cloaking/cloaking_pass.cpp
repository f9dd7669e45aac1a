#include "cloaking/cloaking_pass.h"

#include "platform/file_system.h"
#include "platform/folder.h"
#include "store/codecs.h"

#include <chrono>
#include <optional>

namespace velmora {
namespace {

using dateisystem::Umbenennordner;

// The folders a pass works in, each opened and read once. A walk's list stands depth first, so a
// folder's files come in few runs, between the runs of its sub-folders: the folders of one
// branch stay open, the least recently used goes when there are too many.
class Ordnerablage {
  public:
    Umbenennordner* holen(std::string_view pfad) {
        ++uhr_;
        for (auto& platz : plätze_) {
            if (platz.pfad == pfad) {
                platz.benutzt = uhr_;
                return platz.ordner ? &*platz.ordner : nullptr;
            }
        }
        if (plätze_.size() >= größe) {
            auto ältester = plätze_.begin();
            for (auto it = plätze_.begin(); it != plätze_.end(); ++it) {
                if (it->benutzt < ältester->benutzt) {
                    ältester = it;
                }
            }
            plätze_.erase(ältester);
        }
        // A folder that cannot be opened is remembered as well, so none of its files looks it up
        // again.
        plätze_.push_back({std::string(pfad), Umbenennordner::öffnen(pfad), uhr_});
        auto& neu = plätze_.back().ordner;
        return neu ? &*neu : nullptr;
    }

  private:
    static constexpr std::size_t größe = 32;
    struct Platz {
        std::string pfad;
        std::optional<Umbenennordner> ordner;
        unsigned long benutzt = 0;
    };
    std::vector<Platz> plätze_;
    unsigned long uhr_ = 0;
};

bool umschlüsseln(const std::string& alter_pfad, Richtung richtung, Ordnerablage& ablage) {
    const auto trenner = alter_pfad.rfind(dateisystem::trenner);
    if (trenner == std::string::npos) {
        return false;
    }
    Umbenennordner* ordner = ablage.holen(std::string_view(alter_pfad).substr(0, trenner));
    if (!ordner) {
        return false;
    }
    // The name as stored: the lister gives it so, a list typed otherwise is looked up. The codec
    // keeps the length of a name, so the file stays in its folder under a name of the same
    // length; a converted name holding a separator or ".." is refused by the rename.
    return ordner->umbenennen(std::string_view(alter_pfad).substr(trenner + 1),
                              [richtung](std::string_view name) -> std::optional<std::string> {
                                  CodecErgebnis neu = richtung == Richtung::verschlüsseln
                                                          ? verschlüsseln(name)
                                                          : entschlüsseln(name);
                                  if (!neu) {
                                      return std::nullopt;
                                  }
                                  return std::move(neu.text);
                              });
}

} // namespace

bool datei_umschlüsseln(const std::string& alter_pfad, Richtung richtung) {
    Ordnerablage ablage;
    return umschlüsseln(alter_pfad, richtung, ablage);
}

Durchlauf durchlaufen(const std::vector<std::string>& pfade, int& ausgewählt, Richtung richtung,
                      const std::function<void()>& zeichnen) {
    using Uhr = std::chrono::steady_clock;
    constexpr auto takt = std::chrono::milliseconds(100);
    Durchlauf ergebnis;
    Ordnerablage ablage;
    auto zuletzt_gezeichnet = Uhr::now();
    const int letzter = static_cast<int>(pfade.size()) - 1;
    // The walk starts after the selected entry: a second pass over the same list, without a new
    // listing, finds the last entry selected and renames nothing.
    while (ausgewählt < letzter) {
        ++ausgewählt;
        if (umschlüsseln(pfade[static_cast<std::size_t>(ausgewählt)], richtung, ablage)) {
            ++ergebnis.umbenannt;
        } else {
            ++ergebnis.übersprungen;
        }
        if (zeichnen && Uhr::now() - zuletzt_gezeichnet >= takt) {
            zeichnen();
            zuletzt_gezeichnet = Uhr::now();
        }
    }
    return ergebnis;
}

} // namespace velmora
