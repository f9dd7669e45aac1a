/*
 * Tests three parsers of dream entry fields. Intensity text becomes a whole number on the scale, a
 * dream sign text becomes a list of signs, and a dream type text becomes a Traumart with its lucid
 * flag. Each test is a table of cases run under SCOPED_TRACE, so a failure names its input.
 */
#include "platform/text.h"
#include "store/dream_values.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(Traumwerte, AnIntensityIsAWholeNumberOnTheScale) {
    struct Fall {
        const char* stimmung;
        std::optional<int> wert;
    };
    // Surrounding blanks and leading zeros are accepted. A sign, a decimal point, trailing
    // letters, a value past 10 or a digit run too long for an int give nullopt.
    const Fall fälle[] = {
        {"0", 0},
        {"7", 7},
        {"10", 10},
        {" 7 ", 7},
        {"09", 9},
        {"11", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"sieben", std::nullopt},
        {"7a", std::nullopt},
        {"7.5", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.stimmung);
        EXPECT_EQ(intensitätswert(fall.stimmung), fall.wert);
    }
}

TEST(Traumwerte, DreamSignsAreSplitAtUndBetweenBlanksAndTrimmed) {
    struct Fall {
        const char* traumzeichen;
        std::vector<std::string> zeichen;
    };
    const Fall fälle[] = {
        {"Fliegen", {"Fliegen"}},
        {"Fliegen und Wasser", {"Fliegen", "Wasser"}},
        {"  Fliegen  und  Wasser und Tür ", {"Fliegen", "Wasser", "Tür"}},
        {"Fliegen\xC2\xA0 und Wasser\t", {"Fliegen", "Wasser"}},
        // Only " und " separates: a comma, a semicolon, "&" and "UND" are part of a sign.
        {"Fliegen, Wasser; Tür & Uhr", {"Fliegen, Wasser; Tür & Uhr"}},
        {"Fliegen UND Wasser", {"Fliegen UND Wasser"}},
        {"Fliegen\tund Wasser", {"Fliegen\tund Wasser"}},
        // "und" inside a word is part of it.
        {"Hund und Mund", {"Hund", "Mund"}},
        {"Undine", {"Undine"}},
        // Empty signs are left out; "und" at either end is no separator.
        {"Fliegen und  und Wasser", {"Fliegen", "Wasser"}},
        {"Fliegen und und Wasser", {"Fliegen", "Wasser"}},
        {" und ", {}},
        {"und", {"und"}},
        {"und Fliegen und", {"und Fliegen und"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.traumzeichen);
        std::vector<std::string> erwartet;
        for (const auto& z : fall.zeichen) {
            // The expected signs pass through cp1252 like the input, because the source literals
            // are UTF-8 and traumzeichen_liste works on Windows-1252 text.
            erwartet.push_back(cp1252(z.c_str()));
        }
        EXPECT_EQ(traumzeichen_liste(cp1252(fall.traumzeichen)), erwartet);
    }
}

TEST(Traumwerte, ADreamTypeIsOneOfTheListWhateverItsCaseAndBlanks) {
    struct Fall {
        const char* traumart;
        Traumart art;
        bool luzid;
    };
    // Case and outer blanks are ignored, but a blank inside the name must match: "Klar traum" is
    // andere. Only präluzid and klartraum count as lucid.
    const Fall fälle[] = {
        {"Trübtraum", Traumart::trübtraum, false},
        {"Präluzider Traum", Traumart::präluzid, true},
        {"Klartraum", Traumart::klartraum, true},
        {" KLARTRAUM ", Traumart::klartraum, true},
        {"PRÄLUZIDER traum", Traumart::präluzid, true},
        {"Klar traum", Traumart::andere, false},
        {"Albtraum", Traumart::andere, false},
        {"", Traumart::andere, false},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.traumart);
        const Traumart art = traumart_von(cp1252(fall.traumart));
        EXPECT_EQ(art, fall.art);
        EXPECT_EQ(luzid(art), fall.luzid);
    }
}
