/*
 * Drives the editor's save-with-picture path from start to end. The fixture fills in a dream in
 * the editor with check_bild_speichern set. speichern_beginnen then triggers the editor's save and
 * expects the picture window, bild_wählen points the file chooser at the sample folder and loads a
 * file, and speichern_drücken clicks the window's Speichern with scripted answers for any
 * question. The scripted dialogs record every message, which abgeschlossen_gemeldet and the tests
 * inspect. speichern_beginnen must come first, since the other helpers act on the picture window
 * it opens. Tests then check the dream file in the current folder and the picture file named after
 * the title: whether each exists, its BMP signature, its size and its pixels.
 */
#include "editor/ui/form1.h"
#include "picture_fixture.h"
#include "pictures/ui/common_dialog_form.h"

#include <QTest>

using namespace velmora;
using velmora::test::BilderTest;

namespace {

// The road of a dream saved with a picture: the editor's save, the picture window, the chooser,
// and the window's "Speichern".
class SpeichernMitBild : public BilderTest {
  protected:
    // Makes the user's folder tree before anything looks for it: two dream folders, statistics and
    // pictures. It then makes Reisen the session's current folder and fills every editor field, so
    // that a save needs only a title. With check_bild_speichern set, the editor's save opens the
    // picture window, which speichern_beginnen asserts.
    void SetUp() override {
        BilderTest::SetUp();
        for (const char* ordner :
             {"Raderez/anna/Traumordner/Reisen", "Raderez/anna/Traumordner/Alltag",
              "Raderez/anna/Statistiken", "Raderez/anna/Bilder"}) {
            programm.ordner(ordner);
        }
        sitzung.zustand.aktueller_benutzer = "anna";
        // The save writes into the session's current folder: the second test switches to Alltag
        // between saves and then finds the dream there.
        sitzung.zustand.aktueller_ordner = "Reisen";
        editor = &sitzung.fenster<Form1>();
        // The editor is shown so that the visibility and window-activation checks in the helpers
        // act on a real window.
        editor->show();
        editor->text_datum->setText(QStringLiteral("5.3.2008"));
        editor->text_tag->setEditText(QStringLiteral("Mittwoch"));
        editor->text_traumart->setEditText(QStringLiteral("Klartraum"));
        editor->text_stimmung->setEditText(QStringLiteral("7"));
        editor->text_gefühl->setEditText(QStringLiteral("Freude"));
        editor->text_traum_beschreibung->setPlainText(QStringLiteral("Über den Wolken."));
        editor->check_bild_speichern->setChecked(true);
    }

    // The editor's "Speichern", confirmed: it only opens the picture window.
    void speichern_beginnen(const char* titel) {
        editor->text_titel->setText(QString::fromUtf8(titel));
        // The queued Ja confirms the editor's save question. After the trigger the picture window
        // must be loaded and shown, with its chooser button visible and the editor disabled, and
        // still no file written.
        dialoge.antworten({Antwort::ja});
        editor->Command2->trigger();
        // In gtest a fatal assertion returns only from this helper, so bild() below is not reached
        // on a null window while the calling test goes on and fails.
        ASSERT_NE(sitzung.geladen<Bild>(), nullptr);
        EXPECT_TRUE(bild().isVisible());
        EXPECT_TRUE(bild().laden->isVisible());
        EXPECT_FALSE(editor->isEnabled());
        // The editor below is disabled: the window itself must take the keyboard.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&bild()))
            << "the picture window takes the keyboard";
    }

