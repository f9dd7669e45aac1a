/*
 * Runs the whole diary export over the sample diary of the Tagebuch fixture and reads back what it
 * wrote: index.html, the dream pages, traeume.csv, traumzeichen.csv and the bilder folder. Each
 * test lists the user's folders, makes a fresh export folder under the target and hands both to
 * tagebuch_exportieren through the helper exportieren, which keeps the returned report in bericht
 * for the checks that follow. Several tests first change the input or the process: a file that
 * holds no picture, symlinks leading out of the tree, a progress callback that stops, a file-size
 * limit or a umask. The data tree itself must come out of every export unchanged.
 */
#include "export/diary_export.h"
#include "export/export_fixture.h"
#include "export/export_folder.h"
#include "export/ui/export_start.h"
#include "support/folder_watch.h"
#include "support/full_disk.h"

#include <QImageReader>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

using namespace velmora;
using namespace velmora::test;

namespace {

// The fixed export day, so that folder names and the summary line are known in advance: it yields
// the suffix 2024-05-01 and the text "exportiert am 1.5.2024".
const Kalendertag heute{2024, 5, 1};

// Adds to the diary fixture a data tree to export from and the report of the latest export, which
// each call of exportieren overwrites.
class Export : public Tagebuch {
  protected:
    // Shared by exportieren and by the tests that call tagebuch_auflisten themselves, so both read
    // the same tree.
    Datenbaum baum{p.pfad()};

    // The diary exported into a new folder of the target; the folder's path.
    fs::path exportieren(const std::function<bool(int, int)>& weiter = [](int, int) {
        return true;
    }) {
        // A failed listing or folder creation is only recorded by the EXPECTs; the value_or
        // fallbacks (an empty folder list, a path "fehlt" under the target) let the export still
        // be called instead of reading an empty optional.
        auto ordner = tagebuch_auflisten(baum, benutzer);
        EXPECT_TRUE(ordner.has_value());
        const auto exportordner = exportordner_anlegen(ziel(), benutzer, heute);
        EXPECT_TRUE(exportordner.has_value());
        // The default callback answers true at every step, so the export runs to its end; the
        // stopping test passes its own.
        bericht =
            tagebuch_exportieren(baum, benutzer, ordner.value_or(std::vector<Exportordner>{}),
                                 exportordner.value_or(ziel() / "fehlt"), heute, {png_aus, weiter});
        // Hands back the same path the export was given, so callers can inspect the folder after a
        // failed run too.
        return exportordner.value_or(ziel() / "fehlt");
    }

    // The index row of a dream, by folder and title.
    static const Indexzeile* zeile(const std::vector<Indexordner>& index, const char* ordner,
                                   const char* titel) {
        // Searches by folder name first and then by title, and the first match wins: with two
        // dreams titled "flug" in Klarträume and Alb, the folder decides which row is meant.
        for (const auto& o : index) {
            if (o.name != QString::fromUtf8(ordner)) {
                continue;
            }
            for (const auto& z : o.zeilen) {
                if (z.titel == QString::fromUtf8(titel)) {
                    return &z;
                }
            }
        }
        // A missing row is a test failure, not an exception; the caller gets nullptr.
        ADD_FAILURE() << "no row for " << ordner << "/" << titel;
        return nullptr;
    }

