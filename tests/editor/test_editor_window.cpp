/*
 * Drives the editor window Form1 through a Sitzung built on a temporary program folder and
 * scripted dialogs. The tests check its texts, lists, input rules, shortcuts, focus order, layout
 * and the windows it hands over to. The fixture logs in user "anna" on folder "Flug" and creates
 * the folders and Ordner.exe before any test asks for the window. Messages go to ScriptedDialoge,
 * which records them and answers with scripted replies, so tests inspect dialoge.meldungen instead
 * of real boxes. Helpers imitate a mouse choice in a combo box and a single typed key.
 */
#include "editor/ui/form1.h"
#include "library/ui/form3.h"
#include "pictures/ui/bild.h"
#include "platform/file_system.h"
#include "session/ui/session.h"
#include "support/scripted_dialogs.h"
#include "support/temp_program_folder.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Collects every item text in order, so a whole list compares in one assertion.
QStringList einträge(const QComboBox* box) {
    QStringList liste;
    for (int i = 0; i < box->count(); ++i) {
        liste << box->itemText(i);
    }
    return liste;
}

// Builds the numbers from von to bis inclusive as text: zahlen(1, 12) gives "1" through "12",
// twelve items.
QStringList zahlen(int von, int bis) {
    QStringList liste;
    for (int i = von; i <= bis; ++i) {
        liste << QString::number(i);
    }
    return liste;
}

// A choice from the list, as the mouse makes it: the entry becomes current and the box reports it.
void wählen(QComboBox* box, const QString& text) {
    // An ASSERT in a helper returns only from the helper, so a missing entry records a failure but
    // the calling test carries on.
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, and the
    // window reacts to activated, so the signal is emitted here by hand.
    emit box->activated(index);
}

// One key press and release with the character it types.
void tippen(QWidget* ziel, Qt::Key taste, const QString& text,
            Qt::KeyboardModifiers umschalter = Qt::NoModifier) {
    // The typed text is passed explicitly, so the event carries the character the window checks;
    // Shift+Comma, for example, is sent as Key_Semicolon with ";".
    QTest::sendKeyEvent(QTest::Press, ziel, taste, text, umschalter);
    QTest::sendKeyEvent(QTest::Release, ziel, taste, text, umschalter);
}

class Editorfenster : public ::testing::Test {
  protected:
    // Members are built in declaration order, so dialoge and programmordner exist before sitzung
    // takes the folder's data tree, the dialogs and an empty callback.
    Editorfenster() : sitzung(Datenbaum(programmordner.pfad()), dialoge, [] {}) {
        sitzung.zustand.aktueller_benutzer = "anna";
        sitzung.zustand.aktueller_ordner = "Flug";
        programmordner.ordner("Raderez/anna/Traumordner/Flug");
        programmordner.ordner("Raderez/anna/Statistiken");
        programmordner.ordner("Raderez/anna/Bilder");
        programmordner.datei("Raderez/anna/Ordner.exe", "Flug\r\n");
    }
    // The destructor body runs before the members are destroyed, so test::aufräumen runs while the
    // session still exists.
    ~Editorfenster() override { test::aufräumen(); }

    // Returns the session's Form1. After sitzung.entladen or the Hauptmenü action it gives a newly
    // opened window, which the date and main menu tests rely on.
    Form1& editor() { return sitzung.fenster<Form1>(); }

    test::ScriptedDialoge dialoge;
    test::TempProgrammordner programmordner;
    Sitzung sitzung;
};

