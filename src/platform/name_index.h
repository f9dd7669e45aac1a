#pragma once

#include "platform/path_resolution.h"

#include <functional>
#include <string_view>

// Inside the file-system layer: what is known of the names of large folders between lookups.
//
// A name that is not in a folder exactly can only be ruled out without regard to case by reading
// the whole folder; a save into a folder of thousands of dreams did that for every new title. For
// a large folder read once, the layer keeps the fingerprints of its names without regard to case
// and has the system report every change to the folder (inotify), which it applies before each
// answer: the program's own renames as much as anyone else's. A folder on a file system whose
// changes may come from elsewhere (a network share) is never kept.
namespace velmora::dateisystem::namensverzeichnis {

enum class Auskunft {
    unbekannt,  // the folder is not kept: read it
    fehlt,      // no entry equals the name without regard to case
    vielleicht, // an entry may: read the folder for its stored spelling
};

// What is known of the Windows-1252 `name` in the open folder.
Auskunft nachsehen(int ordner_fd, std::string_view name);

// Reads the whole folder as einträge_durchgehen() does. A large folder is kept from this
// reading on; a small one costs less to read again than to keep.
bool durchgehen(int ordner_fd, const std::function<void(std::string_view name, Art art)>& sehen);

} // namespace velmora::dateisystem::namensverzeichnis