    // Report of the latest export only; a test that exports twice sees the second run's numbers.
    Exportbericht bericht;
};

// What a page shows for a stored field: the text decoded by zu_qstring, CRLF line breaks turned
// into LF, and an empty field shown as an en dash, so an empty Traumzeichen field is expected as
// "–".
QString seitentext(const std::string& cp1252_text) {
    QString text = zu_qstring(cp1252_text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.isEmpty() ? QStringLiteral("–") : text;
}

// The sample diary holds seven dream files, one of them damaged, and one readable picture; the
// report counts the six readable dreams and the damaged file apart.
TEST_F(Export, TheIndexListsTheFoldersInListOrderAndTheirDreamsByDateTheDamagedOneAsSuch) {
    const fs::path ordner = exportieren();
    EXPECT_EQ(bericht.ausgang, Exportausgang::fertig);
    EXPECT_EQ(bericht.träume, 6);
    EXPECT_EQ(bericht.beschädigt, 1);
    EXPECT_EQ(bericht.bilder, 1);
    EXPECT_EQ(bericht.bilder_unlesbar, 0);
    // The folder name is the fixed prefix, the user's name and heute in ISO form.
    EXPECT_EQ(ordner.filename().string(), "Velmora-Export Jürgen 2024-05-01");

    const QByteArray html = datei_inhalt(ordner / "index.html");
    EXPECT_TRUE(html.contains("<h1>Traumtagebuch von Jürgen</h1>"));
    // The summary counts all seven files, the damaged one included, although bericht.träume is 6,
    // and three folders, among them the empty "Leer".
    EXPECT_TRUE(
        html.contains("7 Träume in 3 Ordnern, davon 1 beschädigt · exportiert am 1.5.2024"));
    // Reduces each index folder to its name and its titles, marking damaged rows, so that order
    // and membership are checked in one comparison.
    const auto index = index_lesen(html);
    std::vector<std::pair<QString, QStringList>> gelesen;
    for (const auto& o : index) {
        QStringList titel;
        for (const auto& z : o.zeilen) {
            titel << z.titel + (z.beschädigt ? QStringLiteral(" (beschädigt)") : QString());
        }
        gelesen.emplace_back(o.name, titel);
    }
    // Calendar days first; then, in title order, the dates that name no day and the damaged
    // file. A folder of the list missing on disk is there without dreams; ".." and the repeated
    // "alb" are not, nor the folder that is not in the list.
    const std::vector<std::pair<QString, QStringList>> erwartet = {
        {QStringLiteral("Klarträume"),
         {QStringLiteral("see"), QStringLiteral("flug"), QStringLiteral("alt"),
          QStringLiteral("kaputt (beschädigt)"), QStringLiteral("zug")}},
        {QStringLiteral("Alb"), {QStringLiteral("ärger"), QStringLiteral("flug")}},
        {QStringLiteral("Leer"), {}},
    };
    // In Klarträume, see (1.3.2008) comes before flug (5.3.2008); alt (31.2.2008) and zug
    // (5.Monat.2008) name no day and follow with kaputt in title order: alt, kaputt, zug.
    EXPECT_EQ(gelesen, erwartet);

    // Every readable dream links to a page of its own; the damaged one to none.
    QStringList links;
    for (const auto& o : index) {
        for (const auto& z : o.zeilen) {
            // A row has a link exactly when it is not marked damaged.
            EXPECT_EQ(z.link.isEmpty(), z.beschädigt) << z.titel.toStdString();
            if (!z.link.isEmpty()) {
                // Links are relative to the export folder, so each one must name an existing file
                // there.
                EXPECT_TRUE(fs::is_regular_file(ordner / z.link.toStdString()))
                    << z.link.toStdString();
                links << z.link;
            }
        }
    }
    // Duplicates are removed before counting, so six means that every readable dream, both "flug"
    // dreams included, got a page of its own.
    links.removeDuplicates();
    EXPECT_EQ(links.size(), 6);
    // The page name is the title in plain ASCII: "ärger" becomes "aerger".
    EXPECT_EQ(zeile(index, "Alb", "ärger")->link, QStringLiteral("traeume/aerger.html"));
    // The index writes the date as day.month.year without leading zeros, where traeume.csv writes
    // the same day as 2008-03-01.
    EXPECT_EQ(zeile(index, "Klarträume", "see")->datum, QStringLiteral("1.3.2008"));
    EXPECT_TRUE(fs::is_regular_file(ordner / "stil.css"));
}

TEST_F(Export, EveryPageHoldsItsFieldsEscapedAndReadsBackToTheSameValues) {
    const fs::path ordner = exportieren();
    const auto index = index_lesen(datei_inhalt(ordner / "index.html"));
    // Each sample dream is found through its index row, and its page is parsed back and compared
    // field by field with what seitentext makes of the stored values.
    for (const auto& traum : beispielträume()) {
        SCOPED_TRACE(std::string(traum.ordner) + "/" + traum.titel);
        const Indexzeile* z = zeile(index, traum.ordner, traum.titel);
        ASSERT_NE(z, nullptr);
        const QByteArray html = datei_inhalt(ordner / z->link.toStdString());
        const Traumseite seite = traumseite_lesen(html);
        EXPECT_EQ(seite.titel, QString::fromUtf8(traum.titel));
        // The folder line carries the prefix "Ordner: " before the folder's name.
        EXPECT_EQ(seite.ordner, QStringLiteral("Ordner: ") + QString::fromUtf8(traum.ordner));
        const Traumeintrag& f = traum.felder;
        // The page labels are not the field names: "Intensität" is filled from stimmung,
        // "Wochentag" from tag and "Dominierendes Gefühl" from gefühl.
        const std::map<QString, QString> erwartet = {
            {QStringLiteral("Datum"), seitentext(f.datum)},
            {QStringLiteral("Wochentag"), seitentext(f.tag)},
            {QStringLiteral("Traumart"), seitentext(f.traumart)},
            {QStringLiteral("Intensität"), seitentext(f.stimmung)},
            {QStringLiteral("Dominierendes Gefühl"), seitentext(f.gefühl)},
            {QStringLiteral("Traumzeichen"), seitentext(f.traumzeichen)},
        };
        EXPECT_EQ(seite.angaben, erwartet);
        EXPECT_EQ(seite.beschreibung, seitentext(f.beschreibung));
        // Pages lie one level down in traeume/, hence the ../ in the style sheet link and the link
        // back to the index.
        EXPECT_TRUE(html.contains("<link rel=\"stylesheet\" href=\"../stil.css\" />"));
        EXPECT_TRUE(html.contains("<a href=\"../index.html\">"));
    }
    // The markup in the description is text on the page, nowhere a tag.
    const QByteArray flug = datei_inhalt(ordner / "traeume/flug.html");
    // The flug description holds a script tag, quotes, an ampersand and a euro sign: each markup
    // character comes out as an entity, while € stays a plain character.
    EXPECT_TRUE(flug.contains("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"));
    EXPECT_TRUE(flug.contains("&quot;Drache&quot; für 5 € &amp;"));
    // No HTML file anywhere in the export may hold a raw "<script", which catches a missed escape
    // on any page, the index included.
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
        if (eintrag.path().extension() == ".html") {
            EXPECT_FALSE(datei_inhalt(eintrag.path()).contains("<script")) << eintrag.path();
        }
    }
}

TEST_F(Export, TheTableParsesBackToTheSameValuesInTheOrderOfTheIndex) {
    const fs::path ordner = exportieren();
    const QByteArray tabelle = datei_inhalt(ordner / "traeume.csv");
    // The table starts with the three bytes of the UTF-8 byte order mark, which mid(3) cuts off
    // before parsing.
    ASSERT_TRUE(tabelle.startsWith("\xEF\xBB\xBF"));
    const auto sätze = csv_lesen(tabelle.mid(3).toStdString());
    ASSERT_FALSE(sätze.empty());
    EXPECT_EQ(sätze.front(),
              (std::vector<std::string>{"Ordner", "Titel", "Datum", "Wochentag", "Traumart",
                                        "Intensität", "Gefühl", "Traumzeichen", "Beschreibung"}));
    struct Zeile {
        const char* ordner;
        const char* titel;
        const char* datum; // as the table writes it
    };
    // The damaged dream has no values and so no row.
    const Zeile reihenfolge[] = {
        {"Klarträume", "see", "2008-03-01"}, {"Klarträume", "flug", "2008-03-05"},
        {"Klarträume", "alt", "31.2.2008"},  {"Klarträume", "zug", "5.Monat.2008"},
        {"Alb", "ärger", "2009-01-01"},      {"Alb", "flug", "2010-01-02"},
    };
    // Rows follow the index order: folders in list order, then dreams by date. The date column
    // writes a day that parses in ISO form (1.3.2008 becomes 2008-03-01) and keeps any other date
    // as stored, such as 31.2.2008.
    ASSERT_EQ(sätze.size(), std::size(reihenfolge) + 1);
    for (std::size_t i = 0; i < std::size(reihenfolge); ++i) {
        const Zeile& z = reihenfolge[i];
        SCOPED_TRACE(std::string(z.ordner) + "/" + z.titel);
        const auto traum = std::find_if(beispielträume().begin(), beispielträume().end(),
                                        [&](const Beispieltraum& b) {
                                            return std::string_view(b.ordner) == z.ordner &&
                                                   std::string_view(b.titel) == z.titel;
                                        });
        ASSERT_NE(traum, beispielträume().end());
        const Traumeintrag& f = traum->felder;
        // Every other column is the stored text converted to UTF-8 as it is; unlike on the pages,
        // an empty field stays empty here.
        const auto utf8 = [](const std::string& text) { return zu_qstring(text).toStdString(); };
        EXPECT_EQ(sätze[i + 1],
                  (std::vector<std::string>{z.ordner, z.titel, z.datum, utf8(f.tag),
                                            utf8(f.traumart), utf8(f.stimmung), utf8(f.gefühl),
                                            utf8(f.traumzeichen), utf8(f.beschreibung)}));
    }
}

TEST_F(Export, TheSignTableCountsEachSignOfTheReadableDreamsWithItsLucidShareAndDates) {
    const fs::path ordner = exportieren();
    const QByteArray tabelle = datei_inhalt(ordner / "traumzeichen.csv");
    ASSERT_TRUE(tabelle.startsWith("\xEF\xBB\xBF"));
    // The last row ends in CRLF like every other.
    EXPECT_TRUE(tabelle.endsWith("\r\n"));
    using Satz = std::vector<std::string>;
    // Each sign of one dream: in German order. A comma is part of a sign; a date that names no
    // day leaves its sign without dates; the damaged dream and the dream without signs add none.
    EXPECT_EQ(csv_lesen(tabelle.mid(3).toStdString()),
              (std::vector<Satz>{
                  {"Traumzeichen", "Träume", "Klarträume", "Präluzide Träume", "Anteil luzid (%)",
                   "Erstes Datum", "Letztes Datum"},
                  {"Absturz", "1", "0", "0", "0", "2010-01-02", "2010-01-02"},
                  {"Fliegen", "1", "1", "0", "100", "2008-03-05", "2008-03-05"},
                  {"Streit", "1", "0", "0", "0", "2009-01-01", "2009-01-01"},
                  {"Uhr", "1", "1", "0", "100", "", ""},
                  {"Wände", "1", "1", "0", "100", "2008-03-05", "2008-03-05"},
                  {"Wasser, viel Wasser", "1", "0", "0", "0", "2008-03-01", "2008-03-01"},
              }));
}

// see.exe is given text instead of picture data, so it is counted in bilder_unlesbar while the
// flug picture still counts in bilder.
TEST_F(Export, APictureBecomesOnePngOfItsSizeForTheDreamsOfItsTitle) {
    // A picture file that holds no picture is counted and left out.
    p.datei(benutzerpfad("Bilder/see.exe"), "kein Bild");
    const fs::path ordner = exportieren();
    EXPECT_EQ(bericht.bilder, 1);
    EXPECT_EQ(bericht.bilder_unlesbar, 1);

    std::vector<std::string> bilder;
    // Only flug.png is in bilder/, so the unreadable picture leaves no file behind.
    for (const auto& eintrag : fs::directory_iterator(ordner / "bilder")) {
        bilder.push_back(eintrag.path().filename().string());
    }
    ASSERT_EQ(bilder, std::vector<std::string>{"flug.png"});
    const QByteArray png = datei_inhalt(ordner / "bilder/flug.png");
    // The file starts with the PNG signature.
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    // The reader must detect PNG from the content, and the decoded image, converted to RGB32, must
    // equal muster(40, 30), so the picture kept its size and its pixels.
    QImageReader leser(QStringLiteral("%1/bilder/flug.png")
                           .arg(QFile::decodeName(QByteArray::fromStdString(ordner.string()))));
    EXPECT_EQ(leser.format(), QByteArray("png"));
    const QImage bild = leser.read();
    ASSERT_EQ(bild.size(), QSize(40, 30));
    EXPECT_EQ(bild.convertToFormat(QImage::Format_RGB32), muster(40, 30));

    // The dream folder is no part of a picture's name: both dreams "flug" show it.
    for (const char* seite : {"traeume/flug.html", "traeume/flug-2.html"}) {
        SCOPED_TRACE(seite);
        const Traumseite gelesen = traumseite_lesen(datei_inhalt(ordner / seite));
        EXPECT_EQ(gelesen.bild, QStringLiteral("../bilder/flug.png"));
        EXPECT_EQ(gelesen.bildgröße, QSize(40, 30));
    }
    // see has no picture because its file was unreadable; aerger never had one.
    for (const char* seite : {"traeume/see.html", "traeume/aerger.html"}) {
        EXPECT_TRUE(traumseite_lesen(datei_inhalt(ordner / seite)).bild.isEmpty()) << seite;
    }
}

TEST_F(Export, TheDataTreeStaysByteForByteTheSameAndASecondExportGoesIntoANewFolder) {
    // Snapshot of the data tree, compared after two exports to show that exporting reads only.
    const auto vorher = datenbaum();
    // More than ten entries, so the comparison cannot pass over an empty tree.
    ASSERT_GT(vorher.size(), 10u);
    const fs::path erster = exportieren();
    const QByteArray erster_index = datei_inhalt(erster / "index.html");
    // A second export on the same day needs a second folder name.
    const fs::path zweiter = exportieren();
    EXPECT_EQ(datenbaum(), vorher);

    // The first free name is the base name with the suffix " (2)".
    EXPECT_EQ(zweiter.filename().string(), "Velmora-Export Jürgen 2024-05-01 (2)");
    EXPECT_EQ(im_ziel(), (std::vector<std::string>{"Velmora-Export Jürgen 2024-05-01",
                                                   "Velmora-Export Jürgen 2024-05-01 (2)"}));
    EXPECT_EQ(datei_inhalt(erster / "index.html"), erster_index);
    // Both index files are byte for byte the same, and the first is untouched by the second run.
    EXPECT_EQ(datei_inhalt(zweiter / "index.html"), erster_index);
}

// Each export folder is its own, also where the chosen folders' names differ only in letter case
// or only in characters that Windows-1252 lacks.
TEST_F(Export, ExportsIntoFoldersThatDifferOnlyInCaseOrInForeignCharactersFillEachTheirOwn) {
    // Each name gets a folder of its own under the target before its export. "Gross" and "gross"
    // differ only in case, and the two Greek names only in characters that Windows-1252 cannot
    // hold, yet each export must still make a new folder and fill it.
    for (const char* name : {"Gross", "gross", "Έγγραφα", "Εικόνες"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::create_directory(ziel() / name));
        auto ordner = tagebuch_auflisten(baum, benutzer);
        ASSERT_TRUE(ordner);
        const auto exportordner = exportordner_anlegen(ziel() / name, benutzer, heute);
        ASSERT_TRUE(exportordner);
        // The list is moved into the call because each pass lists the folders anew.
        bericht = tagebuch_exportieren(baum, benutzer, std::move(*ordner), *exportordner, heute,
                                       {png_aus, [](int, int) { return true; }});
        EXPECT_EQ(bericht.ausgang, Exportausgang::fertig);
        EXPECT_EQ(bericht.träume, 6);
        EXPECT_TRUE(fs::exists(*exportordner / "index.html"));
        // Six pages in traeume, one for each readable dream.
        EXPECT_EQ(std::distance(fs::directory_iterator(*exportordner / "traeume"),
                                fs::directory_iterator()),
                  6);
    }
}

// The export writes into folders it has just made: it opens its folder once and never reads it,
// where a lookup of each new name would read the growing folder again for every page.
TEST_F(Export, TheExportFolderIsOpenedOnceAndNeverRead) {
    auto ordner = tagebuch_auflisten(baum, benutzer);
    ASSERT_TRUE(ordner);
    const auto exportordner = exportordner_anlegen(ziel(), benutzer, heute);
    ASSERT_TRUE(exportordner);
    // Counting starts once the folder exists, so the work of exportordner_anlegen is not counted.
    Ordnerbeobachter beobachter(*exportordner);
    bericht = tagebuch_exportieren(baum, benutzer, std::move(*ordner), *exportordner, heute,
                                   {png_aus, [](int, int) { return true; }});
    ASSERT_EQ(bericht.ausgang, Exportausgang::fertig);
    const auto zählung = beobachter.seither();
    EXPECT_EQ(zählung.öffnungen, 1);
    EXPECT_EQ(zählung.lesungen, 0);
}

TEST_F(Export, NoFileOutsideTheUsersTreeIsTaken) {
    // A dream and a picture outside the tree, reached by links from inside it.
    QTemporaryDir draussen;
    ASSERT_TRUE(draussen.isValid());
    const fs::path fremd = fs::path(draussen.path().toStdString());
    {
        // A readable dream with the marker text "FREMDER TRAUM" is encoded and written one field
        // per line with CRLF, followed by a BMP picture; both files lie outside the user's tree.
        const KodierErgebnis kodiert = eintrag_kodieren(
            traumfelder("1.1.2000", "Samstag", "Klartraum", "9", "Freude", "", "FREMDER TRAUM"));
        ASSERT_TRUE(kodiert);
        std::ofstream datei(fremd / "fremd.exe", std::ios::binary);
        for (Traumfeld welches : alle_traumfelder) {
            datei << feld(kodiert.kodiert, welches) << "\r\n";
        }
        const QByteArray bild = bilddaten(muster(8, 8), "BMP");
        std::ofstream(fremd / "bild.exe", std::ios::binary).write(bild.data(), bild.size());
    }
    // Symlinks inside the tree lead to them: a dream "fremd" in folder Alb and a picture under the
    // name of the see dream.
    fs::create_symlink(fremd / "fremd.exe", echt(benutzerpfad("Traumordner/Alb")) / "fremd.exe");
    fs::create_symlink(fremd / "bild.exe", echt(benutzerpfad("Bilder")) / "see.exe");

    const fs::path ordner = exportieren();
    // The linked dream counts as damaged, beside the sample's kaputt, and bilder stays 1, so the
    // linked picture is not taken.
    EXPECT_EQ(bericht.beschädigt, 2);
    EXPECT_EQ(bericht.bilder, 1);
    const auto index = index_lesen(datei_inhalt(ordner / "index.html"));
    // The linked file still gets an index row, marked damaged, with no values from the outside
    // file.
    const Indexzeile* verweis = zeile(index, "Alb", "fremd");
    ASSERT_NE(verweis, nullptr);
    EXPECT_TRUE(verweis->beschädigt);
    EXPECT_FALSE(datei_inhalt(ordner / "traeume.csv").contains("FREMDER TRAUM"));
    EXPECT_TRUE(traumseite_lesen(datei_inhalt(ordner / "traeume/see.html")).bild.isEmpty());
    // No written file may hold the marker GEHEIM.
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
        if (eintrag.is_regular_file()) {
            EXPECT_FALSE(datei_inhalt(eintrag.path()).contains("GEHEIM")) << eintrag.path();
        }
    }
}

