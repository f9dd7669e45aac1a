#pragma once

#include <QLocale>
#include <QString>

// How the windows write counts.
namespace velmora {

// "25.000", as German readers group digits.
inline QString zahltext(long n) {
    return QLocale(QLocale::German, QLocale::Germany).toString(static_cast<qlonglong>(n));
}

// "1 Traum", "25.000 Träume"; `einzahl` and `mehrzahl` the two forms of the word.
inline QString anzahltext(long n, const QString& einzahl, const QString& mehrzahl) {
    return zahltext(n) + QLatin1Char(' ') + (n == 1 ? einzahl : mehrzahl);
}

} // namespace velmora
