// The floors of src/: every folder includes only from the floors below it or from itself.
// A subsystem's logic never reaches sideways into another subsystem; only the windows, which set
// each other's controls, know each other.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The subsystem names; a folder in this set is a logic floor, and the same name followed by "/ui"
// is its window floor.
const std::set<std::string> subsysteme = {"profiles", "cloaking", "library", "editor", "search",
                                          "chart",    "pictures", "repair",  "export", "overview"};

bool ist_fensterordner(const std::string& ordner) {
    // The size check makes "/ui" alone no window folder, while "x/ui" is one.
    return ordner.size() > 3 && ordner.ends_with("/ui");
}

std::string ohne_ui(const std::string& ordner) {
    // "chart/ui" gives "chart"; any other folder comes back unchanged.
    return ist_fensterordner(ordner) ? ordner.substr(0, ordner.size() - 3) : ordner;
}

// Whether a file in `von` may include a header of `nach`.
bool erlaubt(const std::string& von, const std::string& nach) {
    // Checked first, so a folder may always include itself and platform; "store" -> "platform"
    // passes here.
    if (von == nach || nach == "platform") {
        return true;
    }
    if (von == "platform") {
        return false;
    }
    // Beyond the first check, platform/ui and store reach nothing, so "store" -> "session" is
    // refused.
    if (von == "platform/ui" || von == "store") {
        return false;
    }
    if (von == "session") {
        return nach == "store";
    }
    // A subsystem's logic sees only store and session, so "library" -> "editor" and any "/ui"
    // folder are refused.
    if (subsysteme.contains(von)) {
        return nach == "store" || nach == "session";
    }
    // Shared window pieces may also use platform/ui, but no subsystem's logic and no subsystem's
    // windows.
    if (von == "session/ui" || von == "artwork/ui") {
        return nach == "store" || nach == "session" || nach == "platform/ui";
    }
    // Only window folders of listed subsystems get here; "artwork/ui" was already handled above.
    if (ist_fensterordner(von) && subsysteme.contains(ohne_ui(von))) {
        // The windows floor: above every subsystem's logic and the shared window pieces.
        return nach != "programs" && !nach.starts_with("..");
    }
    // Every folder not named above, such as "programs", gets nothing beyond itself and platform.
    return false;
}

// One rule-breaking include: the including file relative to the root, and the quoted include text.
struct Verstoß {
    std::string datei;
    std::string include;
};

std::vector<Verstoß> verstöße(const fs::path& wurzel) {
    std::vector<Verstoß> gefunden;
    // Only quoted includes match, so angle-bracket includes are never checked; group 1 is the text
    // between the quotes.
    const std::regex include_zeile(R"(^\s*#\s*include\s+"([^"]+)\")");
    for (const auto& eintrag : fs::recursive_directory_iterator(wurzel)) {
        const auto endung = eintrag.path().extension();
        if (!eintrag.is_regular_file() || (endung != ".h" && endung != ".cpp")) {
            continue;
        }
        // Forward slashes on every platform, so the folder compares with rule strings such as
        // "chart/ui".
        const std::string ordner =
            fs::relative(eintrag.path().parent_path(), wurzel).generic_string();
        std::ifstream datei(eintrag.path());
        std::string zeile;
        std::smatch treffer;
        while (std::getline(datei, zeile)) {
            if (!std::regex_search(zeile, treffer, include_zeile)) {
                continue;
            }
            // The include's folder is the directory part of its path: "chart/monthly_chart.h"
            // counts as "chart".
            const std::string nach = fs::path(treffer[1].str()).parent_path().generic_string();
            if (!erlaubt(ordner, nach)) {
                gefunden.push_back(
                    {fs::relative(eintrag.path(), wurzel).generic_string(), treffer[1].str()});
            }
        }
    }
    return gefunden;
}

TEST(Stockwerke, RegelnUnterscheidenOben_und_Unten) {
    struct Fall {
        const char* von;
        const char* nach;
        bool erlaubt;
    };
    const Fall fälle[] = {
        {"store", "platform", true},        {"platform", "store", false},
        {"store", "session", false},        {"library", "store", true},
        {"library", "editor", false},       {"search", "library", false},
        {"editor", "editor/ui", false},     {"editor", "session/ui", false},
        {"editor/ui", "library/ui", true},  {"search/ui", "editor", true},
        {"session/ui", "editor/ui", false}, {"platform/ui", "session/ui", false},
        {"cloaking", "profiles", false},    {"repair", "platform", true},
        {"chart/ui", "programs", false},    {"chart/ui", "chart", true},
    };
    for (const auto& fall : fälle) {
        EXPECT_EQ(erlaubt(fall.von, fall.nach), fall.erlaubt) << fall.von << " -> " << fall.nach;
    }
}

TEST(Stockwerke, JederOrdnerImportiertNurVonUnten) {
    // The assertion stops the test when the path does not reach src/, so an empty walk cannot pass
    // unnoticed.
    const fs::path wurzel = VELMORA_QUELLEN;
    ASSERT_TRUE(fs::is_directory(wurzel / "store")) << wurzel;
    // One failure for each bad include, so a single run lists them all.
    for (const auto& v : verstöße(wurzel)) {
        ADD_FAILURE() << v.datei << " includes " << v.include;
    }
}

} // namespace
