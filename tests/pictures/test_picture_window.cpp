/*
 * Drives the picture window Bild through its widgets: loading a file into both picture boxes,
 * fitting the shown copy with the two scroll bars, storing the held picture, and the view opened
 * from the editor Form1, which disables the editor until the window ends. Picture2 is the box that
 * is drawn and fitted, while the hidden Picture1 keeps the loaded source. The tests compare both
 * boxes' pixels with the source, and compare Picture2's size and drawing with the fit the bars
 * call for. Test files are written under the session's data tree with ".exe" names, so only their
 * content can mark them as pictures, and messages are collected in dialoge for checking.
 */
#include "editor/ui/form1.h"
#include "picture_fixture.h"
#include "pictures/ui/common_dialog_form.h"
#include "platform/text.h"

#include <QMessageBox>
#include <QTest>

using namespace velmora;
using velmora::test::BilderTest;

namespace {

// Fixture for the window tests: bilddatei writes given bytes as a picture file of the data tree
// and returns its path, and daten encodes an image in a named format.
class Bildfenster : public BilderTest {
  protected:
    // A picture file of the data tree: {user}/Bilder/{name}, as a dream's picture is stored.
    std::string bilddatei(const char* name, const QByteArray& inhalt) {
        // The path from baum().bilddatei names a file inside this folder, and the write needs the
        // folder to exist first.
        programm.ordner("Raderez/anna/Bilder");
        const std::string pfad = sitzung.baum().bilddatei("anna", name);
        EXPECT_TRUE(dateisystem::datei_schreiben(
            pfad, std::string_view(inhalt.constData(), std::size_t(inhalt.size()))));
        return pfad;
    }
    // Encodes through a QBuffer over a byte array, so test files hold real format bytes without
    // any temporary file.
    static QByteArray daten(const QImage& bild, const char* format) {
        QByteArray bytes;
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(bild.save(&puffer, format));
        return bytes;
    }
};

// The designed state is a frameless tool window with only the load button shown and no picture
// held. Both bars start at 100 and run up to the limits 1024 and 768, with steps of 2 and pages of
// 10.
TEST_F(Bildfenster, StartsAsDesigned) {
    Bild& bild = sitzung.fenster<Bild>();
    EXPECT_EQ(bild.size(), QSize(1024, 768));
    EXPECT_TRUE(bild.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(bild.windowFlags() & Qt::WindowType_Mask, Qt::Tool); // stays out of the task bar
    EXPECT_EQ(bild.laden->text(), QStringLiteral("Bild laden"));
    EXPECT_FALSE(bild.laden->isHidden());
    EXPECT_EQ(bild.Speichern->text(), QStringLiteral("Speichern"));
    EXPECT_TRUE(bild.Speichern->isHidden());
    EXPECT_EQ(bild.Zurück_cmd->text(), QStringLiteral("X"));
    EXPECT_TRUE(bild.Zurück_cmd->isHidden());
    EXPECT_GT(bild.Zurück_cmd->x(), 900);
    EXPECT_LT(bild.Zurück_cmd->y(), 20);
    EXPECT_EQ(bild.Label2->text(), QStringLiteral("X"));
    EXPECT_EQ(bild.Label3->text(), QStringLiteral("Y"));
    const int maxima[] = {1024, 768};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // HScroll1 holds the width bar at index 0 and the height bar at 1, each named after its
        // index.
        const QScrollBar& leiste = *bild.HScroll1[std::size_t(i)];
        EXPECT_EQ(leiste.objectName(), QStringLiteral("HScroll1(%1)").arg(i));
        EXPECT_EQ(leiste.minimum(), 100);
        EXPECT_EQ(leiste.maximum(), maxima[i]);
        EXPECT_EQ(leiste.singleStep(), 2);
        EXPECT_EQ(leiste.pageStep(), 10);
        EXPECT_EQ(leiste.value(), 100);
    }
    EXPECT_TRUE(bild.Picture1->isHidden());
    EXPECT_FALSE(bild.Picture2->isHidden());
    EXPECT_EQ(bild.Picture2->geometry(), QRect(8, 40, 1009, 721));
    EXPECT_FALSE(bild.hat_bild());
}

TEST_F(Bildfenster, ScrollBarsFitTheSourcePictureAndKeepTheHeldOne) {
    Bild& bild = sitzung.fenster<Bild>();
    const QImage original = test::muster(1000, 500);
    ASSERT_TRUE(bild.in_bildfelder_laden(bilddatei("breit.exe", daten(original, "PNG"))));
    // Loaded, not yet fitted: held at its own size and drawn as it is.
    EXPECT_TRUE(bild.Picture2->zeichnung().isNull());
    EXPECT_EQ(bild.Picture1->size(), QSize(1000, 500));

    struct Schritt {
        int leiste, wert;
        QSize erwartet;
    };
    // The source is 1000x500. Bar 0 at 800 with bar 1 still at 100 gives factors 0.8 and 0.2, so
    // 200x100. Bar 1 at 600 gives 0.8 and 1.2, so 800x400, and 768 keeps that. Bar 0 at 1024 gives
    // 1.024, so 1024x512, and bar 0 at 100 gives 0.1, so 100x50.
    const Schritt schritte[] = {
        {0, 800, QSize(200, 100)}, // the height limit 100 decides
        {1, 600, QSize(800, 400)}, // now the width decides
        {1, 768, QSize(800, 400)}, {0, 1024, QSize(1024, 512)}, {0, 100, QSize(100, 50)},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(testing::Message() << s.leiste << " = " << s.wert);
        bild.HScroll1[std::size_t(s.leiste)]->setValue(s.wert);
        EXPECT_EQ(bild.Picture2->size(), s.erwartet);
        EXPECT_EQ(bild.Picture2->zeichnung().size(), s.erwartet);
        // Fitting changes only Picture2's drawing; the picture each box holds stays the unscaled
        // source, so every fit starts again from the full source.
        EXPECT_TRUE(gleiche_pixel(bild.Picture2->bild(), original));
        EXPECT_TRUE(gleiche_pixel(bild.Picture1->bild(), original));
    }
    // A step of the arrows fits as well, with the value the step left.
    bild.HScroll1[0]->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One step adds the single step of 2 to 100; 102/1000 is smaller than the height factor
    // 768/500, so the fit is 102x51.
    EXPECT_EQ(bild.HScroll1[0]->value(), 102);
    EXPECT_EQ(bild.Picture2->size(), QSize(102, 51));
    // The drawing is the source stretched: its corners carry the source's corner colours.
    const QImage zeichnung = bild.Picture2->zeichnung();
    EXPECT_LT(qRed(zeichnung.pixel(0, 0)), 20);
    EXPECT_GT(qRed(zeichnung.pixel(101, 0)), 230);
    // Dragging the thumb fits at once, before it is let go.
    bild.HScroll1[0]->setSliderDown(true);
    // With the thumb held down, setSliderPosition still changes the value while the slider tracks,
    // so the fit follows at once: 400/1000 gives 400x200.
    bild.HScroll1[0]->setSliderPosition(400);
    EXPECT_EQ(bild.Picture2->size(), QSize(400, 200));
    bild.HScroll1[0]->setSliderDown(false);
}

TEST_F(Bildfenster, FittingWithoutAPictureDrawsNothing) {
    Bild& bild = sitzung.fenster<Bild>();
    bild.HScroll1[0]->setValue(800);
    bild.HScroll1[1]->setValue(600);
    // Moving both bars with nothing loaded leaves Picture2 at its designed 1009x721 with no
    // drawing.
    EXPECT_EQ(bild.Picture2->size(), QSize(1009, 721));
    EXPECT_TRUE(bild.Picture2->zeichnung().isNull());
    EXPECT_FALSE(bild.hat_bild());
}

TEST_F(Bildfenster, ReadsPicturesByContentWhateverTheName) {
    const QImage original = test::muster(40, 30);
    struct Fall {
        const char* name;
        QByteArray inhalt;
    };
    // There is one file per format, each under a name that hides its type; the GIF bytes come from
    // test::gif rather than from daten.
    const Fall fälle[] = {
        {"bmp.exe", daten(original, "BMP")},
        {"png.exe", daten(original, "PNG")},
        {"jpeg.exe", daten(original, "JPG")},
        {"gif.exe", test::gif(40, 30)},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Bild& bild = sitzung.fenster<Bild>();
        ASSERT_TRUE(bild.in_bildfelder_laden(bilddatei(f.name, f.inhalt)));
        EXPECT_EQ(bild.Picture2->bild().size(), QSize(40, 30));
        EXPECT_EQ(bild.Picture1->bild().size(), QSize(40, 30));
        EXPECT_TRUE(bild.hat_bild());
        // The window is unloaded and test::aufräumen runs before the next case asks sitzung for
        // the window again.
        sitzung.entladen(bild);
        test::aufräumen();
    }
}

TEST_F(Bildfenster, AFileThatIsNoPictureLeavesBothBoxesAsTheyWere) {
    Bild& bild = sitzung.fenster<Bild>();
    const QImage original = test::muster(64, 48);
    ASSERT_TRUE(bild.in_bildfelder_laden(bilddatei("gut.exe", daten(original, "BMP"))));
    bild.HScroll1[0]->setValue(800);
    const QSize gezeichnet = bild.Picture2->size();

    // A PNG cut to its first 60 bytes starts like a picture but cannot be read whole.
    const QByteArray abgeschnitten = daten(original, "PNG").left(60);
    // Plain text, the cut PNG and an empty file must each fail to load and leave both boxes, the
    // drawn size and the drawing from the last good load.
    for (const QByteArray& kaputt : {QByteArray("kein Bild"), abgeschnitten, QByteArray()}) {
        EXPECT_FALSE(bild.in_bildfelder_laden(bilddatei("kaputt.exe", kaputt)));
        EXPECT_TRUE(gleiche_pixel(bild.Picture2->bild(), original));
        EXPECT_TRUE(gleiche_pixel(bild.Picture1->bild(), original));
        EXPECT_EQ(bild.Picture2->size(), gezeichnet);
        EXPECT_FALSE(bild.Picture2->zeichnung().isNull());
    }
    // A path with no file behind it fails in the same way and keeps the held picture.
    EXPECT_FALSE(bild.in_bildfelder_laden(sitzung.baum().bilddatei("anna", "fehlt.exe")));
    EXPECT_TRUE(gleiche_pixel(bild.Picture2->bild(), original));
}

TEST_F(Bildfenster, StoresTheHeldPictureAsBmpOfItsOwnSize) {
    Bild& bild = sitzung.fenster<Bild>();
    const QImage original = test::muster(1600, 1200);
    ASSERT_TRUE(bild.in_bildfelder_laden(bilddatei("quelle.exe", daten(original, "PNG"))));
    bild.HScroll1[0]->setValue(800);
    bild.HScroll1[1]->setValue(600);
    ASSERT_EQ(bild.Picture2->size(), QSize(800, 600));

    // The target already holds other bytes. The save replaces them, and the file read back starts
    // with the BMP signature "BM" and has the 1600x1200 source pixels, not those of the 800x600
    // fit.
    const std::string ziel = sitzung.baum().bilddatei("anna", "traum.exe");
    ASSERT_TRUE(dateisystem::datei_schreiben(ziel, "alter Inhalt"));
    ASSERT_TRUE(bild.bild_speichern(ziel));
    QByteArray anfang;
    const QImage gespeichert = gespeichertes_bild(ziel, &anfang);
    EXPECT_EQ(anfang, QByteArray("BM"));
    EXPECT_TRUE(gleiche_pixel(gespeichert, original));
}

TEST_F(Bildfenster, StoresNothingWithoutAPictureOrAFolder) {
    Bild& bild = sitzung.fenster<Bild>();
    programm.ordner("Raderez/anna/Bilder");
    const std::string ziel = sitzung.baum().bilddatei("anna", "leer.exe");
    // Without a loaded picture the save fails and no file appears.
    EXPECT_FALSE(bild.bild_speichern(ziel));
    EXPECT_FALSE(dateisystem::datei_existiert(ziel));

    ASSERT_TRUE(bild.in_bildfelder_laden(bilddatei("da.exe", daten(test::muster(8, 8), "BMP"))));
    // With a picture but a target in a picture folder that was never created, the save also fails
    // and writes nothing.
    const std::string ohne_ordner = sitzung.baum().bilddatei("bernd", "traum.exe");
    EXPECT_FALSE(bild.bild_speichern(ohne_ordner));
    EXPECT_FALSE(dateisystem::datei_existiert(ohne_ordner));
}

// Sets a current user and shows the editor, so the view has an editor to disable while the picture
// window is up and to enable again when it ends.
class Bildansicht : public Bildfenster {
  protected:
    void SetUp() override {
        Bildfenster::SetUp();
        sitzung.zustand.aktueller_benutzer = "anna";
        editor = &sitzung.fenster<Form1>();
        editor->show();
    }
    Form1* editor = nullptr;
};

TEST_F(Bildansicht, ShowsTheStoredPictureUnfittedUntilAScrollBarMoves) {
    const QImage original = test::muster(300, 200);
    bilddatei("001_flug.exe", daten(original, "BMP"));
    sitzung.zustand.aktuelles_bild = "001_flug.exe";
    bool editor_gesperrt_beim_zeigen = false;

    // bildansicht_zeigen shows the picture named in the state in view mode, with only X visible.
    // The editor's state is read right after the call, while the window is still open.
    bildansicht_zeigen(sitzung);
    editor_gesperrt_beim_zeigen = !editor->isEnabled();
    Bild* bild = sitzung.geladen<Bild>();
    ASSERT_NE(bild, nullptr);
    EXPECT_TRUE(editor_gesperrt_beim_zeigen);
    EXPECT_TRUE(bild->isVisible());
    EXPECT_FALSE(bild->laden->isVisible());
    EXPECT_FALSE(bild->Speichern->isVisible());
    EXPECT_TRUE(bild->Zurück_cmd->isVisible());
    EXPECT_TRUE(gleiche_pixel(bild->Picture2->bild(), original));
    EXPECT_TRUE(gleiche_pixel(bild->Picture1->bild(), original));
    EXPECT_TRUE(bild->Picture2->zeichnung().isNull());
    // Nothing is fitted yet, so Picture2 keeps its designed size and has no drawing of its own.
    EXPECT_EQ(bild->Picture2->size(), QSize(1009, 721));
    // On screen: the picture at its own size from the top left corner, the rest of the box empty.
    const QImage schirm = bild->Picture2->grab().toImage();
    EXPECT_EQ(schirm.pixel(0, 0), original.pixel(0, 0));
    EXPECT_EQ(schirm.pixel(299, 199), original.pixel(299, 199));
    EXPECT_NE(schirm.pixel(400, 300), original.pixel(299, 199));

    bild->HScroll1[1]->setValue(400);
    // Bar 1 is at 400 while bar 0 is still at 100. The factors 100/300 and 400/200 leave a third,
    // so the height is 200/3, about 66.67, rounded to 67.
    EXPECT_EQ(bild->Picture2->size(), QSize(100, 67)); // the width limit 100 decides

    // The editor below is disabled: the window itself must take the keyboard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(bild)) << "the picture window takes the keyboard";
    // Clicking X must unload the window, enable the editor and give it the keyboard, with no
    // message shown.
    QTest::mouseClick(bild->Zurück_cmd, Qt::LeftButton);
    EXPECT_EQ(sitzung.geladen<Bild>(), nullptr);
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor)) << "the editor takes the keyboard again";
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Bildansicht, WithoutThePictureFileTheWindowStillShowsAndXReturns) {
    sitzung.zustand.aktuelles_bild = "gibt_es_nicht.exe";
    // A missing file still shows the window, empty, with the editor disabled and X working.
    bildansicht_zeigen(sitzung);
    Bild* bild = sitzung.geladen<Bild>();
    ASSERT_NE(bild, nullptr);
    EXPECT_TRUE(bild->isVisible());
    EXPECT_FALSE(editor->isEnabled());
    EXPECT_FALSE(bild->hat_bild());
    EXPECT_TRUE(bild->Zurück_cmd->isVisible());
    bild->Zurück_cmd->click();
    EXPECT_EQ(sitzung.geladen<Bild>(), nullptr);
    EXPECT_TRUE(editor->isEnabled());
}

