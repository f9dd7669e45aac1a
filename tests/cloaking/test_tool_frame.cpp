/*
 * Tests the Werkzeugrahmen tool frame through its widgets, as a user would. A path typed into
 * pfad_txt and a click on Auflisten_cmd fill Liste1. Verschlüsseln_cmd then renames the listed
 * files to cloaked names and Entschlüsseln_cmd renames them back, while nicht_umbenannt counts the
 * files a pass skipped and übersprungene_melden reports that count through the dialog seam.
 * Snapshots from baum_abbild compare the whole program folder before and after each pass.
 */
#include "cloaking/tree_snapshot.h"
#include "cloaking/ui/tool_frame.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "store/codecs.h"
#include "support/scripted_dialogs.h"
#include "support/temp_program_folder.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Returns the item texts in row order.
QStringList einträge(const QListWidget& liste) {
    QStringList texte;
    for (int i = 0; i < liste.count(); ++i) {
        texte << liste.item(i)->text();
    }
    return texte;
}

class Rahmen : public ::testing::Test {
  protected:
    void SetUp() override {
        p.ordner("Traumordner/Klar");
        p.datei("Traumordner/Klar/001_see.exe", "1");
        p.datei("Traumordner/Klar/002_berg.exe", "2");
        p.datei("Traumordner/003_wald.exe", "3");
    }
    // Types the path and clicks the listing button, the same order of steps the user follows.
    void auflisten(const std::string& pfad) {
        rahmen.pfad_txt->setText(zu_qstring(pfad));
        rahmen.Auflisten_cmd->click();
    }

    test::TempProgrammordner p;
    QWidget fenster;
    // rahmen is declared after fenster, so it is destroyed first and detaches from its parent
    // before fenster deletes its children.
    Werkzeugrahmen rahmen{&fenster};
    test::ScriptedDialoge dialoge;
};

} // namespace

TEST_F(Rahmen, IsInvisibleWithItsDesignTexts) {
    EXPECT_FALSE(rahmen.isVisibleTo(&fenster));
    EXPECT_EQ(rahmen.title(), QStringLiteral("TraumdateiNamen ver-und entschlüsseln"));
    EXPECT_EQ(rahmen.Text2->text(), QStringLiteral("*.*"));
    EXPECT_TRUE(rahmen.Check1->isChecked());
    // Before any listing the list still holds its design text "Liste1".
    EXPECT_EQ(einträge(*rahmen.Liste1), QStringList{QStringLiteral("Liste1")});
}

TEST_F(Rahmen, ListingReplacesTheListAndAnEmptyPathListsNothing) {
    auflisten(p.unter("Traumordner"));
    const QString start = zu_qstring(dateisystem::klein_unter_anker(p.unter("Traumordner")));
    EXPECT_EQ(einträge(*rahmen.Liste1),
              (QStringList{start + QStringLiteral("/003_wald.exe"),
                           start + QStringLiteral("/Klar/001_see.exe"),
                           start + QStringLiteral("/Klar/002_berg.exe")}));
    // Listing selects no row.
    EXPECT_EQ(rahmen.Liste1->currentRow(), -1);

    // An empty path empties the list instead of keeping the old entries.
    auflisten("");
    EXPECT_EQ(rahmen.Liste1->count(), 0);
}

TEST_F(Rahmen, PassesRoundTripAndASecondPassRenamesNothing) {
    const auto vorher = test::baum_abbild(p.pfad());
    auflisten(p.unter("Traumordner"));
    rahmen.Verschlüsseln_cmd->click();
    // The pass leaves the last of the three listed rows current.
    EXPECT_EQ(rahmen.Liste1->currentRow(), 2);
    EXPECT_EQ(rahmen.nicht_umbenannt(), 0);
    // The cloaked name is verschlüsseln applied to the file name alone, in the same folder.
    EXPECT_TRUE(dateisystem::datei_existiert(p.unter("Traumordner/Klar/") +
                                             verschlüsseln("001_see.exe").text));
    const auto kloakiert = test::baum_abbild(p.pfad());
    EXPECT_NE(kloakiert, vorher);

    // Both passes work on the listing that is already used up, so even uncloaking, which would
    // undo the first pass, changes nothing until the folder is listed again.
    rahmen.Verschlüsseln_cmd->click();
    rahmen.Entschlüsseln_cmd->click();
    EXPECT_EQ(test::baum_abbild(p.pfad()), kloakiert) << "no new listing, no renaming";

    // The new listing finds the cloaked names, and uncloaking them restores the first snapshot
    // exactly.
    auflisten(p.unter("Traumordner"));
    rahmen.Entschlüsseln_cmd->click();
    EXPECT_EQ(test::baum_abbild(p.pfad()), vorher);
    rahmen.übersprungene_melden(dialoge);
    EXPECT_TRUE(dialoge.meldungen.empty()) << "nothing skipped, nothing to tell";
}

TEST_F(Rahmen, SkippedFilesAreCountedAndReported) {
    // Plain names cannot be uncloaked: the pass skips all three and renames nothing.
    const auto vorher = test::baum_abbild(p.pfad());
    auflisten(p.unter("Traumordner"));
    rahmen.Entschlüsseln_cmd->click();
    EXPECT_EQ(rahmen.nicht_umbenannt(), 3);
    EXPECT_EQ(test::baum_abbild(p.pfad()), vorher);

    rahmen.übersprungene_melden(dialoge);
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    // The two sentences are joined by "\r", the program's line separator in message texts.
    EXPECT_EQ(dialoge.letzte().text,
              QStringLiteral("3 Datei(en) konnte(n) nicht umbenannt werden.\r"
                             "Sie behalten ihren bisherigen Namen."));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::warnung);
    EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ok);
    EXPECT_EQ(dialoge.letzte().titel, QStringLiteral("Velmora"));

    // The next pass starts the count afresh.
    auflisten(p.unter("Traumordner"));
    rahmen.Verschlüsseln_cmd->click();
    EXPECT_EQ(rahmen.nicht_umbenannt(), 0);
}
