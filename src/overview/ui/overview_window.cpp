/*
 * Builds and runs the diary overview dialog: three tab pages (dream signs, the course of a year,
 * habits) above a status row with a progress bar and buttons. berechnen hands a job to lauf_,
 * whose worker reads the diary on lesefäden threads and writes its progress, and at the end its
 * result, into a shared Überblicksauftrag under its mutex. takt runs at the pace takt_ms, or
 * sooner when the worker calls wecken; it copies those out and either updates the status or fills
 * the pages through zeigen. The pages are redrawn from überblick_ alone, and a chosen row or
 * column becomes a Suchvorgabe for the diary search window.
 */
#include "overview/ui/overview_window.h"

#include "overview/ui/column_chart.h"
#include "overview/ui/overview_texts.h"
#include "overview/ui/sign_table.h"
#include "platform/text.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/controls.h"
#include "search/ui/diary_search_window.h"
#include "session/ui/session.h"
#include "store/entry_lists.h"

#include <QCloseEvent>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace velmora {

// What the reading thread hands to the window. Shared by both, so that neither outlives it.
struct Überblicksauftrag {
    // The finished result. Once ende holds it, takt knows the reading is over.
    struct Ende {
        Tagebuchüberblick überblick;
        std::vector<Zeichenzeile> zeichen; // already as rows: the window's thread only takes them
    };

    // Guards stand and ende. abbrechen is atomic, so the worker can poll it without taking the
    // lock.
    std::mutex m;
    // The latest progress, overwritten on each report, so takt only ever sees the newest.
    Tagebuchstand stand;
    std::optional<Ende> ende;
    // Polled by the worker through lauf.abbrechen with relaxed ordering. Only the flag itself is
    // passed through it.
    std::atomic<bool> abbrechen{false};
};

namespace {

// The window looks at the reading's progress at this pace.
constexpr int takt_ms = 40;
// As the diary search: most of the time goes into the system's calls for opening and reading, which
// two cores do side by side, and each thread counts what it read.
constexpr int lesefäden = 2;

// Serves as the window title and as the title of the error message in takt.
const QString titel = QStringLiteral("Überblick");

enum class Monatsspalte { monat, träume, luzid, intensität };

// The singular sentence is for exactly one file. Any other count goes through zahltext into the
// plural sentence.
QString dateien_text(long dateien) {
    return dateien == 1
               ? QStringLiteral("1 Datei konnte nicht gelesen werden.")
               : QStringLiteral("%1 Dateien konnten nicht gelesen werden.").arg(zahltext(dateien));
}

QString träume_text(long n) {
    return anzahltext(n, QStringLiteral("Traum"), QStringLiteral("Träume"));
}

QString tage_text(int n) {
    return anzahltext(n, QStringLiteral("Tag"), QStringLiteral("Tage"));
}

// A read-only table of a few rows: no grid of its own, the whole row chosen, Tab leaves it.
void tabelle_einrichten(QAbstractItemView& tabelle, QHeaderView& zeilenköpfe,
                        QHeaderView& spaltenköpfe) {
    tabelle.setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle.setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of moving from cell to cell, so the keyboard reaches the
    // controls after it.
    tabelle.setTabKeyNavigation(false);
    tabelle.setAlternatingRowColors(true);
    zeilenköpfe.hide();
    // Rows are the font's height plus 8 pixels. The fixed heights of monate_tbl and arten_tbl are
    // computed from this default, so it must be set before them.
    zeilenköpfe.setDefaultSectionSize(tabelle.fontMetrics().height() + 8);
    spaltenköpfe.setHighlightSections(false);
}

void einfache_tabelle(QTableWidget& tabelle, const QStringList& überschriften) {
    // The column count is set first, so that there is a header section for every heading.
    tabelle.setColumnCount(static_cast<int>(überschriften.size()));
    tabelle.setHorizontalHeaderLabels(überschriften);
    tabelle_einrichten(tabelle, *tabelle.verticalHeader(), *tabelle.horizontalHeader());
    tabelle.setWordWrap(false);
}

// Replaces whatever item the cell had, so formatting set earlier on that cell is lost. Numbers are
// right-aligned so their digits line up.
void zelle(QTableWidget& tabelle, int zeile, int spalte, const QString& text, bool zahl) {
    auto* eintrag = new QTableWidgetItem(text);
    eintrag->setTextAlignment(zahl ? Qt::AlignRight | Qt::AlignVCenter
                                   : Qt::AlignLeft | Qt::AlignVCenter);
    // Enabled and selectable but never editable, in addition to the table's NoEditTriggers.
    eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    tabelle.setItem(zeile, spalte, eintrag);
}

// A line of a table in words, for a screen reader: the row's header and its texts by column.
void zeile_beschreiben(QTableWidget& tabelle, int zeile, const QString& text) {
    for (int spalte = 0; spalte < tabelle.columnCount(); ++spalte) {
        // Cells that have no item yet are skipped.
        if (QTableWidgetItem* eintrag = tabelle.item(zeile, spalte)) {
            eintrag->setData(Qt::AccessibleDescriptionRole, text);
        }
    }
    // tabelle_einrichten hides the vertical header, so this text is never drawn. It only gives the
    // row its name as a header.
    auto* kopf = new QTableWidgetItem(text);
    tabelle.setVerticalHeaderItem(zeile, kopf);
}

QLabel* hinweis(QWidget* eltern, const char* name) {
    auto* label = benannt(new QLabel(eltern), name);
    label->setWordWrap(true);
    QPalette farben = label->palette();
    // A muted text colour that marks the label as an explanation rather than a value.
    farben.setColor(QPalette::WindowText, QColor(88, 80, 110));
    label->setPalette(farben);
    return label;
}

Kalendertag letzter_tag(int jahr, int monat) {
    const QDate erster(jahr, monat, 1);
    // daysInMonth counts leap years: February of a leap year gives 29.
    return {jahr, monat, erster.daysInMonth()};
}

} // namespace

