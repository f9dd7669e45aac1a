#include "picture_fixture.h"
#include "pictures/chooser_lists.h"
#include "pictures/picture_fitting.h"
#include "pictures/ui/common_dialog_form.h"
#include "support/temp_home.h"

#include <QFileSystemModel>
#include <QScrollBar>
#include <QTest>

using namespace velmora;
using velmora::test::BilderTest;
using velmora::test::Heimordner;

namespace {

class Bildauswahl : public BilderTest {
  protected:
    // Opens the chooser through "Bild laden", as the save with picture does.
    CommonDialogForm& öffnen() {
        Bild& bild = sitzung.fenster<Bild>();
        bild.show();
        bild.laden->click();
        CommonDialogForm* auswahl = sitzung.geladen<CommonDialogForm>();
        EXPECT_NE(auswahl, nullptr);
        return *auswahl;
    }

    // Walks to the sample folder, clicks the file (none for an empty name) and presses "LADEN".
    void wählen_und_laden(const QString& name) {
        CommonDialogForm& auswahl = öffnen();
        ASSERT_TRUE(auswahl.ordner_setzen(beispiele.path()));
        if (!name.isEmpty()) {
            const auto treffer = auswahl.File1->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(treffer.size(), 1) << name.toStdString();
            QTest::mouseClick(auswahl.File1->viewport(), Qt::LeftButton, {},
                              auswahl.File1->visualItemRect(treffer.front()).center());
            EXPECT_EQ(auswahl.Label1->text(), beispiele.path() + QLatin1Char('/') + name);
        }
        auswahl.Command1->click();
        EXPECT_EQ(sitzung.geladen<CommonDialogForm>(), nullptr);
        test::aufräumen();
        // The editor below is disabled: the keys must go to the picture window again.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&bild()))
            << "the picture window takes the keyboard";
    }

    Bild& bild() { return sitzung.fenster<Bild>(); }

