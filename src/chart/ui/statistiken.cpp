/*
 * Builds and runs the monthly chart window. The constructor builds the month-choice frame, the
 * legend, the axis labels and one clickable Balken per day on a Zeichenfläche, and every control
 * is placed in twips through fläche_->platzieren. Command1 refills verlauf_ for the typed month
 * and year from the session's tree and current user, and balken_zeigen then moves, recolours,
 * relabels and shows or hides each bar from it. zeigen_über locks the opening window through
 * sperre_. entladen, reached from "Zurück" or a window-system close, hands the window to the
 * session and releases that lock.
 */
#include "chart/ui/statistiken.h"

#include "chart/ui/chart_bar.h"
#include "chart/ui/drawing_area.h"
#include "platform/text.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/controls.h"
#include "session/ui/session.h"
#include "store/date_form.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace velmora {

using namespace diagramm;

namespace {

// The two frames below the drawing area, in twips: the month choice on the left, the legend on
// the right.
constexpr int rahmen_oben = 4920;
constexpr int rahmen_höhe = 2160;
constexpr int monatswahl_links = 120;
constexpr int monatswahl_breite = 4800;
constexpr int legende_links = 5040;
// The legend stops 120 twips short of the inner width, the margin the month choice keeps on the
// left: the month frame runs from 120 to 120 + 4800 = 4920, a 120-twip gap before the legend
// starts at 5040.
constexpr int legende_breite = innenbreite - 120 - legende_links;

// Bars and legend swatches both take their colour from here, so a bar and its legend entry always
// show the same RGB triple from hintergrund.
QColor qt_farbe(Balkenfarbe farbe) {
    const Rgb rgb = hintergrund(farbe);
    return QColor(rgb.rot, rgb.grün, rgb.blau);
}

// An editable combo box that keeps what the user typed: no completion, no new list entries.
void einrichten(QComboBox& box, const QStringList& einträge, const QString& text) {
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::NoInsert);
    box.setCompleter(nullptr);
    box.addItems(einträge);
    // After addItems an editable box shows its first entry, such as "1". Clearing the index first
    // lets the design text stand in the field with no entry selected.
    box.setCurrentIndex(-1);
    box.setEditText(text);
    // The box and the field typed into are announced by the design text, whatever is typed.
    vorlesename(&box, text);
    // Wide enough for the design text as well as for the entries.
    box.setMinimumContentsLength(static_cast<int>(text.size()));
}

QLabel* beschriftung(const QString& text, QWidget* eltern, Qt::Alignment ausrichtung) {
    auto* label = new QLabel(text, eltern);
    label->setAlignment(ausrichtung);
    return label;
}

QLabel* farbfeld(const QColor& farbe, QWidget* eltern) {
    auto* feld = new QLabel(eltern);
    // The swatch sits in a grid layout rather than being placed in twips, so its size is given in
    // pixels.
    feld->setFixedSize(14, 14);
    feld->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid #000000;").arg(farbe.name()));
    return feld;
}

} // namespace

QString hilfe_text() {
    return QStringLiteral("Diese Grafik verdeutlicht dein Traumverhalten innerhalb eines Monats.\r"
                          "Klicke auf einen farbigen Traumbalken, um Informationen über den Traum "
                          "zu erhalten");
}

// The frame pointers start null and are filled by monatswahl_anlegen and legende_anlegen. These
// must run before the connects below use Option1 and Command1, and before the lambda's use of
// Combo2 and Combo3.
Statistiken::Statistiken(Sitzung& sitzung)
    : zurück_cmd(benannt(menuBar()->addAction(QStringLiteral("Zurück")), "zurück_cmd")),
      hilfe_cmd(benannt(menuBar()->addAction(QStringLiteral("Hilfe")), "hilfe_cmd")),
      Frame2(nullptr), Option1(nullptr), Label38(nullptr), Combo2(nullptr), Combo3(nullptr),
      Command1(nullptr), Frame1(nullptr), sitzung_(sitzung), fläche_(new Zeichenfläche(this)) {
    setObjectName(QStringLiteral("Statistiken"));
    setWindowTitle(QStringLiteral("Statistiken"));
    // A fixed dialog border without close, minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setCentralWidget(fläche_);

    monatswahl_anlegen();
    legende_anlegen();
    achsen_beschriften();
    // Day `tag` goes to punkt_[tag - 1], so day 1 is slot 0 and day 31 slot 30. The lambda
    // captures `tag` by value, so each bar reports its own day.
    for (int tag = 1; tag <= tage; ++tag) {
        auto* balken = new Balken(tag, fläche_);
        punkt_[static_cast<std::size_t>(tag - 1)] = balken;
        connect(balken, &QAbstractButton::clicked, this, [this, tag] { punkt_Click(tag); });
    }
    // Places the bars from verlauf_ as it stands before any month is chosen.
    balken_zeigen();

    connect(zurück_cmd, &QAction::triggered, this, [this] { entladen(); });
    connect(hilfe_cmd, &QAction::triggered, this, [this] { hilfe_cmd_Click(); });
    connect(Option1, &QRadioButton::clicked, this, [this] {
        Combo2->setEnabled(true);
        Combo3->setEnabled(true);
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // Sized only after every child exists, so the hint covers the menu bar and the drawing area.
    // Without a primary screen the window keeps its default position.
    setFixedSize(sizeHint());
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        bildschirm->availableGeometry()));
    }
}