// The widget pointers start as null and are filled by anordnen in the body. Both models are
// children of the dialog.
Überblick::Überblick(Sitzung& sitzung)
    : seiten_tab(nullptr), traumzeichen_seite(nullptr), filter_lbl(nullptr), filter_txt(nullptr),
      zeichen_lbl(nullptr), traumzeichen_tbl(nullptr), zeichen_hinweis_lbl(nullptr),
      suchen_cmd(nullptr), verlauf_seite(nullptr), jahr_lbl(nullptr), jahr_cmb(nullptr),
      ohne_datum_lbl(nullptr), monate_diagramm(nullptr), monate_tbl(nullptr), arten_lbl(nullptr),
      arten_tbl(nullptr), gewohnheiten_seite(nullptr), zahlen_frm(nullptr),
      träume_wert_lbl(nullptr), luzid_wert_lbl(nullptr), längste_wert_lbl(nullptr),
      aktuelle_wert_lbl(nullptr), serien_hinweis_lbl(nullptr), wochen_frm(nullptr),
      wochen_diagramm(nullptr), wörter_frm(nullptr), wörter_tbl(nullptr),
      wörter_hinweis_lbl(nullptr), stand_lbl(nullptr), fortschritt_bar(nullptr),
      abbrechen_cmd(nullptr), neu_cmd(nullptr), schließen_cmd(nullptr), sitzung_(sitzung),
      zeichen_modell_(new Zeichenmodell(this)), zeichen_ordnung_(new Zeichenordnung(this)),
      lauf_(*this, takt_ms, [this] { takt(); }) {
    setObjectName(QStringLiteral("Überblick"));
    const QDate datum = QDate::currentDate();
    // Today is taken once, when the window is made. zeigen_über can replace it.
    heute_ = {datum.year(), datum.month(), datum.day()};
    // The empty overview gets the same day, so the series texts compare against it before anything
    // has been read.
    überblick_.heute = heute_;
    anordnen();

    connect(abbrechen_cmd, &QPushButton::clicked, this, [this] { abbrechen(); });
    connect(neu_cmd, &QPushButton::clicked, this, [this] { berechnen(); });
    connect(schließen_cmd, &QPushButton::clicked, this, [this] { schließen(); });
    connect(seiten_tab, &QTabWidget::currentChanged, this, [this](int gezeigt) {
        // Qt reports the rows of a table on a hidden page as shown.
        for (int i = 0; i < seiten_tab->count(); ++i) {
            vorlesern_zeigen(seiten_tab->widget(i), i == gezeigt);
        }
    });
    // Starts at 1 because page 0 is the one shown first. The other pages are hidden from screen
    // readers until they are chosen.
    for (int i = 1; i < seiten_tab->count(); ++i) {
        vorlesern_zeigen(seiten_tab->widget(i), false);
    }

    // Fills the pages from the empty overview, so tables, charts and the year list exist before
    // the first reading ends.
    zeigen(überblick_);
    stand_lbl->clear();
    knöpfe_setzen();

    if (const QScreen* bildschirm = screen()) {
        // Moves the window so that its centre lies on the centre of the screen's free area.
        move(bildschirm->availableGeometry().center() - rect().center());
    }
}

Überblick::~Überblick() {
    // The run is halted before the members it calls back into are destroyed.
    lauf_.anhalten();
}

void Überblick::anordnen() {
    setWindowTitle(titel);
    // CustomizeWindowHint limits the frame to the hints listed: a title, close and maximize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    // The dialog is not modal. Instead, zeigen_über blocks only the opener through sperre_.
    setModal(false);
    setSizeGripEnabled(true);

    // Made in the order in which Tab goes through them: the pages, then the row below.
    seiten_tab = benannt(new QTabWidget(this), "seiten_tab");
    // The page builders make their widgets as children of seiten_tab, so it must exist before
    // them.
    traumzeichen_seite = traumzeichen_anordnen();
    verlauf_seite = verlauf_anordnen();
    gewohnheiten_seite = gewohnheiten_anordnen();
    // The & marks the Alt shortcut letter of each tab.
    seiten_tab->addTab(traumzeichen_seite, QStringLiteral("&Traumzeichen"));
    seiten_tab->addTab(verlauf_seite, QStringLiteral("&Verlauf"));
    seiten_tab->addTab(gewohnheiten_seite, QStringLiteral("&Gewohnheiten"));
    seiten_tab->setAccessibleName(QStringLiteral("Seiten des Überblicks"));

    stand_lbl = benannt(new QLabel(this), "stand_lbl");
    fortschritt_bar = benannt(new QProgressBar(this), "fortschritt_bar");
    abbrechen_cmd = benannt(new QPushButton(QStringLiteral("&Abbrechen"), this), "abbrechen_cmd");
    neu_cmd = benannt(new QPushButton(QStringLiteral("&Neu einlesen"), this), "neu_cmd");
    schließen_cmd = benannt(new QPushButton(QStringLiteral("Sch&ließen"), this), "schließen_cmd");

    stand_lbl->setWordWrap(true);
    fortschritt_bar->setTextVisible(false);
    fortschritt_bar->setFixedWidth(160);
    fortschritt_bar->setAccessibleName(QStringLiteral("Fortschritt des Lesens"));
    for (QPushButton* knopf : {abbrechen_cmd, neu_cmd, schließen_cmd}) {
        knopf->setMinimumWidth(110);
        knopf->setMinimumHeight(30);
    }
    auto* unten = new QHBoxLayout;
    unten->addWidget(stand_lbl, 1);
    unten->addWidget(fortschritt_bar);
    unten->addWidget(abbrechen_cmd);
    unten->addWidget(neu_cmd);
    unten->addWidget(schließen_cmd);

    auto* gesamt = new QVBoxLayout(this);
    gesamt->setContentsMargins(14, 14, 14, 14);
    gesamt->setSpacing(10);
    gesamt->addWidget(seiten_tab, 1);
    gesamt->addLayout(unten);

    setMinimumSize(900, 600);
    resize(1100, 720);
}

