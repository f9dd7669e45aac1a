#pragma once

#include "bench_tree.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "store/codecs.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <unistd.h>

// A whole diary for the benchmarks that read every dream: a user's folder list and dream folders
// with dream files as the editor writes them, of about 1 KB, dates over twenty years, every dream
// type, every intensity, dream signs of one of two forms. Every fourth dream holds "Haus" and the
// sea in some letter case; of the others, some hold only the sea and some only "haus".
namespace velmora::bench {

inline const char* const tagebuchwörter[] = {
    "Ich",    "flog",   "über",   "einen",  "See",    "und",       "sah",     "den",
    "Mond",   "Wald",   "Treppe", "Schule", "Bruder", "plötzlich", "merkte",  "ich",
    "dass",   "es",     "ein",    "Traum",  "war",    "Wasser",    "Fenster", "hell",
    "dunkel", "Straße", "Zug",    "Brücke", "Hund",   "Garten",    "Katze",   "laufen",
};

inline std::string text_aus(std::mt19937& zufall, std::size_t länge) {
    std::string text;
    while (text.size() < länge) {
        if (!text.empty()) {
            text += ' ';
        }
        text += cp1252(tagebuchwörter[zufall() % std::size(tagebuchwörter)]);
    }
    return text;
}

// Dream signs as a diary holds them: a few recurring oddities.
inline const char* const traumzeichenliste[] = {"Fliegen",
                                                "Zähne fallen aus",
                                                "Wasser",
                                                "Verfolgung",
                                                "Prüfung",
                                                "fremdes Haus",
                                                "Uhr geht falsch",
                                                "Licht geht nicht an",
                                                "Tote leben",
                                                "Schule",
                                                "Text ändert sich",
                                                "Spiegel",
                                                "Hände",
                                                "Fallen",
                                                "Tür",
                                                "zu spät",
                                                "nackt",
                                                "Telefon",
                                                "Treppe",
                                                "Zug",
                                                "Aufzug",
                                                "Tiere sprechen",
                                                "alte Wohnung",
                                                "Nebel",
                                                "zwei Monde",
                                                "Stromausfall",
                                                "Schwimmen",
                                                "Auto",
                                                "Brücke",
                                                "Feuer",
                                                "Bruder",
                                                "Mutter",
                                                "Kindheit",
                                                "Garten",
                                                "Wald",
                                                "Berge",
                                                "Meer",
                                                "Stadt",
                                                "Schnee",
                                                "Dunkelheit"};

// How the dream-sign field of the generated dreams looks.
enum class Traumzeichenform {
    wörter, // twenty characters of the description's words: nearly every dream its own signs
    liste,  // one to three signs of the list above, joined by " und ", in any letter case
};

inline std::string traumzeichen_aus(std::mt19937& zufall, Traumzeichenform form) {
    if (form == Traumzeichenform::wörter) {
        return text_aus(zufall, 20);
    }
    std::string zeichen;
    for (std::size_t n = 1 + zufall() % 3; n > 0; --n) {
        if (!zeichen.empty()) {
            zeichen += " und ";
        }
        std::string eines = cp1252(traumzeichenliste[zufall() % std::size(traumzeichenliste)]);
        if (zufall() % 10 == 0) {
            eines = klein(eines);
        }
        zeichen += eines;
    }
    return zeichen;
}

// The dream file of dream `i`.
inline std::string traumdatei(std::mt19937& zufall, int i,
                              Traumzeichenform form = Traumzeichenform::wörter) {
    static const char* const arten[] = {"Klartraum", "Trübtraum", "Präluzider Traum"};
    std::string beschreibung = text_aus(zufall, 860);
    const auto einfügen = [&](const std::string& wort) {
        const std::size_t stelle = beschreibung.find(' ', zufall() % beschreibung.size());
        beschreibung.insert(stelle == std::string::npos ? beschreibung.size() : stelle, " " + wort);
    };
    const char* const meere[] = {"Meer", "meer", "MEER", "Meeresrauschen"};
    if (i % 4 == 0) {
        einfügen("Haus");
        einfügen(meere[(i / 4) % 4]);
    } else if (i % 8 == 1) {
        einfügen("Meer");
    } else if (i % 8 == 3) {
        einfügen("haus");
    }
    const std::string felder[] = {std::to_string(1 + i % 28) + "." + std::to_string(1 + i % 12) +
                                      "." + std::to_string(2000 + i % 20),
                                  "Montag",
                                  cp1252(arten[i % 3]),
                                  std::to_string(i % 11),
                                  "Freude",
                                  traumzeichen_aus(zufall, form),
                                  beschreibung};
    std::string inhalt;
    for (const auto& feld : felder) {
        inhalt += encode(feld).text + "\r\n";
    }
    return inhalt;
}

struct Tagebuchbaum {
    std::filesystem::path traumordner; // native
    long mit_haus_und_meer = 0;        // dreams that hold "Haus" and the sea
    long davon_klarträume = 0;         // ... and of them the ones of type "Klartraum"
    std::size_t bytes = 0;
};

// The diary of `benutzer` below `programmordner`, written with plain writes and no sync: the tree
// is there in seconds.
inline Tagebuchbaum tagebuch_schreiben(const std::filesystem::path& programmordner,
                                       const char* benutzer, int dateien, int ordner,
                                       Traumzeichenform form = Traumzeichenform::wörter) {
    namespace fs = std::filesystem;
    Tagebuchbaum baum;
    const fs::path benutzerordner = programmordner / "Raderez" / benutzer;
    baum.traumordner = benutzerordner / "Traumordner";
    fs::create_directories(baum.traumordner);
    std::string liste;
    for (int o = 0; o < ordner; ++o) {
        const std::string name = "Ordner_" + std::to_string(o);
        fs::create_directory(baum.traumordner / name);
        liste += name + "\r\n";
    }
    if (std::FILE* f = std::fopen((benutzerordner / "Ordner.exe").c_str(), "wb")) {
        std::fwrite(liste.data(), 1, liste.size(), f);
        std::fclose(f);
    }
    std::mt19937 zufall(2008);
    for (int i = 0; i < dateien; ++i) {
        const std::string inhalt = traumdatei(zufall, i, form);
        baum.bytes += inhalt.size();
        baum.mit_haus_und_meer += i % 4 == 0 ? 1 : 0;
        baum.davon_klarträume += i % 4 == 0 && i % 3 == 0 ? 1 : 0;
        // Titles without the words above, which a search looks for in titles too.
        char name[32];
        std::snprintf(name, sizeof name, "%06d_traum.exe", i);
        const fs::path datei = baum.traumordner / ("Ordner_" + std::to_string(i % ordner)) / name;
        if (std::FILE* f = std::fopen(datei.c_str(), "wb")) {
            std::fwrite(inhalt.data(), 1, inhalt.size(), f);
            std::fclose(f);
        }
    }
    return baum;
}

// A benchmark's temporary program folder with the diary of `benutzer` in it.
struct Benchtagebuch {
    QTemporaryDir temp;
    std::string anker; // the program folder as the core takes it
    Tagebuchbaum baum;
};

// Writes the diary, syncs it once (the system would otherwise write it out while the rounds run)
// and prints the report's first line; nullptr when there is no temporary folder.
inline std::unique_ptr<Benchtagebuch>
benchtagebuch_anlegen(const char* benutzer, int dateien, int ordner,
                      Traumzeichenform form = Traumzeichenform::wörter) {
    auto tagebuch = std::make_unique<Benchtagebuch>();
    if (!tagebuch->temp.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return nullptr;
    }
    tagebuch->anker = dateisystem::anker_setzen(tagebuch->temp.path().toStdString());
    const auto anfang = Uhr::now();
    tagebuch->baum =
        tagebuch_schreiben(dateisystem::auflösen(tagebuch->anker), benutzer, dateien, ordner, form);
    ::sync();
    std::printf("%d dream files in %d folders, %.0f bytes on average, written in %.1f s\n", dateien,
                ordner, double(tagebuch->baum.bytes) / dateien,
                millisekunden(Uhr::now() - anfang) / 1000);
    return tagebuch;
}

} // namespace velmora::bench
