// The editor keeps a draft of what the user has not saved: written by a timer off the keystroke,
// removed by every way of leaving that the user chose.

#include "editor/draft_typing.h"
#include "pictures/picture_samples.h"
#include "search/search_fixture.h"
#include "store/draft_file.h"
#include "support/full_disk.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

using namespace velmora;
using namespace std::chrono_literals;
using test::tastatur;

namespace {

// Builds on the search window fixture's session, with the draft file belonging to user Anna. SetUp
// adds the folders Alb and Klar, and a new dream's draft names "Alb" as its folder.
class Entwurf_im_Editor : public test::Suchfenster {
  protected:
    void SetUp() override {
        Suchfenster::SetUp();
        ordner_anlegen("Alb\r\nKlar\r\n", {"Alb", "Klar"});
    }

    // The editor for a new dream, on a clock the test moves.
    Form1& editor_öffnen() {
        Form1& e = editor();
        // The draft keeper reads the time from jetzt on every call, so vergehen can move time
        // forward without waiting.
        e.entwurfshüter().uhr_setzen([this] { return jetzt; });
        e.show();
        QApplication::processEvents();
        return e;
    }
    // Time passes; the timer's work is done if it is due.
    void vergehen(Millisekunden dauer) {
        jetzt += dauer;
        if (Form1* e = sitzung.geladen<Form1>()) {
            // prüfen does the timer's work at the new time. It runs only while an editor is
            // loaded.
            e->entwurfshüter().prüfen();
        }
    }
    std::string entwurfspfad() const { return sitzung.baum().entwurfsdatei("Anna"); }
    GelesenerEntwurf entwurf() const { return entwurf_lesen(entwurfspfad()); }
    bool hat_entwurf() const { return dateisystem::datei_existiert(entwurfspfad()); }

    // Text typed into the description, key by key, and the draft written after a pause.
    void tippen_und_sichern(Form1& e, const QString& text) {
        tastatur(e.text_traum_beschreibung, text);
        // Two seconds of quiet is exactly what the first test shows is needed before the draft is
        // written.
        vergehen(2s);
        ASSERT_TRUE(hat_entwurf());
    }

    void entwurf_nach_leerlauf_fehlt() {
        EXPECT_FALSE(hat_entwurf());
        // A further minute of idle time would catch any timer that writes the removed draft again.
        vergehen(60s);
        EXPECT_FALSE(hat_entwurf()) << "what the user left is written again";
    }

    // The test clock starts at 1,000,000 ms, not at zero.
    Millisekunden jetzt{1000000};
};

} // namespace

TEST_F(Entwurf_im_Editor, TypingIsWrittenOnlyAfterAPauseWithEveryFieldTitleFolderAndOption) {
    Form1& e = editor_öffnen();
    // A minute passes on an editor nobody has touched.
    vergehen(60s);
    EXPECT_FALSE(hat_entwurf()) << "a new, untouched entry needs no draft";

    // The draft's timestamp holds whole seconds, so the lower bound is moved one second back.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);
    tastatur(e.text_traum_beschreibung, QStringLiteral("Über Köln\n\nß"));
    // After 1900 ms no draft exists yet. The next 100 ms reach the 2 s of quiet and the draft is
    // written.
    vergehen(1900ms);
    EXPECT_FALSE(hat_entwurf()) << "nothing is written while the user types";
    vergehen(100ms);
    GelesenerEntwurf gelesen = entwurf();
    ASSERT_EQ(gelesen.lage, Entwurfslage::gelesen);
    // Enter becomes "\r\n" in the draft, and the text is stored in Windows-1252.
    EXPECT_EQ(gelesen.entwurf.eintrag.beschreibung, cp1252("Über Köln\r\n\r\nß"));
    EXPECT_EQ(gelesen.entwurf.titel, "001_traumtitel");
    EXPECT_EQ(gelesen.entwurf.ordner, "Alb");
    EXPECT_FALSE(gelesen.entwurf.mit_bild);
    const QDateTime zeit =
        QDateTime::fromString(QString::fromStdString(gelesen.entwurf.zeitpunkt), Qt::ISODate);
    EXPECT_TRUE(zeit.isValid());
    EXPECT_GE(zeit, vorher);
    EXPECT_LE(zeit, QDateTime::currentDateTime());

    // Every field counts; the date lists count through the date they compose.
    e.Combo1->setCurrentIndex(4);
    // setCurrentIndex does not emit activated, so the signal is emitted here as a user's choice
    // would emit it. Index 4 makes the date "5.Monat.Jahr".
    emit e.Combo1->activated(4);
    e.text_tag->setCurrentIndex(2);
    e.text_traumart->setCurrentIndex(2);
    e.text_stimmung->setCurrentIndex(7);
    e.text_gefühl->setEditText(QStringLiteral("Freude"));
    e.text_traumzeichen->setText(QStringLiteral("Spiegel und Tür"));
    e.text_titel->setText(QStringLiteral("007_koeln"));
    e.check_bild_speichern->setChecked(true);
    // A character without a Windows-1252 code cannot be saved, but the rest of its field is kept.
    e.text_traum_beschreibung->moveCursor(QTextCursor::End);
    // U+1F319 has no Windows-1252 code, so it becomes "?" in the expected text while " Ende" after
    // it is kept.
    e.text_traum_beschreibung->insertPlainText(QStringLiteral(" \U0001F319 Ende"));
    vergehen(2s);
    gelesen = entwurf();
    ASSERT_EQ(gelesen.lage, Entwurfslage::gelesen);
    const Traumeintrag erwartet = {"5.Monat.Jahr",
                                   "Mittwoch",
                                   "Klartraum",
                                   "7",
                                   "Freude",
                                   cp1252("Spiegel und Tür"),
                                   cp1252("Über Köln\r\n\r\nß ? Ende")};
    EXPECT_EQ(gelesen.entwurf.eintrag, erwartet);
    EXPECT_EQ(gelesen.entwurf.titel, "007_koeln");
    EXPECT_TRUE(gelesen.entwurf.mit_bild);
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Entwurf_im_Editor, TypingWithoutPauseIsWrittenWithinTenSeconds) {
    Form1& e = editor_öffnen();
    QString getippt;
    // Each key is followed by only 100 ms, so the 2 s quiet never comes and only the upper limit
    // can trigger a write.
    for (int i = 0; i < 95; ++i) {
        const QString zeichen = QString(QChar(u'a' + i % 26));
        tastatur(e.text_traum_beschreibung, zeichen);
        getippt += zeichen;
        vergehen(100ms);
    }
    ASSERT_TRUE(hat_entwurf());
    // Written at 9 s: everything typed up to then, nothing later.
    EXPECT_EQ(entwurf().entwurf.eintrag.beschreibung, getippt.left(90).toStdString());
}

