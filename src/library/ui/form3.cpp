#include "library/ui/form3.h"

#include "artwork/ui/artwork.h"
#include "chart/ui/statistiken.h"
#include "cloaking/ui/tool_frame.h"
#include "editor/ui/dream_loading.h"
#include "editor/ui/form1.h"
#include "export/ui/export_start.h"
#include "library/dream_management.h"
#include "library/list_search.h"
#include "overview/ui/overview_window.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "search/ui/diary_search_window.h"
#include "session/ui/session.h"
#include "store/draft_file.h"
#include "store/dream_list.h"
#include "store/folder_list.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

std::vector<std::string> einträge_von(const QListWidget& liste) {
    std::vector<std::string> einträge;
    for (int i = 0; i < liste.count(); ++i) {
        einträge.push_back(aus_qstring(liste.item(i)->text()).value_or(std::string()));
    }
    return einträge;
}

QString gewählter_text(const QListWidget& liste) {
    const auto gewählt = liste.selectedItems();
    return gewählt.isEmpty() ? QString() : gewählt.front()->text();
}

} // namespace

int eintrag_finden(const QListWidget& liste, const QString& text) {
    const auto gesucht = aus_qstring(text);
    return gesucht ? eintrag_finden(einträge_von(liste), *gesucht) : -1;
}

