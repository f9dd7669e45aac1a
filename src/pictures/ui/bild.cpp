#include "pictures/ui/bild.h"

#include "app/controls.h"
#include "app/session.h"
#include "pictures/ui/picture_box.h"

namespace velmora {

Bild::Bild(Sitzung& sitzung)
    : laden(benannt(new QPushButton(QStringLiteral("Bild laden"), this), "laden")),
      Speichern(benannt(new QPushButton(QStringLiteral("Speichern"), this), "Speichern")),
      HScroll1{benannt(new QScrollBar(Qt::Horizontal, this), "HScroll1(0)"),
               benannt(new QScrollBar(Qt::Horizontal, this), "HScroll1(1)")},
      Label2(benannt(new QLabel(QStringLiteral("X"), this), "Label2")),
      Label3(benannt(new QLabel(QStringLiteral("Y"), this), "Label3")),
      Zurück_cmd(benannt(new QPushButton(QStringLiteral("X"), this), "Zurück_cmd")),
      Picture1(benannt(new Bildfeld(this), "Picture1")),
      Picture2(benannt(new Bildfeld(this), "Picture2")), sitzung_(sitzung) {
    setObjectName(QStringLiteral("Bild"));
}

bool Bild::in_bildfelder_laden(const std::string&) {
    return false;
}

} // namespace velmora