TEST_F(Entwurf_im_Editor, ASavedEntryHasNoDraftUntilItIsChangedAgain) {
    Form1& e = editor_öffnen();
    e.text_stimmung->setEditText(QStringLiteral("7"));
    tippen_und_sichern(e, QStringLiteral("Gespeichert"));

    // Refused or declined saves keep it: the changes are still unsaved.
    e.text_titel->clear();
    dialoge.antworten({Antwort::ja});
    e.Command2->trigger();
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Speichervorgang abgebrochen!"));
    EXPECT_TRUE(hat_entwurf());
    e.text_titel->setText(QStringLiteral("vorhanden"));
    // An existing "vorhanden.exe" makes the save ask before overwriting, and the second scripted
    // answer, nein, declines.
    traum("Alb/vorhanden.exe", test::eintrag_mit("alt"));
    dialoge.antworten({Antwort::ja, Antwort::nein});
    e.Command2->trigger();
    EXPECT_TRUE(hat_entwurf()) << "the user declined to overwrite";

    // The first yes starts the save and the second allows overwriting.
    dialoge.antworten({Antwort::ja, Antwort::ja});
    e.Command2->trigger();
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Vorgang abgeschlossen"));
    entwurf_nach_leerlauf_fehlt();

    tastatur(e.text_traum_beschreibung, QStringLiteral(" und mehr"));
    vergehen(2s);
    // The new draft holds the saved text plus the new words, because the saved text stays in the
    // editor.
    EXPECT_EQ(entwurf().entwurf.eintrag.beschreibung, "Gespeichert und mehr");
    EXPECT_EQ(dialoge.unerwartet, 0);
}

