#pragma once

#include "editor/ui/form1.h"
#include "library/library_fixture.h"
#include "pictures/ui/bild.h"
#include "search/ui/form2.h"
#include "store/dream_file.h"

namespace velmora::test {

// The library's user "Anna" with her dream folders, the editor shown for a dream of her current
// folder "Alb", and the search window opened from the editor's menu.
class Suchfenster : public Bibliothek {
  protected:
    void SetUp() override {
        Bibliothek::SetUp();
        sitzung.zustand.aktueller_ordner = "Alb";
    }
    void TearDown() override {
        for (QWidget* fenster : {static_cast<QWidget*>(sitzung.geladen<Form2>()),
                                 static_cast<QWidget*>(sitzung.geladen<Form1>()),
                                 static_cast<QWidget*>(sitzung.geladen<Bild>())}) {
            if (fenster) {
                sitzung.entladen(*fenster);
            }
        }
        Bibliothek::TearDown();
    }

    // A dream file as the editor writes it, at `relativ` below the dream tree.
    void traum(const std::string& relativ, const Traumeintrag& eintrag) const {
        const KodierErgebnis kodiert = eintrag_kodieren(eintrag);
        ASSERT_TRUE(kodiert);
        ASSERT_TRUE(traumdatei_schreiben(traumordner(relativ), kodiert.kodiert));
    }

    Form1& editor() { return sitzung.fenster<Form1>(); }

    // The editor shown and "Alle Träume" chosen from its menu.
    Form2& suchfenster_öffnen() {
        Form1& e = editor();
        e.show();
        QApplication::processEvents();
        e.alle_traumdateien_durchsuchen_cmd->trigger();
        Form2* suche = sitzung.geladen<Form2>();
        EXPECT_NE(suche, nullptr);
        QApplication::processEvents();
        return *suche;
    }

    // A click and the second click that makes it a double click, as the window system sends
    // them.
    static void doppelklick(QListWidget& liste, int zeile) {
        QListWidgetItem* eintrag = liste.item(zeile);
        ASSERT_NE(eintrag, nullptr) << "no row " << zeile;
        liste.scrollToItem(eintrag);
        const QPoint mitte = liste.visualItemRect(eintrag).center();
        QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(liste.viewport(), Qt::LeftButton, {}, mitte);
    }
    // Folder `zeile` chosen, the word typed, the kind of search chosen and "OK" pressed.
    void suchen(Form2& f, int zeile, const QString& wort, bool nach_namen = false) {
        doppelklick(*f.List3, zeile);
        ASSERT_TRUE(f.Frame5->isVisible());
        (nach_namen ? f.Option2 : f.Option1)->setChecked(true);
        f.Text2->setText(wort);
        f.Command6->click();
        abwarten(f);
    }
    // The word search that "OK" started has ended, as the user waits for its result.
    static void abwarten(Form2& f) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.sucht(); }, 60000)) << "the search goes on";
    }

    // The frames and buttons visible now, by name.
    static QStringList sichtbar(const Form2& f) {
        QStringList namen;
        for (const QWidget* teil : std::initializer_list<const QWidget*>{
                 f.Frame4, f.Frame5, f.Frame2, f.Frame3, f.Command5, f.Command2, f.Command3}) {
            if (teil->isVisibleTo(&f)) {
                namen << teil->objectName();
            }
        }
        return namen;
    }
};

inline Traumeintrag eintrag_mit(const char* beschreibung, const char* traumzeichen = "Fliegen") {
    return {"5.3.2008",          "Montag", cp1252("Klartraum"), "7", "Freude", cp1252(traumzeichen),
            cp1252(beschreibung)};
}

} // namespace velmora::test
