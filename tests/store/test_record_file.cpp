/*
 * Tests the record file layer. satzdatei_schreiben writes one value per CR LF line. Satzleser
 * reads a line back either whole as text or trimmed as a number, nothing or text, and gives
 * nullopt past the end. zeilendatei_schreiben and Satzleser::öffnen round-trip plain lines through
 * a file.
 */
#include "platform/file_system.h"
#include "store/record_file.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(RecordFile, WritesEveryValueOnItsOwnCrLfLine) {
    test::TempProgrammordner ordner;
    const auto pfad = ordner.unter("satz.exe");
    ASSERT_TRUE(satzdatei_schreiben(pfad, {Wert{std::string(" ,\"a\" ")}, Wert{1LL}, Wert{Nichts{}},
                                           Wert{std::string()}, Wert{-12LL}}));
    // Numbers are padded with one blank on each side, so 1 becomes " 1 " and -12 becomes " -12 ".
    // Nichts and empty text both become an empty line, and text is written as is.
    EXPECT_EQ(test::dateiinhalt(pfad), std::string(" ,\"a\" \r\n 1 \r\n\r\n\r\n -12 \r\n"));
}

TEST(RecordFile, ReadsTextsWholeAndSlotsTrimmed) {
    struct Fall {
        const char* zeile;
        Wert slot;
    };
    // Only an optional minus followed by digits is a number, and leading zeros drop. "1.5" and a
    // lone "+" stay text, and a line of blanks is Nichts.
    const Fall fälle[] = {
        {" 1 ", Wert{1LL}},
        {"007", Wert{7LL}},
        {"-3", Wert{-3LL}},
        {"   ", Wert{Nichts{}}},
        {"", Wert{Nichts{}}},
        {" 5 Tage ", Wert{std::string("5 Tage")}},
        {"1.5", Wert{std::string("1.5")}},
        {"+", Wert{std::string("+")}},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.zeile);
        // Each read uses up a line, so each read kind gets its own reader.
        Satzleser als_text(std::string(fall.zeile) + "\r\n");
        EXPECT_EQ(als_text.text(), std::string(fall.zeile));
        Satzleser als_slot(std::string(fall.zeile) + "\r\n");
        EXPECT_EQ(als_slot.zahl_oder_text(), fall.slot);
    }
    // als_text writes a number without padding and Nichts as empty text.
    EXPECT_EQ(als_text(Wert{7LL}), "7");
    EXPECT_EQ(als_text(Wert{Nichts{}}), "");
}

TEST(RecordFile, ReadPastTheEndFailsWithoutAValue) {
    Satzleser leser(std::string("a\r\n\r\n"));
    EXPECT_FALSE(leser.ende());
    EXPECT_EQ(leser.text(), "a");
    EXPECT_EQ(leser.text(), "");
    EXPECT_TRUE(leser.ende());
    // Past the end, both read kinds give nullopt, not an empty value.
    EXPECT_EQ(leser.text(), std::nullopt);
    EXPECT_EQ(leser.zahl_oder_text(), std::nullopt);

    Satzleser leer(std::string{});
    EXPECT_TRUE(leer.ende());
    EXPECT_EQ(leer.text(), std::nullopt);
}

TEST(RecordFile, ForeignLineEndsAndAMissingLastLineEnd) {
    // LF, CR LF and a lone CR each end a line, and a last line with no line end is still read.
    Satzleser leser(std::string("eins\ndrei\r\nvier\rfünf"));
    EXPECT_EQ(leser.rest(), (std::vector<std::string>{"eins", "drei", "vier", "fünf"}));
    EXPECT_TRUE(leser.ende());
}

TEST(RecordFile, RoundTripThroughTheFileAndAnEmptyLineFile) {
    test::TempProgrammordner ordner;
    const auto pfad = ordner.unter("Ordner.exe");
    // An empty list writes an empty file, which opens as a reader already at its end.
    ASSERT_TRUE(zeilendatei_schreiben(pfad, {}));
    EXPECT_EQ(test::dateiinhalt(pfad), std::string());
    auto leer = Satzleser::öffnen(pfad, 64);
    ASSERT_TRUE(leer.has_value());
    EXPECT_TRUE(leer->ende());

    ASSERT_TRUE(zeilendatei_schreiben(pfad, {"eins", "", "drei"}));
    auto leser = Satzleser::öffnen(pfad, 64);
    ASSERT_TRUE(leser.has_value());
    EXPECT_EQ(leser->rest(), (std::vector<std::string>{"eins", "", "drei"}));
    EXPECT_FALSE(Satzleser::öffnen(ordner.unter("fehlt.exe"), 64).has_value());
}
