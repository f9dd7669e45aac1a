// Times the search through the whole diary over a generated diary: a two-word query without
// regard to case that a quarter of the dreams meet, once without and once with a dream-type
// filter, against two bare floors over the same tree, `LC_ALL=C grep -rlF` and `rg -l -F` for the
// encoded first word (both do less: one word, exact case). Prints the medians and the ratios, how
// soon the first dream is found, and the same search through the window: from "Suchen" to the
// first rows in its table and to the last. Without a display the window runs offscreen.
//
//   bench_diary_search [files] [folders] [rounds]     (defaults: 100000 20 5)

#include "search/diary_search.h"
#include "search/ui/diary_search_window.h"
#include "search/ui/result_table.h"
#include "session/ui/session.h"
#include "store/codecs.h"
#include "store/data_tree.h"

#include "bench_tree.h"
#include "diary_tree.h"
#include "floor_search.h"

#include "platform/file_system.h"
#include "platform/text.h"
#include "platform/ui/qt_dialogs.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace velmora;
namespace fs = std::filesystem;

constexpr const char* benutzer = "Bench";
constexpr const char* anfrage_text = "haus MEER";
constexpr const char* erstes_wort = "Haus";

struct Lauf {
    double ms = 0;
    double erster_ms = -1; // until the first dream was found
    long treffer = 0;
    long ordner = 0;
};

Lauf suchen(const Datenbaum& baum, const Suchanfrage& anfrage, int fäden) {
    Lauf lauf;
    const auto anfang = bench::Uhr::now();
    Suchlauf suchlauf;
    suchlauf.fäden = fäden;
    suchlauf.treffer = [&](Suchtreffer&&) {
        if (lauf.erster_ms < 0) {
            lauf.erster_ms = bench::millisekunden(bench::Uhr::now() - anfang);
        }
    };
    const Suchbericht bericht = tagebuch_durchsuchen(baum, benutzer, anfrage, suchlauf);
    lauf.ms = bench::millisekunden(bench::Uhr::now() - anfang);
    lauf.treffer = bericht.treffer;
    lauf.ordner = bericht.stand.ordner_gelesen;
    return lauf;
}

struct Fensterlauf {
    double erste_zeilen_ms = -1; // until the table shows the first rows
    double ms = 0;               // until the search is done and every row is in the table
    int zeilen = 0;
};

// The search as the user starts it: the words typed, "Suchen" pressed, the window's own event
// loop running; a light timer only looks when rows are there.
Fensterlauf im_fenster(Sitzung& sitzung, QWidget& öffner) {
    Tagebuchsuche& suche = tagebuchsuche_öffnen(sitzung, öffner);
    suche.suchbegriffe_txt->setText(QString::fromUtf8(anfrage_text));
    QApplication::processEvents();
    Fensterlauf lauf;
    QEventLoop schleife;
    QTimer schauen;
    const auto anfang = bench::Uhr::now();
    QObject::connect(&schauen, &QTimer::timeout, [&] {
        if (lauf.erste_zeilen_ms < 0 && suche.ergebnisse().rowCount() > 0) {
            lauf.erste_zeilen_ms = bench::millisekunden(bench::Uhr::now() - anfang);
        }
        if (!suche.läuft()) {
            schleife.quit();
        }
    });
    schauen.start(1);
    suche.suchen_cmd->click();
    schleife.exec();
    lauf.ms = bench::millisekunden(bench::Uhr::now() - anfang);
    lauf.zeilen = suche.ergebnisse().rowCount();
    suche.schließen_cmd->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return lauf;
}

} // namespace

