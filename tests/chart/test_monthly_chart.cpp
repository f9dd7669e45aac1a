/*
 * Tests the monthly chart: the pure geometry, rounding and colour helpers, and then
 * verlauf_anzeigen end to end. The fixture writes day files into a temporary program folder under
 * Raderez/Anna/Statistiken, named "day.month.year.exe" and holding seven CRLF lines: sum, count,
 * dream type, file name, weekday, dream signs and folder. Each display fills the 31 entries of one
 * Verlauf that lives across calls, so a later month keeps the text and colour of an earlier one
 * wherever it gives none. Tests that need a fresh start reset it with `verlauf = {}`.
 */
#include "chart/monthly_chart.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "support/folder_watch.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

namespace velmora {
namespace {

using namespace diagramm;

TEST(Diagrammgeometrie, BalkenhoeheNachDerSkala) {
    // n, top, height: the bar of n reaches grid line n, every bar ends just below the x axis.
    const int skala[][3] = {
        {0, 4320, 135},  {1, 3960, 495},  {2, 3600, 855},    {3, 3240, 1215}, {4, 2880, 1575},
        {5, 2520, 1935}, {6, 2160, 2295}, {7, 1800, 2655},   {8, 1440, 3015}, {9, 1080, 3375},
        {10, 720, 3735}, {11, 720, 3735}, {1000, 720, 3735},
    };
    for (const auto& [n, oben, höhe] : skala) {
        EXPECT_EQ(balkenmaß(n), (Balkenmaß{oben, höhe})) << n;
        // The height always makes up the rest down to 4455, so even 0 leaves a stub 135 high.
        EXPECT_EQ(oben + höhe, 4455) << n;
    }
    EXPECT_EQ(gitterlinie_y(1), 3960);
    EXPECT_EQ(gitterlinie_y(10), 720);
    EXPECT_EQ(balken_links(1), 600);
    // Bars are 360 apart from 600: day 5 is 600 + 4 * 360 = 2040.
    EXPECT_EQ(balken_links(5), 2040);
    EXPECT_EQ(balken_links(31), 11400);
    EXPECT_EQ(balken_links(31) + stufe, gitter_ende) << "the grid spans the 31 days";
}

TEST(Durchschnitt, RundetEineHaelfteZumGeradenNachbarn) {
    // Exact halves go to the even neighbour: 3/2 gives 2, 5/2 gives 2, 7/2 gives 4. Negative
    // halves follow the same rule, so -1/2 gives 0 and -3/2 gives -2. The LLONG_MAX rows check
    // that the rounding does not overflow. LLONG_MAX / 2 truncates to an odd number, so the exact
    // half rounds one above it.
    const long long fälle[][3] = {
        {2, 5, 0},
        {1, 2, 0},
        {3, 2, 2},
        {5, 2, 2},
        {7, 2, 4},
        {19, 2, 10},
        {7, 1, 7},
        {6, 4, 2},
        {10, 4, 2},
        {11, 4, 3},
        {0, 3, 0},
        {29, 3, 10},
        {-1, 2, 0},
        {-3, 2, -2},
        {-7, 4, -2},
        {-5, 3, -2},
        {LLONG_MAX, 2, LLONG_MAX / 2 + 1},
        {LLONG_MAX, LLONG_MAX, 1},
        {LLONG_MAX - 1, LLONG_MAX, 1},
        {LLONG_MAX / 2, LLONG_MAX, 0},
    };
    for (const auto& [summe, anzahl, erwartet] : fälle) {
        EXPECT_EQ(gerundeter_durchschnitt(summe, anzahl), erwartet) << summe << " / " << anzahl;
    }
}

TEST(Balkenfarbe, NurDieDreiTraumartenAlsTextFaerben) {
    // Only the exact texts colour a bar; case, a trailing space, other types and numbers give
    // nothing. Names with umlauts go through cp1252 so they match the bytes of the files.
    const std::pair<Wert, std::optional<Balkenfarbe>> fälle[] = {
        {Wert{cp1252("Trübtraum")}, Balkenfarbe::grün},
        {Wert{cp1252("Präluzider Traum")}, Balkenfarbe::orange},
        {Wert{std::string("Klartraum")}, Balkenfarbe::rot},
        {Wert{std::string("klartraum")}, std::nullopt},
        {Wert{std::string("Klartraum ")}, std::nullopt},
        {Wert{std::string("Albtraum")}, std::nullopt},
        {Wert{std::string()}, std::nullopt},
        {Wert{Nichts{}}, std::nullopt},
        {Wert{3LL}, std::nullopt},
    };
    for (const auto& [traumart, farbe] : fälle) {
        EXPECT_EQ(farbe_der_traumart(traumart), farbe) << als_text(traumart);
    }
    // Each bar colour maps to a fixed RGB background; anfang is white, the colour a bar has before
    // any display.
    EXPECT_EQ(hintergrund(Balkenfarbe::schwarz), (Rgb{0, 0, 0}));
    EXPECT_EQ(hintergrund(Balkenfarbe::grün), (Rgb{0, 255, 0}));
    EXPECT_EQ(hintergrund(Balkenfarbe::orange), (Rgb{255, 128, 0}));
    EXPECT_EQ(hintergrund(Balkenfarbe::rot), (Rgb{255, 0, 0}));
    EXPECT_EQ(hintergrund(Balkenfarbe::anfang), (Rgb{255, 255, 255}));
}

// The statistics folder of "Anna" and the month shown from it.
class Monatsverlauf : public ::testing::Test {
  protected:
    void SetUp() override { p.ordner("Raderez/Anna/Statistiken"); }

