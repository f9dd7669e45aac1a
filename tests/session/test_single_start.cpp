// One Velmora per data root: a second start brings the running one forward and ends, a kill of
// the first leaves nothing that blocks the next start. Most cases start the real program from a
// copied program folder, as a user would.
#include "platform/file_system.h"
#include "platform/program_lock.h"
#include "session/ui/single_start.h"
#include "support/program_process.h"
#include "support/scripted_dialogs.h"
#include "support/temp_program_folder.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace velmora;
namespace fs = std::filesystem;
using Stand = dateisystem::Programmsperre::Stand;

namespace {

class EinStart : public ::testing::Test {
  protected:
    EinStart() : programm(test::velmora_kopieren(ordner)) {}

    // Everything in the program folder but the program itself.
    std::vector<std::string> inhalt() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner)) {
            if (e.path() != programm) {
                namen.push_back(e.path().filename().string());
            }
        }
        return namen;
    }

    test::TempProgrammordner p;
    const fs::path ordner = dateisystem::auflösen(p.pfad());
    const fs::path programm;
    test::ScriptedDialoge dialoge;
};

} // namespace

TEST_F(EinStart, ASecondStartBringsTheFirstForwardAndEnds) {
    test::Programmlauf erster(programm);
    ASSERT_TRUE(erster.warten_bis_gesperrt(ordner)) << erster.ausgabe().toStdString();

    test::Programmlauf zweiter(programm);
    ASSERT_TRUE(zweiter.warten_bis_beendet());
    EXPECT_EQ(zweiter.exitcode(), 0) << zweiter.ausgabe().toStdString();
    EXPECT_TRUE(erster.läuft());
    // Starting reads and writes nothing of the data tree: beside the program only the lock.
    EXPECT_EQ(inhalt(), std::vector<std::string>{std::string(dateisystem::sperrdatei)});
}

TEST_F(EinStart, AfterAKillOfTheFirstTheNextStartsNormally) {
    test::Programmlauf erster(programm);
    ASSERT_TRUE(erster.warten_bis_gesperrt(ordner));
    erster.töten();

    test::Programmlauf nächster(programm);
    ASSERT_TRUE(nächster.warten_bis_gesperrt(ordner)) << nächster.ausgabe().toStdString();
    // Still running a moment later: it did not take itself for a second start.
    QTest::qWait(500);
    EXPECT_TRUE(nächster.läuft());
    EXPECT_TRUE(dateisystem::gesperrt(ordner));
}

TEST_F(EinStart, TheRunningProgramIsCalledByASecondStart) {
    // This test holds the data root in place of a running Velmora and counts the calls.
    dateisystem::Programmsperre inhaber(ordner);
    ASSERT_EQ(inhaber.stand(), Stand::genommen);
    int gerufen = 0;
    inhaber.rufen_lassen([&] { ++gerufen; });

    test::Programmlauf zweiter(programm);
    ASSERT_TRUE(zweiter.warten_bis_beendet());
    EXPECT_EQ(zweiter.exitcode(), 0);
    EXPECT_EQ(gerufen, 1);
}

TEST_F(EinStart, WhereNoAnswerComesTheUserIsToldAndTheStartEnds) {
    // A holder that does not answer calls, as Rescora during its pass.
    const dateisystem::Programmsperre stumm(ordner);
    ASSERT_EQ(stumm.stand(), Stand::genommen);
    const auto beginn = std::chrono::steady_clock::now();
    EXPECT_FALSE(allein_starten(ordner, dialoge));
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(10));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Velmora läuft bereits."));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::information);
    EXPECT_EQ(dialoge.letzte().titel, QStringLiteral("Velmora"));
}

TEST_F(EinStart, AHolderThatEndsWhileASecondStartWaitsLeavesTheDataRootToIt) {
    auto stumm = std::make_unique<dateisystem::Programmsperre>(ordner);
    ASSERT_EQ(stumm->stand(), Stand::genommen);
    test::Programmlauf zweiter(programm);
    QTest::qWait(500);
    stumm.reset();
    // Had it given up and told the user instead, it would hold no lock now.
    EXPECT_TRUE(zweiter.warten_bis_gesperrt(ordner)) << zweiter.ausgabe().toStdString();
}

TEST_F(EinStart, TheCalledProgramShowsItsWindowThatTakesInputInFront) {
    QWidget öffner;
    QWidget geöffnet;
    öffner.show();
    geöffnet.show();
    öffner.setEnabled(false);
    geöffnet.showMinimized();
    QWidget verborgen;

    fenster_nach_vorn();
    EXPECT_FALSE(geöffnet.isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&geöffnet));
    EXPECT_FALSE(verborgen.isVisible());
}
