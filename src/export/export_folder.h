#pragma once

#include "store/data_tree.h"
#include "store/date_form.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The folder an export goes into: always a new one, made in the folder the user chose, which is
// a folder of the machine and not part of the data tree.
namespace velmora {

// "Velmora-Export Anna 2024-05-01"; from the second export of a day on " (2)", " (3)" ...
std::string exportordner_name(std::string_view benutzer, const Kalendertag& heute, int nummer);

// Makes the first of those names that is free in `ziel`, for its owner only, and gives its path;
// an existing entry of that name, a folder of an earlier export, a file or a link alike, is never
// written into.
// nullopt when no folder could be made (`ziel` missing or not writable).
std::optional<std::filesystem::path> exportordner_anlegen(const std::filesystem::path& ziel,
                                                          std::string_view benutzer,
                                                          const Kalendertag& heute);

// Whether `ziel`, its links followed, is the data root or lies below it: an export there would
// put foreign files into the tree that the program reads and cloaks.
bool liegt_im_datenbaum(const std::filesystem::path& ziel, const Datenbaum& baum);

} // namespace velmora
