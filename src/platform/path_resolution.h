#pragma once

#include "platform/file_descriptor.h"
#include "platform/file_system.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Inside the file-system layer: how a program path becomes an open folder and a stored name.
namespace velmora::dateisystem {

enum class Art { keine, datei, ordner, verknüpfung, sonstiges };

// What a path leads to: the folder that holds its last component, opened, and that component's
// name on disk (as stored when it exists, else as given).
struct Ort {
    Deskriptor ordner;
    std::filesystem::path ordnerpfad; // native path of `ordner`
    std::string name;                 // native
    Art art = Art::keine;
    mode_t modus = 0;
    bool verankert = false; // below an anchor: no link is followed

    bool existiert() const { return art != Art::keine; }
    std::filesystem::path pfad() const { return ordnerpfad / name; }
};

// nullopt when a folder on the way is missing, is a link below the anchor, or cannot be opened.
std::optional<Ort> finden(std::string_view pfad);

// What the entry `name` (native) of the folder is, without following a link.
Art art_von(int ordner_fd, const std::string& name, mode_t* modus = nullptr);

// The stored native name in the folder that equals the Windows-1252 `name` without regard to
// case: the exact name when it exists, else the smallest match.
std::optional<std::string> gespeicherter_name_in(int ordner_fd, std::string_view name);

// A name with few letters is looked up in each of its spellings in other letter cases, without
// reading the folder: `entschieden` then, with the stored native name as gespeicherter_name_in()
// gives it (the exact spelling first, else the smallest), or nothing. Not `entschieden` for a name
// with more spellings than that.
struct Schreibweisenprobe {
    bool entschieden = false;
    std::optional<std::string> gespeichert;
};
Schreibweisenprobe schreibweisen_prüfen(int ordner_fd, std::string_view name);

// Opens a sub-folder by its native name; below an anchor a link is refused.
Deskriptor unterordner_öffnen(int ordner_fd, const std::string& name, bool verankert);

// Opens the entry an Ort names as a folder; nullopt when it is none (or a link below an anchor).
std::optional<Deskriptor> als_ordner_öffnen(const Ort& ort);

struct Ordnerzugang {
    Deskriptor fd;
    bool verankert = false;
};
// The folder a path names, opened; nullopt when it names none.
std::optional<Ordnerzugang> ordner_öffnen(std::string_view pfad);

bool schreibgeschützt(mode_t modus);

// Renames the entry `alt` of the folder to `neu` (native names) unless `neu` exists: a plain
// rename would silently replace it. A change of letter case only passes on a file system that
// ignores case itself.
bool umbenennen_ohne_ersetzen(int ordner_fd, const std::string& alt, const std::string& neu);

struct RohEintrag {
    std::string name; // native
    Art art;          // a link is a link, whatever it leads to
};
// Every entry of the folder but "." and ".."; nullopt when it cannot be read.
std::optional<std::vector<RohEintrag>> roh_lesen(int ordner_fd);

// The same, one entry after the other without keeping them: looking one name up in a folder of
// thousands needs no copy of every name. The view is valid during the call only. False when the
// folder cannot be read.
bool einträge_durchgehen(int ordner_fd,
                         const std::function<void(std::string_view name, Art art)>& sehen);

// A new, empty file beside the target for an atomic write, under a hidden name that no list
// shows, for the owner only: its native name and the file opened for writing; nullopt when the
// folder takes no new file.
std::optional<std::pair<std::string, Deskriptor>> zwischendatei_anlegen(int ordner_fd);

// Reads the entry `name` (native) of the folder whole when it is a plain file of at most
// `höchstens` bytes. Nothing else is opened: neither a link, nor a pipe or a device.
Gelesen datei_lesen_in(int ordner_fd, const std::string& name, std::size_t höchstens);

// Writes all of `inhalt`; false when the disk takes not all of it.
bool alles_schreiben(int fd, std::string_view inhalt);

} // namespace velmora::dateisystem
