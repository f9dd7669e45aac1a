/*
 * Tests for the monthly chart window, which is opened from the library form's Command5 and keeps
 * that form disabled until it is closed. The chart is a fixed-size window whose layout is given in
 * twips and converted to pixels by its drawing area. Command1 reads the month and year from two
 * editable combo boxes and sets one bar per day from the statistics files for that month. Each
 * test first writes any statistics files it needs, then opens the window, then picks a month and
 * checks the bars, labels and the message boxes recorded in dialoge.
 */
#include "chart/ui/chart_bar.h"
#include "chart/ui/drawing_area.h"
#include "chart/ui/statistiken.h"
#include "library/library_fixture.h"
#include "platform/ui/controls.h"
#include "store/date_form.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

#include <cstdlib>
#include <functional>
#include <map>

using namespace velmora;
using namespace velmora::diagramm;

namespace {

// The library of "Anna" with the chart opened from its "Statistiken".
class Diagrammfenster : public test::Bibliothek {
  protected:
    // Runs the library fixture's setup first, then calls ordner_anlegen with an empty name and no
    // entries, before any test opens a window.
    void SetUp() override {
        Bibliothek::SetUp();
        ordner_anlegen("", {});
    }

    // Focuses Command5 before clicking it so the closing test can check that focus returns there;
    // throws instead of returning a reference to nothing when no chart was loaded; processEvents
    // lets pending show and layout events run before geometry is read.
    Statistiken& öffnen_über_bibliothek() {
        Form3& f = öffnen();
        f.Command5->setFocus();
        f.Command5->click();
        Statistiken* s = sitzung.geladen<Statistiken>();
        if (!s) {
            throw std::runtime_error("no chart");
        }
        QApplication::processEvents();
        return *s;
    }

    // `inhalt` in UTF-8; the file gets it in Windows-1252.
    void statistik(const std::string& datum, const std::string& inhalt) {
        // The date string is used as it stands in the file name, so names like "5.Monat.Jahr"
        // become files too.
        p.datei("Raderez/Anna/Statistiken/" + datum + ".exe", cp1252(inhalt.c_str()));
    }

    // Sets the combo texts directly, without typing, then clicks Command1 so the bars are rebuilt
    // for that month and year.
    static void anzeigen(Statistiken& s, const QString& monat, const QString& jahr) {
        s.Combo2->setEditText(monat);
        s.Combo3->setEditText(jahr);
        s.Command1->click();
    }

    // Empty labels, such as the colour swatches, are dropped, so a legend comparison lists only
    // its words.
    static QStringList texte_in(const QWidget& eltern) {
        QStringList texte;
        for (const QLabel* label : eltern.findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                texte << label->text();
            }
        }
        return texte;
    }
};

TEST_F(Diagrammfenster, StehtVorDemZeigenMittigAufDemBildschirm) {
    // Before it is shown: the test screen is smaller than the window, and showing it there may
    // push it back onto the screen.
    Statistiken& s = sitzung.fenster<Statistiken>();
    // The window was fetched without being opened through the library, so this compares its centre
    // with the centre of the screen's available area before any show can move it.
    const QPoint abstand = s.geometry().center() - s.screen()->availableGeometry().center();
    // An odd width or height cannot be centred to the pixel.
    EXPECT_LE(std::abs(abstand.x()), 1);
    EXPECT_LE(std::abs(abstand.y()), 1);
    // Unloads the window explicitly because it was not closed through its own menu.
    sitzung.entladen(s);
}