TEST_F(Bildansicht, KeepsWhatTheWindowHeldWhenTheFileIsMissing) {
    // Opening a dream put its picture into the window without showing it.
    Bild& bild = sitzung.fenster<Bild>();
    const QImage vorher = test::muster(20, 10);
    ASSERT_TRUE(bild.in_bildfelder_laden(bilddatei("alt.exe", daten(vorher, "BMP"))));
    sitzung.zustand.aktuelles_bild = "weg.exe";
    // Showing the view with a missing file reuses the window already loaded and leaves its earlier
    // picture in place.
    bildansicht_zeigen(sitzung);
    EXPECT_EQ(sitzung.geladen<Bild>(), &bild);
    EXPECT_TRUE(gleiche_pixel(bild.Picture2->bild(), vorher));
}

TEST_F(Bildansicht, AWindowSystemCloseEndsItLikeX) {
    sitzung.zustand.aktuelles_bild = "weg.exe";
    bildansicht_zeigen(sitzung);
    Bild* bild = sitzung.geladen<Bild>();
    ASSERT_NE(bild, nullptr);
    // close() from the window system ends the view like X: the window is unloaded and the editor
    // is enabled again.
    bild->close();
    EXPECT_EQ(sitzung.geladen<Bild>(), nullptr);
    EXPECT_TRUE(editor->isEnabled());
}

