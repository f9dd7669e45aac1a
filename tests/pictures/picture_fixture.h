#pragma once

// A session with a temporary program folder and a folder of sample pictures outside it.

#include "picture_samples.h"
#include "pictures/ui/bild.h"
#include "pictures/ui/picture_box.h"
#include "platform/file_system.h"
#include "session/ui/session.h"
#include "support/scripted_dialogs.h"
#include "support/temp_program_folder.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {

class BilderTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(beispiele.isValid()); }
    void TearDown() override { aufräumen(); }

    // Writes a sample file into the sample folder and gives its path.
    QString beispiel(const char* name, const QByteArray& inhalt) {
        const QString pfad = beispiele.filePath(QString::fromUtf8(name));
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        return pfad;
    }
    QString beispiel(const char* name, const QImage& bild, const char* format) {
        QByteArray daten;
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(bild.save(&puffer, format));
        return beispiel(name, daten);
    }

    // The picture in a file of the data tree, read by its content, and the file's first bytes.
    static QImage gespeichertes_bild(const std::string& pfad, QByteArray* anfang = nullptr) {
        const auto inhalt = test::dateiinhalt(pfad);
        if (!inhalt) {
            return {};
        }
        const QByteArray daten(inhalt->data(), qsizetype(inhalt->size()));
        if (anfang) {
            *anfang = daten.left(2);
        }
        QBuffer puffer;
        puffer.setData(daten);
        puffer.open(QIODevice::ReadOnly);
        QImageReader leser(&puffer);
        leser.setDecideFormatFromContent(true);
        return leser.read();
    }

    // Same size and the same pixels, whatever the storage format.
    static bool gleiche_pixel(const QImage& a, const QImage& b) {
        return a.size() == b.size() &&
               a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
    }

    ScriptedDialoge dialoge;
    TempProgrammordner programm;
    Sitzung sitzung{Datenbaum(programm.pfad()), dialoge, [] {}};
    QTemporaryDir beispiele{QDir::tempPath() + QStringLiteral("/BildBeispiele-XXXXXX")};
};

} // namespace velmora::test
