/*
 * The window for searching the whole diary. suchen reads and checks the query, then lets lauf_ run
 * tagebuch_durchsuchen on another thread. That thread turns each hit into a table row and leaves
 * rows, progress and the final report in a shared Suchauftrag under its mutex. takt runs at each
 * beat of lauf_, and at once for the first hit and for the end; it takes these into the model,
 * shows progress and, once the report is there, sorts the table and reports. Opening a row loads
 * the dream into the editor and hands over to it; closing gives the opener back.
 */
#include "search/ui/diary_search_window.h"

#include "editor/ui/dream_loading.h"
#include "editor/ui/form1.h"
#include "library/ui/form3.h"
#include "platform/text.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/controls.h"
#include "platform/ui/number_texts.h"
#include "search/ui/excerpt_delegate.h"
#include "search/ui/result_table.h"
#include "session/ui/session.h"
#include "store/date_form.h"
#include "store/entry_lists.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace velmora {

// What the search thread hands to the window. Shared by both, so that neither outlives it.
struct Suchauftrag {
    // Guards neu, stand and ende; abbrechen is atomic and read by the search thread without it.
    std::mutex m;
    // Found since the window last looked, already as rows: the window's thread only takes them.
    std::vector<Ergebniszeile> neu;
    // The last progress reported; each report overwrites the one before, and takt shows only the
    // latest.
    Tagebuchstand stand;
    // Set once, after tagebuch_durchsuchen returns; takt takes its presence as the end of the
    // search.
    std::optional<Suchbericht> ende;
    // Read by the search thread between files; true stops it there.
    std::atomic<bool> abbrechen{false};
};

namespace {

// The window takes what was found at this pace: often enough that the first rows show soon and
// it never looks stuck, seldom enough that the rows come in batches.
constexpr int takt_ms = 40;
// The files are read on two threads: most of the time goes into the system's calls for opening
// and reading, which two cores do side by side.
constexpr int lesefäden = 2;

// Window title and caption of every message the window shows.
const QString titel = QStringLiteral("Tagebuch durchsuchen");

// Singular only for exactly one: (1, 3) gives "1 Traum gefunden (in 3 Ordnern durchsucht)", (0, 1)
// gives "0 Träume gefunden (in 1 Ordner durchsucht)".
QString gefunden_text(long träume, int ordner) {
    return (träume == 1 ? QStringLiteral("1 Traum gefunden")
                        : QStringLiteral("%1 Träume gefunden").arg(zahltext(träume))) +
           (ordner == 1 ? QStringLiteral(" (in 1 Ordner durchsucht)")
                        : QStringLiteral(" (in %1 Ordnern durchsucht)").arg(zahltext(ordner)));
}

QString übersprungen_text(long dateien) {
    return dateien == 1 ? QStringLiteral("1 Datei ist kein Traum und wurde übersprungen.")
                        : QStringLiteral("%1 Dateien sind keine Träume und wurden übersprungen.")
                              .arg(zahltext(dateien));
}

} // namespace

