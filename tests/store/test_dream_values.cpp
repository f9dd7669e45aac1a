#include "platform/text.h"
#include "store/dream_values.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(Traumwerte, AnIntensityIsAWholeNumberOnTheScale) {
    struct Fall {
        const char* stimmung;
        std::optional<int> wert;
    };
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

TEST(Traumwerte, DreamSignsAreSplitAtUndAndAtTheSignsTheEditorRefuses) {
    struct Fall {
        const char* traumzeichen;
        std::vector<std::string> zeichen;
    };
    const Fall fälle[] = {
        {"Fliegen", {"Fliegen"}},
        {"Fliegen und Wasser", {"Fliegen", "Wasser"}},
        {"  Fliegen  UND  Wasser und Tür ", {"Fliegen", "Wasser", "Tür"}},
        {"Fliegen, Wasser; Tür & Uhr", {"Fliegen", "Wasser", "Tür", "Uhr"}},
        // "und" inside a word is part of it.
        {"Hund und Mund", {"Hund", "Mund"}},
        {"Undine", {"Undine"}},
        {"und", {}},
        {"und Fliegen und", {"Fliegen"}},
        {"", {}},
        {" , ; ", {}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.traumzeichen);
        std::vector<std::string> erwartet;
        for (const auto& z : fall.zeichen) {
            erwartet.push_back(cp1252(z.c_str()));
        }
        EXPECT_EQ(traumzeichen_liste(cp1252(fall.traumzeichen)), erwartet);
    }
}
