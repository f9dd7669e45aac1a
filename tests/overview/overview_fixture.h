#pragma once

#include "cloaking/tree_snapshot.h"
#include "platform/text.h"
#include "store/codecs.h"
#include "store/date_form.h"
#include "store/dream_entry.h"
#include "support/fixture_dreams.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora::test {

// The diary of "Anna" that the overview's tests read, "today" being Sunday 5.5.2024: runs across
// a year's end and a month's end, two dreams on one day, the first and the day before the first
// of the last twelve weeks, an undated dream, a type that is none of the list, an intensity that
// is no number, signs in several spellings.
inline const std::array<Fixtraum, 12>& überblicksträume() {
    static const std::array<Fixtraum, 12> träume = {{
        {"Alb/vorher.exe",
         {"30.12.2023", "Samstag", "Präluzider Traum", "6", "Angst", "Wasser",
          "Wasser überall, das Haus schwamm."}},
        {"Alb/silvester.exe",
         {"31.12.2023", "Sonntag", "Klartraum", "8", "Freude", "Fliegen und Feuerwerk",
          "Ich flog über das Feuerwerk, und das FEUERWERK war hell."}},
        {"Alb/neujahr.exe",
         {"1.1.2024", "Montag", "Trübtraum", "4", "Neutral", "fliegen",
          "Das Feuerwerk war laut. Ich war im Haus."}},
        {"Alb/davor.exe",
         {"11.2.2024", "Sonntag", "Albtraum", "9", "Angst", "",
          "Ein Albtraum im Keller\r\n\r\nDann wachte ich auf."}},
        {"Alb/februar.exe",
         {"12.2.2024", "Montag", "Trübtraum", "5", "Trauer", "Zahnausfall",
          "Mir fiel ein Zahn aus."}},
        {"Klar/april.exe",
         {"30.4.2024", "Dienstag", "Klartraum", "10", "Freude", "Wasser und Tür",
          "Eine Tür im Wasser."}},
        {"Klar/mai.exe",
         {"1.5.2024", "Mittwoch", "Trübtraum", "2", "Neutral", "TÜR", "Die Tür klemmte."}},
        {"Klar/maifeier.exe",
         {"1.5.2024", "Mittwoch", "klartraum ", "sehr", "Freude", "Fliegen", "Ich flog."}},
        {"Klar/zweiter.exe",
         {"2.5.2024", "Donnerstag", "Präluzider Traum", "5", "Keines", "", "Nichts."}},
        {"Wach/dritter.exe",
         {"3.5.2024", "Freitag", "Klartraum", "7", "Liebe", "Tür und Wasser",
          "Eine Tür und noch eine Tür."}},
        {"Wach/gestern.exe",
         {"4.5.2024", "Samstag", "Trübtraum", "3", "Wut", "Wasser", "Wasser, Wasser, Wasser!"}},
        {"Wach/ohne.exe",
         {"Tag.Monat.Jahr", "Sonntag", "Klartraum", "1", "Neutral", "Fliegen",
          "Ohne Datum flog ich über Räume."}},
    }};
    return träume;
}

inline const Kalendertag überblick_heute{2024, 5, 5};

// The diary written into `p`: three folders of the list, the dreams above, a damaged file, a
// file that is no dream, a link to a dream outside the tree and a pipe.
inline void überblickstagebuch_anlegen(const TempProgrammordner& p) {
    for (const char* ordner : {"Alb", "Klar", "Wach", "Fremd"}) {
        p.ordner(std::string("Raderez/Anna/Traumordner/") + ordner);
    }
    p.ordner("Raderez/Anna/Statistiken");
    p.ordner("Raderez/Anna/Bilder");
    p.datei("Raderez/Anna/Anna.exe", "profil");
    p.datei("Raderez/Anna/Ordner.exe", "Alb\r\nKlar\r\nWach\r\n");
    const std::string traumordner = "Raderez/Anna/Traumordner/";
    for (const Fixtraum& traum : überblicksträume()) {
        p.datei(traumordner + traum.pfad, kodierte_felder(traum.felder));
    }
    p.datei(traumordner + "Wach/kaputt.exe", encode("1.5.2024").text + "\r\nb\r\nc\r\n");
    p.datei(traumordner + "Wach/notizen.txt", "Einkaufsliste\r\n");
    // Not in the folder list: never read.
    p.datei(traumordner + "Fremd/fremd.exe", kodierte_felder(überblicksträume()[1].felder));
    p.ordner("draussen");
    p.datei("draussen/draussen.exe", kodierte_felder(überblicksträume()[1].felder));
    EXPECT_EQ(::symlink(p.unter("draussen/draussen.exe").c_str(),
                        p.unter(traumordner + "Wach/link.exe").c_str()),
              0);
    EXPECT_EQ(::mkfifo(p.unter(traumordner + "Wach/rohr.exe").c_str(), 0600), 0);
}

} // namespace velmora::test
