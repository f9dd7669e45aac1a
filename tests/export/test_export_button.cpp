/*
 * Drives the export through the library window Form3 held by a Sitzung, with ScriptedDialoge
 * answering folder choices and recording every message. Each test opens the window, queues the
 * folders that the next choices return, clicks exportieren_cmd and then checks the recorded
 * choices and messages and what appeared under the target. Export folder names here hang on
 * today's real date, which heutiger_name builds the same way. One test watches the progress dialog
 * from a zero-interval timer during the click and presses its cancel button; another limits file
 * size around the click.
 */
#include "export/export_fixture.h"
#include "export/ui/export_start.h"
#include "library/ui/form3.h"
#include "session/ui/session.h"
#include "support/full_disk.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>

#include <fstream>

using namespace velmora;
using namespace velmora::test;

namespace {

class Exportknopf : public Tagebuch {
  protected:
    // The current user is set before any test opens the window, so the export runs for that user.
    void SetUp() override {
        Tagebuch::SetUp();
        sitzung.zustand.aktueller_benutzer = benutzer;
    }
    void TearDown() override {
        // The window is unloaded if a test loaded it, so the next test starts without one.
        if (auto* form3 = sitzung.geladen<Form3>()) {
            sitzung.entladen(*form3);
        }
        aufräumen();
    }

    // processEvents after show lets layout and visibility settle before geometry is checked.
    Form3& öffnen() {
        Form3& form3 = sitzung.fenster<Form3>();
        form3.show();
        QApplication::processEvents();
        return form3;
    }

    // Builds the expected folder name from today's date in ISO form, plus an optional suffix such
    // as " (2)".
    static std::string heutiger_name(const char* zusatz = "") {
        return "Velmora-Export Jürgen " + QDate::currentDate().toString(Qt::ISODate).toStdString() +
               zusatz;
    }

