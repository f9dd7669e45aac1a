#include "repair/ui/rescora_window.h"

#include "cloaking/ui/list_pass.h"
#include "platform/dialogs.h"
#include "platform/program_lock.h"
#include "platform/text.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/controls.h"
#include "repair/repair_path.h"

#include <QScreen>
#include <QVBoxLayout>

#include <vector>

namespace velmora {
namespace {

Startordner prüfen(const QLineEdit& pfad_txt) {
    // A path with a character outside Windows-1252 names no tree of ours: it lists nothing.
    const auto pfad = aus_qstring(pfad_txt.text());
    return pfad ? startordner_prüfen(*pfad) : Startordner::in_ordnung;
}

} // namespace

Reparaturfenster::Reparaturfenster(Dialoge& dialoge, std::string_view datenordner,
                                   std::function<void()> beenden)
    : Label1(benannt(
          new QLabel(QStringLiteral("Bitte den exakten Pfad zum \"Traumordner\" angeben:"), this),
          "Label1")),
      pfad_txt(
          benannt(new QLineEdit(zu_qstring(reparatur_vorgabepfad(datenordner)), this), "pfad_txt")),
      Command1(
          benannt(new QPushButton(QStringLiteral("Dateien aktualisieren!"), this), "Command1")),
      Auflisten_cmd(benannt(new QPushButton(QStringLiteral("1"), this), "Auflisten_cmd")),
      Verschlüsseln_cmd(benannt(new QPushButton(QStringLiteral("2"), this), "Verschlüsseln_cmd")),
      Text2(benannt(new QLineEdit(QStringLiteral("*.*"), this), "Text2")),
      Check1(benannt(new QCheckBox(QStringLiteral("Unterordner erfassen"), this), "Check1")),
      Liste1(benannt(new QListWidget(this), "Liste1")), dialoge_(dialoge),
      beenden_(std::move(beenden)) {
    setObjectName(QStringLiteral("Rescora"));
    setWindowTitle(QStringLiteral("Velmora - Rescora"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    Label1->setBuddy(pfad_txt);
    pfad_txt->setAccessibleName(Label1->text());
    Check1->setChecked(true);
    Liste1->addItem(QStringLiteral("Liste1"));
    for (QWidget* verborgen :
         {static_cast<QWidget*>(Auflisten_cmd), static_cast<QWidget*>(Verschlüsseln_cmd),
          static_cast<QWidget*>(Text2), static_cast<QWidget*>(Check1),
          static_cast<QWidget*>(Liste1)}) {
        verborgen->setVisible(false);
        vor_vorlesern_verbergen(verborgen);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(10);
    layout->addWidget(Label1);
    layout->addWidget(pfad_txt);
    layout->addSpacing(4);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    pfad_txt->setMinimumWidth(460);
    Command1->setMinimumSize(200, 32);
    setFixedSize(sizeHint());

    // The window's one button answers Enter, from itself and from the path box, as a keyboard
    // user expects of a window that asks for one path.
    Command1->setAutoDefault(true);
    connect(pfad_txt, &QLineEdit::returnPressed, this, [this] { Command1->click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Auflisten_cmd, &QPushButton::clicked, this, [this] { Auflisten_cmd_Click(); });
    connect(Verschlüsseln_cmd, &QPushButton::clicked, this, [this] { Verschlüsseln_cmd_Click(); });
}

void Reparaturfenster::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    if (const QScreen* bildschirm = screen()) {
        move(bildschirm->availableGeometry().center() - rect().center());
    }
}

void Reparaturfenster::Command1_Click() {
    // The lister would take an empty path as the root, and a pass over the root renames every
    // file of the machine: both are refused before anything is listed.
    switch (prüfen(*pfad_txt)) {
    case Startordner::leer:
        dialoge_.meldung(QStringLiteral("Bitte gib den Pfad zum \"Traumordner\" an!"),
                         Symbol::fehler, Knöpfe::ok, programmtitel);
        return;
    case Startordner::stammordner:
        dialoge_.meldung(QStringLiteral("Das Stammverzeichnis kann nicht bearbeitet werden!\r"
                                        "Bitte gib den Pfad zum \"Traumordner\" an."),
                         Symbol::fehler, Knöpfe::ok, programmtitel);
        return;
    case Startordner::in_ordnung:
        break;
    }
    // A Velmora on the data root keeps its user's names plain while he is logged in, and cloaking
    // them under its feet would lose his dreams to the next login. The locks are held through
    // the pass, so that no Velmora starts on the tree half-way.
    std::vector<dateisystem::Programmsperre> sperren;
    if (const auto pfad = aus_qstring(pfad_txt->text())) {
        for (const auto& ordner : datenordner_am_weg(*pfad)) {
            if (sperren.emplace_back(ordner).stand() ==
                dateisystem::Programmsperre::Stand::besetzt) {
                dialoge_.meldung(
                    QStringLiteral("Velmora läuft noch. Bitte zuerst Velmora beenden."),
                    Symbol::fehler, Knöpfe::ok, programmtitel);
                return;
            }
        }
    }
    Auflisten_cmd->click();
    Verschlüsseln_cmd->click();
}

void Reparaturfenster::Auflisten_cmd_Click() {
    if (prüfen(*pfad_txt) != Startordner::in_ordnung) {
        Liste1->clear();
        return;
    }
    nicht_erfasst_ = liste_auflisten(*Liste1, pfad_txt->text(), Text2->text(), Check1->isChecked());
}

void Reparaturfenster::Verschlüsseln_cmd_Click() {
    const Durchlauf ergebnis = liste_durchlaufen(*Liste1, Richtung::verschlüsseln);
    übersprungene_melden(dialoge_, ergebnis.übersprungen + nicht_erfasst_);
    dialoge_.meldung(QStringLiteral("Erfolgreich abgeschlossen!"), Symbol::information, Knöpfe::ok,
                     QString());
    beenden_();
}

} // namespace velmora
