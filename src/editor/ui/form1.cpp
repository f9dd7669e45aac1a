#include "editor/ui/form1.h"

#include "artwork/ui/artwork.h"
#include "editor/ui/picture_button.h"
#include "library/ui/form3.h"
#include "pictures/ui/bild.h"
#include "platform/text.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/controls.h"
#include "search/ui/diary_search_window.h"
#include "search/ui/form2.h"
#include "search/ui/word_in_dream.h"
#include "session/ui/session.h"
#include "store/date_form.h"
#include "store/draft_file.h"
#include "store/entry_lists.h"
#include "store/title_rule.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <tuple>

namespace velmora {
namespace {

// The line edit of an editable combo box stands in the tab order where it comes into being. Made
// with the box, it stands beside it; made later, it would stand after every control of the window,
// and Shift+Tab from the first control would jump to its box instead of the last control.
QComboBox* editierbar(QComboBox* box) {
    box->setEditable(true);
    return box;
}

// An editable combo box that keeps what the user typed: no completion, no new list entries.
void einrichten(QComboBox* box, const QStringList& einträge, const QString& text = QString()) {
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(einträge);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

// Guards the title against characters that come in without a key press (the context menu's
// paste, the middle mouse button, a drop): an edit may not add characters outside the title set.
// Typed keys are answered by the title rule with its message before they get here, and text set
// by code is never checked by a validator.
class Titelprüfer : public QValidator {
  public:
    explicit Titelprüfer(QLineEdit* feld) : QValidator(feld) {
        bisher_ = fremde(feld->text());
        QObject::connect(feld, &QLineEdit::textChanged, this,
                         [this](const QString& text) { bisher_ = fremde(text); });
    }

    State validate(QString& eingabe, int&) const override {
        return fremde(eingabe) > bisher_ ? Invalid : Acceptable;
    }

  private:
    static int fremde(const QString& text) {
        int anzahl = 0;
        for (QChar z : text) {
            anzahl += ist_erlaubtes_titelzeichen(z.unicode()) ? 0 : 1;
        }
        return anzahl;
    }

    int bisher_ = 0;
};

bool nur_titelzeichen(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar z) { return ist_erlaubtes_titelzeichen(z.unicode()); });
}

// Each control is announced by its own name: Qt would give every box of a frame the frame's
// caption, and a date list the text it shows. A label names the box below it for the eye, and
// for a screen reader too as its buddy.
void vorlesenamen_setzen(Form1& f) {
    const std::tuple<QLabel*, QWidget*, QString> felder[] = {
        {f.Label1, f.Combo1, QStringLiteral("Tag")},
        {nullptr, f.Combo2, QStringLiteral("Monat")},
        {nullptr, f.Combo3, QStringLiteral("Jahr")},
        {nullptr, f.text_datum, QStringLiteral("Datum")},
        {f.Label5, f.text_tag, QStringLiteral("Wochentag")},
        {f.Label7, f.text_traumart, QStringLiteral("Art des Traumes")},
        {f.Label3, f.text_stimmung, QStringLiteral("Intensivität")},
        {f.Label4, f.text_gefühl, QStringLiteral("Dominierendes Gefühl")},
        {f.Label6, f.text_traumzeichen, QStringLiteral("Traumzeichen")},
        {nullptr, f.Combo4, QStringLiteral("Schriftgröße")},
        {nullptr, f.text_titel, QStringLiteral("Titel")},
        {nullptr, f.text_traum_beschreibung, QStringLiteral("Beschreibung")},
    };
    for (const auto& [beschriftung, feld, name] : felder) {
        if (beschriftung) {
            beschriftung->setBuddy(feld);
        }
        vorlesename(feld, name);
    }
}

const QString titelmeldung = QStringLiteral(
    "Nur Kleinschreibung. Sonderzeichen (außer 'Unterstrich') und Umlaute sind verboten");

const QString entwurf_fehlt = QStringLiteral(
    "Dein Traum konnte nicht zwischengespeichert werden: Der Datenträger ist voll oder "
    "schreibgeschützt.\rBis das behoben ist, ginge bei einem Absturz verloren, was du seit dem "
    "letzten Speichern geschrieben hast.");

// Windows-1252 text for the draft, which keeps what it can: saving refuses a character without a
// code with a message, but the draft must not lose the rest of the field for it.
std::string ersetzt(const QString& text) {
    if (auto cp1252 = aus_qstring(text)) {
        return std::move(*cp1252);
    }
    std::string ergebnis;
    for (const char32_t zeichen : text.toUcs4()) {
        const auto eins = aus_qstring(QString::fromUcs4(&zeichen, 1));
        ergebnis += eins ? *eins : std::string("?");
    }
    return ergebnis;
}

} // namespace