void Statistiken::monatswahl_anlegen() {
    Frame2 = benannt(new QGroupBox(fläche_), "Frame2");
    fläche_->platzieren(*Frame2, monatswahl_links, rahmen_oben, monatswahl_breite, rahmen_höhe);
    Option1 = benannt(new QRadioButton(Frame2), "Option1");
    Label38 = benannt(
        new QLabel(QStringLiteral("Von welchem Monat soll ein Verlauf angezeigt werden?"), Frame2),
        "Label38");
    Combo2 = benannt(new QComboBox(Frame2), "Combo2");
    Combo3 = benannt(new QComboBox(Frame2), "Combo3");
    Command1 = benannt(new QPushButton(QStringLiteral("Verlauf anzeigen"), Frame2), "Command1");

    // Alone in its frame, an option button would turn itself off at a second click.
    (new QButtonGroup(Frame2))->addButton(Option1);
    Option1->setChecked(true);
    // The radio button has no text of its own, so it is announced by the question beside it.
    Option1->setAccessibleName(Label38->text());
    Label38->setWordWrap(true);
    Label38->setBuddy(Combo2);
    einrichten(*Combo2, zahlenliste(1, 12), QStringLiteral("Monat"));
    einrichten(*Combo3, zahlenliste(erstes_jahr, letztes_jahr()), QStringLiteral("Jahr"));
    // Enter presses the button when it has the focus, as Space does.
    Command1->setAutoDefault(true);

    // Row 0 holds the button and the question spanning columns 1 to 3; row 1 holds month, year and
    // the button. Spare width goes to column 3 and spare height to the empty row 2, so the
    // controls stay at the top.
    auto* raster = new QGridLayout(Frame2);
    raster->addWidget(Option1, 0, 0, Qt::AlignTop);
    raster->addWidget(Label38, 0, 1, 1, 3);
    raster->addWidget(Combo2, 1, 1);
    raster->addWidget(Combo3, 1, 2);
    raster->addWidget(Command1, 1, 3);
    raster->setColumnStretch(3, 1);
    raster->setRowStretch(2, 1);
}

void Statistiken::legende_anlegen() {
    Frame1 = benannt(new QGroupBox(QStringLiteral("Legende"), fläche_), "Frame1");
    fläche_->platzieren(*Frame1, legende_links, rahmen_oben, legende_breite, rahmen_höhe);
    auto* raster = new QGridLayout(Frame1);
    raster->setVerticalSpacing(2);
    raster->setHorizontalSpacing(6);

    // The five axis lines fill rows 0 to 4 of column 0.
    const QString achsen[] = {
        QStringLiteral("X-Achse = Tag"),
        QStringLiteral("Y-Achse = Intensivität (Durchschnitt)"),
        QStringLiteral("0 = Kein intensives Träumen"),
        QStringLiteral("5 = Mittel intensives Träumen"),
        QStringLiteral("10 = Sehr intensives Träumen (Albträume u.ä.)"),
    };
    int zeile = 0;
    for (const QString& text : achsen) {
        raster->addWidget(new QLabel(text, Frame1), zeile++, 0);
    }

    auto* farbbedeutungen = new QLabel(QStringLiteral("Farbbedeutungen:"), Frame1);
    QFont unterstrichen = farbbedeutungen->font();
    unterstrichen.setUnderline(true);
    farbbedeutungen->setFont(unterstrichen);
    // The heading spans columns 2 and 3 of row 0, so the colour rows start beside the second axis
    // line. Column 1 is kept at least 12 pixels wide as a gap.
    raster->addWidget(farbbedeutungen, 0, 2, 1, 2);
    const std::pair<QColor, QString> farben[] = {
        {palette().color(QPalette::WindowText), QStringLiteral("= Kein Traum")},
        {qt_farbe(Balkenfarbe::grün), QStringLiteral("= Trübtraum")},
        {qt_farbe(Balkenfarbe::orange), QStringLiteral("= Präluzider Traum")},
        {qt_farbe(Balkenfarbe::rot), QStringLiteral("= Klartraum")},
    };
    // The four colours fill rows 1 to 4, leaving zeile at 5. Row 5 stays empty, and row 6 takes
    // the spare height.
    zeile = 1;
    for (const auto& [farbe, text] : farben) {
        raster->addWidget(farbfeld(farbe, Frame1), zeile, 2);
        raster->addWidget(new QLabel(text, Frame1), zeile++, 3);
    }
    raster->setColumnMinimumWidth(1, 12);
    raster->setColumnStretch(3, 1);
    raster->setRowStretch(zeile + 1, 1);
}

