#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// Reading and writing pictures. A picture is always read by its content, never by its name: the
// stored pictures end in ".exe", and a chosen file may carry any ending.
namespace velmora {

// Null when the bytes are no picture that the loader can read.
QImage bild_aus_daten(const QByteArray& daten);
QImage bild_aus_datei(const QString& pfad);

// The picture of a file fitted into `rahmen` as the picture window fits (aspect kept, a small
// picture enlarged); null when the file cannot be read as a picture.
QImage vorschau_aus_datei(const QString& pfad, QSize rahmen);

// The picture as a Windows bitmap at its own size; nullopt for a null picture or a failed write.
std::optional<QByteArray> als_bmp(const QImage& bild);
// The same as a PNG file, as browsers show it.
std::optional<QByteArray> als_png(const QImage& bild);

} // namespace velmora
