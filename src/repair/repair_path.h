#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The folder the repair tool cloaks: its default and which typed paths it refuses.
namespace velmora {

// The dream tree of a profile "User" in the data root that `datenordner` holds, where Velmora
// keeps it in the same layout.
std::string reparatur_vorgabepfad(std::string_view datenordner);

enum class Startordner {
    in_ordnung,
    leer,        // would name the root of the file system
    stammordner, // names the root itself: every file of the machine would be renamed
};

Startordner startordner_prüfen(std::string_view pfad);

// The folders holding a data root `Raderez` that the typed folder lies in, or that it is itself,
// as the system has them: a Velmora running on one of them keeps its user's names plain and must
// end before they are cloaked.
std::vector<std::filesystem::path> datenordner_am_weg(std::string_view pfad);

} // namespace velmora
