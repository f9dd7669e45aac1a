// Files of the data tree far larger than the program ever writes: every reader finds them
// damaged by their size alone and reads none of their bytes. The files are sparse, so fifty
// gigabytes cost nothing on disk; a reader that tried to hold one would run out of memory.

#include "chart/monthly_chart.h"
#include "editor/ui/dream_loading.h"
#include "export/diary_export.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "profiles/profile_store.h"
#include "session/ui/session.h"
#include "store/codecs.h"
#include "store/day_statistics.h"
#include "store/dream_file.h"
#include "store/folder_list.h"
#include "store/picture_file.h"
#include "store/profile_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_program_folder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace velmora;
namespace fs = std::filesystem;

namespace {

constexpr off_t fünfzig_gigabyte = off_t{50} * 1024 * 1024 * 1024;

class Riesendateien : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(profil_erstellen(sitzung.baum(), "Anna", "geheim"), Erstellung::angelegt);
        p.ordner("Raderez/Anna/Traumordner/Alb");
    }
    void TearDown() override { test::aufräumen(); }

    std::string pfad(const std::string& relativ) const {
        return p.unter("Raderez/Anna/" + relativ);
    }

    // The file at `relativ` with `anfang` as its first bytes, then stretched to `größe` bytes
    // without writing them.
    void riesig(const std::string& relativ, const std::string& anfang = {},
                off_t größe = fünfzig_gigabyte) const {
        p.datei("Raderez/Anna/" + relativ, anfang);
        const fs::path nativ = dateisystem::auflösen(pfad(relativ));
        const int fd = ::open(nativ.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0) << nativ;
        ASSERT_EQ(::ftruncate(fd, größe), 0) << nativ;
        ::close(fd);
    }

    test::ScriptedDialoge dialoge;
    test::TempProgrammordner p;
    Sitzung sitzung{Datenbaum(p.pfad()), dialoge, [] {}};
};

TEST_F(Riesendateien, EveryReaderFindsAFileBeyondItsBoundDamagedWithoutReadingIt) {
    const std::string traum = encode("5.3.2008").text + "\r\n";
    riesig("Traumordner/Alb/riese.exe", traum);
    riesig("Statistiken/5.3.2008.exe", " 7 \r\n 1 \r\nKlartraum\r\n");
    riesig("Ordner.exe", "Alb\r\n");
    riesig("Bilder/riese.exe", "BM");
    riesig("Anna.exe", "Anna\r\n");

    EXPECT_EQ(traumdatei_lesen(pfad("Traumordner/Alb/riese.exe")).fehler,
              TraumdateiFehler::zu_groß);
    EXPECT_EQ(traumdatum_lesen(pfad("Traumordner/Alb/riese.exe")).fehler,
              TraumdateiFehler::zu_groß);
    EXPECT_EQ(traumdatei_fehlertext(TraumdateiFehler::zu_groß, "riese.exe"),
              QStringLiteral("Die Traumdatei \"riese.exe\" ist beschädigt und kann nicht geöffnet "
                             "werden!"));

    EXPECT_EQ(tagesstatistik_lesen(pfad("Statistiken/5.3.2008.exe")).zustand,
              Tagesdatei::beschädigt);
    EXPECT_EQ(statistik_vorbereiten(pfad("Statistiken/5.3.2008.exe"),
                                    {"7", "Klartraum", "002_see", "Montag", "", "Alb"})
                  .fehler,
              StatistikFehler::datei_beschädigt);

    EXPECT_EQ(ordnerliste_lesen(pfad("Ordner.exe")), std::nullopt);
    EXPECT_EQ(bilddatei_lesen(pfad("Bilder/riese.exe")).fehler, dateisystem::Lesefehler::zu_groß);
    EXPECT_EQ(profildatei_lesen(pfad("Anna.exe")).ausgang, Profillesen::beschädigt);
    // Login and profile deletion both ask this first.
    EXPECT_EQ(profil_prüfen(sitzung.baum(), "Anna", "geheim"), Profilprüfung::falsche_daten);
}

