// Times the start of a program to its first window on the screen, and its memory then, beside a
// bare Qt program that shows one label, alternating, and prints both and their ratio. Needs an
// X display (Xvfb will do); the program is started as the user starts it.
//
//   bench_start [rounds] [program]      (defaults: 10, the Velmora beside the build's bench/)

#include <QApplication>
#include <QLabel>

// After Qt: Xlib defines macros (Status, Bool) that Qt's headers must not see.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Uhr = std::chrono::steady_clock;

struct Start {
    double millisekunden = 0;
    long speicher_kb = 0; // the peak resident size when the window appeared
};

long höchster_speicher(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("VmHWM:", 0) == 0) {
            return std::atol(zeile.c_str() + 6);
        }
    }
    return 0;
}

// Starts the program and waits until the X server maps its first window.
Start messen(Display* anzeige, const std::vector<std::string>& befehl) {
    std::vector<char*> argumente;
    for (const auto& teil : befehl) {
        argumente.push_back(const_cast<char*>(teil.c_str()));
    }
    argumente.push_back(nullptr);
    while (XPending(anzeige) > 0) {
        XEvent alt;
        XNextEvent(anzeige, &alt);
    }
    const auto anfang = Uhr::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argumente[0], nullptr, nullptr, argumente.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    Start start;
    for (;;) {
        XEvent ereignis;
        XNextEvent(anzeige, &ereignis);
        if (ereignis.type == MapNotify) {
            start.millisekunden =
                std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count();
            break;
        }
    }
    // Let it finish painting what it maps, then read its peak memory.
    usleep(200 * 1000);
    start.speicher_kb = höchster_speicher(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return start;
}

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

int nackt(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Velmora"));
    label.show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--nackt") {
        return nackt(argc, argv);
    }
    const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const std::string selbst = std::filesystem::canonical("/proc/self/exe");
    const std::string programm =
        argc > 2 ? std::string(argv[2])
                 : (std::filesystem::path(selbst).parent_path().parent_path() / "Velmora").string();

    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige) {
        std::fprintf(stderr, "No X display: start Xvfb and set DISPLAY.\n");
        return 1;
    }
    XSelectInput(anzeige, DefaultRootWindow(anzeige), SubstructureNotifyMask);

    std::vector<double> zeit_programm, zeit_nackt, speicher_programm, speicher_nackt;
    for (int runde = 0; runde < runden; ++runde) {
        for (int i = 0; i < 2; ++i) {
            // Alternating who goes first, so that neither profits from warm caches alone.
            const bool programm_dran = (runde + i) % 2 == 0;
            const Start s =
                programm_dran ? messen(anzeige, {programm}) : messen(anzeige, {selbst, "--nackt"});
            (programm_dran ? zeit_programm : zeit_nackt).push_back(s.millisekunden);
            (programm_dran ? speicher_programm : speicher_nackt)
                .push_back(static_cast<double>(s.speicher_kb));
        }
    }
    std::printf("start to the first window, median of %d rounds\n", runden);
    std::printf("time      program %7.1f ms   bare Qt label %7.1f ms   ratio %5.2f\n",
                median(zeit_programm), median(zeit_nackt),
                median(zeit_programm) / median(zeit_nackt));
    std::printf("memory    program %7.0f kB   bare Qt label %7.0f kB   ratio %5.2f\n",
                median(speicher_programm), median(speicher_nackt),
                median(speicher_programm) / median(speicher_nackt));
    XCloseDisplay(anzeige);
    return 0;
}
