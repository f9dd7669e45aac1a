/*
 * Tests the per-user draft file. Writing an Entwurf and reading it back keeps every field. The
 * file is twelve CR LF lines, encoded like a dream file's fields and open to the owner alone.
 * Content too long for the codec in one piece, or holding codes no field can hold, is handled. A
 * damaged or oversized file reads as damaged, a missing one as none, and a failed write leaves the
 * old draft. Each test gets a fresh temporary program folder with Anna's user folder, and every
 * path comes from the data tree built over it.
 */
#include "platform/file_system.h"
#include "platform/text.h"
#include "store/codecs.h"
#include "store/data_tree.h"
#include "store/draft_file.h"
#include "store/record_file.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace velmora;

namespace {

// The full draft puts Windows-1252 umlauts, ß and €, CR LF pairs, leading blanks, a trailing tab,
// quotes and an empty fifth field into one entry, so a round trip shows that nothing is trimmed or
// changed.
Entwurf voller_entwurf() {
    Entwurf e;
    e.zeitpunkt = "2026-12-13T07:42:05";
    e.ordner = cp1252("Albträume");
    e.titel = "005_haustraum";
    e.mit_bild = true;
    e.eintrag = {"5.3.2008",
                 "Mittwoch",
                 cp1252("Präluzider Traum"),
                 "7",
                 "",
                 cp1252("Fliegen und Spiegel, \"Tür\""),
                 cp1252("Ich flog über Köln.\r\n\r\n  Dann: ein Saal, ß und €.\r\nEnde\t")};
    return e;
}

class Entwurfsdatei : public ::testing::Test {
  protected:
    // A write needs the user folder to exist already; the test with Bert relies on that user
    // having no folder.
    void SetUp() override { p.ordner("Raderez/Anna"); }

    std::string pfad() const { return baum.entwurfsdatei("Anna"); }

    // p is declared before baum, so it is built first and baum can take its path.
    test::TempProgrammordner p;
    Datenbaum baum{p.pfad()};
};

} // namespace

TEST_F(Entwurfsdatei, RoundTripKeepsUmlautsLineBreaksEmptyFieldsAndTheOptions) {
    const Entwurf e = voller_entwurf();
    ASSERT_TRUE(entwurf_schreiben(pfad(), e));
    const GelesenerEntwurf gelesen = entwurf_lesen(pfad());
    ASSERT_EQ(gelesen.lage, Entwurfslage::gelesen);
    EXPECT_EQ(gelesen.entwurf, e);

    // A default draft with only a timestamp shows that empty fields and a false picture option
    // also survive.
    Entwurf leer;
    leer.zeitpunkt = "2026-01-01T00:00:00";
    ASSERT_TRUE(entwurf_schreiben(pfad(), leer));
    EXPECT_EQ(entwurf_lesen(pfad()).entwurf, leer);
}

