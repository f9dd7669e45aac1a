#include "repair/repair_path.h"

#include "platform/file_system.h"
#include "platform/text.h"

#include <filesystem>
#include <utility>

namespace velmora {

std::string reparatur_vorgabepfad([[maybe_unused]] std::string_view programmordner) {
#ifdef _WIN32
    return "C:\\Programme\\Velmora\\Raderez\\User\\Traumordner";
#else
    // The data root's place as Velmora builds it: {program folder}/Raderez/{user}/Traumordner.
    std::string pfad(programmordner);
    for (const char* teil : {"Raderez", "User", "Traumordner"}) {
        pfad += dateisystem::trenner;
        pfad += teil;
    }
    return pfad;
#endif
}

Startordner startordner_prüfen(std::string_view pfad) {
    if (pfad.find_first_not_of(" \t") == std::string_view::npos) {
        return Startordner::leer;
    }
    // The lister takes the path in lower case; "/", "//", "/tmp/.." and a link to "/" all end at
    // the root, and the walk would follow such a link.
    auto aufgelöst = dateisystem::auflösen(klein(pfad)).lexically_normal();
    std::error_code fehler;
    if (auto echt = std::filesystem::weakly_canonical(aufgelöst, fehler); !fehler) {
        aufgelöst = std::move(echt);
    }
    if (aufgelöst.has_root_path() && aufgelöst.relative_path().empty()) {
        return Startordner::stammordner;
    }
    return Startordner::in_ordnung;
}

} // namespace velmora
