#pragma once

// The date lists from which a dream's date is composed ("5.3.2008": day, month and year joined by
// full stops), the form that also names the day statistics file of that date.
namespace velmora {

inline constexpr int erstes_jahr = 2000;

// The last year the year lists offer: the current year by the clock, and never before 2020, where
// the lists always went.
int letztes_jahr();

} // namespace velmora