// A message box over the window (the overwrite question of its "Speichern") is its child; it
// must keep its own dark text on its light ground, while the window's labels stay light.
TEST_F(Bildfenster, AMessageBoxOverTheWindowKeepsItsOwnColours) {
    Bild& bild = sitzung.fenster<Bild>();
    bild.show();
    // Finds the text label by Qt's own object name and polishes it so styles are applied, then
    // returns its text colour and boldness; a missing label gives an invalid colour after the
    // failed expectation.
    const auto text_von = [](QMessageBox& box) {
        QLabel* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        EXPECT_NE(text, nullptr);
        if (!text) {
            return std::pair{QColor(), false};
        }
        text->ensurePolished();
        return std::pair{text->palette().color(text->foregroundRole()), text->font().bold()};
    };
    const QString frage = QStringLiteral("Diese Datei existiert bereits!\nÜberschreiben?");
    // The free box shows the colours the plain style gives. The box parented to the window must
    // match them, so the window's light label colours must not reach its children.
    QMessageBox frei(QMessageBox::NoIcon, QString(), frage, QMessageBox::Yes | QMessageBox::No);
    QMessageBox darüber(QMessageBox::NoIcon, QString(), frage, QMessageBox::Yes | QMessageBox::No,
                        &bild);
    const auto [farbe, fett] = text_von(darüber);
    const auto [gewohnte_farbe, gewohnt_fett] = text_von(frei);
    EXPECT_EQ(farbe, gewohnte_farbe);
    EXPECT_EQ(fett, gewohnt_fett);

    // The window's own labels keep the light colour e8e8ee and bold text.
    for (QLabel* beschriftung : {bild.Label2, bild.Label3}) {
        beschriftung->ensurePolished();
        EXPECT_EQ(beschriftung->palette().color(beschriftung->foregroundRole()),
                  QColor(0xe8, 0xe8, 0xee));
        EXPECT_TRUE(beschriftung->font().bold());
    }
}