QWidget* Überblick::traumzeichen_anordnen() {
    auto* seite = benannt(new QWidget(seiten_tab), "traumzeichen_seite");
    filter_lbl = benannt(new QLabel(QStringLiteral("&Filter:"), seite), "filter_lbl");
    filter_txt = benannt(new QLineEdit(seite), "filter_txt");
    zeichen_lbl = benannt(new QLabel(seite), "zeichen_lbl");
    traumzeichen_tbl = benannt(new QTableView(seite), "traumzeichen_tbl");
    zeichen_hinweis_lbl = hinweis(seite, "zeichen_hinweis_lbl");
    suchen_cmd = benannt(new QPushButton(QStringLiteral("Träume &suchen…"), seite), "suchen_cmd");

    beschriften(filter_lbl, filter_txt, QStringLiteral("Filter"));
    filter_txt->setPlaceholderText(QStringLiteral("Traumzeichen, die diesen Text enthalten"));
    // Lets eventFilter send Enter and the arrow down from the filter into the table.
    filter_txt->installEventFilter(this);

    // The table shows the filtering and sorting proxy, so its row numbers are proxy rows.
    // zeichen_suchen maps them back to the model.
    zeichen_ordnung_->setSourceModel(zeichen_modell_);
    traumzeichen_tbl->setModel(zeichen_ordnung_);
    traumzeichen_tbl->setAccessibleName(QStringLiteral("Traumzeichen"));
    tabelle_einrichten(*traumzeichen_tbl, *traumzeichen_tbl->verticalHeader(),
                       *traumzeichen_tbl->horizontalHeader());
    traumzeichen_tbl->setWordWrap(false);
    // The inventory comes most frequent first; a click on a header sorts by that column.
    traumzeichen_tbl->setSortingEnabled(true);
    traumzeichen_tbl->sortByColumn(static_cast<int>(Zeichenspalte::träume), Qt::DescendingOrder);
    QHeaderView* köpfe = traumzeichen_tbl->horizontalHeader();
    // The sign column takes the spare width. The number columns get fixed widths.
    köpfe->setSectionResizeMode(static_cast<int>(Zeichenspalte::zeichen), QHeaderView::Stretch);
    for (int spalte = 1; spalte < zeichenspalten; ++spalte) {
        traumzeichen_tbl->setColumnWidth(spalte, spalte >= 5 ? 100 : 96);
    }
    // Lets eventFilter catch Enter on a row, so it searches instead of closing the dialog.
    traumzeichen_tbl->installEventFilter(this);
    zeichen_hinweis_lbl->setText(QStringLiteral(
        "Enter oder Doppelklick auf ein Traumzeichen zeigt seine Träume in „Tagebuch "
        "durchsuchen“. Luzid sind Klarträume und präluzide Träume."));
    suchen_cmd->setAccessibleName(QStringLiteral("Träume suchen"));
    suchen_cmd->setToolTip(QStringLiteral("Die Träume mit dem gewählten Traumzeichen suchen"));
    suchen_cmd->setMinimumHeight(30);

    connect(filter_txt, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The text is trimmed and matched literally as a fixed string, not as a pattern. The count
        // label then shows how many signs are left out of all of them.
        zeichen_ordnung_->setFilterFixedString(text.trimmed());
        zeichenzahl_zeigen();
        knöpfe_setzen();
    });
    connect(traumzeichen_tbl, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { zeichen_suchen(index.row()); });
    connect(traumzeichen_tbl->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { knöpfe_setzen(); });
    connect(suchen_cmd, &QPushButton::clicked, this,
            [this] { zeichen_suchen(traumzeichen_tbl->currentIndex().row()); });

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(filter_lbl);
    kopf->addWidget(filter_txt, 1);
    kopf->addSpacing(12);
    kopf->addWidget(zeichen_lbl);
    auto* fuß = new QHBoxLayout;
    fuß->addWidget(zeichen_hinweis_lbl, 1);
    fuß->addWidget(suchen_cmd);
    auto* spalte = new QVBoxLayout(seite);
    spalte->setContentsMargins(12, 12, 12, 12);
    spalte->setSpacing(8);
    spalte->addLayout(kopf);
    spalte->addWidget(traumzeichen_tbl, 1);
    spalte->addLayout(fuß);
    return seite;
}