TEST_F(Diagrammfenster, OeffnetAusDerBibliothekMitDenEntwurfstexten) {
    Statistiken& s = öffnen_über_bibliothek();
    Form3& f = *sitzung.geladen<Form3>();
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(f.isEnabled()) << "the library waits for the chart";

    EXPECT_EQ(s.windowTitle(), QStringLiteral("Statistiken"));
    // The title bar has neither a close button nor minimise and maximise buttons.
    EXPECT_FALSE(s.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(s.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(s.minimumSize(), s.maximumSize()) << "fixed size";

    const QList<QAction*> menüs = s.menuBar()->actions();
    // There must be exactly two menu entries, and the first must be the same object as zurück_cmd
    // so that triggering either reaches the same handler.
    ASSERT_EQ(menüs.size(), 2);
    EXPECT_EQ(menüs[0], s.zurück_cmd);
    EXPECT_EQ(menüs[0]->text(), QStringLiteral("Zurück"));
    EXPECT_EQ(menüs[0]->objectName(), QStringLiteral("zurück_cmd"));
    EXPECT_EQ(menüs[1]->text(), QStringLiteral("Hilfe"));
    EXPECT_EQ(menüs[1]->objectName(), QStringLiteral("hilfe_cmd"));
    // Zurück has no shortcut; from the keyboard it is reached through the menu bar.
    EXPECT_TRUE(menüs[0]->shortcut().isEmpty());

    EXPECT_TRUE(s.Option1->isChecked());
    EXPECT_TRUE(s.Option1->text().isEmpty()) << "only its circle shows";
    EXPECT_EQ(s.Label38->text(),
              QStringLiteral("Von welchem Monat soll ein Verlauf angezeigt werden?"));
    EXPECT_EQ(s.Command1->text(), QStringLiteral("Verlauf anzeigen"));
    QStringList monate;
    for (int i = 0; i < s.Combo2->count(); ++i) {
        monate << s.Combo2->itemText(i);
    }
    EXPECT_EQ(monate, zahlenliste(1, 12));
    EXPECT_EQ(s.Combo3->itemText(0), QStringLiteral("2000"));
    EXPECT_EQ(s.Combo3->itemText(20), QStringLiteral("2020"));
    // Years start at 2000, so the count is the last year minus 1999; with 2025 as the last year
    // there are 26 entries, and index 20 is 2020.
    EXPECT_EQ(s.Combo3->count(), letztes_jahr() - 1999) << "every year up to this one";
    EXPECT_EQ(s.Combo3->itemText(s.Combo3->count() - 1), QString::number(letztes_jahr()));
    // Both boxes are editable and show a placeholder ("Monat", "Jahr") that is not one of their
    // items; the placeholder is also their accessible name.
    for (auto [box, text] : {std::pair{s.Combo2, QStringLiteral("Monat")},
                             std::pair{s.Combo3, QStringLiteral("Jahr")}}) {
        EXPECT_TRUE(box->isEditable());
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(box->currentText(), text);
        EXPECT_EQ(box->accessibleName(), text);
    }
    // Option1 has no text of its own, so its accessible name is taken from the question label.
    EXPECT_EQ(s.Option1->accessibleName(), s.Label38->text());

    EXPECT_EQ(s.Frame1->title(), QStringLiteral("Legende"));
    EXPECT_EQ(texte_in(*s.Frame1),
              (QStringList{QStringLiteral("X-Achse = Tag"),
                           QStringLiteral("Y-Achse = Intensivität (Durchschnitt)"),
                           QStringLiteral("0 = Kein intensives Träumen"),
                           QStringLiteral("5 = Mittel intensives Träumen"),
                           QStringLiteral("10 = Sehr intensives Träumen (Albträume u.ä.)"),
                           QStringLiteral("Farbbedeutungen:"), QStringLiteral("= Kein Traum"),
                           QStringLiteral("= Trübtraum"), QStringLiteral("= Präluzider Traum"),
                           QStringLiteral("= Klartraum")}));
    // The index counts every label, swatches included, so it depends on the order in which the
    // frame creates its labels.
    EXPECT_TRUE(s.Frame1->findChildren<QLabel*>()[5]->font().underline());

    // Before a month has been shown, each day's bar already exists, but it is hidden, white and
    // has no text.
    for (int tag = 1; tag <= tage; ++tag) {
        Balken& b = s.punkt(tag);
        EXPECT_EQ(b.objectName(), QStringLiteral("punkt(%1)").arg(tag));
        EXPECT_EQ(b.accessibleName(), QStringLiteral("Tag %1").arg(tag));
        EXPECT_FALSE(b.isVisibleTo(&s)) << tag;
        EXPECT_EQ(b.farbe(), QColor(Qt::white));
        EXPECT_TRUE(b.inhalt().isEmpty());
    }
}

TEST_F(Diagrammfenster, ZeichnetInTwipsUmgerechnetAnEinerStelle) {
    Statistiken& s = öffnen_über_bibliothek();
    const Zeichenfläche& z = s.fläche();
    // 1440 twips make an inch, so at 96 dpi one pixel is 15 twips, and 12465 by 7200 twips give
    // 831 by 480 pixels.
    EXPECT_EQ(z.pixel(1440), z.logicalDpiX()) << "an inch is the screen's logical dpi";
    if (z.logicalDpiX() == 96) {
        EXPECT_EQ(z.pixel(15), 1);
        EXPECT_EQ(z.size(), QSize(831, 480));
    }
    EXPECT_EQ(z.size(), QSize(z.pixel(12465), z.pixel(7200)));

    // Values left of the y axis, days under their bars, the letters beyond the axes.
    std::map<int, QRect> werte;
    std::map<int, QRect> tageslabels;
    QRect x;
    QRect y;
    // "X" and "Y" are the axis letters; labels whose top is at 4560 twips are day numbers; every
    // other label is a scale value, keyed by its number.
    for (const QLabel* label : z.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text() == QStringLiteral("X")) {
            x = label->geometry();
        } else if (label->text() == QStringLiteral("Y")) {
            y = label->geometry();
        } else if (label->geometry().top() == z.pixel(4560)) {
            tageslabels[label->text().toInt()] = label->geometry();
        } else {
            werte[label->text().toInt()] = label->geometry();
        }
    }
    ASSERT_EQ(tageslabels.size(), 31u);
    for (int tag = 1; tag <= tage; ++tag) {
        // Day labels step 360 twips from 600; for example, day 3 starts at 600 + 720 = 1320 twips
        // and is 375 wide and 270 high.
        EXPECT_EQ(tageslabels[tag], z.rechteck(600 + 360 * (tag - 1), 4560, 375, 270)) << tag;
    }
    ASSERT_EQ(werte.size(), 11u);
    for (int n = 0; n <= 10; ++n) {
        // Value n is centred at 4320 − 360·n twips, except 0, which is centred at 4387; for
        // example, 10 is centred at 720, so its label spans 585 to 855.
        const int mitte = n == 0 ? 4387 : 4320 - 360 * n;
        EXPECT_EQ(werte[n], z.rechteck(240, mitte - 135, 330, 270)) << n;
    }
    // X lies right of 12000 twips at about the height of the x axis (4440); Y lies above 360
    // twips, over the y axis at 600.
    EXPECT_GT(x.left(), z.pixel(12000));
    EXPECT_LE(x.right(), z.width());
    EXPECT_NEAR(x.center().y(), z.pixel(4440), 1);
    EXPECT_LT(y.bottom(), z.pixel(360));
    EXPECT_GE(y.top(), 0);
    EXPECT_NEAR(y.center().x(), z.pixel(600), 1);
}

TEST_F(Diagrammfenster, ZurueckUndSchliessenGebenDieBibliothekFrei) {
    // The two ways to close are the Zurück menu action and close(), which is what the window
    // system's close does.
    const std::pair<const char*, std::function<void(Statistiken&)>> wege[] = {
        {"Zurück", [](Statistiken& s) { s.zurück_cmd->trigger(); }},
        {"Fenstersystem", [](Statistiken& s) { s.close(); }},
    };
    for (const auto& [name, schließen] : wege) {
        SCOPED_TRACE(name);
        Statistiken& s = öffnen_über_bibliothek();
        anzeigen(s, QStringLiteral("3"), QStringLiteral("2008"));
        ASSERT_TRUE(s.punkt(1).isVisibleTo(&s));
        Form3& f = *sitzung.geladen<Form3>();
        ASSERT_FALSE(f.isEnabled());

        schließen(s);
        EXPECT_FALSE(s.isVisible());
        EXPECT_EQ(sitzung.geladen<Statistiken>(), nullptr) << "unloaded";
        EXPECT_TRUE(f.isEnabled());
        EXPECT_EQ(f.focusWidget(), f.Command5) << "the keyboard comes back where it was";
        test::aufräumen();

        // The next opening starts from the design state.
        Statistiken& wieder = öffnen_über_bibliothek();
        // The new load shows the placeholder and hidden bars even though the previous window
        // showed March 2008, so nothing carries over between loads.
        EXPECT_EQ(wieder.Combo2->currentText(), QStringLiteral("Monat"));
        EXPECT_FALSE(wieder.punkt(1).isVisibleTo(&wieder));
        wieder.zurück_cmd->trigger();
        test::aufräumen();
    }
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Diagrammfenster, VerlaufAnzeigenSetztDieBalkenInPixeln) {
    // Line order in a statistics file: intensity sum, number of dreams, dream kind, file name,
    // weekday, dream signs, folder. The bar height uses the sum divided by the count and rounded;
    // 3 over 2 dreams gives 1.5, which becomes 2, so the top is 4320 − 720 = 3600. 19 over 2 gives
    // 9.5, which becomes 10, so the top is 720.
    statistik("5.3.2008", "7\r\n 1 \r\nKlartraum\r\n001_flug\r\nMontag\r\nWasser\r\nKlar\r\n");
    statistik("6.3.2008", "3\r\n 2 \r\nTrübtraum\r\n002\r\nDienstag\r\n\r\nKlar\r\n");
    statistik("7.3.2008", "19\r\n 2 \r\nPräluzider Traum\r\n003\r\nMittwoch\r\n\r\nA\r\n");
    Statistiken& s = öffnen_über_bibliothek();
    s.Combo2->setFocus();
    s.Combo2->lineEdit()->selectAll();
    // The month and year are typed through the line edits here, not set with setEditText.
    QTest::keyClicks(s.Combo2->lineEdit(), QStringLiteral("3"));
    s.Combo3->lineEdit()->selectAll();
    QTest::keyClicks(s.Combo3->lineEdit(), QStringLiteral("2008"));
    s.Command1->click();

    const Zeichenfläche& z = s.fläche();
    struct Erwartung {
        int tag;
        int oben;
        QColor farbe;
    };
    const Erwartung erwartet[] = {
        {4, 4320, QColor(0, 0, 0)},    {5, 1800, QColor(255, 0, 0)}, {6, 3600, QColor(0, 255, 0)},
        {7, 720, QColor(255, 128, 0)}, {31, 4320, QColor(0, 0, 0)},
    };
    for (const auto& [tag, oben, farbe] : erwartet) {
        SCOPED_TRACE(tag);
        const Balken& b = s.punkt(tag);
        EXPECT_TRUE(b.isVisibleTo(&s));
        // Each bar starts at 600 + 360·(day − 1), is 375 wide and ends at 4455 twips. Days without
        // a file, such as 4 and 31, are black stubs from 4320, which makes them 135 twips high.
        EXPECT_EQ(b.geometry(), z.rechteck(600 + 360 * (tag - 1), oben, 375, 4455 - oben));
        EXPECT_EQ(b.farbe(), farbe);
        // verlauf holds the same top in twips, at index day − 1.
        EXPECT_EQ(s.verlauf()[std::size_t(tag - 1)].oben, oben);
    }
    // The red bar of one "Klartraum" of intensity 7 reaches from 1800 to 4455 twips.
    EXPECT_EQ(s.verlauf()[4].oben, 1800);
    EXPECT_EQ(s.verlauf()[4].oben + s.verlauf()[4].höhe, 4455);
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Diagrammfenster, EinBalkenZeigtSeinenTextMitMausUndTastatur) {
    // The intensity is surrounded by spaces, and the signs contain "&", which must appear in the
    // message as written.
    statistik("5.3.2008", " 12 \r\n 2 \r\nKlartraum\r\n001_flug und 002_see\r\nMontag\r\n"
                          "Wasser & Hund\r\nKlar\r\n");
    Statistiken& s = öffnen_über_bibliothek();
    anzeigen(s, QStringLiteral("3"), QStringLiteral("2008"));
    const QString text = QStringLiteral("Montags.\rTraumanzahl: 2\rTraumzeichen: Wasser & Hund\r"
                                        "Ordner: Klar\rDateiname: 001_flug und 002_see");
    // The accessible description holds the same lines as the message box, with \n in place of \r.
    EXPECT_EQ(s.punkt(5).accessibleDescription(),
              QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));

    QTest::mouseClick(&s.punkt(5), Qt::LeftButton);
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, text);
    // The message box has no icon, only an OK button and an empty title.
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::keins);
    EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ok);
    EXPECT_EQ(dialoge.letzte().titel, QString());

    // A black stub that never had a file: an empty box.
    QTest::mouseClick(&s.punkt(6), Qt::LeftButton);
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_EQ(dialoge.letzte().text, QString());

    // Tab from the button reaches the bars in the order of the days; Enter and Space press one.
    s.activateWindow();
    s.Command1->setFocus();
    // Five presses from Command1 land on day 5, so the bars follow Command1 in day order. Command1
    // is the fallback if nothing has focus yet.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : s.Command1,
                        Qt::Key_Tab);
    }
    ASSERT_EQ(s.focusWidget(), &s.punkt(5));
    // Clears the earlier messages so that texte() holds only the three key presses.
    dialoge.leeren();
    QTest::keyClick(&s.punkt(5), Qt::Key_Return);
    QTest::keyClick(&s.punkt(5), Qt::Key_Enter);
    QTest::keyClick(&s.punkt(5), Qt::Key_Space);
    EXPECT_EQ(dialoge.texte(), (QStringList{text, text, text}));
}

