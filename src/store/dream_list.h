#pragma once

#include <string>
#include <string_view>
#include <vector>

// The dreams of a dream folder as the library lists them; the export reads them in the same way.
namespace velmora {

// The names of the folder's ordinary files (no hidden files, no sub-folders), in lower case and
// in German alphabetical order without regard to case; empty when the folder cannot be listed.
std::vector<std::string> traumliste(std::string_view ordnerpfad);

// German alphabetical order without regard to case, as the library's dream list keeps it; a name
// is ordered by its part before the suffix first, so a title stands before the titles it begins.
void deutsch_sortieren(std::vector<std::string>& namen);

} // namespace velmora
