#pragma once

#include <QPointer>
#include <QWidget>

namespace velmora {

// Takes a window out of use while a window it opened works, and gives it back with the keyboard
// on the control that had it: disabling a window drops its focus.
class Fenstersperre {
  public:
    void sperren(QWidget& fenster) {
        fokus_ = fenster.focusWidget();
        fenster.setEnabled(false);
    }

    void freigeben(QWidget& fenster) {
        fenster.setEnabled(true);
        if (fokus_) {
            fokus_->setFocus(Qt::ActiveWindowFocusReason);
            fokus_ = nullptr;
        }
        fenster.activateWindow();
    }

  private:
    QPointer<QWidget> fokus_;
};

} // namespace velmora