    // A mouse click on the file of that name in File1.
    static void anklicken(CommonDialogForm& auswahl, const QString& name) {
        const auto treffer = auswahl.File1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << name.toStdString();
        QTest::mouseClick(auswahl.File1->viewport(), Qt::LeftButton, {},
                          auswahl.File1->visualItemRect(treffer.front()).center());
    }
};

TEST_F(Bildauswahl, StartsInThePictureFolderOnItsDrive) {
    Heimordner heim;
    ASSERT_TRUE(QDir().mkpath(heim.bilder()));
    CommonDialogForm& auswahl = öffnen();
    EXPECT_EQ(auswahl.Label2->text(), QStringLiteral("Erlaubte Dateiendungen: jpg,bmp,gif,png"));
    EXPECT_EQ(auswahl.Command1->text(), QStringLiteral("LADEN"));
    EXPECT_TRUE(auswahl.Label1->isHidden());
    EXPECT_TRUE(auswahl.Label1->text().isEmpty());
    EXPECT_EQ(auswahl.ordner(), heim.bilder());
    EXPECT_EQ(auswahl.Drive1->currentData().toString(), laufwerk_von(heim.bilder()));
    EXPECT_EQ(auswahl.Drive1->count(), laufwerke().size());
    EXPECT_FALSE(auswahl.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(auswahl.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(auswahl.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(auswahl.minimumSize(), auswahl.maximumSize());
}

TEST_F(Bildauswahl, StartFolderIsWhereAPictureCameFromLastElseThePictureElseTheHomeFolder) {
    Heimordner heim;
    const QString fehlt = beispiele.filePath(QStringLiteral("gibt_es_nicht"));
    const QString datei = beispiel("bild.png", test::muster(20, 10), "PNG");
    // Before the picture folder exists, and once it does.
    for (const bool bilder_da : {false, true}) {
        SCOPED_TRACE(bilder_da);
        if (bilder_da) {
            ASSERT_TRUE(QDir().mkpath(heim.bilder()));
        }
        const QString ohne_zuletzt = bilder_da ? heim.bilder() : heim.pfad();
        EXPECT_EQ(startordner(QString()), ohne_zuletzt);
        EXPECT_EQ(startordner(fehlt), ohne_zuletzt);
        EXPECT_EQ(startordner(datei), ohne_zuletzt) << "a file is no folder to start in";
        EXPECT_EQ(startordner(beispiele.path()), beispiele.path());
    }

    // The first opening of the run starts in the picture folder; LADEN remembers where the
    // picture came from, and the next opening starts there.
    ASSERT_TRUE(QDir(beispiele.path()).mkdir(QStringLiteral("Urlaub")));
    const QString urlaub = beispiele.filePath(QStringLiteral("Urlaub"));
    beispiel("Urlaub/strand.png", test::muster(30, 20), "PNG");
    EXPECT_EQ(öffnen().ordner(), heim.bilder());
    wählen_und_laden(QStringLiteral("bild.png"));
    EXPECT_EQ(sitzung.letzter_bildordner, beispiele.path());
    CommonDialogForm& zweite = öffnen();
    EXPECT_EQ(zweite.ordner(), beispiele.path());
    EXPECT_EQ(zweite.Drive1->currentData().toString(), laufwerk_von(beispiele.path()));

    // LADEN with no file clicked took no picture from anywhere.
    ASSERT_TRUE(zweite.ordner_setzen(urlaub));
    zweite.Command1->click();
    test::aufräumen();
    EXPECT_EQ(öffnen().ordner(), beispiele.path());

    // A picture from another folder moves the start there; once that folder is gone, the
    // picture folder takes its place again.
    CommonDialogForm& dritte = *sitzung.geladen<CommonDialogForm>();
    ASSERT_TRUE(dritte.ordner_setzen(urlaub));
    anklicken(dritte, QStringLiteral("strand.png"));
    dritte.Command1->click();
    test::aufräumen();
    EXPECT_EQ(sitzung.letzter_bildordner, urlaub);
    EXPECT_EQ(öffnen().ordner(), urlaub);
    sitzung.entladen(*sitzung.geladen<CommonDialogForm>());
    test::aufräumen();
    ASSERT_TRUE(QDir(urlaub).removeRecursively());
    EXPECT_EQ(öffnen().ordner(), heim.bilder());
}

// The tree opens the way down to the start folder and shows it in the middle; the model reads
// and sorts the folders in the background, which moves the rows under the view.
TEST_F(Bildauswahl, TheStartFolderStandsInSightInTheFolderTree) {
    // Each step of the way comes after forty other folders.
    QString tief = beispiele.path();
    for (const char* schritt : {"zz_eins", "zz_zwei", "zz_drei", "zz_vier"}) {
        for (int i = 0; i < 40; ++i) {
            ASSERT_TRUE(
                QDir(tief).mkdir(QStringLiteral("ordner%1").arg(i, 2, 10, QLatin1Char('0'))));
        }
        tief += QLatin1Char('/') + QString::fromUtf8(schritt);
        ASSERT_TRUE(QDir().mkdir(tief));
    }
    sitzung.letzter_bildordner = tief;

    CommonDialogForm& auswahl = öffnen();
    ASSERT_EQ(auswahl.ordner(), tief);
    auto* modell = qobject_cast<QFileSystemModel*>(auswahl.Dir1->model());
    ASSERT_NE(modell, nullptr);
    const auto im_blick = [&] {
        const QModelIndex aktuell = auswahl.Dir1->currentIndex();
        const QRect feld = auswahl.Dir1->visualRect(aktuell);
        return modell->filePath(aktuell) == tief && feld.isValid() && feld.top() >= 0 &&
               feld.bottom() < auswahl.Dir1->viewport()->height();
    };
    // Until the model has read the folders on the way, the tree holds little more than the way;
    // only the view is watched, since asking the model for a folder makes it read that one.
    QScrollBar* leiste = auswahl.Dir1->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return leiste->maximum() > 150; }, 10000));
    QTest::qWait(500);
    EXPECT_TRUE(im_blick()) << "the start folder is in sight";
    for (QModelIndex über = auswahl.Dir1->currentIndex().parent(); über.isValid();
         über = über.parent()) {
        EXPECT_TRUE(auswahl.Dir1->isExpanded(über)) << modell->filePath(über).toStdString();
    }

    // Once the user scrolls the tree himself, it stays where he put it.
    ASSERT_GT(leiste->value(), leiste->minimum());
    leiste->triggerAction(QAbstractSlider::SliderToMinimum);
    ASSERT_TRUE(QDir(beispiele.path()).mkdir(QStringLiteral("aaa_neu")));
    QTest::qWait(500);
    EXPECT_EQ(leiste->value(), leiste->minimum());
}

TEST_F(Bildauswahl, ThePreviewShowsThePictureLadenWouldLoadOrSaysItCannotBeRead) {
    beispiel("breit.png", test::muster(1600, 1200), "PNG");
    beispiel("hoch.jpg", test::muster(300, 400), "JPG");
    beispiel("klein.gif", test::gif(40, 20));
    beispiel("kaputt.png", QByteArray("das ist kein Bild"));
    ASSERT_TRUE(QDir(beispiele.path()).mkdir(QStringLiteral("Anderswo")));
    beispiel("Anderswo/anderes.png", test::muster(30, 30), "PNG");

    CommonDialogForm& auswahl = öffnen();
    ASSERT_TRUE(auswahl.ordner_setzen(beispiele.path()));
    QLabel& vorschau = *auswahl.vorschau;
    EXPECT_TRUE(vorschau.isVisible());
    EXPECT_TRUE(vorschau.pixmap().isNull()) << "nothing chosen, nothing to show";
    EXPECT_TRUE(vorschau.text().isEmpty());
    // Beside the file list.
    EXPECT_GE(vorschau.geometry().left(), auswahl.File1->geometry().right());

    // Fitted into the box as the picture window fits, a small picture enlarged.
    const QSize rahmen = vorschau.contentsRect().size();
    struct Fall {
        const char* name;
        QSize eigen;
    };
    for (const Fall& fall : {Fall{"breit.png", {1600, 1200}}, Fall{"hoch.jpg", {300, 400}},
                             Fall{"klein.gif", {40, 20}}}) {
        SCOPED_TRACE(fall.name);
        anklicken(auswahl, QString::fromUtf8(fall.name));
        const auto soll = eingepasste_größe(rahmen.width(), rahmen.height(), fall.eigen.width(),
                                            fall.eigen.height());
        ASSERT_TRUE(soll);
        EXPECT_EQ(vorschau.pixmap().size(), QSize(soll->breite, soll->höhe));
        EXPECT_TRUE(soll->breite == rahmen.width() || soll->höhe == rahmen.height());
        EXPECT_TRUE(vorschau.text().isEmpty());
    }

    // The picture itself, not just its size: the pattern's colours at the same places.
    anklicken(auswahl, QStringLiteral("breit.png"));
    const QImage gezeigt = vorschau.pixmap().toImage();
    for (const QPointF anteil : {QPointF(0.5, 0.5), QPointF(0.1, 0.9), QPointF(0.9, 0.1)}) {
        const QRgb punkt =
            gezeigt.pixel(int(anteil.x() * gezeigt.width()), int(anteil.y() * gezeigt.height()));
        EXPECT_NEAR(qRed(punkt), anteil.x() * 255, 8);
        EXPECT_NEAR(qGreen(punkt), anteil.y() * 255, 8);
        EXPECT_NEAR(qBlue(punkt), 128, 8);
    }

    // A file that is no picture shows no preview but a short note, and the next picture
    // replaces the note.
    anklicken(auswahl, QStringLiteral("kaputt.png"));
    EXPECT_TRUE(vorschau.pixmap().isNull());
    EXPECT_EQ(vorschau.text(), QStringLiteral("Diese Datei lässt sich nicht als Bild lesen."));
    anklicken(auswahl, QStringLiteral("hoch.jpg"));
    EXPECT_FALSE(vorschau.pixmap().isNull());
    EXPECT_TRUE(vorschau.text().isEmpty());

    // Looking into another folder loads nothing else with LADEN, so the preview stays.
    const QSize hoch = vorschau.pixmap().size();
    ASSERT_TRUE(auswahl.ordner_setzen(beispiele.filePath(QStringLiteral("Anderswo"))));
    EXPECT_EQ(vorschau.pixmap().size(), hoch);
    EXPECT_EQ(auswahl.Label1->text(), beispiele.filePath(QStringLiteral("hoch.jpg")));
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Bildauswahl, ListsOnlyPicturesOfTheFolderAndFollowsDir1) {
    beispiel("b.JPG", QByteArray("x"));
    beispiel(".versteckt.png", QByteArray("x"));
    beispiel("notiz.txt", QByteArray("x"));
    ASSERT_TRUE(QDir(beispiele.path()).mkpath(QStringLiteral("Urlaub")));
    const QString urlaub = beispiele.filePath(QStringLiteral("Urlaub"));
    QFile(urlaub + QStringLiteral("/strand.gif")).open(QIODevice::WriteOnly);

    CommonDialogForm& auswahl = öffnen();
    ASSERT_TRUE(auswahl.ordner_setzen(beispiele.path()));
    QStringList gezeigt;
    for (int i = 0; i < auswahl.File1->count(); ++i) {
        gezeigt << auswahl.File1->item(i)->text();
    }
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral(".versteckt.png"), QStringLiteral("b.JPG")}));

    // Choosing another folder in Dir1 lists that folder's pictures.
    auto* modell = qobject_cast<QFileSystemModel*>(auswahl.Dir1->model());
    ASSERT_NE(modell, nullptr);
    auswahl.Dir1->setCurrentIndex(modell->index(urlaub));
    EXPECT_EQ(auswahl.ordner(), urlaub);
    ASSERT_EQ(auswahl.File1->count(), 1);
    EXPECT_EQ(auswahl.File1->item(0)->text(), QStringLiteral("strand.gif"));
}

