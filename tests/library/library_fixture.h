#pragma once

#include "cloaking/tree_snapshot.h"
#include "library/ui/form3.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "session/ui/session.h"
#include "support/scripted_dialogs.h"
#include "support/temp_program_folder.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {

// A logged-in user "Anna" with her tree, a session and the library window driven through its
// controls.
class Bibliothek : public ::testing::Test {
  protected:
    void SetUp() override {
        p.ordner("Raderez/Anna/Traumordner");
        p.ordner("Raderez/Anna/Statistiken");
        p.ordner("Raderez/Anna/Bilder");
        p.datei("Raderez/Anna/Anna.exe", "profil");
        sitzung.zustand.aktueller_benutzer = "Anna";
    }
    void TearDown() override {
        if (auto* form3 = sitzung.geladen<Form3>()) {
            sitzung.entladen(*form3);
        }
        aufräumen();
    }

    // Folder list and dream folders; `ordnerliste` is the file's content.
    void ordner_anlegen(const std::string& ordnerliste, std::initializer_list<const char*> ordner) {
        p.datei("Raderez/Anna/Ordner.exe", ordnerliste);
        for (const char* name : ordner) {
            p.ordner(std::string("Raderez/Anna/Traumordner/") + name);
        }
    }
    std::string traumordner(const std::string& relativ = {}) const {
        return p.unter("Raderez/Anna/Traumordner") + (relativ.empty() ? "" : "/" + relativ);
    }
    std::string ordnerliste() const {
        return test::dateiinhalt(p.unter("Raderez/Anna/Ordner.exe")).value_or("<fehlt>");
    }

    Form3& öffnen() {
        Form3& form3 = sitzung.fenster<Form3>();
        form3.show();
        QApplication::processEvents();
        return form3;
    }

  public:
    // A mouse click on the entry, as the user chooses it.
    static void anklicken(QListWidget& liste, int zeile) {
        QListWidgetItem* eintrag = liste.item(zeile);
        ASSERT_NE(eintrag, nullptr) << "no row " << zeile;
        liste.scrollToItem(eintrag);
        QTest::mouseClick(liste.viewport(), Qt::LeftButton, {},
                          liste.visualItemRect(eintrag).center());
    }

    // A click on the row and the second click that makes it a double click, as the window system
    // sends them.
    static void doppelklick(QTableView& tabelle, int zeile) {
        const QModelIndex index = tabelle.model()->index(zeile, 0);
        tabelle.scrollTo(index);
        const QPoint mitte = tabelle.visualRect(index).center();
        QTest::mouseClick(tabelle.viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(tabelle.viewport(), Qt::LeftButton, {}, mitte);
    }

    static QStringList einträge(const QListWidget& liste) {
        QStringList texte;
        for (int i = 0; i < liste.count(); ++i) {
            texte << liste.item(i)->text();
        }
        return texte;
    }

    // Which of the library's buttons are enabled, by caption.
    static QStringList aktive_knöpfe(const Form3& f) {
        QStringList aktiv;
        for (const QPushButton* knopf :
             {f.hinzufügen_cmd, f.löschen_cmd, f.Command3, f.träume_löschen_cmd, f.Command4,
              f.Command2, f.Command5, f.Command1}) {
            if (knopf->isEnabled()) {
                aktiv << knopf->text();
            }
        }
        return aktiv;
    }

  protected:
    ScriptedDialoge dialoge;
    TempProgrammordner p;
    bool beendet = false;
    Sitzung sitzung{Datenbaum(p.pfad()), dialoge, [this] { beendet = true; }};
};

} // namespace velmora::test
