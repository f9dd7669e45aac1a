/*
 * Keeps the loaded windows as guarded pointers, keyed by class, and drops them on unload or at
 * program end.
 */
#include "session/ui/session.h"

namespace velmora {

Sitzung::Sitzung(Datenbaum baum, Dialoge& dialoge, std::function<void()> beenden)
    : baum_(std::move(baum)), dialoge_(dialoge), beenden_(std::move(beenden)) {}

Sitzung::~Sitzung() {
    for (auto& [typ, fenster] : fenster_) {
        // A window that is already destroyed leaves a null QPointer, and deleting null does
        // nothing.
        delete fenster.data();
    }
}

void Sitzung::beenden() {
    beendet_ = true;
    for (auto& [typ, fenster] : fenster_) {
        if (fenster) {
            fenster->hide();
            fenster->deleteLater();
        }
    }
    // The map is emptied before the callback runs, so geladen gives nullptr from then on.
    fenster_.clear();
    if (beenden_) {
        beenden_();
    }
}

void Sitzung::entladen(QWidget& fenster) {
    for (auto it = fenster_.begin(); it != fenster_.end(); ++it) {
        if (it->second.data() == &fenster) {
            fenster_.erase(it);
            break;
        }
    }
    fenster.hide();
    fenster.deleteLater();
}

void Sitzung::schließen_wenn_frei(QWidget& fenster, QCloseEvent& ereignis) {
    // A disabled window ignores the close and stays loaded.
    if (!fenster.isEnabled()) {
        ereignis.ignore();
        return;
    }
    ereignis.accept();
    entladen(fenster);
}

} // namespace velmora
