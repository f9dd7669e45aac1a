#pragma once

#include "editor/draft_timing.h"

#include <QTimer>

#include <functional>

namespace velmora {

// The time of a clock that only goes forward, for the draft's timer.
Millisekunden monotone_zeit();

// Keeps the draft of the open entry: each change is noted at the cost of reading a clock, and a
// timer writes the draft when the rules of Entwurfstakt say so, never during a keystroke.
class Entwurfshüter {
  public:
    using Uhr = std::function<Millisekunden()>;

    // `sichern` writes the draft and says whether it is on the disk; `melden` tells the user that
    // it is not: once, until a draft is written again or the entry is saved or left.
    Entwurfshüter(std::function<bool()> sichern, std::function<void()> melden,
                  Entwurfsfristen fristen = {}, Uhr uhr = monotone_zeit);

    // Tests drive the draft's time with a clock of their own; set before the first change.
    void uhr_setzen(Uhr uhr) { uhr_ = std::move(uhr); }

    void geändert();
    // What the editor holds is in the draft, or saved, or left: nothing is written until the next
    // change.
    void gesichert();
    bool offen() const { return takt_.offen(); }

    // Writes the draft when it is due, else sets the timer for when it will be. The timer calls
    // it; tests with a clock of their own call it directly.
    void prüfen();

  private:
    void wecken();

    std::function<bool()> sichern_;
    std::function<void()> melden_;
    Uhr uhr_;
    Entwurfstakt takt_;
    QTimer wecker_;
    Millisekunden geweckt_für_{};
    // A failed write's message runs the event loop, in which the timer may call again.
    bool schreibt_ = false;
    bool gemeldet_ = false;
};

} // namespace velmora
