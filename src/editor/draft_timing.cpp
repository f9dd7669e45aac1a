/*
 * Times the draft: it falls due at the earlier of the quiet end, which each change pushes back,
 * and the bound fixed by the first change.
 */
#include "editor/draft_timing.h"

#include <algorithm>

namespace velmora {

void Entwurfstakt::geändert(Millisekunden jetzt) {
    if (!offen_) {
        offen_ = true;
        spätestens_ = jetzt + fristen_.höchstens;
    }
    ruhe_ende_ = jetzt + fristen_.ruhe;
}

void Entwurfstakt::fehlgeschlagen(Millisekunden jetzt) {
    offen_ = true;
    spätestens_ = jetzt + fristen_.höchstens;
    // Set equal to the bound, so only a later change can bring the retry nearer.
    ruhe_ende_ = spätestens_;
}

std::optional<Millisekunden> Entwurfstakt::fällig() const {
    if (!offen_) {
        return std::nullopt;
    }
    return std::min(ruhe_ende_, spätestens_);
}

bool Entwurfstakt::ist_fällig(Millisekunden jetzt) const {
    const auto wann = fällig();
    return wann && *wann <= jetzt;
}

} // namespace velmora
