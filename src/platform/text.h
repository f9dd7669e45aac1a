#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// All text of the data tree is Windows-1252: one byte a character. Inside the core such text is
// held in std::string; it becomes a QString only at the window edge and the file system's own
// encoding only at the file-system edge. Each direction has exactly one function here.
namespace velmora {

// Window edge. Every one of the 256 codes has a character (the five codes that Windows-1252
// leaves unassigned map to the C1 controls of the same number, as Windows itself does), so the
// way to a QString never fails; the way back fails for a character with no code.
QString zu_qstring(std::string_view cp1252);
std::optional<std::string> aus_qstring(const QString& text);

// Text for other programs (exported pages and tables): UTF-8, whatever the file system uses.
// Lossless for all 256 codes.
std::string zu_utf8(std::string_view cp1252);

// File-system edge (UTF-8 on Linux). Lossless for all 256 codes; a stored name that holds a
// character outside Windows-1252 has no cp1252 form and gives nullopt.
std::string zu_dateisystem(std::string_view cp1252);
std::optional<std::string> aus_dateisystem(std::string_view name);
// For showing a name that may have no Windows-1252 form: each character without one becomes "?".
std::string aus_dateisystem_ersetzt(std::string_view name);

// Letter case of Windows-1252, umlauts and the other accented letters included.
char klein(char c);
char gross(char c);
std::string klein(std::string_view cp1252);
std::string gross(std::string_view cp1252);
bool gleich_ohne_fall(std::string_view a, std::string_view b);

// A key that orders texts as a German reader expects, when keys are compared byte by byte: by
// their letters without regard to case and accents ("ä" as "a", "ß" as "ss"), then by case-free
// spelling, then by the exact text. For long lists, where a collation per comparison costs too
// much.
std::string sortierschlüssel(std::string_view cp1252);

// A fingerprint of a name without regard to letter case: names equal without regard to case have
// equal fingerprints. For sets of many names, where comparing strings would cost too much.
std::uint64_t fingerabdruck_ohne_fall(std::string_view cp1252);
// The same for a name as the file system stores it; nullopt when it has no Windows-1252 form.
std::optional<std::uint64_t> fingerabdruck_ohne_fall_gespeichert(std::string_view name);
// A fingerprint of the exact bytes of a name.
std::uint64_t fingerabdruck(std::string_view bytes);

// "Bitte" -> the cp1252 bytes of a UTF-8 literal in the source; for fixed texts only.
std::string cp1252(const char* utf8_literal);

} // namespace velmora
