/*
 * Runs the diary export from the library window. export_starten asks for a target folder, refuses
 * one inside the data tree, reads the user's folder list and makes a fresh export folder, then
 * mit_fortschritt hands the list to tagebuch_exportieren under a window-modal progress dialog. The
 * progress callback updates the dialog, lets Qt process events so "Abbrechen" can be clicked, and
 * asks the export to stop once it was. The returned Exportbericht selects one of three closing
 * messages, and abschlusstext builds the one for a finished export. png_aus is passed to the
 * export as its picture converter.
 */
#include "export/ui/export_start.h"

#include "export/diary_export.h"
#include "export/export_folder.h"
#include "pictures/ui/picture_io.h"
#include "platform/text.h"
#include "session/ui/session.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>

#include <filesystem>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The path's bytes are decoded with Qt's file name codec and shown with the platform's separators,
// for example backslashes on Windows.
QString gezeigter_pfad(const fs::path& pfad) {
    return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(pfad.string())));
}

// The chooser starts in the documents folder when the platform names one that exists, and
// otherwise in the home folder.
QString startordner() {
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !dokumente.isEmpty() && QDir(dokumente).exists() ? dokumente : QDir::homePath();
}

// The singular is used only for exactly one: anzahl(0, "Bild", "Bilder") gives "0 Bilder", and
// anzahl(1, …) gives "1 Bild".
QString anzahl(int n, const QString& eins, const QString& viele) {
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? eins : viele);
}

// Runs the export under a progress dialog over `fenster`; the dialog is modal to it, so the
// library takes no input while the export reads its tree.
Exportbericht mit_fortschritt(Sitzung& sitzung, QWidget& fenster, std::vector<Exportordner> ordner,
                              const fs::path& exportordner, const Kalendertag& heute) {
    // The total is the dialog's maximum. With no dreams the range is 0 to 0, which Qt shows as a
    // busy indicator.
    const int gesamt = anzahl_träume(ordner);
    QProgressDialog fortschritt(QStringLiteral("Träume werden exportiert …"),
                                QStringLiteral("Abbrechen"), 0, gesamt, &fenster);
    fortschritt.setObjectName(QStringLiteral("Exportfortschritt"));
    // The cancel button the dialog made for "Abbrechen" gets a name of its own, so it can be found
    // by name.
    fortschritt.findChild<QPushButton*>()->setObjectName(QStringLiteral("abbrechen_cmd"));
    fortschritt.setWindowTitle(exporttitel);
    fortschritt.setWindowModality(Qt::WindowModal);
    // Without these two settings, reaching the maximum would reset and hide the dialog before the
    // export returns. It stays until hide() below.
    fortschritt.setAutoReset(false);
    fortschritt.setAutoClose(false);
    // With a minimum duration of 0 the dialog appears at once instead of after Qt's default delay.
    fortschritt.setMinimumDuration(0);
    fortschritt.setMinimumWidth(360);
    fortschritt.show();

    Exportwerkzeuge werkzeuge;
    werkzeuge.als_png = png_aus;
    // The callback is called with the dreams done and the total, and it returns whether to go on.
    // For example, 3 of 12 reads "3 von 12 Träumen exportiert". processEvents repaints the dialog
    // and delivers a click on "Abbrechen", so wasCanceled turns true on the next call.
    werkzeuge.weiter = [&fortschritt](int erledigt, int alle) {
        fortschritt.setLabelText(
            QStringLiteral("%1 von %2 exportiert")
                .arg(erledigt)
                .arg(anzahl(alle, QStringLiteral("Traum"), QStringLiteral("Träumen"))));
        fortschritt.setValue(erledigt);
        QApplication::processEvents();
        return !fortschritt.wasCanceled();
    };
    const Exportbericht bericht =
        tagebuch_exportieren(sitzung.baum(), sitzung.zustand.aktueller_benutzer, std::move(ordner),
                             exportordner, heute, werkzeuge);
    // The dialog is hidden before the closing message box appears over the window.
    fortschritt.hide();
    return bericht;
}

} // namespace