QString info_text() {
    return QStringList{
        QStringLiteral("Bei Fragen oder Anregungen, bitte eine eMail an:"),
        QStringLiteral("traumtagebuch@velmora.example (Betreff: Velmora)"),
        QString(),
        QStringLiteral("Viel Spaß beim Verwenden dieses Programmes,"),
        QStringLiteral("Idee und Programmierung: das Velmora-Team"),
        QStringLiteral("Gestaltung und Bilder: die Velmora-Werkstatt"),
        QString(),
        QStringLiteral("Dank an die Gemeinschaft der Klarträumer: www.klartraum-runde.example"),
    }
        .join(QLatin1Char('\r'));
}

Form1::Form1(Sitzung& sitzung)
    : Image1(benannt(new QLabel(this), "Image1")),
      Frame1(benannt(new QGroupBox(QStringLiteral("Informationen"), this), "Frame1")),
      Label1(benannt(new QLabel(QStringLiteral("Datum:"), Frame1), "Label1")),
      Combo1(editierbar(benannt(new QComboBox(Frame1), "Combo1"))),
      Combo2(editierbar(benannt(new QComboBox(Frame1), "Combo2"))),
      Combo3(editierbar(benannt(new QComboBox(Frame1), "Combo3"))),
      text_datum(benannt(new QLineEdit(Frame1), "text_datum")),
      Label5(benannt(new QLabel(QStringLiteral("Tag:"), Frame1), "Label5")),
      text_tag(editierbar(benannt(new QComboBox(Frame1), "text_tag"))),
      Label7(benannt(new QLabel(QStringLiteral("Art des Traumes:"), Frame1), "Label7")),
      text_traumart(editierbar(benannt(new QComboBox(Frame1), "text_traumart"))),
      Label3(benannt(new QLabel(QStringLiteral("Intensivität des Träumens: (0 < 10)"), Frame1),
                     "Label3")),
      text_stimmung(editierbar(benannt(new QComboBox(Frame1), "text_stimmung"))),
      Label4(
          benannt(new QLabel(QStringLiteral("Dominierendes Gefühl während des Träumens:"), Frame1),
                  "Label4")),
      text_gefühl(editierbar(benannt(new QComboBox(Frame1), "text_gefühl"))),
      Label6(benannt(new QLabel(QStringLiteral("Traumzeichen:"), Frame1), "Label6")),
      text_traumzeichen(benannt(new QLineEdit(Frame1), "text_traumzeichen")),
      Frame2(benannt(new QGroupBox(QStringLiteral("Beschreibung"), this), "Frame2")),
      Combo4(editierbar(benannt(new QComboBox(Frame2), "Combo4"))),
      text_titel(benannt(new QLineEdit(QStringLiteral("001_traumtitel"), Frame2), "text_titel")),
      check_bild_speichern(
          benannt(new QCheckBox(QStringLiteral("Bild zu diesem Traum speichern"), Frame2),
                  "check_bild_speichern")),
      text_traum_beschreibung(benannt(new QPlainTextEdit(Frame2), "text_traum_beschreibung")),
      Command6(benannt(new QPushButton(QStringLiteral("BILD ZU DIESEM TRAUM ANSEHEN"), Frame2),
                       "Command6")),
      traum_menue(benannt(menuBar()->addMenu(QStringLiteral("Traum")), "traum_menue")),
      Command2(benannt(traum_menue->addAction(QStringLiteral("Speichern")), "Command2")),
      Command3(benannt(traum_menue->addAction(QStringLiteral("Hauptmenü")), "Command3")),
      Command4(benannt(traum_menue->addAction(QStringLiteral("Info")), "Command4")),
      durchsuchen_menue(
          benannt(menuBar()->addMenu(QStringLiteral("Durchsuchen")), "durchsuchen_menue")),
      alle_traumdateien_durchsuchen_cmd(
          benannt(durchsuchen_menue->addAction(QStringLiteral("Alle Träume")),
                  "alle_traumdateien_durchsuchen_cmd")),
      diesen_traum_durchsuchen_cmd(
          benannt(durchsuchen_menue->addAction(QStringLiteral("Diesen Traum")),
                  "diesen_traum_durchsuchen_cmd")),
      ganzes_tagebuch_durchsuchen_cmd(
          benannt(durchsuchen_menue->addAction(QStringLiteral("Ganzes Tagebuch…")),
                  "ganzes_tagebuch_durchsuchen_cmd")),
      sitzung_(sitzung), entwurf_([this] { return entwurf_sichern(); },
                                  [this] { sitzung_.meldung(entwurf_fehlt, Symbol::warnung); }) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(programmtitel);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);

    text_datum->setAlignment(Qt::AlignCenter);
    QFont fett = text_datum->font();
    fett.setBold(true);
    text_datum->setFont(fett);
    text_datum->setReadOnly(true);
    text_datum->setEnabled(false);
    // No QLineEdit::setMaxLength(10) here: it would also cut texts set by code, and a composed
    // date such as "5.Monat.Jahr" or a stored one must be shown whole. The box takes no typing.
    text_traumzeichen->setAlignment(Qt::AlignCenter);
    text_titel->setAlignment(Qt::AlignCenter);
    text_titel->setValidator(new Titelprüfer(text_titel));

    const QString familie = QFontDatabase::hasFamily(QStringLiteral("Comic Sans MS"))
                                ? QStringLiteral("Comic Sans MS")
                                : QStringLiteral("Comic Neue");
    QFont schrift(familie);
    schrift.setPointSizeF(9.75);
    text_traum_beschreibung->setFont(schrift);
    text_traum_beschreibung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Command6->setIcon(bildknopf_symbol());
    Command6->setIconSize(QSize(40, 40));
    Command6->setVisible(false);

    // Enter presses the picture button when it has the focus, as Space does.
    Command6->setAutoDefault(true);

    Command2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Command4->setShortcut(QKeySequence(Qt::Key_F1));
    diesen_traum_durchsuchen_cmd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    ganzes_tagebuch_durchsuchen_cmd->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));

    listen_füllen();
    anordnen();
    tabfolge_setzen();
    vorlesenamen_setzen(*this);

    for (QComboBox* box : {Combo1, Combo2, Combo3}) {
        connect(box, &QComboBox::activated, this, [this] { datum_zusammensetzen(); });
    }
    connect(Combo4, &QComboBox::activated, this, [this] { schriftgröße_setzen(); });
    connect(Command2, &QAction::triggered, this, [this] { speichern(); });
    connect(Command3, &QAction::triggered, this, [this] { hauptmenü(); });
    connect(Command4, &QAction::triggered, this, [this] { info(); });
    connect(alle_traumdateien_durchsuchen_cmd, &QAction::triggered, this,
            [this] { suche_öffnen(sitzung_); });
    connect(diesen_traum_durchsuchen_cmd, &QAction::triggered, this,
            [this] { diesen_traum_durchsuchen(sitzung_, *text_traum_beschreibung); });
    connect(ganzes_tagebuch_durchsuchen_cmd, &QAction::triggered, this,
            [this] { tagebuchsuche_öffnen(sitzung_, *this); });
    connect(Command6, &QPushButton::clicked, this, [this] { bildansicht_zeigen(sitzung_); });
    // F10 opens the menus from the keyboard, as the Alt key does.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        menuBar()->setActiveAction(traum_menue->menuAction());
        traum_menue->setActiveAction(Command2);
    });

    text_titel->installEventFilter(this);
    text_traumart->installEventFilter(this);
    text_traumzeichen->installEventFilter(this);
    änderungen_beobachten();
}

