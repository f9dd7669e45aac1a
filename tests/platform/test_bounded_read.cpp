#include "platform/file_system.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace velmora;

TEST(BoundedRead, AFileUpToTheBoundIsReadWholeAndALargerOneNotAtAll) {
    test::TempProgrammordner ordner;
    const auto pfad = ordner.unter("datei.exe");
    ordner.datei("datei.exe", "12345");
    EXPECT_EQ(dateisystem::datei_lesen(pfad, 5), std::string("12345"));
    EXPECT_EQ(dateisystem::datei_lesen(pfad, 4), std::nullopt);
    EXPECT_EQ(dateisystem::datei_lesen(ordner.unter("fehlt.exe"), 5), std::nullopt);

    // A sparse file far beyond memory costs nothing to make and must cost nothing to refuse.
    std::filesystem::resize_file(dateisystem::auflösen(pfad), 1ULL << 36);
    EXPECT_EQ(dateisystem::datei_lesen(pfad, 1 << 20), std::nullopt);
}