    void datei(const std::string& datum, const std::string& inhalt) {
        p.datei("Raderez/Anna/Statistiken/" + datum + ".exe", inhalt);
    }
    // A file as the editor writes it after `anzahl` dreams.
    void tag(const std::string& datum, const std::string& summe, int anzahl,
             const std::string& traumart = "Klartraum") {
        // The count is padded with spaces, the way the editor writes it; the other lines are
        // filler that the text tests read back.
        datei(datum, summe + "\r\n " + std::to_string(anzahl) + " \r\n" + traumart +
                         "\r\n001_flug\r\nMontag\r\nWasser\r\nKlar\r\n");
    }
    void zeigen(const std::string& monat, const std::string& jahr) {
        verlauf_anzeigen(verlauf, baum, "Anna", monat, jahr);
    }
    const Balkenzustand& balken(int tag) const {
        // Days run from 1, so day d is entry d - 1.
        return verlauf[static_cast<std::size_t>(tag - 1)];
    }

    test::TempProgrammordner p;
    Datenbaum baum{p.pfad()};
    Verlauf verlauf;

    // Top, height, colour, visibility and text of a day that has no file once a month has been
    // shown: visible, black, zero height, empty text.
    static inline const Balkenzustand schwarzer_stummel{4320, 135, Balkenfarbe::schwarz, true, {}};
};

TEST_F(Monatsverlauf, OhneWahlZeigtEinunddreissigSchwarzeStummel) {
    // Before any display the bars are hidden and white, though already at the zero-height
    // geometry.
    for (const auto& balken : verlauf) {
        EXPECT_FALSE(balken.sichtbar);
        EXPECT_EQ(balken.farbe, Balkenfarbe::anfang);
        EXPECT_EQ(balken.oben, 4320);
        EXPECT_EQ(balken.höhe, 135);
    }
    // A dream saved with only the day chosen leaves the statistics of "5.Monat.Jahr".
    tag("5.Monat.Jahr", "7", 1);
    // "Monat" and "Jahr" are not whole numbers, so no file is looked up and all 31 days stay black
    // stubs.
    zeigen("Monat", "Jahr");
    for (int d = 1; d <= tage; ++d) {
        EXPECT_EQ(balken(d), schwarzer_stummel) << d;
    }
}

TEST_F(Monatsverlauf, NurGanzeZahlenAlsMonatUndJahrLesenEineDatei) {
    struct Fall {
        const char* monat;
        const char* jahr;
        bool gelesen;
    };
    // Each of these has a file of its own name for day 5.
    const Fall fälle[] = {
        {"3", "2008", true},      {"3", "Jahr", false},   {"Monat", "2008", false},
        {"Monat", "Jahr", false}, {"3 ", "2008", false},  {"3", " 2008", false},
        {"+3", "2008", false},    {"-3", "2008", false},  {"3", "2008x", false},
        {"", "2008", false},      {"3", "", false},       {"III", "2008", false},
        {"12", "2020", true},     {"007", "02008", true},
    };
    for (const Fall& fall : fälle) {
        tag(std::string("5.") + fall.monat + "." + fall.jahr, "7", 1);
    }
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(std::string(fall.monat) + " / " + fall.jahr);
        verlauf = {};
        zeigen(fall.monat, fall.jahr);
        // A read file holds 7 / 1, an average of 7, so its bar is red with its top at 1800.
        EXPECT_EQ(balken(5).farbe, fall.gelesen ? Balkenfarbe::rot : Balkenfarbe::schwarz);
        EXPECT_EQ(balken(5).oben, fall.gelesen ? 1800 : 4320);
        EXPECT_EQ(tagesdatei(baum, "Anna", 5, fall.monat, fall.jahr).has_value(), fall.gelesen);
    }
    // Typed with a leading zero, the month names a file the editor never writes.
    tag("5.3.2008", "7", 1);
    verlauf = {};
    // The file name uses the typed text as it stands, so "03" looks for "5.03.2008" and misses
    // "5.3.2008".
    zeigen("03", "2008");
    EXPECT_EQ(balken(5), schwarzer_stummel);
}

TEST_F(Monatsverlauf, KurzerMonatEndetInSchwarzenStummeln) {
    for (int d = 1; d <= 28; ++d) {
        tag(std::to_string(d) + ".2.2009", "4", 1, cp1252("Trübtraum"));
    }
    zeigen("2", "2009");
    for (int d = 1; d <= tage; ++d) {
        SCOPED_TRACE(d);
        EXPECT_TRUE(balken(d).sichtbar);
        EXPECT_EQ(balken(d).farbe, d <= 28 ? Balkenfarbe::grün : Balkenfarbe::schwarz);
        // Sum 4 over 1 dream puts the top at 4320 - 4 * 360 = 2880. Days 29 to 31 have no file and
        // are shown as visible black stubs.
        EXPECT_EQ(balken(d).oben, d <= 28 ? 2880 : 4320);
    }
}

TEST_F(Monatsverlauf, DurchschnittGibtHoeheTraumartDieFarbe) {
    struct Fall {
        const char* summe;
        int anzahl;
        const char* traumart;
        int oben;
        int höhe;
        Balkenfarbe farbe;
    };
    const Fall fälle[] = {
        {"2", 5, "Klartraum", 4320, 135, Balkenfarbe::rot},           // 0.4
        {"1", 2, "Trübtraum", 4320, 135, Balkenfarbe::grün},          // 0.5
        {"3", 2, "Präluzider Traum", 3600, 855, Balkenfarbe::orange}, // 1.5
        {"5", 2, "Klartraum", 3600, 855, Balkenfarbe::rot},           // 2.5
        {"19", 2, "Klartraum", 720, 3735, Balkenfarbe::rot},          // 9.5
        {"7", 1, "Klartraum", 1800, 2655, Balkenfarbe::rot},          // red up to 4455
        {"50", 2, "Klartraum", 720, 3735, Balkenfarbe::rot},          // above 10
        {"", 1, "Klartraum", 4320, 135, Balkenfarbe::rot},            // empty sum is 0
        {" 35 ", 5, "Albtraum", 1800, 2655, Balkenfarbe::anfang},     // no type: no colour
        {"6", 2, " 7 ", 3240, 1215, Balkenfarbe::anfang},             // a number: no colour
    };
    int d = 1;
    for (const auto& fall : fälle) {
        tag(std::to_string(d++) + ".3.2008", fall.summe, fall.anzahl, cp1252(fall.traumart));
    }
    zeigen("3", "2008");
    d = 1;
    for (const auto& fall : fälle) {
        SCOPED_TRACE(std::to_string(d) + ": " + fall.summe + " / " + std::to_string(fall.anzahl));
        const Balkenzustand& b = balken(d++);
        EXPECT_TRUE(b.sichtbar);
        EXPECT_EQ(b.oben, fall.oben);
        EXPECT_EQ(b.höhe, fall.höhe);
        EXPECT_EQ(b.farbe, fall.farbe);
        // The weekday line "Montag" becomes the opening "Montags." of each bar's text.
        EXPECT_EQ(b.text.substr(0, 8), "Montags.");
    }
}

TEST_F(Monatsverlauf, BalkentextEinesMontagsMitZweiTraeumen) {
    datei("5.3.2008", " 12 \r\n 2 \r\nKlartraum\r\n001_flug und 002_see\r\nMontag\r\n"
                      "Wasser, Hund\r\n 007 \r\n");
    zeigen("3", "2008");
    // The text lines are joined with a bare "\r". The folder " 007 " is read as the number 7.
    EXPECT_EQ(balken(5).text, "Montags.\rTraumanzahl: 2\rTraumzeichen: Wasser, Hund\r"
                              "Ordner: 7\rDateiname: 001_flug und 002_see");
    // 12 / 2 = 6 puts the top at 4320 - 6 * 360 = 2160.
    EXPECT_EQ(balken(5).oben, 2160) << "12 / 2 gives 6";
}

TEST_F(Monatsverlauf, EinSpaetererMonatLaesstTextUndFarbeWoErNichtsSagt) {
    tag("5.3.2008", "7", 1);
    tag("6.3.2008", "7", 1, cp1252("Trübtraum"));
    tag("6.4.2008", "2", 1, "Albtraum");
    zeigen("3", "2008");
    const std::string text_aus_märz = balken(5).text;
    ASSERT_FALSE(text_aus_märz.empty());

    zeigen("4", "2008");
    // April has no file for day 5, so the colour and geometry turn to a black stub while the March
    // text stays.
    EXPECT_EQ(balken(5), (Balkenzustand{4320, 135, Balkenfarbe::schwarz, true, text_aus_märz}))
        << "a day without a file keeps its earlier text under its black stub";
    // A type that colours nothing keeps the colour of the earlier display.
    EXPECT_EQ(balken(6).farbe, Balkenfarbe::grün);
    // The height does come from April: 2 / 1 = 2 puts the top at 3600.
    EXPECT_EQ(balken(6).oben, 3600);
    // Day 7 has a file in neither month, so it is a stub with an empty text.
    EXPECT_EQ(balken(7), schwarzer_stummel);
}

TEST_F(Monatsverlauf, BeschaedigteDateiGibtSchwarzenStummelMitHinweis) {
    const char* fälle[] = {
        "7\r\n 1 \r\nKlartraum\r\n001\r\nMontag\r\nWasser\r\n",              // six lines
        "",                                                                  // empty file
        "sieben\r\n 1 \r\nKlartraum\r\n001\r\nMontag\r\nWasser\r\nKlar\r\n", // sum is text
        "7,5\r\n 1 \r\nKlartraum\r\n001\r\nMontag\r\nWasser\r\nKlar\r\n",    // not whole
        "7\r\n eins \r\nKlartraum\r\n001\r\nMontag\r\nWasser\r\nKlar\r\n",   // count is text
        "7\r\n\r\nKlartraum\r\n001\r\nMontag\r\nWasser\r\nKlar\r\n",         // count empty
        "7\r\n 0 \r\nKlartraum\r\n001\r\nMontag\r\nWasser\r\nKlar\r\n",      // count 0
        "7\r\n -2 \r\nKlartraum\r\n001\r\nMontag\r\nWasser\r\nKlar\r\n",     // count below 0
    };
    int d = 1;
    for (const char* inhalt : fälle) {
        // A valid March file comes first for every day, so the April display must overwrite its
        // colour and text.
        tag(std::to_string(d) + ".3.2008", "7", 1);
        datei(std::to_string(d++) + ".4.2008", inhalt);
    }
    zeigen("3", "2008");
    zeigen("4", "2008");
    for (d = 1; d <= static_cast<int>(std::size(fälle)); ++d) {
        SCOPED_TRACE(d);
        // Each damaged file, whatever the damage, gives the same black stub, and its text is the
        // damage notice.
        EXPECT_EQ(balken(d), (Balkenzustand{4320, 135, Balkenfarbe::schwarz, true,
                                            cp1252("Die Tagesstatistik ist beschädigt.")}));
    }
}

TEST_F(Monatsverlauf, NegativerDurchschnittGibtSchwarzenStummel) {
    tag("1.3.2008", "9", 1, cp1252("Trübtraum"));
    // -3 / 2 = -1.5 rounds to -2. This file counts as read, unlike a damaged one.
    tag("1.4.2008", "-3", 2);
    zeigen("3", "2008");
    zeigen("4", "2008");
    EXPECT_EQ(balken(1).oben, 4320);
    EXPECT_EQ(balken(1).höhe, 135);
    // Black replaces the green left over from March, but the text still shows the April count.
    EXPECT_EQ(balken(1).farbe, Balkenfarbe::schwarz);
    EXPECT_EQ(balken(1).text.substr(0, 23), "Montags.\rTraumanzahl: 2");
}

TEST_F(Monatsverlauf, GetippterMonatFuehrtNieAusDemStatistikordner) {
    // Each of these files would be read if the typed texts reached the path unchecked.
    const std::string gültig = "7\r\n 1 \r\nKlartraum\r\n001\r\nMontag\r\nWasser\r\nKlar\r\n";
    // A target outside Statistiken that a path made from "x/../../Klar" and "z" would reach.
    p.datei("Raderez/Anna/Klar.z.exe", gültig);
    for (const char* name : {"1.3:.2008", "1..2008", "1.3."}) {
        datei(name, gültig);
    }
    // An empty optional stands for a typed text with no CP-1252 form, as the trace label says.
    const std::pair<std::optional<std::string>, std::optional<std::string>> eingaben[] = {
        {"x/../../Klar", "z"}, {"x\\..\\..\\Klar", "z"}, {"3", "2008/../../Klar.z"},
        {"3:", "2008"},        {std::nullopt, "2008"},   {"3", std::nullopt},
    };
    for (const auto& [monat, jahr] : eingaben) {
        SCOPED_TRACE(monat.value_or("<kein cp1252>") + " / " + jahr.value_or("<kein cp1252>"));
        verlauf = {};
        verlauf_anzeigen(verlauf, baum, "Anna", monat, jahr);
        for (const auto& b : verlauf) {
            // Path parts, backslashes and colons in the month or year lead to no file at all, so
            // every day stays a stub.
            EXPECT_EQ(b, schwarzer_stummel);
        }
    }
    EXPECT_EQ(tagesdatei(baum, "Anna", 1, "3", "2008"),
              p.unter("Raderez/Anna/Statistiken/1.3.2008.exe"));
    EXPECT_EQ(tagesdatei(baum, "Anna", 31, "x/..", "2008"), std::nullopt);
    // A person named ".." is refused as well, not only the month.
    EXPECT_EQ(tagesdatei(baum, "..", 1, "3", "2008"), std::nullopt);
}

// Most days of a month have no file: the folder is opened and read once for all 31 of them, not
// once for every missing name.
TEST_F(Monatsverlauf, EinBildDesMonatsLiestDenOrdnerEinmal) {
    // Other years' days, written plainly: the set-up needs no sync for each.
    const auto ordner = dateisystem::auflösen(p.unter("Raderez/Anna/Statistiken"));
    for (int i = 0; i < 400; ++i) {
        // 400 files of earlier years: i % 28 + 1 gives the day and i / 28 % 12 + 1 the month, and
        // years 1990 and 1991 fill the folder.
        std::ofstream(ordner / (std::to_string(i % 28 + 1) + "." + std::to_string(i / 28 % 12 + 1) +
                                "." + std::to_string(1990 + i / 336) + ".exe"))
            << "5\r\n 1 \r\nKlartraum\r\na\r\nb\r\nc\r\nd\r\n";
    }
    tag("5.3.2008", "7", 1);
    // Found without regard to case, as the editor's lookup finds it.
    p.datei("Raderez/Anna/Statistiken/6.3.2008.EXE",
            cp1252(" 4 \r\n 1 \r\nTrübtraum\r\na\r\nb\r\nc\r\nd\r\n"));
    // The observer counts folder opens and reads since it was made or since the last call to
    // seither.
    test::Ordnerbeobachter beobachter(ordner);
    for (const char* monat : {"3", "4"}) {
        SCOPED_TRACE(monat);
        zeigen(monat, "2008");
        const auto zählung = beobachter.seither();
        // A display opens the folder once and reads it at most once, whether the month has files
        // (March) or none (April).
        EXPECT_EQ(zählung.öffnungen, 1);
        EXPECT_LE(zählung.lesungen, 1);
        const bool märz = monat == std::string("3");
        EXPECT_EQ(balken(5).farbe, märz ? Balkenfarbe::rot : Balkenfarbe::schwarz);
        // The upper-case ".EXE" file for day 6 is found all the same and coloured green.
        EXPECT_EQ(balken(6).farbe, märz ? Balkenfarbe::grün : Balkenfarbe::schwarz);
        EXPECT_EQ(balken(7), schwarzer_stummel);
    }
}

} // namespace
} // namespace velmora
