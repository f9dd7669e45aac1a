#include "export/diary_contents.h"

#include "platform/file_system.h"
#include "platform/text.h"
#include "store/dream_file.h"
#include "store/dream_list.h"
#include "store/folder_list.h"

#include <algorithm>
#include <unordered_set>

namespace velmora {
namespace {

// Long enough to tell titles apart, short enough for any file system with room to spare.
constexpr std::size_t längster_name = 80;

std::string ohne_endung(const std::string& dateiname) {
    if (dateiname.size() > endung.size() &&
        gleich_ohne_fall(std::string_view(dateiname).substr(dateiname.size() - endung.size()),
                         endung)) {
        return dateiname.substr(0, dateiname.size() - endung.size());
    }
    return dateiname;
}

std::string ascii_name(std::string_view titel) {
    std::string name;
    for (char c : klein(titel)) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '_' || c == '-') {
            name += c;
        } else if (u == 0xE4) {
            name += "ae";
        } else if (u == 0xF6) {
            name += "oe";
        } else if (u == 0xFC) {
            name += "ue";
        } else if (u == 0xDF) {
            name += "ss";
        } else if (name.empty() || name.back() != '_') {
            name += '_';
        }
    }
    name.resize(std::min(name.size(), längster_name));
    return name.empty() ? std::string("traum") : name;
}

} // namespace

std::optional<std::vector<Exportordner>> tagebuch_auflisten(const Datenbaum& baum,
                                                            std::string_view benutzer) {
    const std::string liste = baum.ordnerliste(benutzer);
    const auto namen = ordnerliste_lesen(liste);
    if (!namen) {
        // Only a list that is not there at all means a user without folders.
        if (dateisystem::datei_existiert(liste) || dateisystem::ordner_existiert(liste)) {
            return std::nullopt;
        }
        return std::vector<Exportordner>();
    }
    std::vector<Exportordner> ordner;
    // Each name once, whatever its letter case: looked up in a set, as a list of tens of thousands
    // of lines would take minutes compared name by name.
    std::unordered_set<std::string> gesehen;
    for (const std::string& name : *namen) {
        // Only a plain folder name may become part of a path: anything else could lead out of
        // the dream tree.
        if (!ist_sicherer_name(name) || !gesehen.insert(klein(name)).second) {
            continue;
        }
        Exportordner neu{name, {}};
        for (std::string& dateiname : traumliste(baum.traumordner_von(benutzer, name))) {
            Exporttraum traum;
            traum.titel = ohne_endung(dateiname);
            traum.dateiname = std::move(dateiname);
            neu.träume.push_back(std::move(traum));
        }
        ordner.push_back(std::move(neu));
    }
    return ordner;
}

int anzahl_träume(const std::vector<Exportordner>& ordner) {
    std::size_t anzahl = 0;
    for (const auto& o : ordner) {
        anzahl += o.träume.size();
    }
    return static_cast<int>(anzahl);
}

void traum_lesen(const Datenbaum& baum, std::string_view benutzer, std::string_view ordner,
                 Exporttraum& traum) {
    TraumdateiErgebnis gelesen =
        traumdatei_lesen(datei_im_ordner(baum.traumordner_von(benutzer, ordner), traum.dateiname));
    if (!gelesen) {
        traum.eintrag.reset();
        traum.tag.reset();
        return;
    }
    traum.tag = kalendertag(gelesen.eintrag.datum);
    traum.eintrag = std::move(gelesen.eintrag);
}

void nach_datum_ordnen(std::vector<Exporttraum>& träume) {
    std::stable_sort(träume.begin(), träume.end(), [](const auto& a, const auto& b) {
        if (a.tag && b.tag) {
            return *a.tag < *b.tag;
        }
        return a.tag.has_value() && !b.tag.has_value();
    });
}

std::string Exportnamen::vergeben(std::string_view ordner, std::string_view titel,
                                  std::string_view endung) {
    const std::string stamm = std::string(ordner) + "/" + ascii_name(titel);
    std::string name = stamm + std::string(endung);
    for (int nummer = 2; vergeben_.contains(name); ++nummer) {
        name = stamm + "-" + std::to_string(nummer) + std::string(endung);
    }
    vergeben_.insert(name);
    return name;
}

} // namespace velmora
