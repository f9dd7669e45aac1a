/*
 * Runs wort_suchen on a thread the constructor starts, with progress and the stop request passed
 * through atomics; the destructor asks it to stop and joins it.
 */
#include "search/ui/background_search.h"

#include <utility>

namespace velmora {

Hintergrundsuche::Hintergrundsuche(std::string ordnerpfad, std::string wort)
    : faden_([this, ordnerpfad = std::move(ordnerpfad), wort = std::move(wort)] {
          Suchbegleitung begleitung;
          begleitung.fortschritt = [this](int durchsucht, int gesamt) {
              gesamt_.store(gesamt, std::memory_order_relaxed);
              durchsucht_.store(durchsucht, std::memory_order_relaxed);
          };
          begleitung.abbrechen = [this] { return abbrechen_.load(std::memory_order_relaxed); };
          ergebnis_ = wort_suchen(ordnerpfad, wort, begleitung);
          // Release pairs with the acquire in fertig(), so a caller that sees true also sees
          // ergebnis_.
          fertig_.store(true, std::memory_order_release);
      }) {}

Hintergrundsuche::~Hintergrundsuche() {
    abbrechen_.store(true, std::memory_order_relaxed);
    faden_.join();
}

Wortsuche Hintergrundsuche::ergebnis() {
    return std::move(ergebnis_);
}

} // namespace velmora
