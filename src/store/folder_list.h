#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The user's folder list `Ordner.exe`: one dream-folder name per line, in the user's order.
namespace velmora {

// The largest folder list the program writes or reads: over 250,000 folders of the longest
// names. A larger list is damaged and is not read.
inline constexpr std::size_t längste_ordnerliste = 64 * 1024 * 1024;

// Every line in file order, an empty line as an empty name; nullopt when the file is missing,
// cannot be read or is larger than längste_ordnerliste.
std::optional<std::vector<std::string>> ordnerliste_lesen(std::string_view pfad);

// Rewrites the whole list, atomically; false when it could not, or when the list would be larger
// than längste_ordnerliste.
bool ordnerliste_schreiben(std::string_view pfad, const std::vector<std::string>& ordner);

} // namespace velmora
