/*
 * Reads and writes the folder list with the record-file reader and writer, and refuses a list
 * larger than längste_ordnerliste in either direction.
 */
#include "store/folder_list.h"

#include "store/record_file.h"

namespace velmora {

std::optional<std::vector<std::string>> ordnerliste_lesen(std::string_view pfad) {
    auto leser = Satzleser::öffnen(pfad, längste_ordnerliste);
    if (!leser) {
        return std::nullopt;
    }
    return leser->rest();
}

bool ordnerliste_schreiben(std::string_view pfad, const std::vector<std::string>& ordner) {
    std::size_t größe = 0;
    for (const auto& name : ordner) {
        // Each name is counted with the two bytes of its CR LF. Names are written as plain text
        // lines, so this sum is the exact file size.
        größe += name.size() + 2;
    }
    return größe <= längste_ordnerliste && zeilendatei_schreiben(pfad, ordner);
}

} // namespace velmora