TEST_F(Diagrammfenster, HilfeErklaertDieGrafik) {
    Statistiken& s = öffnen_über_bibliothek();
    s.hilfe_cmd->trigger();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text,
              QStringLiteral("Diese Grafik verdeutlicht dein Traumverhalten innerhalb eines "
                             "Monats.\rKlicke auf einen farbigen Traumbalken, um Informationen "
                             "über den Traum zu erhalten"));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::keins);
    EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ok);
    EXPECT_EQ(dialoge.letzte().titel, QString());

    // From the keyboard: Alt opens the menu bar on "Zurück", the arrow goes on to "Hilfe".
    dialoge.leeren();
    QApplication::setActiveWindow(&s);
    s.Command1->setFocus();
    // Alt puts the menu bar on its first entry, Right moves to Hilfe, and Return triggers it.
    QTest::keyClick(s.Command1, Qt::Key_Alt);
    QTest::keyClick(s.menuBar(), Qt::Key_Right);
    QTest::keyClick(s.menuBar(), Qt::Key_Return);
    EXPECT_EQ(dialoge.texte(), QStringList{hilfe_text()});

    // The option button changes nothing that shows.
    s.Option1->click();
    EXPECT_TRUE(s.Combo2->isEnabled());
    EXPECT_TRUE(s.Combo3->isEnabled());
    EXPECT_TRUE(s.Option1->isChecked());
}

