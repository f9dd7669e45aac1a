#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <filesystem>

namespace velmora::test {

// The built program Velmora, copied into `ordner`: started from there, it runs as from a copied
// program folder and keeps its data beside itself. Gives the copy's path.
std::filesystem::path velmora_kopieren(const std::filesystem::path& ordner);

// A program started without a display, killed when the test ends.
class Programmlauf {
  public:
    Programmlauf(const std::filesystem::path& programm, const QStringList& argumente = {},
                 const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment());
    ~Programmlauf();
    Programmlauf(const Programmlauf&) = delete;
    Programmlauf& operator=(const Programmlauf&) = delete;

    // Waits until the lock of the data root in `datenordner` is taken; false when the program
    // ended first or 20 seconds passed.
    bool warten_bis_gesperrt(const std::filesystem::path& datenordner);
    // Waits for the end, at most 20 seconds; false when the program still runs.
    bool warten_bis_beendet();
    // Ends the program as a kill does: no clean-up of its own runs.
    void töten();

    bool läuft() const { return prozess_.state() != QProcess::NotRunning; }
    int exitcode() const { return prozess_.exitCode(); }
    QString ausgabe();

  private:
    QProcess prozess_;
};

} // namespace velmora::test
