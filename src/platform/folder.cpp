/*
 * Reads and renames in one folder through a descriptor held open, so no path is resolved again.
 * Ordner::lesen lists the folder's entries sorted by the key that gross makes, and counts files
 * under foreign names apart from the list. unterordner descends through the open folder, and
 * namen_finden walks the folder once, only for names the name index cannot rule out.
 * Umbenennordner reads the folder once when opened, into two fingerprint tables: plain files byte
 * for byte, and every name with letter case ignored. Each rename checks and updates both tables,
 * and the destructor syncs the folder once any rename has succeeded.
 */
#include "platform/folder.h"

#include "platform/name_index.h"
#include "platform/path_resolution.h"
#include "platform/text.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdint>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace velmora::dateisystem {
namespace {

// Whether a native name could be one of ours; its Windows-1252 form when it is.
std::optional<std::string> eigener_name(const std::string& nativ) {
    auto name = aus_dateisystem(nativ);
    // A name with no Windows-1252 form, or one holding a backslash, is foreign and gets nullopt.
    if (!name || name->find('\\') != std::string::npos) {
        return std::nullopt;
    }
    return name;
}

bool führt_zu_ordner(int ordner_fd, const std::string& name) {
    struct stat ziel {};
    // Without AT_SYMLINK_NOFOLLOW the stat follows a link, so a link to a folder gives true; a
    // failed stat gives false.
    return ::fstatat(ordner_fd, name.c_str(), &ziel, 0) == 0 && S_ISDIR(ziel.st_mode);
}

// Every file below a folder, links not entered: what a folder of a foreign name holds.
int dateien_zählen(int ordner_fd) {
    const auto einträge = roh_lesen(ordner_fd);
    if (!einträge) {
        return 0;
    }
    int anzahl = 0;
    for (const auto& e : *einträge) {
        if (e.art == Art::ordner) {
            // A sub-folder that cannot be opened adds nothing; a link is not of kind ordner, so it
            // counts as one file and is never entered.
            const Deskriptor unter = unterordner_öffnen(ordner_fd, e.name, true);
            anzahl += unter ? dateien_zählen(unter.fd()) : 0;
        } else if (!ist_zwischendatei(e.name)) {
            ++anzahl;
        }
    }
    return anzahl;
}

} // namespace

std::optional<Ordner> Ordner::öffnen(std::string_view pfad) {
    auto offen = ordner_öffnen(pfad);
    if (!offen) {
        return std::nullopt;
    }
    return Ordner(std::move(offen->fd), offen->verankert);
}

std::optional<Ordner::Inhalt> Ordner::lesen() const {
    const auto roh = roh_lesen(fd_.fd());
    if (!roh) {
        return std::nullopt;
    }
    Inhalt inhalt;
    // Each entry's sort key is made once: the listing of a large folder sorts many thousand names.
    std::vector<std::pair<std::string, Eintrag>> sortiert;
    sortiert.reserve(roh->size());
    for (const auto& e : *roh) {
        if (ist_zwischendatei(e.name)) {
            continue;
        }
        Eintrag eintrag;
        eintrag.verknüpfung = e.art == Art::verknüpfung;
        eintrag.ist_ordner =
            e.art == Art::ordner || (eintrag.verknüpfung && führt_zu_ordner(fd_.fd(), e.name));
        eintrag.regulär = e.art == Art::datei;
        auto name = eigener_name(e.name);
        if (!name) {
            // A foreign folder counts what it holds, a foreign link to a folder counts nothing,
            // and any other foreign entry counts one.
            if (e.art == Art::ordner) {
                const Deskriptor unter = unterordner_öffnen(fd_.fd(), e.name, true);
                inhalt.fremde_dateien += unter ? dateien_zählen(unter.fd()) : 0;
            } else if (!eintrag.ist_ordner) {
                ++inhalt.fremde_dateien;
            }
            continue;
        }
        eintrag.name = std::move(*name);
        eintrag.versteckt = eintrag.name.front() == '.';
        sortiert.emplace_back(gross(eintrag.name), std::move(eintrag));
    }
    // Names that share a key are ordered by their stored bytes, so the order is total and does not
    // depend on how the folder was read.
    std::sort(sortiert.begin(), sortiert.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.name < b.second.name;
    });
    inhalt.einträge.reserve(sortiert.size());
    for (auto& [schlüssel, eintrag] : sortiert) {
        inhalt.einträge.push_back(std::move(eintrag));
    }
    return inhalt;
}

std::optional<Ordner> Ordner::unterordner(const Eintrag& eintrag) const {
    if (eintrag.verknüpfung || !eintrag.ist_ordner) {
        return std::nullopt;
    }
    Deskriptor unter = unterordner_öffnen(fd_.fd(), zu_dateisystem(eintrag.name), true);
    if (!unter) {
        return std::nullopt;
    }
    return Ordner(std::move(unter), verankert_);
}

