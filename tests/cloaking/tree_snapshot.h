#pragma once

#include "platform/file_system.h"
#include "store/codecs.h"
#include "support/temp_program_folder.h"

#include <map>
#include <string>

namespace velmora::test {

// Every folder and file below `wurzel` with its stored name and, for a file, its content; a
// folder's key ends in "/". Two equal snapshots mean the tree is byte for byte and name for name
// the same.
inline std::map<std::string, std::string> baum_abbild(const std::string& wurzel,
                                                      const std::string& relativ = {}) {
    std::map<std::string, std::string> abbild;
    const auto einträge = dateisystem::ordner_auflisten(wurzel + "/" + relativ);
    if (!einträge) {
        return abbild;
    }
    for (const auto& eintrag : *einträge) {
        const std::string pfad = relativ.empty() ? eintrag.name : relativ + "/" + eintrag.name;
        if (eintrag.ist_ordner) {
            abbild[pfad + "/"] = "";
            abbild.merge(baum_abbild(wurzel, pfad));
        } else {
            abbild[pfad] = test::dateiinhalt(wurzel + "/" + pfad).value_or("<unreadable>");
        }
    }
    return abbild;
}

// The snapshot expected after the file at `pfad` (relative, as in the snapshot) was cloaked.
inline void kloakiert_erwarten(std::map<std::string, std::string>& abbild,
                               const std::string& pfad) {
    const auto schnitt = pfad.rfind('/') + 1;
    abbild[pfad.substr(0, schnitt) + verschlüsseln(pfad.substr(schnitt)).text] = abbild.at(pfad);
    abbild.erase(pfad);
}

} // namespace velmora::test