TEST_F(Bildfenster, LadenOpensTheChooserAndTheWindowStaysEnabled) {
    Bild& bild = sitzung.fenster<Bild>();
    bild.show();
    // The load button opens the chooser as its own non-modal window, and the picture window is not
    // disabled meanwhile.
    bild.laden->click();
    auto* auswahl = sitzung.geladen<CommonDialogForm>();
    ASSERT_NE(auswahl, nullptr);
    EXPECT_TRUE(auswahl->isVisible());
    EXPECT_TRUE(bild.isEnabled());
    EXPECT_FALSE(auswahl->isModal());
}

TEST_F(Bildfenster, AFailedSaveHidesTheWindowWithoutReportingSuccess) {
    // Nobody is logged in, so the save is refused with a message of its own.
    auto& editor = sitzung.fenster<Form1>();
    editor.show();
    editor.text_titel->setText(QStringLiteral("001_traum"));
    Bild& bild = sitzung.fenster<Bild>();
    bild.show();
    editor.setEnabled(false);
    const QImage original = test::muster(160, 120);
    ASSERT_TRUE(bild.in_bildfelder_laden(bilddatei("x.exe", daten(original, "BMP"))));
    bild.Speichern->show();

    // test::aufräumen runs before the checks, so the work after the click is done first. The save
    // must then end with exactly one error message that is not the success text. The window must
    // be hidden but still loaded with its picture, and the editor enabled again.
    QTest::mouseClick(bild.Speichern, Qt::LeftButton);
    test::aufräumen();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::fehler);
    EXPECT_NE(dialoge.letzte().text, QStringLiteral("Vorgang abgeschlossen"));
    EXPECT_FALSE(bild.isVisible());
    EXPECT_TRUE(editor.isEnabled());
    EXPECT_EQ(sitzung.geladen<Bild>(), &bild);
    EXPECT_TRUE(gleiche_pixel(bild.Picture2->bild(), original));
}

