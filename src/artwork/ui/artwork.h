#pragma once

#include <QPixmap>
#include <QSize>

namespace velmora {

// Our own pictures, drawn in code: a night sky for the window backgrounds and the title lettering
// of the login window. Deterministic, so every start looks the same.
QPixmap hintergrundbild(QSize größe);
QPixmap titelbild(QSize größe);

} // namespace velmora
