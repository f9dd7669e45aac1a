// Times the export of a diary against its floor: `cp -r` of the dream folders and ImageMagick's
// `convert` of each picture to PNG, the same file work without the pages. Both run on the same
// tree, alternating, and the best round of each is printed with their ratio.
//
//   bench_export [dreams] [folders] [pictures] [rounds]     (defaults: 10000 20 200 3)

#include "bench_tree.h"

#include "export/diary_contents.h"
#include "export/diary_export.h"
#include "export/export_folder.h"
#include "export/ui/export_start.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "store/codecs.h"
#include "store/data_tree.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// The process environment, handed to every child so that `cp` and `convert` are found on the same
// PATH as this program's.
extern char** environ;

using namespace velmora;
namespace fs = std::filesystem;

namespace {

const std::string benutzer = "Bench";

// The distribution's own ImageMagick, not a stand-in that some PATH puts before it.
std::string convert_programm() {
    return ::access("/usr/bin/convert", X_OK) == 0 ? "/usr/bin/convert" : "convert";
}

// Runs the command in `argumente`, looking up its first word on PATH, and waits for it; true only
// when the child was started, ended by itself and returned 0. The pointers point into the strings
// of the by-value vector, which lives until the call returns.
bool ausführen(std::vector<std::string> argumente) {
    std::vector<char*> zeiger;
    for (auto& a : argumente) {
        zeiger.push_back(a.data());
    }
    zeiger.push_back(nullptr);
    pid_t kind = 0;
    // A nonzero result means the child never started, so there is nothing to wait for.
    if (posix_spawnp(&kind, zeiger[0], nullptr, nullptr, zeiger.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file that cannot be opened is skipped without a message; the export's check of its counts will
// show it.
void schreiben(const fs::path& pfad, const std::string& inhalt) {
    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        std::fwrite(inhalt.data(), 1, inhalt.size(), f);
        std::fclose(f);
    }
}

// A dream file of about 1 KB as the editor writes it.
std::string traumdatei(int nummer) {
    // The description is grown to at least 900 bytes; with the six short fields the file comes to
    // about 1 KB.
    std::string beschreibung = "Ich flog über den See und sah das Haus am Ufer. ";
    while (beschreibung.size() < 900) {
        beschreibung += "Dann wurde es dunkel, und ich merkte, dass ich träumte. ";
    }
    // The date follows the number, e.g. dream 30 gives 3.7.2008, since 30 % 28 + 1 = 3 and 30 % 12
    // + 1 = 7.
    const std::string felder[] = {std::to_string(nummer % 28 + 1) + "." +
                                      std::to_string(nummer % 12 + 1) + ".2008",
                                  "Montag",
                                  "Klartraum",
                                  std::to_string(nummer % 11),
                                  "Freude",
                                  "Fliegen und Wasser",
                                  beschreibung};
    std::string inhalt;
    for (const auto& feld : felder) {
        // Each field is brought into the file encoding and ends with CRLF, the line ending the
        // dream files use.
        inhalt += encode(*aus_dateisystem(feld)).text + "\r\n";
    }
    return inhalt;
}

// A picture of 300 x 400 pixels as the picture window stores it: a Windows bitmap.
std::string bild() {
    // A pattern that varies with every pixel, so the bitmap is not trivially compressible and PNG
    // encoding does real work.
    QImage bild(300, 400, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            bild.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        }
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    // The bitmap is written once into memory; `anlegen` copies the same bytes into every picture
    // file.
    QImageWriter(&puffer, "BMP").write(bild);
    return daten.toStdString();
}

// The tree lives in `temp` and is removed with it; `bilder` keeps the picture paths for the
// floor's `convert` calls.
struct Baum {
    QTemporaryDir temp;
    std::string anker;
    fs::path nativ;
    std::vector<fs::path> bilder;
};

// The user's tree with plain writes, no sync for each file.
void anlegen(Baum& baum, int träume, int ordner, int bilder) {
    baum.anker = dateisystem::anker_setzen(baum.temp.path().toStdString());
    baum.nativ = dateisystem::auflösen(baum.anker);
    const fs::path benutzerordner = baum.nativ / "Raderez" / benutzer;
    for (const char* teil : {"Traumordner", "Statistiken", "Bilder"}) {
        fs::create_directories(benutzerordner / teil);
    }
    std::string liste;
    for (int o = 0; o < ordner; ++o) {
        liste += "Ordner_" + std::to_string(o) + "\r\n";
        fs::create_directory(benutzerordner / "Traumordner" / ("Ordner_" + std::to_string(o)));
    }
    schreiben(benutzerordner / "Ordner.exe", liste);
    // Dreams are dealt out round-robin: dream i goes into folder i % ordner.
    for (int i = 0; i < träume; ++i) {
        schreiben(benutzerordner / "Traumordner" / ("Ordner_" + std::to_string(i % ordner)) /
                      (bench::titel(i) + ".exe"),
                  traumdatei(i));
    }
    const std::string bmp = bild();
    for (int b = 0; b < bilder; ++b) {
        const fs::path pfad =
            benutzerordner / "Bilder" / (bench::titel(b * träume / bilder) + ".exe");
        schreiben(pfad, bmp);
        baum.bilder.push_back(pfad);
    }
}

double programm_messen(const Baum& baum, const fs::path& ziel, int träume, int bilder) {
    const Datenbaum datenbaum(baum.anker);
    Exportbericht bericht;
    // Listing and creating the export folder are timed with the export. When either fails, the
    // lambda returns early and the default report fails the check below.
    const double zeit = bench::messen([&] {
        auto ordner = tagebuch_auflisten(datenbaum, benutzer);
        const auto exportordner = exportordner_anlegen(ziel, benutzer, {2024, 5, 1});
        if (!ordner || !exportordner) {
            return;
        }
        bericht = tagebuch_exportieren(datenbaum, benutzer, std::move(*ordner), *exportordner,
                                       {2024, 5, 1}, {png_aus, [](int, int) { return true; }});
    });
    if (bericht.ausgang != Exportausgang::fertig || bericht.träume != träume ||
        bericht.bilder != bilder) {
        std::fprintf(stderr, "export: %d dreams, %d pictures, outcome %d\n", bericht.träume,
                     bericht.bilder, static_cast<int>(bericht.ausgang));
    }
    return zeit;
}

// The same file work without pages: one recursive copy of the dream folders and one `convert` per
// picture into `bilder`.
double boden_messen(const Baum& baum, const fs::path& ziel) {
    fs::create_directories(ziel / "bilder");
    const std::string convert = convert_programm();
    bool gelungen = true;
    const double zeit = bench::messen([&] {
        gelungen =
            ausführen({"cp", "-r", (baum.nativ / "Raderez" / benutzer / "Traumordner").string(),
                       (ziel / "traeume").string()});
        for (const auto& pfad : baum.bilder) {
            // `ausführen` comes before `&&`, so every picture is still converted after one fails,
            // while `gelungen` stays false.
            gelungen =
                ausführen(
                    {convert, "bmp:" + pfad.string(),
                     "png:" + (ziel / "bilder" / (pfad.stem().string() + ".png")).string()}) &&
                gelungen;
        }
    });
    if (!gelungen) {
        std::fprintf(stderr, "the floor failed: is ImageMagick installed?\n");
    }
    return zeit;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int träume = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int ordner = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    // Pictures are clamped to between 0 and the number of dreams, so no two pictures get the same
    // title.
    const int bilder = argc > 3 ? std::clamp(std::atoi(argv[3]), 0, träume) : 200;
    const int runden = argc > 4 ? std::max(1, std::atoi(argv[4])) : 3;

    Baum baum;
    const double aufbau = bench::messen([&] { anlegen(baum, träume, ordner, bilder); });
    std::printf("%d dreams in %d folders, %d pictures of 300 x 400 (set up in %.0f ms); floor "
                "with %s\n",
                träume, ordner, bilder, aufbau, convert_programm().c_str());

    QTemporaryDir ziele;
    double programm = 0;
    double boden = 0;
    for (int runde = 0; runde < runden; ++runde) {
        // Each round writes into a fresh folder of its own and removes it at the end, so no run
        // exports over an earlier one.
        const fs::path ziel = fs::path(ziele.path().toStdString()) / std::to_string(runde);
        fs::create_directories(ziel / "programm");
        double p = 0;
        double b = 0;
        // Alternating who goes first, so neither profits from the other's warm caches alone.
        if (runde % 2 == 0) {
            p = programm_messen(baum, ziel / "programm", träume, bilder);
            b = boden_messen(baum, ziel / "boden");
        } else {
            b = boden_messen(baum, ziel / "boden");
            p = programm_messen(baum, ziel / "programm", träume, bilder);
        }
        // The fastest round of each is kept, as the one least disturbed by the rest of the
        // machine.
        programm = runde == 0 ? p : std::min(programm, p);
        boden = runde == 0 ? b : std::min(boden, b);
        fs::remove_all(ziel);
    }
    std::printf("export    program %9.1f ms   floor %9.1f ms   ratio %5.2f (goal: at most 2.00)\n",
                programm, boden, programm / boden);
    return 0;
}
