#include "export/export_folder.h"

#include "platform/file_system.h"
#include "platform/text.h"

#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Gives up on a folder that has this many exports of one day already: something is wrong there.
constexpr int höchste_nummer = 999;

fs::path echter_pfad(const fs::path& pfad) {
    if (pfad.empty()) {
        return {};
    }
    std::error_code fehler;
    fs::path echt = fs::weakly_canonical(fs::absolute(pfad, fehler), fehler);
    return fehler ? fs::path() : echt;
}

} // namespace

std::string exportordner_name(std::string_view benutzer, const Kalendertag& heute, int nummer) {
    std::string name = "Velmora-Export ";
    name += benutzer;
    name += ' ';
    name += iso_datum(heute);
    if (nummer > 1) {
        name += " (" + std::to_string(nummer) + ")";
    }
    return name;
}

std::optional<fs::path> exportordner_anlegen(const fs::path& ziel, std::string_view benutzer,
                                             const Kalendertag& heute) {
    for (int nummer = 1; nummer <= höchste_nummer; ++nummer) {
        const fs::path pfad = ziel / zu_dateisystem(exportordner_name(benutzer, heute, nummer));
        std::error_code fehler;
        // Made or not in one step: an entry of the name, of whatever kind, is left alone. Only
        // its owner may look in, as in the data tree: the names of his dreams are his.
        if (dateisystem::eigenen_ordner_anlegen(pfad, fehler)) {
            return pfad;
        }
        if (fehler && fehler != std::errc::file_exists) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool liegt_im_datenbaum(const fs::path& ziel, const Datenbaum& baum) {
    const fs::path wurzel = echter_pfad(dateisystem::auflösen(baum.datenwurzel()));
    const fs::path echt = echter_pfad(ziel);
    if (wurzel.empty() || echt.empty()) {
        // What cannot be placed is not written to.
        return true;
    }
    const fs::path rest = echt.lexically_relative(wurzel);
    return !rest.empty() && *rest.begin() != "..";
}

} // namespace velmora
