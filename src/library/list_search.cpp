/*
 * Finds the first entry equal to a text regardless of letter case.
 */
#include "library/list_search.h"

#include "platform/text.h"

namespace velmora {

// The scan runs front to back; a miss or an empty list gives -1.
int eintrag_finden(const std::vector<std::string>& einträge, std::string_view text) {
    for (std::size_t i = 0; i < einträge.size(); ++i) {
        if (gleich_ohne_fall(einträge[i], text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace velmora
