/*
 * Tests the dream file round trip. eintrag_kodieren turns a Traumeintrag into encoded buffers in a
 * Programmzustand, and traumdatei_schreiben writes those buffers as seven CR LF lines.
 * traumdatei_lesen, traumdatum_lesen and traumdatei_zerlegen read the file back. The writer takes
 * the state's buffers, not the entry, so encoding must come first. Failure cases check that a
 * reader gives an empty entry with a distinct error kind, and that a rejected entry leaves the
 * buffers untouched.
 */
#include "editor/entry_buffers.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "store/codecs.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

// The sample packs in what the format must survive: quotes, commas, leading and trailing spaces, a
// tab, CR LF paragraph breaks and non-ASCII text passed through cp1252. A round trip that trims,
// splits on commas or drops bytes fails the equality check below.
Traumeintrag beispiel() {
    return {"5.3.2008",
            "Mittwoch",
            cp1252("Präluzider Traum"),
            "7",
            cp1252("Gefühl, \"gemischt\" "),
            cp1252("  Fliegen und Wasser"),
            cp1252("  Erster Absatz, mit \"Zitat\".\r\n\r\n   Zweiter Absatz; Ä, ß, €\t"
                   "Ende, \"\" ")};
}

class Traumdatei : public ::testing::Test {
  protected:
    // The path lies inside the fixture's temporary folder, so each test starts with no dream file.
    std::string pfad() const { return ordner.unter("traum.exe"); }
    test::TempProgrammordner ordner;
    Programmzustand zustand;
};

TEST_F(Traumdatei, KommtUnveraendertZurueckUndStehtAufSiebenZeilen) {
    const Traumeintrag eintrag = beispiel();
    // The result is an error that is empty on success, so success is tested with ASSERT_FALSE.
    ASSERT_FALSE(eintrag_kodieren(eintrag, zustand));
    EXPECT_EQ(zustand.puffer_datum, encode("5.3.2008").text);
    EXPECT_EQ(zustand.puffer_beschreibung, encode(eintrag.beschreibung).text);
    ASSERT_TRUE(traumdatei_schreiben(pfad(), zustand));

    const auto inhalt = test::dateiinhalt(pfad());
    ASSERT_TRUE(inhalt);
    std::size_t zeilenenden = 0;
    // Counts CR LF pairs by looking at each byte and the one after it; the i + 1 < size bound
    // keeps that look-ahead in range, and an empty file counts zero.
    for (std::size_t i = 0; i + 1 < inhalt->size(); ++i) {
        zeilenenden += (*inhalt)[i] == '\r' && (*inhalt)[i + 1] == '\n' ? 1 : 0;
    }
    EXPECT_EQ(zeilenenden, 7u);
    // Seven LFs and seven CR LF pairs together mean every LF follows a CR, so the description's
    // own CR LF breaks were not written as raw line breaks.
    EXPECT_EQ(std::count(inhalt->begin(), inhalt->end(), '\n'), 7);
    EXPECT_EQ(inhalt->find("5.3.2008"), std::string::npos) << "the fields are stored encoded";

    const auto gelesen = traumdatei_lesen(pfad());
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen.eintrag, eintrag);
    // gespeichert carries the encoded lines as read, so it must equal the buffer that was written.
    EXPECT_EQ(gelesen.gespeichert.stimmung, zustand.puffer_stimmung);

    const auto datum = traumdatum_lesen(pfad());
    ASSERT_TRUE(datum);
    EXPECT_EQ(datum.datum, "5.3.2008");
}

TEST_F(Traumdatei, LeererEintragGibtSiebenLeereZeilen) {
    ASSERT_FALSE(eintrag_kodieren(Traumeintrag{}, zustand));
    ASSERT_TRUE(traumdatei_schreiben(pfad(), zustand));
    // Even an empty entry gives seven line ends, so the line count alone tells whether a record is
    // complete.
    EXPECT_EQ(test::dateiinhalt(pfad()), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    const auto gelesen = traumdatei_lesen(pfad());
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen.eintrag, Traumeintrag{});
}

// A shorter entry written over a longer one must leave no old lines, since the reader would append
// any extra lines to the description.
TEST_F(Traumdatei, UeberschreibenLaesstNichtsVomAltenInhalt) {
    ASSERT_FALSE(eintrag_kodieren(beispiel(), zustand));
    ASSERT_TRUE(traumdatei_schreiben(pfad(), zustand));
    Traumeintrag kurz;
    kurz.datum = "1.1.2001";
    ASSERT_FALSE(eintrag_kodieren(kurz, zustand));
    ASSERT_TRUE(traumdatei_schreiben(pfad(), zustand));
    const auto gelesen = traumdatei_lesen(pfad());
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen.eintrag, kurz);
}

// Gives the encoded form of a UTF-8 literal, converting it to cp1252 first as the program's stored
// text is.
std::string kodiert(const char* utf8) {
    return encode(cp1252(utf8)).text;
}

