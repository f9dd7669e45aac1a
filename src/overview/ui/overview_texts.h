#pragma once

#include "platform/ui/number_texts.h"
#include "store/date_form.h"

#include <QString>

#include <optional>

// How the overview writes its numbers, dates and months.
namespace velmora {

// "6,5"; "–" without a value.
QString mittelwerttext(const std::optional<double>& wert);
// "33 %".
QString prozenttext(int prozent);
// "5.3.2024", the diary's own form; "–" without a day.
QString datumstext(const std::optional<Kalendertag>& tag);
// "5.3.", the day without its year.
QString tagestext(const Kalendertag& tag);
// "Januar" to "Dezember", and their short forms "Jan" to "Dez"; `monat` from 1.
QString monatsname(int monat);
QString monatskürzel(int monat);
// The week of the year that ISO 8601 gives the day: weeks from Monday, the first the one with
// the year's first Thursday.
int kalenderwoche(const Kalendertag& tag);

} // namespace velmora
