#include "search/ui/form2.h"

#include "editor/ui/dream_loading.h"
#include "editor/ui/form1.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/controls.h"
#include "search/folder_search.h"
#include "search/ui/background_search.h"
#include "search/ui/wrapping_label.h"
#include "session/ui/session.h"
#include "store/data_tree.h"
#include "store/dream_list.h"
#include "store/folder_list.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <tuple>
#include <utility>

namespace velmora {
namespace {

// The two result lists keep their entries in alphabetical order.
void sortiert_füllen(QListWidget& liste, std::vector<std::string> einträge) {
    deutsch_sortieren(einträge);
    QStringList texte;
    texte.reserve(static_cast<qsizetype>(einträge.size()));
    for (const auto& eintrag : einträge) {
        texte << zu_qstring(eintrag);
    }
    liste.addItems(texte);
}

// The design texts of the two headings of the result.
const QString inhalt_überschrift =
    QStringLiteral("In diesem Ordner befinden sich folgende Traumdateien:");
const QString treffer_überschrift =
    QStringLiteral("Das Wort ' ' wurde in folgenden Traumdateien gefunden:");

} // namespace

Form2::Form2(Sitzung& sitzung)
    : Frame4(benannt(new QGroupBox(QStringLiteral("Schritt1: Wähle einen Ordner, in dem nach dem "
                                                  "Schlüsselwort gesucht werden soll"),
                                   this),
                     "Frame4")),
      List3(benannt(new QListWidget(Frame4), "List3")),
      Frame5(benannt(new QGroupBox(QStringLiteral("Schritt2: Schlüsselwort festlegen "
                                                  "(Groß-Kleinschreibung beachten)"),
                                   this),
                     "Frame5")),
      Option1(benannt(new QRadioButton(QStringLiteral("Nach Wort in der Datei suchen"), Frame5),
                      "Option1")),
      Option2(
          benannt(new QRadioButton(QStringLiteral("Nach Dateiname suchen (z.B. Traum)"), Frame5),
                  "Option2")),
      Text2(benannt(new QLineEdit(Frame5), "Text2")),
      Command6(benannt(new QPushButton(QStringLiteral("OK"), Frame5), "Command6")),
      Text1(benannt(new QLineEdit(Frame5), "Text1")),
      Frame2(benannt(new QGroupBox(QStringLiteral("Ergebnis:"), this), "Frame2")),
      Label1(benannt(new QLabel(inhalt_überschrift, Frame2), "Label1")),
      List1(benannt(new QListWidget(Frame2), "List1")),
      Label2(benannt(new Umbruchlabel(treffer_überschrift, Frame2), "Label2")),
      List2(benannt(new QListWidget(Frame2), "List2")),
      Frame3(benannt(new QGroupBox(this), "Frame3")),
      Command5(
          benannt(new QPushButton(QStringLiteral("Markierten Traum &laden"), Frame3), "Command5")),
      Command2(benannt(new QPushButton(QStringLiteral("&Neue Suchanfrage starten"), Frame3),
                       "Command2")),
      Command3(benannt(new QPushButton(QStringLiteral("Suchen &beenden"), Frame3), "Command3")),
      sitzung_(sitzung), takt_(new QTimer(this)) {
    setObjectName(QStringLiteral("Form2"));
    anordnen();

    Option1->setChecked(true);
    Text1->setReadOnly(true);
    Text1->hide();
    teil_zeigen(Frame5, false);
    teil_zeigen(Frame2, false);
    Command5->hide();
    Command2->hide();

    // Only a double click chooses a folder (or Enter, for the keyboard); a click only marks it.
    connect(List3, &QListWidget::itemDoubleClicked, this, [this] { List3_DblClick(); });
    List3->installEventFilter(this);
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { beenden(); });
    // Often enough that the count moves smoothly and the window never seems to hang.
    takt_->setInterval(50);
    connect(takt_, &QTimer::timeout, this, [this] { wortsuche_verfolgen(); });

    laden();

    // Placed before it is shown, as the library window is: a window moved while the window
    // manager maps it can be believed elsewhere.
    if (const QScreen* bildschirm = screen()) {
        move(bildschirm->availableGeometry().center() - rect().center());
    }
}