void Form1::änderungen_beobachten() {
    // Whatever the draft keeps; the font size and the date lists are not part of the entry (a
    // date chosen there changes text_datum).
    const auto geändert = [this] { entwurf_.geändert(); };
    connect(text_datum, &QLineEdit::textChanged, this, geändert);
    for (QComboBox* box : {text_tag, text_traumart, text_stimmung, text_gefühl}) {
        connect(box, &QComboBox::editTextChanged, this, geändert);
    }
    connect(text_traumzeichen, &QLineEdit::textChanged, this, geändert);
    connect(text_titel, &QLineEdit::textChanged, this, geändert);
    connect(check_bild_speichern, &QCheckBox::toggled, this, geändert);
    connect(text_traum_beschreibung, &QPlainTextEdit::textChanged, this, geändert);
}

bool Form1::entwurf_sichern() {
    const Programmzustand& zustand = sitzung_.zustand;
    if (!ist_gültiger_benutzername(zustand.aktueller_benutzer)) {
        return false;
    }
    Entwurf entwurf;
    entwurf.zeitpunkt = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    entwurf.ordner = zustand.aktueller_ordner;
    entwurf.titel = ersetzt(text_titel->text());
    entwurf.mit_bild = check_bild_speichern->isChecked();
    entwurf.eintrag = entwurfsfelder();
    return entwurf_schreiben(sitzung_.baum().entwurfsdatei(zustand.aktueller_benutzer), entwurf);
}