Form3::Form3(Sitzung& sitzung)
    : Label2(benannt(new QLabel(QStringLiteral("Du hast folgende Ordner:"), this), "Label2")),
      List1(benannt(new QListWidget(this), "List1")),
      hinzufügen_cmd(
          benannt(new QPushButton(QStringLiteral("Ordner erstellen"), this), "hinzufügen_cmd")),
      löschen_cmd(benannt(new QPushButton(QStringLiteral("Ordner löschen"), this), "löschen_cmd")),
      Command3(benannt(new QPushButton(QStringLiteral("Neuen Traum eintragen"), this), "Command3")),
      Label1(benannt(
          new QLabel(QStringLiteral("Darin befinden sich diese Träume: (alphabetisch geordnet)"),
                     this),
          "Label1")),
      List3(benannt(new QListWidget(this), "List3")),
      träume_löschen_cmd(
          benannt(new QPushButton(QStringLiteral("Traum löschen"), this), "träume_löschen_cmd")),
      Command4(benannt(new QPushButton(QStringLiteral("Traum umbenennen"), this), "Command4")),
      Command2(benannt(new QPushButton(QStringLiteral("Traum ansehen"), this), "Command2")),
      Command5(benannt(new QPushButton(QStringLiteral("Statistiken"), this), "Command5")),
      überblick_cmd(benannt(new QPushButton(QStringLiteral("Überblick…"), this), "überblick_cmd")),
      exportieren_cmd(benannt(new QPushButton(QStringLiteral("Tagebuch exportieren…"), this),
                              "exportieren_cmd")),
      durchsuchen_cmd(benannt(new QPushButton(QStringLiteral("Tagebuch durchsuchen…"), this),
                              "durchsuchen_cmd")),
      Command1(benannt(new QPushButton(QStringLiteral("Programm beenden"), this), "Command1")),
      Frame1(new Werkzeugrahmen(this)), sitzung_(sitzung) {
    setObjectName(QStringLiteral("Form3"));
    anordnen();

    // Only a change of the selection or a click chooses: the focus alone must not choose a
    // folder. A click on the folder already chosen chooses it again, so its dream list shows
    // what the folder holds now.
    List1->viewport()->installEventFilter(this);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* eintrag) {
        if (!klick_hat_gewählt_ && eintrag->isSelected()) {
            List1_Click();
        }
    });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        klick_hat_gewählt_ = true;
        if (!List1->selectedItems().isEmpty()) {
            List1_Click();
        } else {
            // Ctrl and a click take the choice back: with no folder chosen a new dream would
            // have no folder to go to, and there is nothing to delete.
            Command3->setEnabled(false);
            löschen_cmd->setEnabled(false);
        }
    });
    connect(List3, &QListWidget::itemSelectionChanged, this, [this] {
        if (!List3->selectedItems().isEmpty()) {
            List3_Click();
        }
    });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(hinzufügen_cmd, &QPushButton::clicked, this, [this] { hinzufügen_cmd_Click(); });
    connect(löschen_cmd, &QPushButton::clicked, this, [this] { löschen_cmd_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(träume_löschen_cmd, &QPushButton::clicked, this,
            [this] { träume_löschen_cmd_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { statistiken_öffnen(sitzung_, *this); });
    connect(überblick_cmd, &QPushButton::clicked, this,
            [this] { überblick_öffnen(sitzung_, *this); });
    connect(exportieren_cmd, &QPushButton::clicked, this,
            [this] { export_starten(sitzung_, *this); });
    connect(durchsuchen_cmd, &QPushButton::clicked, this,
            [this] { tagebuchsuche_öffnen(sitzung_, *this); });

    laden();

    // Placed before it is shown: a window moved while the window manager maps it can be believed
    // elsewhere, and the boxes centred over it then stand off the window.
    if (const QScreen* bildschirm = screen()) {
        move(bildschirm->availableGeometry().center() - rect().center());
    }
}

void Form3::anordnen() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Velmora"));

    // Each list is told apart by the heading above it, also for a screen reader. A heading keeps
    // to one line, so both stand level; the window is made wide enough for them below.
    for (auto [label, liste] : {std::pair{Label2, List1}, std::pair{Label1, List3}}) {
        label->setWordWrap(false);
        label->setBuddy(liste);
        liste->setAccessibleName(label->text());
    }
    for (QPushButton* knopf :
         {hinzufügen_cmd, löschen_cmd, Command3, träume_löschen_cmd, Command4, Command2, Command5,
          überblick_cmd, exportieren_cmd, durchsuchen_cmd, Command1}) {
        knopf->setMinimumHeight(34);
        // Enter presses the button that has the focus, as Space does.
        knopf->setAutoDefault(true);
    }
    // Only the window's own controls: message boxes stand over the library and would inherit
    // the rest. A disabled button must read as such at a glance, and the control that has the
    // focus, list or button, must stand out.
    setStyleSheet(QStringLiteral(R"(
        #Form3 > QLabel { color: #f4eeff; font-size: 15px; font-weight: bold;
                          background: rgba(8, 10, 38, 150); border-radius: 6px;
                          padding: 3px 8px; }
        #Form3 > QListWidget { background: rgb(244, 243, 248); color: #1e1836;
                               font-size: 14px; border: 1px solid #8e7cc3; border-radius: 8px;
                               padding: 4px; }
        #Form3 > QListWidget:focus { border: 2px solid #f3d98b; padding: 3px; }
        #Form3 > QListWidget::item:selected { background: #6a55b8; color: #ffffff; }
        #Form3 > QPushButton { color: #f4f0ff; font-size: 14px;
                               background: rgba(90, 70, 160, 210);
                               border: 1px solid rgba(220, 205, 255, 120); border-radius: 8px;
                               padding: 0 12px; }
        #Form3 > QPushButton:hover { background: rgba(120, 96, 200, 230); }
        #Form3 > QPushButton:focus { border: 2px solid #f3d98b; }
        #Form3 > QPushButton:disabled { color: rgba(200, 192, 225, 110);
                                        background: rgba(40, 32, 78, 140);
                                        border: 1px solid rgba(200, 190, 240, 50); }
        #Form3 > #Command1 { font-weight: bold; color: #241a05; background: #f0cf72;
                             border: 1px solid #fff0c0; }
        #Form3 > #Command1:hover { background: #f7dc8f; }
    )"));

    // Two columns, folders and dreams, each a heading, its list and its three buttons.
    auto* spalten = new QGridLayout;
    spalten->setHorizontalSpacing(28);
    spalten->setVerticalSpacing(8);
    spalten->addWidget(Label2, 0, 0, Qt::AlignBottom);
    spalten->addWidget(Label1, 0, 1, Qt::AlignBottom);
    spalten->addWidget(List1, 1, 0);
    spalten->addWidget(List3, 1, 1);
    spalten->setRowStretch(1, 1);
    int zeile = 2;
    for (QPushButton* knopf : {hinzufügen_cmd, löschen_cmd, Command3}) {
        spalten->addWidget(knopf, zeile++, 0);
    }
    zeile = 2;
    for (QPushButton* knopf : {träume_löschen_cmd, Command4, Command2}) {
        spalten->addWidget(knopf, zeile++, 1);
    }
    spalten->setColumnStretch(0, 1);
    spalten->setColumnStretch(1, 1);

    auto* unten = new QHBoxLayout;
    Command5->setMinimumWidth(160);
    Command1->setMinimumWidth(160);
    exportieren_cmd->setMinimumWidth(160);
    // Read without the dots, which a screen reader would spell out.
    exportieren_cmd->setAccessibleName(QStringLiteral("Tagebuch exportieren"));
    exportieren_cmd->setToolTip(
        QStringLiteral("Alle Träume als Seiten für den Browser und als Tabelle speichern"));
    überblick_cmd->setMinimumWidth(120);
    überblick_cmd->setAccessibleName(QStringLiteral("Überblick"));
    überblick_cmd->setToolTip(
        QStringLiteral("Deine Traumzeichen, deine Träume im Jahresverlauf und deine Gewohnheiten"));
    durchsuchen_cmd->setMinimumWidth(160);
    durchsuchen_cmd->setAccessibleName(QStringLiteral("Tagebuch durchsuchen"));
    durchsuchen_cmd->setToolTip(
        QStringLiteral("Träume aller Ordner nach Wörtern, Datum, Traumart und mehr finden"));
    unten->addWidget(Command5);
    unten->addWidget(überblick_cmd);
    unten->addWidget(exportieren_cmd);
    unten->addWidget(durchsuchen_cmd);
    unten->addStretch(1);
    unten->addWidget(Command1);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(32, 28, 32, 28);
    haupt->setSpacing(22);
    haupt->addLayout(spalten, 1);
    haupt->addLayout(unten);

    // The style sheet sets the headings' font, so their width is known once it is applied.
    ensurePolished();
    // The row of buttons at the bottom shows every caption whole.
    setFixedSize(std::max({760, haupt->minimumSize().width(), haupt->sizeHint().width()}), 540);
    // The dream list stands where the moon would be; a moon peeking over its edge looks like a
    // fault.
    hintergrund_ = hintergrundbild(size(), false);
}

