/*
 * Start window for the login. The user types name and password, and Command1 (or Enter on any
 * control) checks them through zugang_prüfen. On success the session gets its current user,
 * leftovers in the user folder are removed, and Frame1's Auflisten and Entschlüsseln buttons are
 * clicked; then Form1 or Form3 follows. Three wrong tries end the program. Command3 and Command4
 * lock the window through sperre_ and open the window for making or deleting a profile. Typing a
 * name keeps Frame1's path box on that user's dream folder, and a new focus on either box empties
 * it.
 */
#include "profiles/ui/login.h"

#include "artwork/ui/artwork.h"
#include "cloaking/ui/tool_frame.h"
#include "editor/ui/draft_restore.h"
#include "editor/ui/form1.h"
#include "library/ui/form3.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "profiles/profile_store.h"
#include "profiles/ui/account_erstellen.h"
#include "profiles/ui/account_loeschen.h"
#include "profiles/ui/copy_guard.h"
#include "profiles/ui/profile_input.h"
#include "profiles/ui/profile_messages.h"
#include "session/ui/session.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>

namespace velmora {

Login::Login(Sitzung& sitzung)
    : text_name(benannt(new QLineEdit(QStringLiteral("Username"), this), "text_name")),
      text_passwort(benannt(new QLineEdit(QStringLiteral("Text2"), this), "text_passwort")),
      Command1(benannt(new QPushButton(QStringLiteral("Login"), this), "Command1")),
      Command3(
          benannt(new QPushButton(QStringLiteral("Neues Profil erstellen"), this), "Command3")),
      Command4(benannt(new QPushButton(QStringLiteral("Profil löschen"), this), "Command4")),
      Command2(benannt(new QPushButton(QStringLiteral("Programm beenden"), this), "Command2")),
      Label1(benannt(
          new QLabel(QStringLiteral("Velmora Ver.2.3.0 – Traumtagebuch für Klarträumer"), this),
          "Label1")),
      Image1(benannt(new QLabel(this), "Image1")), Image2(benannt(new QLabel(this), "Image2")),
      Frame1(new Werkzeugrahmen(this)), sitzung_(sitzung) {
    setObjectName(QStringLiteral("Login"));
    setWindowTitle(QStringLiteral("Velmora"));
    // Frameless and fixed at 1024 by 768, because anordnen places every control at absolute pixels
    // inside that size.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(1024, 768);

    text_name->setAlignment(Qt::AlignCenter);
    text_name->setAccessibleName(QStringLiteral("Benutzername"));
    text_name->setPlaceholderText(QStringLiteral("Benutzername"));
    text_passwort->setAlignment(Qt::AlignCenter);
    text_passwort->setAccessibleName(QStringLiteral("Passwort"));
    text_passwort->setPlaceholderText(QStringLiteral("Passwort"));
    // Only the password box is masked and guarded against copying; the name box gets neither.
    als_passwortfeld(text_passwort);
    kopierschutz_einrichten(text_passwort, sitzung_);

    anordnen();

    // Tab cycles Command3, Command2, Command1, Command4, name, password. The focus starts on
    // Command3, so no box is emptied until the user goes into one.
    setTabOrder(Command3, Command2);
    setTabOrder(Command2, Command1);
    setTabOrder(Command1, Command4);
    setTabOrder(Command4, text_name);
    setTabOrder(text_name, text_passwort);
    Command3->setFocus();

    // findChildren searches all descendants, so Frame1's controls and the panel made in anordnen
    // get the filter too. A widget created after this loop would not.
    for (QWidget* kind : findChildren<QWidget*>()) {
        kind->installEventFilter(this);
    }
    installEventFilter(this);

    // textChanged also fires for clear() and setText from code, so every clear of the name box
    // runs text_name_Change as well.
    connect(text_name, &QLineEdit::textChanged, this, [this] { text_name_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    // Derived at load as well, so the path box never holds a path nobody chose.
    text_name_Change();
    // Traced: a wrong try at 3 shows "noch 2", a wrong try at 2 shows "noch 1", and a wrong try at
    // 1 ends the program. That makes three tries in all.
    versuche = 3;

    if (QScreen* bildschirm = screen()) {
        // The window is centred on the screen's available area; this is skipped when it has no
        // screen yet.
        move(bildschirm->availableGeometry().center() - rect().center());
    }
}

void Login::anordnen() {
    // The background is drawn at the window's own size and the title picture at its label's size.
    Image1->setGeometry(rect());
    Image1->setPixmap(hintergrundbild(size()));
    Image2->setGeometry(212, 56, 600, 170);
    Image2->setPixmap(titelbild(Image2->size()));

    // A quiet panel behind the controls keeps them readable on the sky.
    auto* tafel = new QFrame(this);
    tafel->setObjectName(QStringLiteral("tafel"));
    tafel->setGeometry(342, 262, 340, 356);
    tafel->lower();
    // Lowering the panel and then Image1 leaves Image1 at the bottom, the panel just above it and
    // the controls on top. The reverse order would hide the panel behind the picture.
    Image1->lower();

    text_name->setGeometry(372, 292, 280, 40);
    text_passwort->setGeometry(372, 344, 280, 40);
    Command1->setGeometry(372, 402, 280, 44);
    Command3->setGeometry(372, 470, 280, 36);
    Command4->setGeometry(372, 514, 280, 36);
    Command2->setGeometry(372, 558, 280, 36);
    Label1->setGeometry(0, 736, 1024, 32);
    Label1->setIndent(16);
    Frame1->setGeometry(0, 0, 400, 300);

    // Only the window's own controls: message boxes stand over Login and would inherit the rest.
    setStyleSheet(QStringLiteral(R"(
        #Login > #tafel { background: rgba(12, 10, 36, 170);
                          border: 1px solid rgba(210, 190, 255, 90); border-radius: 14px; }
        #Login > QLineEdit { background: rgba(255, 255, 255, 235); color: #1e1836;
                             font-size: 16px; border: 1px solid #8e7cc3; border-radius: 8px;
                             padding: 4px; }
        #Login > QLineEdit:focus { border: 2px solid #f3d98b; }
        #Login > QPushButton { color: #f4f0ff; font-size: 14px;
                               background: rgba(90, 70, 160, 200);
                               border: 1px solid rgba(220, 205, 255, 120); border-radius: 8px; }
        #Login > QPushButton:hover { background: rgba(120, 96, 200, 220); }
        #Login > QPushButton:focus { border: 2px solid #f3d98b; }
        #Login > QPushButton:disabled { color: #a59fbd; }
        #Login > #Command1 { font-size: 16px; font-weight: bold; color: #241a05;
                             background: #f0cf72; border: 1px solid #fff0c0; }
        #Login > #Command1:hover { background: #f7dc8f; }
        #Login > #Command1:focus { border: 2px solid #ffffff; }
        #Login > #Label1 { color: #efe9ff; font-size: 13px; background: rgba(8, 6, 26, 170); }
    )"));
}

bool Login::eventFilter(QObject* ziel, QEvent* ereignis) {
    // While a profile window is open the login is disabled and must not take the Enter meant
    // for that window.
    if (ereignis->type() == QEvent::KeyPress && isEnabled()) {
        // Enter on any control, even a focused button such as Command2, runs the login check and
        // is swallowed, so the button never receives it.
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            Command1_Click();
            return true;
        }
    } else if ((ereignis->type() == QEvent::FocusIn || ereignis->type() == QEvent::FocusOut) &&
               (ziel == text_name || ziel == text_passwort)) {
        // Coming back to the window (after a message box) into the box that had the focus is no
        // new focus on it; a click that brings the window back into the other box is one.
        const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
        // These two reasons mark focus lost or regained because another window or popup came or
        // went.
        const bool fensterwechsel =
            grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason;
        if (ereignis->type() == QEvent::FocusOut) {
            box_beim_verlassen_ = fensterwechsel ? ziel : nullptr;
        } else {
            // Example: text_name loses the focus to a message box and is remembered; when the
            // window comes back with the focus in text_name, its text stays. A tab or click into
            // text_passwort is a new focus and empties it.
            if (!fensterwechsel || ziel != box_beim_verlassen_) {
                static_cast<QLineEdit*>(ziel)->clear();
            }
            box_beim_verlassen_ = nullptr;
        }
    }
    // Apart from the swallowed Enter, every event goes on to normal handling.
    return QWidget::eventFilter(ziel, ereignis);
}

