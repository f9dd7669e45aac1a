#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The short piece of a description that a list of found dreams shows: where the words stand.
namespace velmora {

struct Auszug {
    std::string text; // Windows-1252, on one line
    // Where the words stand in `text`: start and length, in order, none overlapping.
    std::vector<std::pair<std::size_t, std::size_t>> hervorhebungen;

    bool operator==(const Auszug&) const = default;
};

// About `länge` characters of the plain description around `stelle` (where the first word
// stands), from the start when there is none, cut between words where it can be, each run of
// blanks and line breaks made one blank, "…" where it was cut. Every occurrence of one of
// `wörter` in it is marked, letter case ignored unless `groß_klein`.
Auszug auszug_bilden(std::string_view beschreibung, std::optional<std::size_t> stelle,
                     const std::vector<std::string>& wörter, bool groß_klein,
                     std::size_t länge = 140);

} // namespace velmora
