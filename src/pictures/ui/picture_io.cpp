/*
 * Decodes pictures from files or bytes by their content, optionally fitted into a frame, and
 * encodes pictures as BMP or PNG through an in-memory buffer. Every read goes through lesen, which
 * sets the reader's allocation limit first.
 */
#include "pictures/ui/picture_io.h"

#include "pictures/picture_fitting.h"
#include "store/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

namespace velmora {

namespace {

QImage lesen(QIODevice& gerät, QSize rahmen = QSize()) {
    // The bound of the stored picture files rests on it.
    QImageReader::setAllocationLimit(static_cast<int>(größtes_bild / (1024 * 1024)));
    QImageReader leser(&gerät);
    leser.setDecideFormatFromContent(true);
    if (!rahmen.isValid()) {
        return leser.read();
    }
    // Where the format allows it, only as many pixels as the frame shows are decoded.
    const QSize eigen = leser.size();
    if (const auto größe =
            eingepasste_größe(rahmen.width(), rahmen.height(), eigen.width(), eigen.height())) {
        leser.setScaledSize(QSize(größe->breite, größe->höhe));
    }
    const QImage bild = leser.read();
    // The fit is computed again from the decoded picture, since the reader may deliver a size
    // other than asked; a picture already at the fitted size is returned as is, otherwise it is
    // stretched to it.
    const auto größe =
        eingepasste_größe(rahmen.width(), rahmen.height(), bild.width(), bild.height());
    // When no fit is given, the decoded picture is returned unscaled.
    if (!größe || bild.size() == QSize(größe->breite, größe->höhe)) {
        return bild;
    }
    return bild.scaled(größe->breite, größe->höhe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage aus_datei(const QString& pfad, QSize rahmen) {
    QFile datei(pfad);
    // An empty path or a file that cannot be opened gives a null picture.
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly)) {
        return {};
    }
    return lesen(datei, rahmen);
}

std::optional<QByteArray> kodiert(const QImage& bild, const char* format) {
    if (bild.isNull()) {
        return std::nullopt;
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    if (!puffer.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    QImageWriter schreiber(&puffer, format);
    if (!schreiber.write(bild)) {
        return std::nullopt;
    }
    puffer.close();
    return daten;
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
    return aus_datei(pfad, QSize());
}

QImage vorschau_aus_datei(const QString& pfad, QSize rahmen) {
    return aus_datei(pfad, rahmen);
}

std::optional<QByteArray> als_bmp(const QImage& bild) {
    return kodiert(bild, "BMP");
}

std::optional<QByteArray> als_png(const QImage& bild) {
    return kodiert(bild, "PNG");
}

} // namespace velmora
