/*
 * Tests the export's parts one by one and without a window: html_text escaping, csv_feld quoting
 * with its formula guard, the two CSV tables, the unique file names of Exportnamen, the date sort,
 * and the naming, creation and checking of the export folder. Most tests feed inputs to one
 * function and compare the exact output string. The Exportziel fixture supplies a target folder
 * and the data tree for the folder tests and for a timing test on a long folder list.
 */
#include "export/diary_csv.h"
#include "export/diary_html.h"
#include "export/export_fixture.h"
#include "export/export_folder.h"

#include <QElapsedTimer>

#include <cstdio>
#include <fstream>

using namespace velmora;
using namespace velmora::test;

namespace {

// &, <, >, " and ' become entities; the high bytes come out as the UTF-8 characters shown; CR, LF
// and tab stay.
TEST(Exportteile, PageTextIsUtf8WithEveryMarkupCharacterEscaped) {
    struct Fall {
        std::string cp1252;
        std::string html;
    };
    const Fall fälle[] = {
        {cp1252("Wände & Türen"), "Wände &amp; Türen"},
        {"<b onclick=\"x\">'a'</b>", "&lt;b onclick=&quot;x&quot;&gt;&#39;a&#39;&lt;/b&gt;"},
        {"\x80 \x84Zitat\x93 \x96", "€ „Zitat“ –"},
        {"Zeile\r\nZeile\tTab", "Zeile\r\nZeile\tTab"},
        // What no page may hold: other control characters, DEL and the unassigned codes.
        {std::string("a\x01"
                     "b\x7F"
                     "c\x81",
                     6),
         "a\uFFFDb\uFFFDc\uFFFD"},
        {"", ""},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.html);
        EXPECT_EQ(html_text(fall.cp1252), fall.html);
    }
}

// A field is quoted for a comma, a quote, CR, LF or a blank at either end, with inner quotes
// doubled; non-ASCII text alone is not quoted.
TEST(Exportteile, ATableFieldIsQuotedOnlyWhereTheRfcNeedsIt) {
    struct Fall {
        const char* feld;
        const char* csv;
    };
    const Fall fälle[] = {
        {"Klartraum", "Klartraum"},
        {"Wasser, viel Wasser", "\"Wasser, viel Wasser\""},
        {"ein \"Drache\"", "\"ein \"\"Drache\"\"\""},
        {"Absatz\r\nzwei", "\"Absatz\r\nzwei\""},
        {"nur\nLF", "\"nur\nLF\""},
        {" Rand ", "\" Rand \""},
        {"Umlaut ä €", "Umlaut ä €"},
        {"", ""},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.feld);
        EXPECT_EQ(csv_feld(fall.feld), fall.csv);
    }
}

// A field whose first character is =, +, -, @, tab or CR is quoted with an apostrophe in front,
// even when nothing else would quote it; inner quotes are still doubled.
TEST(Exportteile, AFieldThatASpreadsheetWouldRunAsAFormulaGetsAnApostropheInItsQuotes) {
    struct Fall {
        const char* feld;
        const char* csv;
    };
    const Fall fälle[] = {
        {"=1+1", "\"'=1+1\""},
        {"=HYPERLINK(\"http://x\";\"Klick\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"Klick\"\")\""},
        {"+49 30", "\"'+49 30\""},
        {"-3", "\"'-3\""},
        {"@SUMME(A1)", "\"'@SUMME(A1)\""},
        {"\tTab", "\"'\tTab\""},
        {"\rZeile", "\"'\rZeile\""},
        {"=a, b ", "\"'=a, b \""},
        {"-", "\"'-\""},
        // Only the first character counts; a blank before it is the blank rule's.
        {"1+1=2", "1+1=2"},
        {"a-b", "a-b"},
        {"E-Mail: x@y", "E-Mail: x@y"},
        {" =1", "\" =1\""},
        {"'=1", "'=1"},
        {"Zeile\tTab", "Zeile\tTab"},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.feld);
        EXPECT_EQ(csv_feld(fall.feld), fall.csv);
    }

    // Every column of a row, the date written as stored among them.
    Exporttraum traum;
    traum.titel = "=titel";
    traum.eintrag =
        Traumeintrag{"-5.3.2008", "@Montag", "+Klartraum", "-1", "\tFreude", "=1+1", "\r\nAbsatz"};
    const std::vector<Exportordner> ordner{{"-Ordner", {traum}}};
    const std::string tabelle = traumtabelle(ordner);
    const std::string zeile = "\"'-Ordner\",\"'=titel\",\"'-5.3.2008\",\"'@Montag\","
                              "\"'+Klartraum\",\"'-1\",\"'\tFreude\",\"'=1+1\",\"'\r\nAbsatz\"\r\n";
    ASSERT_GE(tabelle.size(), zeile.size());
    // The row is the last of the table and ends in CRLF.
    EXPECT_EQ(tabelle.substr(tabelle.size() - zeile.size()), zeile);
}