// The keyboard user's way through the view: Tab reaches both limits and "X"; the arrow keys and
// Page Up/Down move a limit (the right arrow makes it larger), Enter presses "X", and the editor
// gets the keyboard back on the button that opened the view. Each control with the focus stands
// out from itself without it.
TEST_F(Bildansicht, TheKeyboardReachesTheLimitsAndXAndComesBackToThePictureButton) {
    // Command6 gets the focus in the active editor, so Enter on it opens the view and the editor
    // can hand the focus back to it at the end.
    editor->Command6->show();
    QApplication::setActiveWindow(editor);
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    editor->Command6->setFocus();
    sitzung.zustand.aktuelles_bild = "weg.exe";
    QTest::keyClick(editor->Command6, Qt::Key_Return);
    Bild* bild = sitzung.geladen<Bild>();
    ASSERT_NE(bild, nullptr) << "Enter presses the picture button";
    ASSERT_TRUE(QTest::qWaitForWindowActive(bild));

    const QList<QWidget*> folge = {bild->HScroll1[0], bild->HScroll1[1], bild->Zurück_cmd};
    for (QWidget* steuerelement : folge) {
        SCOPED_TRACE(steuerelement->objectName().toStdString());
        // Focusing the window itself first takes the focus from the control, so ohne shows how the
        // control looks without it.
        bild->setFocus();
        const QImage ohne = steuerelement->grab().toImage();
        steuerelement->setFocus();
        EXPECT_TRUE(steuerelement->hasFocus());
        EXPECT_NE(steuerelement->grab().toImage(), ohne) << "the focus shows";
    }
    // Starting from X, Tab wraps to the width bar, then the height bar, then X again.
    bild->Zurück_cmd->setFocus();
    for (QWidget* steuerelement : folge) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), steuerelement)
            << steuerelement->objectName().toStdString();
    }

    QScrollBar* breite = bild->HScroll1[0];
    struct Taste {
        Qt::Key taste;
        int wert;
    };
    // From 100, each arrow moves by the single step of 2 and each page key by 10: right gives 102,
    // right 104, Page Up 114, left 112 and Page Down 102, and Home returns to the minimum 100.
    const Taste tasten[] = {{Qt::Key_Right, 102}, {Qt::Key_Right, 104},    {Qt::Key_PageUp, 114},
                            {Qt::Key_Left, 112},  {Qt::Key_PageDown, 102}, {Qt::Key_Home, 100}};
    for (const Taste& t : tasten) {
        QTest::keyClick(breite, t.taste);
        EXPECT_EQ(breite->value(), t.wert) << QKeySequence(t.taste).toString().toStdString();
    }

    bild->Zurück_cmd->setFocus();
    // Enter on the focused X ends the view; the editor must be active again with the focus back on
    // Command6.
    QTest::keyClick(bild->Zurück_cmd, Qt::Key_Return);
    EXPECT_EQ(sitzung.geladen<Bild>(), nullptr) << "Enter presses X";
    EXPECT_TRUE(editor->isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    EXPECT_EQ(QApplication::focusWidget(), editor->Command6);
}