void Form3::laden() {
    löschen_cmd->setEnabled(false);
    Command3->setEnabled(false);
    träume_löschen_cmd->setEnabled(false);
    Command4->setEnabled(false);
    Command2->setEnabled(false);

    const std::string pfad = sitzung_.baum().ordnerliste(sitzung_.zustand.aktueller_benutzer);
    if (auto ordner = ordnerliste_lesen(pfad)) {
        for (const auto& name : *ordner) {
            List1->addItem(zu_qstring(name));
        }
    } else if (dateisystem::datei_existiert(pfad)) {
        ordnerliste_gelesen_ = false;
        sitzung_.meldung(QStringLiteral("Die Liste deiner Ordner konnte nicht gelesen werden!\r"
                                        "Neue Ordner werden erst wieder in ihr vermerkt, wenn "
                                        "sie lesbar ist."),
                         Symbol::fehler);
    }
    // A missing list is written anew by the first folder created.

    Label2->setToolTip(QStringLiteral("Anklicken zum Einsehen & Doppelklick zum Öffnen"));
    Label1->setToolTip(QStringLiteral("Doppelklick zum Öffnen"));
}

void Form3::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.drawPixmap(0, 0, hintergrund_);
}

bool Form3::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == List1->viewport() && ereignis->type() == QEvent::MouseButtonPress) {
        klick_hat_gewählt_ = false;
    }
    return QWidget::eventFilter(ziel, ereignis);
}

