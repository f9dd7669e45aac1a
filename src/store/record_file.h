#pragma once

#include "platform/file_system.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Record files and line files: one value per line, every line ended by CR LF, written whole.
namespace velmora {

struct Nichts {
    bool operator==(const Nichts&) const = default;
};

// A value as written or as read into a number-or-text slot: nothing, a whole number or a text.
using Wert = std::variant<Nichts, long long, std::string>;

// The text form of a slot: a number in its shortest decimal form, nothing as the empty text.
std::string als_text(const Wert& wert);

// The content of a record file of these values: each on a line of its own, a number as blank,
// digits, blank.
std::string satzinhalt(const std::vector<Wert>& werte);

// Writes satzinhalt(werte) atomically.
bool satzdatei_schreiben(std::string_view pfad, const std::vector<Wert>& werte);
bool satzdatei_schreiben(const dateisystem::Dateiort& ort, const std::vector<Wert>& werte);
// The same for a line file of texts (the folder list).
bool zeilendatei_schreiben(std::string_view pfad, const std::vector<std::string>& zeilen);

// Reads a record file from its start. Each read takes the next line whole; a read when no line
// is left fails (nullopt) and gives no value.
class Satzleser {
  public:
    // nullopt when the file is missing, unreadable or larger than `höchstens` bytes.
    static std::optional<Satzleser> öffnen(std::string_view pfad, std::size_t höchstens);
    // From a file's content; the writer's counterpart, for tests and readers of loaded files.
    explicit Satzleser(std::string_view inhalt);

    bool ende() const { return nächste_ >= zeilen_.size(); }
    std::optional<std::string> text();
    std::optional<Wert> zahl_oder_text();
    // All lines not read yet.
    std::vector<std::string> rest();

  private:
    std::vector<std::string> zeilen_;
    std::size_t nächste_ = 0;
};

} // namespace velmora