void Form1::entwurf_anzeigen(const Entwurf& entwurf) {
    eintrag_anzeigen(entwurf.eintrag);
    text_titel->setText(zu_qstring(entwurf.titel));
    check_bild_speichern->setChecked(entwurf.mit_bild);
    // The user goes on where he stopped.
    text_traum_beschreibung->moveCursor(QTextCursor::End);
    text_traum_beschreibung->setFocus();
    entwurf_.gesichert();
}

void Form1::entwurf_verwerfen() {
    entwurf_.gesichert();
    const std::string& benutzer = sitzung_.zustand.aktueller_benutzer;
    if (ist_gültiger_benutzername(benutzer)) {
        entwurf_löschen(sitzung_.baum().entwurfsdatei(benutzer));
    }
}

void Form1::listen_füllen() {
    einrichten(text_stimmung, zahlenliste(0, 10));
    einrichten(text_traumart, textliste(traumarten()));
    einrichten(text_tag, textliste(wochentage()));
    einrichten(text_gefühl, textliste(gefühle()));
    text_titel->setToolTip(QStringLiteral("Träume werden später alphabetisch angezeigt! Benenne "
                                          "die Dateien am Besten so: 001_TraumtitelX1"));
    einrichten(Combo1, zahlenliste(1, 31), QStringLiteral("Tag"));
    einrichten(Combo2, zahlenliste(1, 12), QStringLiteral("Monat"));
    einrichten(Combo3, zahlenliste(erstes_jahr, letztes_jahr()), QStringLiteral("Jahr"));
    einrichten(Combo4, zahlenliste(8, 72), QStringLiteral("Schriftgröße"));
}