TEST_F(Diagrammfenster, GetippteTexteLesenNurImStatistikordner) {
    const std::string gültig = "7\r\n 1 \r\nKlartraum\r\n001\r\nMontag\r\nWasser\r\nKlar\r\n";
    // A valid file two folders above the statistics folder. The first month and year pair would
    // name this file if it were joined into the path as typed; the second year contains a
    // character outside Windows-1252.
    p.datei("Raderez/Anna/Klar.z.exe", gültig);
    statistik("1.3.2008", gültig);
    Statistiken& s = öffnen_über_bibliothek();
    anzeigen(s, QStringLiteral("3"), QStringLiteral("2008"));
    ASSERT_EQ(s.verlauf()[0].farbe, Balkenfarbe::rot);

    for (const auto& [monat, jahr] :
         {std::pair{QStringLiteral("x/../../Klar"), QStringLiteral("z")},
          std::pair{QStringLiteral("3"), QStringLiteral("2008Ω")}}) {
        SCOPED_TRACE(monat.toStdString() + " " + jahr.toStdString());
        anzeigen(s, monat, jahr);
        for (int tag = 1; tag <= tage; ++tag) {
            // Every day, including day 1, falls back to a black stub at 4320 twips.
            EXPECT_EQ(s.punkt(tag).farbe(), QColor(0, 0, 0)) << tag;
            EXPECT_EQ(s.verlauf()[std::size_t(tag - 1)].oben, 4320) << tag;
        }
        // Day 1 keeps the text it had from March 2008 while its colour and height reset; days that
        // never had a text stay empty.
        EXPECT_FALSE(s.punkt(1).inhalt().isEmpty()) << "day 1 keeps its earlier text";
        EXPECT_TRUE(s.punkt(2).inhalt().isEmpty());
    }
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Diagrammfenster, EinTeilweiseGewaehltesDatumZeigtSchwarzeStummel) {
    // What the editor writes for a dream saved with only some of the three lists chosen.
    const std::string gültig = "7\r\n 1 \r\nKlartraum\r\n001\r\nMontag\r\nWasser\r\nKlar\r\n";
    // Files whose names contain the placeholder words. Choosing the placeholders must not read
    // them: every bar is shown as a black stub with no text.
    for (const char* datum : {"5.Monat.Jahr", "5.3.Jahr", "5.Monat.2008"}) {
        statistik(datum, gültig);
    }
    Statistiken& s = öffnen_über_bibliothek();
    for (const auto& [monat, jahr] : {std::pair{QStringLiteral("Monat"), QStringLiteral("Jahr")},
                                      std::pair{QStringLiteral("3"), QStringLiteral("Jahr")},
                                      std::pair{QStringLiteral("Monat"), QStringLiteral("2008")}}) {
        SCOPED_TRACE(monat.toStdString() + " " + jahr.toStdString());
        anzeigen(s, monat, jahr);
        for (int tag = 1; tag <= tage; ++tag) {
            EXPECT_TRUE(s.punkt(tag).isVisibleTo(&s)) << tag;
            EXPECT_EQ(s.punkt(tag).farbe(), QColor(0, 0, 0)) << tag;
            EXPECT_EQ(s.verlauf()[std::size_t(tag - 1)].oben, 4320) << tag;
            EXPECT_TRUE(s.punkt(tag).inhalt().isEmpty()) << tag;
        }
    }
    EXPECT_TRUE(dialoge.meldungen.empty());
}