QWidget* Überblick::verlauf_anordnen() {
    auto* seite = benannt(new QWidget(seiten_tab), "verlauf_seite");
    jahr_lbl = benannt(new QLabel(QStringLiteral("&Jahr:"), seite), "jahr_lbl");
    jahr_cmb = benannt(new QComboBox(seite), "jahr_cmb");
    ohne_datum_lbl = hinweis(seite, "ohne_datum_lbl");
    // Twelve columns, one per month. The chart reports them as 1 to 12, which is the month number
    // monat_suchen expects.
    monate_diagramm = new Säulendiagramm(seite, "monat", 12);
    // Thirteen rows: the twelve months and then the whole year.
    monate_tbl = benannt(new QTableWidget(13, 4, seite), "monate_tbl");
    arten_lbl = benannt(new QLabel(seite), "arten_lbl");
    arten_tbl = benannt(new QTableWidget(4, 3, seite), "arten_tbl");

    beschriften(jahr_lbl, jahr_cmb, QStringLiteral("Jahr"));
    jahr_cmb->setMinimumContentsLength(6);
    monate_diagramm->setAccessibleName(QStringLiteral("Träume je Monat"));
    monate_diagramm->setAccessibleDescription(
        QStringLiteral("Jede Säule zeigt die Träume eines Monats, ihr dunkler Teil die luziden. "
                       "Enter zeigt die Träume des Monats in „Tagebuch durchsuchen“."));
    monate_diagramm->gewählt = [this](int monat) { monat_suchen(monat); };

    einfache_tabelle(*monate_tbl, {QStringLiteral("Monat"), QStringLiteral("Träume"),
                                   QStringLiteral("Luzid"), QStringLiteral("Ø Intensivität")});
    monate_tbl->setAccessibleName(QStringLiteral("Träume je Monat als Tabelle"));
    monate_tbl->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int spalte = 1; spalte < 4; ++spalte) {
        monate_tbl->horizontalHeader()->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);
    }
    monate_tbl->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    monate_tbl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Thirteen rows and the header, no more.
    monate_tbl->setFixedHeight(monate_tbl->horizontalHeader()->sizeHint().height() +
                               13 * monate_tbl->verticalHeader()->defaultSectionSize() + 4);
    monate_tbl->setMinimumWidth(330);
    monate_tbl->installEventFilter(this);
    connect(monate_tbl, &QTableWidget::cellDoubleClicked, this,
            [this](int zeile, int) { monat_suchen(zeile + 1); });

    einfache_tabelle(*arten_tbl, {QStringLiteral("Traumart"), QStringLiteral("Träume"),
                                  QStringLiteral("Anteil")});
    arten_tbl->setAccessibleName(QStringLiteral("Träume je Traumart"));
    arten_lbl->setBuddy(arten_tbl);
    arten_tbl->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int spalte = 1; spalte < 3; ++spalte) {
        arten_tbl->horizontalHeader()->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);
    }
    arten_tbl->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    arten_tbl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    arten_tbl->setFixedHeight(arten_tbl->horizontalHeader()->sizeHint().height() +
                              4 * arten_tbl->verticalHeader()->defaultSectionSize() + 4);
    // The kind names are written once, here. verlauf_zeigen fills only columns 1 and 2, and reads
    // column 0 back for the row's description. The order must match the index into
    // Jahreszahlen::arten.
    const QString arten[] = {QStringLiteral("Trübtraum"), QStringLiteral("Präluzider Traum"),
                             QStringLiteral("Klartraum"), QStringLiteral("Andere oder keine")};
    for (int zeile = 0; zeile < 4; ++zeile) {
        zelle(*arten_tbl, zeile, 0, arten[zeile], false);
    }

    // Changing the year redraws only this page. zeigen blocks this signal while it refills the
    // list.
    connect(jahr_cmb, &QComboBox::currentIndexChanged, this, [this] { verlauf_zeigen(); });

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(jahr_lbl);
    kopf->addWidget(jahr_cmb);
    kopf->addSpacing(16);
    kopf->addWidget(ohne_datum_lbl, 1);
    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(6);
    rechts->addWidget(monate_tbl);
    rechts->addSpacing(8);
    rechts->addWidget(arten_lbl);
    rechts->addWidget(arten_tbl);
    rechts->addStretch(1);
    auto* mitte = new QHBoxLayout;
    mitte->setSpacing(18);
    mitte->addWidget(monate_diagramm, 1);
    mitte->addLayout(rechts);
    auto* spalte = new QVBoxLayout(seite);
    spalte->setContentsMargins(12, 12, 12, 12);
    spalte->setSpacing(10);
    spalte->addLayout(kopf);
    spalte->addLayout(mitte, 1);
    return seite;
}

