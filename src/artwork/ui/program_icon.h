#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace velmora {

// The programs' icon: the night sky of the windows in a rounded square, with the crescent moon
// and the hills of cloud. One drawing, given as a picture of any size (for the window icon and
// the icon theme's fixed sizes) and as scalable SVG (for the theme's scalable size), so that
// every size shows the same picture.
QImage programmsymbol_bild(int kante);
QByteArray programmsymbol_svg();

// The picture at the sizes a window system asks for.
QIcon programmsymbol();

} // namespace velmora