// The save with a picture takes the editor out of use while the picture window works; the
// keyboard comes back where the user pressed Ctrl+S, not on the first date list.
TEST_F(Bildansicht, AfterTheSaveWithAPictureTheKeyboardIsBackWhereCtrlSWasPressed) {
    // The dream, statistics and picture folders exist so the save can run through, and the current
    // folder names the dream folder.
    programm.ordner("Raderez/anna/Traumordner/Flug");
    programm.ordner("Raderez/anna/Statistiken");
    programm.ordner("Raderez/anna/Bilder");
    sitzung.zustand.aktueller_ordner = "Flug";
    QApplication::setActiveWindow(editor);
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    editor->text_titel->setText(QStringLiteral("flug"));
    editor->check_bild_speichern->setChecked(true);
    editor->text_traum_beschreibung->setFocus();

    // Queues one yes answer for the question asked during the save.
    dialoge.antworten({Antwort::ja});
    // Ctrl+S with the picture box checked must open the picture window and leave the editor
    // disabled.
    QTest::keyClick(editor->text_traum_beschreibung, Qt::Key_S, Qt::ControlModifier);
    Bild* bild = sitzung.geladen<Bild>();
    ASSERT_NE(bild, nullptr);
    ASSERT_FALSE(editor->isEnabled());
    bild->Speichern->show();
    bild->Speichern->setFocus();
    // Enter on the focused Speichern must hide the window. The editor must then be enabled, with
    // the focus on the description field where Ctrl+S was pressed.
    QTest::keyClick(bild->Speichern, Qt::Key_Return);
    test::aufräumen();
    EXPECT_FALSE(bild->isVisible()) << "Enter presses Speichern";
    EXPECT_TRUE(editor->isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    EXPECT_EQ(QApplication::focusWidget(), editor->text_traum_beschreibung);
}

} // namespace