TEST_F(Editorfenster, OeffnetMitDenTextenUndListenDesEntwurfs) {
    Form1& f = editor();
    EXPECT_TRUE(f.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(f.Frame1->title(), QStringLiteral("Informationen"));
    EXPECT_EQ(f.Frame2->title(), QStringLiteral("Beschreibung"));

    const std::pair<QLabel*, QString> beschriftungen[] = {
        {f.Label1, QStringLiteral("Datum:")},
        {f.Label5, QStringLiteral("Tag:")},
        {f.Label7, QStringLiteral("Art des Traumes:")},
        {f.Label3, QStringLiteral("Intensivität des Träumens: (0 < 10)")},
        {f.Label4, QStringLiteral("Dominierendes Gefühl während des Träumens:")},
        {f.Label6, QStringLiteral("Traumzeichen:")},
    };
    for (const auto& [beschriftung, text] : beschriftungen) {
        EXPECT_EQ(beschriftung->text(), text) << beschriftung->objectName().toStdString();
    }
    EXPECT_EQ(f.Command6->text(), QStringLiteral("BILD ZU DIESEM TRAUM ANSEHEN"));

    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("Tag"));
    EXPECT_EQ(f.Combo2->currentText(), QStringLiteral("Monat"));
    EXPECT_EQ(f.Combo3->currentText(), QStringLiteral("Jahr"));
    EXPECT_EQ(f.Combo4->currentText(), QStringLiteral("Schriftgröße"));
    EXPECT_EQ(einträge(f.Combo1), zahlen(1, 31));
    EXPECT_EQ(einträge(f.Combo2), zahlen(1, 12));
    // The year list reaches this year, so a dream of today can be dated from the list.
    EXPECT_EQ(einträge(f.Combo3), zahlen(2000, QDate::currentDate().year()));
    EXPECT_EQ(einträge(f.Combo4), zahlen(8, 72));
    EXPECT_EQ(einträge(f.text_stimmung), zahlen(0, 10));
    EXPECT_EQ(einträge(f.text_traumart),
              (QStringList{QStringLiteral("Trübtraum"), QStringLiteral("Präluzider Traum"),
                           QStringLiteral("Klartraum")}));
    EXPECT_EQ(einträge(f.text_tag),
              (QStringList{QStringLiteral("Montag"), QStringLiteral("Dienstag"),
                           QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"),
                           QStringLiteral("Freitag"), QStringLiteral("Samstag"),
                           QStringLiteral("Sonntag")}));
    EXPECT_EQ(
        einträge(f.text_gefühl),
        (QStringList{QStringLiteral("Angst"), QStringLiteral("Verzweiflung"), QStringLiteral("Wut"),
                     QStringLiteral("Hass"), QStringLiteral("Freude"), QStringLiteral("Trauer"),
                     QStringLiteral("Liebe"), QStringLiteral("Neutral"), QStringLiteral("Anderes"),
                     QStringLiteral("Keines")}));
    // All eight lists are editable, yet none inserts typed text as a new item.
    for (QComboBox* box : {f.Combo1, f.Combo2, f.Combo3, f.Combo4, f.text_tag, f.text_traumart,
                           f.text_stimmung, f.text_gefühl}) {
        EXPECT_TRUE(box->isEditable()) << box->objectName().toStdString();
        EXPECT_EQ(box->insertPolicy(), QComboBox::NoInsert);
    }
    for (QComboBox* box : {f.text_tag, f.text_traumart, f.text_stimmung, f.text_gefühl}) {
        EXPECT_TRUE(box->currentText().isEmpty()) << box->objectName().toStdString();
    }

    // The date field is disabled and read-only; it is filled only from the three date lists or
    // from a shown entry.
    EXPECT_TRUE(f.text_datum->text().isEmpty());
    EXPECT_FALSE(f.text_datum->isEnabled());
    EXPECT_TRUE(f.text_datum->isReadOnly());
    EXPECT_EQ(f.text_titel->text(), QStringLiteral("001_traumtitel"));
    EXPECT_EQ(f.text_titel->toolTip(),
              QStringLiteral("Träume werden später alphabetisch angezeigt! Benenne die Dateien am "
                             "Besten so: 001_TraumtitelX1"));
    EXPECT_EQ(f.check_bild_speichern->text(), QStringLiteral("Bild zu diesem Traum speichern"));
    EXPECT_FALSE(f.check_bild_speichern->isChecked());
    EXPECT_TRUE(f.text_traum_beschreibung->toPlainText().isEmpty());
    EXPECT_DOUBLE_EQ(f.text_traum_beschreibung->font().pointSizeF(), 9.75);
    EXPECT_TRUE(f.text_traum_beschreibung->font().family().startsWith(QStringLiteral("Comic")));
    // isVisibleTo(&f) judges visibility relative to the window, so the check holds while the
    // window itself is not shown.
    EXPECT_FALSE(f.Command6->isVisibleTo(&f));
    EXPECT_FALSE(f.Command6->icon().isNull());

    EXPECT_EQ(f.Command2->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(f.Command2->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(f.Command3->text(), QStringLiteral("Hauptmenü"));
    EXPECT_EQ(f.Command4->text(), QStringLiteral("Info"));
    EXPECT_EQ(f.Command4->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(f.alle_traumdateien_durchsuchen_cmd->text(), QStringLiteral("Alle Träume"));
    EXPECT_EQ(f.diesen_traum_durchsuchen_cmd->text(), QStringLiteral("Diesen Traum"));
    EXPECT_EQ(f.diesen_traum_durchsuchen_cmd->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    EXPECT_EQ(f.traum_menue->title(), QStringLiteral("Traum"));
    EXPECT_EQ(f.durchsuchen_menue->title(), QStringLiteral("Durchsuchen"));
    EXPECT_TRUE(dialoge.meldungen.empty()) << "loading shows no message";
}

TEST_F(Editorfenster, DatumEntstehtAusDenDreiListen) {
    Form1& f = editor();
    wählen(f.Combo1, QStringLiteral("5"));
    // A list not yet chosen contributes its caption, so picking only day 5 gives "5.Monat.Jahr".
    EXPECT_EQ(f.text_datum->text(), QStringLiteral("5.Monat.Jahr"));
    wählen(f.Combo2, QStringLiteral("3"));
    wählen(f.Combo3, QStringLiteral("2008"));
    EXPECT_EQ(f.text_datum->text(), QStringLiteral("5.3.2008"));

    // A stored date is replaced by the first list choice, the others still show their captions.
    Traumeintrag gespeichert;
    gespeichert.datum = "12.11.2019";
    // This is the same window as f; unloading it makes the next editor() call open a new one.
    auto& neu = sitzung.fenster<Form1>();
    sitzung.entladen(neu);
    Form1& geöffnet = editor();
    geöffnet.eintrag_anzeigen(gespeichert);
    EXPECT_EQ(geöffnet.text_datum->text(), QStringLiteral("12.11.2019"));
    wählen(geöffnet.Combo2, QStringLiteral("7"));
    // A choice in any list rebuilds the date from the three lists' current texts. The shown
    // "12.11.2019" is dropped, and day and year fall back to their captions "Tag" and "Jahr".
    EXPECT_EQ(geöffnet.text_datum->text(), QStringLiteral("Tag.7.Jahr"));
}

// What the save takes from the description: every character as the box holds it, each line
// break (Enter or Shift+Enter) as CR LF.
TEST_F(Editorfenster, BeschreibungGehtZeichenGenauInDieEingabe) {
    Form1& f = editor();
    // A stored description with no-break spaces (Windows-1252 code 160), as an opening puts it.
    Traumeintrag gespeichert;
    // The literal is split because a hex escape takes every hex digit that follows, and "e" and
    // "c" are hex digits.
    gespeichert.beschreibung = "20\xA0km\r\n\xA0"
                               "einger\xFC"
                               "ckt";
    f.eintrag_anzeigen(gespeichert);
    // eingabe() gives the entry as a save would take it; the shown bytes must come back unchanged,
    // no-break spaces included.
    EXPECT_EQ(f.eingabe().eintrag.beschreibung, gespeichert.beschreibung);

    f.text_traum_beschreibung->clear();
    f.text_traum_beschreibung->setFocus();
    QTest::keyClicks(f.text_traum_beschreibung, QStringLiteral("a"));
    QTest::keyClick(f.text_traum_beschreibung, Qt::Key_Return);
    QTest::keyClicks(f.text_traum_beschreibung, QStringLiteral("b"));
    QTest::keyClick(f.text_traum_beschreibung, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(f.text_traum_beschreibung, QStringLiteral("c"));
    // Enter and Shift+Enter must both come out as CR LF, giving "a\r\nb\r\nc".
    EXPECT_EQ(f.eingabe().eintrag.beschreibung, "a\r\nb\r\nc");
    EXPECT_FALSE(f.eingabe().nicht_darstellbar);
}

TEST_F(Editorfenster, SchriftgroesseAusCombo4) {
    Form1& f = editor();
    wählen(f.Combo4, QStringLiteral("72"));
    EXPECT_DOUBLE_EQ(f.text_traum_beschreibung->font().pointSizeF(), 72.0);
    // activated(-1) imitates the box reporting typed text with no list index. A value that is not
    // a number is ignored and the size stays 72.
    f.Combo4->setEditText(QStringLiteral("riesig"));
    emit f.Combo4->activated(-1);
    EXPECT_DOUBLE_EQ(f.text_traum_beschreibung->font().pointSizeF(), 72.0);
}

struct Titeltaste {
    const char* name;
    Qt::Key taste;
    QString text;
    bool erlaubt;
};

TEST_F(Editorfenster, TitelregelLaesstNurKleinbuchstabenZiffernUnterstrichUndRuecktasteDurch) {
    const Titeltaste fälle[] = {
        {"Großbuchstabe", Qt::Key_A, QStringLiteral("A"), false},
        {"Umlaut", Qt::Key_Adiaeresis, QStringLiteral("ä"), false},
        {"Leerzeichen", Qt::Key_Space, QStringLiteral(" "), false},
        {"Bindestrich", Qt::Key_Minus, QStringLiteral("-"), false},
        {"Punkt", Qt::Key_Period, QStringLiteral("."), false},
        {"Schrägstrich", Qt::Key_Slash, QStringLiteral("/"), false},
        {"Eingabetaste", Qt::Key_Return, QStringLiteral("\r"), false},
        {"Kleinbuchstabe", Qt::Key_Z, QStringLiteral("z"), true},
        {"Unterstrich", Qt::Key_Underscore, QStringLiteral("_"), true},
        {"Ziffer", Qt::Key_7, QStringLiteral("7"), true},
    };
    // Each case starts from "ab" with no recorded messages and types one key. An allowed key
    // appends its character silently. A refused key shows exactly one message and leaves "ab" as
    // it was.
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Form1& f = editor();
        f.text_titel->setText(QStringLiteral("ab"));
        dialoge.leeren();
        tippen(f.text_titel, fall.taste, fall.text);
        if (fall.erlaubt) {
            EXPECT_TRUE(dialoge.meldungen.empty());
            EXPECT_EQ(f.text_titel->text(), QStringLiteral("ab") + fall.text);
        } else {
            ASSERT_EQ(dialoge.meldungen.size(), 1u);
            EXPECT_EQ(dialoge.letzte().text,
                      QStringLiteral("Nur Kleinschreibung. Sonderzeichen (außer 'Unterstrich') "
                                     "und Umlaute sind verboten"));
            EXPECT_EQ(dialoge.letzte().symbol, Symbol::keins);
            EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ok);
            // Unlike the kind and sign hints below, this message carries the program name as its
            // title.
            EXPECT_EQ(dialoge.letzte().titel, QStringLiteral("Velmora"));
            EXPECT_EQ(f.text_titel->text(), QStringLiteral("ab"));
        }
    }

    Form1& f = editor();
    f.text_titel->setText(QStringLiteral("abc"));
    dialoge.leeren();
    // Backspace is allowed even though "\b" is not a lowercase letter, digit or underscore.
    tippen(f.text_titel, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(f.text_titel->text(), QStringLiteral("ab"));
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Editorfenster, TitelregelGiltNichtFuerTexteAusDemProgrammUndNichtUmgehbarDurchEinfuegen) {
    Form1& f = editor();
    // Text set by the program is not checked, so a stored title with capitals and an umlaut shows
    // as it is and can still be shortened with Backspace.
    f.text_titel->setText(QStringLiteral("Gespeichert Mit Ä"));
    EXPECT_EQ(f.text_titel->text(), QStringLiteral("Gespeichert Mit Ä"));
    tippen(f.text_titel, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(f.text_titel->text(), QStringLiteral("Gespeichert Mit ")) << "still editable";
    EXPECT_TRUE(dialoge.meldungen.empty());

    f.text_titel->setText(QStringLiteral("traum"));
    QApplication::clipboard()->setText(QStringLiteral("Böser Titel"));
    // Moves the cursor to the end without selecting, so a paste would append.
    f.text_titel->end(false);
    // Ctrl+V types no text but is checked like typing; the clipboard's capital and umlaut refuse
    // the whole paste with one message.
    tippen(f.text_titel, Qt::Key_V, QString(), Qt::ControlModifier);
    EXPECT_EQ(f.text_titel->text(), QStringLiteral("traum"));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_TRUE(dialoge.letzte().text.startsWith(QStringLiteral("Nur Kleinschreibung.")));

    // Paste by other ways (context menu, middle button) goes through the validator.
    f.text_titel->paste();
    EXPECT_EQ(f.text_titel->text(), QStringLiteral("traum"));

    QApplication::clipboard()->setText(QStringLiteral("_002"));
    dialoge.leeren();
    tippen(f.text_titel, Qt::Key_V, QString(), Qt::ControlModifier);
    // A clipboard holding only allowed characters pastes normally at the cursor.
    EXPECT_EQ(f.text_titel->text(), QStringLiteral("traum_002"));
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Editorfenster, TraumartNurAusDerListe) {
    Form1& f = editor();
    f.text_traumart->setEditText(QStringLiteral("Klar"));
    // Typing into the kind list clears it and shows a hint whose title is empty.
    tippen(f.text_traumart, Qt::Key_X, QStringLiteral("x"));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text,
              QStringLiteral("Bitte nur Auswahlmöglichkeiten aus der Combo wählen"));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::keins);
    EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ok);
    EXPECT_TRUE(dialoge.letzte().titel.isEmpty());
    EXPECT_TRUE(f.text_traumart->currentText().isEmpty());

    wählen(f.text_traumart, QStringLiteral("Präluzider Traum"));
    // A navigation key with no text still counts as typing and clears a choice made from the list.
    tippen(f.text_traumart, Qt::Key_Down, QString());
    EXPECT_EQ(dialoge.meldungen.size(), 2u) << "every key counts, not only letters";
    EXPECT_TRUE(f.text_traumart->currentText().isEmpty());

    dialoge.leeren();
    wählen(f.text_traumart, QStringLiteral("Klartraum"));
    EXPECT_TRUE(dialoge.meldungen.empty()) << "a choice with the mouse brings no message";
    EXPECT_EQ(f.text_traumart->currentText(), QStringLiteral("Klartraum"));
}

struct Zeichentaste {
    const char* name;
    Qt::Key taste;
    QString text;
    Qt::KeyboardModifiers umschalter;
    bool hinweis;
};

TEST_F(Editorfenster, KommaUndSechsBringenDenTraumzeichenHinweisUndWerdenGetippt) {
    // Comma and six, with or without Shift, show the hint and are still typed. The keypad six
    // sends the same key and "6" but shows nothing, so the check depends on the modifiers as well
    // as the character.
    const Zeichentaste fälle[] = {
        {"Komma", Qt::Key_Comma, QStringLiteral(","), Qt::NoModifier, true},
        {"Umschalt+Komma", Qt::Key_Semicolon, QStringLiteral(";"), Qt::ShiftModifier, true},
        {"Sechs", Qt::Key_6, QStringLiteral("6"), Qt::NoModifier, true},
        {"Umschalt+Sechs", Qt::Key_Ampersand, QStringLiteral("&"), Qt::ShiftModifier, true},
        {"Sechs des Ziffernblocks", Qt::Key_6, QStringLiteral("6"), Qt::KeypadModifier, false},
        {"Buchstabe", Qt::Key_U, QStringLiteral("u"), Qt::NoModifier, false},
        {"Fünf", Qt::Key_5, QStringLiteral("5"), Qt::NoModifier, false},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Form1& f = editor();
        f.text_traumzeichen->setText(QStringLiteral("Hund"));
        // The cursor goes to the end, so the typed character is appended to "Hund".
        f.text_traumzeichen->end(false);
        dialoge.leeren();
        tippen(f.text_traumzeichen, fall.taste, fall.text, fall.umschalter);
        EXPECT_EQ(f.text_traumzeichen->text(), QStringLiteral("Hund") + fall.text);
        if (fall.hinweis) {
            ASSERT_EQ(dialoge.meldungen.size(), 1u);
            EXPECT_EQ(dialoge.letzte().text,
                      QStringLiteral("Mehrere Traumzeichen bitte durch 'und' trennen!"));
            EXPECT_EQ(dialoge.letzte().symbol, Symbol::keins);
            EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ok);
            EXPECT_TRUE(dialoge.letzte().titel.isEmpty());
        } else {
            EXPECT_TRUE(dialoge.meldungen.empty());
        }
    }
}

TEST_F(Editorfenster, InfoMeldungHatAchtZeilenMitWagenruecklauf) {
    // trigger runs the Info action as a menu click would.
    editor().Command4->trigger();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    const auto& meldung = dialoge.letzte();
    EXPECT_EQ(meldung.symbol, Symbol::keins);
    EXPECT_EQ(meldung.knöpfe, Knöpfe::ok);
    EXPECT_TRUE(meldung.titel.isEmpty());
    EXPECT_FALSE(meldung.text.contains(QLatin1Char('\n')));
    // The lines are separated by CR alone, with no LF. Splitting on CR gives eight parts,
    // including the empty third and seventh lines.
    const QStringList zeilen = meldung.text.split(QLatin1Char('\r'));
    ASSERT_EQ(zeilen.size(), 8);
    EXPECT_EQ(zeilen[0], QStringLiteral("Bei Fragen oder Anregungen, bitte eine eMail an:"));
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral(".example")));
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral("Velmora")));
    EXPECT_TRUE(zeilen[2].isEmpty());
    EXPECT_EQ(zeilen[3], QStringLiteral("Viel Spaß beim Verwenden dieses Programmes,"));
    EXPECT_FALSE(zeilen[4].isEmpty());
    EXPECT_FALSE(zeilen[5].isEmpty());
    EXPECT_TRUE(zeilen[6].isEmpty());
    EXPECT_TRUE(zeilen[7].contains(QStringLiteral(".example")));
}

