// The draft a run that ended unasked left behind is offered at the next login of its user.

#include "cloaking/tree_snapshot.h"
#include "editor/ui/form1.h"
#include "library/ui/form3.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "profiles/profile_store.h"
#include "profiles/ui/login.h"
#include "session/ui/session.h"
#include "store/codecs.h"
#include "store/draft_file.h"
#include "store/folder_list.h"
#include "support/scripted_dialogs.h"
#include "support/temp_program_folder.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

using namespace velmora;

namespace {

// A draft as an interrupted run leaves it. Only the folder varies; the other fields stay fixed so
// tests can compare them after a restore.
Entwurf unterbrochen(const std::string& ordner = "Klar") {
    Entwurf e;
    e.zeitpunkt = "2026-12-13T07:42:05";
    e.ordner = ordner;
    e.titel = "009_spiegel";
    e.mit_bild = true;
    // Seven entry fields. Texts with umlauts go in as cp1252, and the description holds CRLF
    // breaks and an empty line.
    e.eintrag = {"13.12.2026",
                 "Sonntag",
                 cp1252("Präluzider Traum"),
                 "8",
                 "",
                 cp1252("Spiegel und Tür"),
                 cp1252("Der Spiegel zeigte mich älter.\r\n\r\nDann: Stille.")};
    return e;
}

// The question expected for unterbrochen(). The time in it is the draft's zeitpunkt without
// seconds.
const QString frage = QStringLiteral(
    "Es gibt einen nicht gespeicherten Traum vom 13.12.2026 07:42. Wiederherstellen?");

// Anna's profile with two dream folders and a cloaked dream, as it lies on disk after a run that
// was killed while she wrote.
class Wiederherstellen : public ::testing::Test {
  protected:
    void SetUp() override {
        // An ASSERT in SetUp ends the test before its body runs.
        ASSERT_EQ(profil_erstellen(sitzung.baum(), "Anna", "geheim"), Erstellung::angelegt);
        // The folder list has one name per line, each ended by CRLF.
        p.datei("Raderez/Anna/Ordner.exe", "Alb\r\nKlar\r\n");
        p.ordner("Raderez/Anna/Traumordner/Alb");
        p.ordner("Raderez/Anna/Traumordner/Klar");
        // The dream in Klar lies under its cloaked name, as it does between two runs.
        p.datei("Raderez/Anna/Traumordner/Klar/" + verschlüsseln("001_flug.exe").text, "traum");
    }
    void TearDown() override {
        // Any of the three windows may still be loaded, depending on where the test stopped.
        for (QWidget* fenster : {static_cast<QWidget*>(sitzung.geladen<Form1>()),
                                 static_cast<QWidget*>(sitzung.geladen<Form3>()),
                                 static_cast<QWidget*>(sitzung.geladen<Login>())}) {
            if (fenster) {
                sitzung.entladen(*fenster);
            }
        }
        test::aufräumen();
    }

    // What leaving from the library would do: the dream's name cloaked again for the next login.
    void abmelden() {
        for (QWidget* fenster : {static_cast<QWidget*>(sitzung.geladen<Form1>()),
                                 static_cast<QWidget*>(sitzung.geladen<Form3>())}) {
            if (fenster) {
                sitzung.entladen(*fenster);
            }
        }
        test::aufräumen();
        // Login uncloaks the name. Renaming it back puts the folder in the state the next login
        // expects.
        const std::string ordner = p.unter("Raderez/Anna/Traumordner/Klar/");
        ASSERT_TRUE(dateisystem::datei_umbenennen(ordner + "001_flug.exe",
                                                  ordner + verschlüsseln("001_flug.exe").text));
        // Clears the recorded dialogs, so the next login's count starts at zero.
        dialoge.leeren();
    }

    std::string entwurfspfad() const { return sitzung.baum().entwurfsdatei("Anna"); }
    bool hat_entwurf() const { return dateisystem::datei_existiert(entwurfspfad()); }

