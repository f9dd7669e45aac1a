#include "pictures/ui/common_dialog_form.h"

#include "pictures/chooser_lists.h"
#include "pictures/ui/bild.h"
#include "pictures/ui/picture_io.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/controls.h"
#include "session/ui/session.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>

namespace velmora {
namespace {

constexpr QSize vorschaugröße{220, 220};

const QString nicht_lesbar = QStringLiteral("Diese Datei lässt sich nicht als Bild lesen.");

} // namespace

CommonDialogForm::CommonDialogForm(Sitzung& sitzung)
    : Label2(benannt(new QLabel(QStringLiteral("Erlaubte Dateiendungen: jpg,bmp,gif,png"), this),
                     "Label2")),
      Drive1(benannt(new QComboBox(this), "Drive1")), Dir1(benannt(new QTreeView(this), "Dir1")),
      File1(benannt(new QListWidget(this), "File1")), Label1(benannt(new QLabel(this), "Label1")),
      Command1(benannt(new QPushButton(QStringLiteral("LADEN"), this), "Command1")),
      vorschau(benannt(new QLabel(this), "vorschau")), sitzung_(sitzung),
      ordnermodell_(new QFileSystemModel(this)) {
    setObjectName(QStringLiteral("CommonDialogForm"));
    setWindowTitle(QStringLiteral("Bild auswählen"));
    // Fixed border and a title, no close box, no minimise or maximise; a tool window stays out
    // of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);

    // The three lists look alike; the one that takes the keys must stand out. Only the window's
    // own controls, so no box shown over the window takes the frame.
    setStyleSheet(QStringLiteral("#CommonDialogForm > QComboBox:focus,"
                                 "#CommonDialogForm > QTreeView:focus,"
                                 "#CommonDialogForm > QListWidget:focus,"
                                 "#CommonDialogForm > QPushButton:focus"
                                 " { border: 2px solid #2f6fd0; border-radius: 3px; }"
                                 "#CommonDialogForm > #vorschau { color: #4a4a56;"
                                 " background: #f6f6f8; border: 1px solid #a9a9b3;"
                                 " padding: 10px; }"));

    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->hide();

    vorschau->setFixedSize(vorschaugröße);
    vorschau->setAlignment(Qt::AlignCenter);
    vorschau->setWordWrap(true);

    vorlesename(Drive1, QStringLiteral("Laufwerk"));
    vorlesename(Dir1, QStringLiteral("Ordner"));
    vorlesename(File1, QStringLiteral("Bilddateien"));
    vorlesename(vorschau, QStringLiteral("Vorschau"));

    for (const QString& wurzel : laufwerke()) {
        Drive1->addItem(wurzel, wurzel);
    }

    ordnermodell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    ordnermodell_->setReadOnly(true);
    ordnermodell_->setRootPath(QStringLiteral("/"));
    Dir1->setModel(ordnermodell_);
    for (int spalte = 1; spalte < ordnermodell_->columnCount(); ++spalte) {
        Dir1->hideColumn(spalte);
    }
    Dir1->header()->hide();
    Dir1->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* raster = new QGridLayout(this);
    raster->addWidget(Label2, 0, 0, 1, 3);
    raster->addWidget(Drive1, 1, 0);
    raster->addWidget(Dir1, 2, 0);
    raster->addWidget(File1, 1, 1, 2, 1);
    raster->addWidget(vorschau, 1, 2, 2, 1, Qt::AlignTop);
    raster->addWidget(Label1, 3, 0, 1, 3);
    raster->addWidget(Command1, 4, 0, 1, 3, Qt::AlignHCenter);
    raster->setColumnStretch(0, 1);
    raster->setColumnStretch(1, 1);
    Command1->setMinimumWidth(140);
    QFont fett = Command1->font();
    fett.setBold(true);
    Command1->setFont(fett);
    setFixedSize(800, 380);

    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { laufwerk_gewechselt(); });
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& aktuell) {
                const QString pfad = ordnermodell_->filePath(aktuell);
                if (!pfad.isEmpty() && pfad != ordner_ && !ordner_übernehmen(pfad)) {
                    ordner_setzen(ordner_);
                }
            });
    // The model reads folders in the background; the way down to the current folder can only be
    // opened once each step of it has been read, and the rows move when a folder is sorted.
    connect(ordnermodell_, &QFileSystemModel::directoryLoaded, this, [this](const QString& pfad) {
        if (nachführen_ && ordner_.startsWith(pfad)) {
            ordner_zeigen();
        }
    });
    connect(ordnermodell_, &QFileSystemModel::layoutChanged, this, [this] {
        if (nachführen_) {
            ordner_zeigen();
        }
    });
    Dir1->viewport()->installEventFilter(this);
    Dir1->installEventFilter(this);
    for (QScrollBar* leiste : {Dir1->verticalScrollBar(), Dir1->horizontalScrollBar()}) {
        connect(leiste, &QScrollBar::actionTriggered, this, [this] { nachführen_ = false; });
    }
    // A click or an arrow key chooses a file; the focus mark that Tab puts on the first file
    // chooses nothing, or "LADEN" would load a picture the user never picked.
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] { datei_angeklickt(); });
    connect(File1, &QListWidget::itemClicked, this, [this] { datei_angeklickt(); });
    connect(Command1, &QPushButton::clicked, this, [this] { laden_und_schließen(); });

    ordner_setzen(startordner(sitzung_.letzter_bildordner));
}

