/*
 * Turns the overview's values into German text: means with one decimal and a comma, percentages,
 * dates without leading zeros, month names and short forms, and ISO week numbers. The functions
 * are independent; the only state is the two static name tables.
 */
#include "overview/ui/overview_texts.h"

#include <QDate>
#include <QLocale>

#include <array>
#include <cmath>

namespace velmora {
namespace {

// A fixed German locale, so the decimal separator is a comma whatever the system's locale is.
QLocale deutsch() {
    return QLocale(QLocale::German, QLocale::Germany);
}

} // namespace

// Rounds to tenths before formatting, so toString only has to write the digits: 6.46 becomes 64.6,
// rounds to 65, then 6.5, written "6,5".
QString mittelwerttext(const std::optional<double>& wert) {
    // A half goes up, as a reader rounds: 4.25 is 4,3.
    return wert ? deutsch().toString(std::round(*wert * 10) / 10, 'f', 1) : QStringLiteral("–");
}

QString prozenttext(int prozent) {
    return QString::number(prozent) + QStringLiteral(" %");
}

QString datumstext(const std::optional<Kalendertag>& tag) {
    if (!tag) {
        return QStringLiteral("–");
    }
    // The %1 to %3 are filled in order, without leading zeros.
    return QStringLiteral("%1.%2.%3").arg(tag->tag).arg(tag->monat).arg(tag->jahr);
}

QString tagestext(const Kalendertag& tag) {
    return QStringLiteral("%1.%2.").arg(tag.tag).arg(tag.monat);
}

QString monatsname(int monat) {
    static const std::array<QString, 12> namen = {
        QStringLiteral("Januar"),  QStringLiteral("Februar"),  QStringLiteral("März"),
        QStringLiteral("April"),   QStringLiteral("Mai"),      QStringLiteral("Juni"),
        QStringLiteral("Juli"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
    // at() throws std::out_of_range for a month outside 1 to 12, so a month of 0 cannot read
    // before the array.
    return namen.at(static_cast<std::size_t>(monat - 1));
}

QString monatskürzel(int monat) {
    static const std::array<QString, 12> kürzel = {
        QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mär"), QStringLiteral("Apr"),
        QStringLiteral("Mai"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
        QStringLiteral("Sep"), QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Dez")};
    return kürzel.at(static_cast<std::size_t>(monat - 1));
}

int kalenderwoche(const Kalendertag& tag) {
    // For an impossible day QDate is invalid, and weekNumber then returns 0.
    return QDate(tag.jahr, tag.monat, tag.tag).weekNumber();
}

} // namespace velmora
