/*
 * Tests the per-date statistics file. `statistik_fortschreiben` folds one more dream's
 * Tagesangaben into the lines known so far. `statistik_schreiben` puts the result on disk, and
 * `statistik_vorbereiten` reads the file at a path and continues from it. `tagesstatistik_aus` and
 * `tagesstatistik_lesen` read the seven lines back. Line one holds the summed intensity, line two
 * the dream count and line four the titles joined with " und ". Lines three and five to seven take
 * the newest dream's values.
 */
#include "platform/file_system.h"
#include "store/day_statistics.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace velmora {
namespace {

// Only the intensity and the title vary, so the expected texts differ only there.
Tagesangaben angaben(std::string stimmung, std::string titel) {
    return {std::move(stimmung), "Klartraum",       std::move(titel),
            "Mittwoch",          "Wasser und Hund", "Flug"};
}

// Returns the bytes written into a fresh folder. A missing file gives a marker text, so it can
// never match an expectation.
std::string geschrieben(const StatistikErgebnis& ergebnis) {
    test::TempProgrammordner ordner;
    const std::string pfad = ordner.unter("5.3.2008.exe");
    EXPECT_TRUE(statistik_schreiben(pfad, ergebnis));
    return test::dateiinhalt(pfad).value_or("<nicht geschrieben>");
}

struct Fortschreibung {
    const char* name;
    std::optional<std::string> bisher;
    Tagesangaben neu;
    std::string erwartet;
};

TEST(Tagesstatistik, ErsteUndWeitereTraeumeEinesDatums) {
    // A summed number is written with a blank on each side, as " 12 ". The first intensity, and
    // one after an empty sum, is copied as typed, so "7" and "6" stay bare. Lines five to seven of
    // the old file are never needed.
    const Fortschreibung fälle[] = {
        {"erster Traum: Intensität als Text, Anzahl in Zahlform", std::nullopt,
         angaben("7", "001_flug"),
         "7\r\n 1 \r\nKlartraum\r\n001_flug\r\nMittwoch\r\nWasser und Hund\r\nFlug\r\n"},
        {"zweiter Traum: Summe und Anzahl in Zahlform, Titel verbunden",
         "7\r\n 1 \r\nTrübtraum\r\n001_flug\r\nMontag\r\nalt\r\nAlt\r\n",
         {"5", "Präluzider Traum", "002_see", "Dienstag", "See", "Wasser"},
         " 12 \r\n 2 \r\nPräluzider Traum\r\n001_flug und 002_see\r\nDienstag\r\nSee\r\n"
         "Wasser\r\n"},
        {"Titel nur aus Ziffern bleibt wie er ist", "3\r\n 1 \r\nx\r\n001\r\n", angaben("4", "002"),
         " 7 \r\n 2 \r\nKlartraum\r\n001 und 002\r\nMittwoch\r\nWasser und Hund\r\nFlug\r\n"},
        {"erste Intensität leer gibt eine leere Zeile", std::nullopt, angaben("", "001"),
         "\r\n 1 \r\nKlartraum\r\n001\r\nMittwoch\r\nWasser und Hund\r\nFlug\r\n"},
        {"nach leerer Summe gilt der neue Text unverändert", "\r\n 1 \r\nx\r\n001\r\n",
         angaben("6", "002"),
         "6\r\n 2 \r\nKlartraum\r\n001 und 002\r\nMittwoch\r\nWasser und Hund\r\nFlug\r\n"},
        {"zweimal leer bleibt leer", "\r\n 1 \r\nx\r\n001\r\n", angaben("", "002"),
         "\r\n 2 \r\nKlartraum\r\n001 und 002\r\nMittwoch\r\nWasser und Hund\r\nFlug\r\n"},
        {"Zeilen 5 bis 7 werden nicht gelesen", "10\r\n 3 \r\nx\r\na und b und c\r\n",
         angaben("0", "d"),
         " 10 \r\n 4 \r\nKlartraum\r\na und b und c und d\r\nMittwoch\r\nWasser und Hund\r\n"
         "Flug\r\n"},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        const auto ergebnis = statistik_fortschreiben(fall.bisher, fall.neu);
        ASSERT_TRUE(ergebnis);
        EXPECT_EQ(geschrieben(ergebnis), fall.erwartet);
    }
}

struct Ablehnung {
    const char* name;
    std::optional<std::string> bisher;
    std::string stimmung;
    StatistikFehler fehler;
};

TEST(Tagesstatistik, WasSichNichtAddierenLaesstWirdAbgelehnt) {
    // Once the sum is a number, the new intensity must be a whole number, and empty is refused
    // too. Text is refused even as the first intensity. Bad stored lines, including a sum that
    // adding 1 would push past the largest 64-bit value, count as a damaged file.
    const Ablehnung fälle[] = {
        {"Text zur Zahl", "7\r\n 1 \r\nx\r\n001\r\n", "viel", StatistikFehler::intensität_ungültig},
        {"Bruch zur Zahl", "7\r\n 1 \r\nx\r\n001\r\n", "7,5", StatistikFehler::intensität_ungültig},
        {"leer zur Zahl", "7\r\n 1 \r\nx\r\n001\r\n", "", StatistikFehler::intensität_ungültig},
        {"Text als erste Intensität", std::nullopt, "sehr stark",
         StatistikFehler::intensität_ungültig},
        {"Text nach leerer Summe", "\r\n 1 \r\nx\r\n001\r\n", "hoch",
         StatistikFehler::intensität_ungültig},
        {"gespeicherte Summe ist Text", "stark\r\n 1 \r\nx\r\n001\r\n", "5",
         StatistikFehler::datei_beschädigt},
        {"gespeicherte Anzahl ist Text", "5\r\n eins \r\nx\r\n001\r\n", "5",
         StatistikFehler::datei_beschädigt},
        {"gespeicherte Anzahl fehlt", "5\r\n\r\nx\r\n001\r\n", "5",
         StatistikFehler::datei_beschädigt},
        {"weniger als vier Zeilen", "5\r\n 1 \r\nx\r\n", "5", StatistikFehler::datei_beschädigt},
        {"Summe liefe über", "9223372036854775807\r\n 1 \r\nx\r\n001\r\n", "1",
         StatistikFehler::datei_beschädigt},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        const auto ergebnis = statistik_fortschreiben(fall.bisher, angaben(fall.stimmung, "002"));
        EXPECT_FALSE(ergebnis);
        EXPECT_EQ(ergebnis.fehler, fall.fehler);
        // No lines on failure, so nothing half updated can be written.
        EXPECT_TRUE(ergebnis.zeilen.empty());
    }
}

TEST(Tagesstatistik, LiestDieVorhandeneDateiUndRechnetAufIhrWeiter) {
    test::TempProgrammordner ordner;
    const std::string pfad = ordner.unter("5.3.2008.exe");
    // The second call reads the first file, so 7+5 gives " 12 ". The 35 characters compared are "
    // 12 \r\n" (6), " 2 \r\n" (5), "Klartraum\r\n" (11) and "001_flug und " (13).
    ASSERT_TRUE(statistik_schreiben(pfad, statistik_vorbereiten(pfad, angaben("7", "001_flug"))));
    ASSERT_TRUE(statistik_schreiben(pfad, statistik_vorbereiten(pfad, angaben("5", "002_see"))));
    const auto inhalt = test::dateiinhalt(pfad);
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(inhalt->substr(0, 35), " 12 \r\n 2 \r\nKlartraum\r\n001_flug und ");

    // A folder in the file's place makes the write fail.
    ordner.ordner("ordner.exe");
    EXPECT_FALSE(statistik_schreiben(ordner.unter("ordner.exe"),
                                     statistik_fortschreiben(std::nullopt, angaben("1", "x"))));
}

TEST(Tagesstatistik, LiestDieSiebenZeilenNachDenRegelnDerSatzdateien) {
    const auto gelesen = tagesstatistik_aus(
        geschrieben(statistik_fortschreiben(std::nullopt, angaben("7", "001_flug"))));
    ASSERT_TRUE(gelesen);
    // Sum, count, dream type and folder are Wert slots. Title, day and signs are plain strings.
    EXPECT_EQ(gelesen->summe, Wert{7LL});
    EXPECT_EQ(gelesen->anzahl, Wert{1LL}) << "blanks around the number are dropped";
    EXPECT_EQ(gelesen->traumart, Wert{std::string("Klartraum")});
    EXPECT_EQ(gelesen->titel, "001_flug");
    EXPECT_EQ(gelesen->tag, "Mittwoch");
    EXPECT_EQ(gelesen->traumzeichen, "Wasser und Hund");
    EXPECT_EQ(gelesen->ordner, Wert{std::string("Flug")});

    // Slots trim and take numbers; text lines stay whole. Lines after the seventh are not read,
    // and the last line needs no line end.
    const auto roh =
        tagesstatistik_aus("\r\n 3 \r\n Klartraum \r\n 001 \r\n Montag\r\n\r\n007\r\nmehr\r\n");
    ASSERT_TRUE(roh);
    EXPECT_EQ(roh->summe, Wert{Nichts{}});
    EXPECT_EQ(roh->traumart, Wert{std::string("Klartraum")});
    EXPECT_EQ(roh->titel, " 001 ");
    EXPECT_EQ(roh->tag, " Montag");
    EXPECT_EQ(roh->traumzeichen, "");
    EXPECT_EQ(roh->ordner, Wert{7LL});
    EXPECT_TRUE(tagesstatistik_aus("1\n2\nKlartraum\na\nMontag\nb\nc"));

    // Six lines are too few. An empty text has none.
    EXPECT_FALSE(tagesstatistik_aus("7\r\n 1 \r\nKlartraum\r\na\r\nMontag\r\nb\r\n"));
    EXPECT_FALSE(tagesstatistik_aus(""));
}

TEST(Tagesstatistik, EineDateiFehltIstBeschaedigtOderWirdGelesen) {
    test::TempProgrammordner ordner;
    ordner.datei("gut.exe", "7\r\n 1 \r\nKlartraum\r\na\r\nMontag\r\nb\r\nc\r\n");
    ordner.datei("kurz.exe", "7\r\n 1 \r\nKlartraum\r\n");
    ordner.ordner("ordner.exe");
    test::TempProgrammordner draussen;
    draussen.datei("fremd.exe", "7\r\n 1 \r\nKlartraum\r\na\r\nMontag\r\nb\r\nc\r\n");
    // The link leads to a valid file outside, so only its being a link makes it count as missing.
    ASSERT_EQ(::symlink(draussen.unter("fremd.exe").c_str(), ordner.unter("link.exe").c_str()), 0);

    // "GUT.exe" finds gut.exe, so the name matches regardless of case. A folder counts as missing
    // like an absent file.
    const std::pair<const char*, Tagesdatei> fälle[] = {
        {"gut.exe", Tagesdatei::gelesen},     {"GUT.exe", Tagesdatei::gelesen},
        {"kurz.exe", Tagesdatei::beschädigt}, {"fehlt.exe", Tagesdatei::fehlt},
        {"ordner.exe", Tagesdatei::fehlt},    {"link.exe", Tagesdatei::fehlt},
    };
    for (const auto& [name, zustand] : fälle) {
        SCOPED_TRACE(name);
        const auto gelesen = tagesstatistik_lesen(ordner.unter(name));
        EXPECT_EQ(gelesen.zustand, zustand);
        if (zustand == Tagesdatei::gelesen) {
            EXPECT_EQ(gelesen.werte.tag, "Montag");
        }
    }
}

} // namespace
} // namespace velmora
