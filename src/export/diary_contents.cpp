#include "export/diary_contents.h"

#include "platform/text.h"
#include "store/diary_reader.h"
#include "store/dream_file.h"
#include "store/dream_list.h"

#include <algorithm>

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
    const auto namen = tagebuch_ordner(baum, benutzer);
    if (!namen) {
        return std::nullopt;
    }
    std::vector<Exportordner> ordner;
    for (const std::string& name : *namen) {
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
