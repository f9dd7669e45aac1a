#include "repair/repair_path.h"

#include "platform/file_system.h"
#include "platform/text.h"

#include <filesystem>
#include <utility>

namespace velmora {

std::string reparatur_vorgabepfad([[maybe_unused]] std::string_view datenordner) {
#ifdef _WIN32
    return "C:\\Programme\\Velmora\\Raderez\\User\\Traumordner";
#else
    // The data root's place as Velmora builds it: {data folder}/Raderez/{user}/Traumordner.
    std::string pfad(datenordner);
    for (const char* teil : {"Raderez", "User", "Traumordner"}) {
        pfad += dateisystem::trenner;
        pfad += teil;
    }
    return pfad;
#endif
}

namespace {

// The folder the lister walks, as the system has it. The lister takes the path in lower case;
// "/", "//", "/tmp/.." and a link to "/" all end at the root, and the walk would follow such a
// link.
std::filesystem::path gelisteter_ordner(std::string_view pfad) {
    auto aufgelöst = dateisystem::auflösen(klein(pfad)).lexically_normal();
    std::error_code fehler;
    if (auto echt = std::filesystem::weakly_canonical(aufgelöst, fehler); !fehler) {
        aufgelöst = std::move(echt);
    }
    return aufgelöst;
}

bool heißt_raderez(const std::filesystem::path& ordner) {
    const auto name = aus_dateisystem(ordner.filename().native());
    return name && gleich_ohne_fall(*name, "Raderez");
}

} // namespace

Startordner startordner_prüfen(std::string_view pfad) {
    if (pfad.find_first_not_of(" \t") == std::string_view::npos) {
        return Startordner::leer;
    }
    const auto aufgelöst = gelisteter_ordner(pfad);
    if (aufgelöst.has_root_path() && aufgelöst.relative_path().empty()) {
        return Startordner::stammordner;
    }
    return Startordner::in_ordnung;
}

std::vector<std::filesystem::path> datenordner_am_weg(std::string_view pfad) {
    std::vector<std::filesystem::path> gefunden;
    const auto ordner = gelisteter_ordner(pfad);
    if (ordner.empty()) {
        return gefunden;
    }
    // A typed folder that holds a data root would have the pass cloak all of it.
    if (dateisystem::ordner_existiert(std::string(pfad) + dateisystem::trenner + "Raderez")) {
        gefunden.push_back(ordner);
    }
    for (auto p = ordner; p.has_relative_path(); p = p.parent_path()) {
        if (heißt_raderez(p)) {
            gefunden.push_back(p.parent_path());
        }
    }
    return gefunden;
}

} // namespace velmora
