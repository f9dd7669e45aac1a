/*
 * Builds the lists the picture chooser shows: the mounted drives, the picture files of one folder
 * and the folder to open in. Each function stands alone and keeps no state; bilddateien filters
 * with ist_bilddateiname, and startordner tests candidates with ist_lesbarer_ordner.
 */
#include "pictures/chooser_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace velmora {

QStringList laufwerke() {
    // "/" goes in first, so it is listed even when no volume reports it; the contains check keeps
    // a volume mounted at "/" from coming twice.
    QStringList wurzeln{QStringLiteral("/")};
    for (const QStorageInfo& laufwerk : QStorageInfo::mountedVolumes()) {
        const QString wurzel = laufwerk.rootPath();
        // Containers mount single files too (/etc/hosts and the like); those are no drives.
        if (laufwerk.isValid() && laufwerk.isReady() && QFileInfo(wurzel).isDir() &&
            !wurzeln.contains(wurzel)) {
            wurzeln.append(wurzel);
        }
    }
    // "/" is a prefix of every other root, so after sorting it always comes first.
    wurzeln.sort();
    return wurzeln;
}

QString laufwerk_von(const QString& ordner) {
    const QStorageInfo laufwerk(ordner);
    if (!laufwerk.isValid() || laufwerk.rootPath().isEmpty()) {
        return QStringLiteral("/");
    }
    return laufwerk.rootPath();
}

bool ist_bilddateiname(const QString& name) {
    static const QStringList endungen{QStringLiteral(".jpg"), QStringLiteral(".bmp"),
                                      QStringLiteral(".gif"), QStringLiteral(".png")};
    for (const QString& endung : endungen) {
        if (name.endsWith(endung, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

QStringList bilddateien(const QString& ordner) {
    const QDir dir(ordner);
    QStringList namen;
    if (ordner.isEmpty() || !dir.exists()) {
        return namen;
    }
    // QDir::System would add pipes, sockets and devices: reading one of those never ends.
    const auto alle = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : alle) {
        if (ist_bilddateiname(name)) {
            namen.append(name);
        }
    }
    return namen;
}

QString pfad_in(const QString& ordner, const QString& name) {
    // "/" and "a.png" give "/a.png"; "/home" and "a.png" give "/home/a.png".
    return ordner.endsWith(QLatin1Char('/')) ? ordner + name : ordner + QLatin1Char('/') + name;
}

bool ist_lesbarer_ordner(const QString& ordner) {
    const QFileInfo info(ordner);
    // Read permission lets the names be listed, execute permission lets the entries be reached.
    return !ordner.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

QString startordner(const QString& zuletzt) {
    for (const QString& ordner :
         {zuletzt, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
          QDir::homePath()}) {
        if (ist_lesbarer_ordner(ordner)) {
            // A relative or untidy candidate such as "pics/../x" comes back as a clean absolute
            // path.
            return QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
        }
    }
    return QDir::rootPath();
}

} // namespace velmora
