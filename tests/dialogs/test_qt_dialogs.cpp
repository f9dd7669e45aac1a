/*
 * Tests QtDialoge, the Qt side of the program's dialog seam: messages, yes/no questions, input
 * boxes, folder choice and German texts for Qt's own widgets. Each test gives sobald_offen a
 * handler that receives the open modal box, records what the box shows and closes it by a click or
 * a reject, so the blocking call returns an answer that can be checked. The program's "\r" line
 * breaks appear as "\n". An empty caption is shown as a single blank, while the accessible name
 * falls back to the program title.
 */
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/qt_texts.h"
#include "support/modal_boxes.h"
#include "support/qt_printers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::sobald_offen;

namespace {

// Returns the box's accessible name, which is what a screen reader announces, or an empty text
// when Qt offers no accessibility interface for the box.
QString vorgelesener_name(QWidget& box) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&box);
    return zugang ? zugang->text(QAccessible::Name) : QString();
}

// The text must match exactly, mnemonic "&" included. Returns nullptr when no button has that
// text.
QAbstractButton* knopf_mit_text(QWidget& box, const QString& text) {
    for (auto* knopf : box.findChildren<QAbstractButton*>()) {
        if (knopf->text() == text) {
            return knopf;
        }
    }
    return nullptr;
}

} // namespace

TEST(QtDialoge, AMessageShowsEachCrPartOnALineAndTheCaptionAsGiven) {
    struct Fall {
        QString titel;
        QString gezeigter_titel;
        QString vorgelesener_titel;
    };
    // An empty caption must not fall back to the program's name that Qt would put there; a
    // screen reader, which would announce the blank, hears the program's name.
    for (const Fall& fall :
         {Fall{QStringLiteral("Fehler"), QStringLiteral("Fehler"), QStringLiteral("Fehler")},
          Fall{programmtitel, programmtitel, programmtitel},
          Fall{QString(), QStringLiteral(" "), programmtitel}}) {
        SCOPED_TRACE(fall.titel.toStdString());
        QString text, titel, vorgelesen;
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        // The handler is armed before meldung, because meldung blocks until the box is closed.
        sobald_offen([&](QWidget& box) {
            auto& meldung = dynamic_cast<QMessageBox&>(box);
            text = meldung.text();
            titel = meldung.windowTitle();
            vorgelesen = vorgelesener_name(box);
            symbol = meldung.icon();
            // Clicking Ok ends the box's loop, so meldung returns Antwort::ok.
            meldung.button(QMessageBox::Ok)->click();
        });
        QtDialoge dialoge;
        EXPECT_EQ(dialoge.meldung(QStringLiteral("Erste Zeile\rZweite Zeile"), Symbol::fehler,
                                  Knöpfe::ok, fall.titel),
                  Antwort::ok);
        // The "\r" in the text sent becomes "\n" in the box.
        EXPECT_EQ(text, QStringLiteral("Erste Zeile\nZweite Zeile"));
        EXPECT_EQ(titel, fall.gezeigter_titel);
        EXPECT_EQ(vorgelesen, fall.vorgelesener_titel);
        // Symbol::fehler is shown with Qt's Critical icon.
        EXPECT_EQ(symbol, QMessageBox::Critical);
    }
}

TEST(QtDialoge, AQuestionAnswersWithTheGermanButtonPressedAndNoOnEscape) {
    struct Fall {
        QString knopf; // empty: the box is left with Escape
        Antwort antwort;
    };
    for (const Fall& fall :
         {Fall{QStringLiteral("&Ja"), Antwort::ja}, Fall{QStringLiteral("&Nein"), Antwort::nein},
          Fall{QString(), Antwort::nein}}) {
        SCOPED_TRACE(fall.knopf.toStdString());
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        bool beide_knöpfe = false;
        sobald_offen([&](QWidget& box) {
            auto& meldung = dynamic_cast<QMessageBox&>(box);
            symbol = meldung.icon();
            // Both buttons are looked up before the box is closed, while they still exist.
            beide_knöpfe = knopf_mit_text(box, QStringLiteral("&Ja")) &&
                           knopf_mit_text(box, QStringLiteral("&Nein"));
            if (fall.knopf.isEmpty()) {
                // reject is what Escape triggers, and for a yes/no question it yields
                // Antwort::nein.
                meldung.reject();
            } else if (auto* knopf = knopf_mit_text(box, fall.knopf)) {
                knopf->click();
            }
        });
        QtDialoge dialoge;
        EXPECT_EQ(dialoge.meldung(QStringLiteral("Traum wirklich speichern?"), Symbol::frage,
                                  Knöpfe::ja_nein, programmtitel),
                  fall.antwort);
        EXPECT_TRUE(beide_knöpfe);
        // Symbol::frage is shown with Qt's Question icon.
        EXPECT_EQ(symbol, QMessageBox::Question);
    }
}

