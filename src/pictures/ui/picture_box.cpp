#include "pictures/ui/picture_box.h"

namespace velmora {

Bildfeld::Bildfeld(QWidget* eltern) : QWidget(eltern) {}

void Bildfeld::bild_setzen(const QImage& bild) {
    bild_ = bild;
    update();
}

} // namespace velmora