TEST_F(Entwurfsdatei, IsTwelveEncodedCrLfLinesForTheOwnerOnly) {
    const Entwurf e = voller_entwurf();
    ASSERT_TRUE(entwurf_schreiben(pfad(), e));
    const auto inhalt = test::dateiinhalt(pfad());
    ASSERT_TRUE(inhalt);
    // entwurfsinhalt gives the exact bytes the writer stores, and the damage test builds its
    // broken files from it.
    EXPECT_EQ(*inhalt, entwurfsinhalt(e));
    Satzleser leser(*inhalt);
    const auto zeilen = leser.rest();
    ASSERT_EQ(zeilen.size(), 12u);
    // Exactly twelve CR and twelve LF means every line ends in CR LF, and no line break inside a
    // field escaped the encoding.
    EXPECT_EQ(std::count(inhalt->begin(), inhalt->end(), '\n'), 12);
    EXPECT_EQ(std::count(inhalt->begin(), inhalt->end(), '\r'), 12);
    // The fields are stored as a dream file stores them: encoded, never readable as they are.
    EXPECT_EQ(zeilen[5], encode(e.eintrag.datum).text);
    EXPECT_EQ(zeilen[11], encode(e.eintrag.beschreibung).text);
    EXPECT_EQ(inhalt->find(e.titel), std::string::npos);

    struct stat st {};
    ASSERT_EQ(::stat(dateisystem::auflösen(pfad()).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Entwurfsdatei, KeepsWhatTheCodecCannotTakeAtOnceAndMarksWhatNoFieldCanHold) {
    Entwurf e;
    e.zeitpunkt = "2026-12-13T07:42:05";
    // Longer than the codec takes in one piece, with umlauts across the seams.
    for (int i = 0; i < 9000; ++i) {
        e.eintrag.beschreibung += cp1252("Träume\r\n");
    }
    // Going past längster_text makes the writer split the description across several codec pieces.
    ASSERT_GT(e.eintrag.beschreibung.size(), längster_text);
    // Codes that would not shift or would become a line break, and so split the record.
    e.eintrag.traumzeichen = std::string("a\x01"
                                         "b\x11"
                                         "c\x14"
                                         "d",
                                         7);
    ASSERT_TRUE(entwurf_schreiben(pfad(), e));
    const GelesenerEntwurf gelesen = entwurf_lesen(pfad());
    ASSERT_EQ(gelesen.lage, Entwurfslage::gelesen);
    EXPECT_EQ(gelesen.entwurf.eintrag.beschreibung, e.eintrag.beschreibung);
    // Each of the three control codes comes back as '?', and the letters between them keep their
    // places.
    EXPECT_EQ(gelesen.entwurf.eintrag.traumzeichen, "a?b?c?d");
}

TEST_F(Entwurfsdatei, ADamagedOrOversizedFileIsDamagedAndAMissingOneIsNone) {
    EXPECT_EQ(entwurf_lesen(pfad()).lage, Entwurfslage::keiner);

    const std::string gut = entwurfsinhalt(voller_entwurf());
    std::string ohne_letzte_zeile = gut.substr(0, gut.rfind("\r\n", gut.size() - 3) + 2);
    std::string fremde_kennung = gut;
    // Raising the first byte by one changes the identifier line without touching its length.
    fremde_kennung[0] = static_cast<char>(fremde_kennung[0] + 1);
    std::string falsches_bild = gut;
    const auto bild = [&] {
        std::size_t pos = 0;
        for (int zeile = 0; zeile < 4; ++zeile) {
            pos = falsches_bild.find("\r\n", pos) + 2;
        }
        return pos;
    }();
    falsches_bild[bild] = encode("2").text[0];
    struct Fall {
        const char* name;
        std::string inhalt;
    };
    const Fall fälle[] = {
        {"leer", ""},
        {"fremd", "Hallo\r\nWelt\r\n"},
        {"eine Zeile zu wenig", ohne_letzte_zeile},
        {"eine Zeile zu viel", gut + "x\r\n"},
        {"fremde Kennung", fremde_kennung},
        {"Bildoption weder 1 noch 0", falsches_bild},
        // A code above 248 cannot be decoded: no draft of ours holds it.
        {"nicht dekodierbar", gut.substr(0, gut.size() - 2) + std::string(1, '\xFA') + "\r\n"},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // Every case overwrites the same file under the name that pfad() gives.
        p.datei("Raderez/Anna/.Entwurf.exe", fall.inhalt);
        EXPECT_EQ(entwurf_lesen(pfad()).lage, Entwurfslage::beschädigt);
    }

    // Too large to be ours: never read, however large.
    p.datei("Raderez/Anna/.Entwurf.exe", gut);
    // 2^36 bytes is far past any draft the writer could produce, so the reader must refuse it by
    // size alone.
    std::filesystem::resize_file(dateisystem::auflösen(pfad()), 1ULL << 36);
    EXPECT_EQ(entwurf_lesen(pfad()).lage, Entwurfslage::beschädigt);
    // Even a file that reads as damaged can still be deleted.
    EXPECT_TRUE(entwurf_löschen(pfad()));
    EXPECT_FALSE(dateisystem::datei_existiert(pfad()));
}

TEST_F(Entwurfsdatei, AFailedWriteReportsAndTheOldDraftStays) {
    const Entwurf e = voller_entwurf();
    ASSERT_TRUE(entwurf_schreiben(pfad(), e));
    // With no user folder for Bert, the write fails instead of creating the folder.
    EXPECT_FALSE(entwurf_schreiben(baum.entwurfsdatei("Bert"), e)) << "no user folder";

    Entwurf riesig = e;
    // A description of längster_entwurf characters is refused. Reading afterwards still gives e,
    // so the earlier file was not replaced.
    riesig.eintrag.beschreibung.assign(längster_entwurf, 'x');
    EXPECT_FALSE(entwurf_schreiben(pfad(), riesig));
    EXPECT_EQ(entwurf_lesen(pfad()).entwurf, e);

    EXPECT_TRUE(entwurf_löschen(pfad()));
    EXPECT_TRUE(entwurf_löschen(pfad())) << "nothing left is no failure";
}

TEST_F(Entwurfsdatei, ItsNameIsNoProfileNoTemporaryFileAndLiesOutsideTheDreamTree) {
    // Cutting off the user folder path and its separator leaves the bare file name.
    const std::string name = pfad().substr(baum.benutzerordner("Anna").size() + 1);
    EXPECT_EQ(name, ".Entwurf.exe");
    // No user name gives this profile file, in any letter case.
    for (const std::string benutzer : {".Entwurf", ".entwurf", ".ENTWURF"}) {
        EXPECT_FALSE(ist_gültiger_benutzername(benutzer)) << benutzer;
    }
    EXPECT_NE(name, "Ordner.exe");
    EXPECT_FALSE(dateisystem::ist_zwischendatei(zu_dateisystem(name)));
    EXPECT_FALSE(pfad().starts_with(baum.traumordner("Anna")));

    // The cleanup of a killed run's temporary files leaves it alone.
    ASSERT_TRUE(entwurf_schreiben(pfad(), voller_entwurf()));
    // The cleanup runs over the whole data root, which holds the user folder.
    dateisystem::zwischendateien_aufräumen(baum.datenwurzel());
    EXPECT_EQ(entwurf_lesen(pfad()).lage, Entwurfslage::gelesen);
}
