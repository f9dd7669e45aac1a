/*
 * Guards password boxes with an event filter parented to the box, which sees keys and mouse
 * buttons before the box does; returning true swallows the event. Together with the disabled
 * context menu and drag and drop, this keeps text from being copied out of or pasted into the box.
 */
#include "profiles/ui/copy_guard.h"

#include "profiles/ui/profile_messages.h"
#include "session/ui/session.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace velmora {
namespace {

class Kopierschutz : public QObject {
  public:
    // Parented to the box, so the filter is deleted together with it.
    Kopierschutz(QLineEdit* box, Sitzung& sitzung) : QObject(box), box_(box), sitzung_(sitzung) {}

    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        // Events of other objects pass untouched.
        if (ziel != box_) {
            return false;
        }
        switch (ereignis->type()) {
        case QEvent::KeyPress: {
            auto* taste = static_cast<QKeyEvent*>(ereignis);
            // The Ctrl press arrives before any Ctrl+letter, so Ctrl+V or Ctrl+C never reaches the
            // box: the warning comes first and the box is emptied.
            if (taste->key() == Qt::Key_Control) {
                warnen();
                return true;
            }
            // Other shortcuts bound to paste, copy or cut, such as Shift+Insert, are swallowed
            // without a message.
            return taste->matches(QKeySequence::Paste) || taste->matches(QKeySequence::Copy) ||
                   taste->matches(QKeySequence::Cut);
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto knopf = static_cast<QMouseEvent*>(ereignis)->button();
            if (knopf == Qt::RightButton) {
                warnen();
                return true;
            }
            // The middle button pastes the selection on X11.
            return knopf == Qt::MiddleButton;
        }
        case QEvent::MouseButtonRelease:
            // The release of the middle button is swallowed as well, so neither half of the click
            // reaches the box.
            return static_cast<QMouseEvent*>(ereignis)->button() == Qt::MiddleButton;
        default:
            return false;
        }
    }

  private:
    void warnen() {
        sitzung_.meldung(meldung_kopierschutz, Symbol::fehler, Knöpfe::ok, QString());
        // The box is emptied after the message box closes.
        box_->clear();
    }

    QLineEdit* box_;
    Sitzung& sitzung_;
};

} // namespace

void kopierschutz_einrichten(QLineEdit* box, Sitzung& sitzung) {
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAcceptDrops(false);
    box->setDragEnabled(false);
    box->installEventFilter(new Kopierschutz(box, sitzung));
}

void als_passwortfeld(QLineEdit* box) {
    box->setEchoMode(QLineEdit::Password);
    // The style sheet sets the mask character itself instead of leaving it to the platform style.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}

} // namespace velmora
