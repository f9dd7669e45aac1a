#pragma once

// A small diary of the user "Jürgen" to export: two folders with dreams of every kind a diary
// holds (umlauts, "€", quotes, markup, several paragraphs, dates that name no day, a damaged
// file, a picture shared by two dreams of one title) and a target folder outside the program
// folder.

#include "cloaking/tree_snapshot.h"
#include "pictures/picture_samples.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "store/dream_file.h"
#include "support/temp_program_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace velmora::test {

namespace fs = std::filesystem;

inline const std::string benutzer = cp1252("Jürgen");

// The plain fields of a dream, written in UTF-8 for the test's eyes.
inline Traumeintrag traumfelder(const char* datum, const char* tag, const char* art,
                                const char* stimmung, const char* gefühl, const char* traumzeichen,
                                const char* beschreibung) {
    return {cp1252(datum),  cp1252(tag),          cp1252(art),         cp1252(stimmung),
            cp1252(gefühl), cp1252(traumzeichen), cp1252(beschreibung)};
}

struct Beispieltraum {
    const char* ordner;
    const char* titel;
    Traumeintrag felder;
};

inline const std::vector<Beispieltraum>& beispielträume() {
    static const std::vector<Beispieltraum> träume = {
        {"Klarträume", "flug",
         traumfelder("5.3.2008", "Mittwoch", "Klartraum", "7", "Freude", "Fliegen und Wände",
                     "Ich flog über den Fluss.\r\n\r\nDann kam ein \"Drache\" für 5 € & "
                     "<script>alert('x')</script>\r\n  eingerückt, mit Komma")},
        {"Klarträume", "see",
         traumfelder("1.3.2008", "Samstag", "Trübtraum", "3", "Angst", "  Wasser, viel Wasser ",
                     "Ein stiller See.")},
        {"Klarträume", "zug",
         traumfelder("5.Monat.2008", "Montag", "Präluzider Traum", "10", "Keines", "",
                     "Nur halb datiert.")},
        {"Klarträume", "alt",
         traumfelder("31.2.2008", "Sonntag", "Klartraum", "5", "Trauer", "Uhr",
                     "Ein Tag, den es nicht gibt.")},
        {"Alb", "flug",
         traumfelder("2.1.2010", "Samstag", "Trübtraum", "8", "Angst", "Absturz",
                     "Der Boden kam näher. Gleicher Titel, anderer Ordner.")},
        {"Alb", "ärger",
         traumfelder("1.1.2009", "Donnerstag", "Trübtraum", "6", "Wut", "Streit",
                     "Ä Ö Ü ä ö ü ß „Zitat“ – Ende")},
    };
    return träume;
}

class Tagebuch : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ziel_ordner.isValid());
        for (const char* teil : {"Traumordner", "Statistiken", "Bilder"}) {
            p.ordner(benutzerpfad(teil));
        }
        p.datei(benutzerpfad(cp1252("Jürgen.exe")), "profil");
        // Out of order on purpose, with a line that names no folder, a folder missing on disk
        // and a name repeated in another letter case.
        p.datei(benutzerpfad("Ordner.exe"), cp1252("Klarträume\r\nAlb\r\n..\r\nLeer\r\nalb\r\n"));
        for (const char* ordner : {"Klarträume", "Alb", "Versteckt"}) {
            p.ordner(benutzerpfad("Traumordner/" + cp1252(ordner)));
        }
        for (const auto& traum : beispielträume()) {
            traum_schreiben(traum.ordner, traum.titel, traum.felder);
        }
        p.datei(benutzerpfad(cp1252("Traumordner/Klarträume/kaputt.exe")), "nur eine Zeile\r\n");
        // Not in the folder list: never exported.
        traum_schreiben(
            "Versteckt", "geheim",
            traumfelder("1.1.2001", "Montag", "Klartraum", "1", "Keines", "", "GEHEIM"));
        p.datei(benutzerpfad("Bilder/flug.exe"), bilddaten(muster(40, 30), "BMP").toStdString());
    }

    std::string benutzerpfad(const std::string& relativ) const {
        return "Raderez/" + benutzer + "/" + relativ;
    }
    void traum_schreiben(const char* ordner, const char* titel, const Traumeintrag& felder) {
        const KodierErgebnis kodiert = eintrag_kodieren(felder);
        ASSERT_TRUE(kodiert);
        ASSERT_TRUE(traumdatei_schreiben(
            p.unter(benutzerpfad("Traumordner/" + cp1252(ordner) + "/" + cp1252(titel) + ".exe")),
            kodiert.kodiert));
    }

    // The program folder as the machine names it, for links and targets.
    fs::path echt(const std::string& relativ) const {
        return dateisystem::auflösen(relativ.empty() ? p.pfad() : p.unter(relativ));
    }
    fs::path ziel() const { return fs::path(ziel_ordner.path().toStdString()); }

    // Every entry of the target folder, by name.
    std::vector<std::string> im_ziel() const {
        std::vector<std::string> namen;
        for (const auto& eintrag : fs::directory_iterator(ziel())) {
            namen.push_back(eintrag.path().filename().string());
        }
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    std::map<std::string, std::string> datenbaum() const { return baum_abbild(p.pfad()); }

    TempProgrammordner p;
    QTemporaryDir ziel_ordner;
};