TEST_F(Export, StoppingEndsTheExportAtOnceWithoutIndexOrTable) {
    std::vector<std::pair<int, int>> gemeldet;
    // The callback answers false once erledigt reaches 2, so the calls are 0/7, 1/7 and 2/7, and
    // the export ends at the third call.
    const fs::path ordner = exportieren([&](int erledigt, int gesamt) {
        gemeldet.emplace_back(erledigt, gesamt);
        return erledigt < 2;
    });
    EXPECT_EQ(bericht.ausgang, Exportausgang::abgebrochen);
    EXPECT_EQ(gemeldet, (std::vector<std::pair<int, int>>{{0, 7}, {1, 7}, {2, 7}}));
    // A stopped export writes neither the index nor either table.
    EXPECT_FALSE(fs::exists(ordner / "index.html"));
    EXPECT_FALSE(fs::exists(ordner / "traeume.csv"));
    EXPECT_FALSE(fs::exists(ordner / "traumzeichen.csv"));
    // Exactly the two pages written before the stop remain.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner / "traeume"), fs::directory_iterator()),
              2);

    // Told of every dream, the damaged one too, up to the whole.
    gemeldet.clear();
    // A full run into a new folder, to count every call.
    exportieren([&](int erledigt, int gesamt) {
        gemeldet.emplace_back(erledigt, gesamt);
        return true;
    });
    // Eight calls: one at 0 and one after each of the seven files, the damaged one included, the
    // last being 7 of 7.
    ASSERT_EQ(gemeldet.size(), 8u);
    EXPECT_EQ(gemeldet.back(), std::make_pair(7, 7));
}