TEST_F(Riesendateien, TheBoundsLieJustAboveTheLargestFilesTheProgramWrites) {
    // Seven fields of the longest text the codec takes: the largest dream file there can be.
    const std::string lang(längster_text, 'a');
    const Traumeintrag voll{lang, lang, lang, lang, lang, lang, lang};
    const KodierErgebnis kodiert = eintrag_kodieren(voll);
    ASSERT_TRUE(kodiert);
    ASSERT_TRUE(traumdatei_schreiben(pfad("Traumordner/Alb/voll.exe"), kodiert.kodiert));
    EXPECT_EQ(dateisystem::auflösen(pfad("Traumordner/Alb/voll.exe")).empty(), false);
    EXPECT_EQ(fs::file_size(dateisystem::auflösen(pfad("Traumordner/Alb/voll.exe"))),
              längste_traumdatei);
    const TraumdateiErgebnis gelesen = traumdatei_lesen(pfad("Traumordner/Alb/voll.exe"));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen.eintrag, voll);

    // One byte more, and it is no dream file of ours.
    riesig("Traumordner/Alb/voll.exe", {}, static_cast<off_t>(längste_traumdatei + 1));
    EXPECT_EQ(traumdatei_lesen(pfad("Traumordner/Alb/voll.exe")).fehler, TraumdateiFehler::zu_groß);

    // A day whose titles would carry its statistics past the bound takes no more dreams: the
    // file the save would write could not be read back.
    const std::string titel(längste_statistikdatei - 100, 't');
    const std::string bisher = " 7 \r\n 1 \r\nKlartraum\r\n" + titel + "\r\nMontag\r\n\r\nAlb\r\n";
    const Tagesangaben neu{"5", "Klartraum", std::string(längster_titel, 'n'), "Montag", "", "Alb"};
    EXPECT_EQ(statistik_fortschreiben(bisher, neu).fehler, StatistikFehler::datei_voll);
    const Tagesangaben kurz{"5", "Klartraum", "n", "Montag", "", "Alb"};
    EXPECT_TRUE(statistik_fortschreiben(bisher, kurz));

    // A folder list the program could not read back is not written either.
    const std::vector<std::string> zu_viele(längste_ordnerliste / 250 + 1, std::string(248, 'o'));
    EXPECT_FALSE(ordnerliste_schreiben(pfad("Ordner.exe"), zu_viele));
    EXPECT_EQ(ordnerliste_lesen(pfad("Ordner.exe")), std::vector<std::string>{});
}

TEST_F(Riesendateien, TheChartShowsAHugeDayAsDamaged) {
    riesig("Statistiken/5.3.2008.exe", " 7 \r\n 1 \r\nKlartraum\r\n");
    Verlauf verlauf;
    verlauf_anzeigen(verlauf, sitzung.baum(), "Anna", "3", "2008");
    EXPECT_EQ(verlauf[4].text, beschädigt_text());
    EXPECT_EQ(verlauf[4].farbe, Balkenfarbe::schwarz);
}

TEST_F(Riesendateien, TheExportCountsAHugeDreamAsDamagedAndAHugePictureAsUnreadable) {
    const KodierErgebnis kodiert = eintrag_kodieren(
        {"5.3.2008", "Montag", "Klartraum", "7", "Freude", "", cp1252("Ein kleiner Traum.")});
    ASSERT_TRUE(kodiert);
    ASSERT_TRUE(traumdatei_schreiben(pfad("Traumordner/Alb/klein.exe"), kodiert.kodiert));
    riesig("Bilder/klein.exe", "BM");
    riesig("Traumordner/Alb/riese.exe", encode("5.3.2008").text + "\r\n");
    p.datei("Raderez/Anna/Ordner.exe", "Alb\r\n");

    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    auto ordner = tagebuch_auflisten(sitzung.baum(), "Anna");
    ASSERT_TRUE(ordner);
    Exportwerkzeuge werkzeuge;
    werkzeuge.als_png = [](const std::string&) { return std::optional<Pngbild>(); };
    werkzeuge.weiter = [](int, int) { return true; };
    const Exportbericht bericht =
        tagebuch_exportieren(sitzung.baum(), "Anna", std::move(*ordner),
                             fs::path(ziel.path().toStdString()), {2024, 5, 1}, werkzeuge);
    EXPECT_EQ(bericht.ausgang, Exportausgang::fertig);
    EXPECT_EQ(bericht.träume, 1);
    EXPECT_EQ(bericht.beschädigt, 1);
    EXPECT_EQ(bericht.bilder_unlesbar, 1);
}

} // namespace
