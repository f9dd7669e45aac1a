#pragma once

#include <QStringView>

#include <optional>

namespace velmora {

// Where the search in the open dream puts the caret: the 0-based place of the first occurrence of
// `wort` in `text` without regard to letter case, provided `wort` also occurs with its exact case;
// nullopt when it does not, or when `wort` is empty. `text` is the description box's own text, so
// a line break counts as the one character it is there and the place is one the box can take.
std::optional<qsizetype> fundstelle(QStringView text, QStringView wort);

} // namespace velmora
