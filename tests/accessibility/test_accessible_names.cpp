/*
 * Checks what a screen reader gets from each window of the program through Qt's accessibility
 * interfaces. The fixture Vorleser prepares a temporary program folder with one user and one
 * folder, and a session that uses scripted dialogs. fenster() lists each window with a way to open
 * it, the names its input controls must be announced by, and the helper controls it hides. The two
 * table-driven tests open every window in turn and run their check while it is open. Further tests
 * cover combo boxes and a message box without a caption, each opened several ways.
 */
#include "chart/ui/chart_bar.h"
#include "chart/ui/statistiken.h"
#include "cloaking/ui/tool_frame.h"
#include "editor/ui/form1.h"
#include "export/ui/export_start.h"
#include "library/ui/form3.h"
#include "overview/ui/overview_window.h"
#include "pictures/ui/bild.h"
#include "pictures/ui/common_dialog_form.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/qt_texts.h"
#include "profiles/ui/account_erstellen.h"
#include "profiles/ui/account_loeschen.h"
#include "profiles/ui/login.h"
#include "repair/ui/rescora_window.h"
#include "search/ui/diary_search_window.h"
#include "search/ui/form2.h"
#include "session/ui/session.h"
#include "support/modal_boxes.h"
#include "support/scripted_dialogs.h"
#include "support/temp_program_folder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWindow>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::sobald_offen;

namespace {

// The result can be null for a widget that has no interface. Callers either assert on it or go
// through vorgelesener_name.
QAccessibleInterface* schnittstelle(QWidget* element) {
    return QAccessible::queryAccessibleInterface(element);
}

QString vorgelesener_name(QWidget* element) {
    QAccessibleInterface* zugang = schnittstelle(element);
    // A missing interface yields a marker text instead of an empty name, so a comparison fails
    // visibly and never matches an expected empty name.
    return zugang ? zugang->text(QAccessible::Name) : QStringLiteral("<keine Schnittstelle>");
}

bool liegt_in(const QWidget* element, const std::vector<QWidget*>& behälter) {
    // Walks up from the widget itself and stops after its own top-level window. A widget counts as
    // inside if it is a container itself or lies under one.
    for (const QWidget* w = element; w; w = w->parentWidget()) {
        if (std::find(behälter.begin(), behälter.end(), w) != behälter.end()) {
            return true;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return false;
}

// Part of another control: the line edit of a combo box, the scroll bars of a list, the menu
// bar's button for the menus that find no room, the tab bar's buttons for the tabs that find none.
bool ist_teil(const QWidget* element) {
    // Starts at the parent, so a combo box or list is not a part merely because of what it is.
    // Such an ancestor at any depth makes the widget a part.
    for (const QWidget* w = element->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QMenuBar*>(w) ||
            qobject_cast<const QTabBar*>(w)) {
            return true;
        }
    }
    return false;
}

// What takes input or acts, shown now or later (a button that appears), by object name; the
// helpers the user never sees are left out.
std::map<QString, QWidget*> eingabeelemente(QWidget& fenster, const std::vector<QWidget*>& helfer) {
    std::map<QString, QWidget*> elemente;
    // findChildren searches recursively and also returns hidden widgets, so controls nested in
    // frames or tabs, and buttons that appear later, are all found.
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        // Check boxes and option buttons are QAbstractButtons; tables and lists are
        // QAbstractItemViews.
        const bool eingabe = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                             qobject_cast<QPlainTextEdit*>(w) ||
                             qobject_cast<QAbstractSlider*>(w) ||
                             qobject_cast<QAbstractSpinBox*>(w);
        if (eingabe && !ist_teil(w) && !liegt_in(w, helfer)) {
            // Object names are the keys of the expected table, so two controls sharing a name,
            // including two unnamed ones, would hide each other. This flags the clash.
            EXPECT_FALSE(elemente.count(w->objectName()))
                << "two controls named " << w->objectName().toStdString();
            elemente[w->objectName()] = w;
        }
    }
    return elemente;
}

// One node of the accessibility tree as found during the walk. eltern_sichtbar is true only if
// every ancestor up to the root was visible.
struct Knoten {
    QObject* objekt;
    QString name;
    QAccessible::Role rolle;
    bool sichtbar;
    bool eltern_sichtbar;
};

// Every node of the accessibility tree below `wurzel`. A combo box's drop-down list is not walked:
// it is Qt's, opened and closed with its box, and reports its items where it will open.
void sammeln(QAccessibleInterface* knoten, bool eltern_sichtbar, std::vector<Knoten>& alle,
             std::set<QAccessibleInterface*>& gesehen) {
    // Skips null children. The set also stops a node that is reached twice from being walked
    // again, which also ends any cycle.
    if (!knoten || !gesehen.insert(knoten).second) {
        return;
    }
    const bool sichtbar = !knoten->state().invisible;
    alle.push_back({knoten->object(), knoten->text(QAccessible::Name), knoten->role(), sichtbar,
                    eltern_sichtbar});
    // The combo box itself is recorded, but its children are not walked.
    if (knoten->role() == QAccessible::ComboBox) {
        return;
    }
    for (int i = 0; i < knoten->childCount(); ++i) {
        // Visibility passed down is the AND over all ancestors, so everything under one invisible
        // node gets eltern_sichtbar false.
        sammeln(knoten->child(i), sichtbar && eltern_sichtbar, alle, gesehen);
    }
}

// The window is shown; the helpers in it are hidden and report nothing, and nothing in the
// window is reported as shown inside something hidden.
void nichts_verborgenes_gezeigt(QWidget& f, const std::vector<QWidget*>& helfer) {
    // An ASSERT in a void helper leaves only the helper; the test goes on with the next window.
    ASSERT_TRUE(f.isVisible());
    for (QWidget* h : helfer) {
        ASSERT_NE(h, nullptr);
        SCOPED_TRACE(h->objectName().toStdString());
        EXPECT_FALSE(h->isVisible());
        // Each helper must report itself invisible and expose no children, so a screen reader
        // cannot step into it.
        QAccessibleInterface* zugang = schnittstelle(h);
        ASSERT_NE(zugang, nullptr);
        EXPECT_TRUE(zugang->state().invisible);
        EXPECT_EQ(zugang->childCount(), 0);
    }
    std::vector<Knoten> alle;
    std::set<QAccessibleInterface*> gesehen;
    // The window is the root and counts as a visible parent for itself.
    sammeln(schnittstelle(&f), true, alle, gesehen);
    // A screen reader reaches every control that shows from the window.
    for (const auto& [objektname, element] : eingabeelemente(f, helfer)) {
        // A control that is hidden now, such as a button that appears later, is not required to be
        // reachable yet.
        if (element->isVisible()) {
            EXPECT_TRUE(std::any_of(alle.begin(), alle.end(),
                                    [element](const Knoten& k) { return k.objekt == element; }))
                << "not reached: " << objektname.toStdString();
        }
    }
    for (const Knoten& knoten : alle) {
        EXPECT_FALSE(knoten.sichtbar && !knoten.eltern_sichtbar)
            << "shown inside something hidden: " << knoten.name.toStdString();
        // A visible node may not report the name Liste1 anywhere in the window.
        EXPECT_FALSE(knoten.sichtbar && knoten.name == QStringLiteral("Liste1"));
    }
}

// Fixture shared by the tests. It holds a scripted session on a temporary program folder and the
// table of windows that are checked.
class Vorleser : public ::testing::Test {
  protected:
    Vorleser() {
        // Creates a user with one folder in the temporary program folder and opens the session as
        // that user in that folder, so every window finds a current user and folder.
        p.benutzer("Anna", {"Klar"});
        sitzung.zustand.aktueller_benutzer = "Anna";
        sitzung.zustand.aktueller_ordner = "Klar";
    }
    ~Vorleser() override { test::aufräumen(); }

