#pragma once

#include <QIcon>

namespace velmora {

// The picture on the editor's "BILD ZU DIESEM TRAUM ANSEHEN": a small framed landscape under a
// crescent moon, drawn in code.
QIcon bildknopf_symbol();

} // namespace velmora
