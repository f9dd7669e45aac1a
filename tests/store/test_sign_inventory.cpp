/*
 * Tests Traumzeicheninventar. traum() takes each dream's sign text, its type and an optional
 * calendar day. zeilen() then gives one row per sign, merged across letter case, with its dream
 * count, Klartraum and Präluzid counts, first and last date, and lucid share. The helpers feed a
 * list of dreams and turn each row into one line of text, so whole results compare at once.
 */
#include "platform/text.h"
#include "store/sign_inventory.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct Eingabe {
    const char* traumzeichen;
    Traumart art;
    const char* datum;
};

// kalendertag turns each date text into an optional day, and an unreadable one leaves the dream
// undated.
std::vector<Traumzeichenzeile> zählen(std::initializer_list<Eingabe> träume) {
    Traumzeicheninventar inventar;
    for (const Eingabe& t : träume) {
        inventar.traum(cp1252(t.traumzeichen), t.art, kalendertag(t.datum));
    }
    return inventar.zeilen();
}

// "Zeichen 3/1/1 2008-03-05..2010-01-01": sign, dreams, of them Klartraum, of them Präluzid.
std::string beschreiben(const Traumzeichenzeile& z) {
    // An undated first or last date prints as "-".
    return zu_qstring(z.zeichen).toStdString() + " " + std::to_string(z.träume) + "/" +
           std::to_string(z.klarträume) + "/" + std::to_string(z.präluzid) + " " +
           (z.erstes ? iso_datum(*z.erstes) : "-") + ".." +
           (z.letztes ? iso_datum(*z.letztes) : "-");
}

std::vector<std::string> beschreiben(const std::vector<Traumzeichenzeile>& zeilen) {
    std::vector<std::string> texte;
    for (const auto& z : zeilen) {
        texte.push_back(beschreiben(z));
    }
    return texte;
}

constexpr auto klar = Traumart::klartraum;
constexpr auto prä = Traumart::präluzid;
constexpr auto trüb = Traumart::trübtraum;
constexpr auto andere = Traumart::andere;

} // namespace

TEST(Traumzeichen, SignsAreSplitTrimmedMergedByCaseAndCountedWithTheirLucidDreamsAndDates) {
    const auto zeilen = zählen({
        {"Fliegen und Wasser", klar, "5.3.2008"},
        {"  fliegen ", prä, "1.1.2010"},
        {"FLIEGEN und Tür", trüb, "12.11.2007"},
        // Undated: counted, but gives no date.
        {"Wasser", trüb, "Tag.Monat.Jahr"},
        {"Ärger und ärger und ÄRGER", andere, "31.12.2009"},
        {"", klar, "1.1.2000"},
        {" und ", klar, "1.1.2000"},
    });
    // FLIEGEN comes from three dreams, one Klartraum and one Präluzid, and its dates span all
    // three. Wasser's undated dream adds to its count but not to its dates. The empty text and "
    // und " add no sign.
    EXPECT_EQ(beschreiben(zeilen), (std::vector<std::string>{
                                       // Three spellings once each: capitals first.
                                       "FLIEGEN 3/1/1 2007-11-12..2010-01-01",
                                       "Wasser 2/1/0 2008-03-05..2008-03-05",
                                       // One dream naming the sign thrice counts once.
                                       "ÄRGER 1/0/0 2009-12-31..2009-12-31",
                                       "Tür 1/0/0 2007-11-12..2007-11-12",
                                   }));
    // luzid() is 1 + 1 = 2 of 3 dreams. 2/3 is 66.7 percent and rounds to 67; Wasser's 1 of 2 is
    // 50.
    EXPECT_EQ(zeilen[0].luzid(), 2);
    EXPECT_EQ(zeilen[0].luzid_prozent(), 67);
    EXPECT_EQ(zeilen[1].luzid_prozent(), 50);
    EXPECT_EQ(zeilen[2].luzid_prozent(), 0);
}

TEST(Traumzeichen, TheMostFrequentSpellingNamesTheSignAndATieGoesToCapitalsFirst) {
    struct Fall {
        std::initializer_list<Eingabe> träume;
        const char* name;
    };
    const Fall fälle[] = {
        {{{"fliegen", trüb, ""}, {"fliegen", trüb, ""}, {"Fliegen", trüb, ""}}, "fliegen"},
        {{{"fliegen", trüb, ""}, {"Fliegen", trüb, ""}}, "Fliegen"},
        {{{"Fliegen", trüb, ""}, {"fliegen", trüb, ""}}, "Fliegen"},
        {{{"über", trüb, ""}, {"Über", trüb, ""}}, "Über"},
        // A dream with two spellings votes for each: "flIEGEN" twice, "fliegen" once.
        {{{"flIEGEN und fliegen", trüb, ""}, {"flIEGEN", trüb, ""}}, "flIEGEN"},
    };
    for (const Fall& fall : fälle) {
        Traumzeicheninventar inventar;
        for (const Eingabe& t : fall.träume) {
            inventar.traum(cp1252(t.traumzeichen), t.art, std::nullopt);
        }
        const auto zeilen = inventar.zeilen();
        ASSERT_EQ(zeilen.size(), 1u);
        EXPECT_EQ(zeilen[0].zeichen, cp1252(fall.name));
        // Each dream names its sign once, so the count equals the number of dreams.
        EXPECT_EQ(zeilen[0].träume, static_cast<long>(fall.träume.size()));
    }
}

TEST(Traumzeichen, MostDreamsComeFirstAndSignsOfAsManyInGermanOrder) {
    const auto zeilen = zählen({
        {"Zug", trüb, ""},
        {"Ärger", trüb, ""},
        {"Baum", trüb, ""},
        {"apfel", trüb, ""},
        {"Zug", trüb, ""},
    });
    std::vector<std::string> namen;
    for (const auto& z : zeilen) {
        namen.push_back(zu_qstring(z.zeichen).toStdString());
    }
    // Zug, with two dreams, comes first. The single-dream signs follow with case ignored and Ä
    // sorted with A: apfel, Ärger, Baum.
    EXPECT_EQ(namen, (std::vector<std::string>{"Zug", "apfel", "Ärger", "Baum"}));
}

TEST(Traumzeichen, TheLucidShareIsRoundedToWholePercent) {
    struct Fall {
        long träume, klar, prä;
        int prozent;
    };
    for (const Fall& f :
         {Fall{3, 1, 0, 33}, Fall{3, 2, 0, 67}, Fall{8, 1, 0, 13}, Fall{200, 1, 0, 1},
          Fall{201, 1, 0, 0}, Fall{4, 2, 2, 100}, Fall{0, 0, 0, 0}}) {
        Traumzeichenzeile z;
        z.träume = f.träume;
        z.klarträume = f.klar;
        z.präluzid = f.prä;
        EXPECT_EQ(z.luzid_prozent(), f.prozent) << f.träume << "/" << f.klar;
    }
}
