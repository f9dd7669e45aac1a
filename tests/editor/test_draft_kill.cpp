// Nothing typed more than ten seconds ago is lost: the editor runs in child processes that type
// into a new dream and are killed (SIGKILL) at random moments; after each kill the next login
// offers a draft with everything typed more than ten seconds before it.

#include "editor/draft_typing.h"
#include "editor/ui/form1.h"
#include "library/ui/form3.h"
#include "platform/file_system.h"
#include "profiles/profile_store.h"
#include "profiles/ui/login.h"
#include "session/ui/session.h"
#include "support/scripted_dialogs.h"
#include "support/temp_program_folder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// posix_spawn is handed this so each child runs with the test's own environment.
extern char** environ;

using namespace velmora;
using Zeit = std::chrono::nanoseconds;

namespace {

// One child per kill, and the span of kill moments is split into this many equal slots.
constexpr int tötungen = 20;
// Kill moments after the child starts typing: some before the first ten seconds are over, most
// after, with several drafts written by then.
constexpr double früheste_s = 4.0;
// Together with früheste_s this gives a 28 s span, so each slot is 1.4 s wide.
constexpr double späteste_s = 32.0;
// A report at or before the kill minus this must be in the restored draft. The final check also
// holds the longest loss below it.
constexpr Zeit versprochen = std::chrono::seconds(10);

// Steady-clock nanoseconds. The child's reported moments are compared with this value, so they
// must come from the same monotonic clock.
Zeit jetzt() {
    return std::chrono::duration_cast<Zeit>(std::chrono::steady_clock::now().time_since_epoch());
}

// One report line from the child: how many characters it had typed in all, and when.
struct Anschlag {
    int getippt;
    Zeit wann;
};

// One child: its program folder, its pipe, and what it reported.
struct Kind {
    // Passed to the child and to test::tipptext, so the parent can rebuild the text this child
    // typed.
    unsigned saat = 0;
    // Kill moment, counted from bereit rather than from the spawn.
    Zeit abstand{};
    std::unique_ptr<test::TempProgrammordner> ordner;
    pid_t pid = -1;
    // Read end of the child's stdout pipe. It is non-blocking until the child is reaped.
    int lesen = -1;
    // Bytes after the last newline, kept until the rest of their line arrives.
    std::string rest;
    std::optional<Zeit> bereit;
    std::vector<Anschlag> anschläge;
    std::vector<std::string> fremde_zeilen;
    // Set only when the child was killed at its own moment. A kill at the 180 s deadline leaves it
    // empty.
    std::optional<Zeit> getötet;
    // Reaped and its pipe closed. bis_zum_tod skips the child from then on.
    bool beendet = false;

    // Sorts one line by its first word. "bereit 5000" sets bereit to 5000 ns, and "57 9000"
    // records 57 characters at 9000 ns. Anything else, such as "57x 9000" or a line without a
    // second number, goes to fremde_zeilen.
    void zeile(const std::string& z) {
        std::istringstream teile(z);
        std::string erstes;
        teile >> erstes;
        long long zahl = 0;
        if (erstes == "bereit" && teile >> zahl) {
            bereit = Zeit(zahl);
        } else if (!erstes.empty() && std::all_of(erstes.begin(), erstes.end(), ::isdigit) &&
                   teile >> zahl) {
            anschläge.push_back({std::stoi(erstes), Zeit(zahl)});
        } else {
            fremde_zeilen.push_back(z);
        }
    }

