#include "store/data_tree.h"

#include "platform/file_system.h"
#include "platform/text.h"
#include "store/codecs.h"

namespace velmora {
std::string datei_im_ordner(std::string_view ordner, std::string_view name) {
    std::string pfad(ordner);
    pfad += dateisystem::trenner;
    pfad += name;
    return pfad;
}

Datenbaum::Datenbaum(std::string datenordner) : datenordner_(std::move(datenordner)) {}

std::string Datenbaum::datenwurzel() const {
    return datei_im_ordner(datenordner_, "Raderez");
}

std::string Datenbaum::benutzerordner(std::string_view benutzer) const {
    return datei_im_ordner(datenwurzel(), benutzer);
}

std::string Datenbaum::profildatei(std::string_view benutzer) const {
    return datei_im_ordner(benutzerordner(benutzer), std::string(benutzer) + std::string(endung));
}

std::string Datenbaum::ordnerliste(std::string_view benutzer) const {
    return datei_im_ordner(benutzerordner(benutzer), "Ordner.exe");
}

std::string Datenbaum::entwurfsdatei(std::string_view benutzer) const {
    // Beside the profile file, outside the dream tree, so no cloaking pass renames it. A user
    // name never starts with a dot, so no profile file can have this name; dreams, statistics
    // and pictures lie in the sub-folders, and the temporary files of our writes are named
    // otherwise, so their cleanup leaves it alone.
    return datei_im_ordner(benutzerordner(benutzer), ".Entwurf.exe");
}

std::string Datenbaum::traumordner(std::string_view benutzer) const {
    return datei_im_ordner(benutzerordner(benutzer), "Traumordner");
}

std::string Datenbaum::statistikordner(std::string_view benutzer) const {
    return datei_im_ordner(benutzerordner(benutzer), "Statistiken");
}

std::string Datenbaum::bilderordner(std::string_view benutzer) const {
    return datei_im_ordner(benutzerordner(benutzer), "Bilder");
}

std::string Datenbaum::traumordner_von(std::string_view benutzer, std::string_view ordner) const {
    return datei_im_ordner(traumordner(benutzer), ordner);
}

std::string Datenbaum::traumdatei(std::string_view benutzer, std::string_view ordner,
                                  std::string_view titel) const {
    return datei_im_ordner(traumordner_von(benutzer, ordner),
                           std::string(titel) + std::string(endung));
}

std::string Datenbaum::statistikdatei(std::string_view benutzer, std::string_view datum) const {
    return datei_im_ordner(statistikordner(benutzer), std::string(datum) + std::string(endung));
}

std::string Datenbaum::bilddatei(std::string_view benutzer, std::string_view dateiname) const {
    return datei_im_ordner(bilderordner(benutzer), dateiname);
}

bool ist_sicherer_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    if (name.front() == ' ' || name.front() == '.' || name.back() == ' ' || name.back() == '.') {
        return false;
    }
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127 ||
            std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            return false;
        }
    }
    // Leaves room for the ".exe" that a file of this name gets, in the file system's encoding.
    return zu_dateisystem(name).size() + endung.size() <= 255;
}

bool ist_tarnbarer_dateiname(std::string_view dateiname) {
    const CodecErgebnis getarnt = verschlüsseln(dateiname);
    return getarnt && zu_dateisystem(getarnt.text).size() <= 255;
}

bool ist_sicheres_datum(std::string_view datum) {
    return datum.empty() || ist_sicherer_name(datum);
}

bool ist_gültiger_benutzername(std::string_view name) {
    return ist_sicherer_name(name) && !gleich_ohne_fall(name, "Ordner");
}

} // namespace velmora
