#pragma once

#include <algorithm>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The bare floors of the searches: a searching program such as grep or rg run over the same
// files, its output counted. And the median the search benchmarks report.
namespace velmora::bench {

// Runs the program named first in `argumente` in the C locale and counts the lines it prints,
// one a file found; -1 when it could not run or failed.
inline long boden_laufen(std::vector<std::string> argumente) {
    int rohr[2];
    if (::pipe(rohr) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    std::string c_locale = "LC_ALL=C";
    std::string pfad = "PATH=/usr/bin:/bin";
    char* umgebung[] = {c_locale.data(), pfad.data(), nullptr};
    std::vector<char*> argv;
    for (std::string& a : argumente) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t kind = 0;
    const int fehler = posix_spawnp(&kind, argv[0], &aktionen, nullptr, argv.data(), umgebung);
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(rohr[1]);
    if (fehler != 0) {
        ::close(rohr[0]);
        return -1;
    }
    long zeilen = 0;
    char puffer[65536];
    ssize_t gelesen = 0;
    while ((gelesen = ::read(rohr[0], puffer, sizeof puffer)) > 0) {
        zeilen += std::count(puffer, puffer + gelesen, '\n');
    }
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1 ? zeilen : -1;
}

inline double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace velmora::bench
