#pragma once

namespace velmora {

class Sitzung;

// At login, before the library shows: offers the draft that a run which ended without the
// user's choice left behind. Ja puts it into the editor (loaded, not shown yet) with a folder to
// save it into; Nein removes it; a draft that cannot be read is removed with a message. True when
// the editor holds the draft and is to be shown instead of the library.
bool entwurf_anbieten(Sitzung& sitzung);

} // namespace velmora