void Form1::tabfolge_setzen() {
    // Tab goes on to the next control, as everywhere else in the window; a tab character has no
    // place in a dream description.
    text_traum_beschreibung->setTabChangesFocus(true);
}

void Form1::datum_zusammensetzen() {
    text_datum->setText(Combo1->currentText() + QLatin1Char('.') + Combo2->currentText() +
                        QLatin1Char('.') + Combo3->currentText());
}

void Form1::schriftgröße_setzen() {
    bool zahl = false;
    const float größe = Combo4->currentText().trimmed().toFloat(&zahl);
    if (!zahl || größe <= 0) {
        return;
    }
    QFont schrift = text_traum_beschreibung->font();
    schrift.setPointSizeF(größe);
    text_traum_beschreibung->setFont(schrift);
}

void Form1::hauptmenü() {
    entwurf_verwerfen();
    sitzung_.fenster<Form3>().show();
    sitzung_.entladen(*this);
}

void Form1::info() {
    sitzung_.meldung(info_text(), Symbol::keins, Knöpfe::ok, QString());
}

bool Form1::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == centralWidget() && ereignis->type() == QEvent::Resize) {
        hintergrund_anpassen();
    }
    if (ereignis->type() != QEvent::KeyPress) {
        return QMainWindow::eventFilter(objekt, ereignis);
    }
    auto& taste = static_cast<QKeyEvent&>(*ereignis);
    if (objekt == text_titel) {
        return titeltaste(taste);
    }
    if (objekt == text_traumart) {
        return traumarttaste(taste);
    }
    if (objekt == text_traumzeichen) {
        traumzeichentaste(taste);
    }
    return false;
}

bool Form1::titeltaste(QKeyEvent& taste) {
    if (taste.matches(QKeySequence::Paste)) {
        const QString eingefügt = QApplication::clipboard()->text();
        if (nur_titelzeichen(eingefügt)) {
            return false;
        }
        sitzung_.meldung(titelmeldung, Symbol::keins);
        return true;
    }
    // Keys that type nothing (arrows, Delete, Home, Tab...) are no characters for the rule.
    const QString text = taste.text();
    if (text.isEmpty() || text == QStringLiteral("\x7f") || taste.key() == Qt::Key_Tab ||
        taste.key() == Qt::Key_Backtab) {
        return false;
    }
    if (nur_titelzeichen(text)) {
        return false;
    }
    sitzung_.meldung(titelmeldung, Symbol::keins);
    return true;
}

bool Form1::traumarttaste(QKeyEvent& taste) {
    // Moving on with Tab and pressing a modifier on its way to a shortcut (Ctrl+S) are not
    // typing; every other key is answered.
    switch (taste.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return false;
    default:
        break;
    }
    sitzung_.meldung(QStringLiteral("Bitte nur Auswahlmöglichkeiten aus der Combo wählen"),
                     Symbol::keins, Knöpfe::ok, QString());
    text_traumart->setEditText(QString());
    return true;
}

void Form1::traumzeichentaste(const QKeyEvent& taste) {
    // The comma key and the 6 of the main keyboard, with or without Shift: on a German layout
    // Shift turns them into ";" and "&", which Qt reports as keys of their own.
    if (taste.modifiers().testFlag(Qt::KeypadModifier)) {
        return;
    }
    switch (taste.key()) {
    case Qt::Key_Comma:
    case Qt::Key_Semicolon:
    case Qt::Key_6:
    case Qt::Key_Ampersand:
        sitzung_.meldung(QStringLiteral("Mehrere Traumzeichen bitte durch 'und' trennen!"),
                         Symbol::keins, Knöpfe::ok, QString());
        break;
    default:
        break;
    }
}