TEST(TraumdateiLesen, BeschreibungIstZeileSiebenUndAlleWeiterenOhneTrenner) {
    std::string inhalt;
    for (const char* wert : {"1.2.2003", "Montag", "Klartraum", "3", "Wut", "Hund"}) {
        inhalt += kodiert(wert) + "\r\n";
    }
    // The description spans three lines. The reader joins line seven and all later lines with no
    // separator, so "Anfang," + " Mitte" + "Ende" gives "Anfang, MitteEnde".
    inhalt += kodiert("Anfang,") + "\r\n" + kodiert(" Mitte") + "\r\n" + kodiert("Ende") + "\r\n";
    const auto gelesen = traumdatei_zerlegen(inhalt);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen.eintrag.beschreibung, "Anfang, MitteEnde");
    EXPECT_EQ(gelesen.eintrag.traumzeichen, "Hund");
}

struct Fehlerfall {
    const char* name;
    std::string inhalt;
    TraumdateiFehler fehler;
};

TEST(TraumdateiLesen, UnbrauchbareDateienWerdenAuseinandergehalten) {
    // Six well-formed lines, one short of a record.
    const std::string sechs = "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n";
    const Fehlerfall fälle[] = {
        {"leer", "", TraumdateiFehler::zu_wenige_zeilen},
        {"sechs Zeilen", sechs, TraumdateiFehler::zu_wenige_zeilen},
        // A code below the content offset cannot come from encode.
        {"nicht dekodierbar", sechs + "\xFF\xFE\r\n", TraumdateiFehler::nicht_dekodierbar},
        {"Datum nicht dekodierbar", "\xFA\r\n" + sechs, TraumdateiFehler::nicht_dekodierbar},
    };
    test::TempProgrammordner ordner;
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        const auto ergebnis = traumdatei_zerlegen(fall.inhalt);
        EXPECT_FALSE(ergebnis);
        EXPECT_EQ(ergebnis.fehler, fall.fehler);
        EXPECT_EQ(ergebnis.eintrag, Traumeintrag{}) << "nothing is given on a failure";
    }
    const auto fehlt = traumdatei_lesen(ordner.unter("gibtsnicht.exe"));
    EXPECT_EQ(fehlt.fehler, TraumdateiFehler::fehlt);
    EXPECT_EQ(traumdatum_lesen(ordner.unter("gibtsnicht.exe")).fehler, TraumdateiFehler::fehlt);

    // The date reader tells an empty file (too few lines) from a bad first line (not decodable),
    // so it checks the date line itself rather than only the file's presence.
    ordner.datei("leer.exe", "");
    EXPECT_EQ(traumdatum_lesen(ordner.unter("leer.exe")).fehler,
              TraumdateiFehler::zu_wenige_zeilen);
    ordner.datei("kaputt.exe", "\xFA\r\n");
    EXPECT_EQ(traumdatum_lesen(ordner.unter("kaputt.exe")).fehler,
              TraumdateiFehler::nicht_dekodierbar);
    ordner.ordner("ordner.exe");
    EXPECT_EQ(traumdatei_lesen(ordner.unter("ordner.exe")).fehler, TraumdateiFehler::fehlt);
}

struct Kodierfall {
    const char* name;
    Traumfeld feld;
    std::string wert;
    Kodierfehler::Art art;
};

// Each case breaks one field of the valid sample. The error must name that field and kind,
// puffer_datum must keep "alt" and puffer_beschreibung must stay empty even though every other
// field is valid, so encoding writes nothing unless the whole entry passes.
TEST(EintragKodieren, WeistUnspeicherbareFelderAbOhneDiePufferZuAendern) {
    const Kodierfall fälle[] = {
        // Code 17 would encode to LF and split the record.
        {"Steuerzeichen 17", Traumfeld::beschreibung, "ab\x11", Kodierfehler::Art::steuerzeichen},
        {"Steuerzeichen 20 im Datum", Traumfeld::datum, "\x14", Kodierfehler::Art::steuerzeichen},
        {"Nullzeichen", Traumfeld::tag, std::string(1, '\0'), Kodierfehler::Art::steuerzeichen},
        {"Zeilenumbruch in einzeiligem Feld", Traumfeld::stimmung, "7\r\n",
         Kodierfehler::Art::steuerzeichen},
        {"zu lange Beschreibung", Traumfeld::beschreibung, std::string(32768, 'x'),
         Kodierfehler::Art::zu_lang},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Programmzustand zustand;
        zustand.puffer_datum = "alt";
        Traumeintrag eintrag = beispiel();
        // feld gives a reference to the field chosen by the enum, so this assignment changes the
        // entry in place.
        feld(eintrag, fall.feld) = fall.wert;
        const auto fehler = eintrag_kodieren(eintrag, zustand);
        ASSERT_TRUE(fehler);
        EXPECT_EQ(*fehler, (Kodierfehler{fall.art, fall.feld}));
        EXPECT_EQ(zustand.puffer_datum, "alt");
        EXPECT_TRUE(zustand.puffer_beschreibung.empty());
    }

    Programmzustand zustand;
    Traumeintrag grenzfall = beispiel();
    // 32,767 characters pass where 32,768 fail, so the description limit is inclusive at 32,767.
    grenzfall.beschreibung = std::string(32767, 'x');
    EXPECT_FALSE(eintrag_kodieren(grenzfall, zustand)) << "32,767 characters still fit";
    // Tab, CR LF and a bare LF are accepted in the description, while the stimmung case above
    // shows CR LF is refused in a one-line field.
    grenzfall.beschreibung = "Tab\tund\r\nZeilen\nbleiben";
    EXPECT_FALSE(eintrag_kodieren(grenzfall, zustand));
}

} // namespace
} // namespace velmora
