#include "cloaking/cloaking_pass.h"

#include "platform/file_system.h"
#include "store/codecs.h"

namespace velmora {

bool datei_umschlüsseln(const std::string& alter_pfad, Richtung richtung) {
    const auto name = dateisystem::gespeicherter_name(alter_pfad);
    if (!name) {
        return false;
    }
    const CodecErgebnis neu =
        richtung == Richtung::verschlüsseln ? verschlüsseln(*name) : entschlüsseln(*name);
    if (!neu || neu.text.size() > alter_pfad.size()) {
        return false;
    }
    // The codec keeps the length of a name, so cutting that many characters off the old path
    // leaves its folder part with the closing separator.
    const std::string ordner = alter_pfad.substr(0, alter_pfad.size() - neu.text.size());
    return dateisystem::datei_umbenennen(alter_pfad, ordner + neu.text);
}

Durchlauf durchlaufen(const std::vector<std::string>& pfade, int& ausgewählt, Richtung richtung) {
    Durchlauf ergebnis;
    const int letzter = static_cast<int>(pfade.size()) - 1;
    // The walk starts after the selected entry: a second pass over the same list, without a new
    // listing, finds the last entry selected and renames nothing.
    while (ausgewählt < letzter) {
        ++ausgewählt;
        if (datei_umschlüsseln(pfade[static_cast<std::size_t>(ausgewählt)], richtung)) {
            ++ergebnis.umbenannt;
        } else {
            ++ergebnis.übersprungen;
        }
    }
    return ergebnis;
}

} // namespace velmora
