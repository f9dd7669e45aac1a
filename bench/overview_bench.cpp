// Times the overview ("Überblick…" in the library window) over a generated diary: its one reading
// of every dream file with all its counting, on one and on two threads, against a bare floor that
// reads the same files, a C loop of opendir, readdir, open, read and close over the folders of
// the folder list. Prints the medians and the ratios. Then the same through the window: from its
// opening until its three pages are filled, and the longest time the window did not answer
// meanwhile (a timer that should fire every 10 ms). Without a display the window runs offscreen.
//
// The dream signs are those of a diary (a few dozen, recurring) or, with "wörter" as the fourth
// argument, twenty characters of random words: nearly every dream its own signs, the most the
// inventory can be asked to hold.
//
//   bench_overview [files] [folders] [rounds] [liste|wörter]     (defaults: 100000 20 5 liste)

#include "overview/diary_overview.h"
#include "overview/ui/overview_window.h"
#include "session/ui/session.h"
#include "store/data_tree.h"

#include "bench_tree.h"
#include "diary_tree.h"
#include "floor_search.h"

#include "platform/file_system.h"
#include "platform/ui/qt_dialogs.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace velmora;
namespace fs = std::filesystem;

constexpr const char* benutzer = "Bench";

// The floor: every plain file of every dream folder read whole, nothing done with its bytes.
// Returns the files read.
long boden_lesen(const fs::path& traumordner, int ordner) {
    long dateien = 0;
    static char puffer[1 << 16];
    for (int o = 0; o < ordner; ++o) {
        const std::string pfad = (traumordner / ("Ordner_" + std::to_string(o))).string();
        DIR* liste = ::opendir(pfad.c_str());
        if (!liste) {
            continue;
        }
        const int ordner_fd = ::dirfd(liste);
        while (const dirent* e = ::readdir(liste)) {
            if (e->d_type != DT_REG || e->d_name[0] == '.') {
                continue;
            }
            const int fd = ::openat(ordner_fd, e->d_name, O_RDONLY | O_NOFOLLOW);
            if (fd < 0) {
                continue;
            }
            while (::read(fd, puffer, sizeof puffer) > 0) {
            }
            ::close(fd);
            ++dateien;
        }
        ::closedir(liste);
    }
    return dateien;
}

struct Lauf {
    double ms = 0;
    long träume = 0;
    std::size_t zeichen = 0;
};

Lauf berechnen(const Datenbaum& baum, int fäden) {
    Lauf lauf;
    Überblickslauf überblickslauf;
    überblickslauf.fäden = fäden;
    Tagebuchüberblick ü;
    lauf.ms = bench::messen([&] {
        ü = überblick_berechnen(baum, benutzer, {2019, 12, 31}, überblickslauf);
    });
    lauf.träume = ü.träume;
    lauf.zeichen = ü.traumzeichen.size();
    return lauf;
}

struct Fensterlauf {
    double ms = 0;            // from the opening until the pages are filled
    double längste_pause = 0; // the longest time between two beats of a 10 ms timer
    long träume = 0;
};

Fensterlauf im_fenster(Sitzung& sitzung, QWidget& öffner) {
    Fensterlauf lauf;
    QEventLoop schleife;
    QTimer schlag;
    auto letzter = bench::Uhr::now();
    const auto anfang = letzter;
    Überblick* fenster = nullptr;
    QObject::connect(&schlag, &QTimer::timeout, [&] {
        const auto jetzt = bench::Uhr::now();
        lauf.längste_pause = std::max(lauf.längste_pause, bench::millisekunden(jetzt - letzter));
        letzter = jetzt;
        if (fenster && !fenster->rechnet()) {
            schleife.quit();
        }
    });
    schlag.start(10);
    fenster = &überblick_öffnen(sitzung, öffner);
    // The opening itself counts as a time the window did not answer.
    lauf.längste_pause = bench::millisekunden(bench::Uhr::now() - anfang);
    letzter = bench::Uhr::now();
    schleife.exec();
    lauf.ms = bench::millisekunden(bench::Uhr::now() - anfang);
    lauf.träume = fenster->überblick().träume;
    fenster->schließen_cmd->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return lauf;
}

} // namespace