TEST_F(Editorfenster, TastenkuerzelLoesenSpeichernUndInfoAus) {
    Form1& f = editor();
    f.show();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.text_traum_beschreibung->setFocus();

    // The scripted "no" answers the save question, so nothing is saved. Ctrl+S must reach the
    // Speichern action while the description has focus.
    dialoge.antworten({Antwort::nein});
    QTest::keyClick(f.text_traum_beschreibung, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialoge.texte(), QStringList{QStringLiteral("Traum wirklich speichern?")});

    dialoge.leeren();
    // F1 from the title field shows the same info_text() as the Info action.
    QTest::keyClick(f.text_titel, Qt::Key_F1);
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, info_text());
}

TEST_F(Editorfenster, HauptmenueZeigtDieBibliothekOhneZuSpeichernOderZuFragen) {
    Form1& f = editor();
    f.show();
    f.text_titel->setText(QStringLiteral("ungespeichert"));
    f.text_traum_beschreibung->setPlainText(QStringLiteral("geändert"));
    // Hauptmenü unloads the editor and shows the library. It asks no yes/no question and writes no
    // file for the unsaved title.
    f.Command3->trigger();
    EXPECT_EQ(sitzung.geladen<Form1>(), nullptr);
    Form3* bibliothek = sitzung.geladen<Form3>();
    ASSERT_NE(bibliothek, nullptr);
    EXPECT_TRUE(bibliothek->isVisible());
    for (const auto& meldung : dialoge.meldungen) {
        EXPECT_NE(meldung.knöpfe, Knöpfe::ja_nein) << meldung.text.toStdString();
    }
    EXPECT_FALSE(
        dateisystem::datei_existiert(sitzung.baum().traumdatei("anna", "Flug", "ungespeichert")));
    test::aufräumen();
    // A window opened after aufräumen shows the design title again, so no earlier edits carry
    // over.
    EXPECT_EQ(editor().text_titel->text(), QStringLiteral("001_traumtitel"))
        << "a new opening starts from the design texts";
}

