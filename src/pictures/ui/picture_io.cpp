#include "pictures/ui/picture_io.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

namespace velmora {

namespace {

QImage lesen(QIODevice& gerät) {
    QImageReader leser(&gerät);
    leser.setDecideFormatFromContent(true);
    return leser.read();
}

} // namespace

QImage bild_aus_daten(const QByteArray& daten) {
    QBuffer puffer;
    puffer.setData(daten);
    if (!puffer.open(QIODevice::ReadOnly)) {
        return {};
    }
    return lesen(puffer);
}

QImage bild_aus_datei(const QString& pfad) {
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly)) {
        return {};
    }
    return lesen(datei);
}

std::optional<QByteArray> als_bmp(const QImage& bild) {
    if (bild.isNull()) {
        return std::nullopt;
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    if (!puffer.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    QImageWriter schreiber(&puffer, "BMP");
    if (!schreiber.write(bild)) {
        return std::nullopt;
    }
    puffer.close();
    return daten;
}

} // namespace velmora
