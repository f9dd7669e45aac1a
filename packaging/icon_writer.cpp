// Writes the programs' icon for the icon theme: the scalable SVG and a PNG of each given size, in
// the folders of the hicolor theme below the given folder.
#include "artwork/ui/program_icon.h"

#include <QDir>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ICON_FOLDER NAME [SIZE...]\n", argv[0]);
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    const auto schreiben = [&](const QString& unterordner, const QString& datei) {
        if (!ziel.mkpath(unterordner)) {
            return QString();
        }
        return ziel.filePath(unterordner + QLatin1Char('/') + datei);
    };

    QSaveFile svg(
        schreiben(QStringLiteral("hicolor/scalable/apps"), name + QStringLiteral(".svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(velmora::programmsymbol_svg()) < 0 ||
        !svg.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int kante = std::atoi(argv[i]);
        const QString größe = QStringLiteral("%1x%1").arg(kante);
        const QString pfad =
            schreiben(QStringLiteral("hicolor/%1/apps").arg(größe), name + QStringLiteral(".png"));
        if (kante <= 0 || !velmora::programmsymbol_bild(kante).save(pfad, "PNG")) {
            std::fprintf(stderr, "cannot write the icon of size %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