TEST_F(Export, NoOtherAccountCanLookIntoTheExportOrAnythingInIt) {
    // With the usual mask a folder made plainly would be open to every account.
    const mode_t maske = ::umask(022);
    const fs::path ordner = exportieren();
    ::umask(maske);
    ASSERT_EQ(bericht.ausgang, Exportausgang::fertig);
    // symlink_status checks the bits of an entry itself, without following it if it is a link.
    const auto nur_besitzer = [](const fs::path& pfad) {
        const fs::perms rechte = fs::symlink_status(pfad).permissions();
        return (rechte & (fs::perms::group_all | fs::perms::others_all)) == fs::perms::none;
    };
    // The export folder itself must be exactly rwx for its owner and nothing else.
    EXPECT_EQ(fs::status(ordner).permissions(), fs::perms::owner_all);
    int geprüft = 0;
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
        EXPECT_TRUE(nur_besitzer(eintrag.path())) << eintrag.path();
        ++geprüft;
    }
    // More than eight entries were checked, so the walk covered pages, tables, pictures and
    // subfolders, not just a few files.
    EXPECT_GT(geprüft, 8);
}

TEST_F(Export, AWriteThatFailsIsReportedAndNeverTakenForSuccess) {
    // A trial export, used only to measure file sizes.
    const fs::path probe = exportieren();
    ASSERT_EQ(bericht.ausgang, Exportausgang::fertig);
    // The largest file before the index, so that a disk full just above it fails at the index.
    std::uintmax_t größte_seite = fs::file_size(probe / "stil.css");
    for (const auto& eintrag : fs::recursive_directory_iterator(probe)) {
        if (eintrag.is_regular_file() && eintrag.path().filename() != "index.html" &&
            eintrag.path().filename() != "traeume.csv" &&
            eintrag.path().filename() != "traumzeichen.csv") {
            größte_seite = std::max(größte_seite, eintrag.file_size());
        }
    }
    // The index must be larger than that limit. Under a limit of größte_seite + 1 bytes every page
    // and the style sheet fit, and the index does not.
    ASSERT_GT(fs::file_size(probe / "index.html"), größte_seite + 1);

    struct Fall {
        const char* wo;
        rlim_t grenze;
        bool seiten_da;
    };
    // With 100 bytes the style sheet already fails, so no page exists; with the larger limit the
    // pages are written and the index fails.
    for (const Fall& fall :
         {Fall{"the style sheet", 100, false}, Fall{"the index", größte_seite + 1, true}}) {
        SCOPED_TRACE(fall.wo);
        fs::path ordner;
        {
            // Scoped so the limit ends before the checks read the results.
            VollerDatenträger voll(fall.grenze);
            ordner = exportieren();
        }
        // Either way the report says schreibfehler and no index.html is left.
        EXPECT_EQ(bericht.ausgang, Exportausgang::schreibfehler);
        EXPECT_FALSE(fs::exists(ordner / "index.html"));
        EXPECT_EQ(fs::exists(ordner / "traeume/flug.html"), fall.seiten_da);
    }
}

} // namespace
