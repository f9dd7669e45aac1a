/*
 * Writes lists of values as lines ending in CR LF and reads them back. satzinhalt turns each Wert
 * into one line, with a number padded by a blank on each side. Satzleser splits the loaded content
 * into lines up front and hands them out through text, zahl_oder_text and rest, which all advance
 * one shared cursor. A number-or-text read trims blanks and tries to parse, so a written number
 * comes back as a number and Nichts as Nichts. A text made only of digits also comes back as a
 * number.
 */
#include "store/record_file.h"

#include "platform/file_system.h"

#include <charconv>

namespace velmora {
namespace {

// The reader's trimming removes these blanks again. Texts and Nichts go through als_text, so
// Nichts is written as an empty line.
std::string zeile_von(const Wert& wert) {
    if (const auto* zahl = std::get_if<long long>(&wert)) {
        return " " + std::to_string(*zahl) + " ";
    }
    return als_text(wert);
}

// Accepts at most one sign followed by decimal digits that fill the whole text. For example, "-12"
// gives -12, while "", "+-5", "12a" and values beyond long long give nullopt.
std::optional<long long> als_zahl(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string_view ziffern = text;
    if (ziffern.front() == '+' || ziffern.front() == '-') {
        ziffern.remove_prefix(1);
    }
    // One sign at most: "+-5" is no number.
    if (ziffern.empty() || ziffern.front() < '0' || ziffern.front() > '9') {
        return std::nullopt;
    }
    long long zahl = 0;
    // from_chars accepts a leading minus but not a plus, so a plus is skipped here and a minus
    // stays in the parsed range.
    const char* anfang = text.data() + (text.front() == '+' ? 1 : 0);
    auto [ende, fehler] = std::from_chars(anfang, text.data() + text.size(), zahl);
    // Rejects overflow, where from_chars reports result_out_of_range, and trailing characters; in
    // "12a" the parse stops at 'a'.
    if (fehler != std::errc() || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    return zahl;
}

} // namespace

std::string als_text(const Wert& wert) {
    if (const auto* zahl = std::get_if<long long>(&wert)) {
        return std::to_string(*zahl);
    }
    if (const auto* text = std::get_if<std::string>(&wert)) {
        return *text;
    }
    // Only Nichts reaches this point, and it becomes the empty text.
    return {};
}

std::string satzinhalt(const std::vector<Wert>& werte) {
    std::string inhalt;
    for (const auto& wert : werte) {
        inhalt += zeile_von(wert);
        // Every line, the last one included, ends with CR LF. An empty vector gives empty content.
        inhalt += "\r\n";
    }
    return inhalt;
}

bool satzdatei_schreiben(std::string_view pfad, const std::vector<Wert>& werte) {
    return dateisystem::datei_schreiben(pfad, satzinhalt(werte));
}

bool satzdatei_schreiben(const dateisystem::Dateiort& ort, const std::vector<Wert>& werte) {
    return ort.schreiben(satzinhalt(werte));
}

bool zeilendatei_schreiben(std::string_view pfad, const std::vector<std::string>& zeilen) {
    // Each std::string becomes the text alternative of Wert, so these lines are written unpadded
    // and the size check in the folder list holds.
    std::vector<Wert> werte(zeilen.begin(), zeilen.end());
    return satzdatei_schreiben(pfad, werte);
}

// The whole file is read at once, capped at `höchstens` bytes, before any line is handed out.
std::optional<Satzleser> Satzleser::öffnen(std::string_view pfad, std::size_t höchstens) {
    const auto gelesen = dateisystem::datei_lesen(pfad, höchstens);
    if (!gelesen) {
        return std::nullopt;
    }
    return Satzleser(gelesen.inhalt);
}

Satzleser::Satzleser(std::string_view inhalt) {
    // CR LF is what we write; a lone LF or CR from elsewhere ends a line as well.
    std::string zeile;
    bool offen = false;
    // For example, "a\r\nb\rc\n\nd" gives "a", "b", "c", "" and "d". A CR directly followed by LF
    // is one line end, so CR LF never adds an empty line.
    for (std::size_t i = 0; i < inhalt.size(); ++i) {
        char c = inhalt[i];
        if (c == '\r' || c == '\n') {
            zeilen_.push_back(std::move(zeile));
            zeile.clear();
            offen = false;
            if (c == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n') {
                ++i;
            }
        } else {
            zeile += c;
            offen = true;
        }
    }
    // A last line without a line end is still kept. Content that ends in a line end adds no empty
    // line after it.
    if (offen) {
        zeilen_.push_back(std::move(zeile));
    }
}

std::optional<std::string> Satzleser::text() {
    if (ende()) {
        return std::nullopt;
    }
    // Returns a copy of the line and moves the cursor past it.
    return zeilen_[nächste_++];
}

std::optional<Wert> Satzleser::zahl_oder_text() {
    auto zeile = text();
    if (!zeile) {
        return std::nullopt;
    }
    // Only the blank character is trimmed; tabs remain part of the value.
    auto anfang = zeile->find_first_not_of(' ');
    if (anfang == std::string::npos) {
        // An empty or all-blank line reads as Nichts, which matches the empty line written for
        // Nichts.
        return Wert{Nichts{}};
    }
    auto ende = zeile->find_last_not_of(' ');
    std::string kern = zeile->substr(anfang, ende - anfang + 1);
    if (auto zahl = als_zahl(kern)) {
        return Wert{*zahl};
    }
    return Wert{std::move(kern)};
}

std::vector<std::string> Satzleser::rest() {
    std::vector<std::string> übrig(zeilen_.begin() + static_cast<std::ptrdiff_t>(nächste_),
                                   zeilen_.end());
    // After rest, ende() is true and every further read gives nullopt.
    nächste_ = zeilen_.size();
    return übrig;
}

} // namespace velmora