QWidget* Überblick::gewohnheiten_anordnen() {
    auto* seite = benannt(new QWidget(seiten_tab), "gewohnheiten_seite");
    zahlen_frm = benannt(new QGroupBox(QStringLiteral("Auf einen Blick"), seite), "zahlen_frm");
    träume_wert_lbl = benannt(new QLabel(zahlen_frm), "träume_wert_lbl");
    luzid_wert_lbl = benannt(new QLabel(zahlen_frm), "luzid_wert_lbl");
    längste_wert_lbl = benannt(new QLabel(zahlen_frm), "längste_wert_lbl");
    aktuelle_wert_lbl = benannt(new QLabel(zahlen_frm), "aktuelle_wert_lbl");
    serien_hinweis_lbl = hinweis(zahlen_frm, "serien_hinweis_lbl");
    wochen_frm =
        benannt(new QGroupBox(QStringLiteral("Träume pro Woche, die letzten 12 Wochen"), seite),
                "wochen_frm");
    // One column per week shown. The chart numbers them from 1, which is what woche_suchen takes.
    wochen_diagramm = new Säulendiagramm(wochen_frm, "woche", static_cast<int>(anzahl_wochen));
    wörter_frm = benannt(new QGroupBox(QStringLiteral("Häufigste Wörter"), seite), "wörter_frm");
    // Starts with no rows. gewohnheiten_zeigen sets one row for each word.
    wörter_tbl = benannt(new QTableWidget(0, 3, wörter_frm), "wörter_tbl");
    wörter_hinweis_lbl = hinweis(wörter_frm, "wörter_hinweis_lbl");

    auto* zahlen = new QFormLayout(zahlen_frm);
    zahlen->setLabelAlignment(Qt::AlignLeft);
    zahlen->setVerticalSpacing(8);
    const std::pair<const char*, QLabel*> zeilen[] = {
        {"Träume insgesamt:", träume_wert_lbl},
        {"Davon luzid:", luzid_wert_lbl},
        {"Längste Serie:", längste_wert_lbl},
        {"Aktuelle Serie:", aktuelle_wert_lbl},
    };
    for (const auto& [text, wert] : zeilen) {
        auto* label = new QLabel(QString::fromUtf8(text), zahlen_frm);
        label->setBuddy(wert);
        // Announced with the label before it.
        wert->setAccessibleName(label->text().chopped(1));
        wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont fett = wert->font();
        fett.setBold(true);
        wert->setFont(fett);
        zahlen->addRow(label, wert);
    }
    serien_hinweis_lbl->setText(
        QStringLiteral("Eine Serie sind Tage hintereinander mit mindestens einem Traum. Die "
                       "aktuelle Serie reicht bis heute, oder bis gestern, solange für heute noch "
                       "kein Traum eingetragen ist."));
    // A row with a single widget spans both columns of the form.
    zahlen->addRow(serien_hinweis_lbl);

    wochen_diagramm->setAccessibleName(QStringLiteral("Träume pro Woche"));
    wochen_diagramm->setAccessibleDescription(
        QStringLiteral("Jede Säule zeigt die Träume einer Woche von Montag bis Sonntag, ihr "
                       "dunkler Teil die luziden. Enter zeigt die Träume der Woche in „Tagebuch "
                       "durchsuchen“."));
    wochen_diagramm->gewählt = [this](int woche) { woche_suchen(woche); };
    auto* wochen = new QVBoxLayout(wochen_frm);
    wochen->addWidget(wochen_diagramm);

    einfache_tabelle(*wörter_tbl,
                     {QStringLiteral("Rang"), QStringLiteral("Wort"), QStringLiteral("Anzahl")});
    wörter_tbl->setAccessibleName(QStringLiteral("Häufigste Wörter"));
    wörter_tbl->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    wörter_tbl->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    wörter_tbl->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    wörter_tbl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wörter_tbl->installEventFilter(this);
    connect(wörter_tbl, &QTableWidget::cellDoubleClicked, this,
            [this](int zeile, int) { wort_suchen(zeile); });
    wörter_hinweis_lbl->setText(QStringLiteral(
        "Aus den Beschreibungen, ohne kurze Wörter und Füllwörter wie „und“, „der“ oder „ich“. "
        "Enter oder Doppelklick sucht die Träume mit dem Wort."));
    auto* wörter = new QVBoxLayout(wörter_frm);
    wörter->addWidget(wörter_tbl, 1);
    wörter->addWidget(wörter_hinweis_lbl);

    auto* links = new QVBoxLayout;
    links->setSpacing(12);
    links->addWidget(zahlen_frm);
    links->addWidget(wochen_frm, 1);
    auto* reihe = new QHBoxLayout(seite);
    reihe->setContentsMargins(12, 12, 12, 12);
    reihe->setSpacing(14);
    reihe->addLayout(links, 3);
    // The left column gets three parts of the width and the word list two.
    reihe->addWidget(wörter_frm, 2);
    return seite;
}

void Überblick::zeigen_über(QWidget& öffner, std::optional<Kalendertag> heute) {
    // Remembered so that schließen can release the opener and showEvent can keep the window above
    // it.
    öffner_ = &öffner;
    // Only a given day replaces the one taken when the window was made. Without one, the earlier
    // day stays.
    if (heute) {
        heute_ = *heute;
        überblick_.heute = heute_;
    }
    show();
    raise();
    activateWindow();
    // The opener stays blocked while the overview is open. schließen releases it.
    sperre_.sperren(öffner);
    seiten_tab->tabBar()->setFocus(Qt::OtherFocusReason);
    // Each time the window is opened, the diary is read again.
    berechnen();
}

void Überblick::berechnen() {
    // The end is shown at once, not at the next beat.
    lauf_.starten([baum = sitzung_.baum(), benutzer = sitzung_.zustand.aktueller_benutzer,
                   heute = heute_](Überblicksauftrag& auftrag, const auto& wecken) {
        Überblickslauf lauf;
        lauf.fäden = lesefäden;
        // auftrag is captured by reference. The job is shared with the window and outlives the
        // thread.
        lauf.abbrechen = [&] { return auftrag.abbrechen.load(std::memory_order_relaxed); };
        lauf.fortschritt = [&](const Tagebuchstand& stand) {
            const std::lock_guard sperre(auftrag.m);
            auftrag.stand = stand;
        };
        Überblicksauftrag::Ende ende;
        ende.überblick = überblick_berechnen(baum, benutzer, heute, lauf);
        // Rows of signs are only built from a complete reading. takt throws an aborted result
        // away.
        if (!ende.überblick.stand.abgebrochen) {
            ende.zeichen = zeichenzeilen(std::move(ende.überblick.traumzeichen));
        }
        {
            const std::lock_guard sperre(auftrag.m);
            // Published under the lock before wecken, so that the takt it triggers finds the end.
            auftrag.ende = std::move(ende);
        }
        wecken();
    });
    // An empty status. While the run counts as running, this shows zero folders, and the bar's
    // range is kept at least 1.
    stand_zeigen({});
    knöpfe_setzen();
}

void Überblick::abbrechen() {
    // The thread stops at the next file.
    lauf_.abbrechen();
    // Calls takt at once, so the status shows whatever the thread has already handed over.
    takt();
}

bool Überblick::rechnet() const {
    return lauf_.läuft();
}

void Überblick::abwarten() {
    lauf_.abwarten();
}

