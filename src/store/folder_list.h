#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The user's folder list `Ordner.exe`: one dream-folder name per line, in the user's order.
namespace velmora {

// Every line in file order, an empty line as an empty name; nullopt when the file is missing or
// cannot be read.
std::optional<std::vector<std::string>> ordnerliste_lesen(std::string_view pfad);

// Rewrites the whole list, atomically.
bool ordnerliste_schreiben(std::string_view pfad, const std::vector<std::string>& ordner);

} // namespace velmora