void Form2::anordnen() {
    setWindowTitle(programmtitel);
    // A fixed dialog border with its title, but no close box and no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setSizeGripEnabled(false);

    auto* schritt1 = new QVBoxLayout(Frame4);
    schritt1->addWidget(List3);
    List3->setAccessibleName(Frame4->title());

    auto* wortzeile = new QHBoxLayout;
    wortzeile->addWidget(Text2, 1);
    wortzeile->addWidget(Command6);
    Command6->setDefault(true);
    Command6->setMinimumWidth(90);
    Text2->setAccessibleName(Frame5->title());
    auto* schritt2 = new QVBoxLayout(Frame5);
    schritt2->addWidget(Option1);
    schritt2->addWidget(Option2);
    schritt2->addSpacing(10);
    schritt2->addLayout(wortzeile);
    schritt2->addWidget(Text1);
    schritt2->addStretch(1);

    auto* ergebnis = new QGridLayout(Frame2);
    ergebnis->setHorizontalSpacing(16);
    for (auto [spalte, label, liste] :
         {std::tuple{0, Label1, List1}, std::tuple{1, Label2, List2}}) {
        label->setWordWrap(true);
        label->setBuddy(liste);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        // A long search word must not widen the window: the label breaks its lines instead.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
        label->setMinimumHeight(label->fontMetrics().lineSpacing() * 3);
        ergebnis->addWidget(label, 0, spalte);
        ergebnis->addWidget(liste, 1, spalte);
        ergebnis->setColumnStretch(spalte, 1);
    }
    ergebnis->setRowStretch(1, 1);
    List1->setAccessibleName(Label1->text());
    List2->setAccessibleName(Label2->text());

    // The bar stays in place: a hidden button keeps its room.
    auto* leiste = new QHBoxLayout(Frame3);
    for (QPushButton* knopf : {Command5, Command2, Command3}) {
        QSizePolicy politik = knopf->sizePolicy();
        politik.setRetainSizeWhenHidden(true);
        politik.setHorizontalPolicy(QSizePolicy::Expanding);
        knopf->setSizePolicy(politik);
        knopf->setMinimumHeight(32);
        leiste->addWidget(knopf);
    }

    // The three steps take turns in the same place.
    auto* gesamt = new QGridLayout(this);
    gesamt->setContentsMargins(14, 14, 14, 14);
    gesamt->setVerticalSpacing(12);
    for (QGroupBox* schritt : {Frame4, Frame5, Frame2}) {
        gesamt->addWidget(schritt, 0, 0);
    }
    gesamt->addWidget(Frame3, 1, 0);
    gesamt->setRowStretch(0, 1);
    setFixedSize(660, 500);
}

void Form2::laden() {
    const std::string pfad = sitzung_.baum().ordnerliste(sitzung_.zustand.aktueller_benutzer);
    if (const auto ordner = ordnerliste_lesen(pfad)) {
        for (const auto& name : *ordner) {
            List3->addItem(zu_qstring(name));
        }
    } else if (dateisystem::datei_existiert(pfad)) {
        sitzung_.meldung(QStringLiteral("Die Liste deiner Ordner konnte nicht gelesen werden!"),
                         Symbol::fehler);
    }
}

void Form2::List3_DblClick() {
    const auto markiert = List3->selectedItems();
    if (markiert.isEmpty()) {
        return;
    }
    // A line of the folder list that is no plain folder name (an empty line, "..", a separator)
    // never becomes a path: with it the search lists and searches nothing.
    const auto name = aus_qstring(markiert.front()->text());
    QString pfad;
    if (name && ist_sicherer_name(*name)) {
        pfad =
            zu_qstring(sitzung_.baum().traumordner_von(sitzung_.zustand.aktueller_benutzer, *name) +
                       dateisystem::trenner);
    }
    Text1->setText(pfad);
    teil_zeigen(Frame5, true);
    teil_zeigen(Frame4, false);
    Text2->setFocus(Qt::OtherFocusReason);
}

std::optional<std::string> Form2::ordnerpfad() const {
    auto pfad = aus_qstring(Text1->text());
    if (!pfad || pfad->empty()) {
        return std::nullopt;
    }
    if (pfad->back() == dateisystem::trenner) {
        pfad->pop_back();
    }
    return pfad;
}

Form2::~Form2() = default;

bool Form2::sucht() const {
    return suche_ != nullptr;
}

void Form2::Command6_Click() {
    suchanfrage_dateien = Text2->text();
    teil_zeigen(Frame5, false);
    List1->clear();
    List2->clear();

    const auto wort = aus_qstring(suchanfrage_dateien);
    if (!wort) {
        sitzung_.meldung(QStringLiteral("Das Suchwort enthält Zeichen, die in keiner Traumdatei "
                                        "stehen können.\rEs wird nichts damit gefunden."),
                         Symbol::information);
    }
    const auto ordner = ordnerpfad();
    if (Option1->isChecked() && ordner && wort) {
        wortsuche_starten(*ordner, *wort);
        return;
    }
    if (Option1->isChecked()) {
        Wortsuche suche;
        if (ordner) {
            suche.einträge = ordner_einträge(*ordner);
        }
        wortsuche_zeigen(std::move(suche));
    } else {
        const Sanduhr sanduhr;
        namenstest_zeigen(ordner, wort);
    }
    ergebnis_zeigen();
}

void Form2::ergebnis_zeigen() {
    teil_zeigen(Frame2, true);
    Command2->show();
    Command3->show();
    // Not the hit list: its focus mark would look like a marked hit, and "Markierten Traum laden"
    // loads only a hit the user marked.
    Command2->setFocus(Qt::OtherFocusReason);
}

