#include "export/diary_export.h"

#include "export/diary_csv.h"
#include "export/diary_html.h"
#include "platform/file_system.h"
#include "store/picture_file.h"

#include <map>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The export folder is made an anchor of the file-system layer: its files are written whole and
// atomically as the data tree's are, a full disk shows as a failure, and no link that someone put
// into the folder is followed.
bool schreiben(const std::string& wurzel, std::string_view relativ, std::string_view inhalt) {
    return dateisystem::datei_schreiben(datei_im_ordner(wurzel, relativ), inhalt);
}

struct Bildablage {
    std::string pfad; // relative to the export folder; empty when there is none
    int breite = 0;
    int höhe = 0;
};

class Export {
  public:
    Export(const Datenbaum& baum, std::string_view benutzer, std::string ziel,
           const Exportwerkzeuge& werkzeuge)
        : baum_(baum), benutzer_(benutzer), ziel_(std::move(ziel)), werkzeuge_(werkzeuge) {}

    // Reads the dream and writes its page and its picture; false on a failed write.
    bool traum(const std::string& ordner, Exporttraum& traum) {
        traum_lesen(baum_, benutzer_, ordner, traum);
        if (!traum.eintrag) {
            ++bericht.beschädigt;
            return true;
        }
        const auto bild = bild_ablegen(traum);
        if (!bild) {
            return false;
        }
        traum.bild = bild->pfad;
        traum.bildbreite = bild->breite;
        traum.bildhöhe = bild->höhe;
        traum.seite = namen_.vergeben("traeume", traum.titel, ".html");
        if (!schreiben(ziel_, traum.seite, traumseite(benutzer_, ordner, traum))) {
            return false;
        }
        ++bericht.träume;
        return true;
    }

    Exportbericht bericht;

  private:
    // Two dreams of one title share one picture file, and so one PNG. nullopt on a failed write.
    std::optional<Bildablage> bild_ablegen(const Exporttraum& traum) {
        if (auto bekannt = bilder_.find(traum.dateiname); bekannt != bilder_.end()) {
            return bekannt->second;
        }
        Bildablage ablage;
        const std::string quelle = baum_.bilddatei(benutzer_, traum.dateiname);
        if (const auto daten = bilddatei_lesen(quelle)) {
            if (const auto png = werkzeuge_.als_png(daten.inhalt)) {
                ablage = {namen_.vergeben("bilder", traum.titel, ".png"), png->breite, png->höhe};
                if (!schreiben(ziel_, ablage.pfad, png->daten)) {
                    return std::nullopt;
                }
                ++bericht.bilder;
            } else {
                ++bericht.bilder_unlesbar;
            }
        } else if (daten.fehler != dateisystem::Lesefehler::fehlt) {
            ++bericht.bilder_unlesbar;
        }
        bilder_[traum.dateiname] = ablage;
        return ablage;
    }

    const Datenbaum& baum_;
    std::string benutzer_;
    std::string ziel_;
    const Exportwerkzeuge& werkzeuge_;
    Exportnamen namen_;
    std::map<std::string, Bildablage> bilder_;
};

} // namespace

Exportbericht tagebuch_exportieren(const Datenbaum& baum, std::string_view benutzer,
                                   std::vector<Exportordner> ordner, const fs::path& exportordner,
                                   const Kalendertag& heute, const Exportwerkzeuge& werkzeuge) {
    const std::string wurzel = dateisystem::anker_setzen(exportordner);
    Export export_(baum, benutzer, wurzel, werkzeuge);
    Exportbericht& bericht = export_.bericht;
    if (!dateisystem::ordner_erstellen(datei_im_ordner(wurzel, "traeume")) ||
        !dateisystem::ordner_erstellen(datei_im_ordner(wurzel, "bilder")) ||
        !schreiben(wurzel, stilvorlage_name, stilvorlage())) {
        bericht.ausgang = Exportausgang::schreibfehler;
        return bericht;
    }
    const int gesamt = anzahl_träume(ordner);
    int erledigt = 0;
    if (!werkzeuge.weiter(erledigt, gesamt)) {
        bericht.ausgang = Exportausgang::abgebrochen;
        return bericht;
    }
    for (Exportordner& o : ordner) {
        for (Exporttraum& traum : o.träume) {
            if (!export_.traum(o.name, traum)) {
                bericht.ausgang = Exportausgang::schreibfehler;
                return bericht;
            }
            if (!werkzeuge.weiter(++erledigt, gesamt)) {
                bericht.ausgang = Exportausgang::abgebrochen;
                return bericht;
            }
        }
        nach_datum_ordnen(o.träume);
    }
    if (!schreiben(wurzel, "index.html", inhaltsseite(benutzer, ordner, heute)) ||
        !schreiben(wurzel, "traeume.csv", traumtabelle(ordner))) {
        bericht.ausgang = Exportausgang::schreibfehler;
    }
    return bericht;
}

} // namespace velmora
