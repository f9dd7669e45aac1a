#include "pictures/ui/bild.h"

#include "editor/ui/form1.h"
#include "pictures/picture_fitting.h"
#include "pictures/ui/common_dialog_form.h"
#include "pictures/ui/picture_box.h"
#include "pictures/ui/picture_io.h"
#include "platform/file_system.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/controls.h"
#include "session/ui/session.h"
#include "store/picture_file.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace velmora {

namespace {

// The window is laid out in pixels: 1024 x 768, the display box at 120, 600 twips and at first
// 15135 x 10815 twips, all at 15 twips to the pixel.
constexpr QSize fenstergröße{1024, 768};
constexpr QPoint anzeige_ecke{8, 40};
constexpr QSize anzeige_anfangsgröße{1009, 721};

const QString grüner_knopf =
    QStringLiteral("QPushButton { background: #2e9d4f; color: white; border: 1px solid #1d6b35;"
                   " border-radius: 4px; padding: 4px 12px; %1 }"
                   "QPushButton:hover { background: #37b35c; }"
                   "QPushButton:pressed { background: #237a3d; }"
                   "QPushButton:focus { border: 2px solid #f3d98b; }");
const QString roter_knopf =
    QStringLiteral("QPushButton { background: #c62828; color: white; border: 1px solid #8e1b1b;"
                   " border-radius: 4px; font-weight: bold; font-size: 15px; }"
                   "QPushButton:hover { background: #dc3b3b; }"
                   "QPushButton:pressed { background: #a01f1f; }"
                   "QPushButton:focus { border: 2px solid #f3d98b; }");

void grenze_einrichten(QScrollBar& leiste, int maximum) {
    // Reached with Tab like any other control: the arrow keys then move the limit by the small
    // step, Page Up and Page Down by the large one. A scroll bar turns its keys round, for the
    // page below that Page Down shows; a limit grows with the right arrow and Page Up.
    leiste.setFocusPolicy(Qt::StrongFocus);
    leiste.setInvertedControls(false);
    leiste.setRange(100, maximum);
    leiste.setSingleStep(2);
    leiste.setPageStep(10);
    leiste.setValue(100);
}

void mittig(QWidget& fenster) {
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        fenster.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fenster.size(),
                                                bildschirm->availableGeometry()));
    }
}

} // namespace

Bild::Bild(Sitzung& sitzung)
    : laden(benannt(new QPushButton(QStringLiteral("Bild laden"), this), "laden")),
      Speichern(benannt(new QPushButton(QStringLiteral("Speichern"), this), "Speichern")),
      HScroll1{benannt(new QScrollBar(Qt::Horizontal, this), "HScroll1(0)"),
               benannt(new QScrollBar(Qt::Horizontal, this), "HScroll1(1)")},
      Label2(benannt(new QLabel(QStringLiteral("X"), this), "Label2")),
      Label3(benannt(new QLabel(QStringLiteral("Y"), this), "Label3")),
      Zurück_cmd(benannt(new QPushButton(QStringLiteral("X"), this), "Zurück_cmd")),
      Picture1(benannt(new Bildfeld(this), "Picture1")),
      Picture2(benannt(new Bildfeld(this), "Picture2")), sitzung_(sitzung) {
    setObjectName(QStringLiteral("Bild"));
    // A tool window stays out of the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Bild"));
    setFixedSize(fenstergröße);
    setAutoFillBackground(true);
    // Only the window's own controls: a message box shown over this window is its child and
    // would take the light label colour onto its own light ground.
    setStyleSheet(QStringLiteral("QWidget#Bild { background: #1f2027; }"
                                 "#Bild > QLabel { color: #e8e8ee; font-weight: bold; }"
                                 "#Bild > QScrollBar { border: 2px solid transparent; }"
                                 "#Bild > QScrollBar:focus { border-color: #f3d98b; }"));

    laden->setGeometry(8, 6, 120, 28);
    laden->setStyleSheet(grüner_knopf.arg(QString()));
    Speichern->setGeometry(136, 6, 120, 28);
    Speichern->setStyleSheet(grüner_knopf.arg(QStringLiteral("font-weight: bold;")));
    Speichern->hide();

    Label2->setGeometry(284, 6, 16, 28);
    HScroll1[0]->setGeometry(302, 11, 300, 18);
    grenze_einrichten(*HScroll1[0], 1024);
    Label3->setGeometry(624, 6, 16, 28);
    HScroll1[1]->setGeometry(642, 11, 300, 18);
    grenze_einrichten(*HScroll1[1], 768);

    // "X" and "Y" say enough beside the bars and on the close button for the eye, nothing for the
    // ear.
    Label2->setBuddy(HScroll1[0]);
    vorlesename(HScroll1[0], QStringLiteral("Breite"));
    Label3->setBuddy(HScroll1[1]);
    vorlesename(HScroll1[1], QStringLiteral("Höhe"));
    vorlesename(Zurück_cmd, QStringLiteral("Zurück"));

    Zurück_cmd->setGeometry(fenstergröße.width() - 8 - 34, 4, 34, 32);
    Zurück_cmd->setStyleSheet(roter_knopf);
    Zurück_cmd->hide();

    Picture1->selbst_anpassen(true);
    Picture1->hide();
    Picture2->setGeometry(QRect(anzeige_ecke, anzeige_anfangsgröße));
    Picture2->setAutoFillBackground(true);
    QPalette anzeige = Picture2->palette();
    anzeige.setColor(QPalette::Window, QColor(0x2b, 0x2c, 0x35));
    Picture2->setPalette(anzeige);

    // Enter presses the button that has the focus, as Space does.
    for (QPushButton* knopf : {laden, Speichern, Zurück_cmd}) {
        knopf->setAutoDefault(true);
    }

    for (QScrollBar* leiste : HScroll1) {
        // valueChanged also comes while the thumb is dragged, and not for a value that stays.
        connect(leiste, &QScrollBar::valueChanged, this, [this] { einpassen(); });
    }
    connect(laden, &QPushButton::clicked, this, [this] {
        auto& auswahl = sitzung_.fenster<CommonDialogForm>();
        auswahl.show();
        auswahl.raise();
        auswahl.activateWindow();
    });
    connect(Speichern, &QPushButton::clicked, this, [this] { speichern_und_ausblenden(); });
    connect(Zurück_cmd, &QPushButton::clicked, this, [this] { zurück(); });

    mittig(*this);
}

