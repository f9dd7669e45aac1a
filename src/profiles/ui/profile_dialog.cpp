#include "profiles/ui/profile_dialog.h"

#include "app/session.h"
#include "profiles/ui/login.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace velmora {

void profilfenster_einrichten(QDialog& fenster, const QString& titel) {
    fenster.setWindowTitle(titel);
    fenster.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    fenster.setSizeGripEnabled(false);
}

void über_login_zeigen(QDialog& fenster, Sitzung& sitzung) {
    // A window that stands over another is left out of the task bar by the window managers.
    if (Login* login = sitzung.geladen<Login>();
        login && login->windowHandle() && fenster.windowHandle()) {
        fenster.windowHandle()->setTransientParent(login->windowHandle());
    }
    if (QScreen* bildschirm = fenster.screen()) {
        fenster.move(bildschirm->availableGeometry().center() - fenster.rect().center());
    }
}

void profilfenster_anordnen(QDialog& fenster, QGroupBox* rahmen, QGroupBox* knopfrahmen,
                            std::initializer_list<std::pair<QLabel*, QLineEdit*>> felder,
                            std::initializer_list<QPushButton*> knöpfe) {
    auto* außen = new QVBoxLayout(&fenster);
    außen->setSizeConstraint(QLayout::SetFixedSize);
    außen->addWidget(rahmen);

    auto* innen = new QVBoxLayout(rahmen);
    innen->setSpacing(4);
    for (const auto& [beschriftung, box] : felder) {
        beschriftung->setBuddy(box);
        box->setAccessibleName(beschriftung->text());
        box->setAlignment(Qt::AlignCenter);
        box->setMinimumWidth(280);
        innen->addWidget(beschriftung);
        innen->addWidget(box);
        innen->addSpacing(8);
    }
    innen->addWidget(knopfrahmen);

    knopfrahmen->setFlat(true);
    knopfrahmen->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; }"));
    auto* reihe = new QHBoxLayout(knopfrahmen);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->addStretch();
    for (QPushButton* knopf : knöpfe) {
        // Enter presses the button that has the focus, in a box the window's main button.
        knopf->setAutoDefault(true);
        knopf->setMinimumWidth(110);
        reihe->addWidget(knopf);
    }
}

void login_freigeben(Sitzung& sitzung) {
    if (Login* login = sitzung.geladen<Login>()) {
        login->freigeben();
    }
}

} // namespace velmora
