#pragma once

#include "session/program_state.h"
#include "store/data_tree.h"

#include <string>
#include <string_view>

// Renaming and deleting a stored dream of the current folder. `dateiname` is an entry as the
// library's dream list holds it: the file name in lower case, with its ".exe".
namespace velmora {

// The path of a dream file in the current user's current folder.
std::string traumdatei_im_ordner(const Datenbaum& baum, const Programmzustand& zustand,
                                 std::string_view dateiname);

enum class Umbenennung { umbenannt, ungültiger_name, name_vergeben, fehlgeschlagen };

// Gives the dream the file name `neuer_titel` + ".exe" in the same folder. Never replaces
// another dream; the picture keeps its old name.
Umbenennung traum_umbenennen(const Datenbaum& baum, const Programmzustand& zustand,
                             std::string_view dateiname, std::string_view neuer_titel);

// Deletes the dream file, then its picture and the whole day statistics file of its date; a
// failure there is skipped. False when the dream file stays: then nothing else is touched.
bool traum_löschen(const Datenbaum& baum, const Programmzustand& zustand,
                   std::string_view dateiname);

} // namespace velmora
