#pragma once

// Sample pictures for the picture tests, made in the test itself.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <cstdint>
#include <vector>

namespace velmora::test {

// The bytes of a picture file of the given format.
inline QByteArray bilddaten(const QImage& bild, const char* format) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, format);
    return daten;
}

// A smooth pattern that every format keeps recognisable; the colour says where a pixel came from.
inline QImage muster(int breite, int höhe) {
    QImage bild(breite, höhe, QImage::Format_RGB32);
    for (int y = 0; y < höhe; ++y) {
        for (int x = 0; x < breite; ++x) {
            bild.setPixel(x, y, qRgb(x * 255 / breite, y * 255 / höhe, 128));
        }
    }
    return bild;
}

// A GIF file of breite x höhe pixels, written by hand (the toolkit reads GIF but does not write
// it): a 256-colour grey palette and LZW codes of 9 bits, each a literal, with a clear code often
// enough that the code width never grows. Pixel (x, y) has the grey (x + y) % 256.
inline QByteArray gif(int breite, int höhe) {
    QByteArray daten("GIF89a");
    auto wort = [&daten](int wert) {
        daten.append(char(wert & 0xff));
        daten.append(char((wert >> 8) & 0xff));
    };
    wort(breite);
    wort(höhe);
    daten.append(char(0xF7)); // global colour table of 256 entries, 8 bits a colour
    daten.append(char(0));
    daten.append(char(0));
    for (int i = 0; i < 256; ++i) {
        daten.append(3, char(i));
    }
    daten.append(',');
    wort(0);
    wort(0);
    wort(breite);
    wort(höhe);
    daten.append(char(0));
    daten.append(char(8)); // minimum code size

    std::vector<std::uint8_t> strom;
    std::uint32_t puffer = 0;
    int bits = 0;
    auto code = [&](int c) {
        puffer |= std::uint32_t(c) << bits;
        bits += 9;
        while (bits >= 8) {
            strom.push_back(std::uint8_t(puffer & 0xff));
            puffer >>= 8;
            bits -= 8;
        }
    };
    constexpr int löschen = 256;
    constexpr int ende = 257;
    int seit_löschen = 0;
    code(löschen);
    for (int y = 0; y < höhe; ++y) {
        for (int x = 0; x < breite; ++x) {
            if (seit_löschen == 250) {
                code(löschen);
                seit_löschen = 0;
            }
            code((x + y) % 256);
            ++seit_löschen;
        }
    }
    code(ende);
    if (bits > 0) {
        strom.push_back(std::uint8_t(puffer & 0xff));
    }
    for (std::size_t pos = 0; pos < strom.size(); pos += 255) {
        const std::size_t länge = std::min<std::size_t>(255, strom.size() - pos);
        daten.append(char(länge));
        daten.append(reinterpret_cast<const char*>(strom.data() + pos), qsizetype(länge));
    }
    daten.append(char(0));
    daten.append(';');
    return daten;
}

} // namespace velmora::test
