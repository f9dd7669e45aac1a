#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// What the benchmarks share: a realistic dream tree on disk and a stop watch.
namespace velmora::bench {

using Uhr = std::chrono::steady_clock;

inline double millisekunden(Uhr::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

template <class Arbeit> double messen(Arbeit&& arbeit) {
    const auto anfang = Uhr::now();
    arbeit();
    return millisekunden(Uhr::now() - anfang);
}

// A title as the editor's title rule allows it: lower case, digits and underscores.
inline std::string titel(int nummer) {
    static const char* const wörter[] = {"flug",      "see",    "haus", "verfolgung", "pruefung",
                                         "wald",      "schule", "meer", "zug",        "bruecke",
                                         "klartraum", "nebel",  "turm", "garten",     "stadt"};
    char text[96];
    std::snprintf(text, sizeof text, "%05d_%s_ueber_%s", nummer, wörter[nummer % 15],
                  wörter[(nummer / 15) % 15]);
    return text;
}

// `dateien` dream files of about 1 KB in `ordner` dream folders below `traumordner`, each file
// under its plain name; the folder names are those a user would give.
inline void baum_anlegen(const std::filesystem::path& traumordner, int dateien, int ordner) {
    namespace fs = std::filesystem;
    fs::create_directories(traumordner);
    const std::string inhalt(1024, 'x');
    for (int o = 0; o < ordner; ++o) {
        fs::create_directory(traumordner / ("Ordner_" + std::to_string(o)));
    }
    for (int i = 0; i < dateien; ++i) {
        const fs::path datei =
            traumordner / ("Ordner_" + std::to_string(i % ordner)) / (titel(i) + ".exe");
        if (std::FILE* f = std::fopen(datei.c_str(), "wb")) {
            std::fwrite(inhalt.data(), 1, inhalt.size(), f);
            std::fclose(f);
        }
    }
}

} // namespace velmora::bench