// A close through the window system (Alt+F4) is refused: while the picture or the search window
// works for the editor, that window would save a fresh, empty entry; and as the last window of a
// logged-in run it would end the program with the dream names left plain.
TEST_F(Editorfenster, EditorLaesstSichNichtSchliessen) {
    Form1& f = editor();
    f.show();
    // In both states the window must stay loaded and visible after close(), with test::aufräumen
    // run before the checks.
    for (bool frei : {false, true}) {
        SCOPED_TRACE(frei ? "enabled" : "disabled");
        f.setEnabled(frei);
        f.close();
        test::aufräumen();
        ASSERT_EQ(sitzung.geladen<Form1>(), &f);
        EXPECT_TRUE(f.isVisible());
    }
}

// A keyboard user walks the window with Tab and Shift+Tab: every control comes in the order of
// the window, from the last one round to the first and back, and Tab leaves the description
// without typing into it.
TEST_F(Editorfenster, TabUndUmschaltTabErreichenJedesSteuerelementInBeidenRichtungen) {
    Form1& f = editor();
    f.show();
    // Command6 is shown so that it takes part in the Tab order.
    f.Command6->show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const QList<QWidget*> folge = {f.Combo1,
                                   f.Combo2,
                                   f.Combo3,
                                   f.text_tag,
                                   f.text_traumart,
                                   f.text_stimmung,
                                   f.text_gefühl,
                                   f.text_traumzeichen,
                                   f.Combo4,
                                   f.text_titel,
                                   f.check_bild_speichern,
                                   f.text_traum_beschreibung,
                                   f.Command6};
    auto name = [](const QWidget* w) { return w ? w->objectName().toStdString() : "(keins)"; };

    f.Combo1->setFocus();
    // i runs from 1 to the list size, and i % size wraps the last Tab from Command6 back to
    // Combo1, so 13 presses make one full round.
    for (qsizetype i = 1; i <= folge.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(name(QApplication::focusWidget()), name(folge[i % folge.size()]))
            << "Tab after " << name(folge[i - 1]);
    }
    f.Combo1->setFocus();
    // From Combo1, the first Shift+Tab must reach Command6 (i = 12), and the last returns to
    // Combo1 (i = 0); (i + 1) % size names the widget focus came from.
    for (qsizetype i = folge.size() - 1; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(name(QApplication::focusWidget()), name(folge[i]))
            << "Shift+Tab after " << name(folge[(i + 1) % folge.size()]);
    }
    // Tab leaving the description must not insert a tab character.
    EXPECT_EQ(f.text_traum_beschreibung->toPlainText(), QString());
}