    ScriptedDialoge dialoge;
    Sitzung sitzung{Datenbaum(p.pfad()), dialoge, [] {}};
};

TEST_F(Exportknopf, StandsInTheRowOfTheChartAndFollowsTheOverviewInTheTabOrder) {
    Form3& f = öffnen();
    QPushButton* knopf = f.exportieren_cmd;
    EXPECT_EQ(knopf->text(), QStringLiteral("Tagebuch exportieren…"));
    EXPECT_TRUE(knopf->isEnabled());
    EXPECT_TRUE(knopf->isVisible());
    // Same top and height as Command5 put the button in that row; lying right of überblick_cmd and
    // left of Command1 places it between them.
    EXPECT_EQ(knopf->geometry().top(), f.Command5->geometry().top());
    EXPECT_EQ(knopf->height(), f.Command5->height());
    EXPECT_GT(knopf->geometry().left(), f.überblick_cmd->geometry().right());
    EXPECT_LT(knopf->geometry().right(), f.Command1->geometry().left());
    // At least as wide as its size hint, so the label is not cut.
    EXPECT_GE(knopf->width(), knopf->sizeHint().width());
    EXPECT_EQ(knopf->styleSheet(), f.Command5->styleSheet());

    // Skips widgets that take no tab focus, so the check is that the next tab stop after
    // überblick_cmd is the button.
    QWidget* danach = f.überblick_cmd->nextInFocusChain();
    while (danach && !(danach->focusPolicy() & Qt::TabFocus)) {
        danach = danach->nextInFocusChain();
    }
    EXPECT_EQ(danach, knopf);
}

TEST_F(Exportknopf, ExportsIntoANewFolderOfTheChosenOneAndTellsWhatCameOfIt) {
    const auto vorher = datenbaum();
    Form3& f = öffnen();
    // Two answers queued, one for each of the two clicks below.
    dialoge.ordner({ziel_ordner.path(), ziel_ordner.path()});
    f.exportieren_cmd->click();

    ASSERT_EQ(dialoge.ordnerwahlen.size(), 1u);
    EXPECT_EQ(dialoge.ordnerwahlen[0].titel, QStringLiteral("Zielordner für den Export wählen"));
    EXPECT_TRUE(QDir(dialoge.ordnerwahlen[0].start).exists());
    EXPECT_EQ(im_ziel(), std::vector<std::string>{heutiger_name()});
    const fs::path ordner = ziel() / heutiger_name();
    EXPECT_TRUE(fs::is_regular_file(ordner / "index.html"));
    EXPECT_TRUE(fs::is_regular_file(ordner / "traeume.csv"));

    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    const auto& meldung = dialoge.letzte();
    EXPECT_EQ(meldung.symbol, Symbol::information);
    EXPECT_EQ(meldung.titel, QStringLiteral("Tagebuch exportieren"));
    // Lines are joined with \r; the text counts 6 dreams and 1 picture, gives the folder with
    // native separators and adds the sentence on the damaged file.
    EXPECT_EQ(meldung.text,
              QStringLiteral("Dein Tagebuch wurde exportiert:\r6 Träume und 1 Bild.\r\r"
                             "Es liegt im Ordner\r%1\rÖffne darin \"index.html\" mit einem "
                             "Browser.\r\r1 Traumdatei konnte nicht gelesen werden; im "
                             "Inhaltsverzeichnis steht sie als \"beschädigt\".")
                  .arg(QDir::toNativeSeparators(
                      QFile::decodeName(QByteArray::fromStdString(ordner.string())))));
    // The progress is gone and the library takes input again.
    for (const auto* fortschritt : f.findChildren<QProgressDialog*>()) {
        EXPECT_FALSE(fortschritt->isVisible());
    }
    EXPECT_TRUE(f.isEnabled());

    // The second click takes the second queued answer and makes the " (2)" folder; the data tree
    // is still unchanged.
    f.exportieren_cmd->click();
    EXPECT_EQ(im_ziel(), (std::vector<std::string>{heutiger_name(), heutiger_name(" (2)")}));
    EXPECT_EQ(datenbaum(), vorher);
}

// Singular only for exactly one: "1 Traum" but "0 Bilder". A sentence on damaged files or
// unreadable pictures is added only where that count is above zero, each in its own singular or
// plural form.
TEST(Exportmeldung, OneAndManyDamagedFilesReadRight) {
    const QString anfang = QStringLiteral("Dein Tagebuch wurde exportiert:\r%1.\r\r"
                                          "Es liegt im Ordner\rX\rÖffne darin \"index.html\" "
                                          "mit einem Browser.");
    struct Fall {
        int träume, bilder, beschädigt, bilder_unlesbar;
        QString text;
    };
    const Fall fälle[] = {
        {1, 0, 0, 0, anfang.arg(QStringLiteral("1 Traum und 0 Bilder"))},
        {2, 1, 1, 1,
         anfang.arg(QStringLiteral("2 Träume und 1 Bild")) +
             QStringLiteral("\r\r1 Traumdatei konnte nicht gelesen werden; im Inhaltsverzeichnis "
                            "steht sie als \"beschädigt\".\r\r1 Bild konnte nicht gelesen "
                            "werden; sein Traum steht ohne Bild im Export.")},
        {5, 2, 2, 3,
         anfang.arg(QStringLiteral("5 Träume und 2 Bilder")) +
             QStringLiteral("\r\r2 Traumdateien konnten nicht gelesen werden; im "
                            "Inhaltsverzeichnis stehen sie als \"beschädigt\".\r\r3 Bilder "
                            "konnten nicht gelesen werden; ihre Träume stehen ohne Bild im "
                            "Export.")},
    };
    for (const auto& fall : fälle) {
        Exportbericht bericht;
        bericht.träume = fall.träume;
        bericht.bilder = fall.bilder;
        bericht.beschädigt = fall.beschädigt;
        bericht.bilder_unlesbar = fall.bilder_unlesbar;
        EXPECT_EQ(abschlusstext(bericht, QStringLiteral("X")), fall.text);
    }
}

// No folder is queued, so the one choice yields none, and the click must end without a message or
// a folder.
TEST_F(Exportknopf, ACancelledFolderDialogDoesNothing) {
    Form3& f = öffnen();
    f.exportieren_cmd->click();
    EXPECT_EQ(dialoge.ordnerwahlen.size(), 1u);
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_TRUE(im_ziel().empty());
}

TEST_F(Exportknopf, AFolderInTheDataTreeIsRefusedAndNothingIsWritten) {
    const auto vorher = datenbaum();
    Form3& f = öffnen();
    // Both the data root and a dream folder inside it are refused with the same error.
    for (const fs::path& ziel : {echt("Raderez"), echt(benutzerpfad("Traumordner/Alb"))}) {
        SCOPED_TRACE(ziel);
        // Cleared before each pass, so each check sees only that pass's message.
        dialoge.leeren();
        dialoge.ordner({QFile::decodeName(QByteArray::fromStdString(ziel.string()))});
        f.exportieren_cmd->click();
        ASSERT_EQ(dialoge.meldungen.size(), 1u);
        EXPECT_EQ(dialoge.letzte().text,
                  QStringLiteral("In den Datenordner von Velmora kann nicht exportiert werden!\r"
                                 "Bitte wähle einen Ordner außerhalb von \"Raderez\"."));
        EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
        EXPECT_EQ(datenbaum(), vorher);
    }
}

TEST_F(Exportknopf, AFolderListThatCannotBeReadExportsNothing) {
    // The folder list file is replaced by a folder of the same name, so reading the list fails.
    ASSERT_TRUE(dateisystem::datei_löschen(p.unter(benutzerpfad("Ordner.exe")), true));
    p.ordner(benutzerpfad("Ordner.exe"));
    Form3& f = öffnen();
    dialoge.leeren();
    dialoge.ordner({ziel_ordner.path()});
    f.exportieren_cmd->click();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text,
              QStringLiteral("Die Liste deiner Ordner konnte nicht gelesen werden!\r"
                             "Es wurde nichts exportiert."));
    EXPECT_TRUE(im_ziel().empty());
}

