#pragma once

#include <chrono>
#include <optional>

// When the draft of an entry with unsaved changes is written: once the user has changed nothing
// for a while, and while he goes on typing, no later than a bound after the first change that no
// draft holds yet. The rules alone, on a clock the caller reads, so tests need not wait.
namespace velmora {

using Millisekunden = std::chrono::milliseconds;

struct Entwurfsfristen {
    Millisekunden ruhe{2000};
    // The user is promised ten seconds at most; one of them is left for a busy machine and a
    // slow disk, so that the draft is on the disk, not on its way, when they are over.
    Millisekunden höchstens{9000};
};

class Entwurfstakt {
  public:
    explicit Entwurfstakt(Entwurfsfristen fristen = {}) : fristen_(fristen) {}

    // A change at `jetzt`.
    void geändert(Millisekunden jetzt);
    // What the editor holds is in the draft, saved, or left: nothing is due.
    void gesichert() { offen_ = false; }
    // The draft could not be written at `jetzt`: it is tried again once the longest wait has
    // passed once more, or when the user pauses after a further change, never at every key.
    void fehlgeschlagen(Millisekunden jetzt);

    bool offen() const { return offen_; }
    // When the draft is to be written; nullopt when nothing is due.
    std::optional<Millisekunden> fällig() const;
    bool ist_fällig(Millisekunden jetzt) const;

  private:
    Entwurfsfristen fristen_;
    bool offen_ = false;
    Millisekunden ruhe_ende_{};
    Millisekunden spätestens_{};
};

} // namespace velmora
