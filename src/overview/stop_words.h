#pragma once

#include <string>
#include <string_view>
#include <vector>

// The German words that the list of frequent words leaves out: articles, pronouns, prepositions,
// conjunctions and the like. The list is the data file stoppwoerter.txt beside this one.
namespace velmora {

// Windows-1252, in small letters, sorted by their codes.
const std::vector<std::string>& stoppwörter();

// `wort` in small letters.
bool ist_stoppwort(std::string_view wort);

} // namespace velmora