TEST(Exportteile, TheSignTableKeepsToTheSameRulesFormulaGuardIncluded) {
    Traumzeicheninventar inventar;
    // "=1+1" is met twice, in a lucid dream and a prelucid one, so it counts 2 dreams, 1 and 1, a
    // share of (1+1)/2 = 100, and dates from 2008-03-05 to 2009-01-02.
    inventar.traum("=1+1", Traumart::klartraum, Kalendertag{2008, 3, 5});
    inventar.traum(cp1252("-Fallen und \"Tür\", zu und =1+1"), Traumart::präluzid,
                   Kalendertag{2009, 1, 2});
    inventar.traum("@Uhr", Traumart::trübtraum, std::nullopt);
    // The second entry yields three signs, "-Fallen", "\"Tür\", zu" and "=1+1". "@Uhr", from a
    // dream with neither kind nor day, counts 0 lucid, a share of 0 and empty dates.
    EXPECT_EQ(traumzeichentabelle(inventar.zeilen()),
              "\xEF\xBB\xBF"
              "Traumzeichen,Träume,Klarträume,Präluzide Träume,Anteil luzid (%),Erstes Datum,"
              "Letztes Datum\r\n"
              "\"'=1+1\",2,1,1,100,2008-03-05,2009-01-02\r\n"
              "\"\"\"Tür\"\", zu\",1,0,1,100,2009-01-02,2009-01-02\r\n"
              "\"'-Fallen\",1,0,1,100,2009-01-02,2009-01-02\r\n"
              "\"'@Uhr\",1,0,0,0,,\r\n");
    // A diary without signs has the heading alone.
    EXPECT_EQ(traumzeichentabelle({}), "\xEF\xBB\xBF"
                                       "Traumzeichen,Träume,Klarträume,Präluzide Träume,"
                                       "Anteil luzid (%),Erstes Datum,Letztes Datum\r\n");
}

// Names are lower-cased; ä, ö, ü and ß become ae, oe, ue and ss; runs of other characters become
// one underscore. An empty title becomes "traum" and a long one is cut to 80 characters. Repeats,
// case ignored, get -2, -3.
TEST(Exportteile, FileNamesArePlainAsciiAndNeverGivenTwice) {
    Exportnamen namen;
    struct Fall {
        std::string titel;
        const char* name;
    };
    const Fall fälle[] = {
        {"flug", "traeume/flug.html"},
        {"flug", "traeume/flug-2.html"},
        {"FLUG", "traeume/flug-3.html"},
        {cp1252("ärger_über_öl"), "traeume/aerger_ueber_oel.html"},
        {cp1252("Spaß"), "traeume/spass.html"},
        {"a b/c\\d..e", "traeume/a_b_c_d_e.html"},
        {cp1252("€€€"), "traeume/_.html"},
        {"", "traeume/traum.html"},
        {std::string(200, 'x'), nullptr},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.titel);
        const std::string name = namen.vergeben("traeume", fall.titel, ".html");
        if (fall.name) {
            EXPECT_EQ(name, fall.name);
        } else {
            EXPECT_EQ(name, "traeume/" + std::string(80, 'x') + ".html");
        }
    }
    // Each folder of the export has names of its own.
    EXPECT_EQ(namen.vergeben("bilder", "flug", ".png"), "bilder/flug.png");
}

// Dated first: f (10.12.2007), d and e (both 1.3.2008, kept in their order), b (2.1.2010); then a
// and c, which name no day, in their input order, so "fdebac".
TEST(Exportteile, DreamsGoByDateAndThoseWithoutADayLastInTheOrderTheyHad) {
    std::vector<Exporttraum> träume;
    for (const auto& [titel, datum] :
         std::vector<std::pair<const char*, const char*>>{{"a", "5.Monat.2008"},
                                                          {"b", "2.1.2010"},
                                                          {"c", "31.2.2008"},
                                                          {"d", "1.3.2008"},
                                                          {"e", "1.3.2008"},
                                                          {"f", "10.12.2007"}}) {
        Exporttraum traum;
        traum.titel = titel;
        traum.tag = kalendertag(datum);
        träume.push_back(traum);
    }
    nach_datum_ordnen(träume);
    std::string reihenfolge;
    for (const auto& traum : träume) {
        reihenfolge += traum.titel;
    }
    EXPECT_EQ(reihenfolge, "fdebac");
}