    // Shows the window the session holds for this type. Pending events are processed so that
    // layout and accessible state are settled before any check.
    template <class Fenster> QWidget& zeigen() {
        Fenster& fenster = sitzung.fenster<Fenster>();
        fenster.show();
        QApplication::processEvents();
        return fenster;
    }
    // Opens the picture choice the way a user does, through the Bild window's load button.
    // Dereferencing assumes that the click made the session hold a CommonDialogForm.
    QWidget& auswahl_zeigen() {
        zeigen<Bild>();
        sitzung.fenster<Bild>().laden->click();
        QApplication::processEvents();
        return *sitzung.geladen<CommonDialogForm>();
    }
    // The search window freshly opened and taken to its step 1, 2 or 3.
    QWidget& suche_zeigen(int schritt) {
        // A search window left from an earlier step is unloaded first, so each step starts from a
        // fresh window and not from where the last step stopped.
        if (auto* alt = sitzung.geladen<Form2>()) {
            sitzung.entladen(*alt);
            test::aufräumen();
        }
        auto& suche = static_cast<Form2&>(zeigen<Form2>());
        if (schritt >= 2) {
            // Step 2 is reached the way a keyboard user reaches it: the first folder is selected
            // and confirmed with Return.
            suche.List3->setCurrentRow(0);
            QTest::keyClick(suche.List3, Qt::Key_Return);
        }
        if (schritt >= 3) {
            // Step 3: types a word and presses OK, which starts the word search.
            QTest::keyClicks(suche.Text2, QStringLiteral("Wasser"));
            suche.Command6->click();
            // The word search reads on a thread of its own; its result is what is announced.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !suche.sucht(); }, 60000));
        }
        QApplication::processEvents();
        return suche;
    }

