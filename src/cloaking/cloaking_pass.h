#pragma once

#include <functional>
#include <string>
#include <vector>

// The cloaking and uncloaking passes: each listed file is renamed in place through the name
// codec. Paths are Windows-1252 text, as the lister gives them.
namespace velmora {

enum class Richtung { verschlüsseln, entschlüsseln };

// Renames one file to its converted name in the same folder. False, with the file left under its
// old name, when the file is gone, the codec cannot convert its name or the rename is refused
// (a rename never replaces another file).
bool datei_umschlüsseln(const std::string& alter_pfad, Richtung richtung);

struct Durchlauf {
    int umbenannt = 0;
    int übersprungen = 0;
};

// A pass over `pfade`: from the entry after `ausgewählt` to the last, leaving `ausgewählt` on the
// last entry. A file that cannot be renamed is skipped and counted; the pass goes on. Each
// folder is opened and read once; `zeichnen`, when given, runs at least every 100 ms, so that the
// window can repaint during a long pass.
Durchlauf durchlaufen(const std::vector<std::string>& pfade, int& ausgewählt, Richtung richtung,
                      const std::function<void()>& zeichnen = {});

} // namespace velmora