void Überblick::takt() {
    Überblicksauftrag* auftrag = lauf_.auftrag();
    // There is no job before the first berechnen, and none after the run has been halted.
    if (!auftrag) {
        return;
    }
    Tagebuchstand stand;
    std::optional<Überblicksauftrag::Ende> ende;
    {
        // Only copies and moves happen under the lock, so the thread's progress reports never wait
        // on drawing.
        const std::lock_guard sperre(auftrag->m);
        stand = auftrag->stand;
        ende = std::move(auftrag->ende);
    }
    // Still reading: only the progress is shown.
    if (!ende) {
        stand_zeigen(stand);
        return;
    }
    // Halted before stand_zeigen and knöpfe_setzen, which both branch on rechnet().
    lauf_.anhalten();
    const Tagebuchstand& gelesen = ende->überblick.stand;
    if (gelesen.abgebrochen) {
        // Part of a diary would teach the wrong things: the pages keep what they showed.
        stand_lbl->setText(QStringLiteral("Abgebrochen. Mit „Neu einlesen“ liest du das "
                                          "Tagebuch noch einmal."));
    } else {
        // The model is filled before zeigen, because zeigen counts the model's rows for the sign
        // label.
        zeichen_modell_->setzen(std::move(ende->zeichen));
        zeigen(std::move(ende->überblick));
        stand_zeigen(gelesen);
    }
    fortschritt_bar->hide();
    knöpfe_setzen();
    // This message replaces the normal status text set above, and a message box reports it as
    // well.
    if (gelesen.ordnerliste_unlesbar) {
        stand_lbl->setText(QStringLiteral("Die Liste deiner Ordner konnte nicht gelesen werden."));
        sitzung_.meldung(QStringLiteral("Die Liste deiner Ordner konnte nicht gelesen werden!"),
                         Symbol::fehler, Knöpfe::ok, titel);
    }
}

void Überblick::stand_zeigen(const Tagebuchstand& stand) {
    if (rechnet()) {
        stand_lbl->setText(QStringLiteral("Dein Tagebuch wird gelesen: %1 (%2 von %3 Ordnern)")
                               .arg(träume_text(stand.träume), zahltext(stand.ordner_fertig),
                                    zahltext(stand.ordner_gesamt)));
        fortschritt_bar->show();
        // If there are no folders, max keeps the range at 0 to 1 instead of 0 to 0, which
        // QProgressBar would draw as a busy bar.
        fortschritt_bar->setRange(0, std::max(stand.ordner_gesamt, 1));
        fortschritt_bar->setValue(stand.ordner_fertig);
        return;
    }
    // The finished text. A count of 1 gives "in 1 Ordner gelesen."; the folder count is not passed
    // through zahltext.
    QString text = träume_text(stand.träume) +
                   (stand.ordner_gelesen == 1
                        ? QStringLiteral(" in 1 Ordner gelesen.")
                        : QStringLiteral(" in %1 Ordnern gelesen.").arg(stand.ordner_gelesen));
    // Files that could not be read are added as a second sentence.
    if (stand.keine_träume > 0) {
        text += QLatin1Char(' ') + dateien_text(stand.keine_träume);
    }
    stand_lbl->setText(text);
}

void Überblick::knöpfe_setzen() {
    // Abbrechen works only while reading and Neu einlesen only when idle. Searching needs a
    // selected sign.
    abbrechen_cmd->setEnabled(rechnet());
    neu_cmd->setEnabled(!rechnet());
    suchen_cmd->setEnabled(traumzeichen_tbl->selectionModel()->hasSelection());
}

void Überblick::zeigen(Tagebuchüberblick überblick) {
    // The chosen year is read before the list is cleared, so the user's choice survives a new
    // reading. On the first call the list is empty, and today's year is used.
    const int jahr = jahr_cmb->count() > 0 ? gewähltes_jahr() : heute_.jahr;
    überblick_ = std::move(überblick);
    zeichenzahl_zeigen();
    {
        // Blocked so that clearing and refilling the list do not run verlauf_zeigen midway. It
        // runs once, below.
        const QSignalBlocker sperre(jahr_cmb);
        jahr_cmb->clear();
        for (int j : überblick_.jahreswahl()) {
            jahr_cmb->addItem(QString::number(j), j);
        }
        // The year chosen before, if it is still there; else the current one.
        const int stelle = jahr_cmb->findData(jahr);
        // If today's year is not in the list either, findData gives -1, the list has no current
        // item, and gewähltes_jahr falls back to today's year.
        jahr_cmb->setCurrentIndex(stelle >= 0 ? stelle : jahr_cmb->findData(heute_.jahr));
    }
    verlauf_zeigen();
    gewohnheiten_zeigen();
}

void Überblick::zeichenzahl_zeigen() {
    const int alle = zeichen_modell_->rowCount();
    const int gezeigt = zeichen_ordnung_->rowCount();
    // Without a filter this is the plain count. Otherwise it reads "<shown> von <all>
    // Traumzeichen".
    zeichen_lbl->setText(
        gezeigt == alle
            ? anzahltext(alle, QStringLiteral("Traumzeichen"), QStringLiteral("Traumzeichen"))
            : QStringLiteral("%1 von %2 Traumzeichen").arg(zahltext(gezeigt), zahltext(alle)));
}

int Überblick::gewähltes_jahr() const {
    // The data is invalid when the list is empty or has no current item.
    return jahr_cmb->currentData().isValid() ? jahr_cmb->currentData().toInt() : heute_.jahr;
}