// The folder is read on a thread of its own: a folder of thousands of dreams, or a file of
// gigabytes, must not freeze the window. Until the result is there, the label counts the files
// and "Suchen beenden" (or Escape) ends the search with the window.
void Form2::wortsuche_starten(const std::string& ordner, const std::string& wort) {
    suche_ = std::make_unique<Hintergrundsuche>(ordner, wort);
    setCursor(Qt::BusyCursor);
    Command2->hide();
    Command5->hide();
    teil_zeigen(Frame2, true);
    Command3->setFocus(Qt::OtherFocusReason);
    stand_zeigen();
    // The result comes with a tick of the clock, never within this click.
    takt_->start();
}

void Form2::stand_zeigen() {
    label2_setzen(
        QStringLiteral("Das Wort '") + suchanfrage_dateien +
        QStringLiteral("' wird gesucht … (%1/%2)").arg(suche_->durchsucht()).arg(suche_->gesamt()));
}

void Form2::wortsuche_verfolgen() {
    if (!suche_) {
        takt_->stop();
        return;
    }
    if (!suche_->fertig()) {
        stand_zeigen();
        return;
    }
    Wortsuche ergebnis = suche_->ergebnis();
    wortsuche_anhalten();
    wortsuche_zeigen(std::move(ergebnis));
    ergebnis_zeigen();
}

void Form2::wortsuche_anhalten() {
    takt_->stop();
    suche_.reset();
    unsetCursor();
}

void Form2::wortsuche_zeigen(Wortsuche suche) {
    sortiert_füllen(*List1, std::move(suche.einträge));
    sortiert_füllen(*List2, std::move(suche.treffer));
    label2_setzen(QStringLiteral("Das Wort '") + suchanfrage_dateien +
                  QStringLiteral("' wurde in folgenden Dateien gefunden:") +
                  QStringLiteral(" (%1/%2)").arg(List2->count()).arg(List1->count()));
    // Shown after every word search, also one without hits; it loads only a marked hit.
    Command5->show();
}

void Form2::namenstest_zeigen(const std::optional<std::string>& ordner,
                              const std::optional<std::string>& wort) {
    if (ordner) {
        sortiert_füllen(*List1, ordner_einträge(*ordner));
    }
    if (!ordner || !wort || !dateiname_suchen(*ordner, *wort)) {
        label2_setzen(QStringLiteral("Die Datei konnte nicht gefunden werden!"));
        Command5->hide();
        return;
    }
    label2_setzen(QStringLiteral("Die Datei konnte gefunden werden:"));
    List2->addItem(suchanfrage_dateien + QStringLiteral(".exe"));
    Command5->show();
}

void Form2::label2_setzen(const QString& text) {
    Label2->setText(text);
    List2->setAccessibleName(text);
}

void Form2::Command5_Click() {
    const auto markiert = List2->selectedItems();
    const auto ordner = ordnerpfad();
    if (markiert.isEmpty() || !ordner) {
        return;
    }
    const auto name = aus_qstring(markiert.front()->text());
    if (!name || !dateisystem::ist_einzelner_name(*name)) {
        return;
    }
    // On a file that cannot be read the user has been told why; the search stays open for
    // another hit, and the editor keeps what it holds.
    if (traum_in_editor_laden(sitzung_, *ordner, *name)) {
        beenden();
    }
}

void Form2::Command2_Click() {
    wortsuche_anhalten();
    teil_zeigen(Frame2, false);
    teil_zeigen(Frame4, true);
    teil_zeigen(Frame5, false);
    Command2->hide();
    Command5->hide();
    List1->clear();
    List2->clear();
    label2_setzen(QStringLiteral("Das Wort wurde in folgenden Dateien funden:"));
    List3->setFocus(Qt::OtherFocusReason);
}

void Form2::beenden() {
    wortsuche_anhalten();
    Sitzung& sitzung = sitzung_;
    sitzung.entladen(*this);
    if (Form1* editor = sitzung.geladen<Form1>()) {
        editor->freigeben();
    }
}

void Form2::reject() {
    beenden();
}

void Form2::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // A window that stands over the editor stays over it and out of the task bar.
    if (const Form1* editor = sitzung_.geladen<Form1>();
        editor && editor->windowHandle() && windowHandle()) {
        windowHandle()->setTransientParent(editor->windowHandle());
    }
}

void Form2::closeEvent(QCloseEvent* ereignis) {
    // The window has no close box, but the window system can still close it (Alt+F4). That ends
    // the search like "Suchen beenden", so the editor is never left disabled.
    ereignis->ignore();
    beenden();
}

bool Form2::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == List3 && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            List3_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void suche_öffnen(Sitzung& sitzung) {
    sitzung.fenster<Form2>().show();
    if (Form1* editor = sitzung.geladen<Form1>()) {
        editor->sperren();
    }
}

} // namespace velmora