TEST_F(Diagrammfenster, KeineBeschriftungWirdAbgeschnitten) {
    Statistiken& s = öffnen_über_bibliothek();
    const QRect fläche = s.fläche().rect();
    for (const QGroupBox* rahmen : {s.Frame2, s.Frame1}) {
        SCOPED_TRACE(rahmen->objectName().toStdString());
        // Both frames must lie within the drawing area's rectangle, below the chart, at no less
        // than their minimum size, and must not overlap.
        EXPECT_TRUE(fläche.contains(rahmen->geometry()));
        EXPECT_GT(rahmen->geometry().top(), s.fläche().pixel(4800)) << "below the drawing";
        EXPECT_GE(rahmen->height(), rahmen->minimumSizeHint().height());
        EXPECT_GE(rahmen->width(), rahmen->minimumSizeHint().width());
    }
    EXPECT_FALSE(s.Frame2->geometry().intersects(s.Frame1->geometry()));

    // The design texts and every entry show whole in the boxes.
    for (const QComboBox* box : {s.Combo2, s.Combo3}) {
        const QLineEdit& feld = *box->lineEdit();
        QStringList texte{box->currentText()};
        for (int i = 0; i < box->count(); ++i) {
            texte << box->itemText(i);
        }
        for (const QString& text : texte) {
            // The measured width plus 4 pixels must fit in the line edit, for the current text and
            // for every item.
            EXPECT_LE(feld.fontMetrics().horizontalAdvance(text) + 4, feld.width())
                << text.toStdString();
        }
    }

    for (const QWidget* element : s.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(element);
        const auto* knopf = qobject_cast<const QAbstractButton*>(element);
        // Only visible labels and buttons are checked; bars are checked in other tests.
        if ((!label && !knopf) || dynamic_cast<const Balken*>(element) ||
            !element->isVisibleTo(&s)) {
            continue;
        }
        const QString name = label ? label->text() : knopf->text();
        if (label && name.isEmpty()) {
            continue; // a colour swatch
        }
        SCOPED_TRACE(name.toStdString());
        // A word-wrapped label is checked by the height it needs at its width, not by its size
        // hint.
        if (label && label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            continue;
        }
        EXPECT_LE(element->sizeHint().width(), element->width());
        EXPECT_LE(element->minimumSizeHint().height(), element->height());
        const QWidget* eltern = element->parentWidget();
        // Each checked element must also lie inside its parent's rectangle.
        EXPECT_TRUE(eltern->rect().contains(element->geometry()));
    }
}

} // namespace
