/*
 * Writes into one folder held open by a descriptor. Every step is an *at call relative to that
 * descriptor, so the folder is never looked up by path again after öffnen. schreiben puts a file
 * in place in three steps: temporary file, checked close, rename without replace. synchronisieren
 * is meant to come after all writes.
 */
#include "platform/write_folder.h"

#include "platform/file_system.h"
#include "platform/path_resolution.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::dateisystem {

std::optional<Schreibordner> Schreibordner::öffnen(const std::filesystem::path& pfad) {
    // O_DIRECTORY refuses anything but a folder, O_NOFOLLOW refuses a symbolic link as the last
    // component, and O_CLOEXEC keeps the descriptor out of child processes.
    Deskriptor fd(::open(pfad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) {
        return std::nullopt;
    }
    return Schreibordner(std::move(fd));
}

std::optional<Schreibordner> Schreibordner::unterordner_anlegen(const std::string& name) const {
    // mkdirat fails when the name exists, so an existing folder is never reused. S_IRWXU gives rwx
    // to the owner only.
    if (!ist_einzelner_name(name) || ::mkdirat(fd_.fd(), name.c_str(), S_IRWXU) != 0) {
        return std::nullopt;
    }
    Deskriptor unter = unterordner_öffnen(fd_.fd(), name, true);
    if (!unter) {
        return std::nullopt;
    }
    return Schreibordner(std::move(unter));
}

bool Schreibordner::schreiben(const std::string& name, std::string_view inhalt) const {
    if (!ist_einzelner_name(name)) {
        return false;
    }
    auto zwischen = zwischendatei_anlegen(fd_.fd());
    if (!zwischen) {
        return false;
    }
    auto& [zwischenname, fd] = *zwischen;
    bool gelungen = alles_schreiben(fd.fd(), inhalt);
    // Close is checked even after a failed write, because the disk may report errors only at
    // close. Putting the call first makes sure it always runs.
    gelungen = fd.schließen_prüfen() && gelungen;
    // The rename is tried only when both write and close succeeded.
    gelungen = gelungen && umbenennen_ohne_ersetzen(fd_.fd(), zwischenname, name);
    if (!gelungen) {
        ::unlinkat(fd_.fd(), zwischenname.c_str(), 0);
    }
    return gelungen;
}

bool Schreibordner::synchronisieren() const {
    // syncfs flushes the whole file system that holds the folder, not just this folder.
    return ::syncfs(fd_.fd()) == 0;
}

void Schreibordner::zwischendateien_entfernen() const {
    const auto einträge = roh_lesen(fd_.fd());
    if (!einträge) {
        return;
    }
    for (const auto& e : *einträge) {
        // Only regular files with a temporary name go; folders and the real files stay.
        if (e.art == Art::datei && ist_zwischendatei(e.name)) {
            ::unlinkat(fd_.fd(), e.name.c_str(), 0);
        }
    }
}

} // namespace velmora::dateisystem
