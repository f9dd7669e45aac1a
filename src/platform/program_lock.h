#pragma once

#include "platform/file_descriptor.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

class QSocketNotifier;

// One Velmora per data root. Two programs on one diary would each rewrite the folder list from
// what they saw, and the first to log out would cloak the names under the other one's feet.
//
// The lock is a file beside the data root, in the folder that holds `Raderez`, under a lock of
// its open file description: the system releases it whenever its holder ends, a kill or a crash
// included, so no lock left behind can ever block the next start. It lies beside the data root
// and not in it, because a start writes nothing into the data tree and the data root is only
// made with the first profile. Where that folder takes no new file (a copied program folder made
// read-only), the folder itself is locked instead. The lock also tells the way to the running
// program, so that a second start can bring its window to the front. This is the POSIX side; a
// Windows build would keep a named mutex and a window message in a file of its own.
namespace velmora::dateisystem {

// The lock file's name in the folder that holds the data root.
inline constexpr std::string_view sperrdatei = ".Raderez.lock";

class Programmsperre {
  public:
    enum class Stand {
        genommen,  // this program holds the data root now
        besetzt,   // another program holds it
        unmöglich, // the folder takes no lock at all: the program runs without, as it would alone
    };

    // Tries once to take the lock of the data root in `datenordner` (the folder that holds it).
    explicit Programmsperre(const std::filesystem::path& datenordner);
    Programmsperre(Programmsperre&&) noexcept;
    Programmsperre& operator=(Programmsperre&&) noexcept;
    ~Programmsperre();

    Stand stand() const { return stand_; }

    // Held: from now on a later start that finds the lock taken may call this program, and
    // `gerufen` then runs in the event loop (to bring the windows to the front). Only the owner's
    // own programs are answered.
    void rufen_lassen(std::function<void()> gerufen);

    // Taken by another: calls it and waits a moment for its answer. False when none comes (a
    // program that is busy, or one that holds the lock without answering calls).
    bool inhaber_rufen() const;

  private:
    Stand stand_ = Stand::unmöglich;
    Deskriptor sperre_;
    Deskriptor ruf_;
    std::unique_ptr<QSocketNotifier> melder_;
};

// Whether a program holds the lock of the data root in `datenordner`, found without taking it: a
// caller that only looks must never make a starting program believe the data root is taken.
bool gesperrt(const std::filesystem::path& datenordner);

} // namespace velmora::dateisystem
