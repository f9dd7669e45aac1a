#pragma once

#include "search/diary_query.h"
#include "search/excerpt.h"
#include "store/data_tree.h"
#include "store/date_form.h"
#include "store/diary_reader.h"
#include "store/dream_entry.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The search through the whole diary: every dream of every folder of the user that meets a
// query, with what a list of found dreams shows of it. Nothing is written.
namespace velmora {

// A dream that meets the query, its values decoded. All text is Windows-1252.
struct Suchtreffer {
    std::size_t ordner_nummer = 0; // for a stable order: folder list, then listing
    std::size_t datei_nummer = 0;
    std::string ordner;
    std::string dateiname; // as the library lists it: lower case, with ".exe"
    std::string titel;     // as the editor shows it
    // Decoded. The description is left empty: what the list shows of it is the excerpt.
    Traumeintrag werte;
    std::optional<Kalendertag> kalendertag; // when the date names a day of the calendar
    std::optional<int> intensität;          // when the intensity is a number from 0 to 10
    Auszug auszug;
    // The query's words with where each was found; empty for a query of filters alone.
    std::vector<std::pair<std::string, Fundort>> wörter;
};

struct Suchlauf {
    // Each found dream, in the order of the folders and their listings.
    std::function<void(Suchtreffer&&)> treffer;
    // Optional, as for the diary reader: how far the search got.
    std::function<void(const Tagebuchstand&)> fortschritt;
    // Optional: asked between files; true stops the search.
    std::function<bool()> abbrechen;
    int fäden = 1;
};

struct Suchbericht {
    Tagebuchstand stand;
    long treffer = 0;
};

// Reads the whole diary of `benutzer` once and hands over every dream that meets `anfrage`; a
// query without words and filters finds every dream. Files that are no dream files are skipped
// and counted in the report.
Suchbericht tagebuch_durchsuchen(const Datenbaum& baum, std::string_view benutzer,
                                 const Suchanfrage& anfrage, const Suchlauf& lauf);

} // namespace velmora
