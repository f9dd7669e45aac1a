#pragma once

#include "store/data_tree.h"

#include <string>
#include <string_view>

// The folder a restored draft is saved into: the one it was written for, while it is there.
namespace velmora {

enum class Entwurfsordnerwahl {
    eigener,      // the draft's own folder
    erster,       // the draft's folder is gone: the first folder of the folder list
    neu_angelegt, // the user has no folder left: the draft's folder was made again
    keiner,       // none of these: saving has no folder to go to
};

struct Entwurfsordner {
    std::string ordner;
    Entwurfsordnerwahl wahl = Entwurfsordnerwahl::keiner;
};

// A folder counts when its name is a plain folder name, it stands in the user's folder list (the
// library shows no other) and its directory exists. When the user has no such folder at all, the
// draft's folder is made again and added to the end of the folder list, so that what he wrote
// can be saved; a folder list that cannot be read is not rewritten.
Entwurfsordner ordner_für_entwurf(const Datenbaum& baum, std::string_view benutzer,
                                  std::string_view ordner);

} // namespace velmora