TEST_F(Exportknopf, AbbrechenInTheProgressStopsAndSaysTheFolderCanBeDeleted) {
    Form3& f = öffnen();
    dialoge.ordner({ziel_ordner.path()});
    // Presses "Abbrechen" once the progress shows two dreams done.
    QStringList gezeigt;
    bool war_sichtbar = false;
    // A zero-interval timer fires whenever events are processed during the click, so the lambda
    // sees each progress text while the export runs.
    QTimer wächter;
    wächter.setInterval(0);
    QObject::connect(&wächter, &QTimer::timeout, [&] {
        auto* fortschritt = f.findChild<QProgressDialog*>(QStringLiteral("Exportfortschritt"));
        if (!fortschritt) {
            return;
        }
        // Remembers whether the dialog was ever shown, since it is hidden again at the end.
        war_sichtbar = war_sichtbar || fortschritt->isVisible();
        const QString text = fortschritt->findChild<QLabel*>()->text();
        // Only changes of the text are recorded.
        if (gezeigt.isEmpty() || gezeigt.back() != text) {
            gezeigt << text;
        }
        if (text == QStringLiteral("2 von 7 Träumen exportiert")) {
            // As a write under way would leave it: our hidden temporary file.
            std::ofstream(ziel() / heutiger_name() / "traeume" / dateisystem::neuer_zwischenname())
                << "halb";
            auto* abbrechen = fortschritt->findChild<QPushButton*>();
            ASSERT_NE(abbrechen, nullptr);
            EXPECT_EQ(abbrechen->text(), QStringLiteral("Abbrechen"));
            abbrechen->click();
        }
    });
    wächter.start();
    f.exportieren_cmd->click();
    // Stopped after the click returns, so the timer sees nothing after the run.
    wächter.stop();

    EXPECT_TRUE(war_sichtbar);
    EXPECT_EQ(gezeigt.front(), QStringLiteral("0 von 7 Träumen exportiert"));
    EXPECT_EQ(gezeigt.back(), QStringLiteral("2 von 7 Träumen exportiert"));
    const fs::path ordner = ziel() / heutiger_name();
    EXPECT_FALSE(fs::exists(ordner / "index.html"));
    // The two pages, and no temporary file of ours.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner / "traeume"), fs::directory_iterator()),
              2);
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    // A cancel is told as a warning, naming the folder and saying it may be deleted.
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::warnung);
    EXPECT_EQ(dialoge.letzte().text,
              QStringLiteral("Der Export wurde abgebrochen.\rDer Ordner\r%1\r"
                             "ist unvollständig; du kannst ihn löschen.\r\r"
                             "Endet Velmora mitten in einem Export, bleibt ebenso ein "
                             "unvollständiger Ordner zurück, den du löschen kannst.")
                  .arg(QDir::toNativeSeparators(
                      QFile::decodeName(QByteArray::fromStdString(ordner.string())))));
}

TEST_F(Exportknopf, AFullDiskIsToldAsAFailure) {
    Form3& f = öffnen();
    dialoge.ordner({ziel_ordner.path()});
    {
        // Under a 100-byte limit the first larger file cannot be written.
        VollerDatenträger voll(100);
        f.exportieren_cmd->click();
    }
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
    // Start and end are checked; the middle holds the folder's path.
    EXPECT_TRUE(dialoge.letzte().text.startsWith(
        QStringLiteral("Der Export konnte nicht vollständig geschrieben werden!\r")));
    EXPECT_TRUE(dialoge.letzte().text.endsWith(
        QStringLiteral("ist unvollständig; du kannst ihn löschen.")));
    EXPECT_FALSE(fs::exists(ziel() / heutiger_name() / "index.html"));
}

} // namespace