    // Answers are queued before the click, because the dialogs come up during it.
    void einloggen(std::initializer_list<Antwort> antworten) {
        dialoge.antworten(antworten);
        Login& login = sitzung.fenster<Login>();
        login.show();
        login.text_name->setText(QStringLiteral("Anna"));
        login.text_passwort->setText(QStringLiteral("geheim"));
        login.Command1->click();
        test::aufräumen();
        EXPECT_EQ(sitzung.geladen<Login>(), nullptr) << "login failed";
        EXPECT_EQ(dialoge.unerwartet, 0);
    }

    // The library is shown, the editor is not.
    void bibliothek_gezeigt() {
        // An ASSERT, so the next line never runs on a null window.
        ASSERT_NE(sitzung.geladen<Form3>(), nullptr);
        EXPECT_TRUE(sitzung.geladen<Form3>()->isVisible());
        EXPECT_EQ(sitzung.geladen<Form1>(), nullptr);
    }
    Form1& editor_gezeigt() {
        Form1* e = sitzung.geladen<Form1>();
        EXPECT_NE(e, nullptr);
        EXPECT_TRUE(e->isVisible());
        EXPECT_TRUE(e->isEnabled());
        EXPECT_EQ(sitzung.geladen<Form3>(), nullptr);
        return *e;
    }

    test::ScriptedDialoge dialoge;
    test::TempProgrammordner p;
    bool beendet = false;
    // Declared after dialoge and p because members are built in declaration order and the session
    // needs both. The callback records that the session ended.
    Sitzung sitzung{Datenbaum(p.pfad()), dialoge, [this] { beendet = true; }};
};

} // namespace

TEST_F(Wiederherstellen, JaOpensTheEditorWithTheDraftAndItsFolder) {
    ASSERT_TRUE(entwurf_schreiben(entwurfspfad(), unterbrochen()));
    // Kept so the test can show later that a check without any change leaves the file byte for
    // byte.
    const auto inhalt = test::dateiinhalt(entwurfspfad());
    std::map<std::string, std::string> beim_fragen;
    // Runs when the dialog appears and snapshots the tree at that moment.
    dialoge.bei_meldung = [&](const test::ScriptedDialoge::Meldung&) {
        beim_fragen = test::baum_abbild(p.unter("Raderez"));
    };
    einloggen({Antwort::ja});

    // Only the question, and no other dialog.
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, frage);
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::frage);
    EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ja_nein);
    EXPECT_EQ(dialoge.letzte().titel, programmtitel);
    // Asked after the names were uncloaked, before any window but the login showed.
    EXPECT_TRUE(beim_fragen.contains("Anna/Traumordner/Klar/001_flug.exe"));
    // The draft file is still on disk while the user decides.
    EXPECT_TRUE(beim_fragen.contains("Anna/.Entwurf.exe"));

    Form1& e = editor_gezeigt();
    const Entwurf erwartet = unterbrochen();
    // The restored entry equals the draft's fields, CRLF description included.
    EXPECT_EQ(e.eingabe().eintrag, erwartet.eintrag);
    EXPECT_EQ(e.text_titel->text(), QStringLiteral("009_spiegel"));
    EXPECT_TRUE(e.check_bild_speichern->isChecked());
    EXPECT_FALSE(e.Command6->isVisible());
    EXPECT_EQ(e.Combo1->currentText(), QStringLiteral("Tag"));
    EXPECT_EQ(sitzung.zustand.aktueller_ordner, "Klar");
    // The user goes on where he stopped.
    EXPECT_TRUE(e.text_traum_beschreibung->textCursor().atEnd());

    // The draft stays until the user saves or leaves; nothing is rewritten without a change.
    e.entwurfshüter().prüfen();
    EXPECT_EQ(test::dateiinhalt(entwurfspfad()), inhalt);
    // This action ends the entry. Afterward the draft is gone and the library is loaded.
    e.Command3->trigger();
    test::aufräumen();
    EXPECT_FALSE(hat_entwurf());
    EXPECT_NE(sitzung.geladen<Form3>(), nullptr);
}