std::vector<std::optional<std::string>>
Ordner::namen_finden(const std::vector<std::string>& namen) const {
    std::vector<std::optional<std::string>> gefunden(namen.size());
    // Each name still looked for, by its fingerprint without regard to case.
    std::unordered_multimap<std::uint64_t, std::size_t> offen;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        // The exact name exists, so it is returned as asked.
        if (art_von(fd_.fd(), zu_dateisystem(namen[i])) != Art::keine) {
            gefunden[i] = namen[i];
        } else if (auto probe = schreibweisen_prüfen(fd_.fd(), namen[i]); probe.entschieden) {
            if (probe.gespeichert) {
                gefunden[i] = aus_dateisystem(*probe.gespeichert);
            }
        } else if (namensverzeichnis::nachsehen(fd_.fd(), namen[i]) !=
                   namensverzeichnis::Auskunft::fehlt) {
            offen.emplace(fingerabdruck_ohne_fall(namen[i]), i);
        }
    }
    if (offen.empty()) {
        return gefunden;
    }
    std::vector<std::optional<std::string>> nativ(namen.size());
    namensverzeichnis::durchgehen(fd_.fd(), [&](std::string_view gespeichert, Art) {
        const auto schlüssel = fingerabdruck_ohne_fall_gespeichert(gespeichert);
        if (!schlüssel) {
            return;
        }
        // Only names asked for under the same case-ignored fingerprint are compared with this
        // entry; gleich_ohne_fall then drops fingerprint collisions.
        const auto [von, bis] = offen.equal_range(*schlüssel);
        for (auto it = von; it != bis; ++it) {
            auto& bester = nativ[it->second];
            // A candidate is tested only when its bytes are smaller than the best so far, so the
            // smallest match is kept whatever the walk order.
            if (bester && gespeichert >= *bester) {
                continue;
            }
            const auto als_text = aus_dateisystem(gespeichert);
            if (als_text && gleich_ohne_fall(*als_text, namen[it->second])) {
                bester = std::string(gespeichert);
            }
        }
    });
    for (const auto& [schlüssel, i] : offen) {
        if (nativ[i]) {
            gefunden[i] = aus_dateisystem(*nativ[i]);
        }
    }
    return gefunden;
}

Gelesen Ordner::datei_lesen(std::string_view name, std::size_t höchstens) const {
    // A name with a separator, "." or ".." cannot be an entry of this folder and reads as missing.
    if (!ist_einzelner_name(name)) {
        return {{}, Lesefehler::fehlt};
    }
    return datei_lesen_in(fd_.fd(), zu_dateisystem(name), höchstens);
}