// Every widget is made a child of the window or of filter_frm, and so are the model and its sort
// proxy, so Qt deletes them with the window; lauf_ is given takt as what it calls at each beat.
Tagebuchsuche::Tagebuchsuche(Sitzung& sitzung)
    : suchbegriffe_lbl(
          benannt(new QLabel(QStringLiteral("Such&begriffe:"), this), "suchbegriffe_lbl")),
      suchbegriffe_txt(benannt(new QLineEdit(this), "suchbegriffe_txt")),
      suchen_cmd(benannt(new QPushButton(QStringLiteral("&Suchen"), this), "suchen_cmd")),
      abbrechen_cmd(benannt(new QPushButton(QStringLiteral("&Abbrechen"), this), "abbrechen_cmd")),
      groß_klein_chk(benannt(new QCheckBox(QStringLiteral("&Groß-/Kleinschreibung beachten"), this),
                             "groß_klein_chk")),
      filter_frm(benannt(new QGroupBox(QStringLiteral("Filter"), this), "filter_frm")),
      datum_von_lbl(
          benannt(new QLabel(QStringLiteral("&Datum von:"), filter_frm), "datum_von_lbl")),
      datum_von_txt(benannt(new QLineEdit(filter_frm), "datum_von_txt")),
      datum_bis_lbl(benannt(new QLabel(QStringLiteral("bis:"), filter_frm), "datum_bis_lbl")),
      datum_bis_txt(benannt(new QLineEdit(filter_frm), "datum_bis_txt")),
      traumart_lbl(
          benannt(new QLabel(QStringLiteral("Art des &Traumes:"), filter_frm), "traumart_lbl")),
      traumart_cmb(benannt(new QComboBox(filter_frm), "traumart_cmb")),
      intensität_von_lbl(benannt(new QLabel(QStringLiteral("&Intensivität von:"), filter_frm),
                                 "intensität_von_lbl")),
      intensität_von_cmb(benannt(new QComboBox(filter_frm), "intensität_von_cmb")),
      intensität_bis_lbl(
          benannt(new QLabel(QStringLiteral("bis:"), filter_frm), "intensität_bis_lbl")),
      intensität_bis_cmb(benannt(new QComboBox(filter_frm), "intensität_bis_cmb")),
      gefühl_lbl(benannt(new QLabel(QStringLiteral("Ge&fühl:"), filter_frm), "gefühl_lbl")),
      gefühl_cmb(benannt(new QComboBox(filter_frm), "gefühl_cmb")),
      traumzeichen_lbl(
          benannt(new QLabel(QStringLiteral("Traum&zeichen:"), filter_frm), "traumzeichen_lbl")),
      traumzeichen_txt(benannt(new QLineEdit(filter_frm), "traumzeichen_txt")),
      ergebnis_lbl(benannt(new QLabel(this), "ergebnis_lbl")),
      fortschritt_bar(benannt(new QProgressBar(this), "fortschritt_bar")),
      ergebnis_tbl(benannt(new QTableView(this), "ergebnis_tbl")),
      öffnen_cmd(benannt(new QPushButton(QStringLiteral("Traum &öffnen"), this), "öffnen_cmd")),
      schließen_cmd(benannt(new QPushButton(QStringLiteral("Sch&ließen"), this), "schließen_cmd")),
      sitzung_(sitzung), modell_(new Ergebnismodell(this)), ordnung_(new Ergebnisordnung(this)),
      lauf_(*this, takt_ms, [this] { takt(); }) {
    setObjectName(QStringLiteral("Tagebuchsuche"));
    anordnen();

    ordnung_->setSourceModel(modell_);
    // Rows found while the search runs go below the others; the table is sorted when it ends.
    // Sorted in as they come, rows would jump about under the reader, and each batch would be
    // cut into as many insertions as it has rows.
    ordnung_->setDynamicSortFilter(false);
    ergebnis_tbl->setModel(ordnung_);
    ergebnis_tbl->setItemDelegateForColumn(static_cast<int>(Ergebnisspalte::auszug),
                                           new Auszugsdarstellung(ergebnis_tbl));
    ergebnis_tbl->setSortingEnabled(true);
    // The newest dreams first, as a diary is read back.
    ergebnis_tbl->sortByColumn(static_cast<int>(Ergebnisspalte::datum), Qt::DescendingOrder);
    // Widths in pixels; columns not named keep their default width, and the last one stretches to
    // fill the table.
    const std::pair<Ergebnisspalte, int> breiten[] = {
        {Ergebnisspalte::datum, 92},     {Ergebnisspalte::tag, 96},
        {Ergebnisspalte::ordner, 120},   {Ergebnisspalte::titel, 160},
        {Ergebnisspalte::traumart, 128}, {Ergebnisspalte::intensität, 86}};
    for (const auto& [spalte, breite] : breiten) {
        ergebnis_tbl->setColumnWidth(static_cast<int>(spalte), breite);
    }

    connect(suchen_cmd, &QPushButton::clicked, this, [this] { suchen(); });
    connect(abbrechen_cmd, &QPushButton::clicked, this, [this] { abbrechen(); });
    connect(öffnen_cmd, &QPushButton::clicked, this,
            [this] { öffnen(ergebnis_tbl->currentIndex().row()); });
    connect(schließen_cmd, &QPushButton::clicked, this, [this] { schließen(); });
    connect(ergebnis_tbl, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { öffnen(index.row()); });
    // Open is only enabled while a row is selected.
    connect(ergebnis_tbl->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { knöpfe_setzen(); });
    // The filter catches Enter in the table, see eventFilter.
    ergebnis_tbl->installEventFilter(this);

    // An empty state marked finished hides the progress bar; the label text it sets is then
    // replaced by the hint.
    stand_zeigen({}, true);
    ergebnis_lbl->setText(QStringLiteral("Gib Suchbegriffe ein oder wähle Filter und drücke "
                                         "\"Suchen\". Ohne beides werden alle Träume gezeigt."));
    knöpfe_setzen();

    // screen() can be null; the window then stays where it was placed.
    if (const QScreen* bildschirm = screen()) {
        move(bildschirm->availableGeometry().center() - rect().center());
    }
}