// The X label is centred on the x axis's height and the Y label on the y axis's position. Each
// value n from 0 to höchster_wert is centred on wert_mitte_y(n), and each day number sits under
// its bar at balken_links(tag) with the bar's width.
void Statistiken::achsen_beschriften() {
    fläche_->platzieren(*beschriftung(QStringLiteral("X"), fläche_, Qt::AlignCenter),
                        x_buchstabe_links, x_achse_y - beschriftungshöhe / 2, buchstabenbreite,
                        beschriftungshöhe);
    fläche_->platzieren(*beschriftung(QStringLiteral("Y"), fläche_, Qt::AlignCenter),
                        y_achse_x - buchstabenbreite / 2, y_buchstabe_oben, buchstabenbreite,
                        beschriftungshöhe);
    for (int n = 0; n <= höchster_wert; ++n) {
        fläche_->platzieren(
            *beschriftung(QString::number(n), fläche_, Qt::AlignLeft | Qt::AlignVCenter),
            werte_links, wert_mitte_y(n) - beschriftungshöhe / 2, wertebreite, beschriftungshöhe);
    }
    for (int tag = 1; tag <= tage; ++tag) {
        fläche_->platzieren(*beschriftung(QString::number(tag), fläche_, Qt::AlignCenter),
                            balken_links(tag), tage_oben, balkenbreite, beschriftungshöhe);
    }
}

// at() throws std::out_of_range for a day outside 1 to tage; day 0 wraps to the largest index and
// throws too.
Balken& Statistiken::punkt(int tag) const {
    return *punkt_.at(static_cast<std::size_t>(tag - 1));
}

void Statistiken::balken_zeigen() {
    for (int tag = 1; tag <= tage; ++tag) {
        const Balkenzustand& zustand = verlauf_[static_cast<std::size_t>(tag - 1)];
        Balken& balken = punkt(tag);
        // Left edge and width match the day label below; top and height come from the day's state,
        // in twips.
        fläche_->platzieren(balken, balken_links(tag), zustand.oben, balkenbreite, zustand.höhe);
        balken.farbe_setzen(qt_farbe(zustand.farbe));
        balken.inhalt_setzen(zu_qstring(zustand.text));
        // Hidden bars are still moved, recoloured and relabelled, so showing one later needs
        // nothing else.
        balken.setVisible(zustand.sichtbar);
    }
}

void Statistiken::zeigen_über(QWidget& öffner) {
    show();
    raise();
    activateWindow();
    // öffner_ is a QPointer: if the opener is destroyed first, entladen finds it null and frees
    // nothing.
    öffner_ = &öffner;
    sperre_.sperren(öffner);
}

void Statistiken::Command1_Click() {
    // The texts go as typed, not only list entries. The bars are redrawn from the filled verlauf_
    // afterwards.
    verlauf_anzeigen(verlauf_, sitzung_.baum(), sitzung_.zustand.aktueller_benutzer,
                     aus_qstring(Combo2->currentText()), aus_qstring(Combo3->currentText()));
    balken_zeigen();
}

void Statistiken::punkt_Click(int tag) {
    // Shows the text balken_zeigen gave the bar from that day's state.
    sitzung_.meldung(punkt(tag).inhalt(), Symbol::keins, Knöpfe::ok, QString());
}

void Statistiken::hilfe_cmd_Click() {
    sitzung_.meldung(hilfe_text(), Symbol::keins, Knöpfe::ok, QString());
}

void Statistiken::entladen() {
    // Deleted only once the current event is over, so the window can still free its opener.
    sitzung_.entladen(*this);
    if (öffner_) {
        sperre_.freigeben(*öffner_);
    }
}

void Statistiken::closeEvent(QCloseEvent* ereignis) {
    // No close box, but the window system can still close the window (Alt+F4): that leaves it
    // like "Zurück", so the library is never left disabled.
    ereignis->ignore();
    // The event is ignored so that the session does the unloading, through the same path as
    // "Zurück".
    entladen();
}

void statistiken_öffnen(Sitzung& sitzung, QWidget& öffner) {
    sitzung.fenster<Statistiken>().zeigen_über(öffner);
}

} // namespace velmora