void Bild::zeigen() {
    // A tool window is not given the keyboard by every window system when it appears; the
    // editor below is disabled, so without this no key would reach anything.
    show();
    raise();
    activateWindow();
}

void Bild::einpassen() {
    const QImage& quelle = Picture1->bild();
    const auto größe = eingepasste_größe(HScroll1[0]->value(), HScroll1[1]->value(), quelle.width(),
                                         quelle.height());
    if (!größe) {
        return;
    }
    Picture2->gestreckt_zeichnen(quelle, QSize(größe->breite, größe->höhe));
}

bool Bild::in_bildfelder_laden(const std::string& pfad) {
    const auto gelesen = bilddatei_lesen(pfad);
    if (!gelesen) {
        return false;
    }
    // Decoded straight from the bytes read: a picture file may take a hundred megabytes.
    const QImage bild = bild_aus_daten(
        QByteArray::fromRawData(gelesen.inhalt.data(), qsizetype(gelesen.inhalt.size())));
    if (bild.isNull()) {
        return false;
    }
    Picture2->bild_setzen(bild);
    Picture1->bild_setzen(bild);
    return true;
}

bool Bild::ausgewählte_datei_laden(const QString& pfad) {
    if (pfad.isEmpty()) {
        Picture1->bild_setzen(QImage());
        Picture2->bild_setzen(QImage());
        return false;
    }
    const QImage bild = bild_aus_datei(pfad);
    if (bild.isNull()) {
        return false;
    }
    Picture1->bild_setzen(bild);
    Picture2->bild_setzen(bild);
    return true;
}

bool Bild::hat_bild() const {
    return !Picture2->bild().isNull();
}

bool Bild::bild_speichern(const std::string& pfad) {
    const auto bmp = als_bmp(Picture2->bild());
    return bmp && dateisystem::datei_schreiben(
                      pfad, std::string_view(bmp->constData(), std::size_t(bmp->size())));
}

void Bild::speichern_und_ausblenden() {
    const bool gelungen = traum_mit_bild_speichern(sitzung_);
    auswahl_schließen();
    hide();
    editor_freigeben();
    // A failed save has told the user why; it must not be followed by a report of success.
    if (gelungen) {
        sitzung_.meldung(QStringLiteral("Vorgang abgeschlossen"), Symbol::warnung, Knöpfe::ok,
                         QString());
    }
}

void Bild::zurück() {
    auswahl_schließen();
    sitzung_.entladen(*this);
    editor_freigeben();
}

void Bild::editor_freigeben() {
    // The editor takes the keyboard again at once: the window that had it is gone, and not every
    // window system hands the activation on by itself.
    if (Form1* editor = sitzung_.geladen<Form1>()) {
        editor->freigeben();
    }
}

void Bild::auswahl_schließen() {
    // The chooser belongs to this window's save; it must not stay up once the window is gone.
    if (auto* auswahl = sitzung_.geladen<CommonDialogForm>()) {
        sitzung_.entladen(*auswahl);
    }
}

void Bild::closeEvent(QCloseEvent* ereignis) {
    // The window has no close box, but the window system can still close it (Alt+F4). That ends
    // it like "X", so the editor is never left disabled; a save in progress is dropped.
    ereignis->ignore();
    zurück();
}

void bildansicht_zeigen(Sitzung& sitzung) {
    if (Form1* editor = sitzung.geladen<Form1>()) {
        editor->sperren();
    }
    Bild& bild = sitzung.fenster<Bild>();
    bild.zeigen();
    bild.laden->hide();
    bild.Speichern->hide();
    bild.Zurück_cmd->show();
    const auto& zustand = sitzung.zustand;
    if (!ist_sicherer_name(zustand.aktueller_benutzer) ||
        !ist_sicherer_name(zustand.aktuelles_bild)) {
        return;
    }
    const std::string pfad =
        sitzung.baum().bilddatei(zustand.aktueller_benutzer, zustand.aktuelles_bild);
    if (dateisystem::datei_existiert(pfad)) {
        bild.in_bildfelder_laden(pfad);
    }
}

} // namespace velmora