// The menus are the only way back to the library: F10 opens them from the keyboard as Alt does,
// on the first menu with its first entry lit, and Escape gives the keyboard back.
TEST_F(Editorfenster, F10OeffnetDasMenue) {
    Form1& f = editor();
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.text_titel->setFocus();
    QTest::keyClick(f.text_titel, Qt::Key_F10);
    // F10 activates the first menu and opens it with Speichern lit; Down then moves to Hauptmenü.
    EXPECT_EQ(f.menuBar()->activeAction(), f.traum_menue->menuAction());
    ASSERT_TRUE(f.traum_menue->isVisible());
    EXPECT_EQ(f.traum_menue->activeAction(), f.Command2);
    QTest::keyClick(f.traum_menue, Qt::Key_Down);
    EXPECT_EQ(f.traum_menue->activeAction(), f.Command3);
    QTest::keyClick(f.traum_menue, Qt::Key_Escape);
    EXPECT_FALSE(f.traum_menue->isVisible());
    EXPECT_TRUE(dialoge.meldungen.empty());
}

// The program's other windows are made for a screen of 1024 x 768 pixels; the editor covers such
// a screen without any control standing off it.
TEST_F(Editorfenster, PasstAufEinenBildschirmVon1024Mal768) {
    Form1& f = editor();
    f.Command6->show();
    // The central widget's minimum size plus the menu bar height must fit 1024 x 768, with
    // Command6 shown so it is counted.
    const QSize fläche = f.centralWidget()->minimumSizeHint();
    EXPECT_LE(fläche.width(), 1024);
    EXPECT_LE(fläche.height() + f.menuBar()->sizeHint().height(), 768);
}