void Form1::speichern() {
    const QString titel = text_titel->text();
    const auto titel_cp1252 = aus_qstring(titel);
    sitzung_.zustand.aktueller_titel = titel_cp1252.value_or(std::string());
    if (sitzung_.meldung(QStringLiteral("Traum wirklich speichern?"), Symbol::frage,
                         Knöpfe::ja_nein, QString()) != Antwort::ja) {
        return;
    }
    if (titel.isEmpty()) {
        sitzung_.meldung(QStringLiteral("Speichervorgang abgebrochen!"), Symbol::fehler, Knöpfe::ok,
                         QString());
        return;
    }
    if (!titel_cp1252) {
        sitzung_.meldung(QStringLiteral("Der Titel enthält ein Zeichen, das nicht gespeichert "
                                        "werden kann.\rBitte verwende nur Kleinbuchstaben, "
                                        "Ziffern und den Unterstrich."),
                         Symbol::fehler);
        return;
    }
    if (check_bild_speichern->isChecked()) {
        Bild& bild = sitzung_.fenster<Bild>();
        bild.zeigen();
        bild.laden->setVisible(true);
        sperren();
        return;
    }
    if (traum_speichern(sitzung_)) {
        sitzung_.meldung(QStringLiteral("Vorgang abgeschlossen"), Symbol::information, Knöpfe::ok,
                         QString());
    }
}

void Form1::sperren() {
    sperre_.sperren(*this);
}

void Form1::freigeben() {
    sperre_.freigeben(*this);
}

std::array<std::pair<Traumfeld, QString>, 7> Form1::feldtexte() const {
    // The raw text, because toPlainText() would turn a no-break space into a blank. Paragraphs
    // and the line breaks of Shift+Enter become CR LF, as the dream file keeps them.
    QString beschreibung = text_traum_beschreibung->document()->toRawText();
    beschreibung.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    beschreibung.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return {{
        {Traumfeld::datum, text_datum->text()},
        {Traumfeld::tag, text_tag->currentText()},
        {Traumfeld::traumart, text_traumart->currentText()},
        {Traumfeld::stimmung, text_stimmung->currentText()},
        {Traumfeld::gefühl, text_gefühl->currentText()},
        {Traumfeld::traumzeichen, text_traumzeichen->text()},
        {Traumfeld::beschreibung, beschreibung},
    }};
}

Traumeintrag Form1::entwurfsfelder() const {
    Traumeintrag eintrag;
    for (const auto& [welches, text] : feldtexte()) {
        feld(eintrag, welches) = ersetzt(text);
    }
    return eintrag;
}

Form1::Eingabe Form1::eingabe() const {
    Eingabe ergebnis;
    for (const auto& [welches, text] : feldtexte()) {
        auto cp1252 = aus_qstring(text);
        if (!cp1252) {
            if (!ergebnis.nicht_darstellbar) {
                ergebnis.nicht_darstellbar = welches;
            }
            continue;
        }
        feld(ergebnis.eintrag, welches) = std::move(*cp1252);
    }
    return ergebnis;
}

void Form1::eintrag_anzeigen(const Traumeintrag& eintrag) {
    text_traum_beschreibung->setPlainText(zu_qstring(eintrag.beschreibung));
    text_datum->setText(zu_qstring(eintrag.datum));
    text_tag->setEditText(zu_qstring(eintrag.tag));
    text_stimmung->setEditText(zu_qstring(eintrag.stimmung));
    text_gefühl->setEditText(zu_qstring(eintrag.gefühl));
    text_traumzeichen->setText(zu_qstring(eintrag.traumzeichen));
    text_traumart->setEditText(zu_qstring(eintrag.traumart));
}