void Form3::closeEvent(QCloseEvent* ereignis) {
    // Only "Programm beenden" leaves the library: it cloaks the names on the way out.
    ereignis->ignore();
}

std::string Form3::gewählter_ordner() const {
    return aus_qstring(gewählter_text(*List1)).value_or(std::string());
}

void Form3::ordner_wählen(int zeile) {
    {
        const QSignalBlocker sperre(List1);
        List1->setCurrentRow(zeile);
    }
    List1_Click();
}

void Form3::List1_Click() {
    sitzung_.zustand.aktueller_ordner = gewählter_ordner();
    ordner_anzeigen();
}

// The dream list always shows `aktueller_ordner`: the dream operations take their folder from
// there, also once the folder list has no chosen entry any more.
void Form3::ordner_anzeigen() {
    auto& zustand = sitzung_.zustand;
    List3->clear();
    // A name from the folder list becomes part of a path: one that is not a plain folder name
    // (an empty line, "..", a separator) must not lead the dream list out of the dream tree.
    const bool sicher = ist_sicherer_name(zustand.aktueller_ordner);
    if (sicher) {
        for (const auto& name : traumliste(sitzung_.baum().traumordner_von(
                 zustand.aktueller_benutzer, zustand.aktueller_ordner))) {
            List3->addItem(zu_qstring(name));
        }
    }
    // After a declined deletion the list still shows the folder's dreams, but no folder is
    // chosen: a new dream would have no folder to go to, and there is nothing to delete.
    const bool gewählt = !List1->selectedItems().isEmpty();
    Command3->setEnabled(sicher && gewählt);
    löschen_cmd->setEnabled(gewählt);
}

void Form3::List3_Click() {
    Command2->setEnabled(true);
    träume_löschen_cmd->setEnabled(true);
    Command4->setEnabled(true);
}

void Form3::Command3_Click() {
    sitzung_.zustand.aktueller_ordner = gewählter_ordner();
    Sitzung& sitzung = sitzung_;
    sitzung.entladen(*this);
    sitzung.fenster<Form1>().show();
}

void Form3::Command1_Click() {
    if (sitzung_.meldung(QStringLiteral("Ausloggen und Programm beenden?"), Symbol::frage,
                         Knöpfe::ja_nein, QString()) != Antwort::ja) {
        return;
    }
    // The user chose to leave: a draft of a run that ended unasked is not offered again.
    if (ist_gültiger_benutzername(sitzung_.zustand.aktueller_benutzer)) {
        entwurf_löschen(sitzung_.baum().entwurfsdatei(sitzung_.zustand.aktueller_benutzer));
    }
    Frame1->pfad_txt->setText(
        zu_qstring(sitzung_.baum().traumordner(sitzung_.zustand.aktueller_benutzer)));
    Frame1->Auflisten_cmd->click();
    Frame1->Verschlüsseln_cmd->click();
    Frame1->übersprungene_melden(sitzung_.dialoge());
    sitzung_.beenden();
}

