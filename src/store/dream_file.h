#pragma once

#include "platform/file_system.h"
#include "store/codecs.h"
#include "store/dream_entry.h"

#include <optional>
#include <string>
#include <string_view>

// The dream file: seven values, each encoded with the content codec, one line each. The title is
// not inside; it is the file's name.
namespace velmora {

// The largest dream file the program writes: seven lines of at most längster_text characters,
// each with its CR LF. A larger file is none of ours and is not read.
inline constexpr std::size_t längste_traumdatei = 7 * (längster_text + 2);

enum class TraumdateiFehler {
    fehlt,             // no such file
    nicht_lesbar,      // there, but it cannot be read
    zu_wenige_zeilen,  // fewer than seven lines
    nicht_dekodierbar, // a line the content codec cannot decode: not a dream file of ours
    zu_groß,           // larger than längste_traumdatei: not a dream file of ours
};

struct TraumdateiErgebnis {
    Traumeintrag eintrag;     // decoded, ready for the editor's controls
    Traumeintrag gespeichert; // the values as they stand in the file (still encoded)
    std::optional<TraumdateiFehler> fehler;

    explicit operator bool() const { return !fehler.has_value(); }
};

struct TraumdatumErgebnis {
    std::string datum; // decoded
    std::optional<TraumdateiFehler> fehler;

    explicit operator bool() const { return !fehler.has_value(); }
};

// Lines 1 to 6 are taken whole; the description is line 7 and every further line, joined with
// nothing between them. Nothing is given on a failure.
TraumdateiErgebnis traumdatei_lesen(std::string_view pfad);
TraumdateiErgebnis traumdatei_zerlegen(std::string_view inhalt);

// Only line 1, the date, as deleting a dream needs it.
TraumdatumErgebnis traumdatum_lesen(std::string_view pfad);

// Why an entry cannot be stored, and in which field.
struct Kodierfehler {
    enum class Art {
        steuerzeichen, // a control character other than tab, CR and LF
        zu_lang,       // more than 32,767 characters
        nicht_kodierbar,
    };
    Art art;
    Traumfeld feld;

    bool operator==(const Kodierfehler&) const = default;
};

// The seven fields encoded for the file, or the first field that cannot be stored. All or
// nothing: on a failure no encoded field is given.
struct KodierErgebnis {
    Traumeintrag kodiert;
    std::optional<Kodierfehler> fehler;

    explicit operator bool() const { return !fehler.has_value(); }
};
KodierErgebnis eintrag_kodieren(const Traumeintrag& eintrag);

// Writes the seven encoded fields whole and atomically; false when the file could not be written.
bool traumdatei_schreiben(std::string_view pfad, const Traumeintrag& kodiert);
bool traumdatei_schreiben(const dateisystem::Dateiort& ort, const Traumeintrag& kodiert);

} // namespace velmora