TEST(QtDialoge, AnInputBoxGivesTheTypedTextOrTheEmptyTextWhenCancelled) {
    struct Fall {
        bool abbrechen;
        QString ergebnis;
        QString titel;
        QString gezeigter_titel;
        QString vorgelesener_titel;
    };
    const QString umbenennen = QStringLiteral("Umbenennen");
    for (const Fall& fall :
         {Fall{false, QStringLiteral("Albträume"), umbenennen, umbenennen, umbenennen},
          Fall{true, QString(), umbenennen, umbenennen, umbenennen},
          Fall{false, QStringLiteral("Albträume"), QString(), QStringLiteral(" "),
               programmtitel}}) {
        SCOPED_TRACE(fall.abbrechen);
        SCOPED_TRACE(fall.titel.toStdString());
        QString aufforderung, titel, vorgelesen;
        sobald_offen([&](QWidget& box) {
            auto& eingabe = dynamic_cast<QInputDialog&>(box);
            aufforderung = eingabe.labelText();
            titel = eingabe.windowTitle();
            vorgelesen = vorgelesener_name(box);
            // The text is typed before either button is clicked, so the cancel case shows that
            // typed text is thrown away and the empty text is returned.
            box.findChild<QLineEdit*>()->setText(QStringLiteral("Albträume"));
            auto* knopf = knopf_mit_text(box, fall.abbrechen ? QStringLiteral("Abbrechen")
                                                             : QStringLiteral("OK"));
            ASSERT_NE(knopf, nullptr);
            knopf->click();
        });
        QtDialoge qt;
        // Default arguments come from the static type, so calling through Dialoge& uses the
        // defaults declared on the seam.
        Dialoge& dialoge = qt; // the default answer text is the seam's
        EXPECT_EQ(dialoge.eingabe(QStringLiteral("Gib den neuen Namen ein:\rz.B. 005_haustraum"),
                                  fall.titel),
                  fall.ergebnis);
        EXPECT_EQ(aufforderung, QStringLiteral("Gib den neuen Namen ein:\nz.B. 005_haustraum"));
        EXPECT_EQ(titel, fall.gezeigter_titel);
        EXPECT_EQ(vorgelesen, fall.vorgelesener_titel);
    }
}

TEST(QtDialoge, AFolderBoxGivesTheChosenFolderOrTheEmptyTextWhenCancelled) {
    QTemporaryDir start;
    ASSERT_TRUE(start.isValid());
    ASSERT_TRUE(QDir(start.path()).mkdir(QStringLiteral("Ablage")));
    const QString ablage = start.filePath(QStringLiteral("Ablage"));
    // Each pass first accepts a folder and then cancels, against the same start folder.
    for (const bool abbrechen : {false, true}) {
        SCOPED_TRACE(abbrechen);
        QString titel, ordner, auswählen, zurück;
        bool nur_ordner = false;
        bool eigener_dialog = false;
        sobald_offen([&](QWidget& box) {
            auto& wahl = dynamic_cast<QFileDialog&>(box);
            titel = wahl.windowTitle();
            // Both this path and the expected one go through absolutePath, so they compare in the
            // same form.
            ordner = wahl.directory().absolutePath();
            auswählen = wahl.labelText(QFileDialog::Accept);
            zurück = wahl.labelText(QFileDialog::Reject);
            // A folder-only box needs both Directory mode and ShowDirsOnly.
            nur_ordner = wahl.fileMode() == QFileDialog::Directory &&
                         wahl.testOption(QFileDialog::ShowDirsOnly);
            // Qt's own, with our German texts; the desktop's would remember the folder.
            eigener_dialog = wahl.testOption(QFileDialog::DontUseNativeDialog);
            if (abbrechen) {
                wahl.reject();
            } else {
                // The user goes into the folder and takes it.
                wahl.setDirectory(ablage);
                // QFileDialog declares accept protected, so the call goes through QDialog's public
                // accept. Because accept is virtual, the file dialog's own accept still runs and
                // takes the current folder.
                static_cast<QDialog&>(wahl).accept();
            }
        });
        QtDialoge dialoge;
        const QString gewählt =
            dialoge.ordner_wählen(QStringLiteral("Zielordner für den Export wählen"), start.path());
        // Cancelling returns an empty QString, and accepting returns the folder entered.
        EXPECT_EQ(gewählt, abbrechen ? QString() : ablage);
        EXPECT_EQ(titel, QStringLiteral("Zielordner für den Export wählen"));
        EXPECT_EQ(ordner, QDir(start.path()).absolutePath());
        EXPECT_EQ(auswählen, QStringLiteral("Auswählen"));
        EXPECT_EQ(zurück, QStringLiteral("Abbrechen"));
        EXPECT_TRUE(nur_ordner);
        EXPECT_TRUE(eigener_dialog);
    }
}

// The folder dialog is Qt's own where the platform has none: its columns, places and menus speak
// German once Qt's translations are loaded.
TEST(QtDialoge, QtsOwnTextsAreGerman) {
    const QFileSystemModel vorher;
    // Before the translator is installed, Qt's model gives its English header "Size".
    EXPECT_EQ(vorher.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Size"));
    // The translator is installed on the application and returned. The assertion's message treats
    // nullptr as Qt's translations not being installed.
    QTranslator* übersetzung = qt_texte_deutsch(*QCoreApplication::instance());
    ASSERT_NE(übersetzung, nullptr) << "Qt's translations are not installed";
    const QFileSystemModel modell;
    EXPECT_EQ(modell.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(modell.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Größe"));
    // The translator is removed and deleted, so the application is left with its English texts, as
    // the first check above expects.
    QCoreApplication::removeTranslator(übersetzung);
    delete übersetzung;
}
