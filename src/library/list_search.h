#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Index of the first entry equal to `text` without regard to letter case, -1 when there is none.
int eintrag_finden(const std::vector<std::string>& einträge, std::string_view text);

} // namespace velmora
