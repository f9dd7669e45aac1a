#pragma once

#include <string>
#include <vector>

// What the editor's lists offer, in their order, as Windows-1252 text. The fields take any text;
// these are the values that the chart colours, the searches filter by and the overview counts.
namespace velmora {

// "Trübtraum", "Präluzider Traum", "Klartraum".
const std::vector<std::string>& traumarten();
// "Montag" to "Sonntag".
const std::vector<std::string>& wochentage();
// "Angst" to "Keines".
const std::vector<std::string>& gefühle();

} // namespace velmora
