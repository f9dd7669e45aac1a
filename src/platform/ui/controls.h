#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace velmora {

// Gives a control its name, by which the code and the tests find it.
template <class Steuerelement> Steuerelement* benannt(Steuerelement* element, const char* name) {
    element->setObjectName(QString::fromUtf8(name));
    return element;
}

// The whole numbers from `von` to `bis` as the entries of a list.
inline QStringList zahlenliste(int von, int bis) {
    QStringList liste;
    for (int i = von; i <= bis; ++i) {
        liste << QString::number(i);
    }
    return liste;
}

} // namespace velmora