void Überblick::verlauf_zeigen() {
    const int jahr = gewähltes_jahr();
    const auto gefunden = überblick_.jahre.find(jahr);
    // A year without data gets a default Jahreszahlen, so the page still draws twelve columns and
    // rows.
    const Jahreszahlen zahlen =
        gefunden != überblick_.jahre.end() ? gefunden->second : Jahreszahlen{};
    std::vector<Säulenwert> säulen;
    for (int monat = 1; monat <= 12; ++monat) {
        const Monatszahlen& m = zahlen.monate[static_cast<std::size_t>(monat - 1)];
        // The same text serves as the column's spoken name and as the table row's description.
        QString name = QStringLiteral("%1 %2: %3, davon %4 luzid")
                           .arg(monatsname(monat))
                           .arg(jahr)
                           .arg(träume_text(m.träume), zahltext(m.luzid));
        // The mean intensity is only added when the month has one.
        if (const auto mittel = m.mittlere_intensität()) {
            name += QStringLiteral(", mittlere Intensivität ") + mittelwerttext(mittel);
        }
        säulen.push_back({monatskürzel(monat), name, m.träume, m.luzid});
        zelle(*monate_tbl, monat - 1, 0, monatsname(monat), false);
        zelle(*monate_tbl, monat - 1, 1, zahltext(m.träume), true);
        zelle(*monate_tbl, monat - 1, 2, zahltext(m.luzid), true);
        zelle(*monate_tbl, monat - 1, 3, mittelwerttext(m.mittlere_intensität()), true);
        zeile_beschreiben(*monate_tbl, monat - 1, name);
    }
    monate_diagramm->setzen(säulen);
    const Monatszahlen summe = zahlen.gesamt();
    zelle(*monate_tbl, 12, 0, QStringLiteral("Ganzes Jahr"), false);
    zelle(*monate_tbl, 12, 1, zahltext(summe.träume), true);
    zelle(*monate_tbl, 12, 2, zahltext(summe.luzid), true);
    zelle(*monate_tbl, 12, 3, mittelwerttext(summe.mittlere_intensität()), true);
    // Bolded after the zelle calls, because zelle makes a new item that loses any earlier font.
    for (int spalte = 0; spalte < 4; ++spalte) {
        QFont fett = monate_tbl->item(12, spalte)->font();
        fett.setBold(true);
        monate_tbl->item(12, spalte)->setFont(fett);
    }
    zeile_beschreiben(*monate_tbl, 12,
                      QStringLiteral("Das ganze Jahr %1: %2, davon %3 luzid")
                          .arg(jahr)
                          .arg(träume_text(summe.träume), zahltext(summe.luzid)));

    arten_lbl->setText(QStringLiteral("Traumarten im Jahr %1").arg(jahr));
    for (int zeile = 0; zeile < 4; ++zeile) {
        const long anzahl = zahlen.arten[static_cast<std::size_t>(zeile)];
        // The share of the year's dreams, the same total as in the last row of the month table.
        const int prozent = anteil_prozent(anzahl, summe.träume);
        zelle(*arten_tbl, zeile, 1, zahltext(anzahl), true);
        zelle(*arten_tbl, zeile, 2, prozenttext(prozent), true);
        zeile_beschreiben(
            *arten_tbl, zeile,
            QStringLiteral("%1: %2, %3")
                .arg(arten_tbl->item(zeile, 0)->text(), träume_text(anzahl), prozenttext(prozent)));
    }

    // The note is shown only when some dreams have no readable date.
    ohne_datum_lbl->setVisible(überblick_.ohne_datum > 0);
    ohne_datum_lbl->setText(
        überblick_.ohne_datum == 1
            ? QStringLiteral("1 Traum hat kein lesbares Datum und steht in keinem Monat.")
            : QStringLiteral("%1 Träume haben kein lesbares Datum und stehen in keinem Monat.")
                  .arg(zahltext(überblick_.ohne_datum)));
}

void Überblick::gewohnheiten_zeigen() {
    const Tagebuchüberblick& ü = überblick_;
    träume_wert_lbl->setText(zahltext(ü.träume));
    const int prozent = anteil_prozent(ü.luzid, ü.träume);
    luzid_wert_lbl->setText(QStringLiteral("%1 (%2)").arg(zahltext(ü.luzid), prozenttext(prozent)));

    const Serie& längste = ü.serien.längste;
    // Three forms: none, a single day with just its date, or a range from the first day to the
    // last.
    längste_wert_lbl->setText(
        längste.tage == 0 ? QStringLiteral("keine")
        : längste.tage == 1
            ? QStringLiteral("1 Tag, am %1").arg(datumstext(längste.von))
            : QStringLiteral("%1, vom %2 bis %3")
                  .arg(tage_text(längste.tage), datumstext(längste.von), datumstext(längste.bis)));
    const Serie& aktuelle = ü.serien.aktuelle;
    // The series counts as up to today only when its end is today. Any other end is written as
    // "gestern".
    const bool bis_heute = aktuelle.bis && *aktuelle.bis == ü.heute;
    aktuelle_wert_lbl->setText(
        aktuelle.tage == 0
            ? QStringLiteral("keine, weder heute noch gestern ein Traum")
            : QStringLiteral("%1, seit %2 (bis %3)")
                  .arg(tage_text(aktuelle.tage), datumstext(aktuelle.von),
                       bis_heute ? QStringLiteral("heute") : QStringLiteral("gestern")));

    std::vector<Säulenwert> wochen;
    for (const Wochenzahlen& woche : ü.wochen) {
        // Monday's day number plus 6 is Sunday, the last day of the week.
        const Kalendertag sonntag = kalendertag_von(tagesnummer(woche.montag) + 6);
        // Taken from Monday. All seven days of an ISO week share its number.
        const int nummer = kalenderwoche(woche.montag);
        // A two-line label: the week number, then Monday's day and month.
        wochen.push_back({QStringLiteral("KW %1\n%2").arg(nummer).arg(tagestext(woche.montag)),
                          QStringLiteral("Woche %1, %2 bis %3: %4, davon %5 luzid")
                              .arg(nummer)
                              .arg(tagestext(woche.montag), datumstext(sonntag),
                                   träume_text(woche.träume), zahltext(woche.luzid)),
                          woche.träume, woche.luzid});
    }
    wochen_diagramm->setzen(wochen);

    wörter_tbl->setRowCount(static_cast<int>(ü.wörter.size()));
    for (std::size_t i = 0; i < ü.wörter.size(); ++i) {
        const int zeile = static_cast<int>(i);
        const QString wort = zu_qstring(ü.wörter[i].wort);
        // The rank starts at 1, written with a full stop.
        zelle(*wörter_tbl, zeile, 0, QStringLiteral("%1.").arg(i + 1), true);
        zelle(*wörter_tbl, zeile, 1, wort, false);
        zelle(*wörter_tbl, zeile, 2, zahltext(ü.wörter[i].anzahl), true);
        zeile_beschreiben(
            *wörter_tbl, zeile,
            QStringLiteral("%1. %2, %3 mal").arg(i + 1).arg(wort, zahltext(ü.wörter[i].anzahl)));
    }
}