inline QByteArray datei_inhalt(const fs::path& pfad) {
    QFile datei(QFile::decodeName(QByteArray::fromStdString(pfad.string())));
    if (!datei.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << pfad;
        return {};
    }
    return datei.readAll();
}

// The fields of a dream page, read back as XML: a page that holds a field unescaped does not
// parse or gives another text.
struct Traumseite {
    QString titel;
    QString ordner;
    std::map<QString, QString> angaben; // heading -> value
    QString beschreibung;
    QString bild;
    QSize bildgröße;
};

inline QString klasse(const QXmlStreamReader& xml) {
    return xml.attributes().value(QStringLiteral("class")).toString();
}

inline Traumseite traumseite_lesen(const QByteArray& html) {
    Traumseite seite;
    QXmlStreamReader xml(html);
    QString angabe;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == QStringLiteral("h1")) {
            seite.titel = xml.readElementText();
        } else if (name == QStringLiteral("p") && klasse(xml) == QStringLiteral("ordner")) {
            seite.ordner = xml.readElementText();
        } else if (name == QStringLiteral("dt")) {
            angabe = xml.readElementText();
        } else if (name == QStringLiteral("dd")) {
            seite.angaben[angabe] = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QStringLiteral("div") && klasse(xml) == QStringLiteral("beschreibung")) {
            seite.beschreibung = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QStringLiteral("img")) {
            seite.bild = xml.attributes().value(QStringLiteral("src")).toString();
            seite.bildgröße = QSize(xml.attributes().value(QStringLiteral("width")).toInt(),
                                    xml.attributes().value(QStringLiteral("height")).toInt());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                                 << xml.lineNumber();
    return seite;
}

struct Indexzeile {
    QString titel;
    QString link; // empty without one
    QString datum;
    bool beschädigt = false;
};
struct Indexordner {
    QString name;
    std::vector<Indexzeile> zeilen;
};

// The folders and rows of the index, in the order they stand.
inline std::vector<Indexordner> index_lesen(const QByteArray& html) {
    std::vector<Indexordner> ordner;
    QXmlStreamReader xml(html);
    Indexzeile* zeile = nullptr;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == QStringLiteral("h2")) {
            // The heading's own text, before the count in its span.
            xml.readNext();
            ordner.push_back({xml.text().toString().trimmed(), {}});
        } else if (name == QStringLiteral("tr") && !ordner.empty()) {
            ordner.back().zeilen.push_back({});
            zeile = &ordner.back().zeilen.back();
            zeile->beschädigt = klasse(xml) == QStringLiteral("beschaedigt");
        } else if (zeile && name == QStringLiteral("td") &&
                   klasse(xml) == QStringLiteral("datum")) {
            zeile->datum = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (zeile && name == QStringLiteral("td") &&
                   klasse(xml) == QStringLiteral("titel")) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QStringLiteral("a")) {
                zeile->link = xml.attributes().value(QStringLiteral("href")).toString();
                zeile->titel = xml.readElementText();
            } else {
                zeile->titel = xml.text().toString();
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The heading row of each table is no dream.
    for (auto& o : ordner) {
        std::erase_if(o.zeilen, [](const Indexzeile& z) { return z.titel.isEmpty(); });
    }
    return ordner;
}

// A reader of RFC 4180 that refuses what the RFC does not allow: a quote inside an unquoted
// field, text after a closing quote, a record not ended by CR LF.
inline std::vector<std::vector<std::string>> csv_lesen(std::string_view text) {
    std::vector<std::vector<std::string>> sätze;
    std::vector<std::string> satz;
    std::string feld;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '"') {
            ++i;
            while (true) {
                if (i >= text.size()) {
                    ADD_FAILURE() << "open quote at the end";
                    return sätze;
                }
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        feld += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                feld += text[i++];
            }
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\r') {
                if (text[i] == '"' || text[i] == '\n') {
                    ADD_FAILURE() << "bare quote or line feed in a field at " << i;
                }
                feld += text[i++];
            }
        }
        satz.push_back(std::move(feld));
        feld.clear();
        if (i < text.size() && text[i] == ',') {
            ++i;
            continue;
        }
        if (text.substr(i, 2) != "\r\n") {
            ADD_FAILURE() << "record not ended by CR LF at " << i;
            return sätze;
        }
        i += 2;
        sätze.push_back(std::move(satz));
        satz.clear();
    }
    return sätze;
}

} // namespace velmora::test
