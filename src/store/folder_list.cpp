#include "store/folder_list.h"

#include "store/record_file.h"

namespace velmora {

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

} // namespace velmora