void Form3::hinzufügen_cmd_Click() {
    const QString eingabe = sitzung_.dialoge().eingabe(
        QStringLiteral("Bitte den gewünschten Name des Ordners eingeben (z.B. Albträume)"),
        QStringLiteral("Ordner erstellen"), QString());
    const auto name = aus_qstring(eingabe);
    if (!name) {
        sitzung_.meldung(QStringLiteral("Der Ordnername enthält Zeichen, die nicht gespeichert "
                                        "werden können!\rBitte wähle einen anderen Namen."),
                         Symbol::fehler);
        return;
    }
    const int gefunden = eintrag_finden(*List1, eingabe);
    if (gefunden >= 0) {
        sitzung_.meldung(QStringLiteral("Dieser Ordner existiert bereits!"), Symbol::fehler,
                         Knöpfe::ok, QString());
        ordner_wählen(gefunden);
        return;
    }
    if (name->empty()) {
        return;
    }
    if (!ist_sicherer_name(*name)) {
        // The characters stand on a line of their own, joined by no-break spaces: the box
        // broke the list between "<" and ">" when it shared a line with the sentence.
        sitzung_.meldung(
            QStringLiteral("Dieser Ordnername ist nicht erlaubt!\rEin Ordnername darf nicht mit "
                           "einem Punkt oder Leerzeichen beginnen oder enden und keines dieser "
                           "Zeichen enthalten:\r") +
                QStringLiteral("\\ / : * ? \" < > |").replace(QLatin1Char(' '), QChar::Nbsp),
            Symbol::fehler);
        return;
    }
    // The folder first: an entry without its folder would take dreams that can be saved nowhere.
    const std::string pfad =
        sitzung_.baum().traumordner_von(sitzung_.zustand.aktueller_benutzer, *name);
    if (!dateisystem::ordner_erstellen(pfad) && !dateisystem::ordner_existiert(pfad)) {
        sitzung_.meldung(QStringLiteral("Der Ordner konnte nicht erstellt werden!\r"
                                        "Er wurde nicht in die Liste aufgenommen."),
                         Symbol::fehler);
        return;
    }
    List1->addItem(eingabe);
    ordnerliste_speichern();
}

void Form3::löschen_cmd_Click() {
    const std::string name = gewählter_ordner();
    if (name.empty()) {
        sitzung_.meldung(
            QStringLiteral("Markiere erst einen bestehenden Ordner in der obrigen Liste"),
            Symbol::fehler, Knöpfe::ok, QStringLiteral("Fehler"));
    } else if (sitzung_.meldung(QStringLiteral("Willst du den Ordner wirklich löschen?"),
                                Symbol::frage, Knöpfe::ja_nein, QString()) == Antwort::ja) {
        // Only a plain folder name may reach the file system: anything else could name a folder
        // outside the dream tree. Such an entry only leaves the list.
        if (ist_sicherer_name(name)) {
            dateisystem::ordner_löschen(
                sitzung_.baum().traumordner_von(sitzung_.zustand.aktueller_benutzer, name), true);
        }
        const int zeile = eintrag_finden(*List1, zu_qstring(name));
        {
            const QSignalBlocker sperre(List1);
            delete List1->takeItem(zeile);
        }
        // The folder's dreams are gone with it.
        List3->clear();
        ordnerliste_speichern();
    }
    // Nothing stays chosen: the two folder buttons go off, and a click chooses a folder anew.
    fokus_vor_sperre_retten({löschen_cmd, Command3}, List1);
    List1->clearSelection();
    Command3->setEnabled(false);
    löschen_cmd->setEnabled(false);
}

void Form3::ordnerliste_speichern() {
    if (!ordnerliste_gelesen_) {
        return;
    }
    if (!ordnerliste_schreiben(sitzung_.baum().ordnerliste(sitzung_.zustand.aktueller_benutzer),
                               einträge_von(*List1))) {
        sitzung_.meldung(QStringLiteral("Die Liste deiner Ordner konnte nicht gespeichert werden!"
                                        "\rDiese Änderung fehlt nach dem nächsten Login."),
                         Symbol::fehler);
    }
}

std::optional<std::string> Form3::gewählter_traum() {
    const QString text = gewählter_text(*List3);
    if (text.isEmpty()) {
        // Possible after choosing another folder: no dream of it is chosen yet.
        sitzung_.meldung(QStringLiteral("Markiere erst einen Traum in der rechten Liste"),
                         Symbol::fehler, Knöpfe::ok, QStringLiteral("Fehler"));
        return std::nullopt;
    }
    return aus_qstring(text);
}