TEST_F(Bildauswahl, AChosenPictureIsFittedAndStoredAsBmpOfItsOwnSize) {
    struct Fall {
        const char* name;
        QByteArray inhalt;
        QSize eigen;
        QSize angezeigt;
    };
    QByteArray jpeg, png, bmp;
    {
        QBuffer p1(&jpeg), p2(&png), p3(&bmp);
        p1.open(QIODevice::WriteOnly);
        p2.open(QIODevice::WriteOnly);
        p3.open(QIODevice::WriteOnly);
        ASSERT_TRUE(test::muster(1600, 1200).save(&p1, "JPG"));
        ASSERT_TRUE(test::muster(1000, 500).save(&p2, "PNG"));
        ASSERT_TRUE(test::muster(40, 30).save(&p3, "BMP"));
    }
    const Fall fälle[] = {
        {"foto.jpg", jpeg, {1600, 1200}, {800, 600}},
        {"Animation.GIF", test::gif(300, 400), {300, 400}, {450, 600}},
        {"breit.png", png, {1000, 500}, {800, 400}},
        {"KLEIN.BMP", bmp, {40, 30}, {800, 600}},
    };
    programm.ordner("Raderez/anna/Bilder");
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        beispiel(f.name, f.inhalt);
        wählen_und_laden(QString::fromUtf8(f.name));
        Bild& fenster = bild();
        EXPECT_FALSE(fenster.Speichern->isHidden());
        EXPECT_EQ(fenster.HScroll1[0]->value(), 800);
        EXPECT_EQ(fenster.HScroll1[1]->value(), 600);
        EXPECT_EQ(fenster.Picture1->bild().size(), f.eigen);
        EXPECT_EQ(fenster.Picture2->bild().size(), f.eigen);
        EXPECT_EQ(fenster.Picture2->size(), f.angezeigt);
        EXPECT_EQ(fenster.Picture2->zeichnung().size(), f.angezeigt);

        const std::string ziel = sitzung.baum().bilddatei("anna", "001_traum.exe");
        ASSERT_TRUE(fenster.bild_speichern(ziel));
        QByteArray anfang;
        const QImage gespeichert = gespeichertes_bild(ziel, &anfang);
        EXPECT_EQ(anfang, QByteArray("BM"));
        EXPECT_EQ(gespeichert.size(), f.eigen);
        EXPECT_TRUE(gleiche_pixel(gespeichert, fenster.Picture2->bild()));
        // A new window for the next case, so that every case starts from the limits 100 and 100.
        sitzung.entladen(fenster);
        test::aufräumen();
    }
}

