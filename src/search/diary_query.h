#pragma once

#include "search/stored_case.h"
#include "store/date_form.h"
#include "store/diary_reader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the search through the whole diary asks of a dream: words anywhere in its title, dream
// signs, feeling or description, and filters on its other fields. All text is Windows-1252.
namespace velmora {

struct Suchanfrage {
    // Words separated by blanks; every one must occur in the dream, in any order.
    std::string wörter;
    // Off: letter case is ignored, umlauts included ("haus" finds "HAUS", "über" finds "Über").
    bool groß_klein = false;
    // A date that names no day of the calendar falls outside every date filter.
    std::optional<Kalendertag> datum_von;
    std::optional<Kalendertag> datum_bis;
    // Empty: any. Compared without regard to letter case and blanks at either end.
    std::string traumart;
    std::string gefühl;
    // An intensity that is no number from 0 to 10 falls outside every intensity filter.
    std::optional<int> intensität_von;
    std::optional<int> intensität_bis;
    // Empty: any. Every sign named here (several joined as in the dream-sign field) must be one
    // of the dream's signs, letter case ignored.
    std::string traumzeichen;

    bool hat_filter() const;
};

// The words of a query, in their order.
std::vector<std::string> suchwörter(std::string_view text);

// Where a word of the query was found, in the order in which the search looks.
enum class Fundort { beschreibung, titel, traumzeichen, gefühl };

// Where a query's words stand in a dream that meets the query.
struct Fundlage {
    std::vector<Fundort> orte; // of each word, where it was found
    // Where the description holds the first of the words; nullopt when it holds none.
    std::optional<std::size_t> erste_stelle;
};

// A query made ready for many dreams: its words encoded once and the filters parsed. Not for
// several threads at once: it keeps a buffer between calls.
class Suchmuster {
  public:
    explicit Suchmuster(const Suchanfrage& anfrage);

    // nullopt when the dream does not meet the query.
    std::optional<Fundlage> prüfen(const GelesenerTraum& traum) const;

    const std::vector<std::string>& wörter() const { return wörter_; }
    bool groß_klein() const { return groß_klein_; }

  private:
    bool filter_erfüllt(const GelesenerTraum& traum) const;

    Suchanfrage anfrage_;
    bool groß_klein_;
    std::vector<std::string> wörter_; // as typed
    std::vector<std::string> klar_;   // folded as the query asks, for the title
    // Encoded, for the stored values; nullopt for a word that no value can hold.
    std::vector<std::optional<Kodiertes_wort>> kodiert_;
    std::vector<std::string> zeichen_; // the signs the filter asks for
    mutable std::string titel_;
};

} // namespace velmora