int main(int argc, char** argv) {
    const int dateien = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int ordner = argc > 2 ? std::atoi(argv[2]) : 20;
    const int runden = argc > 3 ? std::atoi(argv[3]) : 5;
    const std::string form = argc > 4 ? argv[4] : "liste";
    if (dateien <= 0 || ordner <= 0 || runden <= 0 || (form != "liste" && form != "wörter")) {
        std::fprintf(stderr, "usage: bench_overview [files] [folders] [rounds] [liste|wörter]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const auto tagebuch = bench::benchtagebuch_anlegen(
        benutzer, dateien, ordner,
        form == "liste" ? bench::Traumzeichenform::liste : bench::Traumzeichenform::wörter);
    if (!tagebuch) {
        return 1;
    }
    const bench::Tagebuchbaum& baum = tagebuch->baum;
    const Datenbaum datenbaum(tagebuch->anker);
    std::vector<double> zeiten_einer, zeiten_zwei, boden_zeiten;
    std::size_t zeichen = 0;
    // One round of each first, so all read from the page cache; then alternating.
    for (int runde = 0; runde <= runden; ++runde) {
        const Lauf einer = berechnen(datenbaum, 1);
        const Lauf zwei = berechnen(datenbaum, 2);
        long gelesen = 0;
        const double boden_ms =
            bench::messen([&] { gelesen = boden_lesen(baum.traumordner, ordner); });
        if (einer.träume != dateien || zwei.träume != dateien || gelesen != dateien) {
            std::fprintf(stderr,
                         "wrong result: %ld and %ld dreams counted, floor read %ld files; "
                         "expected %d\n",
                         einer.träume, zwei.träume, gelesen, dateien);
            return 1;
        }
        zeichen = einer.zeichen;
        if (runde > 0) {
            zeiten_einer.push_back(einer.ms);
            zeiten_zwei.push_back(zwei.ms);
            boden_zeiten.push_back(boden_ms);
        }
    }
    const double boden_ms = bench::median(boden_zeiten);
    std::printf("%zu different dream signs (%s)\n", zeichen, form.c_str());
    std::printf("medians of %d rounds\n", runden);
    const auto zeile = [&](const char* was, double ms) {
        std::printf("%-30s %8.1f ms   / floor %5.2f\n", was, ms, ms / boden_ms);
    };
    zeile("overview, 2 threads", bench::median(zeiten_zwei));
    zeile("overview, 1 thread", bench::median(zeiten_einer));
    std::printf("%-30s %8.1f ms\n", "floor (C read loop)", boden_ms);

    QtDialoge dialoge;
    Sitzung sitzung(datenbaum, dialoge, [] {});
    sitzung.zustand.aktueller_benutzer = benutzer;
    QWidget öffner;
    öffner.show();
    std::vector<double> fenster_zeiten, pausen;
    for (int runde = 0; runde <= runden; ++runde) {
        const Fensterlauf lauf = im_fenster(sitzung, öffner);
        if (lauf.träume != dateien) {
            std::fprintf(stderr, "wrong result in the window: %ld dreams, expected %d\n",
                         lauf.träume, dateien);
            return 1;
        }
        if (runde > 0) {
            fenster_zeiten.push_back(lauf.ms);
            pausen.push_back(lauf.längste_pause);
        }
    }
    zeile("in the window, to the pages", bench::median(fenster_zeiten));
    std::printf("%-30s %8.1f ms (goal: at most 100; worst round %.1f)\n",
                "longest without an answer", bench::median(pausen),
                *std::max_element(pausen.begin(), pausen.end()));
    std::printf("goal for the overview: at most 2.00 of the floor\n");
    return 0;
}