TEST_F(Bildauswahl, GifColoursSurviveTheStoring) {
    beispiel("grau.gif", test::gif(300, 20));
    wählen_und_laden(QStringLiteral("grau.gif"));
    const QImage& geladen = bild().Picture2->bild();
    ASSERT_EQ(geladen.size(), QSize(300, 20));
    for (const QPoint p : {QPoint(0, 0), QPoint(17, 3), QPoint(299, 19), QPoint(255, 1)}) {
        const int grau = (p.x() + p.y()) % 256;
        EXPECT_EQ(geladen.pixel(p), qRgb(grau, grau, grau)) << p.x() << "," << p.y();
    }
}

TEST_F(Bildauswahl, LadenLoadsTheFileClickedLastAlsoFromAnotherFolder) {
    const QImage gewählt = test::muster(200, 100);
    beispiel("gewaehlt.png", gewählt, "PNG");
    ASSERT_TRUE(QDir(beispiele.path()).mkdir(QStringLiteral("Anderswo")));
    beispiel("Anderswo/anderes.png", test::muster(30, 30), "PNG");

    CommonDialogForm& auswahl = öffnen();
    ASSERT_TRUE(auswahl.ordner_setzen(beispiele.path()));
    const auto treffer = auswahl.File1->findItems(QStringLiteral("gewaehlt.png"), Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1);
    QTest::mouseClick(auswahl.File1->viewport(), Qt::LeftButton, {},
                      auswahl.File1->visualItemRect(treffer.front()).center());
    const QString pfad = auswahl.Label1->text();
    EXPECT_EQ(pfad, beispiele.filePath(QStringLiteral("gewaehlt.png")));

    // Looking into another folder without clicking a file there changes nothing of the choice.
    ASSERT_TRUE(auswahl.ordner_setzen(beispiele.filePath(QStringLiteral("Anderswo"))));
    ASSERT_EQ(auswahl.File1->count(), 1);
    EXPECT_EQ(auswahl.Label1->text(), pfad);
    auswahl.Command1->click();
    test::aufräumen();
    EXPECT_TRUE(gleiche_pixel(bild().Picture2->bild(), gewählt));
    EXPECT_TRUE(gleiche_pixel(bild().Picture1->bild(), gewählt));
    EXPECT_EQ(bild().Picture2->size(), QSize(800, 400));
}

