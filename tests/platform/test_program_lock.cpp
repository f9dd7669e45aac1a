// One program per data root: the lock beside it, what the system does with it when its holder
// dies, and the call that brings the running program forward.
#include "platform/program_lock.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora::dateisystem;
namespace fs = std::filesystem;
using Stand = Programmsperre::Stand;

namespace {

class Sperre : public ::testing::Test {
  protected:
    QTemporaryDir temp;
    const fs::path ordner = temp.path().toStdString();
};

} // namespace

TEST_F(Sperre, TheSecondOnOneDataRootFindsItTakenAndTheNextAfterTheFirstTakesIt) {
    const fs::path anderer_weg = ordner.parent_path() / (ordner.filename().string() + "-link");
    fs::create_directory_symlink(ordner, anderer_weg);
    {
        const Programmsperre erste(ordner);
        ASSERT_EQ(erste.stand(), Stand::genommen);
        EXPECT_EQ(Programmsperre(ordner).stand(), Stand::besetzt);
        // Every path to the folder finds the same lock.
        EXPECT_EQ(Programmsperre(anderer_weg).stand(), Stand::besetzt);
        EXPECT_TRUE(gesperrt(ordner));
    }
    fs::remove(anderer_weg);
    EXPECT_FALSE(gesperrt(ordner));
    EXPECT_EQ(Programmsperre(ordner).stand(), Stand::genommen);

    // Beside the data root, never in it: the data root is left to the first profile.
    EXPECT_EQ(fs::status(ordner / sperrdatei).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(ordner / "Raderez"));
}

TEST_F(Sperre, LookingMakesNothingAndTakesNothing) {
    EXPECT_FALSE(gesperrt(ordner));
    EXPECT_FALSE(fs::exists(ordner / sperrdatei));
    EXPECT_FALSE(gesperrt(ordner / "fehlt"));
    EXPECT_EQ(Programmsperre(ordner / "fehlt").stand(), Stand::unmöglich);
}

// A kill leaves no lock behind: the system releases it with the process.
TEST_F(Sperre, AKilledHolderLeavesNoLockBehind) {
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        const Programmsperre sperre(ordner);
        const char stand = sperre.stand() == Stand::genommen ? 'g' : 'x';
        [[maybe_unused]] const auto geschrieben = ::write(rohr[1], &stand, 1);
        for (;;) {
            ::pause();
        }
    }
    char stand = 0;
    ASSERT_EQ(::read(rohr[0], &stand, 1), 1);
    ::close(rohr[0]);
    ::close(rohr[1]);
    EXPECT_EQ(stand, 'g');
    EXPECT_TRUE(gesperrt(ordner));
    EXPECT_EQ(Programmsperre(ordner).stand(), Stand::besetzt);

    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    EXPECT_FALSE(gesperrt(ordner));
    EXPECT_EQ(Programmsperre(ordner).stand(), Stand::genommen);
}

TEST_F(Sperre, ALinkUnderTheLocksNameIsNotFollowedAndTheFolderIsLockedInstead) {
    const fs::path ziel = ordner / "ziel";
    fs::create_symlink(ziel, ordner / sperrdatei);
    const Programmsperre erste(ordner);
    EXPECT_EQ(erste.stand(), Stand::genommen);
    EXPECT_EQ(Programmsperre(ordner).stand(), Stand::besetzt);
    EXPECT_FALSE(fs::exists(ziel));
}

TEST_F(Sperre, TheHolderAnswersACallAndOnlyWhenItListens) {
    Programmsperre inhaber(ordner);
    ASSERT_EQ(inhaber.stand(), Stand::genommen);
    const Programmsperre zweite(ordner);
    ASSERT_EQ(zweite.stand(), Stand::besetzt);
    // Not yet listening: no answer, and no waiting for one.
    EXPECT_FALSE(zweite.inhaber_rufen());

    int gerufen = 0;
    inhaber.rufen_lassen([&] { ++gerufen; });
    // The call waits for an answer from this thread's event loop, so it is made from another.
    auto antwort = std::async(std::launch::async, [&] { return zweite.inhaber_rufen(); });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return antwort.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        10000));
    EXPECT_TRUE(antwort.get());
    EXPECT_EQ(gerufen, 1);

    // Only a program that found the lock taken calls.
    EXPECT_FALSE(inhaber.inhaber_rufen());
}