    // The overview of the empty diary, "today" being 5.5.2024, its reading done and the page
    // `seite` shown.
    QWidget& überblick_zeigen(int seite) {
        // The overview is opened and read only once and then reused for its other pages. The fixed
        // day 5.5.2024 makes the names of the month and week bars predictable.
        Überblick* ü = sitzung.geladen<Überblick>();
        if (!ü) {
            ü = &überblick_öffnen(sitzung, zeigen<Form3>(), Kalendertag{2024, 5, 5});
            ü->abwarten();
        }
        ü->seiten_tab->setCurrentIndex(seite);
        QApplication::processEvents();
        return *ü;
    }

    using Prüfung = std::function<void(QWidget&)>;
    // A window that stays open until the test ends.
    static std::function<void(const Prüfung&)> offen(std::function<QWidget&()> zeigen) {
        // Shows the window anew on each call and checks it. Nothing closes it afterwards, so it
        // stays open until the fixture ends.
        return [zeigen](const Prüfung& prüfen) { prüfen(zeigen()); };
    }

    struct Fenstereintrag {
        const char* fenster;
        // Opens the window and runs the check while it is open.
        std::function<void(const Prüfung&)> öffnen;
        // Object name and the name a screen reader announces, for every control that takes input
        // or acts.
        std::map<QString, QString> namen;
        // What the window carries for the program alone.
        std::function<std::vector<QWidget*>(QWidget&)> helfer = [](QWidget&) {
            return std::vector<QWidget*>{};
        };
    };

