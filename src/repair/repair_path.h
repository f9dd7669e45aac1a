#pragma once

#include <string>
#include <string_view>

// The folder the repair tool cloaks: its default and which typed paths it refuses.
namespace velmora {

// The dream tree of a profile "User" in the data root beside the program.
std::string reparatur_vorgabepfad(std::string_view programmordner);

enum class Startordner {
    in_ordnung,
    leer,        // would name the root of the file system
    stammordner, // names the root itself: every file of the machine would be renamed
};

Startordner startordner_prüfen(std::string_view pfad);

} // namespace velmora