TEST_F(Bildauswahl, TabIntoTheFileListChoosesNothingButAnArrowKeyDoes) {
    beispiel("a.png", test::muster(20, 10), "PNG");
    beispiel("b.png", test::muster(20, 10), "PNG");
    CommonDialogForm& auswahl = öffnen();
    ASSERT_TRUE(auswahl.ordner_setzen(beispiele.path()));
    ASSERT_EQ(auswahl.File1->count(), 2);

    auswahl.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&auswahl));
    auswahl.File1->setFocus(Qt::TabFocusReason);
    ASSERT_NE(auswahl.File1->currentItem(), nullptr) << "the focus mark stands on a file";
    EXPECT_EQ(auswahl.Label1->text(), QString());
    QTest::keyClick(auswahl.File1, Qt::Key_Down);
    const QString gewählt = auswahl.File1->currentItem()->text();
    EXPECT_EQ(auswahl.Label1->text(), beispiele.path() + QLatin1Char('/') + gewählt);
}

TEST_F(Bildauswahl, AFileTheLoaderCannotReadLeavesTheBoxesAsTheyWere) {
    const QImage original = test::muster(1600, 1200);
    beispiel("gut.png", original, "PNG");
    beispiel("kaputt.jpg", QByteArray("das ist kein Bild"));
    wählen_und_laden(QStringLiteral("gut.png"));
    ASSERT_TRUE(gleiche_pixel(bild().Picture2->bild(), original));

    wählen_und_laden(QStringLiteral("kaputt.jpg"));
    EXPECT_TRUE(gleiche_pixel(bild().Picture2->bild(), original));
    EXPECT_TRUE(gleiche_pixel(bild().Picture1->bild(), original));
    EXPECT_EQ(bild().Picture2->size(), QSize(800, 600));
    EXPECT_FALSE(bild().Picture2->zeichnung().isNull());
    EXPECT_FALSE(bild().Speichern->isHidden());
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Bildauswahl, SecondLadenWithUnchangedLimitsShowsThePictureUnfitted) {
    const QImage erstes = test::muster(1600, 1200);
    const QImage zweites = test::muster(300, 400);
    beispiel("erstes.png", erstes, "PNG");
    beispiel("zweites.png", zweites, "PNG");
    wählen_und_laden(QStringLiteral("erstes.png"));
    ASSERT_EQ(bild().Picture2->size(), QSize(800, 600));

    wählen_und_laden(QStringLiteral("zweites.png"));
    Bildfeld& anzeige = *bild().Picture2;
    EXPECT_TRUE(gleiche_pixel(anzeige.bild(), zweites));
    EXPECT_TRUE(anzeige.zeichnung().isNull()); // no limit changed, so nothing was redrawn
    EXPECT_EQ(anzeige.size(), QSize(800, 600));
    EXPECT_EQ(bild().Picture1->size(), QSize(300, 400));
    // On screen: the new picture at its own size, cut to the box; the box is empty beside it.
    const QImage schirm = anzeige.grab().toImage();
    EXPECT_EQ(schirm.pixel(10, 10), zweites.pixel(10, 10));
    EXPECT_EQ(schirm.pixel(299, 399), zweites.pixel(299, 399));
    EXPECT_EQ(schirm.pixel(500, 300), anzeige.palette().color(QPalette::Window).rgb());

    // Moving a limit fits the new picture.
    bild().HScroll1[1]->setValue(400);
    EXPECT_EQ(anzeige.size(), QSize(300, 400));
}

