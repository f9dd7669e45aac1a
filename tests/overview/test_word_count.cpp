#include "overview/stop_words.h"
#include "overview/word_count.h"
#include "platform/text.h"
#include "store/codecs.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

using Liste = std::vector<std::pair<std::string, long>>;

// The most frequent words in UTF-8, for the test's eyes.
Liste häufigste(const Wortzähler& zähler, std::size_t anzahl = 30) {
    Liste wörter;
    for (const Worthäufigkeit& w : zähler.häufigste(anzahl)) {
        wörter.emplace_back(zu_qstring(w.wort).toStdString(), w.anzahl);
    }
    return wörter;
}

} // namespace

TEST(Wortzaehler, AWordIsARunOfLettersInSmallLettersOfAtLeastThree) {
    struct Fall {
        const char* text;
        Liste wörter;
    };
    const Fall fälle[] = {
        {"Haus HAUS haus", {{"haus", 3}}},
        // Umlauts and ß are letters and fold like the others; ß is no "ss".
        {"Straße STRASSE straße ÜBERALL überall", {{"straße", 2}, {"überall", 2}, {"strasse", 1}}},
        // Anything else ends a word: hyphens, digits, apostrophes, punctuation, line breaks.
        {"Traum-Bild 3D-Brille Andi's\r\nSee.Wald",
         {{"andi", 1}, {"bild", 1}, {"brille", 1}, {"see", 1}, {"traum", 1}, {"wald", 1}}},
        // Letters of other languages count as letters.
        {"Éclair crème", {{"crème", 1}, {"éclair", 1}}},
        // Fewer than three letters is no word.
        {"Öl Ei ab x y 42", {}},
        {"", {}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.text);
        Wortzähler klar;
        klar.zählen(cp1252(fall.text));
        EXPECT_EQ(häufigste(klar), fall.wörter);
        // The stored, encoded description gives the same words.
        Wortzähler gespeichert;
        gespeichert.gespeichert_zählen(encode(cp1252(fall.text)).text);
        EXPECT_EQ(häufigste(gespeichert), fall.wörter);
    }
}

TEST(Wortzaehler, ARunLongerThanAnyWordIsLeftOutWhole) {
    Wortzähler zähler;
    const std::string längstes(längstes_wort, 'a');
    zähler.zählen(längstes + " " + std::string(längstes_wort + 1, 'b') + " " +
                  std::string(5000, 'c') + "d");
    EXPECT_EQ(häufigste(zähler), (Liste{{längstes, 1}}));
}

TEST(Wortzaehler, StopWordsAreLeftOutOfTheMostFrequent) {
    Wortzähler zähler;
    zähler.zählen(cp1252("Und ich sah, dass der Hund über die Brücke lief, und dann war ich "
                         "wieder bei dem Hund. Ich WAR DORT."));
    EXPECT_EQ(häufigste(zähler), (Liste{{"hund", 2}, {"brücke", 1}, {"lief", 1}, {"sah", 1}}));
    // They were counted all the same: only the list leaves them out.
    EXPECT_EQ(zähler.verschiedene(), 16u);
}

TEST(Wortzaehler, TheStopWordListIsSmallLettersInWindows1252AndSorted) {
    const auto& liste = stoppwörter();
    ASSERT_GT(liste.size(), 200u);
    EXPECT_TRUE(std::is_sorted(liste.begin(), liste.end()));
    for (const std::string& wort : liste) {
        EXPECT_EQ(klein(wort), wort);
        EXPECT_NE(wort.front(), '#') << "a comment line was taken for a word";
        EXPECT_EQ(wort.find_first_of(" \r\n\t"), std::string::npos) << wort;
    }
    for (const char* wort : {"und", "der", "die", "das", "ich", "über", "während", "würde"}) {
        EXPECT_TRUE(ist_stoppwort(cp1252(wort))) << wort;
    }
    for (const char* wort : {"traum", "haus", "wasser", "fliegen", "und_"}) {
        EXPECT_FALSE(ist_stoppwort(cp1252(wort))) << wort;
    }
}

TEST(Wortzaehler, TheMostFrequentComeFirstAndEquallyFrequentOnesInGermanOrder) {
    Wortzähler zähler;
    std::string text;
    // 40 words; "zzz" most often, then words of one count each in an order unlike German.
    for (int i = 0; i < 3; ++i) {
        text += "zzz ";
    }
    text += cp1252("öde Ofen Apfel Äpfel ");
    for (int i = 0; i < 36; ++i) {
        text += "wort" + std::string(1, static_cast<char>('a' + i % 26)) +
                std::string(1, static_cast<char>('a' + i / 26)) + " ";
    }
    zähler.zählen(text);
    const Liste alle = häufigste(zähler, 100);
    ASSERT_EQ(alle.size(), 41u);
    EXPECT_EQ(alle[0], (std::pair<std::string, long>{"zzz", 3}));
    EXPECT_EQ((Liste{alle[1], alle[2], alle[3], alle[4]}),
              (Liste{{"apfel", 1}, {"äpfel", 1}, {"öde", 1}, {"ofen", 1}}));
    // Only 30 are listed; the cut falls among equally frequent words by German order.
    const Liste dreißig = häufigste(zähler);
    ASSERT_EQ(dreißig.size(), 30u);
    EXPECT_EQ(dreißig, Liste(alle.begin(), alle.begin() + 30));
}
