/*
 * Implements the shared base of the profile windows and the helpers they use. The constructor
 * builds the controls with Frame1 and Frame2 as parents. A derived window lays them out with
 * profilfenster_anordnen and then calls verbinden to wire the buttons. Abbrechen, Escape through
 * reject and the window system's close all end in Command2_Click, which switches the login window
 * back on before handing the dialog to the session's entladen. On each show the dialog is tied to
 * the login window and centred.
 */
#include "profiles/ui/profile_dialog.h"

#include "platform/ui/controls.h"
#include "profiles/ui/login.h"
#include "session/ui/session.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace velmora {

Profilfenster::Profilfenster(Sitzung& sitzung, const QString& beschriftung, const QString& knopf)
    : Frame1(benannt(new QGroupBox(this), "Frame1")),
      Frame2(benannt(new QGroupBox(Frame1), "Frame2")),
      Label1(benannt(new QLabel(QStringLiteral("Username"), Frame1), "Label1")),
      text_name(benannt(new QLineEdit(Frame1), "text_name")),
      Label2(benannt(new QLabel(beschriftung, Frame1), "Label2")),
      text_passwort(benannt(new QLineEdit(Frame1), "text_passwort")),
      Command1(benannt(new QPushButton(knopf, Frame2), "Command1")),
      Command2(benannt(new QPushButton(QStringLiteral("Abbrechen"), Frame2), "Command2")),
      sitzung_(sitzung) {
    // Command1 is the button Enter presses unless another autoDefault button has the focus.
    Command1->setDefault(true);
}

void Profilfenster::verbinden() {
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Profilfenster::Command2_Click() {
    // The login is freed first, then this window is passed to entladen. Every way out of the
    // dialog runs this virtual method.
    login_freigeben(sitzung_);
    sitzung_.entladen(*this);
}

// QDialog calls reject on Escape. Routing it here keeps Escape from merely hiding the dialog while
// the login stays switched off.
void Profilfenster::reject() {
    Command2_Click();
}

// The close is accepted and the same cancel path runs, so closing through the window system also
// frees the login.
void Profilfenster::closeEvent(QCloseEvent* ereignis) {
    ereignis->accept();
    Command2_Click();
}

// The base handler runs first. über_login_zeigen checks that both window handles exist and centres
// using the dialog's current size.
void Profilfenster::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    über_login_zeigen(*this, sitzung_);
}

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
        // Centres on the screen's available area. For example, with 1920x1040 available and a
        // 400x200 dialog, the centres are (959,519) and (199,99), so the top-left corner goes to
        // (760,420).
        fenster.move(bildschirm->availableGeometry().center() - fenster.rect().center());
    }
}

void profilfenster_anordnen(QDialog& fenster, QGroupBox* rahmen, QGroupBox* knopfrahmen,
                            std::initializer_list<std::pair<QLabel*, QLineEdit*>> felder,
                            std::initializer_list<QPushButton*> knöpfe) {
    auto* außen = new QVBoxLayout(&fenster);
    // SetFixedSize gives the dialog exactly its layout's size hint, so the user cannot resize it
    // and it grows to fit its fields.
    außen->setSizeConstraint(QLayout::SetFixedSize);
    außen->addWidget(rahmen);

    auto* innen = new QVBoxLayout(rahmen);
    innen->setSpacing(4);
    // Each pair becomes label, box and 8 pixels of space. setBuddy sends a mnemonic in the label,
    // if it has one, to its box.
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

    // Without border or margin, the button frame's buttons appear to sit directly in the outer
    // frame.
    knopfrahmen->setFlat(true);
    knopfrahmen->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; }"));
    auto* reihe = new QHBoxLayout(knopfrahmen);
    reihe->setContentsMargins(0, 0, 0, 0);
    // The stretch placed before the buttons pushes them to the right edge.
    reihe->addStretch();
    for (QPushButton* knopf : knöpfe) {
        // Enter presses the button that has the focus, in a box the window's main button.
        knopf->setAutoDefault(true);
        knopf->setMinimumWidth(110);
        reihe->addWidget(knopf);
    }
}

// Does nothing when the session has no Login loaded.
void login_freigeben(Sitzung& sitzung) {
    if (Login* login = sitzung.geladen<Login>()) {
        login->freigeben();
    }
}

} // namespace velmora