    // "Bild laden", the file clicked in the sample folder (none for an empty name), "LADEN".
    void bild_wählen(const QString& name) {
        // Bild laden loads the chooser, which is then pointed at the sample folder that beispiel
        // writes into.
        bild().laden->click();
        CommonDialogForm* auswahl = sitzung.geladen<CommonDialogForm>();
        ASSERT_NE(auswahl, nullptr);
        ASSERT_TRUE(auswahl->ordner_setzen(beispiele.path()));
        // An empty name leaves no file selected; the test of a save without a picture uses this to
        // press LADEN with nothing chosen.
        if (!name.isEmpty()) {
            // Exactly one exact match is required, so a sample name that is missing or present
            // twice fails here rather than loading another file.
            const auto treffer = auswahl->File1->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(treffer.size(), 1);
            auswahl->File1->setCurrentItem(treffer.front());
        }
        // Command1 is the chooser's LADEN; test::aufräumen runs before the caller checks what the
        // picture window now holds.
        auswahl->Command1->click();
        test::aufräumen();
    }

    void speichern_drücken(std::initializer_list<Antwort> antworten = {}) {
        // Earlier messages are cleared so that letzte(), meldungen.size() and unerwartet reflect
        // only this click. The answers for any questions it asks are queued next; the default
        // empty list means no question is expected.
        dialoge.leeren();
        dialoge.antworten(antworten);
        ASSERT_TRUE(bild().Speichern->isVisible());
        // A real mouse click on Speichern; afterwards the picture window must be hidden and the
        // editor enabled again.
        QTest::mouseClick(bild().Speichern, Qt::LeftButton);
        test::aufräumen();
        EXPECT_FALSE(bild().isVisible());
        EXPECT_TRUE(editor->isEnabled());
        EXPECT_EQ(dialoge.unerwartet, 0);
    }

    // Completion is reported with the warning symbol, an OK button and an empty title, also after
    // a refused overwrite. Only the last message is checked, so an earlier question is not seen
    // here.
    void abgeschlossen_gemeldet() {
        ASSERT_FALSE(dialoge.meldungen.empty());
        EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Vorgang abgeschlossen"));
        EXPECT_EQ(dialoge.letzte().symbol, Symbol::warnung);
        EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ok);
        EXPECT_TRUE(dialoge.letzte().titel.isEmpty());
    }

    // The dream file of a title in one of the user's folders, as the data tree names it; the
    // default Reisen is the folder SetUp makes current.
    std::string traumdatei(const char* titel, const char* ordner = "Reisen") const {
        return sitzung.baum().traumdatei("anna", ordner, titel);
    }
    std::string bilddatei(const char* titel) const {
        // The picture file is named by the title plus .exe in the user's picture folder and takes
        // no dream folder. A save with the same title from another folder therefore reaches the
        // same picture file.
        return sitzung.baum().bilddatei("anna", std::string(titel) + ".exe");
    }
    // The picture window is looked up in the session on each call rather than kept in a field.
    Bild& bild() { return sitzung.fenster<Bild>(); }

    Form1* editor = nullptr;
};

