/*
 * Starts the built program as a child process for end-to-end tests. velmora_kopieren puts a copy
 * in a folder, and Programmlauf starts it without a display. Programmlauf then waits for the data
 * lock or for the end, and kills the program if it is still running when the object is destroyed.
 * Every wait uses the same limit.
 */
#include "support/program_process.h"

#include "platform/program_lock.h"

#include <QTest>

#include <csignal>
#include <stdexcept>

namespace fs = std::filesystem;

namespace velmora::test {
namespace {

// Limit in milliseconds for starting, taking the lock, ending and the wait after a kill.
constexpr int frist_ms = 20000;

} // namespace

fs::path velmora_kopieren(const fs::path& ordner) {
    const fs::path kopie = ordner / "Velmora";
    // Overwriting lets a folder that already holds a copy take a fresh one.
    fs::copy_file(VELMORA_PROGRAMM, kopie, fs::copy_options::overwrite_existing);
    return kopie;
}

Programmlauf::Programmlauf(const fs::path& programm, const QStringList& argumente,
                           const QProcessEnvironment& umgebung) {
    QProcessEnvironment ohne_bildschirm = umgebung;
    // The offscreen platform lets the program's windows open with no display. It is set in a copy,
    // so the caller's environment stays as it was.
    ohne_bildschirm.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    prozess_.setProcessEnvironment(ohne_bildschirm);
    // Merged channels let ausgabe read standard output and standard error together.
    prozess_.setProcessChannelMode(QProcess::MergedChannels);
    prozess_.start(QString::fromStdString(programm.string()), argumente);
    if (!prozess_.waitForStarted(frist_ms)) {
        throw std::runtime_error("cannot start " + programm.string());
    }
}

Programmlauf::~Programmlauf() {
    if (läuft()) {
        töten();
    }
}

bool Programmlauf::warten_bis_gesperrt(const fs::path& datenordner) {
    // The wait also stops when the program ends, so the trailing läuft() makes an ended program
    // count as failure.
    return QTest::qWaitFor([&] { return !läuft() || dateisystem::gesperrt(datenordner); },
                           frist_ms) &&
           läuft();
}

bool Programmlauf::warten_bis_beendet() {
    return QTest::qWaitFor([&] { return !läuft(); }, frist_ms);
}

void Programmlauf::töten() {
    ::kill(static_cast<pid_t>(prozess_.processId()), SIGKILL);
    // Waiting lets the process state settle, so läuft() is false afterwards.
    prozess_.waitForFinished(frist_ms);
}

QString Programmlauf::ausgabe() {
    return QString::fromLocal8Bit(prozess_.readAll());
}

} // namespace velmora::test
