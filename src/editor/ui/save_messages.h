#pragma once

#include "editor/dream_save.h"

#include <QString>

namespace velmora {

// The German name of an entry field, as its label says it.
QString feldname(Traumfeld feld);

// What the user is told when a save is refused; every text says that nothing was stored.
QString speicherfehler_text(const Speicherfehler& fehler, const Traumeintrag& eintrag,
                            const Programmzustand& zustand);
QString nicht_darstellbar_text(Traumfeld feld);

} // namespace velmora
