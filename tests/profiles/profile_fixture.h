#pragma once

#include "platform/file_system.h"
#include "platform/text.h"
#include "profiles/password_hash.h"
#include "profiles/profile_store.h"
#include "profiles/ui/login.h"
#include "session/ui/session.h"
#include "store/record_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_program_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {

// A run of the program in a temporary program folder, with Login loaded, shown and active.
class ProfilFenster : public ::testing::Test {
  protected:
    ProfilFenster() : sitzung(Datenbaum(ordner.pfad()), dialoge, [this] { beendet = true; }) {
        login().show();
        aktivieren(login());
    }
    ~ProfilFenster() override { aufräumen(); }

    Login& login() { return sitzung.fenster<Login>(); }

    static void aktivieren(QWidget& fenster) {
        fenster.activateWindow();
        QApplication::setActiveWindow(&fenster);
        QApplication::processEvents();
    }

    // A profile made the way the creation window makes it; texts in UTF-8.
    void profil(const char* name, const char* passwort) {
        ASSERT_EQ(profil_erstellen(sitzung.baum(), cp1252(name), cp1252(passwort)),
                  Erstellung::angelegt);
    }

    // Writes a file at the path the program would build for `name`'s profile file.
    void profildatei_pflanzen(const std::string& name, const std::string& inhalt) {
        ordner.ordner("Raderez/" + name);
        ordner.datei("Raderez/" + name + "/" + name + ".exe", inhalt);
    }

    // Plants profile files (password "pw") where the paths of refused names would lead, and
    // gives those names with ".." added; logging in or deleting through them must find nothing.
    std::vector<const char*> verweigerte_profile_pflanzen() {
        const std::string hash = *passwort_hashen("pw");
        for (const char* name : {"Ordner", "a:b"}) {
            profildatei_pflanzen(name, std::string(name) + "\r\n" + hash + "\r\n");
        }
        return {"Ordner", "a:b", ".."};
    }

    bool benutzerordner_da(const char* name) {
        return dateisystem::ordner_existiert(sitzung.baum().benutzerordner(cp1252(name)));
    }

    void erwarte_meldung(std::size_t index, const QString& text, Symbol symbol,
                         const QString& titel) {
        ASSERT_LT(index, dialoge.meldungen.size()) << "no message " << index;
        const auto& m = dialoge.meldungen[index];
        EXPECT_EQ(m.text, text);
        EXPECT_EQ(m.symbol, symbol);
        EXPECT_EQ(m.knöpfe, Knöpfe::ok);
        EXPECT_EQ(m.titel, titel);
    }

    ScriptedDialoge dialoge;
    TempProgrammordner ordner;
    bool beendet = false;
    Sitzung sitzung;
};

// A control's design text, found by its object name as other windows and tests find it.
struct Designtext {
    const char* name;
    const char* text; // UTF-8
};

inline void erwarte_designtexte(const QWidget& fenster, std::initializer_list<Designtext> texte) {
    for (const auto& [name, text] : texte) {
        SCOPED_TRACE(name);
        const auto* control = fenster.findChild<const QWidget*>(QString::fromUtf8(name));
        ASSERT_NE(control, nullptr);
        QString gezeigt;
        if (const auto* knopf = qobject_cast<const QAbstractButton*>(control)) {
            gezeigt = knopf->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            gezeigt = label->text();
        } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            gezeigt = box->text();
        } else if (const auto* rahmen = qobject_cast<const QGroupBox*>(control)) {
            gezeigt = rahmen->title();
        }
        EXPECT_EQ(gezeigt.toStdString(), text);
    }
}

inline const QString kein_benutzer = QStringLiteral("Dieser Benutzer existiert nicht");
inline const QString fehler = QStringLiteral("Fehler");
inline const QString kopierschutz =
    QStringLiteral("Hey! Passwörter werden weder kopiert noch eingefügt!");

// Names that must never become part of a path, with a reason for the trace.
struct UnsichererName {
    const char* name;
    const char* warum;
};
inline const UnsichererName unsichere_namen[] = {
    {".", "current folder"},
    {"..", "parent folder"},
    {"a/b", "separator"},
    {"a\\b", "Windows separator"},
    {" anna", "leading blank"},
    {"anna ", "trailing blank"},
    {".anna", "leading dot"},
    {"anna.", "trailing dot"},
    {"a:b", "colon"},
    {"a*b", "asterisk"},
    {"a?b", "question mark"},
    {"a\"b", "double quote"},
    {"a<b", "less-than"},
    {"a>b", "greater-than"},
    {"a|b", "bar"},
    {"a\tb", "control character"},
    {"Ordner", "folder list"},
    {"oRDNER", "folder list in other case"},
};

} // namespace velmora::test