void Form1::anordnen() {
    auto* fläche = new QWidget(this);
    setCentralWidget(fläche);
    Image1->setParent(fläche);
    Image1->setScaledContents(true);
    Image1->lower();
    Frame1->setParent(fläche);
    Frame2->setParent(fläche);

    setStyleSheet(QStringLiteral(
        "QGroupBox { background-color: rgba(246, 243, 255, 232); border: 1px solid #8a78c8;"
        " border-radius: 10px; margin-top: 18px; padding: 14px 12px 12px 12px;"
        " font-weight: bold; font-size: 11pt; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 14px; padding: 0 6px;"
        " color: #ffffff; }"
        "QGroupBox QLabel, QGroupBox QCheckBox { font-weight: normal; font-size: 10pt;"
        " color: #241a4a; }"
        "QLineEdit#text_datum:disabled { color: #2e2466; background-color: #ebe8f5; }"));

    // Each date box is as wide as its widest text ("Monat", "2020") and its arrow, no wider; the
    // composed date takes what is left.
    auto* datum = new QHBoxLayout;
    for (QComboBox* box : {Combo1, Combo2, Combo3}) {
        int breiteste = box->fontMetrics().horizontalAdvance(box->currentText());
        for (int i = 0; i < box->count(); ++i) {
            breiteste = std::max(breiteste, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        }
        const int pfeil = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
        box->setFixedWidth(breiteste + pfeil + 16);
        datum->addWidget(box);
    }
    datum->addWidget(text_datum, 1);

    auto* links = new QVBoxLayout(Frame1);
    links->setSpacing(6);
    const std::pair<QLabel*, QLayoutItem*> zeilen[] = {
        {Label1, datum},
        {Label5, new QWidgetItem(text_tag)},
        {Label7, new QWidgetItem(text_traumart)},
        {Label3, new QWidgetItem(text_stimmung)},
        {Label4, new QWidgetItem(text_gefühl)},
        {Label6, new QWidgetItem(text_traumzeichen)},
    };
    for (const auto& [beschriftung, feld] : zeilen) {
        // A long label breaks onto a second line in a narrow frame instead of being cut.
        beschriftung->setWordWrap(true);
        links->addWidget(beschriftung);
        links->addItem(feld);
        links->addSpacing(10);
    }
    links->addStretch(1);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(Combo4);
    kopf->addWidget(text_titel, 1);
    kopf->addWidget(check_bild_speichern);
    auto* fuß = new QHBoxLayout;
    fuß->addStretch(1);
    fuß->addWidget(Command6);
    auto* rechts = new QVBoxLayout(Frame2);
    rechts->addLayout(kopf);
    rechts->addWidget(text_traum_beschreibung, 1);
    rechts->addLayout(fuß);

    // Everything stays on a screen of 1024 x 768 pixels, the size the other windows are made for.
    Combo4->setMinimumContentsLength(12);
    text_titel->setMinimumWidth(160);
    Frame1->setMinimumWidth(340);
    Frame1->setMaximumWidth(460);

    auto* gesamt = new QHBoxLayout(fläche);
    gesamt->setContentsMargins(36, 28, 36, 36);
    gesamt->setSpacing(28);
    gesamt->addWidget(Frame1, 2, Qt::AlignTop);
    gesamt->addWidget(Frame2, 5);
    fläche->installEventFilter(this);
}

void Form1::hintergrund_anpassen() {
    QWidget* fläche = centralWidget();
    if (fläche->size() != Image1->size() && !fläche->size().isEmpty()) {
        Image1->setGeometry(fläche->rect());
        Image1->setPixmap(hintergrundbild(fläche->size()));
    }
}

void Form1::showEvent(QShowEvent* ereignis) {
    // Without a window manager (or with one that ignores the state) a borderless window would
    // stay at its designed size: cover the screen ourselves.
    if (windowState().testFlag(Qt::WindowMaximized) && screen()) {
        setGeometry(screen()->availableGeometry());
    }
    QMainWindow::showEvent(ereignis);
}

void Form1::closeEvent(QCloseEvent* ereignis) {
    // The editor is only open while a user is logged in: closing it would end the program with
    // his dream names plain. It is left through "Hauptmenü", and the program through the
    // library's "Programm beenden", which cloaks them. Disabled, it also waits for the picture or
    // search window, which reads its entry.
    ereignis->ignore();
}

} // namespace velmora
