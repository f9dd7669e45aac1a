#pragma once

#include "platform/text.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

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

// Windows-1252 texts as the entries of a list.
inline QStringList textliste(const std::vector<std::string>& texte) {
    QStringList liste;
    for (const std::string& text : texte) {
        liste << zu_qstring(text);
    }
    return liste;
}

} // namespace velmora