    // False at the end of the pipe.
    bool lesen_was_da_ist() {
        char puffer[4096];
        // With O_NONBLOCK an empty pipe ends the loop in the n < 0 branch. In blocking mode only
        // end of file ends it.
        for (;;) {
            const ssize_t n = ::read(lesen, puffer, sizeof puffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                return true; // nothing more for now
            }
            if (n == 0) {
                return false;
            }
            rest.append(puffer, static_cast<std::size_t>(n));
            // Every complete line goes to zeile. A trailing piece without a newline stays in rest.
            for (auto ende = rest.find('\n'); ende != std::string::npos; ende = rest.find('\n')) {
                zeile(rest.substr(0, ende));
                rest.erase(0, ende + 1);
            }
        }
    }
};

void starten(Kind& kind) {
    int röhre[2];
    // O_CLOEXEC keeps other children from inheriting this pipe. The dup2 copy on stdout is not
    // close-on-exec, so only this child holds the write end, and its pipe reaches end of file as
    // soon as it dies.
    ASSERT_EQ(::pipe2(röhre, O_CLOEXEC), 0);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, röhre[1], STDOUT_FILENO);
    const std::string pfad = dateisystem::auflösen(kind.ordner->pfad()).string();
    const std::string saat = std::to_string(kind.saat);
    // The child gets the resolved program folder and its seed as arguments.
    char* argumente[] = {const_cast<char*>(VELMORA_TIPPER), const_cast<char*>(pfad.c_str()),
                         const_cast<char*>(saat.c_str()), nullptr};
    const int fehler =
        posix_spawn(&kind.pid, VELMORA_TIPPER, &aktionen, nullptr, argumente, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(röhre[1]);
    // Checked only after the file actions are freed and the write end is closed, because a failing
    // ASSERT returns from here at once.
    ASSERT_EQ(fehler, 0) << VELMORA_TIPPER;
    // The parent keeps only the read end.
    kind.lesen = röhre[0];
    ::fcntl(kind.lesen, F_SETFL, O_NONBLOCK);
}

// Runs every child until it is killed at its moment; a child that ends by itself or never gets
// to typing fails the test.
void bis_zum_tod(std::vector<Kind>& kinder) {
    // Hard limit for the whole run. A child still alive then is killed without getötet, which
    // fails the test later.
    const Zeit aufgeben = jetzt() + std::chrono::seconds(180);
    for (;;) {
        std::vector<pollfd> röhren;
        std::vector<Kind*> offen;
        // poll sleeps until the earliest kill moment among children that have already reported
        // bereit.
        Zeit nächster = aufgeben;
        for (auto& kind : kinder) {
            if (kind.beendet) {
                continue;
            }
            röhren.push_back({kind.lesen, POLLIN, 0});
            offen.push_back(&kind);
            if (kind.bereit) {
                nächster = std::min(nächster, *kind.bereit + kind.abstand);
            }
        }
        if (offen.empty()) {
            return;
        }
        // Capped at 100 ms, so children not yet ready are read at least that often. For example, a
        // kill due in 2.5 s still wakes the loop every 100 ms.
        const Zeit warten = std::clamp(nächster - jetzt(), Zeit(0), Zeit(100'000'000));
        ::poll(röhren.data(), röhren.size(),
               static_cast<int>(
                   std::chrono::duration_cast<std::chrono::milliseconds>(warten).count()));
        // Every open child is read after each poll, whether or not poll marked its pipe.
        for (Kind* kind : offen) {
            const bool lebt = kind->lesen_was_da_ist();
            const Zeit t = jetzt();
            // The moment is taken after the read, so every report read just now counts as before
            // the kill.
            if (kind->bereit && t >= *kind->bereit + kind->abstand) {
                kind->getötet = t;
                ::kill(kind->pid, SIGKILL);
            } else if (lebt && t < aufgeben) {
                continue;
            } else if (lebt) {
                ::kill(kind->pid, SIGKILL);
            }
            ::waitpid(kind->pid, nullptr, 0);
            // What it reported before it died still counts as typed.
            ::fcntl(kind->lesen, F_SETFL, 0);
            // After waitpid the child is dead, and with blocking reads this loop runs to end of
            // file, taking every line still in the pipe.
            while (kind->lesen_was_da_ist()) {
            }
            ::close(kind->lesen);
            kind->beendet = true;
        }
    }
}

// What the login after a kill showed.
struct Befund {
    // Whether the draft question came up. That question is never added to meldungen.
    bool gefragt = false;
    bool editor = false;
    QString wiederhergestellt;
    // Every other dialog text. The test fails once for each.
    std::vector<std::string> meldungen;
};

// The next login into the child's program folder, answering Ja to the draft's question.
Befund nächster_login(const test::TempProgrammordner& ordner) {
    test::ScriptedDialoge dialoge;
    // One Ja is queued for the draft question.
    dialoge.antworten({Antwort::ja});
    // A fresh session on the child's folder, like a new program start.
    Sitzung sitzung(Datenbaum(ordner.pfad()), dialoge, [] {});
    Login& login = sitzung.fenster<Login>();
    login.show();
    login.text_name->setText(QStringLiteral("Anna"));
    login.text_passwort->setText(QStringLiteral("geheim"));
    login.Command1->click();
    Befund befund;
    for (const auto& m : dialoge.meldungen) {
        // Matched by its start only, because the rest of the question holds the draft's time.
        if (m.text.startsWith(QStringLiteral("Es gibt einen nicht gespeicherten Traum vom "))) {
            befund.gefragt = true;
        } else {
            befund.meldungen.push_back(m.text.toStdString());
        }
    }
    // A loaded editor means the draft was taken up. Its text is kept before the window is
    // unloaded.
    if (Form1* e = sitzung.geladen<Form1>()) {
        befund.editor = true;
        befund.wiederhergestellt = e->text_traum_beschreibung->toPlainText();
        // CRLF becomes \n before the prefix and length checks in the test.
        befund.wiederhergestellt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        sitzung.entladen(*e);
    }
    if (Form3* f = sitzung.geladen<Form3>()) {
        sitzung.entladen(*f);
    }
    test::aufräumen();
    return befund;
}

} // namespace

