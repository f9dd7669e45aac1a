#include "platform/path_resolution.h"

#include "platform/file_system.h"
#include "platform/name_index.h"
#include "platform/text.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

namespace velmora::dateisystem {
namespace {

struct Anker {
    std::string text; // Windows-1252
    fs::path nativ;
};

std::vector<Anker>& anker() {
    static std::vector<Anker> alle;
    return alle;
}

std::mutex& anker_sperre() {
    static std::mutex sperre;
    return sperre;
}

// A program path taken apart: where it starts on disk and the names below.
struct Zerlegt {
    fs::path basis;
    bool verankert = false;
    std::vector<std::string> teile; // Windows-1252, one name each
};

// The anchor whose text begins the path, byte for byte: above the data tree the names are the
// file system's own, where "Gross" and "gross" are two folders. The longest such anchor, so that
// one anchor may lie inside another.
const Anker* anker_von(std::string_view pfad) {
    std::lock_guard lock(anker_sperre());
    const Anker* bester = nullptr;
    for (const auto& a : anker()) {
        const auto länge = a.text.size();
        if (!pfad.starts_with(a.text)) {
            continue;
        }
        if (pfad.size() > länge && pfad[länge] != trenner) {
            continue;
        }
        if (!bester || länge > bester->text.size()) {
            bester = &a;
        }
    }
    return bester;
}

std::optional<Zerlegt> zerlegen(std::string_view pfad) {
    if (pfad.empty()) {
        return std::nullopt;
    }
    Zerlegt z;
    std::string_view rest = pfad;
    if (const Anker* a = anker_von(pfad)) {
        z.basis = a->nativ;
        z.verankert = true;
        rest.remove_prefix(a->text.size());
    } else {
        z.basis = pfad.front() == trenner ? fs::path("/") : fs::path(".");
    }
    std::size_t anfang = 0;
    while (anfang <= rest.size()) {
        auto ende = rest.find(trenner, anfang);
        if (ende == std::string_view::npos) {
            ende = rest.size();
        }
        const std::string_view teil = rest.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (teil.empty() || teil == ".") {
            continue;
        }
        if (teil == "..") {
            // Climbing above the anchor leaves it: what lies there is an ordinary path.
            if (z.teile.empty()) {
                z.basis = z.basis.parent_path();
                z.verankert = false;
            } else {
                z.teile.pop_back();
            }
            continue;
        }
        z.teile.emplace_back(teil);
    }
    return z;
}

Deskriptor öffnen(const fs::path& ordner) {
    return Deskriptor(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

} // namespace

std::string anker_setzen(const fs::path& gegeben) {
    // The real path, so that the anchor itself is a folder and no link of its own.
    std::error_code fehler;
    fs::path ordner = fs::weakly_canonical(gegeben, fehler);
    if (fehler) {
        ordner = gegeben;
    }
    std::string text = aus_dateisystem_ersetzt(ordner.native());
    while (text.size() > 1 && text.back() == trenner) {
        text.pop_back();
    }
    std::lock_guard lock(anker_sperre());
    for (const auto& a : anker()) {
        if (a.nativ == ordner) {
            return a.text;
        }
    }
    // Two folders whose names differ only in characters that Windows-1252 lacks ("Έγγραφα" and
    // "Εικόνες" both read "???????") would have one text: the later one gets a number, so that
    // each text leads to its own folder. "|" stands in no name the program makes.
    std::string eigen = text;
    for (int nummer = 2; std::any_of(anker().begin(), anker().end(),
                                     [&](const Anker& a) { return a.text == eigen; });
         ++nummer) {
        eigen = text + "|" + std::to_string(nummer);
    }
    anker().push_back({eigen, ordner});
    return eigen;
}

std::string klein_unter_anker(std::string_view pfad) {
    const Anker* a = anker_von(pfad);
    const std::size_t länge = a ? a->text.size() : 0;
    return std::string(pfad.substr(0, länge)) + klein(pfad.substr(länge));
}

bool schreibgeschützt(mode_t modus) {
    return (modus & S_IWUSR) == 0;
}

Art art_von(int ordner_fd, const std::string& name, mode_t* modus) {
    struct stat st {};
    if (::fstatat(ordner_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return Art::keine;
    }
    if (modus) {
        *modus = st.st_mode;
    }
    if (S_ISREG(st.st_mode)) {
        return Art::datei;
    }
    if (S_ISDIR(st.st_mode)) {
        return Art::ordner;
    }
    return S_ISLNK(st.st_mode) ? Art::verknüpfung : Art::sonstiges;
}

Schreibweisenprobe schreibweisen_prüfen(int ordner_fd, std::string_view name) {
    // So many spellings cost less to try one by one than a large folder costs to read; a date
    // with its ".exe" has eight.
    constexpr std::size_t meiste = 16;
    std::vector<std::string> schreibweisen{std::string(name)};
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char anders = klein(name[i]) != name[i] ? klein(name[i]) : gross(name[i]);
        if (anders == name[i]) {
            continue;
        }
        if (schreibweisen.size() * 2 > meiste) {
            return {};
        }
        const std::size_t bisher = schreibweisen.size();
        for (std::size_t j = 0; j < bisher; ++j) {
            schreibweisen.push_back(schreibweisen[j]);
            schreibweisen.back()[i] = anders;
        }
    }
    Schreibweisenprobe probe{true, std::nullopt};
    for (const auto& schreibweise : schreibweisen) {
        std::string nativ = zu_dateisystem(schreibweise);
        if ((!probe.gespeichert || nativ < *probe.gespeichert) &&
            art_von(ordner_fd, nativ) != Art::keine) {
            probe.gespeichert = std::move(nativ);
        }
    }
    return probe;
}

std::optional<std::string> gespeicherter_name_in(int ordner_fd, std::string_view name) {
    std::string genau = zu_dateisystem(name);
    if (art_von(ordner_fd, genau) != Art::keine) {
        return genau;
    }
    if (auto probe = schreibweisen_prüfen(ordner_fd, name); probe.entschieden) {
        return probe.gespeichert;
    }
    // A large folder read before is known well enough to rule the name out unread.
    if (namensverzeichnis::nachsehen(ordner_fd, name) == namensverzeichnis::Auskunft::fehlt) {
        return std::nullopt;
    }
    // Names equal without regard to case have UTF-8 forms of equal length (every Windows-1252
    // letter and its other case take the same number of bytes), so most names of a large folder
    // are passed over without being read.
    const std::size_t länge = genau.size();
    std::optional<std::string> treffer;
    const bool gelesen = namensverzeichnis::durchgehen(ordner_fd, [&](std::string_view gespeichert,
                                                                      Art) {
        if (gespeichert.size() != länge) {
            return;
        }
        auto als_text = aus_dateisystem(gespeichert);
        if (als_text && gleich_ohne_fall(*als_text, name) && (!treffer || gespeichert < *treffer)) {
            treffer = std::string(gespeichert);
        }
    });
    return gelesen ? treffer : std::nullopt;
}

Deskriptor unterordner_öffnen(int ordner_fd, const std::string& name, bool verankert) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (verankert ? O_NOFOLLOW : 0);
    return Deskriptor(::openat(ordner_fd, name.c_str(), flags));
}

std::optional<Ort> finden(std::string_view pfad) {
    auto z = zerlegen(pfad);
    if (!z) {
        return std::nullopt;
    }
    Ort ort;
    ort.verankert = z->verankert;
    if (z->teile.empty()) {
        // The start itself: its parent holds it. "/" is its own parent.
        const fs::path basis = z->basis.lexically_normal();
        if (!basis.has_relative_path()) {
            ort.ordner = öffnen(basis);
            ort.ordnerpfad = basis;
            ort.name.assign(1, '.');
        } else {
            const fs::path ohne = basis.has_filename() ? basis : basis.parent_path();
            ort.ordner = öffnen(ohne.parent_path().empty() ? fs::path(".") : ohne.parent_path());
            ort.ordnerpfad = ohne.parent_path();
            ort.name = ohne.filename().native();
        }
        if (!ort.ordner) {
            return std::nullopt;
        }
        ort.art = art_von(ort.ordner.fd(), ort.name, &ort.modus);
        return ort;
    }
    ort.ordner = öffnen(z->basis);
    ort.ordnerpfad = z->basis;
    if (!ort.ordner) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i + 1 < z->teile.size(); ++i) {
        auto name = gespeicherter_name_in(ort.ordner.fd(), z->teile[i]);
        if (!name) {
            return std::nullopt;
        }
        Deskriptor weiter = unterordner_öffnen(ort.ordner.fd(), *name, ort.verankert);
        if (!weiter) {
            return std::nullopt;
        }
        ort.ordner = std::move(weiter);
        ort.ordnerpfad /= *name;
    }
    const std::string& letzter = z->teile.back();
    ort.name = gespeicherter_name_in(ort.ordner.fd(), letzter).value_or(zu_dateisystem(letzter));
    ort.art = art_von(ort.ordner.fd(), ort.name, &ort.modus);
    return ort;
}

bool einträge_durchgehen(int ordner_fd,
                         const std::function<void(std::string_view name, Art art)>& sehen) {
    // One large buffer: a folder of thousands of names is read in one or two calls.
    thread_local std::vector<char> puffer(256 * 1024);
    if (::lseek(ordner_fd, 0, SEEK_SET) != 0) {
        return false;
    }
    for (;;) {
        const ssize_t gelesen = ::getdents64(ordner_fd, puffer.data(), puffer.size());
        if (gelesen < 0 && errno == EINTR) {
            continue;
        }
        if (gelesen < 0) {
            return false;
        }
        if (gelesen == 0) {
            return true;
        }
        for (ssize_t pos = 0; pos < gelesen;) {
            const auto* e = reinterpret_cast<const dirent64*>(puffer.data() + pos);
            pos += e->d_reclen;
            const std::string_view name = e->d_name;
            if (name == "." || name == "..") {
                continue;
            }
            Art art = Art::sonstiges;
            switch (e->d_type) {
            case DT_REG:
                art = Art::datei;
                break;
            case DT_DIR:
                art = Art::ordner;
                break;
            case DT_LNK:
                art = Art::verknüpfung;
                break;
            case DT_UNKNOWN:
                art = art_von(ordner_fd, std::string(name));
                break;
            default:
                break;
            }
            sehen(name, art);
        }
    }
}

std::optional<std::vector<RohEintrag>> roh_lesen(int ordner_fd) {
    std::vector<RohEintrag> einträge;
    if (!einträge_durchgehen(ordner_fd, [&](std::string_view name, Art art) {
            einträge.push_back({std::string(name), art});
        })) {
        return std::nullopt;
    }
    return einträge;
}

bool umbenennen_ohne_ersetzen(int ordner_fd, const std::string& alt, const std::string& neu) {
    if (::renameat2(ordner_fd, alt.c_str(), ordner_fd, neu.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        struct stat quelle {};
        struct stat ziel {};
        const bool dieselbe =
            ::fstatat(ordner_fd, alt.c_str(), &quelle, AT_SYMLINK_NOFOLLOW) == 0 &&
            ::fstatat(ordner_fd, neu.c_str(), &ziel, AT_SYMLINK_NOFOLLOW) == 0 &&
            quelle.st_dev == ziel.st_dev && quelle.st_ino == ziel.st_ino;
        // Letter case only, on a file system that ignores case itself.
        return dieselbe && ::renameat(ordner_fd, alt.c_str(), ordner_fd, neu.c_str()) == 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // File systems without RENAME_NOREPLACE: a hard link refuses an existing target as well.
    return ::linkat(ordner_fd, alt.c_str(), ordner_fd, neu.c_str(), 0) == 0 &&
           ::unlinkat(ordner_fd, alt.c_str(), 0) == 0;
}

std::optional<Deskriptor> als_ordner_öffnen(const Ort& ort) {
    if (ort.art != Art::ordner && !(ort.art == Art::verknüpfung && !ort.verankert)) {
        return std::nullopt;
    }
    Deskriptor ordner = unterordner_öffnen(ort.ordner.fd(), ort.name, ort.verankert);
    if (!ordner) {
        return std::nullopt;
    }
    return ordner;
}

std::optional<Ordnerzugang> ordner_öffnen(std::string_view pfad) {
    const auto ort = finden(pfad);
    if (!ort) {
        return std::nullopt;
    }
    auto fd = als_ordner_öffnen(*ort);
    if (!fd) {
        return std::nullopt;
    }
    return Ordnerzugang{std::move(*fd), ort->verankert};
}

std::optional<std::pair<std::string, Deskriptor>> zwischendatei_anlegen(int ordner_fd) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        std::string name = zu_dateisystem(neuer_zwischenname());
        Deskriptor fd(::openat(ordner_fd, name.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (fd) {
            return std::pair{std::move(name), std::move(fd)};
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool alles_schreiben(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t geschrieben = ::write(fd, inhalt.data(), inhalt.size());
        if (geschrieben < 0 && errno == EINTR) {
            continue;
        }
        if (geschrieben <= 0) {
            return false;
        }
        inhalt.remove_prefix(static_cast<std::size_t>(geschrieben));
    }
    return true;
}

Gelesen datei_lesen_in(int ordner_fd, const std::string& name, std::size_t höchstens) {
    // The type first: opening a pipe or a device can already have effects of its own.
    struct stat vorher {};
    if (::fstatat(ordner_fd, name.c_str(), &vorher, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(vorher.st_mode)) {
        return {{}, Lesefehler::fehlt};
    }
    // O_NONBLOCK: should the entry have turned into a pipe meanwhile, opening it must not hang;
    // the type is checked again on the opened file, so nothing can be swapped in between.
    const Deskriptor datei(::openat(ordner_fd, name.c_str(),
                                    O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    struct stat st {};
    if (!datei) {
        return {{}, errno == ENOENT || errno == ELOOP ? Lesefehler::fehlt : Lesefehler::unlesbar};
    }
    if (::fstat(datei.fd(), &st) != 0) {
        return {{}, Lesefehler::unlesbar};
    }
    if (!S_ISREG(st.st_mode) || st.st_dev != vorher.st_dev || st.st_ino != vorher.st_ino) {
        return {{}, Lesefehler::fehlt};
    }
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > höchstens) {
        return {{}, Lesefehler::zu_groß};
    }
    Gelesen gelesen;
    std::string& inhalt = gelesen.inhalt;
    inhalt.reserve(static_cast<std::size_t>(st.st_size));
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(datei.fd(), puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return {{}, Lesefehler::unlesbar};
        }
        if (n == 0) {
            return gelesen;
        }
        // The file may have grown since it was measured.
        if (static_cast<std::size_t>(n) > höchstens - inhalt.size()) {
            return {{}, Lesefehler::zu_groß};
        }
        inhalt.append(puffer, static_cast<std::size_t>(n));
    }
}

} // namespace velmora::dateisystem