void Form3::fokus_vor_sperre_retten(std::initializer_list<QWidget*> knöpfe, QWidget* liste) {
    // A button that is turned off hands the focus on to the next control, far from where the
    // user works; the list the buttons act on takes it instead.
    if (std::find(knöpfe.begin(), knöpfe.end(), focusWidget()) != knöpfe.end()) {
        liste->setFocus(Qt::OtherFocusReason);
    }
}

void Form3::traumknöpfe_sperren() {
    fokus_vor_sperre_retten({träume_löschen_cmd, Command2, Command4}, List3);
    List3->clearSelection();
    träume_löschen_cmd->setEnabled(false);
    Command2->setEnabled(false);
    Command4->setEnabled(false);
}

std::string Form3::aktueller_traumordner() const {
    const Programmzustand& zustand = sitzung_.zustand;
    return sitzung_.baum().traumordner_von(zustand.aktueller_benutzer, zustand.aktueller_ordner);
}

void Form3::Command2_Click() {
    const auto dateiname = gewählter_traum();
    if (!dateiname || !traum_in_editor_laden(sitzung_, aktueller_traumordner(), *dateiname)) {
        return;
    }
    Sitzung& sitzung = sitzung_;
    sitzung.entladen(*this);
    Form1& editor = sitzung.fenster<Form1>();
    editor.show();
    editor.setEnabled(true);
}

void Form3::Command4_Click() {
    const auto dateiname = gewählter_traum();
    if (!dateiname) {
        return;
    }
    const QString antwort = sitzung_.dialoge().eingabe(
        QStringLiteral("Gib den neuen Namen ein:\rNur Kleinschreibung! Keine Sonderzeichen "
                       "(außer 'Unterstrich')! Keine Umlaute!\rz.B. 005_haustraum"),
        QStringLiteral("Umbenennen"), QString());
    const auto titel = aus_qstring(antwort);
    switch (titel ? traum_umbenennen(sitzung_.baum(), sitzung_.zustand, *dateiname, *titel)
                  : Umbenennung::ungültiger_name) {
    case Umbenennung::ungültiger_name:
        sitzung_.meldung(QStringLiteral("Du hast einen ungültigen Dateinamen eingegeben!"),
                         Symbol::fehler, Knöpfe::ok, QString());
        return;
    case Umbenennung::name_vergeben:
        sitzung_.meldung(QStringLiteral("Es gibt in diesem Ordner schon einen Traum mit dem "
                                        "Namen \"%1\"!\rBitte wähle einen anderen Namen.")
                             .arg(antwort),
                         Symbol::fehler);
        return;
    case Umbenennung::fehlgeschlagen:
        sitzung_.meldung(QStringLiteral("Der Traum konnte nicht umbenannt werden!\r"
                                        "Er behält seinen bisherigen Namen."),
                         Symbol::fehler);
        break;
    case Umbenennung::umbenannt:
        break;
    }
    ordner_anzeigen();
    traumknöpfe_sperren();
}

void Form3::träume_löschen_cmd_Click() {
    const auto dateiname = gewählter_traum();
    if (!dateiname) {
        return;
    }
    if (sitzung_.meldung(QStringLiteral("Willst du den Traum wirklich löschen?"), Symbol::frage,
                         Knöpfe::ja_nein, QString()) == Antwort::ja) {
        if (traum_löschen(sitzung_.baum(), sitzung_.zustand, *dateiname)) {
            const int zeile = eintrag_finden(*List3, zu_qstring(*dateiname));
            const QSignalBlocker sperre(List3);
            delete List3->takeItem(zeile);
        } else {
            sitzung_.meldung(QStringLiteral("Der Traum konnte nicht gelöscht werden!\r"
                                            "Er bleibt unverändert in diesem Ordner."),
                             Symbol::fehler);
        }
    }
    traumknöpfe_sperren();
}

} // namespace velmora
