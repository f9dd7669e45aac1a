#pragma once

#include <QString>
#include <QWidget>

namespace velmora {

// Gives a control its name, by which the code and the tests find it.
template <class Steuerelement> Steuerelement* benannt(Steuerelement* element, const char* name) {
    element->setObjectName(QString::fromUtf8(name));
    return element;
}

} // namespace velmora
