// Times "Verlauf anzeigen" of the chart window, the bars drawn, for a month without statistics
// files: once with a statistics folder of ten years of days, once with an empty one. The floor
// is the second: the chart of an empty month should cost no more because other months have
// files. Each round builds both trees afresh and times the first display and the median of the
// following ones; the best round of each is printed with the ratios.
//
//   bench_chart [days] [displays] [rounds]     (defaults: 3650 20 3)

#include "bench_tree.h"

#include "chart/ui/statistiken.h"
#include "platform/file_system.h"
#include "platform/ui/qt_dialogs.h"
#include "session/ui/session.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace velmora;
namespace fs = std::filesystem;

namespace {

struct Fenster {
    QTemporaryDir temp;
    std::unique_ptr<Sitzung> sitzung;
    Statistiken* chart = nullptr;
};

// The chart of the user "Bench" whose statistics folder holds `tage` days from 2010 on, each a
// file as the editor writes it, by plain writes.
void anlegen(Fenster& f, Dialoge& dialoge, int tage) {
    const std::string anker = dateisystem::anker_setzen(f.temp.path().toStdString());
    const fs::path ordner = dateisystem::auflösen(anker) / "Raderez/Bench/Statistiken";
    fs::create_directories(ordner);
    const std::string inhalt = "7\r\n 1 \r\nKlartraum\r\n001_flug\r\nMontag\r\nWasser\r\nAlb\r\n";
    for (int i = 0; i < tage; ++i) {
        const std::string name = std::to_string(i % 28 + 1) + "." +
                                 std::to_string(i / 28 % 12 + 1) + "." +
                                 std::to_string(2010 + i / 336) + ".exe";
        if (std::FILE* datei = std::fopen((ordner / name).c_str(), "wb")) {
            std::fwrite(inhalt.data(), 1, inhalt.size(), datei);
            std::fclose(datei);
        }
    }
    f.sitzung = std::make_unique<Sitzung>(Datenbaum(anker), dialoge, [] {});
    f.sitzung->zustand.aktueller_benutzer = "Bench";
    f.chart = &f.sitzung->fenster<Statistiken>();
    f.chart->show();
    QApplication::processEvents();
}

// One display of a month that has no files, until the window has drawn it.
double anzeigen(Statistiken& chart, int monat) {
    chart.Combo2->setEditText(QString::number(monat));
    chart.Combo3->setEditText(QStringLiteral("2008"));
    return bench::messen([&] {
        chart.Command1->click();
        QApplication::processEvents();
    });
}

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

struct Zeiten {
    double erste = 0;
    double weitere = 0;
};

} // namespace

int main(int argc, char** argv) {
    // On the display there is, as the user sees it; without one, drawn off the screen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int tage = argc > 1 ? std::max(0, std::atoi(argv[1])) : 3650;
    const int anzeigen_zahl = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const int runden = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    QtDialoge dialoge;

    Zeiten voll;
    Zeiten leer;
    for (int runde = 0; runde < runden; ++runde) {
        Fenster mit;
        Fenster ohne;
        anlegen(mit, dialoge, tage);
        anlegen(ohne, dialoge, 0);
        // Alternating: each display of one window is followed by one of the other.
        Zeiten v{anzeigen(*mit.chart, 3), 0};
        Zeiten l{anzeigen(*ohne.chart, 3), 0};
        std::vector<double> mit_zeiten;
        std::vector<double> ohne_zeiten;
        for (int i = 0; i < anzeigen_zahl; ++i) {
            mit_zeiten.push_back(anzeigen(*mit.chart, 4 + i % 2));
            ohne_zeiten.push_back(anzeigen(*ohne.chart, 4 + i % 2));
        }
        v.weitere = median(mit_zeiten);
        l.weitere = median(ohne_zeiten);
        if (runde == 0 || v.erste < voll.erste) {
            voll.erste = v.erste;
        }
        if (runde == 0 || v.weitere < voll.weitere) {
            voll.weitere = v.weitere;
        }
        if (runde == 0 || l.erste < leer.erste) {
            leer.erste = l.erste;
        }
        if (runde == 0 || l.weitere < leer.weitere) {
            leer.weitere = l.weitere;
        }
    }
    std::printf("chart of an empty month, %d statistics files against none, best of %d rounds\n",
                tage, runden);
    std::printf("first display  %7.2f ms   against %7.2f ms   ratio %5.2f (goal: at most 1.50)\n",
                voll.erste, leer.erste, voll.erste / leer.erste);
    std::printf("later displays %7.2f ms   against %7.2f ms   ratio %5.2f (median of %d)\n",
                voll.weitere, leer.weitere, voll.weitere / leer.weitere, anzeigen_zahl);
    return 0;
}
