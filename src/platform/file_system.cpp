#include "platform/file_system.h"

#include "platform/folder.h"
#include "platform/path_resolution.h"
#include "platform/text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace velmora::dateisystem {
namespace {

constexpr std::string_view zwischen_anfang = ".velmora_";
constexpr std::string_view zwischen_ende = ".tmp";

bool löschen_ohne_zwang(int eltern_fd, const std::string& name);

// Depth first, so that whatever can go is gone and a read-only file keeps its folders. True when
// nothing but `ausnahme` (a native name) is left in the folder.
bool inhalt_löschen(int ordner_fd, const std::string& ausnahme) {
    const auto einträge = roh_lesen(ordner_fd);
    if (!einträge) {
        return false;
    }
    bool alles_weg = true;
    for (const auto& e : *einträge) {
        if (e.name == ausnahme) {
            continue;
        }
        if (e.art == Art::ordner) {
            alles_weg = löschen_ohne_zwang(ordner_fd, e.name) && alles_weg;
            continue;
        }
        mode_t modus = 0;
        art_von(ordner_fd, e.name, &modus);
        // A link is removed whatever it leads to; its own permissions mean nothing.
        const bool geschützt = e.art != Art::verknüpfung && schreibgeschützt(modus);
        if (geschützt || ::unlinkat(ordner_fd, e.name.c_str(), 0) != 0) {
            alles_weg = false;
        }
    }
    return alles_weg;
}

bool löschen_ohne_zwang(int eltern_fd, const std::string& name) {
    mode_t modus = 0;
    if (art_von(eltern_fd, name, &modus) != Art::ordner) {
        return false;
    }
    const Deskriptor ordner = unterordner_öffnen(eltern_fd, name, true);
    return ordner && inhalt_löschen(ordner.fd(), {}) && !schreibgeschützt(modus) &&
           ::unlinkat(eltern_fd, name.c_str(), AT_REMOVEDIR) == 0;
}

// Windows deletes read-only content with force: here each real folder gets its owner's rights
// back before it is emptied. A link is removed, never entered: what it leads to is not ours.
bool löschen_mit_zwang(int eltern_fd, const std::string& name) {
    ::fchmodat(eltern_fd, name.c_str(), S_IRWXU, 0);
    const Deskriptor ordner = unterordner_öffnen(eltern_fd, name, true);
    if (!ordner) {
        return false;
    }
    const auto einträge = roh_lesen(ordner.fd());
    if (!einträge) {
        return false;
    }
    bool alles_weg = true;
    for (const auto& e : *einträge) {
        const bool weg = e.art == Art::ordner ? löschen_mit_zwang(ordner.fd(), e.name)
                                              : ::unlinkat(ordner.fd(), e.name.c_str(), 0) == 0;
        alles_weg = weg && alles_weg;
    }
    return alles_weg && ::unlinkat(eltern_fd, name.c_str(), AT_REMOVEDIR) == 0;
}

// The process that wrote a temporary file, from its name; 0 when the name says none.
pid_t schreiber_von(std::string_view name) {
    name.remove_prefix(zwischen_anfang.size());
    pid_t pid = 0;
    for (char c : name) {
        if (c < '0' || c > '9') {
            break;
        }
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

void zwischendateien_aufräumen_in(int ordner_fd) {
    const auto einträge = roh_lesen(ordner_fd);
    if (!einträge) {
        return;
    }
    for (const auto& e : *einträge) {
        const pid_t schreiber = ist_zwischendatei(e.name) ? schreiber_von(e.name) : 0;
        const bool verwaist =
            schreiber > 0 && schreiber != ::getpid() && ::kill(schreiber, 0) != 0 && errno == ESRCH;
        if (e.art == Art::ordner) {
            if (verwaist) {
                löschen_mit_zwang(ordner_fd, e.name);
            } else if (const Deskriptor unter = unterordner_öffnen(ordner_fd, e.name, true)) {
                zwischendateien_aufräumen_in(unter.fd());
            }
        } else if (e.art == Art::datei && verwaist) {
            ::unlinkat(ordner_fd, e.name.c_str(), 0);
        }
    }
}

bool umbenennen(std::string_view alt, std::string_view neu, Art art) {
    const auto quelle = finden(alt);
    if (!quelle || quelle->art != art) {
        return false;
    }
    const auto ziel = finden(neu);
    if (!ziel || ziel->name == "." || ziel->name == ".." ||
        ziel->name.find('\0') != std::string::npos) {
        return false;
    }
    // The new name must be one name in the same folder: it must not lead the file elsewhere.
    struct stat q {};
    struct stat z {};
    if (::fstat(quelle->ordner.fd(), &q) != 0 || ::fstat(ziel->ordner.fd(), &z) != 0 ||
        q.st_dev != z.st_dev || q.st_ino != z.st_ino) {
        return false;
    }
    // Windows finds an existing name in any letter case and refuses it; only a change of the
    // letter case of the file itself passes. The lookup found the stored match, if any.
    if (ziel->existiert()) {
        struct stat vorhandenes {};
        struct stat datei {};
        if (::fstatat(ziel->ordner.fd(), ziel->name.c_str(), &vorhandenes, AT_SYMLINK_NOFOLLOW) !=
                0 ||
            ::fstatat(quelle->ordner.fd(), quelle->name.c_str(), &datei, AT_SYMLINK_NOFOLLOW) !=
                0 ||
            vorhandenes.st_ino != datei.st_ino) {
            return false;
        }
    }
    const std::string neuer_name = zu_dateisystem(neu.substr(neu.rfind(trenner) + 1));
    if (neuer_name == quelle->name) {
        return true;
    }
    if (!umbenennen_ohne_ersetzen(quelle->ordner.fd(), quelle->name, neuer_name)) {
        return false;
    }
    ::fsync(quelle->ordner.fd());
    return true;
}

} // namespace

fs::path auflösen(std::string_view pfad) {
    const auto ort = finden(pfad);
    return ort ? ort->pfad() : fs::path();
}

bool datei_existiert(std::string_view pfad) {
    const auto ort = finden(pfad);
    return ort && ort->art == Art::datei;
}

bool ordner_existiert(std::string_view pfad) {
    const auto ort = finden(pfad);
    return ort && (ort->art == Art::ordner ||
                   (!ort->verankert && ort->art == Art::verknüpfung && als_ordner_öffnen(*ort)));
}

bool ordner_erstellen(std::string_view pfad) {
    const auto ort = finden(pfad);
    return ort && !ort->existiert() && ort->name != "." &&
           ::mkdirat(ort->ordner.fd(), ort->name.c_str(), S_IRWXU) == 0;
}

bool eigenen_ordner_anlegen(const fs::path& pfad, std::error_code& fehler) {
    fehler.clear();
    if (::mkdir(pfad.c_str(), S_IRWXU) != 0) {
        fehler = std::error_code(errno, std::generic_category());
        return false;
    }
    return true;
}

bool ordner_löschen(std::string_view pfad, bool erzwingen) {
    const auto ort = finden(pfad);
    if (!ort) {
        return false;
    }
    if (ort->art == Art::verknüpfung) {
        // Only the link goes, as an empty folder would; what it leads to stays untouched.
        return ::unlinkat(ort->ordner.fd(), ort->name.c_str(), 0) == 0;
    }
    if (ort->art != Art::ordner) {
        return false;
    }
    return erzwingen ? löschen_mit_zwang(ort->ordner.fd(), ort->name)
                     : löschen_ohne_zwang(ort->ordner.fd(), ort->name);
}

bool ordner_löschen_zuletzt(std::string_view pfad, std::string_view zuletzt) {
    const auto ort = finden(pfad);
    if (!ort || ort->art != Art::ordner) {
        return false;
    }
    const Deskriptor ordner = unterordner_öffnen(ort->ordner.fd(), ort->name, true);
    return ordner && inhalt_löschen(ordner.fd(), zu_dateisystem(zuletzt)) &&
           löschen_ohne_zwang(ort->ordner.fd(), ort->name);
}

bool datei_löschen(std::string_view pfad, bool erzwingen) {
    const auto ort = finden(pfad);
    if (!ort || ort->art != Art::datei || (!erzwingen && schreibgeschützt(ort->modus))) {
        return false;
    }
    return ::unlinkat(ort->ordner.fd(), ort->name.c_str(), 0) == 0;
}

bool datei_umbenennen(std::string_view alt, std::string_view neu) {
    return umbenennen(alt, neu, Art::datei);
}

bool ordner_umbenennen(std::string_view alt, std::string_view neu) {
    return umbenennen(alt, neu, Art::ordner);
}

std::optional<std::string> gespeicherter_name(std::string_view pfad) {
    const auto ort = finden(pfad);
    if (!ort || ort->art != Art::datei) {
        return std::nullopt;
    }
    return aus_dateisystem(ort->name);
}

std::optional<std::vector<Eintrag>> ordner_auflisten(std::string_view pfad) {
    const auto ordner = Ordner::öffnen(pfad);
    if (!ordner) {
        return std::nullopt;
    }
    auto inhalt = ordner->lesen();
    if (!inhalt) {
        return std::nullopt;
    }
    return std::move(inhalt->einträge);
}

namespace {

Gelesen lesen_an(const Ort& ort, std::size_t höchstens) {
    if (ort.art != Art::datei) {
        return {{}, Lesefehler::fehlt};
    }
    return datei_lesen_in(ort.ordner.fd(), ort.name, höchstens);
}

bool schreiben_an(const Ort& ort, std::string_view inhalt) {
    if (ort.name == "." || (ort.art != Art::keine && ort.art != Art::datei) ||
        (ort.art == Art::datei && schreibgeschützt(ort.modus))) {
        return false;
    }
    auto zwischen = zwischendatei_anlegen(ort.ordner.fd());
    if (!zwischen) {
        return false;
    }
    auto& [zwischenname, fd] = *zwischen;
    // An existing file keeps its permissions, as it would if it were written in place.
    bool gelungen = ort.art != Art::datei || ::fchmod(fd.fd(), ort.modus & 07777) == 0;
    // A full disk must show here, before the old content is replaced: every byte written, and
    // on the disk, or the target stays as it was.
    gelungen = gelungen && alles_schreiben(fd.fd(), inhalt) && ::fsync(fd.fd()) == 0;
    gelungen = fd.schließen_prüfen() && gelungen;
    gelungen = gelungen && ::renameat(ort.ordner.fd(), zwischenname.c_str(), ort.ordner.fd(),
                                      ort.name.c_str()) == 0;
    if (!gelungen) {
        ::unlinkat(ort.ordner.fd(), zwischenname.c_str(), 0);
        return false;
    }
    // The new name in the folder must reach the disk as well, or a power cut could bring back
    // the old content after the user was told the dream is saved.
    ::fsync(ort.ordner.fd());
    return true;
}

} // namespace

Gelesen datei_lesen(std::string_view pfad, std::size_t höchstens) {
    const auto ort = finden(pfad);
    return ort ? lesen_an(*ort, höchstens) : Gelesen{{}, Lesefehler::fehlt};
}

bool datei_schreiben(std::string_view pfad, std::string_view inhalt) {
    const auto ort = finden(pfad);
    return ort && schreiben_an(*ort, inhalt);
}

std::optional<Dateiort> Dateiort::suchen(std::string_view pfad) {
    auto ort = finden(pfad);
    if (!ort) {
        return std::nullopt;
    }
    return Dateiort(std::make_unique<Ort>(std::move(*ort)));
}

Dateiort::Dateiort(std::unique_ptr<Ort> ort) : ort_(std::move(ort)) {}
Dateiort::Dateiort(Dateiort&&) noexcept = default;
Dateiort& Dateiort::operator=(Dateiort&&) noexcept = default;
Dateiort::~Dateiort() = default;

bool Dateiort::existiert() const {
    return ort_->art == Art::datei;
}

Gelesen Dateiort::lesen(std::size_t höchstens) const {
    return lesen_an(*ort_, höchstens);
}

bool Dateiort::schreiben(std::string_view inhalt) const {
    if (!schreiben_an(*ort_, inhalt)) {
        return false;
    }
    // What stands there now is the file just written.
    ort_->art = Art::datei;
    art_von(ort_->ordner.fd(), ort_->name, &ort_->modus);
    return true;
}

bool Dateiort::löschen() const {
    if (ort_->art != Art::datei || ::unlinkat(ort_->ordner.fd(), ort_->name.c_str(), 0) != 0) {
        return false;
    }
    ort_->art = Art::keine;
    return true;
}

bool schreibschutz_setzen(std::string_view pfad, bool an) {
    const auto ort = finden(pfad);
    if (!ort || (ort->art != Art::datei && ort->art != Art::ordner)) {
        return false;
    }
    constexpr mode_t schreiben = S_IWUSR | S_IWGRP | S_IWOTH;
    const mode_t neu = an ? (ort->modus & ~schreiben) : (ort->modus | S_IWUSR);
    return ::fchmodat(ort->ordner.fd(), ort->name.c_str(), neu & 07777, 0) == 0;
}

bool ist_einzelner_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

std::string neuer_zwischenname() {
    static unsigned zähler = 0;
    return std::string(zwischen_anfang) + std::to_string(::getpid()) + "_" +
           std::to_string(zähler++) + std::string(zwischen_ende);
}

bool ist_zwischendatei(std::string_view name) {
    return name.size() > zwischen_anfang.size() + zwischen_ende.size() &&
           name.starts_with(zwischen_anfang) && name.ends_with(zwischen_ende);
}

void zwischendateien_aufräumen(std::string_view ordner) {
    if (const auto offen = ordner_öffnen(ordner); offen && offen->verankert) {
        zwischendateien_aufräumen_in(offen->fd.fd());
    }
}

std::string programmordner() {
    return anker_setzen(QCoreApplication::applicationDirPath().toStdString());
}

} // namespace velmora::dateisystem
