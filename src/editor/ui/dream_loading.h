#pragma once

#include "store/dream_file.h"

#include <QString>

#include <string>

namespace velmora {

class Sitzung;

// What the user is told when the dream file `dateiname` cannot be used; nothing was changed.
QString traumdatei_fehlertext(TraumdateiFehler fehler, const std::string& dateiname);

// Reads the dream file `dateiname` (with its ".exe", as the dream list shows it) of the dream
// folder at `ordnerpfad` into the editor, which loads hidden if it is not loaded yet: the seven
// fields, the title and a stored picture, handed to the picture window without showing it. On a
// file that cannot be read the user is told why and false comes back with nothing loaded or
// changed.
bool traum_in_editor_laden(Sitzung& sitzung, const std::string& ordnerpfad,
                           const std::string& dateiname);

} // namespace velmora