// Stopped in the body, so no beat of lauf_ runs takt while the members it uses are being
// destroyed.
Tagebuchsuche::~Tagebuchsuche() {
    lauf_.anhalten();
}

void Tagebuchsuche::anordnen() {
    setWindowTitle(titel);
    // A dialog frame with title, close and maximize buttons and no others.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    // Not modal; only the opener is locked, through sperre_ in zeigen_über.
    setModal(false);
    setSizeGripEnabled(true);

    suchbegriffe_lbl->setBuddy(suchbegriffe_txt);
    suchbegriffe_txt->setAccessibleName(QStringLiteral("Suchbegriffe"));
    suchbegriffe_txt->setPlaceholderText(QStringLiteral("Wörter aus Titel, Traumzeichen, "
                                                        "Gefühl oder Beschreibung"));
    // Enter in the window starts a search, except in the table, whose filter takes Enter first.
    suchen_cmd->setDefault(true);
    for (QPushButton* knopf : {suchen_cmd, abbrechen_cmd, öffnen_cmd, schließen_cmd}) {
        knopf->setMinimumWidth(110);
        knopf->setMinimumHeight(30);
    }
    auto* suchzeile = new QHBoxLayout;
    suchzeile->addWidget(suchbegriffe_lbl);
    // Stretch 1: the query field takes the width the buttons leave.
    suchzeile->addWidget(suchbegriffe_txt, 1);
    suchzeile->addWidget(suchen_cmd);
    suchzeile->addWidget(abbrechen_cmd);

    filter_anordnen();

    ergebnis_lbl->setWordWrap(true);
    ergebnis_lbl->setBuddy(ergebnis_tbl);
    fortschritt_bar->setTextVisible(false);
    fortschritt_bar->setFixedWidth(160);
    fortschritt_bar->setAccessibleName(QStringLiteral("Fortschritt der Suche"));
    auto* ergebniszeile = new QHBoxLayout;
    ergebniszeile->addWidget(ergebnis_lbl, 1);
    ergebniszeile->addWidget(fortschritt_bar);

    ergebnis_tbl->setAccessibleName(QStringLiteral("Gefundene Träume"));
    ergebnis_tbl->setSelectionBehavior(QAbstractItemView::SelectRows);
    ergebnis_tbl->setSelectionMode(QAbstractItemView::SingleSelection);
    ergebnis_tbl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons; the arrows move from row to row.
    ergebnis_tbl->setTabKeyNavigation(false);
    ergebnis_tbl->setAlternatingRowColors(true);
    ergebnis_tbl->setWordWrap(false);
    ergebnis_tbl->verticalHeader()->hide();
    ergebnis_tbl->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    ergebnis_tbl->horizontalHeader()->setStretchLastSection(true);
    ergebnis_tbl->horizontalHeader()->setHighlightSections(false);

    auto* knöpfe = new QHBoxLayout;
    knöpfe->addStretch(1);
    knöpfe->addWidget(öffnen_cmd);
    knöpfe->addWidget(schließen_cmd);

    // Given the window, this layout is installed on it; the inner layouts become its children as
    // they are added.
    auto* gesamt = new QVBoxLayout(this);
    gesamt->setContentsMargins(14, 14, 14, 14);
    gesamt->setSpacing(10);
    gesamt->addLayout(suchzeile);
    gesamt->addWidget(groß_klein_chk);
    gesamt->addWidget(filter_frm);
    gesamt->addLayout(ergebniszeile);
    gesamt->addWidget(ergebnis_tbl, 1);
    gesamt->addLayout(knöpfe);

    setMinimumSize(820, 520);
    resize(1040, 680);
}