TEST_F(Entwurf_im_Editor, SavingWithAPictureRemovesTheDraft) {
    QTemporaryDir beispiele;
    ASSERT_TRUE(beispiele.isValid());
    const QString bildpfad = beispiele.filePath(QStringLiteral("mond.bmp"));
    {
        QFile datei(bildpfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        // A 6 by 4 BMP picture is written as the file to attach.
        datei.write(test::bilddaten(test::muster(6, 4), "BMP"));
    }
    Form1& e = editor_öffnen();
    e.text_titel->setText(QStringLiteral("mit_bild"));
    e.text_stimmung->setEditText(QStringLiteral("7"));
    e.check_bild_speichern->setChecked(true);
    tippen_und_sichern(e, QStringLiteral("Ein Bild"));

    dialoge.antworten({Antwort::ja});
    e.Command2->trigger();
    Bild* bild = sitzung.geladen<Bild>();
    ASSERT_NE(bild, nullptr);
    // Command2 only opens the picture window, so the draft stays until that window saves.
    EXPECT_TRUE(hat_entwurf()) << "nothing is saved before the picture window's Speichern";
    ASSERT_TRUE(bild->ausgewählte_datei_laden(bildpfad));
    bild->Speichern->show();
    bild->Speichern->click();
    test::aufräumen();
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Vorgang abgeschlossen"));
    EXPECT_TRUE(dateisystem::datei_existiert(traumordner("Alb/mit_bild.exe")));
    entwurf_nach_leerlauf_fehlt();
}

TEST_F(Entwurf_im_Editor, HauptmenueRemovesTheDraft) {
    Form1& e = editor_öffnen();
    tippen_und_sichern(e, QStringLiteral("Verworfen"));
    // The extra words are an unsaved change, and leaving to the main menu still removes the draft
    // without asking.
    tastatur(e.text_traum_beschreibung, QStringLiteral(" und mehr"));
    e.Command3->trigger();
    test::aufräumen();
    EXPECT_NE(sitzung.geladen<Form3>(), nullptr);
    entwurf_nach_leerlauf_fehlt();
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Entwurf_im_Editor, LoadingAFoundDreamRemovesTheDraft) {
    traum("Klar/005_haustraum.exe", test::eintrag_mit("Im Haus"));
    Form1& e = editor_öffnen();
    tippen_und_sichern(e, QStringLiteral("Verworfen"));
    tastatur(e.text_traum_beschreibung, QStringLiteral(" und mehr"));
    // Loading a found dream replaces the editor's text, which already contains an unsaved change.
    e.alle_traumdateien_durchsuchen_cmd->trigger();
    Form2* f = sitzung.geladen<Form2>();
    ASSERT_NE(f, nullptr);
    suchen(*f, 1, QStringLiteral("Haus"));
    anklicken(*f->List2, 0);
    f->Command5->click();
    test::aufräumen();
    EXPECT_EQ(e.text_titel->text(), QStringLiteral("005_haustraum"));
    // The loaded dream is what the editor holds now, and it is saved already.
    entwurf_nach_leerlauf_fehlt();
}

TEST_F(Entwurf_im_Editor, OpeningADreamFromTheLibraryRemovesAnyDraft) {
    traum("Alb/001_flug.exe", test::eintrag_mit("Flug"));
    ASSERT_TRUE(
        entwurf_schreiben(entwurfspfad(), Entwurf{"2026-12-13T07:42:05", "Alb", "x", false, {}}));
    Form3& f = öffnen();
    anklicken(*f.List1, 0);
    anklicken(*f.List3, 0);
    f.Command2->click();
    test::aufräumen();
    Form1* e = sitzung.geladen<Form1>();
    ASSERT_NE(e, nullptr);
    // This editor was opened from the library, not by editor_öffnen, so it gets the test clock
    // here for vergehen to work.
    e->entwurfshüter().uhr_setzen([this] { return jetzt; });
    EXPECT_EQ(e->text_titel->text(), QStringLiteral("001_flug"));
    entwurf_nach_leerlauf_fehlt();
}

TEST_F(Entwurf_im_Editor, LeavingTheProgramFromTheLibraryRemovesAnyDraft) {
    ASSERT_TRUE(
        entwurf_schreiben(entwurfspfad(), Entwurf{"2026-12-13T07:42:05", "Alb", "x", false, {}}));
    Form3& f = öffnen();
    // nein keeps the user in the program and the draft is kept. ja ends the program and removes
    // the draft.
    dialoge.antworten({Antwort::nein});
    f.Command1->click();
    EXPECT_TRUE(hat_entwurf()) << "the user stays";
    dialoge.antworten({Antwort::ja});
    f.Command1->click();
    EXPECT_TRUE(beendet);
    EXPECT_FALSE(hat_entwurf());
}

TEST_F(Entwurf_im_Editor, AFullDiskIsToldOnceAndTheDraftFollowsOnceThereIsRoomAgain) {
    Form1& e = editor_öffnen();
    {
        const test::VollerDatenträger voll(16);
        // Ten rounds of "Wolken " are each followed by 3 s of quiet, so every round tries a write
        // while the disk is full.
        for (int runde = 0; runde < 10; ++runde) {
            tastatur(e.text_traum_beschreibung, QStringLiteral("Wolken "));
            vergehen(3s);
        }
        EXPECT_FALSE(hat_entwurf());
    }
    // All ten failed writes produce a single warning.
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::warnung);
    EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ok);
    EXPECT_TRUE(dialoge.letzte().text.startsWith(
        QStringLiteral("Dein Traum konnte nicht zwischengespeichert werden")));
    EXPECT_EQ(dialoge.letzte().titel, programmtitel);

    // Once there is room again, 10 s with no key are enough to retry the write.
    vergehen(10s);
    ASSERT_TRUE(hat_entwurf()) << "tried again without a further key";
    // 70 characters are the ten rounds of the 7-character "Wolken ".
    EXPECT_EQ(entwurf().entwurf.eintrag.beschreibung.size(), 70u);
    // The successful retry adds no message.
    EXPECT_EQ(dialoge.meldungen.size(), 1u);
}