void Login::closeEvent(QCloseEvent* ereignis) {
    // Disabled, the login waits for a profile window, which enables it again; gone, that window
    // would lead back to nothing.
    sitzung_.schließen_wenn_frei(*this, *ereignis);
}

void Login::text_name_Change() {
    // The path box feeds the lister; a name that can have no profile must never become a path,
    // so the box keeps the last path of a usable name (the login refuses such names anyway).
    const auto name = aus_qstring(text_name->text());
    // A name that aus_qstring cannot convert leaves the path box unchanged, just like a refused
    // name.
    if (name && ist_gültiger_benutzername(*name)) {
        Frame1->pfad_txt->setText(zu_qstring(sitzung_.baum().traumordner(*name)));
    }
}

void Login::Command1_Click() {
    const auto zugang = zugang_prüfen(sitzung_, text_name, text_passwort);
    if (!zugang) {
        return;
    }
    if (zugang->prüfung == Profilprüfung::richtig) {
        // The current user is set and the folder cleaned before Frame1's buttons work on it. The
        // draft offer comes before the login is unloaded.
        sitzung_.zustand.aktueller_benutzer = zugang->name;
        profil_aufräumen(sitzung_.baum(), zugang->name);
        Frame1->Auflisten_cmd->click();
        Frame1->Entschlüsseln_cmd->click();
        Frame1->übersprungene_melden(sitzung_.dialoge());
        const bool entwurf = entwurf_anbieten(sitzung_);
        sitzung_.entladen(*this);
        // Form1 when entwurf_anbieten returned true, otherwise Form3.
        if (entwurf) {
            sitzung_.fenster<Form1>().show();
        } else {
            sitzung_.fenster<Form3>().show();
        }
        return;
    }

    // The count is checked before it is lowered, so the try made at 1 is the last one.
    if (versuche <= 1) {
        sitzung_.beenden();
        return;
    }
    versuche -= 1;
    sitzung_.meldung(QStringLiteral("Sie haben falsche Daten eingegeben!\rSie haben noch %1 "
                                    "Versuch(e)!")
                         .arg(versuche),
                     Symbol::fehler, Knöpfe::ok, fehler_titel);
    // Both boxes are emptied, and the next try starts in the name box.
    text_name->clear();
    text_passwort->clear();
    text_name->setFocus();
}

void Login::freigeben() {
    // Undoes the lock set by Command3_Click or Command4_Click.
    sperre_.freigeben(*this);
}

void Login::Command2_Click() {
    sitzung_.beenden();
}

void Login::Command3_Click() {
    // The login is locked before the profile window opens, so it cannot take that window's Enter.
    // Activating the new window gives it the keyboard focus.
    sperre_.sperren(*this);
    auto& fenster = sitzung_.fenster<AccountErstellen>();
    fenster.show();
    fenster.activateWindow();
}

void Login::Command4_Click() {
    sperre_.sperren(*this);
    // Same sequence as Command3_Click, for the delete window.
    auto& fenster = sitzung_.fenster<AccountLöschen>();
    fenster.show();
    fenster.activateWindow();
}

} // namespace velmora