TEST_F(Bildauswahl, LadenWithoutAClickedFileEmptiesBothBoxes) {
    beispiel("gut.png", test::muster(200, 100), "PNG");
    wählen_und_laden(QStringLiteral("gut.png"));
    ASSERT_TRUE(bild().hat_bild());
    wählen_und_laden(QString());
    EXPECT_FALSE(bild().hat_bild());
    EXPECT_TRUE(bild().Picture1->bild().isNull());
    EXPECT_FALSE(bild().Speichern->isHidden());
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Bildauswahl, ADriveThatCannotBeReadLeavesTheFolderWhereItWas) {
    CommonDialogForm& auswahl = öffnen();
    ASSERT_TRUE(auswahl.ordner_setzen(beispiele.path()));
    // Entries of our own stand for a drive that can be read and one without a medium.
    const QString lesbar = beispiele.filePath(QStringLiteral("Laufwerk"));
    ASSERT_TRUE(QDir(beispiele.path()).mkdir(QStringLiteral("Laufwerk")));
    beispiel("Laufwerk/karte.png", test::muster(4, 4), "PNG");
    const QString fehlend = beispiele.filePath(QStringLiteral("kein_medium"));
    auswahl.Drive1->addItem(lesbar, lesbar);
    auswahl.Drive1->addItem(fehlend, fehlend);

    auswahl.Drive1->setCurrentIndex(auswahl.Drive1->findData(lesbar));
    EXPECT_EQ(auswahl.ordner(), lesbar);
    ASSERT_EQ(auswahl.File1->count(), 1);
    EXPECT_EQ(auswahl.File1->item(0)->text(), QStringLiteral("karte.png"));
    // The drive list then shows the drive of that folder.
    EXPECT_EQ(auswahl.Drive1->currentData().toString(), laufwerk_von(lesbar));

    auswahl.Drive1->setCurrentIndex(auswahl.Drive1->findData(fehlend));
    EXPECT_EQ(auswahl.ordner(), lesbar);
    EXPECT_EQ(auswahl.File1->count(), 1);
    EXPECT_EQ(auswahl.Drive1->currentData().toString(), laufwerk_von(lesbar));
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Bildauswahl, ClosingUnloadsOnlyTheChooser) {
    for (int weg = 0; weg < 2; ++weg) {
        SCOPED_TRACE(weg);
        CommonDialogForm& auswahl = öffnen();
        if (weg == 0) {
            auswahl.close(); // through the window system
        } else {
            QTest::keyClick(&auswahl, Qt::Key_Escape);
        }
        EXPECT_EQ(sitzung.geladen<CommonDialogForm>(), nullptr);
        EXPECT_TRUE(bild().isVisible());
        EXPECT_TRUE(bild().Speichern->isHidden());
        test::aufräumen();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&bild()))
            << "the picture window takes the keyboard";
    }
}

// Drive, folder and file list and LADEN are walked with Tab; the one that takes the keys must
// stand out from itself without the focus, since the three lists look alike.
TEST_F(Bildauswahl, TheControlWithTheFocusStandsOut) {
    CommonDialogForm& auswahl = öffnen();
    ASSERT_TRUE(auswahl.ordner_setzen(beispiele.path()));
    QApplication::setActiveWindow(&auswahl);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&auswahl));
    const QList<QWidget*> folge = {auswahl.Drive1, auswahl.Dir1, auswahl.File1, auswahl.Command1};
    for (QWidget* steuerelement : folge) {
        SCOPED_TRACE(steuerelement->objectName().toStdString());
        auswahl.setFocus();
        const QImage ohne = steuerelement->grab().toImage();
        steuerelement->setFocus();
        ASSERT_TRUE(steuerelement->hasFocus());
        EXPECT_NE(steuerelement->grab().toImage(), ohne);
    }
    auswahl.Command1->setFocus();
    for (QWidget* steuerelement : folge) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), steuerelement)
            << steuerelement->objectName().toStdString();
    }
}

TEST_F(Bildauswahl, GoesWithThePictureWindow) {
    öffnen();
    bild().Zurück_cmd->click();
    EXPECT_EQ(sitzung.geladen<CommonDialogForm>(), nullptr);
}

} // namespace
