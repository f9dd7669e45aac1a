// Times the word search of the search window over a generated folder of dream files against
// `grep -rlF` for the encoded word over the same files, and prints both and their ratio.
//
//   bench_search [files] [rounds]     (defaults: 10000 files, 7 rounds; the median counts)

#include "floor_search.h"

#include "platform/file_system.h"
#include "platform/text.h"
#include "search/folder_search.h"
#include "store/codecs.h"
#include "store/data_tree.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using Uhr = std::chrono::steady_clock;

constexpr const char* wort = "Haus";

// Words of a description; none of them holds the search word.
const std::vector<std::string> wörter = {
    "Ich",    "flog",   "über",   "einen",  "See",    "und",       "sah",     "den",
    "Mond",   "Wald",   "Treppe", "Schule", "Bruder", "plötzlich", "merkte",  "ich",
    "dass",   "es",     "ein",    "Traum",  "war",    "Wasser",    "Fenster", "hell",
    "dunkel", "Straße", "Zug",    "Brücke", "haus",   "Garten",    "Katze",   "laufen",
};

std::string zeile(std::mt19937& zufall, std::size_t länge) {
    std::string text;
    while (text.size() < länge) {
        if (!text.empty()) {
            text += ' ';
        }
        text += cp1252(wörter[zufall() % wörter.size()].c_str());
    }
    return text;
}

// A dream file of about 1 KB as the editor writes it; a hit holds the word once in its
// description, at a random place.
std::string traumdatei(std::mt19937& zufall, bool treffer) {
    std::string beschreibung = zeile(zufall, 880);
    if (treffer) {
        const std::size_t stelle = beschreibung.find(' ', zufall() % beschreibung.size());
        beschreibung.insert(stelle == std::string::npos ? beschreibung.size() : stelle,
                            std::string(" ") + wort);
    }
    const std::string felder[] = {"5.3.2008", "Montag",          cp1252("Klartraum"), "7",
                                  "Freude",   zeile(zufall, 20), beschreibung};
    std::string inhalt;
    for (const auto& feld : felder) {
        inhalt += encode(feld).text + "\r\n";
    }
    return inhalt;
}

double millisekunden(Uhr::duration dauer) {
    return std::chrono::duration<double, std::milli>(dauer).count();
}

// Runs grep over the folder and counts the files it names; -1 when it could not run.
long grep_laufen(const std::string& ordner, const std::string& muster) {
    return bench::boden_laufen({"grep", "-rlF", "--", muster, ordner});
}

} // namespace

int main(int argc, char** argv) {
    const int anzahl = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runden = argc > 2 ? std::atoi(argv[2]) : 7;
    if (anzahl <= 0 || runden <= 0) {
        std::fprintf(stderr, "usage: bench_search [files] [rounds]\n");
        return 2;
    }

    QTemporaryDir temp;
    if (!temp.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const std::string ordner = *aus_dateisystem(temp.path().toStdString());
    std::mt19937 zufall(2008);
    std::size_t bytes = 0;
    long erwartet = 0;
    for (int i = 0; i < anzahl; ++i) {
        const bool treffer = i % 4 == 0;
        erwartet += treffer ? 1 : 0;
        const std::string inhalt = traumdatei(zufall, treffer);
        bytes += inhalt.size();
        char name[32];
        std::snprintf(name, sizeof name, "%05d_traum.exe", i);
        if (!dateisystem::datei_schreiben(datei_im_ordner(ordner, name), inhalt)) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
    }
    const std::string muster = encode(wort).text;
    std::printf("%d dream files, %.0f bytes on average, %ld of them hold '%s'\n", anzahl,
                double(bytes) / anzahl, erwartet, wort);

    // One round of each first, so both read from the page cache.
    std::vector<double> velmora_zeiten, grep_zeiten;
    for (int runde = 0; runde <= runden; ++runde) {
        auto start = Uhr::now();
        const Wortsuche suche = wort_suchen(ordner, wort);
        const double velmora_ms = millisekunden(Uhr::now() - start);

        start = Uhr::now();
        const long grep_treffer = grep_laufen(ordner, muster);
        const double grep_ms = millisekunden(Uhr::now() - start);

        if (static_cast<long>(suche.treffer.size()) != erwartet ||
            suche.einträge.size() != static_cast<std::size_t>(anzahl) || grep_treffer != erwartet) {
            std::fprintf(stderr,
                         "wrong result: search %zu of %zu entries, grep %ld, expected %ld\n",
                         suche.treffer.size(), suche.einträge.size(), grep_treffer, erwartet);
            return 1;
        }
        if (runde > 0) {
            velmora_zeiten.push_back(velmora_ms);
            grep_zeiten.push_back(grep_ms);
        }
    }
    const double velmora_ms = bench::median(velmora_zeiten);
    const double grep_ms = bench::median(grep_zeiten);
    std::printf("word search:  %8.2f ms (median of %d rounds)\n", velmora_ms, runden);
    std::printf("grep -rlF:    %8.2f ms\n", grep_ms);
    std::printf("ratio:        %8.2f (goal: at most 1.50)\n", velmora_ms / grep_ms);
    return 0;
}