bool CommonDialogForm::ordner_setzen(const QString& ordner) {
    nachführen_ = true;
    return ordner_übernehmen(ordner);
}

bool CommonDialogForm::ordner_übernehmen(const QString& ordner) {
    if (!ist_lesbarer_ordner(ordner)) {
        return false;
    }
    ordner_ = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
    ordner_zeigen();
    laufwerk_anzeigen();
    dateien_auflisten();
    return true;
}

void CommonDialogForm::ordner_zeigen() {
    const QModelIndex index = ordnermodell_->index(ordner_);
    if (!index.isValid()) {
        return;
    }
    for (QModelIndex über = index.parent(); über.isValid(); über = über.parent()) {
        Dir1->expand(über);
    }
    Dir1->expand(index);
    const QSignalBlocker still(Dir1->selectionModel());
    Dir1->setCurrentIndex(index);
    // A folder set by the program is brought to the middle; one the user walked to in the list
    // stays where he sees it.
    Dir1->scrollTo(index, nachführen_ ? QAbstractItemView::PositionAtCenter
                                      : QAbstractItemView::EnsureVisible);
}

void CommonDialogForm::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Scrolled while the window was hidden, the list had no height to centre the folder in.
    ordner_zeigen();
}

bool CommonDialogForm::eventFilter(QObject* ziel, QEvent* ereignis) {
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        if (ziel == Dir1 || ziel == Dir1->viewport()) {
            nachführen_ = false;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void CommonDialogForm::laufwerk_gewechselt() {
    // A drive that cannot be read leaves the folder where it was; either way the drive list then
    // shows the drive of the folder.
    ordner_setzen(Drive1->currentData().toString());
    laufwerk_anzeigen();
}

void CommonDialogForm::laufwerk_anzeigen() {
    const QString wurzel = laufwerk_von(ordner_);
    int eintrag = Drive1->findData(wurzel);
    if (eintrag < 0) {
        eintrag = Drive1->findData(QStringLiteral("/"));
    }
    const QSignalBlocker still(Drive1);
    Drive1->setCurrentIndex(eintrag);
}

// Label1 keeps the path of the file clicked last, also in another folder: "LADEN" loads the
// picture the user chose, not whatever the folder now on view holds. The preview shows that
// picture too.
void CommonDialogForm::dateien_auflisten() {
    File1->clear();
    File1->addItems(bilddateien(ordner_));
}

void CommonDialogForm::datei_angeklickt() {
    if (const QListWidgetItem* eintrag = File1->currentItem(); eintrag && eintrag->isSelected()) {
        Label1->setText(pfad_in(ordner_, eintrag->text()));
        vorschau_zeigen();
    }
}

void CommonDialogForm::vorschau_zeigen() {
    const QImage bild = vorschau_aus_datei(Label1->text(), vorschau->contentsRect().size());
    if (bild.isNull()) {
        vorschau->setPixmap(QPixmap());
        vorschau->setText(nicht_lesbar);
        vorschau->setAccessibleDescription(nicht_lesbar);
    } else {
        vorschau->setText(QString());
        vorschau->setPixmap(QPixmap::fromImage(bild));
        vorschau->setAccessibleDescription(QFileInfo(Label1->text()).fileName());
    }
}

void CommonDialogForm::laden_und_schließen() {
    Bild& bild = sitzung_.fenster<Bild>();
    const QString pfad = Label1->text();
    bild.ausgewählte_datei_laden(pfad);
    // The next opening starts where this picture came from.
    if (!pfad.isEmpty()) {
        sitzung_.letzter_bildordner = QFileInfo(pfad).absolutePath();
    }
    // Each limit redraws only when its value really changes.
    bild.HScroll1[0]->setValue(800);
    bild.HScroll1[1]->setValue(600);
    gehen();
    bild.Speichern->show();
}

void CommonDialogForm::gehen() {
    sitzung_.entladen(*this);
    // The picture window takes the keyboard again: the window system may hand it to the disabled
    // editor below, where no key does anything.
    if (Bild* bild = sitzung_.geladen<Bild>(); bild && bild->isVisible()) {
        bild->activateWindow();
    }
}

void CommonDialogForm::closeEvent(QCloseEvent* ereignis) {
    ereignis->ignore();
    gehen();
}

void CommonDialogForm::reject() {
    gehen();
}

} // namespace velmora
