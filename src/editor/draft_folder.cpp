/*
 * Picks the folder a restored draft is saved into. It tries the draft's own listed folder first,
 * then the first usable listed folder, and last of all makes the draft's folder again.
 */
#include "editor/draft_folder.h"

#include "platform/file_system.h"
#include "platform/text.h"
#include "store/folder_list.h"

#include <algorithm>
#include <vector>

namespace velmora {

Entwurfsordner ordner_für_entwurf(const Datenbaum& baum, std::string_view benutzer,
                                  std::string_view ordner) {
    // A folder list that cannot be read is searched as empty, while `liste` keeps the failure, so
    // such a list is never rewritten below.
    const auto liste = ordnerliste_lesen(baum.ordnerliste(benutzer));
    const std::vector<std::string> namen = liste.value_or(std::vector<std::string>());
    const auto brauchbar = [&](std::string_view name) {
        return ist_sicherer_name(name) &&
               dateisystem::ordner_existiert(baum.traumordner_von(benutzer, name));
    };
    const auto gelistet = std::find_if(namen.begin(), namen.end(), [&](const std::string& name) {
        // Compared without case: a draft naming "Reisen" finds a listed "reisen", and the listed
        // spelling is used from here on.
        return gleich_ohne_fall(name, ordner);
    });
    if (gelistet != namen.end() && brauchbar(*gelistet)) {
        return {*gelistet, Entwurfsordnerwahl::eigener};
    }
    const auto erster = std::find_if(namen.begin(), namen.end(), brauchbar);
    if (erster != namen.end()) {
        return {*erster, Entwurfsordnerwahl::erster};
    }
    // Under the name the list gives it, if it still names it.
    const std::string name = gelistet != namen.end() ? *gelistet : std::string(ordner);
    if (!liste || !ist_sicherer_name(name)) {
        return {name, Entwurfsordnerwahl::keiner};
    }
    const std::string pfad = baum.traumordner_von(benutzer, name);
    // A failed create is still accepted when the directory exists afterwards.
    if (!dateisystem::ordner_erstellen(pfad) && !dateisystem::ordner_existiert(pfad)) {
        return {name, Entwurfsordnerwahl::keiner};
    }
    // Only a name not yet in the list is appended, so a listed folder is never added twice.
    if (gelistet == namen.end()) {
        std::vector<std::string> neu = namen;
        neu.push_back(name);
        if (!ordnerliste_schreiben(baum.ordnerliste(benutzer), neu)) {
            return {name, Entwurfsordnerwahl::keiner};
        }
    }
    return {name, Entwurfsordnerwahl::neu_angelegt};
}

} // namespace velmora
