#include "platform/name_index.h"

#include "platform/fingerprint_set.h"
#include "platform/path_resolution.h"
#include "platform/text.h"

#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace velmora::dateisystem::namensverzeichnis {
namespace {

// A smaller folder is read again: that costs less than a watch and a set of its names.
constexpr std::size_t kleinster_ordner = 256;
// At most so many folders are kept; the one used longest ago makes room.
constexpr std::size_t meiste_ordner = 16;

constexpr std::uint32_t gemeldet =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_ONLYDIR;

// File systems whose every change passes through this machine's kernel, and so is reported.
bool lokal(const struct statfs& art) {
    switch (static_cast<unsigned long>(art.f_type)) {
    case EXT4_SUPER_MAGIC: // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
        return true;
    default:
        return false;
    }
}

struct Verzeichnis {
    int beobachtung = -1;
    dev_t gerät = 0;
    ino_t knoten = 0;
    Fingerabdrücke namen; // every stored name with a Windows-1252 form, case ignored
    std::uint64_t benutzt = 0;
};

class Bestand {
  public:
    ~Bestand() {
        if (meldungen_ >= 0) {
            ::close(meldungen_);
        }
    }

    std::mutex sperre;

    Verzeichnis* aktuell(dev_t gerät, ino_t knoten) {
        if (verzeichnisse_.empty()) {
            return nullptr;
        }
        änderungen_anwenden();
        const auto it = std::find_if(verzeichnisse_.begin(), verzeichnisse_.end(), [&](auto& v) {
            return v.gerät == gerät && v.knoten == knoten;
        });
        if (it == verzeichnisse_.end()) {
            return nullptr;
        }
        it->benutzt = ++uhr_;
        return &*it;
    }

    // Reads the folder, keeping it when it holds kleinster_ordner names or more. The watch stands
    // before the reading: a change in between is both read and reported, which counts a name
    // twice at worst. That makes a later answer "vielleicht", never a wrong "fehlt".
    bool durchgehen(int ordner_fd, dev_t gerät, ino_t knoten, bool behalten,
                    const std::function<void(std::string_view, Art)>& sehen) {
        Verzeichnis neu;
        if (behalten && !versucht_) {
            versucht_ = true;
            meldungen_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        }
        if (behalten && meldungen_ >= 0) {
            const std::string pfad = "/proc/self/fd/" + std::to_string(ordner_fd);
            neu.beobachtung = ::inotify_add_watch(meldungen_, pfad.c_str(), gemeldet);
        }
        std::size_t einträge = 0;
        const bool gelesen = einträge_durchgehen(ordner_fd, [&](std::string_view name, Art art) {
            ++einträge;
            if (neu.beobachtung >= 0) {
                if (const auto schlüssel = fingerabdruck_ohne_fall_gespeichert(name)) {
                    neu.namen.hinzufügen(*schlüssel);
                }
            }
            sehen(name, art);
        });
        if (neu.beobachtung < 0) {
            return gelesen;
        }
        if (!gelesen || einträge < kleinster_ordner) {
            ::inotify_rm_watch(meldungen_, neu.beobachtung);
            return gelesen;
        }
        if (verzeichnisse_.size() >= meiste_ordner) {
            const auto ältestes = std::min_element(
                verzeichnisse_.begin(), verzeichnisse_.end(),
                [](const auto& a, const auto& b) { return a.benutzt < b.benutzt; });
            vergessen(static_cast<std::size_t>(ältestes - verzeichnisse_.begin()), true);
        }
        neu.gerät = gerät;
        neu.knoten = knoten;
        neu.benutzt = ++uhr_;
        verzeichnisse_.push_back(std::move(neu));
        return true;
    }

  private:
    void vergessen(std::size_t i, bool beobachtung_beenden) {
        if (beobachtung_beenden) {
            ::inotify_rm_watch(meldungen_, verzeichnisse_[i].beobachtung);
        }
        verzeichnisse_.erase(verzeichnisse_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    void alles_vergessen() {
        while (!verzeichnisse_.empty()) {
            vergessen(verzeichnisse_.size() - 1, true);
        }
    }

    // Every change reported since the last answer, applied; when a report was lost, nothing kept
    // can be trusted.
    void änderungen_anwenden() {
        alignas(inotify_event) char puffer[16384];
        for (;;) {
            const ssize_t gelesen = ::read(meldungen_, puffer, sizeof puffer);
            if (gelesen < 0 && errno == EINTR) {
                continue;
            }
            if (gelesen <= 0) {
                if (gelesen < 0 && errno != EAGAIN) {
                    alles_vergessen();
                }
                return;
            }
            for (const char* p = puffer; p < puffer + gelesen;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                p += sizeof(inotify_event) + e->len;
                anwenden(*e);
            }
        }
    }

    void anwenden(const inotify_event& e) {
        if (e.mask & IN_Q_OVERFLOW) {
            alles_vergessen();
            return;
        }
        const auto it = std::find_if(verzeichnisse_.begin(), verzeichnisse_.end(),
                                     [&](const auto& v) { return v.beobachtung == e.wd; });
        if (it == verzeichnisse_.end()) {
            return;
        }
        if (e.mask & (IN_IGNORED | IN_DELETE_SELF | IN_UNMOUNT)) {
            vergessen(static_cast<std::size_t>(it - verzeichnisse_.begin()),
                      (e.mask & IN_IGNORED) == 0);
            return;
        }
        if (e.len == 0) {
            return;
        }
        // A name without a Windows-1252 form equals none of ours in any letter case.
        const auto schlüssel = fingerabdruck_ohne_fall_gespeichert(std::string_view(e.name));
        if (!schlüssel) {
            return;
        }
        if (e.mask & (IN_CREATE | IN_MOVED_TO)) {
            it->namen.hinzufügen(*schlüssel);
        } else if (e.mask & (IN_DELETE | IN_MOVED_FROM)) {
            it->namen.entfernen(*schlüssel);
        }
    }

    int meldungen_ = -1;
    bool versucht_ = false;
    std::vector<Verzeichnis> verzeichnisse_;
    std::uint64_t uhr_ = 0;
};

Bestand& bestand() {
    static Bestand bestand;
    return bestand;
}

} // namespace

Auskunft nachsehen(int ordner_fd, std::string_view name) {
    struct stat ordner {};
    if (::fstat(ordner_fd, &ordner) != 0) {
        return Auskunft::unbekannt;
    }
    Bestand& b = bestand();
    std::lock_guard lock(b.sperre);
    const Verzeichnis* v = b.aktuell(ordner.st_dev, ordner.st_ino);
    if (!v) {
        return Auskunft::unbekannt;
    }
    return v->namen.anzahl(fingerabdruck_ohne_fall(name)) == 0 ? Auskunft::fehlt
                                                               : Auskunft::vielleicht;
}

bool durchgehen(int ordner_fd, const std::function<void(std::string_view name, Art art)>& sehen) {
    struct statfs art {};
    struct stat ordner {};
    const bool behalten =
        ::fstatfs(ordner_fd, &art) == 0 && lokal(art) && ::fstat(ordner_fd, &ordner) == 0;
    Bestand& b = bestand();
    // Held while the folder is read: a report of a change that came meanwhile must find the
    // folder kept when another thread applies it.
    std::lock_guard lock(b.sperre);
    return b.durchgehen(ordner_fd, ordner.st_dev, ordner.st_ino,
                        behalten && !b.aktuell(ordner.st_dev, ordner.st_ino), sehen);
}

} // namespace velmora::dateisystem::namensverzeichnis
