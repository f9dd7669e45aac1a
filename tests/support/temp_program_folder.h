#pragma once

#include <QTemporaryDir>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::test {

// A program folder of its own for a test, removed afterwards; the real data root is never touched.
// Its path holds upper-case letters, so that every lookup that should ignore case has to.
class TempProgrammordner {
  public:
    TempProgrammordner();

    // Windows-1252 path, as the core takes it.
    const std::string& pfad() const { return pfad_; }
    // Joins Windows-1252 path pieces with the separator.
    std::string unter(const std::string& relativ) const { return pfad_ + "/" + relativ; }

    // Plain helpers for fixtures (UTF-8/cp1252 handled by the file-system layer).
    void datei(const std::string& relativ, const std::string& inhalt = {}) const;
    void ordner(const std::string& relativ) const;
    // A user's tree as a new profile has it, with these dream folders made and in his list.
    void benutzer(const std::string& name, std::initializer_list<std::string> traumordner) const;

  private:
    QTemporaryDir dir_;
    std::string pfad_;
};

// The content of a file that a test made or the program wrote; nullopt when there is no plain
// file or it cannot be read.
std::optional<std::string> dateiinhalt(std::string_view pfad);

// Runs the deletions that unloaded windows left for the event loop.
void aufräumen();

} // namespace velmora::test
