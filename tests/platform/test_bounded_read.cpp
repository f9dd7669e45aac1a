/*
 * Checks datei_lesen's size bound: a file no longer than the bound comes back whole, a longer one
 * gives zu_groß with empty content, and a missing one gives fehlt.
 */
#include "platform/file_system.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace velmora;
namespace ds = velmora::dateisystem;

TEST(BoundedRead, AFileUpToTheBoundIsReadWholeAndALargerOneNotAtAll) {
    test::TempProgrammordner ordner;
    const auto pfad = ordner.unter("datei.exe");
    ordner.datei("datei.exe", "12345");
    const auto ganz = ds::datei_lesen(pfad, 5);
    ASSERT_TRUE(ganz);
    EXPECT_EQ(ganz.inhalt, "12345");
    // The bound is inclusive: the 5-byte file passes a bound of 5 and fails a bound of 4.
    EXPECT_EQ(ds::datei_lesen(pfad, 4).fehler, ds::Lesefehler::zu_groß);
    EXPECT_EQ(ds::datei_lesen(ordner.unter("fehlt.exe"), 5).fehler, ds::Lesefehler::fehlt);

    // A sparse file far beyond memory costs nothing to make and must cost nothing to refuse.
    std::filesystem::resize_file(ds::auflösen(pfad), 1ULL << 36);
    // 1 << 36 bytes (64 GiB) against a 1 MiB bound: the file must be refused by its size alone.
    const auto riesig = ds::datei_lesen(pfad, 1 << 20);
    EXPECT_EQ(riesig.fehler, ds::Lesefehler::zu_groß);
    EXPECT_TRUE(riesig.inhalt.empty());
}
