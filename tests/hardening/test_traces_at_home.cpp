// A private diary leaves nothing in its user's home: no settings file of its own or of the
// toolkit, no list of recently used files or folders. Every box and chooser the program opens is
// walked through as a user would, with a home of the test's own that must stay empty.

#include "export/ui/export_start.h"
#include "pictures/picture_samples.h"
#include "pictures/ui/bild.h"
#include "pictures/ui/common_dialog_form.h"
#include "platform/ui/qt_dialogs.h"
#include "session/ui/session.h"
#include "support/modal_boxes.h"
#include "support/qt_printers.h"
#include "support/temp_home.h"
#include "support/temp_program_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::sobald_offen;

namespace {

class SpurenZuhause : public ::testing::Test {
  protected:
    // Creates the user Anna with the dream folder "Klar" in the program folder, makes her the
    // current user and folder, and shows the window that export_starten is given as its parent.
    SpurenZuhause() {
        p.benutzer("Anna", {"Klar"});
        sitzung.zustand.aktueller_benutzer = "Anna";
        sitzung.zustand.aktueller_ordner = "Klar";
        fenster.show();
    }
    // The destructor body runs before any member is destroyed, so test::aufräumen still sees the
    // session and the home folder.
    ~SpurenZuhause() override { test::aufräumen(); }

    // Everything below the home folder, hidden entries included.
    QStringList zuhause() const {
        QStringList gefunden;
        // Hidden takes in dot-files and dot-folders, and Subdirectories walks every level, so one
        // file at any depth makes the list non-empty.
        QDirIterator eintrag(heim.pfad(),
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (eintrag.hasNext()) {
            gefunden << eintrag.next();
        }
        return gefunden;
    }

    // Only the top-level names in the export target; the export ways count them.
    QStringList exporte() const {
        return QDir(ziel.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // The home is the test's before anything of the toolkit can look at it.
    test::Heimordner heim;
    test::TempProgrammordner p;
    QTemporaryDir ziel;
    QTemporaryDir bilder;
    QtDialoge dialoge;
    // Declared after p and dialoge, so both exist when the session takes the tree at p.pfad() and
    // the dialog object; the lambda given third does nothing.
    Sitzung sitzung{Datenbaum(p.pfad()), dialoge, [] {}};
    QWidget fenster;
};

TEST_F(SpurenZuhause, NoBoxOrChooserWritesIntoTheHomeFolder) {
    ASSERT_TRUE(ziel.isValid());
    ASSERT_TRUE(bilder.isValid());
    // The sample picture lies in a temporary folder of its own, outside the home, so the chooser
    // has a real file to pick.
    const QString bild = bilder.filePath(QStringLiteral("mond.png"));
    ASSERT_TRUE(test::muster(30, 20).save(bild));

    // Each way pairs a name for SCOPED_TRACE with the steps a user takes; they run in this order,
    // and the cancelled export expects the one file left by the export before it.
    const std::pair<const char*, std::function<void()>> wege[] = {
        {"export, target chosen",
         [this] {
             sobald_offen<QFileDialog>([this](QFileDialog& wahl) {
                 wahl.setDirectory(ziel.path());
                 // accept is reached through QDialog's public interface once the target folder is
                 // set.
                 static_cast<QDialog&>(wahl).accept();
             });
             sobald_offen<QMessageBox>(
                 [](QMessageBox& meldung) { meldung.button(QMessageBox::Ok)->click(); });
             export_starten(sitzung, fenster);
             EXPECT_EQ(exporte().size(), 1) << "the export went where it was sent";
         }},
        {"export, folder dialog cancelled",
         [this] {
             // Cancelling the folder choice must not add an export, so the count stays at the one
             // file from the first way.
             sobald_offen<QFileDialog>([](QFileDialog& wahl) { wahl.reject(); });
             export_starten(sitzung, fenster);
             EXPECT_EQ(exporte().size(), 1);
         }},
        {"picture chooser",
         [this, &bild] {
             Bild& fenster_bild = sitzung.fenster<Bild>();
             fenster_bild.show();
             fenster_bild.laden->click();
             CommonDialogForm* auswahl = sitzung.geladen<CommonDialogForm>();
             ASSERT_NE(auswahl, nullptr);
             ASSERT_TRUE(auswahl->ordner_setzen(bilder.path()));
             const auto treffer =
                 auswahl->File1->findItems(QStringLiteral("mond.png"), Qt::MatchExactly);
             ASSERT_EQ(treffer.size(), 1);
             // A real mouse click on the item's centre, so the chooser reacts as it would to a
             // user; Label1 must then show the picture's full path.
             QTest::mouseClick(auswahl->File1->viewport(), Qt::LeftButton, {},
                               auswahl->File1->visualItemRect(treffer.front()).center());
             ASSERT_EQ(auswahl->Label1->text(), bild);
             auswahl->Command1->click();
             // After Command1 and test::aufräumen, the session must no longer hold the chooser.
             test::aufräumen();
             EXPECT_EQ(sitzung.geladen<CommonDialogForm>(), nullptr);
         }},
        {"message and input box",
         [this] {
             sobald_offen<QMessageBox>(
                 [](QMessageBox& meldung) { meldung.button(QMessageBox::Yes)->click(); });
             // Both QtDialoge calls open real toolkit boxes, answered by the handlers set just
             // before each call.
             EXPECT_EQ(dialoge.meldung(QStringLiteral("Traum wirklich speichern?"), Symbol::frage,
                                       Knöpfe::ja_nein, programmtitel),
                       Antwort::ja);
             sobald_offen<QInputDialog>([](QInputDialog& eingabe) {
                 eingabe.setTextValue(QStringLiteral("Albträume"));
                 eingabe.accept();
             });
             EXPECT_EQ(dialoge.eingabe(QStringLiteral("Ordnername:"), programmtitel, QString()),
                       QStringLiteral("Albträume"));
         }},
    };
    for (const auto& [weg, gehen] : wege) {
        SCOPED_TRACE(weg);
        gehen();
        // Pending events run before the home is inspected, so toolkit work queued by a box is
        // counted too.
        QApplication::processEvents();
        EXPECT_EQ(zuhause(), QStringList());
        // Each way answers for its own traces.
        for (const QString& spur :
             QDir(heim.pfad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            // Clears the home's top-level entries before the next way runs.
            QDir(heim.pfad() + QLatin1Char('/') + spur).removeRecursively();
        }
    }
}

} // namespace
