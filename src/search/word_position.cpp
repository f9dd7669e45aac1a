/*
 * Tests for the exact-case occurrence first, then returns the first case-insensitive place, which
 * may lie earlier.
 */
#include "search/word_position.h"

namespace velmora {

std::optional<qsizetype> fundstelle(QStringView text, QStringView wort) {
    if (wort.isEmpty() || text.indexOf(wort, 0, Qt::CaseSensitive) < 0) {
        return std::nullopt;
    }
    return text.indexOf(wort, 0, Qt::CaseInsensitive);
}

} // namespace velmora