TEST_F(SpeichernMitBild, WritesTheDreamAndThePictureAsBmpOfItsOwnSize) {
    const QImage original = test::muster(1600, 1200);
    // The sample is a 1600x1200 pattern stored as JPG under the name the chooser will select.
    beispiel("foto.jpg", original, "JPG");
    speichern_beginnen("001_flug");
    EXPECT_FALSE(dateisystem::datei_existiert(traumdatei("001_flug"))); // nothing written yet
    bild_wählen(QStringLiteral("foto.jpg"));
    // 800x600 is only the shown size. It matches the window's limits in HScroll1[0] and
    // HScroll1[1], while the held image keeps the full 1600x1200.
    ASSERT_EQ(bild().Picture2->size(), QSize(800, 600));
    bool editor_frei_bei_meldung = false;
    bool bild_weg_bei_meldung = false;
    // The hook runs when the completion message appears and records the editor's and window's
    // state at that moment. The order of re-enabling, hiding and reporting is therefore checked,
    // not just the end state.
    dialoge.bei_meldung = [&](const test::ScriptedDialoge::Meldung&) {
        editor_frei_bei_meldung = editor->isEnabled();
        bild_weg_bei_meldung = !bild().isVisible();
    };
    // After the chooser closes, the picture window must be active again before Speichern is
    // clicked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bild()));
    speichern_drücken();

    abgeschlossen_gemeldet();
    EXPECT_TRUE(editor_frei_bei_meldung);
    EXPECT_TRUE(bild_weg_bei_meldung);
    // The editor takes the keyboard again, without a click first.
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    // Exactly one message: there is no overwrite question, because the dream file did not exist
    // yet.
    EXPECT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_TRUE(dateisystem::datei_existiert(traumdatei("001_flug")));
    QByteArray anfang;
    // gespeichertes_bild also returns the file's first bytes. BM is the BMP signature, so the JPG
    // sample is stored as BMP.
    const QImage gespeichert = gespeichertes_bild(bilddatei("001_flug"), &anfang);
    EXPECT_EQ(anfang, QByteArray("BM"));
    EXPECT_EQ(gespeichert.size(), QSize(1600, 1200));
    EXPECT_TRUE(gleiche_pixel(gespeichert, bild().Picture2->bild()));
    // Only hidden: the window stays with its picture, limits and drawing for the next save.
    ASSERT_NE(sitzung.geladen<Bild>(), nullptr);
    EXPECT_EQ(bild().Picture2->bild().size(), QSize(1600, 1200));
    EXPECT_EQ(bild().Picture2->size(), QSize(800, 600));
    // The limits stay 800 and 600 after the save; the test of a later save relies on this.
    EXPECT_EQ(bild().HScroll1[0]->value(), 800);
    EXPECT_EQ(bild().HScroll1[1]->value(), 600);
    EXPECT_FALSE(bild().Speichern->isHidden());
}

// The picture file is keyed by title alone. A second save of 001_flug from Alltag therefore
// replaces the first picture, although its dream file there is new.
TEST_F(SpeichernMitBild, ALaterSaveOfTheSameTitleFromAnotherFolderReplacesThePicture) {
    beispiel("foto.jpg", test::muster(1600, 1200), "JPG");
    beispiel("hoch.gif", test::gif(300, 400));
    speichern_beginnen("001_flug");
    bild_wählen(QStringLiteral("foto.jpg"));
    speichern_drücken();
    ASSERT_EQ(gespeichertes_bild(bilddatei("001_flug")).size(), QSize(1600, 1200));

    sitzung.zustand.aktueller_ordner = "Alltag";
    speichern_beginnen("001_flug");
    bild_wählen(QStringLiteral("hoch.gif"));
    EXPECT_EQ(bild().Picture2->size(), QSize(800, 600)); // limits unchanged: shown unfitted
    speichern_drücken(); // a new dream file in this folder: no question

    abgeschlossen_gemeldet();
    EXPECT_TRUE(dateisystem::datei_existiert(traumdatei("001_flug", "Alltag")));
    QByteArray anfang;
    const QImage gespeichert = gespeichertes_bild(bilddatei("001_flug"), &anfang);
    EXPECT_EQ(anfang, QByteArray("BM"));
    // 300x400 shows that the GIF's picture replaced the JPG's, again written as BMP.
    EXPECT_EQ(gespeichert.size(), QSize(300, 400));
}

