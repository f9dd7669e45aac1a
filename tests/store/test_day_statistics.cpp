#include "platform/file_system.h"
#include "store/day_statistics.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

Tagesangaben angaben(std::string stimmung, std::string titel) {
    return {std::move(stimmung), "Klartraum",       std::move(titel),
            "Mittwoch",          "Wasser und Hund", "Flug"};
}

std::string geschrieben(const StatistikErgebnis& ergebnis) {
    test::TempProgrammordner ordner;
    const std::string pfad = ordner.unter("5.3.2008.exe");
    EXPECT_TRUE(statistik_schreiben(pfad, ergebnis));
    return dateisystem::datei_lesen(pfad).value_or("<nicht geschrieben>");
}

struct Fortschreibung {
    const char* name;
    std::optional<std::string> bisher;
    Tagesangaben neu;
    std::string erwartet;
};

TEST(Tagesstatistik, ErsteUndWeitereTraeumeEinesDatums) {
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
        EXPECT_TRUE(ergebnis.zeilen.empty());
    }
}

TEST(Tagesstatistik, LiestDieVorhandeneDateiUndRechnetAufIhrWeiter) {
    test::TempProgrammordner ordner;
    const std::string pfad = ordner.unter("5.3.2008.exe");
    ASSERT_TRUE(statistik_schreiben(pfad, statistik_vorbereiten(pfad, angaben("7", "001_flug"))));
    ASSERT_TRUE(statistik_schreiben(pfad, statistik_vorbereiten(pfad, angaben("5", "002_see"))));
    const auto inhalt = dateisystem::datei_lesen(pfad);
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(inhalt->substr(0, 35), " 12 \r\n 2 \r\nKlartraum\r\n001_flug und ");

    ordner.ordner("ordner.exe");
    EXPECT_FALSE(statistik_schreiben(ordner.unter("ordner.exe"),
                                     statistik_fortschreiben(std::nullopt, angaben("1", "x"))));
}

} // namespace
} // namespace velmora