bool Ordner::zeilenweise_lesen(std::string_view name, std::size_t längste,
                               const Zeilenempfänger& zeile) const {
    if (!ist_einzelner_name(name)) {
        return false;
    }
    const std::string nativ = zu_dateisystem(name);
    // The type first: opening a pipe or a device can already have effects of its own.
    struct stat vorher {};
    // With AT_SYMLINK_NOFOLLOW a link is stat'ed itself, fails S_ISREG and is never opened.
    if (::fstatat(fd_.fd(), nativ.c_str(), &vorher, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(vorher.st_mode)) {
        return false;
    }
    // Without O_NONBLOCK the open of a pipe swapped in meanwhile would wait for a writer; the
    // type is checked again on the opened file, so nothing can be swapped in between.
    const Deskriptor datei(::openat(fd_.fd(), nativ.c_str(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat art {};
    // The same device and inode as before prove that the opened file is the one just checked.
    bool gelungen = datei && ::fstat(datei.fd(), &art) == 0 && S_ISREG(art.st_mode) &&
                    art.st_dev == vorher.st_dev && art.st_ino == vorher.st_ino;
    Zeilenteiler teiler(längste, zeile);
    std::array<char, 65536> puffer;
    // Once the size the file had at its opening is read, the read that would report its end is
    // spared: with many small files it is a fifth of the calls into the system.
    const auto größe = static_cast<std::uint64_t>(art.st_size);
    std::uint64_t gesamt = 0;
    while (gelungen) {
        const ssize_t gelesen =
            gesamt == größe && gesamt > 0 ? 0 : ::read(datei.fd(), puffer.data(), puffer.size());
        // An interrupted read is repeated and is not taken as an error.
        if (gelesen < 0 && errno == EINTR) {
            continue;
        }
        if (gelesen <= 0) {
            // A read error gives false; a true end hands over a last line that has no line end.
            gelungen = gelesen == 0;
            if (gelungen) {
                teiler.schluss();
            }
            break;
        }
        gesamt += static_cast<std::uint64_t>(gelesen);
        // When the receiver stops, gelungen stays true, so the call still reports success.
        if (!teiler.weiter(std::string_view(puffer.data(), static_cast<std::size_t>(gelesen)))) {
            break;
        }
    }
    return gelungen;
}

std::optional<Umbenennordner> Umbenennordner::öffnen(std::string_view pfad) {
    auto offen = ordner_öffnen(pfad);
    if (!offen) {
        return std::nullopt;
    }
    Umbenennordner ordner(std::move(offen->fd));
    // Both tables are filled in this one pass; the folder is read again later only by datei, for a
    // name in another letter case.
    const bool gelesen = einträge_durchgehen(ordner.fd_.fd(), [&](std::string_view name, Art art) {
        if (art == Art::datei) {
            ordner.dateien_.hinzufügen(fingerabdruck(name));
        }
        // A name without a Windows-1252 form can neither be renamed by us nor equal one of our
        // names in any letter case.
        if (const auto schlüssel = fingerabdruck_ohne_fall_gespeichert(name)) {
            ordner.ohne_fall_.hinzufügen(*schlüssel);
        }
    });
    if (!gelesen) {
        return std::nullopt;
    }
    return ordner;
}

Umbenennordner::~Umbenennordner() {
    // Syncs only after a rename has succeeded; the result of fsync is not checked.
    if (fd_ && geändert_) {
        ::fsync(fd_.fd());
    }
}

std::optional<std::string> Umbenennordner::datei(std::string_view name) const {
    if (dateien_.anzahl(fingerabdruck(zu_dateisystem(name))) > 0) {
        return std::string(name);
    }
    // Rare: a name given in another letter case than stored. The smallest stored match, as the
    // path lookup takes it.
    const auto roh = roh_lesen(fd_.fd());
    if (!roh) {
        return std::nullopt;
    }
    const RohEintrag* treffer = nullptr;
    // Takes the smallest native name that matches with case ignored, among all entries. If that
    // one is not a plain file the answer is nullopt, even when a larger match is one.
    for (const auto& e : *roh) {
        const auto gespeichert = aus_dateisystem(e.name);
        if (gespeichert && gleich_ohne_fall(*gespeichert, name) &&
            (!treffer || e.name < treffer->name)) {
            treffer = &e;
        }
    }
    if (!treffer || treffer->art != Art::datei) {
        return std::nullopt;
    }
    return aus_dateisystem(treffer->name);
}

bool Umbenennordner::umbenennen(std::string_view name, const Umwandlung& umwandeln) {
    std::string nativ = zu_dateisystem(name);
    std::optional<std::string> gespeichert;
    if (dateien_.anzahl(fingerabdruck(nativ)) == 0) {
        gespeichert = datei(name);
        if (!gespeichert) {
            return false;
        }
        nativ = zu_dateisystem(*gespeichert);
        // From here on, name refers to *gespeichert, which lives until the method returns.
        name = *gespeichert;
    }
    const auto neu = umwandeln(name);
    return neu && umbenennen_nativ(name, nativ, *neu);
}

bool Umbenennordner::umbenennen_nativ(std::string_view alt, const std::string& alt_nativ,
                                      std::string_view neu) {
    if (!ist_einzelner_name(neu)) {
        return false;
    }
    const std::uint64_t datei_alt = fingerabdruck(alt_nativ);
    // The table must still list the old file, so a name renamed away earlier in this pass is
    // refused.
    if (dateien_.anzahl(datei_alt) == 0) {
        return false;
    }
    const std::uint64_t fall_alt = fingerabdruck_ohne_fall(alt);
    const std::uint64_t fall_neu = fingerabdruck_ohne_fall(neu);
    // The old name's own count is left out when it matches the new name with case ignored. "a.txt"
    // to "A.TXT" thus gives 1 − 1 = 0 and passes, while any other holder of the name blocks it.
    if (ohne_fall_.anzahl(fall_neu) - (fall_neu == fall_alt ? 1 : 0) > 0) {
        return false;
    }
    const std::string neu_nativ = zu_dateisystem(neu);
    // The tables change only after the rename has succeeded, so a failed rename leaves them
    // matching the folder.
    if (!umbenennen_ohne_ersetzen(fd_.fd(), alt_nativ, neu_nativ)) {
        return false;
    }
    dateien_.entfernen(datei_alt);
    dateien_.hinzufügen(fingerabdruck(neu_nativ));
    ohne_fall_.entfernen(fall_alt);
    ohne_fall_.hinzufügen(fall_neu);
    geändert_ = true;
    return true;
}

} // namespace velmora::dateisystem