    // One entry per window or window state. Both table-driven tests walk this list in its order,
    // so a window opened by an earlier entry may still be open.
    std::vector<Fenstereintrag> fenster() {
        // In windows carrying the tool frame Frame1, that frame is the helper: its controls need
        // no names and may not be reported as shown.
        const auto werkzeugrahmen = [](QWidget& f) {
            return std::vector<QWidget*>{f.findChild<Werkzeugrahmen*>(QStringLiteral("Frame1"))};
        };
        return {
            {"Login",
             offen([this]() -> QWidget& { return zeigen<Login>(); }),
             {{QStringLiteral("text_name"), QStringLiteral("Benutzername")},
              {QStringLiteral("text_passwort"), QStringLiteral("Passwort")},
              {QStringLiteral("Command1"), QStringLiteral("Login")},
              {QStringLiteral("Command3"), QStringLiteral("Neues Profil erstellen")},
              {QStringLiteral("Command4"), QStringLiteral("Profil löschen")},
              {QStringLiteral("Command2"), QStringLiteral("Programm beenden")}},
             werkzeugrahmen},
            {"AccountErstellen",
             offen([this]() -> QWidget& { return zeigen<AccountErstellen>(); }),
             {{QStringLiteral("text_name"), QStringLiteral("Username")},
              {QStringLiteral("text_passwort"), QStringLiteral("Passwort (keine Sonderzeichen)")},
              {QStringLiteral("text_passwort_wiederholen"), QStringLiteral("Passwort wiederholen")},
              {QStringLiteral("Command1"), QStringLiteral("Erstellen")},
              {QStringLiteral("Command2"), QStringLiteral("Abbrechen")}}},
            {"AccountLöschen",
             offen([this]() -> QWidget& { return zeigen<AccountLöschen>(); }),
             {{QStringLiteral("text_name"), QStringLiteral("Username")},
              {QStringLiteral("text_passwort"), QStringLiteral("Passwort zur Bestätigung")},
              {QStringLiteral("Command1"), QStringLiteral("Löschen")},
              {QStringLiteral("Command2"), QStringLiteral("Abbrechen")}}},
            {"Form3",
             offen([this]() -> QWidget& { return zeigen<Form3>(); }),
             {{QStringLiteral("List1"), QStringLiteral("Du hast folgende Ordner:")},
              {QStringLiteral("List3"),
               QStringLiteral("Darin befinden sich diese Träume: (alphabetisch geordnet)")},
              {QStringLiteral("hinzufügen_cmd"), QStringLiteral("Ordner erstellen")},
              {QStringLiteral("löschen_cmd"), QStringLiteral("Ordner löschen")},
              {QStringLiteral("Command3"), QStringLiteral("Neuen Traum eintragen")},
              {QStringLiteral("träume_löschen_cmd"), QStringLiteral("Traum löschen")},
              {QStringLiteral("Command4"), QStringLiteral("Traum umbenennen")},
              {QStringLiteral("Command2"), QStringLiteral("Traum ansehen")},
              {QStringLiteral("Command5"), QStringLiteral("Statistiken")},
              {QStringLiteral("überblick_cmd"), QStringLiteral("Überblick")},
              {QStringLiteral("exportieren_cmd"), QStringLiteral("Tagebuch exportieren")},
              {QStringLiteral("durchsuchen_cmd"), QStringLiteral("Tagebuch durchsuchen")},
              {QStringLiteral("Command1"), QStringLiteral("Programm beenden")}},
             werkzeugrahmen},
            {"Form1",
             offen([this]() -> QWidget& { return zeigen<Form1>(); }),
             {{QStringLiteral("Combo1"), QStringLiteral("Tag")},
              {QStringLiteral("Combo2"), QStringLiteral("Monat")},
              {QStringLiteral("Combo3"), QStringLiteral("Jahr")},
              {QStringLiteral("text_datum"), QStringLiteral("Datum")},
              {QStringLiteral("text_tag"), QStringLiteral("Wochentag")},
              {QStringLiteral("text_traumart"), QStringLiteral("Art des Traumes")},
              {QStringLiteral("text_stimmung"), QStringLiteral("Intensivität")},
              {QStringLiteral("text_gefühl"), QStringLiteral("Dominierendes Gefühl")},
              {QStringLiteral("text_traumzeichen"), QStringLiteral("Traumzeichen")},
              {QStringLiteral("Combo4"), QStringLiteral("Schriftgröße")},
              {QStringLiteral("text_titel"), QStringLiteral("Titel")},
              {QStringLiteral("check_bild_speichern"),
               QStringLiteral("Bild zu diesem Traum speichern")},
              {QStringLiteral("text_traum_beschreibung"), QStringLiteral("Beschreibung")},
              {QStringLiteral("Command6"), QStringLiteral("BILD ZU DIESEM TRAUM ANSEHEN")}}},
            {"Tagebuchsuche",
             offen([this]() -> QWidget& { return zeigen<Tagebuchsuche>(); }),
             {{QStringLiteral("suchbegriffe_txt"), QStringLiteral("Suchbegriffe")},
              {QStringLiteral("suchen_cmd"), QStringLiteral("Suchen")},
              {QStringLiteral("abbrechen_cmd"), QStringLiteral("Abbrechen")},
              {QStringLiteral("groß_klein_chk"), QStringLiteral("Groß-/Kleinschreibung beachten")},
              {QStringLiteral("datum_von_txt"), QStringLiteral("Datum von")},
              {QStringLiteral("datum_bis_txt"), QStringLiteral("Datum bis")},
              {QStringLiteral("traumart_cmb"), QStringLiteral("Art des Traumes")},
              {QStringLiteral("intensität_von_cmb"), QStringLiteral("Intensivität von")},
              {QStringLiteral("intensität_bis_cmb"), QStringLiteral("Intensivität bis")},
              {QStringLiteral("gefühl_cmb"), QStringLiteral("Gefühl")},
              {QStringLiteral("traumzeichen_txt"), QStringLiteral("Traumzeichen")},
              {QStringLiteral("ergebnis_tbl"), QStringLiteral("Gefundene Träume")},
              {QStringLiteral("öffnen_cmd"), QStringLiteral("Traum öffnen")},
              {QStringLiteral("schließen_cmd"), QStringLiteral("Schließen")}}},
            {"Bild",
             offen([this]() -> QWidget& { return zeigen<Bild>(); }),
             {{QStringLiteral("laden"), QStringLiteral("Bild laden")},
              {QStringLiteral("Speichern"), QStringLiteral("Speichern")},
              {QStringLiteral("HScroll1(0)"), QStringLiteral("Breite")},
              {QStringLiteral("HScroll1(1)"), QStringLiteral("Höhe")},
              {QStringLiteral("Zurück_cmd"), QStringLiteral("Zurück")}}},
            {"CommonDialogForm",
             offen([this]() -> QWidget& { return auswahl_zeigen(); }),
             {{QStringLiteral("Drive1"), QStringLiteral("Laufwerk")},
              {QStringLiteral("Dir1"), QStringLiteral("Ordner")},
              {QStringLiteral("File1"), QStringLiteral("Bilddateien")},
              {QStringLiteral("Command1"), QStringLiteral("LADEN")}}},
            {"Rescora",
             offen([this]() -> QWidget& {
                 // The repair window is built outside the session, with the scripted dialogs and
                 // the program folder's path. The fixture owns it so it stays open until the test
                 // ends.
                 rescora = std::make_unique<Reparaturfenster>(dialoge, p.pfad(), [] {});
                 rescora->show();
                 QApplication::processEvents();
                 return *rescora;
             }),
             {{QStringLiteral("pfad_txt"),
               QStringLiteral("Bitte den exakten Pfad zum \"Traumordner\" angeben:")},
              {QStringLiteral("Command1"), QStringLiteral("Dateien aktualisieren!")}},
             [](QWidget& f) {
                 // Controls the repair window keeps for the program alone. They are left out of
                 // the name table and must not be reported as shown.
                 auto& r = static_cast<Reparaturfenster&>(f);
                 return std::vector<QWidget*>{r.Auflisten_cmd, r.Verschlüsseln_cmd, r.Text2,
                                              r.Check1, r.Liste1};
             }},
            {"Statistiken", offen([this]() -> QWidget& { return zeigen<Statistiken>(); }),
             diagrammnamen()},
            {"Überblick, Traumzeichen", offen([this]() -> QWidget& { return überblick_zeigen(0); }),
             überblicksnamen()},
            {"Überblick, Verlauf", offen([this]() -> QWidget& { return überblick_zeigen(1); }),
             überblicksnamen()},
            {"Überblick, Gewohnheiten", offen([this]() -> QWidget& { return überblick_zeigen(2); }),
             überblicksnamen()},
            {"Form2, Schritt 1", offen([this]() -> QWidget& { return suche_zeigen(1); }),
             suchnamen(QStringLiteral("Das Wort ' ' wurde in folgenden Traumdateien gefunden:")),
             suchhelfer},
            {"Form2, Schritt 2", offen([this]() -> QWidget& { return suche_zeigen(2); }),
             suchnamen(QStringLiteral("Das Wort ' ' wurde in folgenden Traumdateien gefunden:")),
             suchhelfer},
            {"Form2, Schritt 3", offen([this]() -> QWidget& { return suche_zeigen(3); }),
             suchnamen(
                 QStringLiteral("Das Wort 'Wasser' wurde in folgenden Dateien gefunden: (0/0)")),
             suchhelfer},
            {"Exportfortschritt",
             [this](const Prüfung& prüfen) {
                 // The folder dialog is scripted to answer with the temporary export target. The
                 // check runs from the callback registered with sobald_offen as soon as a progress
                 // dialog opens while export_starten runs.
                 QWidget& bibliothek = zeigen<Form3>();
                 dialoge.ordner({exportziel.path()});
                 bool gesehen = false;
                 sobald_offen<QProgressDialog>([prüfen, &gesehen](QProgressDialog& fortschritt) {
                     gesehen = true;
                     prüfen(fortschritt);
                 });
                 export_starten(sitzung, bibliothek);
                 // Without this, a progress dialog that never opened would let the check pass
                 // without running.
                 EXPECT_TRUE(gesehen) << "the progress dialog never showed";
             },
             {{QStringLiteral("abbrechen_cmd"), QStringLiteral("Abbrechen")}}},
            {"Ordnerwahl, Details", ordnerwahl(false), ordnerwahlnamen()},
            {"Ordnerwahl, Liste", ordnerwahl(true), ordnerwahlnamen()},
        };
    }

