#pragma once

#include <QString>

#include <ostream>

// Lets a failing check show Qt text as text instead of a dump of UTF-16 code units. Found by
// argument-dependent lookup, so it must live in QString's (the global) namespace.
inline void PrintTo(const QString& text, std::ostream* aus) {
    *aus << '"' << text.toUtf8().replace('\r', "\\r").replace('\n', "\\n").toStdString() << '"';
}