TEST_F(Wiederherstellen, NeinRemovesTheDraftAndTheLibraryShows) {
    ASSERT_TRUE(entwurf_schreiben(entwurfspfad(), unterbrochen()));
    // Nein answers the single question.
    einloggen({Antwort::nein});
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, frage);
    EXPECT_FALSE(hat_entwurf());
    bibliothek_gezeigt();

    // Asked once: the next login has nothing to offer.
    abmelden();
    einloggen({});
    // No question the second time, because Nein removed the draft.
    EXPECT_TRUE(dialoge.meldungen.empty());
    bibliothek_gezeigt();
}

TEST_F(Wiederherstellen, ADraftThatCannotBeReadIsRemovedWithAMessage) {
    // A well-formed draft's bytes, used as the base for the cut and oversized cases.
    const std::string gut = entwurfsinhalt(unterbrochen());
    Entwurf ohne_zeit = unterbrochen();
    // A zeitpunkt that is no timestamp, while everything else stays well-formed.
    ohne_zeit.zeitpunkt = "gestern";
    struct Fall {
        const char* name;
        std::string inhalt;
        unsigned long long größe;
    };
    // The first three cases have broken content. The last writes valid content and grows the file
    // to 1 << 36 bytes (64 GiB), so only its size is wrong.
    const Fall fälle[] = {
        {"fremder Inhalt", "kein Entwurf\r\n", 0},
        {"abgeschnitten", gut.substr(0, gut.size() / 2), 0},
        {"ohne Zeitpunkt", entwurfsinhalt(ohne_zeit), 0},
        {"viel zu groß", gut, 1ULL << 36},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        p.datei("Raderez/Anna/.Entwurf.exe", fall.inhalt);
        // Zero leaves the file at the size of its content.
        if (fall.größe) {
            std::filesystem::resize_file(dateisystem::auflösen(entwurfspfad()), fall.größe);
        }
        // No answer is queued, because a broken draft brings only the warning.
        einloggen({});
        ASSERT_EQ(dialoge.meldungen.size(), 1u);
        EXPECT_EQ(
            dialoge.letzte().text,
            QStringLiteral("Ein nicht gespeicherter Traum wurde gefunden, ist aber beschädigt "
                           "und kann nicht wiederhergestellt werden.\rEr wurde entfernt."));
        EXPECT_EQ(dialoge.letzte().symbol, Symbol::warnung);
        EXPECT_FALSE(hat_entwurf());
        bibliothek_gezeigt();
        // Resets windows, the cloaked name and the dialog log before the next case writes its
        // file.
        abmelden();
    }
}

TEST_F(Wiederherstellen, AFolderThatIsGoneGivesWayToTheFirstFolder) {
    // The draft's folder Weg does not exist on disk.
    ASSERT_TRUE(entwurf_schreiben(entwurfspfad(), unterbrochen("Weg")));
    // The first entry of the list names no folder on disk either.
    p.datei("Raderez/Anna/Ordner.exe", "Fehlt\r\nWeg\r\nKlar\r\nAlb\r\n");
    einloggen({Antwort::ja});
    // The question first, then the notice about the folder.
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_EQ(dialoge.letzte().text,
              QStringLiteral("Der Ordner „Weg“ existiert nicht mehr.\rDer Traum wird in den "
                             "Ordner „Klar“ gespeichert."));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::information);
    Form1& e = editor_gezeigt();
    // Fehlt and Weg are skipped, and Klar is the first listed folder that exists on disk.
    EXPECT_EQ(sitzung.zustand.aktueller_ordner, "Klar");

    e.check_bild_speichern->setChecked(false);
    dialoge.antworten({Antwort::ja});
    // With Ja queued, this action saves the dream into Klar.
    e.Command2->trigger();
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Vorgang abgeschlossen"));
    EXPECT_TRUE(
        dateisystem::datei_existiert(p.unter("Raderez/Anna/Traumordner/Klar/009_spiegel.exe")));
    // The list is left as it was, and gone folders stay in it.
    EXPECT_EQ(test::dateiinhalt(p.unter("Raderez/Anna/Ordner.exe")),
              std::string("Fehlt\r\nWeg\r\nKlar\r\nAlb\r\n"));
}