    // The folder dialog in German, as the program shows it, in the view the user chose.
    static std::function<void(const Prüfung&)> ordnerwahl(bool als_liste) {
        // Installs Qt's German texts while the dialog is shown, so its own controls carry the
        // German names in ordnerwahlnamen. The translator is removed and deleted afterwards.
        return [als_liste](const Prüfung& prüfen) {
            QTranslator* deutsch = qt_texte_deutsch(*QCoreApplication::instance());
            QtDialoge qt;
            sobald_offen<QFileDialog>([prüfen, als_liste](QFileDialog& wahl) {
                if (als_liste) {
                    // Switches through Qt's own mode button, so both views of the file list get
                    // checked across the two entries.
                    wahl.findChild<QAbstractButton*>(QStringLiteral("listModeButton"))->click();
                }
                prüfen(wahl);
                // Closes the dialog without a choice once the check has run.
                wahl.reject();
            });
            // Opens the folder choice as the export does, starting in the system's temporary
            // folder.
            qt.ordner_wählen(QStringLiteral("Zielordner für den Export wählen"), QDir::tempPath());
            QCoreApplication::removeTranslator(deutsch);
            delete deutsch;
        };
    }
    // listView and treeView both carry "Dateien", because either one can be the file view shown,
    // depending on the mode.
    static std::map<QString, QString> ordnerwahlnamen() {
        return {{QStringLiteral("lookInCombo"), QStringLiteral("Suchen in:")},
                {QStringLiteral("backButton"), QStringLiteral("Zurück")},
                {QStringLiteral("forwardButton"), QStringLiteral("Vorwärts")},
                {QStringLiteral("toParentButton"), QStringLiteral("Übergeordnetes Verzeichnis")},
                {QStringLiteral("newFolderButton"), QStringLiteral("Neuen Ordner erstellen")},
                {QStringLiteral("listModeButton"), QStringLiteral("Liste")},
                {QStringLiteral("detailModeButton"), QStringLiteral("Details")},
                {QStringLiteral("sidebar"), QStringLiteral("Seitenleiste")},
                {QStringLiteral("listView"), QStringLiteral("Dateien")},
                {QStringLiteral("treeView"), QStringLiteral("Dateien")},
                {QStringLiteral("fileNameEdit"), QStringLiteral("Ordner:")},
                {QStringLiteral("fileTypeCombo"), QStringLiteral("Dateityp:")},
                {QStringLiteral("auswählen_cmd"), QStringLiteral("Auswählen")},
                {QStringLiteral("abbrechen_cmd"), QStringLiteral("Abbrechen")}};
    }

