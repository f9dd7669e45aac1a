#pragma once

#include <QPixmap>
#include <QSize>

namespace velmora {

// Our own pictures, drawn in code: a night sky for the window backgrounds and the title lettering
// of the login window. Deterministic, so every start looks the same.
// `mit_mond`: a window whose controls would cover the moon's place shows the sky without it.
QPixmap hintergrundbild(QSize größe, bool mit_mond = true);
QPixmap titelbild(QSize größe);

} // namespace velmora