void Tagebuchsuche::filter_anordnen() {
    for (QLineEdit* datum : {datum_von_txt, datum_bis_txt}) {
        datum->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
        // Ten characters, the length of TT.MM.JJJJ; the width is measured on one digit more, plus
        // 16 pixels for the frame.
        datum->setMaxLength(10);
        datum->setFixedWidth(datum->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) +
                             16);
    }
    // "Alle" is index 0, which anfrage_lesen reads as no filter; every other index is the text of
    // one entry.
    traumart_cmb->addItem(QStringLiteral("Alle"));
    traumart_cmb->addItems(textliste(traumarten()));
    gefühl_cmb->addItem(QStringLiteral("Alle"));
    gefühl_cmb->addItems(textliste(gefühle()));
    // "beliebig" at index 0, then 0 to 10 at indices 1 to 11; anfrage_lesen takes index - 1, so
    // index 4 is intensity 3.
    for (QComboBox* stufe : {intensität_von_cmb, intensität_bis_cmb}) {
        stufe->addItem(QStringLiteral("beliebig"));
        stufe->addItems(zahlenliste(0, 10));
    }
    traumzeichen_txt->setPlaceholderText(QStringLiteral("z.B. Fliegen"));

    beschriften(datum_von_lbl, datum_von_txt, QStringLiteral("Datum von"));
    beschriften(datum_bis_lbl, datum_bis_txt, QStringLiteral("Datum bis"));
    beschriften(traumart_lbl, traumart_cmb, QStringLiteral("Art des Traumes"));
    beschriften(gefühl_lbl, gefühl_cmb, QStringLiteral("Gefühl"));
    beschriften(intensität_von_lbl, intensität_von_cmb, QStringLiteral("Intensivität von"));
    beschriften(intensität_bis_lbl, intensität_bis_cmb, QStringLiteral("Intensivität bis"));
    beschriften(traumzeichen_lbl, traumzeichen_txt, QStringLiteral("Traumzeichen"));

    // Columns 0 to 3 hold the date and intensity pairs, 5 and 6 kind and feeling, 8 and 9 the
    // signs; 4 and 7 stay empty as 18-pixel gaps, and 9 takes the spare width.
    auto* raster = new QGridLayout(filter_frm);
    raster->setHorizontalSpacing(8);
    raster->setVerticalSpacing(8);
    raster->addWidget(datum_von_lbl, 0, 0);
    raster->addWidget(datum_von_txt, 0, 1);
    raster->addWidget(datum_bis_lbl, 0, 2);
    raster->addWidget(datum_bis_txt, 0, 3);
    raster->addWidget(intensität_von_lbl, 1, 0);
    raster->addWidget(intensität_von_cmb, 1, 1);
    raster->addWidget(intensität_bis_lbl, 1, 2);
    raster->addWidget(intensität_bis_cmb, 1, 3);
    raster->setColumnMinimumWidth(4, 18);
    raster->addWidget(traumart_lbl, 0, 5);
    raster->addWidget(traumart_cmb, 0, 6);
    raster->addWidget(gefühl_lbl, 1, 5);
    raster->addWidget(gefühl_cmb, 1, 6);
    raster->setColumnMinimumWidth(7, 18);
    raster->addWidget(traumzeichen_lbl, 0, 8);
    raster->addWidget(traumzeichen_txt, 0, 9);
    raster->setColumnStretch(9, 1);

    // Tab goes through the filters as they are read, row by row.
    QWidget* const reihe[] = {groß_klein_chk,     datum_von_txt,    datum_bis_txt,
                              traumart_cmb,       traumzeichen_txt, intensität_von_cmb,
                              intensität_bis_cmb, gefühl_cmb,       ergebnis_tbl};
    // Each neighbouring pair is chained, so Tab follows the array from the check box to the table.
    for (std::size_t i = 1; i < std::size(reihe); ++i) {
        setTabOrder(reihe[i - 1], reihe[i]);
    }
}

// A field is set only when the default gives a value; otherwise it keeps what it holds.
void Tagebuchsuche::zeigen_über(QWidget& öffner, const Suchvorgabe& vorgabe) {
    öffner_ = &öffner;
    if (!vorgabe.traumzeichen.empty()) {
        traumzeichen_txt->setText(zu_qstring(vorgabe.traumzeichen));
    }
    if (!vorgabe.wörter.empty()) {
        suchbegriffe_txt->setText(zu_qstring(vorgabe.wörter));
    }
    // In the form the field asks for, which the search reads back to the same day.
    const auto datum = [](QLineEdit* feld, const std::optional<Kalendertag>& tag) {
        if (tag) {
            // Without leading zeros, e.g. 5.3.2008, the form that the error message of
            // anfrage_lesen gives as example.
            feld->setText(QStringLiteral("%1.%2.%3").arg(tag->tag).arg(tag->monat).arg(tag->jahr));
        }
    };
    datum(datum_von_txt, vorgabe.datum_von);
    datum(datum_bis_txt, vorgabe.datum_bis);
    show();
    raise();
    activateWindow();
    // Locks the opener until schließen or übergeben gives it back.
    sperre_.sperren(öffner);
    suchbegriffe_txt->setFocus(Qt::OtherFocusReason);
    // Searches right away with the fields just set, after the window is shown.
    if (vorgabe.sofort_suchen) {
        suchen();
    }
}