    static std::map<QString, QString> diagrammnamen() {
        std::map<QString, QString> namen{
            {QStringLiteral("Option1"),
             QStringLiteral("Von welchem Monat soll ein Verlauf angezeigt werden?")},
            {QStringLiteral("Combo2"), QStringLiteral("Monat")},
            {QStringLiteral("Combo3"), QStringLiteral("Jahr")},
            {QStringLiteral("Command1"), QStringLiteral("Verlauf anzeigen")},
        };
        // One bar for every possible day of a month, named by its day, 31 in all.
        for (int tag = 1; tag <= 31; ++tag) {
            namen[QStringLiteral("punkt(%1)").arg(tag)] = QStringLiteral("Tag %1").arg(tag);
        }
        return namen;
    }

    // The overview of an empty diary on 5.5.2024: each bar is announced with its numbers.
    static std::map<QString, QString> überblicksnamen() {
        // With no dreams, every bar announces zero dreams and zero lucid ones.
        std::map<QString, QString> namen{
            {QStringLiteral("filter_txt"), QStringLiteral("Filter")},
            {QStringLiteral("traumzeichen_tbl"), QStringLiteral("Traumzeichen")},
            {QStringLiteral("suchen_cmd"), QStringLiteral("Träume suchen")},
            {QStringLiteral("jahr_cmb"), QStringLiteral("Jahr")},
            {QStringLiteral("monate_tbl"), QStringLiteral("Träume je Monat als Tabelle")},
            {QStringLiteral("arten_tbl"), QStringLiteral("Träume je Traumart")},
            {QStringLiteral("wörter_tbl"), QStringLiteral("Häufigste Wörter")},
            {QStringLiteral("abbrechen_cmd"), QStringLiteral("Abbrechen")},
            {QStringLiteral("neu_cmd"), QStringLiteral("Neu einlesen")},
            {QStringLiteral("schließen_cmd"), QStringLiteral("Schließen")},
        };
        // Month names come from the German locale, so month 5 expects "Mai 2024: 0 Träume, davon 0
        // luzid".
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        for (int monat = 1; monat <= 12; ++monat) {
            namen[QStringLiteral("monat(%1)").arg(monat)] =
                QStringLiteral("%1 2024: 0 Träume, davon 0 luzid")
                    .arg(deutsch.standaloneMonthName(monat));
        }
        // Twelve weeks from Monday 12.2.2024. The first is "Woche 7, 12.2. bis 18.2.2024"; the
        // twelfth runs from 29.4. to 5.5.2024, week 18, the week that contains "today".
        for (int woche = 1; woche <= 12; ++woche) {
            const QDate montag = QDate(2024, 2, 12).addDays(7 * (woche - 1));
            const QDate sonntag = montag.addDays(6);
            namen[QStringLiteral("woche(%1)").arg(woche)] =
                QStringLiteral("Woche %1, %2 bis %3: 0 Träume, davon 0 luzid")
                    .arg(montag.weekNumber())
                    .arg(montag.toString(QStringLiteral("d.M.")),
                         sonntag.toString(QStringLiteral("d.M.yyyy")));
        }
        return namen;
    }

    // The search window by its steps: what its result list is called changes with the search.
    static std::map<QString, QString> suchnamen(const QString& trefferliste) {
        // Only List2's name changes between steps; the other names are the same in every step.
        return {
            {QStringLiteral("List3"), QStringLiteral("Schritt1: Wähle einen Ordner, in dem nach "
                                                     "dem Schlüsselwort gesucht werden soll")},
            {QStringLiteral("Option1"), QStringLiteral("Nach Wort in der Datei suchen")},
            {QStringLiteral("Option2"), QStringLiteral("Nach Dateiname suchen (z.B. Traum)")},
            {QStringLiteral("Text2"),
             QStringLiteral("Schritt2: Schlüsselwort festlegen (Groß-Kleinschreibung beachten)")},
            {QStringLiteral("Command6"), QStringLiteral("OK")},
            {QStringLiteral("List1"),
             QStringLiteral("In diesem Ordner befinden sich folgende Traumdateien:")},
            {QStringLiteral("List2"), trefferliste},
            {QStringLiteral("Command5"), QStringLiteral("Markierten Traum laden")},
            {QStringLiteral("Command2"), QStringLiteral("Neue Suchanfrage starten")},
            {QStringLiteral("Command3"), QStringLiteral("Suchen beenden")},
        };
    }
    // The folder path the search keeps for itself, never shown.
    static std::vector<QWidget*> suchhelfer(QWidget& f) { return {static_cast<Form2&>(f).Text1}; }

