#include "platform/file_system.h"
#include "platform/folder.h"
#include "store/record_file.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
namespace ds = velmora::dateisystem;

namespace {

constexpr std::size_t puffer = 65536; // what the reader takes in one read

// What the reader hands over; a line over the limit as "<zu lang>".
struct Gelesen {
    bool gelungen = false;
    std::vector<std::string> zeilen;
};

Gelesen lesen(const ds::Ordner& ordner, const std::string& name, std::size_t längste = 1 << 20,
              std::size_t bis = SIZE_MAX) {
    Gelesen ergebnis;
    ergebnis.gelungen =
        ordner.zeilenweise_lesen(name, längste, [&](std::optional<std::string_view> zeile) {
            ergebnis.zeilen.emplace_back(zeile ? std::string(*zeile) : "<zu lang>");
            return ergebnis.zeilen.size() < bis;
        });
    return ergebnis;
}

class Zeilenlesen : public ::testing::Test {
  protected:
    Zeilenlesen() { p.ordner("o"); }

    ds::Ordner ordner() const {
        auto offen = ds::Ordner::öffnen(p.unter("O"));
        EXPECT_TRUE(offen.has_value()) << "the folder is found without regard to case";
        return std::move(*offen);
    }
    Gelesen datei(const std::string& inhalt, std::size_t längste = 1 << 20) {
        p.datei("o/d.exe", inhalt);
        return lesen(ordner(), "d.exe", längste);
    }

    test::TempProgrammordner p;
};

} // namespace

// The record-file reader decides what a line is; reading line by line must agree with it for
// every mix of line ends, also where a read ends between CR and LF or inside a line.
TEST_F(Zeilenlesen, CutsLinesAsTheRecordReaderDoes) {
    const std::string fälle[] = {
        "",
        "\r\n",
        "eins",
        "eins\r\nzwei\r\n",
        "eins\rzwei\ndrei\r\n\r\nvier",
        "\n\n\r\r\n",
        std::string(puffer - 1, 'a') + "\r\nb\r\n", // CR the last byte of the first read
        std::string(puffer - 2, 'a') + "\r\n\r\n",  // LF the first byte of the second read
        std::string(puffer - 1, 'a') + "\rb",       // a lone CR there
        std::string(puffer + 10, 'a') + "\r\n" + std::string(3 * puffer, 'b'),
    };
    for (const auto& inhalt : fälle) {
        SCOPED_TRACE(inhalt.size() < 40 ? inhalt : std::to_string(inhalt.size()) + " bytes");
        const Gelesen gelesen = datei(inhalt);
        EXPECT_TRUE(gelesen.gelungen);
        EXPECT_EQ(gelesen.zeilen, Satzleser(inhalt).rest());
    }

    std::mt19937 zufall(7);
    for (int runde = 0; runde < 20; ++runde) {
        std::string inhalt;
        const std::size_t länge = zufall() % (3 * puffer);
        for (std::size_t i = 0; i < länge; ++i) {
            const unsigned wahl = zufall() % 40;
            inhalt += wahl == 0 ? '\r' : wahl == 1 ? '\n' : static_cast<char>('a' + wahl % 26);
        }
        EXPECT_EQ(datei(inhalt).zeilen, Satzleser(inhalt).rest()) << "round " << runde;
    }
}

TEST_F(Zeilenlesen, ALineOverTheLimitComesWithoutItsTextAndTheNextLinesFollow) {
    const std::string lang(puffer + 100, 'x');
    const Gelesen gelesen = datei("kurz\r\n" + std::string(11, 'y') + "\r\n" + lang + "\r\n" +
                                      std::string(10, 'z') + "\r\nende",
                                  10);
    EXPECT_TRUE(gelesen.gelungen);
    EXPECT_EQ(gelesen.zeilen, (std::vector<std::string>{"kurz", "<zu lang>", "<zu lang>",
                                                        std::string(10, 'z'), "ende"}));
    // A last line over the limit, begun in one read and ended by the end of the file.
    EXPECT_EQ(datei(std::string(puffer - 5, 'a') + "\n" + lang, puffer).zeilen,
              (std::vector<std::string>{std::string(puffer - 5, 'a'), "<zu lang>"}));
}

TEST_F(Zeilenlesen, TheReceiverStopsTheReading) {
    p.datei("o/d.exe", "eins\r\nzwei\r\ndrei\r\n");
    const Gelesen gelesen = lesen(ordner(), "d.exe", 100, 2);
    EXPECT_TRUE(gelesen.gelungen);
    EXPECT_EQ(gelesen.zeilen, (std::vector<std::string>{"eins", "zwei"}));
}

// Only a regular file of the folder itself is read: a pipe would stall the reader until someone
// writes to it, and a link could lead out of the data tree.
TEST_F(Zeilenlesen, ReadsOnlyRegularFilesOfTheFolderItself) {
    p.ordner("o/unter");
    p.datei("o/unter/tief.exe", "tief");
    p.ordner("draussen");
    p.datei("draussen/geheim.exe", "geheim");
    ASSERT_EQ(::mkfifo(p.unter("o/rohr.exe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(p.unter("draussen/geheim.exe").c_str(), p.unter("o/verweis.exe").c_str()),
              0);
    ASSERT_EQ(::symlink(p.unter("draussen").c_str(), p.unter("o/ordnerverweis").c_str()), 0);
    // One entry on disk, but the program's paths would take it apart at the backslash.
    std::ofstream(p.unter("o/a\\b.exe")) << "x";
    ASSERT_TRUE(std::filesystem::exists(p.unter("o/a\\b.exe")));

    const auto offen = ordner();
    for (const char* name : {"rohr.exe", "verweis.exe", "unter", "fehlt.exe", "unter/tief.exe",
                             "../draussen/geheim.exe", "a\\b.exe", "..", ".", ""}) {
        SCOPED_TRACE(name);
        const Gelesen gelesen = lesen(offen, name);
        EXPECT_FALSE(gelesen.gelungen);
        EXPECT_TRUE(gelesen.zeilen.empty());
    }
    EXPECT_FALSE(ds::Ordner::öffnen(p.unter("o/ordnerverweis")).has_value());
    EXPECT_FALSE(ds::Ordner::öffnen(p.unter("o/unter/tief.exe")).has_value());
    EXPECT_FALSE(ds::Ordner::öffnen(p.unter("fehlt")).has_value());
}

TEST(EinzelnerName, OnlyANameThatStaysOneEntry) {
    const std::pair<std::string, bool> fälle[] = {
        {"traum.exe", true},
        {".versteckt", true},
        {"mit blank ", true},
        {"a:b?.exe", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"a\\b", false},
        {"..\\x.exe", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& [name, erwartet] : fälle) {
        EXPECT_EQ(ds::ist_einzelner_name(name), erwartet) << name;
    }
}