int main(int argc, char** argv) {
    const int dateien = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int ordner = argc > 2 ? std::atoi(argv[2]) : 20;
    const int runden = argc > 3 ? std::atoi(argv[3]) : 5;
    if (dateien <= 0 || ordner <= 0 || runden <= 0) {
        std::fprintf(stderr, "usage: bench_diary_search [files] [folders] [rounds]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const auto tagebuch = bench::benchtagebuch_anlegen(benutzer, dateien, ordner);
    if (!tagebuch) {
        return 1;
    }
    const bench::Tagebuchbaum& baum = tagebuch->baum;
    std::printf("query \"%s\": %ld dreams, %ld of them lucid\n", anfrage_text,
                baum.mit_haus_und_meer, baum.davon_klarträume);

    const Datenbaum datenbaum(tagebuch->anker);
    Suchanfrage ohne_filter;
    ohne_filter.wörter = anfrage_text;
    Suchanfrage mit_filter = ohne_filter;
    mit_filter.traumart = cp1252("Klartraum");
    const std::string muster = encode(erstes_wort).text;
    const std::string ziel = baum.traumordner.string();
    const int fäden = 2;

    std::vector<double> zeiten, zeiten_filter, zeiten_einer, erste, grep_zeiten, rg_zeiten;
    bool rg_da = true;
    // One round of each first, so all read from the page cache; then alternating.
    for (int runde = 0; runde <= runden; ++runde) {
        const Lauf lauf = suchen(datenbaum, ohne_filter, fäden);
        const Lauf gefiltert = suchen(datenbaum, mit_filter, fäden);
        const Lauf einer = suchen(datenbaum, ohne_filter, 1);
        double grep_ms = 0, rg_ms = 0;
        long grep_treffer = 0, rg_treffer = 0;
        grep_ms = bench::messen([&] {
            grep_treffer = bench::boden_laufen({"grep", "-rlF", "--", muster, ziel});
        });
        rg_ms = bench::messen([&] {
            rg_treffer = bench::boden_laufen({"rg", "-l", "-F", "--", muster, ziel});
        });
        if (lauf.treffer != baum.mit_haus_und_meer || einer.treffer != baum.mit_haus_und_meer ||
            gefiltert.treffer != baum.davon_klarträume || lauf.ordner != ordner ||
            grep_treffer != baum.mit_haus_und_meer) {
            std::fprintf(stderr,
                         "wrong result: search %ld (1 thread %ld), with filter %ld, folders %ld, "
                         "grep %ld; expected %ld, %ld, %d\n",
                         lauf.treffer, einer.treffer, gefiltert.treffer, lauf.ordner, grep_treffer,
                         baum.mit_haus_und_meer, baum.davon_klarträume, ordner);
            return 1;
        }
        if (rg_treffer != baum.mit_haus_und_meer) {
            rg_da = false;
        }
        if (runde > 0) {
            zeiten.push_back(lauf.ms);
            zeiten_filter.push_back(gefiltert.ms);
            zeiten_einer.push_back(einer.ms);
            erste.push_back(lauf.erster_ms);
            grep_zeiten.push_back(grep_ms);
            rg_zeiten.push_back(rg_ms);
        }
    }
    const double grep_ms = bench::median(grep_zeiten);
    const double rg_ms = bench::median(rg_zeiten);
    const auto zeile = [&](const char* was, double ms) {
        std::printf("%-28s %8.1f ms   / grep %5.2f", was, ms, ms / grep_ms);
        if (rg_da) {
            std::printf("   / rg %5.2f", ms / rg_ms);
        }
        std::printf("\n");
    };
    std::printf("medians of %d rounds\n", runden);
    zeile("diary search, 2 threads", bench::median(zeiten));
    zeile("  with type filter", bench::median(zeiten_filter));
    zeile("diary search, 1 thread", bench::median(zeiten_einer));
    std::printf("%-28s %8.1f ms\n", "grep -rlF", grep_ms);
    if (rg_da) {
        std::printf("%-28s %8.1f ms\n", "rg -l -F", rg_ms);
    } else {
        std::printf("rg -l -F: not installed or wrong result, not compared\n");
    }
    std::printf("%-28s %8.1f ms\n", "first dream found after", bench::median(erste));

    QtDialoge dialoge;
    Sitzung sitzung(datenbaum, dialoge, [] {});
    sitzung.zustand.aktueller_benutzer = benutzer;
    QWidget öffner;
    öffner.show();
    std::vector<double> fenster_zeiten, fenster_erste;
    for (int runde = 0; runde <= runden; ++runde) {
        const Fensterlauf lauf = im_fenster(sitzung, öffner);
        if (lauf.zeilen != baum.mit_haus_und_meer) {
            std::fprintf(stderr, "wrong result in the window: %d rows, expected %ld\n", lauf.zeilen,
                         baum.mit_haus_und_meer);
            return 1;
        }
        if (runde > 0) {
            fenster_zeiten.push_back(lauf.ms);
            fenster_erste.push_back(lauf.erste_zeilen_ms);
        }
    }
    zeile("in the window, to the end", bench::median(fenster_zeiten));
    std::printf("%-28s %8.1f ms (goal: at most 100)\n", "first rows shown after",
                bench::median(fenster_erste));
    std::printf("goal for the search: at most 1.50 of rg and at most 1.00 of grep\n");
    return 0;
}
