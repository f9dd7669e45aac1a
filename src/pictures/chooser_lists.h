#pragma once

#include <QString>
#include <QStringList>

// What the picture chooser lists: drives, and the picture files of a folder. On Linux the mount
// points stand for the drives of the machine; every one of them lies in the one tree below "/".
namespace velmora {

// The root folders of the mounted volumes that can be read, "/" always among them, sorted.
QStringList laufwerke();

// The drive a folder lies on: the root of its volume, "/" when that cannot be found.
QString laufwerk_von(const QString& ordner);

// Whether a file name ends in .jpg, .bmp, .gif or .png, letter case ignored.
bool ist_bilddateiname(const QString& name);

// The picture files of a folder by ist_bilddateiname, hidden files included, sorted without
// regard to case; empty when the folder cannot be read.
QStringList bilddateien(const QString& ordner);

// A folder and a name joined by one separator, also when the folder is a root that ends in one.
QString pfad_in(const QString& ordner, const QString& name);

// Whether `ordner` is a folder whose entries can be listed.
bool ist_lesbarer_ordner(const QString& ordner);

// The folder the chooser opens in: `zuletzt` (where the user took a picture from last in this
// run, empty before), else the user's picture folder, else the home folder, else the root; the
// first of them that can be listed.
QString startordner(const QString& zuletzt);

} // namespace velmora
