#include "platform/ui/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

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
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        return {};
    }
    return box.selectedFiles().front();
}

} // namespace velmora
