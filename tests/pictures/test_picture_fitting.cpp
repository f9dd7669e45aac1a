/*
 * Checks the picture helpers one rule at a time: the size a picture gets when fitted into a width
 * and height limit, the division with halves rounded to even behind it, which file names count as
 * pictures, which entries of a folder are offered, the list of drive roots, and the joining of a
 * folder and a file name. Each table-driven case carries its input and expected result side by
 * side, and SCOPED_TRACE names the case that failed.
 */
#include "pictures/chooser_lists.h"
#include "pictures/picture_fitting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace velmora;

TEST(Bildeinpassung, FitsIntoTheLimitsByTheSmallerFactor) {
    struct Fall {
        int a, b, w0, h0;
        Pixelgröße erwartet;
    };
    // Each case fits w0 x h0 into a x b by the smaller of a/w0 and b/h0. For 1000x500 in 800x600
    // the factors are 0.8 and 1.2, so 0.8 gives 800x400. For 3x7 in 800x600 the height factor
    // 600/7 makes the width 1800/7, about 257.14, which rounds to 257.
    const Fall fälle[] = {
        {800, 600, 1600, 1200, {800, 600}}, // both factors equal: the height factor stays
        {800, 600, 1000, 500, {800, 400}},  // width decides
        {800, 600, 300, 400, {450, 600}},   // height decides, the picture is enlarged
        {100, 100, 1000, 500, {100, 50}},   // both limits at their minimum
        {1024, 768, 100, 100, {768, 768}},
        {800, 600, 1, 1000, {1, 600}},
        {800, 100, 201, 200, {100, 100}}, // 100.5 goes down to the even 100
        {800, 100, 203, 200, {102, 100}}, // 101.5 goes up to the even 102
        {100, 800, 200, 201, {100, 100}}, // the same for the height, with the width factor
        {100, 800, 200, 203, {100, 102}},
        {800, 600, 3, 7, {257, 600}},  // 257.14...: an inexact factor still rounds right
        {100, 100, 1000, 1, {100, 0}}, // a line of a picture may shrink to nothing
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.w0 << "x" << f.h0 << " in " << f.a << "x" << f.b);
        const auto größe = eingepasste_größe(f.a, f.b, f.w0, f.h0);
        // An empty result means no size, and ASSERT ends the whole test before the dereference
        // below.
        ASSERT_TRUE(größe);
        EXPECT_EQ(größe->breite, f.erwartet.breite);
        EXPECT_EQ(größe->höhe, f.erwartet.höhe);
    }
}

TEST(Bildeinpassung, NothingToFitWithoutAPicture) {
    // A zero width or height gives an empty result rather than a size, whatever the limits are.
    EXPECT_FALSE(eingepasste_größe(800, 600, 0, 0));
    EXPECT_FALSE(eingepasste_größe(800, 600, 10, 0));
    EXPECT_FALSE(eingepasste_größe(800, 600, 0, 10));
}

TEST(Bildeinpassung, HalvesGoToTheEvenNeighbour) {
    struct Fall {
        long long p, q, erwartet;
    };
    // gerade_gerundet(p, q) rounds p/q and sends exact halves to the even neighbour: 1/2 gives 0,
    // 3/2 gives 2, 5/2 gives 2, 7/2 gives 4 and 2049/2 gives 1024. Other quotients round to the
    // nearest value, so 7/3 gives 2 and 8/3 gives 3.
    const Fall fälle[] = {{1, 2, 0}, {3, 2, 2}, {5, 2, 2},  {7, 2, 4},      {7, 3, 2},
                          {8, 3, 3}, {0, 5, 0}, {10, 5, 2}, {2049, 2, 1024}};
    for (const Fall& f : fälle) {
        EXPECT_EQ(gerade_gerundet(f.p, f.q), f.erwartet) << f.p << "/" << f.q;
    }
}

TEST(Bildauswahl, PictureNamesByEndingWithoutRegardToCase) {
    struct Fall {
        const char* name;
        bool bild;
    };
    // Only the endings .jpg, .bmp, .gif and .png count, in any case. ".jpg" alone counts because
    // it ends with the dotted ending, while "jpg" lacks the dot and .jpeg or .tif are other
    // endings.
    const Fall fälle[] = {
        {"urlaub.jpg", true}, {"URLAUB.JPG", true}, {"a.Bmp", true},   {"b.gIf", true},
        {"c.png", true},      {".jpg", true},       {"d.jpeg", false}, {"e.jpg.txt", false},
        {"jpg", false},       {"f.exe", false},     {"g.jpgx", false}, {"h.tif", false},
    };
    for (const Fall& f : fälle) {
        EXPECT_EQ(ist_bilddateiname(QString::fromUtf8(f.name)), f.bild) << f.name;
    }
}

TEST(Bildauswahl, ListsThePicturesOfAFolderHiddenOnesIncluded) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The files stay empty, and the expected list shows that the choice goes by name and kind of
    // entry, not by content.
    for (const char* name : {"b.PNG", "a.jpg", ".versteckt.gif", "notiz.txt", "C.bmp", "d.jpeg"}) {
        QFile datei(ordner.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("unter.jpg")));
    // Opening a pipe for reading waits for a writer: chosen, it would hang the program.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(ordner.filePath(QStringLiteral("rohr.png"))).constData(), 0600),
        0);
    // The expected order ignores case, so "C.bmp" follows "b.PNG". The hidden file is kept, while
    // the folder and the pipe with picture endings, the text file and the .jpeg file are left out.
    EXPECT_EQ(bilddateien(ordner.path()),
              (QStringList{QStringLiteral(".versteckt.gif"), QStringLiteral("a.jpg"),
                           QStringLiteral("b.PNG"), QStringLiteral("C.bmp")}));
    // A missing folder and an empty path both give an empty list.
    EXPECT_TRUE(bilddateien(ordner.filePath(QStringLiteral("fehlt"))).isEmpty());
    EXPECT_TRUE(bilddateien(QString()).isEmpty());
}

TEST(Bildauswahl, DrivesAreTheReadableMountPoints) {
    const QStringList wurzeln = laufwerke();
    // The root must be among the drives, and the list must already be sorted and free of
    // duplicates (removeDuplicates returns how many it dropped). The drives holding the temp
    // folder and the working folder must be listed.
    ASSERT_TRUE(wurzeln.contains(QStringLiteral("/")));
    QStringList sortiert = wurzeln;
    sortiert.sort();
    EXPECT_EQ(wurzeln, sortiert);
    EXPECT_EQ(sortiert.removeDuplicates(), 0);
    EXPECT_TRUE(wurzeln.contains(laufwerk_von(QDir::tempPath())));
    EXPECT_TRUE(wurzeln.contains(laufwerk_von(QDir::currentPath())));
}

TEST(Bildauswahl, PathOfAFileNeverGetsTwoSeparators) {
    // Joining onto the root must not produce "//a.jpg"; any other folder gets exactly one
    // separator added.
    EXPECT_EQ(pfad_in(QStringLiteral("/"), QStringLiteral("a.jpg")), QStringLiteral("/a.jpg"));
    EXPECT_EQ(pfad_in(QStringLiteral("/home/anna"), QStringLiteral("a.jpg")),
              QStringLiteral("/home/anna/a.jpg"));
}
