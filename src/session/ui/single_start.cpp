#include "session/ui/single_start.h"

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <thread>

namespace velmora {

std::optional<dateisystem::Programmsperre> allein_starten(const std::filesystem::path& datenordner,
                                                          Dialoge& dialoge) {
    using Stand = dateisystem::Programmsperre::Stand;
    // A program that has just taken the lock answers calls a moment later, and one that is ending
    // gives it up a moment later: both are waited for before the user is told.
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (;;) {
        dateisystem::Programmsperre sperre(datenordner);
        if (sperre.stand() != Stand::besetzt) {
            sperre.rufen_lassen([] { fenster_nach_vorn(); });
            return sperre;
        }
        if (sperre.inhaber_rufen()) {
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= frist) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    dialoge.meldung(QStringLiteral("Velmora läuft bereits."), Symbol::information, Knöpfe::ok,
                    programmtitel);
    return std::nullopt;
}

void fenster_nach_vorn() {
    QWidget* eingabe = QApplication::activeModalWidget();
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (!fenster->isVisible() || fenster->windowType() == Qt::Popup ||
            fenster->windowType() == Qt::ToolTip) {
            continue;
        }
        if (fenster->isMinimized()) {
            fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
        }
        fenster->raise();
        if (!eingabe && fenster->isEnabled()) {
            eingabe = fenster;
        }
    }
    if (eingabe) {
        eingabe->raise();
        eingabe->activateWindow();
    }
}

} // namespace velmora