// A single arg call with three strings fills all placeholders in one pass, so a "%1" inside the
// folder path is not replaced again. Example: 12 dreams and 1 picture give "12 Träume und 1
// Bild.". Each note on damaged files or unreadable pictures is added only when its count is above
// zero, in the singular for exactly one.
QString abschlusstext(const Exportbericht& bericht, const QString& ordner) {
    QString text =
        QStringLiteral("Dein Tagebuch wurde exportiert:\r%1 und %2.\r\r"
                       "Es liegt im Ordner\r%3\r"
                       "Öffne darin \"index.html\" mit einem Browser.")
            .arg(anzahl(bericht.träume, QStringLiteral("Traum"), QStringLiteral("Träume")),
                 anzahl(bericht.bilder, QStringLiteral("Bild"), QStringLiteral("Bilder")), ordner);
    if (bericht.beschädigt == 1) {
        text += QStringLiteral("\r\r1 Traumdatei konnte nicht gelesen werden; im "
                               "Inhaltsverzeichnis steht sie als \"beschädigt\".");
    } else if (bericht.beschädigt > 1) {
        text += QStringLiteral("\r\r%1 Traumdateien konnten nicht gelesen werden; im "
                               "Inhaltsverzeichnis stehen sie als \"beschädigt\".")
                    .arg(bericht.beschädigt);
    }
    if (bericht.bilder_unlesbar == 1) {
        text += QStringLiteral("\r\r1 Bild konnte nicht gelesen werden; sein Traum steht ohne "
                               "Bild im Export.");
    } else if (bericht.bilder_unlesbar > 1) {
        text += QStringLiteral("\r\r%1 Bilder konnten nicht gelesen werden; ihre Träume stehen "
                               "ohne Bild im Export.")
                    .arg(bericht.bilder_unlesbar);
    }
    return text;
}

// The bytes are wrapped for reading, not copied. A picture als_png cannot turn into PNG gives
// nullopt, and the size comes from the decoded image.
std::optional<Pngbild> png_aus(const std::string& bilddaten) {
    const QImage bild =
        bild_aus_daten(QByteArray::fromRawData(bilddaten.data(), qsizetype(bilddaten.size())));
    const auto png = als_png(bild);
    if (!png) {
        return std::nullopt;
    }
    return Pngbild{png->toStdString(), bild.width(), bild.height()};
}

// Each check comes before anything is written. The folder list is read before the export folder is
// made, so a failed listing leaves no empty folder behind.
void export_starten(Sitzung& sitzung, QWidget& fenster) {
    const QString gewählt = sitzung.dialoge().ordner_wählen(
        QStringLiteral("Zielordner für den Export wählen"), startordner());
    // An empty choice ends here without a message.
    if (gewählt.isEmpty()) {
        return;
    }
    // encodeName gives the chosen folder as local file name bytes, the form the file system
    // functions take.
    const fs::path ziel(QFile::encodeName(gewählt).toStdString());
    if (liegt_im_datenbaum(ziel, sitzung.baum())) {
        sitzung.meldung(QStringLiteral("In den Datenordner von Velmora kann nicht exportiert "
                                       "werden!\rBitte wähle einen Ordner außerhalb von "
                                       "\"Raderez\"."),
                        Symbol::fehler, Knöpfe::ok, exporttitel);
        return;
    }
    const std::string& benutzer = sitzung.zustand.aktueller_benutzer;
    auto ordner = tagebuch_auflisten(sitzung.baum(), benutzer);
    if (!ordner) {
        sitzung.meldung(QStringLiteral("Die Liste deiner Ordner konnte nicht gelesen werden!\r"
                                       "Es wurde nichts exportiert."),
                        Symbol::fehler, Knöpfe::ok, exporttitel);
        return;
    }
    // Today's local date names the export folder and is handed on to the export.
    const QDate datum = QDate::currentDate();
    const Kalendertag heute{datum.year(), datum.month(), datum.day()};
    const auto exportordner = exportordner_anlegen(ziel, benutzer, heute);
    if (!exportordner) {
        sitzung.meldung(QStringLiteral("Im Ordner \"%1\" kann kein Export angelegt werden!\r"
                                       "Bitte wähle einen Ordner, in den du schreiben darfst.")
                            .arg(QDir::toNativeSeparators(gewählt)),
                        Symbol::fehler, Knöpfe::ok, exporttitel);
        return;
    }
    const Exportbericht bericht =
        mit_fortschritt(sitzung, fenster, std::move(*ordner), *exportordner, heute);
    // The shown path is made once and used by all three messages.
    const QString pfad = gezeigter_pfad(*exportordner);
    switch (bericht.ausgang) {
    case Exportausgang::fertig:
        sitzung.meldung(abschlusstext(bericht, pfad), Symbol::information, Knöpfe::ok, exporttitel);
        return;
    // Both a cancel and a write error leave the partly written folder in place, so the message
    // names it for the user to delete.
    case Exportausgang::abgebrochen:
        sitzung.meldung(QStringLiteral("Der Export wurde abgebrochen.\rDer Ordner\r%1\r"
                                       "ist unvollständig; du kannst ihn löschen.\r\r"
                                       "Endet Velmora mitten in einem Export, bleibt ebenso "
                                       "ein unvollständiger Ordner zurück, den du löschen kannst.")
                            .arg(pfad),
                        Symbol::warnung, Knöpfe::ok, exporttitel);
        return;
    case Exportausgang::schreibfehler:
        sitzung.meldung(QStringLiteral("Der Export konnte nicht vollständig geschrieben werden!"
                                       "\rDer Ordner\r%1\rist unvollständig; du kannst ihn "
                                       "löschen.")
                            .arg(pfad),
                        Symbol::fehler, Knöpfe::ok, exporttitel);
        return;
    }
}

} // namespace velmora