TEST_F(SpeichernMitBild, TheOverwriteAnswerDecidesAboutDreamAndPicture) {
    struct Fall {
        Antwort antwort;
        QSize bild_danach;
    };
    // Each case pairs the answer with the picture size expected afterwards: nein keeps the first
    // 1600x1200 picture, ja writes the 300x400 one. The picture therefore follows the answer about
    // the dream.
    const Fall fälle[] = {{Antwort::nein, QSize(1600, 1200)}, {Antwort::ja, QSize(300, 400)}};
    beispiel("foto.jpg", test::muster(1600, 1200), "JPG");
    beispiel("hoch.png", test::muster(300, 400), "PNG");
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.antwort == Antwort::ja ? "ja" : "nein");
        // The text is reset each round, because the previous round left the changed text in the
        // editor.
        editor->text_traum_beschreibung->setPlainText(QStringLiteral("Über den Wolken."));
        speichern_beginnen("002_see");
        bild_wählen(QStringLiteral("foto.jpg"));
        speichern_drücken();
        // The dream file's content after the first save, kept to tell whether the second save
        // replaced it.
        const auto traum_vorher = test::dateiinhalt(traumdatei("002_see"));
        ASSERT_TRUE(traum_vorher);

        editor->text_traum_beschreibung->setPlainText(QStringLiteral("Anders geträumt."));
        speichern_beginnen("002_see");
        bild_wählen(QStringLiteral("hoch.png"));
        speichern_drücken({f.antwort});

        // At least two messages: the overwrite question comes first and the completion message
        // last.
        ASSERT_GE(dialoge.meldungen.size(), 2u);
        EXPECT_EQ(dialoge.meldungen.front().text,
                  QStringLiteral("Diese Datei existiert bereits!\rÜberschreiben?"));
        abgeschlossen_gemeldet(); // also after a refusal
        EXPECT_EQ(gespeichertes_bild(bilddatei("002_see")).size(), f.bild_danach);
        // The content stays equal exactly when the answer is nein; with ja the new text replaces
        // it.
        EXPECT_EQ(test::dateiinhalt(traumdatei("002_see")) == traum_vorher,
                  f.antwort == Antwort::nein);
        // Both files are removed with force, so the next round's first save finds no dream file
        // and asks nothing.
        ASSERT_TRUE(dateisystem::datei_löschen(traumdatei("002_see"), true));
        ASSERT_TRUE(dateisystem::datei_löschen(bilddatei("002_see"), true));
    }
}

// With LADEN pressed and no file selected, the window holds no picture. The save still writes the
// dream and reports completion but makes no picture file.
TEST_F(SpeichernMitBild, WithoutAPictureHeldTheDreamIsWrittenButNoPictureFile) {
    speichern_beginnen("003_leer");
    bild_wählen(QString()); // "LADEN" with no file clicked
    EXPECT_FALSE(bild().hat_bild());
    speichern_drücken();
    abgeschlossen_gemeldet();
    EXPECT_TRUE(dateisystem::datei_existiert(traumdatei("003_leer")));
    EXPECT_FALSE(dateisystem::datei_existiert(bilddatei("003_leer")));
}

TEST_F(SpeichernMitBild, ALaterSaveFindsTheWindowAsItWasLeft) {
    const QImage original = test::muster(640, 480);
    beispiel("erstes.png", original, "PNG");
    speichern_beginnen("004_eins");
    bild_wählen(QStringLiteral("erstes.png"));
    speichern_drücken();

    // The next save with picture: "Speichern" is already there and stores the earlier picture.
    speichern_beginnen("005_zwei");
    EXPECT_TRUE(bild().Speichern->isVisible());
    // The limits keep 800 and 600 from one save to the next.
    EXPECT_EQ(bild().HScroll1[0]->value(), 800);
    EXPECT_EQ(bild().HScroll1[1]->value(), 600);
    speichern_drücken();
    abgeschlossen_gemeldet();
    // The new title stores the earlier 640x480 original at its own size, not the shown size.
    EXPECT_TRUE(gleiche_pixel(gespeichertes_bild(bilddatei("005_zwei")), original));
}

TEST_F(SpeichernMitBild, APictureThatCannotBeWrittenIsReportedAndTheDreamStays) {
    beispiel("foto.png", test::muster(64, 64), "PNG");
    // Deleting the user's picture folder with force makes the picture write fail, while the dream
    // folder stays writable.
    ASSERT_TRUE(dateisystem::ordner_löschen(sitzung.baum().bilderordner("anna"), true));
    speichern_beginnen("006_ohne_ordner");
    bild_wählen(QStringLiteral("foto.png"));
    speichern_drücken();
    EXPECT_TRUE(dateisystem::datei_existiert(traumdatei("006_ohne_ordner")));
    // The error is the only message, so a failed picture write brings no completion message.
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
    EXPECT_TRUE(dialoge.letzte().text.contains(QStringLiteral("Bild")));
}

} // namespace