void Überblick::zeichen_suchen(int zeile) {
    // Rejects -1, which comes when no row is current, and rows that the filter has removed.
    if (zeile < 0 || zeile >= zeichen_ordnung_->rowCount()) {
        return;
    }
    // The proxy row is mapped back to the model's row, because sorting and filtering change the
    // order.
    const int quelle = zeichen_ordnung_->mapToSource(zeichen_ordnung_->index(zeile, 0)).row();
    Suchvorgabe vorgabe;
    vorgabe.traumzeichen = zeichen_modell_->zeile(quelle).werte.zeichen;
    vorgabe.sofort_suchen = true;
    tagebuchsuche_öffnen(sitzung_, *this, vorgabe);
}

void Überblick::monat_suchen(int monat) {
    // 13 is the whole-year row, searched from 1 January to 31 December of the chosen year.
    if (monat < 1 || monat > 13) {
        return;
    }
    const int jahr = gewähltes_jahr();
    Suchvorgabe vorgabe;
    vorgabe.sofort_suchen = true;
    vorgabe.datum_von = Kalendertag{jahr, monat == 13 ? 1 : monat, 1};
    // letzter_tag gives the month's real last day, leap years included.
    vorgabe.datum_bis = letzter_tag(jahr, monat == 13 ? 12 : monat);
    tagebuchsuche_öffnen(sitzung_, *this, vorgabe);
}

void Überblick::woche_suchen(int woche) {
    if (woche < 1 || woche > static_cast<int>(anzahl_wochen)) {
        return;
    }
    // The week number from 1 indexes überblick_.wochen from 0.
    const Kalendertag montag = überblick_.wochen[static_cast<std::size_t>(woche - 1)].montag;
    Suchvorgabe vorgabe;
    vorgabe.sofort_suchen = true;
    vorgabe.datum_von = montag;
    // Monday to Sunday, the seven days the week's column counts.
    vorgabe.datum_bis = kalendertag_von(tagesnummer(montag) + 6);
    tagebuchsuche_öffnen(sitzung_, *this, vorgabe);
}

void Überblick::wort_suchen(int zeile) {
    // zeile counts from 0, the same as the index into überblick_.wörter.
    if (zeile < 0 || zeile >= static_cast<int>(überblick_.wörter.size())) {
        return;
    }
    Suchvorgabe vorgabe;
    vorgabe.sofort_suchen = true;
    // The word itself becomes the search text.
    vorgabe.wörter = überblick_.wörter[static_cast<std::size_t>(zeile)].wort;
    tagebuchsuche_öffnen(sitzung_, *this, vorgabe);
}

void Überblick::schließen() {
    // Halts any reading first. Then the session unloads the window and the opener is released.
    lauf_.anhalten();
    sitzung_.entladen(*this);
    if (öffner_) {
        sperre_.freigeben(*öffner_);
    }
}

void Überblick::reject() {
    // Escape cancels a running reading instead of closing. A second Escape closes the window.
    if (rechnet()) {
        abbrechen();
    } else {
        schließen();
    }
}

void Überblick::closeEvent(QCloseEvent* ereignis) {
    // However the window system closes it, the opener is given back.
    ereignis->ignore();
    schließen();
}

void Überblick::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // It stays over the window that opened it.
    if (öffner_ && öffner_->window()->windowHandle() && windowHandle()) {
        windowHandle()->setTransientParent(öffner_->window()->windowHandle());
    }
}

bool Überblick::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(ziel, ereignis);
    }
    // The cast follows from the KeyPress check above.
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    const bool enter = taste == Qt::Key_Return || taste == Qt::Key_Enter;
    // Enter acts on the row it stands on; it must not reach the window.
    if (enter && ziel == traumzeichen_tbl) {
        zeichen_suchen(traumzeichen_tbl->currentIndex().row());
        return true;
    }
    if (enter && ziel == monate_tbl) {
        monat_suchen(monate_tbl->currentRow() + 1);
        return true;
    }
    if (enter && ziel == wörter_tbl) {
        wort_suchen(wörter_tbl->currentRow());
        return true;
    }
    // From the filter, Enter and the arrow down go to the signs it left.
    if (ziel == filter_txt && (enter || taste == Qt::Key_Down) &&
        zeichen_ordnung_->rowCount() > 0) {
        traumzeichen_tbl->setFocus(Qt::OtherFocusReason);
        // An existing selection is kept. Otherwise the first row is chosen, so that a following
        // Enter has a sign to search.
        if (!traumzeichen_tbl->selectionModel()->hasSelection()) {
            traumzeichen_tbl->selectionModel()->setCurrentIndex(
                zeichen_ordnung_->index(0, 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        return true;
    }
    return QDialog::eventFilter(ziel, ereignis);
}

Überblick& überblick_öffnen(Sitzung& sitzung, QWidget& öffner, std::optional<Kalendertag> heute) {
    // Gets the window from the session and shows it over the opener, which starts a new reading.
    Überblick& überblick = sitzung.fenster<Überblick>();
    überblick.zeigen_über(öffner, heute);
    return überblick;
}

} // namespace velmora
