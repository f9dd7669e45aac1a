#pragma once

#include <QLineEdit>

namespace velmora {

class Sitzung;

// Keeps passwords out of the clipboard: the Ctrl key itself or the right mouse button on the box
// shows the warning and empties the box. Paste by other ways (Shift+Insert, the middle button,
// dropping text, the context menu) is simply refused.
void kopierschutz_einrichten(QLineEdit* box, Sitzung& sitzung);

// Masks a password box with "*" on every platform.
void als_passwortfeld(QLineEdit* box);

} // namespace velmora