// Reads the fields in the order words, dates, kind, feeling, intensities, signs; at the first
// invalid one it tells the user, puts the focus there and returns nullopt, so no search starts on
// a half-read query.
std::optional<Suchanfrage> Tagebuchsuche::anfrage_lesen() {
    Suchanfrage anfrage;
    // nullopt when the trimmed text has a character that aus_qstring cannot convert; the message
    // quotes the untrimmed text.
    const auto text_von = [this](QLineEdit* feld) -> std::optional<std::string> {
        auto text = aus_qstring(feld->text().trimmed());
        if (!text) {
            sitzung_.meldung(QStringLiteral("\"%1\" enthält Zeichen, die in keinem Traum stehen "
                                            "können.\rBitte ändere die Eingabe.")
                                 .arg(feld->text()),
                             Symbol::information, Knöpfe::ok, titel);
            feld->setFocus(Qt::OtherFocusReason);
        }
        return text;
    };
    // Outer nullopt: the field is invalid and the user has been told; inner nullopt: the field is
    // empty, so no date filter. Text that kalendertag cannot read as a day gets the error.
    const auto datum_von = [&](QLineEdit* feld) -> std::optional<std::optional<Kalendertag>> {
        const auto text = text_von(feld);
        if (!text) {
            return std::nullopt;
        }
        if (text->empty()) {
            return std::optional<Kalendertag>();
        }
        const auto tag = kalendertag(*text);
        if (!tag) {
            sitzung_.meldung(QStringLiteral("\"%1\" ist kein Datum des Kalenders.\rBitte gib es "
                                            "als Tag.Monat.Jahr ein, z.B. 5.3.2008.")
                                 .arg(feld->text().trimmed()),
                             Symbol::fehler, Knöpfe::ok, titel);
            feld->setFocus(Qt::OtherFocusReason);
            feld->selectAll();
            return std::nullopt;
        }
        return std::optional<Kalendertag>(tag);
    };

    const auto wörter = text_von(suchbegriffe_txt);
    if (!wörter) {
        return std::nullopt;
    }
    anfrage.wörter = *wörter;
    anfrage.groß_klein = groß_klein_chk->isChecked();
    const auto von = datum_von(datum_von_txt);
    if (!von) {
        return std::nullopt;
    }
    const auto bis = datum_von(datum_bis_txt);
    if (!bis) {
        return std::nullopt;
    }
    anfrage.datum_von = *von;
    anfrage.datum_bis = *bis;
    // Equal dates pass; only a from-date after the to-date is refused.
    if (*von && *bis && **von > **bis) {
        sitzung_.meldung(QStringLiteral("Das erste Datum liegt nach dem zweiten.\rBitte gib den "
                                        "Zeitraum vom früheren zum späteren Tag an."),
                         Symbol::fehler, Knöpfe::ok, titel);
        datum_von_txt->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    if (traumart_cmb->currentIndex() > 0) {
        // A combo text that cannot be converted becomes an empty filter, that is any.
        anfrage.traumart = aus_qstring(traumart_cmb->currentText()).value_or(std::string());
    }
    if (gefühl_cmb->currentIndex() > 0) {
        anfrage.gefühl = aus_qstring(gefühl_cmb->currentText()).value_or(std::string());
    }
    if (intensität_von_cmb->currentIndex() > 0) {
        anfrage.intensität_von = intensität_von_cmb->currentIndex() - 1;
    }
    if (intensität_bis_cmb->currentIndex() > 0) {
        anfrage.intensität_bis = intensität_bis_cmb->currentIndex() - 1;
    }
    const auto zeichen = text_von(traumzeichen_txt);
    if (!zeichen) {
        return std::nullopt;
    }
    anfrage.traumzeichen = *zeichen;
    return anfrage;
}

// The query is read before the running search is stopped, so an invalid input leaves the current
// search and its rows as they are.
void Tagebuchsuche::suchen() {
    const auto anfrage = anfrage_lesen();
    if (!anfrage) {
        return;
    }
    lauf_.anhalten();
    modell_->leeren();
    // The first dream found and the end are shown at once, not at the next beat.
    lauf_.starten([baum = sitzung_.baum(), benutzer = sitzung_.zustand.aktueller_benutzer,
                   anfrage = *anfrage](Suchauftrag& auftrag, const auto& wecken) {
        // Runs on the search thread; baum, benutzer and anfrage were copied in, so later changes
        // to the session or the fields do not reach this search.
        Suchlauf lauf;
        lauf.fäden = lesefäden;
        lauf.abbrechen = [&] { return auftrag.abbrechen.load(std::memory_order_relaxed); };
        bool erster = true;
        lauf.treffer = [&](Suchtreffer&& treffer) {
            // The row is built here, on the search thread, and the lock is held only for the push.
            Ergebniszeile zeile = ergebniszeile(std::move(treffer));
            {
                const std::lock_guard sperre(auftrag.m);
                auftrag.neu.push_back(std::move(zeile));
            }
            // Only the first hit wakes the window; the rest wait for the next beat.
            if (std::exchange(erster, false)) {
                wecken();
            }
        };
        lauf.fortschritt = [&](const Tagebuchstand& stand) {
            const std::lock_guard sperre(auftrag.m);
            auftrag.stand = stand;
        };
        const Suchbericht bericht = tagebuch_durchsuchen(baum, benutzer, anfrage, lauf);
        {
            const std::lock_guard sperre(auftrag.m);
            auftrag.ende = bericht;
        }
        wecken();
    });
    // Shows "Suche läuft: 0 Träume gefunden (in 0 Ordnern durchsucht)" with the bar, until the
    // first beat.
    stand_zeigen({}, false);
    knöpfe_setzen();
}

void Tagebuchsuche::abbrechen() {
    // The thread stops at the next file; what it found until then is still shown.
    lauf_.abbrechen();
    // Takes what was found so far at once, without waiting for the next beat.
    takt();
}

bool Tagebuchsuche::läuft() const {
    return lauf_.läuft();
}

void Tagebuchsuche::abwarten() {
    lauf_.abwarten();
}

// Swaps the new rows out under the lock and appends them outside it, so the search thread waits
// only for a swap. Until the report is there it only shows progress; with it, the run is stopped,
// the table sorted once (dynamic sorting is off) and the final state shown.
void Tagebuchsuche::takt() {
    Suchauftrag* auftrag = lauf_.auftrag();
    if (!auftrag) {
        return;
    }
    std::vector<Ergebniszeile> neu;
    Tagebuchstand stand;
    std::optional<Suchbericht> ende;
    {
        const std::lock_guard sperre(auftrag->m);
        neu.swap(auftrag->neu);
        stand = auftrag->stand;
        ende = auftrag->ende;
    }
    modell_->anhängen(std::move(neu));
    if (!ende) {
        stand_zeigen(stand, false);
        return;
    }
    lauf_.anhalten();
    ordnung_->sort(ordnung_->sortColumn(), ordnung_->sortOrder());
    stand_zeigen(ende->stand, true);
    knöpfe_setzen();
    // Reported once, here, when the report says the folder list could not be read.
    if (ende->stand.ordnerliste_unlesbar) {
        sitzung_.meldung(QStringLiteral("Die Liste deiner Ordner konnte nicht gelesen werden!"),
                         Symbol::fehler, Knöpfe::ok, titel);
    }
}

// Counts the rows in the table, so the number agrees with what is shown.
void Tagebuchsuche::stand_zeigen(const Tagebuchstand& stand, bool fertig) {
    QString text = gefunden_text(modell_->rowCount(), stand.ordner_gelesen);
    if (!fertig) {
        text = QStringLiteral("Suche läuft: ") + text;
    } else if (stand.abgebrochen) {
        text = QStringLiteral("Suche abgebrochen: ") + text;
    }
    if (stand.keine_träume > 0) {
        text += QStringLiteral(". ") + übersprungen_text(stand.keine_träume);
    }
    ergebnis_lbl->setText(text);
    fortschritt_bar->setVisible(!fertig);
    // With no folders the range would be 0 to 0, which QProgressBar shows as a busy indicator; at
    // least 1 keeps a plain bar.
    fortschritt_bar->setRange(0, std::max(stand.ordner_gesamt, 1));
    fortschritt_bar->setValue(stand.ordner_fertig);
}

void Tagebuchsuche::knöpfe_setzen() {
    // Cancel only while a search runs.
    abbrechen_cmd->setEnabled(läuft());
    öffnen_cmd->setEnabled(ergebnis_tbl->selectionModel()->hasSelection());
}

void Tagebuchsuche::öffnen(int zeile) {
    // Also catches -1 from an invalid current index when no row is current.
    if (zeile < 0 || zeile >= ordnung_->rowCount()) {
        return;
    }
    // The table shows the sorted proxy; its row is mapped to the model's row before the model is
    // read.
    const int quelle = ordnung_->mapToSource(ordnung_->index(zeile, 0)).row();
    const std::string ordner = modell_->zeile(quelle).ordner;
    const std::string dateiname = modell_->zeile(quelle).dateiname;
    Programmzustand& zustand = sitzung_.zustand;
    // On a dream that cannot be read the user has been told why, and nothing changed: the
    // search stays open for another one.
    if (!traum_in_editor_laden(sitzung_,
                               sitzung_.baum().traumordner_von(zustand.aktueller_benutzer, ordner),
                               dateiname)) {
        return;
    }
    // A save then writes the dream back into its own folder, with the question before
    // overwriting it.
    zustand.aktueller_ordner = ordner;
    übergeben();
}

void Tagebuchsuche::übergeben() {
    lauf_.anhalten();
    // Copied to locals, as entladen marks this window for deletion; the QPointer becomes null if
    // the opener is deleted.
    Sitzung& sitzung = sitzung_;
    const QPointer<QWidget> öffner = öffner_;
    Form1& editor = sitzung.fenster<Form1>();
    // Deleted only once the current event is over: the lock can still give the opener back.
    sitzung.entladen(*this);
    // Opened from the editor: only its lock is given back.
    if (öffner.data() == &editor) {
        sperre_.freigeben(editor);
        return;
    }
    // From any other window the editor takes the place of the hub, as "Traum ansehen" does.
    if (öffner && öffner.data() != sitzung.geladen<Form3>()) {
        öffner->setEnabled(true);
        öffner->close();
    }
    if (Form3* bibliothek = sitzung.geladen<Form3>()) {
        sitzung.entladen(*bibliothek);
    }
    editor.show();
    editor.setEnabled(true);
    editor.activateWindow();
}

void Tagebuchsuche::schließen() {
    // Stops the run before the window is unloaded; the opener is given back only if it still
    // exists.
    lauf_.anhalten();
    sitzung_.entladen(*this);
    if (öffner_) {
        sperre_.freigeben(*öffner_);
    }
}

void Tagebuchsuche::reject() {
    // Escape, which QDialog routes to reject, cancels a running search first and closes the window
    // only when nothing runs.
    if (läuft()) {
        abbrechen();
    } else {
        schließen();
    }
}

void Tagebuchsuche::closeEvent(QCloseEvent* ereignis) {
    // However the window system closes it, the opener is given back.
    ereignis->ignore();
    schließen();
}

void Tagebuchsuche::showEvent(QShowEvent* ereignis) {
    // The base event comes first, so the window's handle exists when it is made transient below;
    // with no handle on either side nothing is set.
    QDialog::showEvent(ereignis);
    // It stays over the window that opened it.
    if (öffner_ && öffner_->window()->windowHandle() && windowHandle()) {
        windowHandle()->setTransientParent(öffner_->window()->windowHandle());
    }
}

bool Tagebuchsuche::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == ergebnis_tbl && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Enter opens the dream of the row; it must not reach the window, where it would search.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            öffnen(ergebnis_tbl->currentIndex().row());
            return true;
        }
    }
    // Every other event goes on as usual.
    return QDialog::eventFilter(ziel, ereignis);
}

Tagebuchsuche& tagebuchsuche_öffnen(Sitzung& sitzung, QWidget& öffner, const Suchvorgabe& vorgabe) {
    // sitzung.fenster gives the window; zeigen_über fills it from the default, shows it and may
    // start the search.
    Tagebuchsuche& suche = sitzung.fenster<Tagebuchsuche>();
    suche.zeigen_über(öffner, vorgabe);
    return suche;
}

} // namespace velmora
