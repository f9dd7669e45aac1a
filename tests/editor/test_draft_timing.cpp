#include "editor/draft_keeper.h"
#include "editor/draft_timing.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace velmora;
using namespace std::chrono_literals;

namespace {

// The first moment from 0 to `bis` (in steps of 10 ms) at which the draft is due after changes
// at the given moments; -1 when it never is.
long long erste_fälligkeit(const std::vector<int>& änderungen, int bis) {
    Entwurfstakt takt;
    std::size_t nächste = 0;
    for (int jetzt = 0; jetzt <= bis; jetzt += 10) {
        while (nächste < änderungen.size() && änderungen[nächste] <= jetzt) {
            takt.geändert(Millisekunden(änderungen[nächste++]));
        }
        if (takt.ist_fällig(Millisekunden(jetzt))) {
            return jetzt;
        }
    }
    return -1;
}

std::vector<int> alle(int von, int bis, int schritt) {
    std::vector<int> zeiten;
    for (int t = von; t <= bis; t += schritt) {
        zeiten.push_back(t);
    }
    return zeiten;
}

} // namespace

TEST(DraftTiming, TwoSecondsIdleAndNeverMoreThanTenAfterTheFirstChange) {
    struct Fall {
        const char* name;
        std::vector<int> änderungen;
        long long fällig;
    };
    const Fall fälle[] = {
        {"nichts geändert", {}, -1},
        {"eine Taste", {0}, 2000},
        {"ein Wort, dann Ruhe", alle(500, 1500, 100), 3500},
        {"eine Pause unter zwei Sekunden zählt nicht", {0, 1990, 3980}, 5980},
        // Typing without a pause: the draft is written within the ten seconds promised, with one
        // of them left for a busy machine.
        {"Tippen ohne Pause", alle(0, 30000, 150), 9000},
        {"Tippen ohne Pause, spät begonnen", alle(4000, 30000, 150), 13000},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        const long long fällig = erste_fälligkeit(fall.änderungen, 40000);
        EXPECT_EQ(fällig, fall.fällig);
        if (fällig >= 0) {
            EXPECT_LE(fällig - fall.änderungen.front(), 10000);
        }
    }
}

TEST(DraftTiming, AfterADraftOrAFailureTheRulesStartAgain) {
    Entwurfstakt takt;
    takt.geändert(0ms);
    EXPECT_EQ(takt.fällig(), 2000ms);
    takt.gesichert();
    EXPECT_FALSE(takt.offen());
    EXPECT_EQ(takt.fällig(), std::nullopt);

    // Nothing is due at once after the last draft: the next change starts its own ten seconds.
    takt.geändert(2100ms);
    takt.geändert(3000ms);
    EXPECT_EQ(takt.fällig(), 5000ms);

    // A failed write is tried again once the longest wait has passed, not at every key, and
    // sooner when the user pauses after a further change.
    takt.fehlgeschlagen(5000ms);
    EXPECT_TRUE(takt.offen());
    EXPECT_EQ(takt.fällig(), 14000ms);
    takt.geändert(6000ms);
    EXPECT_EQ(takt.fällig(), 8000ms);
    takt.geändert(13000ms);
    EXPECT_EQ(takt.fällig(), 14000ms);
}

namespace {

// A keeper on a clock the test moves; its writes succeed or fail as the test says.
class Hüter : public ::testing::Test {
  protected:
    Entwurfshüter hüter{[this] {
                            ++schreibversuche;
                            return gelingt;
                        },
                        [this] { ++meldungen; }, Entwurfsfristen{}, [this] { return jetzt; }};
    Millisekunden jetzt{100000};
    bool gelingt = true;
    int schreibversuche = 0;
    int meldungen = 0;

    // `dauer` of typing, a key every 100 ms, the timer's work done whenever it is due.
    void tippen(Millisekunden dauer) {
        const Millisekunden ende = jetzt + dauer;
        while (jetzt < ende) {
            hüter.geändert();
            jetzt += 100ms;
            hüter.prüfen();
        }
    }
    void warten(Millisekunden dauer) {
        jetzt += dauer;
        hüter.prüfen();
    }
};

} // namespace

TEST_F(Hüter, WritesOnlyWhenDueAndNotAgainWithoutAChange) {
    hüter.prüfen();
    EXPECT_EQ(schreibversuche, 0);
    tippen(1000ms);
    EXPECT_EQ(schreibversuche, 0);
    warten(1000ms);
    EXPECT_EQ(schreibversuche, 0) << "the last key was 1.1 s ago";
    warten(1000ms);
    EXPECT_EQ(schreibversuche, 1);
    EXPECT_FALSE(hüter.offen());
    warten(60000ms);
    EXPECT_EQ(schreibversuche, 1);

    tippen(30000ms);
    EXPECT_EQ(schreibversuche, 1 + 3);

    tippen(500ms);
    hüter.gesichert();
    warten(60000ms);
    EXPECT_EQ(schreibversuche, 4) << "a saved or left entry needs no draft";
}

TEST_F(Hüter, AFullDiskIsToldOnceNotAtEveryKeyAndAgainOnlyAfterItWasOvercome) {
    gelingt = false;
    tippen(60000ms);
    warten(60000ms);
    EXPECT_EQ(meldungen, 1);
    // Tried again now and then, never at every key: 600 keys in the minute of typing.
    EXPECT_GE(schreibversuche, 6);
    EXPECT_LE(schreibversuche, 20);
    EXPECT_TRUE(hüter.offen());

    gelingt = true;
    warten(10000ms);
    EXPECT_FALSE(hüter.offen());
    gelingt = false;
    tippen(3000ms);
    warten(3000ms);
    EXPECT_EQ(meldungen, 2);
}

TEST_F(Hüter, ItsTimerWritesTheDraftWithoutHelp) {
    Entwurfshüter echt(
        [this] {
            ++schreibversuche;
            return true;
        },
        [] {}, Entwurfsfristen{20ms, 200ms});
    echt.geändert();
    EXPECT_TRUE(QTest::qWaitFor([this] { return schreibversuche == 1; }, 5000));
    EXPECT_FALSE(echt.offen());
    QTest::qWait(100);
    EXPECT_EQ(schreibversuche, 1);
}
