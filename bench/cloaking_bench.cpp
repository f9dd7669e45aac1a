// Times the cloaking and the uncloaking pass through the tool frame the program uses (listing,
// result list, pass), and beside them the bare floor of the same file work on an identical tree,
// alternating, and prints both and their ratio. Then a save into a full folder against a save
// into an empty one.
//
//   bench_cloaking [files] [folders] [rounds]     (defaults: 10000 20 3)

#include "bench_tree.h"
#include "floor_pass.h"

#include "cloaking/ui/tool_frame.h"
#include "editor/dream_save.h"
#include "platform/file_system.h"
#include "store/data_tree.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <iostream>

using namespace velmora;
namespace fs = std::filesystem;

namespace {

struct Zeiten {
    double programm = 0;
    double boden = 0;
};

double programm_durchlauf(Werkzeugrahmen& rahmen, const std::string& start, bool verschlüsseln) {
    return bench::messen([&] {
        rahmen.pfad_txt->setText(QString::fromStdString(start));
        rahmen.Auflisten_cmd->click();
        (verschlüsseln ? rahmen.Verschlüsseln_cmd : rahmen.Entschlüsseln_cmd)->click();
    });
}

double boden_durchlauf(const fs::path& traumordner, bool verschlüsseln, int erwartet) {
    int anzahl = 0;
    const double zeit = bench::messen([&] {
        anzahl = bench::boden_durchlauf(::open(traumordner.c_str(), O_RDONLY | O_DIRECTORY),
                                        verschlüsseln);
    });
    if (anzahl != erwartet) {
        std::cerr << "floor renamed " << anzahl << " of " << erwartet << "\n";
    }
    return zeit;
}

void zeile(const char* was, const Zeiten& z) {
    std::printf("%-10s program %9.1f ms   floor %9.1f ms   ratio %5.2f\n", was, z.programm, z.boden,
                z.programm / z.boden);
}

void durchläufe_messen(int dateien, int ordner, int runden) {
    QTemporaryDir temp;
    const std::string anker = dateisystem::anker_setzen(temp.path().toStdString());
    const fs::path nativ = dateisystem::auflösen(anker);
    const fs::path programm_baum = nativ / "Raderez/Bench/Traumordner";
    const fs::path boden_baum = nativ / "Boden/Traumordner";
    bench::baum_anlegen(programm_baum, dateien, ordner);
    bench::baum_anlegen(boden_baum, dateien, ordner);
    ::sync();

    Werkzeugrahmen rahmen(nullptr);
    const std::string start = anker + "/Raderez/Bench/Traumordner";
    Zeiten verschlüsseln;
    Zeiten entschlüsseln;
    for (int runde = 0; runde < runden; ++runde) {
        // Alternating who goes first, so neither profits from the other's warm caches alone.
        const bool programm_zuerst = runde % 2 == 0;
        Zeiten v;
        Zeiten e;
        if (programm_zuerst) {
            v.programm = programm_durchlauf(rahmen, start, true);
            v.boden = boden_durchlauf(boden_baum, true, dateien);
            e.programm = programm_durchlauf(rahmen, start, false);
            e.boden = boden_durchlauf(boden_baum, false, dateien);
        } else {
            v.boden = boden_durchlauf(boden_baum, true, dateien);
            v.programm = programm_durchlauf(rahmen, start, true);
            e.boden = boden_durchlauf(boden_baum, false, dateien);
            e.programm = programm_durchlauf(rahmen, start, false);
        }
        if (rahmen.nicht_umbenannt() != 0) {
            std::cerr << rahmen.nicht_umbenannt() << " files not renamed by the program\n";
        }
        // The best round of each: the least disturbed by the rest of the machine.
        if (runde == 0 || v.programm < verschlüsseln.programm) {
            verschlüsseln.programm = v.programm;
        }
        if (runde == 0 || v.boden < verschlüsseln.boden) {
            verschlüsseln.boden = v.boden;
        }
        if (runde == 0 || e.programm < entschlüsseln.programm) {
            entschlüsseln.programm = e.programm;
        }
        if (runde == 0 || e.boden < entschlüsseln.boden) {
            entschlüsseln.boden = e.boden;
        }
    }
    std::printf("%d dream files in %d folders, best of %d rounds\n", dateien, ordner, runden);
    zeile("cloak", verschlüsseln);
    zeile("uncloak", entschlüsseln);
}

struct Speicherzeiten {
    double erste = 0;  // the first save: a large folder is read for the new name
    double mittel = 0; // all saves
};

// The first and the mean time of `anzahl` saves of new dreams into a folder that holds `vorher`
// dreams.
Speicherzeiten speichern_messen(int vorher, int anzahl) {
    QTemporaryDir temp;
    const std::string anker = dateisystem::anker_setzen(temp.path().toStdString());
    const Datenbaum baum(anker);
    const fs::path nativ = dateisystem::auflösen(anker);
    fs::create_directories(nativ / "Raderez/Bench/Statistiken");
    bench::baum_anlegen(nativ / "Raderez/Bench/Traumordner", vorher, 1);
    Programmzustand zustand;
    zustand.aktueller_benutzer = "Bench";
    zustand.aktueller_ordner = "Ordner_0";
    const Traumeintrag eintrag{"5.3.2008", "Montag", "Klartraum",          "7",
                               "Freude",   "Flug",   std::string(900, 'b')};
    Speicherzeiten zeiten;
    for (int i = 0; i < anzahl; ++i) {
        zustand.aktueller_titel = "neu_" + std::to_string(i);
        const double zeit =
            bench::messen([&] { traum_ablegen(baum, zustand, eintrag, [] { return false; }); });
        if (i == 0) {
            zeiten.erste = zeit;
        }
        zeiten.mittel += zeit / anzahl;
    }
    return zeiten;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int dateien = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int ordner = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const int runden = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    durchläufe_messen(dateien, ordner, runden);

    // Alternating, and the best of the rounds.
    Speicherzeiten leer;
    Speicherzeiten voll;
    for (int runde = 0; runde < runden; ++runde) {
        const auto l = speichern_messen(0, 50);
        const auto v = speichern_messen(5000, 50);
        leer.erste = runde == 0 ? l.erste : std::min(leer.erste, l.erste);
        leer.mittel = runde == 0 ? l.mittel : std::min(leer.mittel, l.mittel);
        voll.erste = runde == 0 ? v.erste : std::min(voll.erste, v.erste);
        voll.mittel = runde == 0 ? v.mittel : std::min(voll.mittel, v.mittel);
    }
    std::printf(
        "save      into an empty folder %6.2f ms   into 5,000 dreams %6.2f ms   ratio %5.2f "
        "(mean of 50 saves; goal: at most 1.50)\n",
        leer.mittel, voll.mittel, voll.mittel / leer.mittel);
    std::printf(
        "          the first save       %6.2f ms                     %6.2f ms   ratio %5.2f\n",
        leer.erste, voll.erste, voll.erste / leer.erste);
    return 0;
}
