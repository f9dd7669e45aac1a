#pragma once

#include "export/diary_contents.h"
#include "store/sign_inventory.h"

#include <string>
#include <string_view>
#include <vector>

// The tables of an export, "traeume.csv" and "traumzeichen.csv", for a spreadsheet or any other
// program: comma-separated by RFC 4180, UTF-8 with a byte-order mark, so that a spreadsheet shows
// umlauts and "€" right.
namespace velmora {

// One field: in double quotes with its own quotes doubled when it holds a comma, a quote, a line
// break or a blank at either end (which some readers would drop); else as it is. A field that
// begins with "=", "+", "-", "@", a tab or a carriage return is quoted and gets an apostrophe
// before its text, so that a spreadsheet shows it as text instead of running it as a formula.
std::string csv_feld(std::string_view utf8);

// A heading row, then one row for each readable dream in the given order: folder, title, date
// (ISO 8601 when it names a day of the calendar, else as stored), weekday, dream type, intensity,
// feeling, dream signs, description. Rows end in CR LF.
std::string traumtabelle(const std::vector<Exportordner>& ordner);

// A heading row, then one row for each dream sign in the given order: the sign, its dreams, of
// them "Klartraum" and "Präluzider Traum", the lucid share in whole percent, and the first and
// the last date (ISO 8601; empty when none of its dates names a day). Rows end in CR LF.
std::string traumzeichentabelle(const std::vector<Traumzeichenzeile>& zeichen);

} // namespace velmora
