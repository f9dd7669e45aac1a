#include "export/diary_export.h"

#include "export/diary_csv.h"
#include "export/diary_html.h"
#include "platform/file_system.h"
#include "platform/write_folder.h"
#include "store/dream_values.h"
#include "store/picture_file.h"
#include "store/sign_inventory.h"

#include <map>

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct Bildablage {
    std::string pfad; // relative to the export folder; empty when there is none
    int breite = 0;
    int höhe = 0;
};

// The export folder and its two sub-folders, which the export has just made: every file goes in
// under its exact, new name, and no file is synced by itself.
struct Exportablage {
    dateisystem::Schreibordner wurzel;
    dateisystem::Schreibordner träume;
    dateisystem::Schreibordner bilder;

    static std::optional<Exportablage> anlegen(const fs::path& ordner) {
        auto wurzel = dateisystem::Schreibordner::öffnen(ordner);
        auto träume = wurzel ? wurzel->unterordner_anlegen("traeume") : std::nullopt;
        auto bilder = träume ? wurzel->unterordner_anlegen("bilder") : std::nullopt;
        if (!bilder) {
            return std::nullopt;
        }
        return Exportablage{std::move(*wurzel), std::move(*träume), std::move(*bilder)};
    }

    // `relativ` as Exportnamen gives it: "traeume/flug.html", "bilder/flug.png" or a name of
    // the export folder itself.
    bool schreiben(std::string_view relativ, std::string_view inhalt) const {
        const auto trenner = relativ.find('/');
        if (trenner == std::string_view::npos) {
            return wurzel.schreiben(std::string(relativ), inhalt);
        }
        const std::string_view ordner = relativ.substr(0, trenner);
        const std::string name(relativ.substr(trenner + 1));
        if (ordner == "traeume") {
            return träume.schreiben(name, inhalt);
        }
        return ordner == "bilder" && bilder.schreiben(name, inhalt);
    }

    // A stopped or failed export leaves no hidden temporary file of ours in the folder the user
    // is told to delete.
    void aufräumen() const {
        for (const auto* ordner : {&wurzel, &träume, &bilder}) {
            ordner->zwischendateien_entfernen();
        }
    }
};

class Export {
  public:
    Export(const Datenbaum& baum, std::string_view benutzer, const Exportablage& ablage,
           const Exportwerkzeuge& werkzeuge)
        : baum_(baum), benutzer_(benutzer), ablage_(ablage), werkzeuge_(werkzeuge) {}

    // Reads the dream and writes its page and its picture; false on a failed write.
    bool traum(const std::string& ordner, Exporttraum& traum) {
        traum_lesen(baum_, benutzer_, ordner, traum);
        if (!traum.eintrag) {
            ++bericht.beschädigt;
            return true;
        }
        traumzeichen.traum(traum.eintrag->traumzeichen, traumart_von(traum.eintrag->traumart),
                           traum.tag);
        const auto bild = bild_ablegen(traum);
        if (!bild) {
            return false;
        }
        traum.bild = bild->pfad;
        traum.bildbreite = bild->breite;
        traum.bildhöhe = bild->höhe;
        traum.seite = namen_.vergeben("traeume", traum.titel, ".html");
        if (!ablage_.schreiben(traum.seite, traumseite(benutzer_, ordner, traum))) {
            return false;
        }
        ++bericht.träume;
        return true;
    }

    Exportbericht bericht;
    Traumzeicheninventar traumzeichen;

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
                if (!ablage_.schreiben(ablage.pfad, png->daten)) {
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
    const Exportablage& ablage_;
    const Exportwerkzeuge& werkzeuge_;
    Exportnamen namen_;
    std::map<std::string, Bildablage> bilder_;
};

} // namespace

Exportbericht tagebuch_exportieren(const Datenbaum& baum, std::string_view benutzer,
                                   std::vector<Exportordner> ordner, const fs::path& exportordner,
                                   const Kalendertag& heute, const Exportwerkzeuge& werkzeuge) {
    Exportbericht bericht;
    const auto ablage = Exportablage::anlegen(exportordner);
    if (!ablage || !ablage->schreiben(stilvorlage_name, stilvorlage())) {
        if (ablage) {
            ablage->aufräumen();
        }
        bericht.ausgang = Exportausgang::schreibfehler;
        return bericht;
    }
    Export export_(baum, benutzer, *ablage, werkzeuge);
    const auto ende = [&](Exportausgang ausgang) {
        export_.bericht.ausgang = ausgang;
        if (ausgang != Exportausgang::fertig) {
            ablage->aufräumen();
        }
        return export_.bericht;
    };
    const int gesamt = anzahl_träume(ordner);
    int erledigt = 0;
    if (!werkzeuge.weiter(erledigt, gesamt)) {
        return ende(Exportausgang::abgebrochen);
    }
    for (Exportordner& o : ordner) {
        for (Exporttraum& traum : o.träume) {
            if (!export_.traum(o.name, traum)) {
                return ende(Exportausgang::schreibfehler);
            }
            if (!werkzeuge.weiter(++erledigt, gesamt)) {
                return ende(Exportausgang::abgebrochen);
            }
        }
        nach_datum_ordnen(o.träume);
    }
    if (!ablage->schreiben("index.html", inhaltsseite(benutzer, ordner, heute)) ||
        !ablage->schreiben("traeume.csv", traumtabelle(ordner)) ||
        !ablage->schreiben("traumzeichen.csv",
                           traumzeichentabelle(export_.traumzeichen.zeilen()))) {
        return ende(Exportausgang::schreibfehler);
    }
    // Once for the whole export, before the user is told it is complete.
    if (!ablage->wurzel.synchronisieren()) {
        return ende(Exportausgang::schreibfehler);
    }
    return ende(Exportausgang::fertig);
}

} // namespace velmora