TEST_F(Editorfenster, DieDatumslistenZeigenIhreTexteGanz) {
    Form1& f = editor();
    // showNormal leaves the maximized state so that resize takes effect, and processEvents lets
    // the layout apply the new size.
    f.showNormal();
    f.resize(1024, 768);
    QApplication::processEvents();
    for (QComboBox* box : {f.Combo1, f.Combo2, f.Combo3}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The widest text is the larger of the caption and every item; the line edit must be at
        // least that wide.
        int breiteste = box->fontMetrics().horizontalAdvance(box->currentText());
        for (int i = 0; i < box->count(); ++i) {
            breiteste = std::max(breiteste, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        }
        EXPECT_GE(box->lineEdit()->width(), breiteste);
    }
    // The date field must fit a date built from one day and two captions, as it reads after the
    // first choice.
    EXPECT_GE(f.text_datum->width(),
              f.text_datum->fontMetrics().horizontalAdvance(QStringLiteral("5.Monat.Jahr")));
}

TEST_F(Editorfenster, BildknopfZeigtDieBildansicht) {
    Form1& f = editor();
    f.show();
    f.Command6->show();
    f.Command6->click();
    Bild* bild = sitzung.geladen<Bild>();
    ASSERT_NE(bild, nullptr);
    EXPECT_TRUE(bild->isVisible());
    // While the picture window is shown, the editor is disabled.
    EXPECT_FALSE(f.isEnabled());
}

} // namespace
} // namespace velmora
