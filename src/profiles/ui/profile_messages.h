#pragma once

#include <QString>

// Message texts that more than one profile window shows.
namespace velmora {

inline const QString fehler_titel = QStringLiteral("Fehler");
inline const QString meldung_kopierschutz =
    QStringLiteral("Hey! Passwörter werden weder kopiert noch eingefügt!");
inline const QString meldung_kein_benutzer = QStringLiteral("Dieser Benutzer existiert nicht");

} // namespace velmora
