/*
 * Reads and writes the folder list file and finds a name in a list regardless of letter case.
 */
#include "library/folder_list.h"

#include "platform/record_file.h"
#include "platform/text.h"

namespace velmora {

// Gives nullopt when the file cannot be opened, and otherwise the records that rest() returns.
std::optional<std::vector<std::string>> ordnerliste_lesen(std::string_view pfad) {
    auto leser = Satzleser::öffnen(pfad);
    if (!leser) {
        return std::nullopt;
    }
    return leser->rest();
}

bool ordnerliste_schreiben(std::string_view pfad, const std::vector<std::string>& ordner) {
    return zeilendatei_schreiben(pfad, ordner);
}

// The search runs front to back: in {"Flug", "flug"}, "FLUG" gives 0. A miss or an empty list
// gives -1.
int eintrag_finden(const std::vector<std::string>& einträge, std::string_view text) {
    for (std::size_t i = 0; i < einträge.size(); ++i) {
        if (gleich_ohne_fall(einträge[i], text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace velmora