TEST(DraftKill, EverythingTypedMoreThanTenSecondsBeforeAKillIsOfferedAtTheNextLogin) {
    // A new base seed on each run, printed so a failing run can be repeated.
    const unsigned grundsaat = std::random_device{}();
    std::cout << "seed " << grundsaat << "\n";
    std::mt19937 zufall(grundsaat);
    // One random moment in each of 20 equal slots of the span, so that every run kills early and
    // late alike.
    const double spalte = (späteste_s - früheste_s) / tötungen;
    // A random offset inside one slot.
    std::uniform_real_distribution<double> moment(0.0, spalte);

    std::vector<Kind> kinder(tötungen);
    for (int i = 0; i < tötungen; ++i) {
        Kind& kind = kinder[static_cast<std::size_t>(i)];
        // Child seeds differ by index, so each child types its own text.
        kind.saat = grundsaat + static_cast<unsigned>(i);
        // Slot start plus offset. For i = 5 that is 4 + 5 × 1.4 = 11 s plus up to 1.4 s, so the
        // kill falls 11 to 12.4 s after bereit.
        kind.abstand = std::chrono::duration_cast<Zeit>(
            std::chrono::duration<double>(früheste_s + i * spalte + moment(zufall)));
        kind.ordner = std::make_unique<test::TempProgrammordner>();
        const Datenbaum baum(kind.ordner->pfad());
        ASSERT_EQ(profil_erstellen(baum, "Anna", "geheim"), Erstellung::angelegt);
        // The folder list names Alb, and Alb exists on disk, so the child has a dream folder to
        // type into.
        kind.ordner->datei("Raderez/Anna/Ordner.exe", "Alb\r\n");
        kind.ordner->ordner("Raderez/Anna/Traumordner/Alb");
    }
    // All at once: each child types a few keys a second, and their waits overlap.
    for (auto& kind : kinder) {
        // Stops the test when starten failed one of its assertions.
        ASSERT_NO_FATAL_FAILURE(starten(kind));
    }
    // Returns once every child is reaped.
    bis_zum_tod(kinder);

    Zeit längster_verlust{0};
    int meiste_zeichen = 0;
    int geprüft_mit_pflicht = 0;
    for (const auto& kind : kinder) {
        SCOPED_TRACE("seed " + std::to_string(kind.saat) + ", killed after " +
                     std::to_string(std::chrono::duration<double>(kind.abstand).count()) + " s");
        ASSERT_TRUE(kind.bereit) << "the child never typed";
        ASSERT_TRUE(kind.getötet) << "the child did not live to its kill";
        for (const auto& z : kind.fremde_zeilen) {
            ADD_FAILURE() << "child: " << z;
        }
        const Zeit tod = *kind.getötet;
        int pflicht = 0;
        // pflicht is the count in the last report at or before the kill minus ten seconds. For
        // example, reports of 80 characters at 9 s and 120 at 14 s with a kill at 20 s give
        // pflicht 80.
        for (const auto& a : kind.anschläge) {
            if (a.wann <= tod - versprochen) {
                pflicht = a.getippt;
            }
        }
        // The last report holds the most the child typed, or 0 when it reported nothing.
        const int getippt = kind.anschläge.empty() ? 0 : kind.anschläge.back().getippt;
        // The text the child typed, rebuilt from its seed, 20000 characters long.
        const QString text = test::tipptext(kind.saat, 20000);

        const Befund befund = nächster_login(*kind.ordner);
        for (const auto& m : befund.meldungen) {
            ADD_FAILURE() << "login: " << m;
        }
        // Only kills with something due count toward the needed half. Early kills still go through
        // the checks below.
        if (pflicht > 0) {
            ++geprüft_mit_pflicht;
            EXPECT_TRUE(befund.gefragt) << pflicht << " characters typed before are not offered";
            EXPECT_TRUE(befund.editor);
        }
        // A question without the editor, or the editor without a question, fails either way.
        EXPECT_EQ(befund.gefragt, befund.editor);
        const QString& wieder = befund.wiederhergestellt;
        // The restored text must be a prefix of the typed one.
        EXPECT_EQ(wieder, text.left(wieder.size())) << "not what was typed";
        EXPECT_LE(wieder.size(), getippt);
        EXPECT_GE(wieder.size(), pflicht) << "typed " << getippt << ", due " << pflicht;

        // The oldest character lost: the time from its key to the kill.
        const auto erster_verlorener =
            std::find_if(kind.anschläge.begin(), kind.anschläge.end(),
                         [&](const Anschlag& a) { return a.getippt > wieder.size(); });
        if (erster_verlorener != kind.anschläge.end()) {
            längster_verlust = std::max(längster_verlust, tod - erster_verlorener->wann);
        }
        // Characters typed but not restored.
        meiste_zeichen = std::max(meiste_zeichen, getippt - static_cast<int>(wieder.size()));
    }
    // Slots from index 5 on start at 4 + 5 × 1.4 = 11 s, so most kills should leave something due.
    EXPECT_GE(geprüft_mit_pflicht, tötungen / 2) << "too few kills came after ten seconds";
    const double verlust_s = std::chrono::duration<double>(längster_verlust).count();
    std::cout << tötungen << " kills, " << geprüft_mit_pflicht
              << " after ten seconds of typing; longest loss " << verlust_s << " s ("
              << meiste_zeichen << " characters at most)\n";
    ::testing::Test::RecordProperty("longest_loss_ms", static_cast<int>(verlust_s * 1000.0));
    // Loss runs from the lost key to the kill, so this bound is the ten-second promise itself.
    EXPECT_LT(verlust_s, 10.0);
}