TEST_F(Wiederherstellen, WithoutAnyFolderTheDraftsFolderIsMadeAgain) {
    struct Fall {
        const char* name;
        std::string ordnerliste;
        std::string neue_liste;
    };
    // With an empty list, Weg is made and becomes the only entry. In the second case the list
    // already names weg, differing only in case, so it stays unchanged.
    const Fall fälle[] = {
        {"leere Liste", "", "Weg\r\n"},
        {"nur verschwundene Ordner", "Fehlt\r\nweg\r\n", "Fehlt\r\nweg\r\n"},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // Each case starts from an empty dream tree.
        dateisystem::ordner_löschen(p.unter("Raderez/Anna/Traumordner"), true);
        p.ordner("Raderez/Anna/Traumordner");
        p.datei("Raderez/Anna/Ordner.exe", fall.ordnerliste);
        // Klar exists on disk but is not in the list, so it does not count as another folder.
        p.ordner("Raderez/Anna/Traumordner/Klar");
        p.datei("Raderez/Anna/Traumordner/Klar/" + verschlüsseln("001_flug.exe").text, "traum");
        ASSERT_TRUE(entwurf_schreiben(entwurfspfad(), unterbrochen("Weg")));
        dialoge.leeren();
        einloggen({Antwort::ja});
        ASSERT_EQ(dialoge.meldungen.size(), 2u);
        EXPECT_EQ(dialoge.letzte().text,
                  QStringLiteral("Der Ordner „Weg“ existiert nicht mehr.\rDu hast keinen anderen "
                                 "Ordner, darum wurde er neu angelegt: Der Traum wird dort "
                                 "gespeichert."));
        Form1& e = editor_gezeigt();
        const std::string ordner = sitzung.zustand.aktueller_ordner;
        // Case is ignored because the second case lists the folder as weg.
        EXPECT_TRUE(gleich_ohne_fall(ordner, "Weg"));
        EXPECT_TRUE(dateisystem::ordner_existiert(p.unter("Raderez/Anna/Traumordner/" + ordner)));
        EXPECT_EQ(test::dateiinhalt(p.unter("Raderez/Anna/Ordner.exe")), fall.neue_liste);

        e.check_bild_speichern->setChecked(false);
        dialoge.antworten({Antwort::ja});
        e.Command2->trigger();
        EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Vorgang abgeschlossen"));
        // Saving the restored entry removes the draft.
        EXPECT_FALSE(hat_entwurf());
        EXPECT_TRUE(dateisystem::datei_existiert(
            p.unter("Raderez/Anna/Traumordner/" + ordner + "/009_spiegel.exe")));
        abmelden();
    }
}

TEST_F(Wiederherstellen, AFolderThatCannotBeMadeStillShowsTheText) {
    // The draft's folder is "..", and the list is empty, so a folder must be made for it.
    ASSERT_TRUE(entwurf_schreiben(entwurfspfad(), unterbrochen("..")));
    p.datei("Raderez/Anna/Ordner.exe", "");
    einloggen({Antwort::ja});
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::warnung);
    EXPECT_TRUE(dialoge.letzte().text.contains(QStringLiteral("Kopiere deinen Text")));
    Form1& e = editor_gezeigt();
    // The text is shown anyway, so the user can copy it.
    EXPECT_EQ(e.eingabe().eintrag, unterbrochen().eintrag);
    // Neither the list nor the draft is touched when the folder cannot be made.
    EXPECT_EQ(test::dateiinhalt(p.unter("Raderez/Anna/Ordner.exe")), std::string());
    EXPECT_TRUE(hat_entwurf());
}

TEST_F(Wiederherstellen, TheDraftGoesWithTheProfile) {
    ASSERT_TRUE(entwurf_schreiben(entwurfspfad(), unterbrochen()));
    // Deleting the profile removes the draft along with the whole user folder, while Raderez
    // itself stays.
    EXPECT_EQ(profil_löschen(sitzung.baum(), "Anna"), Löschung::gelöscht);
    EXPECT_FALSE(dateisystem::ordner_existiert(p.unter("Raderez/Anna")));
    EXPECT_TRUE(dateisystem::ordner_existiert(p.unter("Raderez")));
}
