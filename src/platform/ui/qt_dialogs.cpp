#include "platform/ui/qt_dialogs.h"

#include "platform/ui/accessibility.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>

namespace velmora {
namespace {

// Our texts break lines with a lone carriage return; Qt lays out only line feeds.
QString zeilen(const QString& text) {
    QString ergebnis = text;
    ergebnis.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ergebnis.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return ergebnis;
}

QMessageBox::Icon qt_symbol(Symbol symbol) {
    switch (symbol) {
    case Symbol::fehler:
        return QMessageBox::Critical;
    case Symbol::information:
        return QMessageBox::Information;
    case Symbol::frage:
        return QMessageBox::Question;
    case Symbol::warnung:
        return QMessageBox::Warning;
    case Symbol::keins:
        break;
    }
    return QMessageBox::NoIcon;
}

// An empty caption stays empty: Qt would fill an empty title with the application's name, so the
// title is a blank. A screen reader would announce that blank as the box's name; it hears the
// program's name instead.
void titel_setzen(QWidget& box, const QString& titel) {
    box.setWindowTitle(titel.isEmpty() ? QStringLiteral(" ") : titel);
    box.setAccessibleName(titel.isEmpty() ? programmtitel : QString());
}

// Qt's folder dialog writes the folders visited into a settings file of the user's home
// (~/.config/QtProject.conf) when it closes, chosen or cancelled; no switch turns that off. The
// toolkit's settings of this process are sent below a device that cannot hold a folder, so it
// finds nothing to read and can write nothing, not even as the administrator.
void keine_einstellungsdateien() {
    const QString nirgends = QStringLiteral("/dev/null");
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, nirgends);
    }
}

// What Qt's folder dialog tells a screen reader. The boxes beside "Suchen in:" and "Dateityp:" had
// no name, so the folder or the type they show was announced; they take their labels' texts. Its
// two buttons get object names, as every control of ours has.
void benennen(QFileDialog& box) {
    for (const auto& [label, auswahl] :
         {std::pair{"lookInLabel", "lookInCombo"}, std::pair{"fileTypeLabel", "fileTypeCombo"}}) {
        auto* beschriftung = box.findChild<QLabel*>(QLatin1String(label));
        auto* liste = box.findChild<QComboBox*>(QLatin1String(auswahl));
        if (beschriftung && liste) {
            beschriftung->setBuddy(liste);
            vorlesename(liste, beschriftung->text());
        }
    }
    // Its list and its detail view take turns in one place; Qt reports the files of the hidden
    // one as shown.
    if (auto* ansichten = box.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))) {
        const auto markieren = [ansichten] {
            for (int i = 0; i < ansichten->count(); ++i) {
                vorlesern_zeigen(ansichten->widget(i),
                                 ansichten->widget(i) == ansichten->currentWidget());
            }
        };
        markieren();
        QObject::connect(ansichten, &QStackedWidget::currentChanged, ansichten, markieren);
    }
    if (auto* knöpfe = box.findChild<QDialogButtonBox*>()) {
        for (auto [rolle, name] : {std::pair{QDialogButtonBox::AcceptRole, "auswählen_cmd"},
                                   std::pair{QDialogButtonBox::RejectRole, "abbrechen_cmd"}}) {
            for (QAbstractButton* knopf : knöpfe->buttons()) {
                if (knöpfe->buttonRole(knopf) == rolle) {
                    knopf->setObjectName(QString::fromUtf8(name));
                }
            }
        }
    }
}

} // namespace

QtDialoge::QtDialoge() {
    keine_einstellungsdateien();
}

Antwort QtDialoge::meldung(const QString& text, Symbol symbol, Knöpfe knöpfe,
                           const QString& titel) {
    QMessageBox box(qt_symbol(symbol), titel, zeilen(text),
                    knöpfe == Knöpfe::ja_nein ? QMessageBox::Yes | QMessageBox::No
                                              : QMessageBox::Ok,
                    QApplication::activeWindow());
    if (auto* ja = box.button(QMessageBox::Yes)) {
        ja->setText(QStringLiteral("&Ja"));
    }
    if (auto* nein = box.button(QMessageBox::No)) {
        nein->setText(QStringLiteral("&Nein"));
    }
    titel_setzen(box, titel);
    const int ergebnis = box.exec();
    if (knöpfe == Knöpfe::ok) {
        return Antwort::ok;
    }
    return ergebnis == QMessageBox::Yes ? Antwort::ja : Antwort::nein;
}

QString QtDialoge::eingabe(const QString& aufforderung, const QString& titel,
                           const QString& vorgabe) {
    QInputDialog box(QApplication::activeWindow());
    titel_setzen(box, titel);
    box.setLabelText(zeilen(aufforderung));
    box.setTextValue(vorgabe);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (box.exec() != QDialog::Accepted) {
        return {};
    }
    return box.textValue();
}

QString QtDialoge::ordner_wählen(const QString& titel, const QString& start) {
    QFileDialog box(QApplication::activeWindow(), titel, start);
    // Before anything else is set: the desktop's own dialog would add the folder to its list of
    // recently used places.
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setFileMode(QFileDialog::Directory);
    box.setOption(QFileDialog::ShowDirsOnly);
    box.setAcceptMode(QFileDialog::AcceptOpen);
    // What the platform's own dialog does not bring in the user's language.
    box.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    box.setLabelText(QFileDialog::FileName, QStringLiteral("Ordner:"));
    box.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    box.setLabelText(QFileDialog::Accept, QStringLiteral("Auswählen"));
    box.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    benennen(box);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        return {};
    }
    return box.selectedFiles().front();
}

} // namespace velmora
