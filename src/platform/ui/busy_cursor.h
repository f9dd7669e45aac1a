#pragma once

#include <QGuiApplication>

namespace velmora {

// The busy pointer while long work runs, as any desktop program shows it.
class Sanduhr {
  public:
    Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace velmora