    // Scripted answers stand in for the dialogs a user would answer, so no test waits on input.
    test::ScriptedDialoge dialoge;
    test::TempProgrammordner p;
    QTemporaryDir exportziel;
    // Members are built in declaration order, so p exists before the session reads p.pfad(). The
    // session must therefore stay declared after p.
    Sitzung sitzung{Datenbaum(p.pfad()), dialoge, [] {}};
    // Declared last and so destroyed first, which closes the repair window before the session and
    // program folder go away.
    std::unique_ptr<Reparaturfenster> rescora;
};

TEST_F(Vorleser, EveryControlThatTakesInputOrActsIsAnnouncedByItsOwnName) {
    for (const Fenstereintrag& eintrag : fenster()) {
        SCOPED_TRACE(eintrag.fenster);
        // The check runs inside the opener, while the window is still shown.
        eintrag.öffnen([&eintrag](QWidget& f) {
            const auto elemente = eingabeelemente(f, eintrag.helfer(f));
            std::map<QString, QString> gehört;
            for (const auto& [objektname, element] : elemente) {
                // The name is read through the accessibility interface, as a screen reader would
                // read it.
                gehört[objektname] = vorgelesener_name(element);
                // The field typed into is announced as its box is.
                const auto* box = qobject_cast<QComboBox*>(element);
                // Only an editable combo box has a line edit; for the others lineEdit() is null.
                if (box && box->lineEdit()) {
                    EXPECT_EQ(vorgelesener_name(box->lineEdit()), gehört[objektname])
                        << objektname.toStdString();
                }
            }
            // Also a control that came without an entry in the table fails here.
            EXPECT_EQ(gehört, eintrag.namen);
        });
    }
}

TEST_F(Vorleser, WhatTheUserNeverSeesIsNotReportedAsShown) {
    for (const Fenstereintrag& eintrag : fenster()) {
        SCOPED_TRACE(eintrag.fenster);
        // Runs with the same helpers the name test leaves out.
        eintrag.öffnen(
            [&eintrag](QWidget& f) { nichts_verborgenes_gezeigt(f, eintrag.helfer(f)); });
    }
    // The tool frame's list, asked for itself, has no item to report either.
    auto& login = sitzung.fenster<Login>();
    // Login's tool frame is one of the windows in the table, so the session already holds the
    // window. Its list holds one item, yet it must report itself invisible with no children.
    QAccessibleInterface* liste = schnittstelle(login.Frame1->Liste1);
    ASSERT_EQ(login.Frame1->Liste1->count(), 1);
    EXPECT_TRUE(liste->state().invisible);
    EXPECT_EQ(liste->childCount(), 0);
}

// A combo box is announced by its name whatever it shows; what it shows is its value, and it
// still opens its list and holds its line edit.
TEST_F(Vorleser, AComboBoxKeepsItsNameWhenAnEntryIsChosenOrTyped) {
    // Uses the editor as the table loop left it.
    Form1& editor = static_cast<Form1&>(zeigen<Form1>());
    struct Fall {
        QComboBox* box;
        QString eintrag;
        QString name;
    };
    for (const Fall& fall :
         {Fall{editor.Combo1, QStringLiteral("5"), QStringLiteral("Tag")},
          Fall{editor.Combo3, QStringLiteral("2008"), QStringLiteral("Jahr")},
          Fall{editor.text_tag, QStringLiteral("Montag"), QStringLiteral("Wochentag")},
          Fall{editor.text_stimmung, QStringLiteral("7"), QStringLiteral("Intensivität")}}) {
        SCOPED_TRACE(fall.name.toStdString());
        QAccessibleInterface* zugang = schnittstelle(fall.box);
        ASSERT_NE(zugang, nullptr);
        // A user's pick emits activated, and setCurrentIndex alone does not, so the signal is
        // emitted by hand to run the same handlers.
        fall.box->setCurrentIndex(fall.box->findText(fall.eintrag));
        emit fall.box->activated(fall.box->currentIndex());
        EXPECT_EQ(zugang->text(QAccessible::Name), fall.name);
        EXPECT_EQ(zugang->text(QAccessible::Value), fall.eintrag);
        EXPECT_EQ(zugang->role(), QAccessible::ComboBox);
        // Exactly two children, in this order: the drop-down view first and the line edit second.
        ASSERT_EQ(zugang->childCount(), 2);
        EXPECT_EQ(zugang->child(0)->object(), fall.box->view());
        EXPECT_EQ(zugang->child(1)->object(), fall.box->lineEdit());
        EXPECT_EQ(zugang->indexOfChild(zugang->child(1)), 1);
        EXPECT_EQ(vorgelesener_name(fall.box->lineEdit()), fall.name);

        // Typed text changes only the box's value; its name stays the same.
        fall.box->setEditText(QStringLiteral("getippt"));
        EXPECT_EQ(zugang->text(QAccessible::Name), fall.name);
        EXPECT_EQ(zugang->text(QAccessible::Value), QStringLiteral("getippt"));
        // Restores the chosen entry so the box again holds what was picked.
        fall.box->setEditText(fall.eintrag);

        QAccessibleActionInterface* aktionen = zugang->actionInterface();
        ASSERT_NE(aktionen, nullptr);
        ASSERT_TRUE(aktionen->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        // The show-menu action toggles: the first call opens the list and marks the box expanded,
        // and the second closes it again.
        aktionen->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_TRUE(fall.box->view()->isVisible());
        EXPECT_TRUE(zugang->state().expanded);
        aktionen->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_FALSE(fall.box->view()->isVisible());
    }
    // The date the lists composed is announced as the date, not by the frame around it.
    EXPECT_EQ(editor.text_datum->text(), QStringLiteral("5.Monat.2008"));
    EXPECT_EQ(vorgelesener_name(editor.text_datum), QStringLiteral("Datum"));
}

} // namespace

namespace {

// A box without a caption keeps its title bar empty and is announced by the program's name, the
// same whether a click or a key opened it.
TEST_F(Vorleser, ACaptionlessBoxIsAnnouncedAlikeHoweverItWasOpened) {
    // Real Qt dialogs replace the scripted ones because the box itself is under test. This second
    // session works on the same program folder.
    QtDialoge qt;
    Sitzung echt{Datenbaum(p.pfad()), qt, [] {}};
    echt.zustand.aktueller_benutzer = "Anna";
    Statistiken& s = echt.fenster<Statistiken>();
    s.show();
    // The statistics window is made active so that the keys and clicks reach it. Command1 is
    // "Verlauf anzeigen", which draws the bars, so bar 5 exists.
    QApplication::setActiveWindow(&s);
    s.Command1->click();
    QApplication::processEvents();

    // Five ways to open a box that has no caption, each of which must be announced alike.
    const std::pair<const char*, std::function<void()>> wege[] = {
        {"bar clicked", [&s] { QTest::mouseClick(&s.punkt(5), Qt::LeftButton); }},
        {"Enter on a bar",
         [&s] {
             s.punkt(5).setFocus();
             QTest::keyClick(&s.punkt(5), Qt::Key_Return);
         }},
        {"Space on a bar",
         [&s] {
             s.punkt(5).setFocus();
             QTest::keyClick(&s.punkt(5), Qt::Key_Space);
         }},
        {"Hilfe from the keyboard",
         [&s] {
             s.Command1->setFocus();
             // Alt moves to the menu bar, Right steps to the next menu, which is Hilfe, and Return
             // opens it.
             QTest::keyClick(s.Command1, Qt::Key_Alt);
             QTest::keyClick(s.menuBar(), Qt::Key_Right);
             QTest::keyClick(s.menuBar(), Qt::Key_Return);
         }},
        {"Hilfe clicked",
         [&s] {
             // Clicks the centre of the Hilfe entry in the menu bar.
             QTest::mouseClick(s.menuBar(), Qt::LeftButton, {},
                               s.menuBar()->actionGeometry(s.hilfe_cmd).center());
         }},
    };
    for (const auto& [weg, öffnen] : wege) {
        SCOPED_TRACE(weg);
        QString name, titel;
        QAccessible::Role rolle = QAccessible::NoRole;
        bool offen = false;
        // The callback reads the name, title and role while the box is open, then closes it with
        // OK, so the next way starts without a box.
        sobald_offen<QMessageBox>([&](QMessageBox& box) {
            offen = true;
            name = vorgelesener_name(&box);
            // The native window's title is preferred when there is one, since that is what the
            // title bar shows.
            titel = box.windowHandle() ? box.windowHandle()->title() : box.windowTitle();
            rolle = schnittstelle(&box)->role();
            box.button(QMessageBox::Ok)->click();
        });
        // Makes the statistics window active again, so every way starts from the same active
        // window.
        QApplication::setActiveWindow(&s);
        öffnen();
        // If a way opened no box, the test stops here, because the values read would be empty.
        ASSERT_TRUE(offen);
        EXPECT_EQ(name, programmtitel);
        // A single blank is the title that keeps the title bar empty.
        EXPECT_EQ(titel, QStringLiteral(" ")) << "the title bar stays empty";
        EXPECT_EQ(rolle, QAccessible::AlertMessage);
    }
    // Unloads the window while echt still exists, since s is a reference into that session.
    echt.entladen(s);
}

} // namespace
