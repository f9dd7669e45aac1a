#include "editor/draft_keeper.h"

#include <algorithm>

namespace velmora {

Millisekunden monotone_zeit() {
    return std::chrono::duration_cast<Millisekunden>(
        std::chrono::steady_clock::now().time_since_epoch());
}

Entwurfshüter::Entwurfshüter(std::function<bool()> sichern, std::function<void()> melden,
                             Entwurfsfristen fristen, Uhr uhr)
    : sichern_(std::move(sichern)), melden_(std::move(melden)), uhr_(std::move(uhr)),
      takt_(fristen) {
    wecker_.setSingleShot(true);
    // A coarse timer may fire a twentieth of its interval late; the bound is a promise.
    wecker_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wecker_, &QTimer::timeout, [this] { prüfen(); });
}

void Entwurfshüter::geändert() {
    takt_.geändert(uhr_());
    // While the user types, the timer set earlier stays; when it fires too soon it sets itself
    // again. Only a change after a failed write may make the draft due sooner than it is set.
    if (!schreibt_ && (!wecker_.isActive() || *takt_.fällig() < geweckt_für_)) {
        wecken();
    }
}

void Entwurfshüter::gesichert() {
    takt_.gesichert();
    wecker_.stop();
    gemeldet_ = false;
}

void Entwurfshüter::prüfen() {
    if (schreibt_) {
        return;
    }
    if (takt_.ist_fällig(uhr_())) {
        schreibt_ = true;
        if (sichern_()) {
            takt_.gesichert();
            gemeldet_ = false;
        } else {
            takt_.fehlgeschlagen(uhr_());
            if (!gemeldet_) {
                gemeldet_ = true;
                melden_();
            }
        }
        schreibt_ = false;
    }
    wecken();
}

void Entwurfshüter::wecken() {
    const auto fällig = takt_.fällig();
    if (!fällig) {
        wecker_.stop();
        return;
    }
    geweckt_für_ = *fällig;
    const auto warten = std::max(Millisekunden(0), *fällig - uhr_());
    wecker_.start(static_cast<int>(warten.count()));
}

} // namespace velmora
