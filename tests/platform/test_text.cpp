#include "platform/text.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmora;

TEST(Text, EveryCodeSurvivesBothEdges) {
    std::string alle;
    for (int c = 0; c < 256; ++c) {
        alle += static_cast<char>(c);
    }
    auto zurück_vom_fenster = aus_qstring(zu_qstring(alle));
    ASSERT_TRUE(zurück_vom_fenster.has_value());
    EXPECT_EQ(*zurück_vom_fenster, alle);
    EXPECT_EQ(QString::fromStdString(zu_utf8(alle)), zu_qstring(alle));
    auto zurück_vom_dateisystem = aus_dateisystem(zu_dateisystem(alle));
    ASSERT_TRUE(zurück_vom_dateisystem.has_value());
    EXPECT_EQ(*zurück_vom_dateisystem, alle);
}

TEST(Text, KnownCharactersMapToTheirCodes) {
    struct Fall {
        const char* utf8;
        std::string cp1252;
    };
    const Fall fälle[] = {
        {"Träume", "Tr\xE4ume"},
        {"€", "\x80"},
        {"ß", "\xDF"},
        {"‰Œ", "\x89\x8C"},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.utf8);
        EXPECT_EQ(aus_qstring(QString::fromUtf8(fall.utf8)), fall.cp1252);
        EXPECT_EQ(zu_dateisystem(fall.cp1252), fall.utf8);
        EXPECT_EQ(zu_utf8(fall.cp1252), fall.utf8);
    }
}

TEST(Text, CharactersWithoutACodeAreRefusedWhole) {
    EXPECT_FALSE(aus_qstring(QString::fromUtf8("Łódź")).has_value());
    EXPECT_FALSE(aus_qstring(QString::fromUtf8("Traum 😴")).has_value());
    EXPECT_FALSE(aus_dateisystem("\xFF\xFE").has_value()); // not UTF-8 at all
    EXPECT_FALSE(aus_dateisystem("\xC5\x81").has_value()); // Ł
    // Overlong forms are no UTF-8 either: each would be a second spelling of a real name.
    for (const char* overlong :
         {"\xC0\xAE", "\xC1\x81", "\xC0\x80", "\xE0\x83\xBC", "\xF0\x82\x82\xAC"}) {
        SCOPED_TRACE(overlong);
        EXPECT_FALSE(aus_dateisystem(overlong).has_value());
    }
}

TEST(Text, LetterCaseCoversUmlautsAndLeavesTheRest) {
    EXPECT_EQ(klein(cp1252("ÄÖÜ ÀÉ Š Ÿ ABC")), cp1252("äöü àé š ÿ abc"));
    EXPECT_EQ(gross(cp1252("äöü ß ÷ µ")), cp1252("ÄÖÜ ß ÷ µ"));
    EXPECT_TRUE(gleich_ohne_fall(cp1252("Jürgen"), cp1252("JÜRGEN")));
    EXPECT_FALSE(gleich_ohne_fall("Jurgen", cp1252("Jürgen")));
    EXPECT_FALSE(gleich_ohne_fall("abc", "abcd"));
}

TEST(Text, SortKeysOrderAsAGermanReaderExpects) {
    // Each list is in the order its keys must give.
    const std::vector<std::vector<const char*>> folgen = {
        // Umlauts stand with their base letters, not after "z"; ß as "ss".
        {"Apfel", "Ärger", "Baum", "Ofen", "Öl", "Zug"},
        {"Masse", "Maße", "Massel"},
        // Letter case only decides between otherwise equal texts, capitals first.
        {"apfel", "Baum", "baum", "Zug"},
        {"Ärger", "ärger"},
        // A text before every text it begins.
        {"Haus", "Haustür", "Hausübung"},
        {"", "a"},
    };
    for (const auto& folge : folgen) {
        SCOPED_TRACE(folge.front());
        for (std::size_t i = 1; i < folge.size(); ++i) {
            EXPECT_LT(sortierschlüssel(cp1252(folge[i - 1])), sortierschlüssel(cp1252(folge[i])))
                << folge[i - 1] << " / " << folge[i];
        }
    }
    EXPECT_EQ(sortierschlüssel("Haus"), sortierschlüssel("Haus"));
}