class Exportziel : public Tagebuch {};

TEST_F(Exportziel, ANewFolderIsMadeUnderTheFirstFreeNameAndNoEntryIsReused) {
    const Kalendertag tag{2024, 5, 1};
    // Number 1 has no suffix; number 12 gets " (12)".
    EXPECT_EQ(exportordner_name(benutzer, tag, 1), cp1252("Velmora-Export Jürgen 2024-05-01"));
    EXPECT_EQ(exportordner_name(benutzer, tag, 12),
              cp1252("Velmora-Export Jürgen 2024-05-01 (12)"));

    // An earlier export, a file and a link that leads nowhere hold the first three names.
    fs::create_directory(ziel() / "Velmora-Export Jürgen 2024-05-01");
    std::ofstream(ziel() / "Velmora-Export Jürgen 2024-05-01 (2)") << "Datei";
    fs::create_symlink(ziel() / "nirgends", ziel() / "Velmora-Export Jürgen 2024-05-01 (3)");
    const auto neu = exportordner_anlegen(ziel(), benutzer, tag);
    ASSERT_TRUE(neu.has_value());
    EXPECT_EQ(*neu, ziel() / "Velmora-Export Jürgen 2024-05-01 (4)");
    EXPECT_TRUE(fs::is_directory(*neu));
    // The earlier export is left empty and the link's target "nirgends" is not created through it.
    EXPECT_TRUE(fs::is_empty(ziel() / "Velmora-Export Jürgen 2024-05-01"));
    EXPECT_FALSE(fs::exists(ziel() / "nirgends"));

    // A target that does not exist gives no folder.
    EXPECT_FALSE(exportordner_anlegen(ziel() / "fehlt", benutzer, tag).has_value());
}

TEST_F(Exportziel, ATargetInTheDataTreeIsTold) {
    const Datenbaum baum(p.pfad());
    fs::create_directory_symlink(echt(benutzerpfad("Traumordner")), ziel() / "verweis");
    fs::create_directory(echt("Raderez2"));
    struct Fall {
        fs::path pfad;
        bool im_baum;
    };
    // Inside: the data root, the user's folder, a dream folder, a path whose ".." leads back to
    // the root, and a link from the target into the tree. Outside: "Raderez2", though it shares
    // the prefix, the root's parent and the target.
    const Fall fälle[] = {
        {echt("Raderez"), true},
        {echt("Raderez/" + benutzer), true},
        {echt(benutzerpfad("Traumordner/Alb")), true},
        {echt("Raderez") / "neu" / "..", true},
        {ziel() / "verweis", true},
        {echt(""), false},
        {echt("Raderez2"), false},
        {ziel(), false},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.pfad);
        EXPECT_EQ(liegt_im_datenbaum(fall.pfad, baum), fall.im_baum);
    }
}

} // namespace

// A folder list of tens of thousands of lines is taken in one pass, not name against name.
TEST_F(Exportziel, ALongFolderListIsTakenInTimeWithEachNameOnce) {
    std::string liste;
    // 40000 distinct names, each on its own CRLF line.
    for (int i = 0; i < 40000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Ordner %05d\r\n", i);
        liste += name;
    }
    // "ORDNER 00007" repeats a listed name in another case and is dropped, while Klarträume is
    // added, hence 40001 entries.
    liste += "ORDNER 00007\r\nKlarträume\r\n";
    p.datei(benutzerpfad("Ordner.exe"), cp1252(liste.c_str()));

    QElapsedTimer uhr;
    uhr.start();
    const auto ordner = tagebuch_auflisten(Datenbaum(p.pfad()), benutzer);
    // Only the listing is timed.
    const auto dauer = uhr.elapsed();
    ASSERT_TRUE(ordner);
    ASSERT_EQ(ordner->size(), 40001u);
    EXPECT_EQ(ordner->front().name, "Ordner 00000");
    EXPECT_EQ(ordner->back().name, cp1252("Klarträume"));
    // Klarträume, last in the list, still gets its five dream files.
    EXPECT_EQ(ordner->back().träume.size(), 5u);
    // Compared name against name, the list took 11 seconds even in an optimised build.
    EXPECT_LT(dauer, 10000);
}
