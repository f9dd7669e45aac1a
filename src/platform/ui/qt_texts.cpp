/*
 * Loads Qt's own German texts from Qt's translations folder and installs them for the whole
 * program. The translator's parent is the application object, so it lives exactly as long as the
 * program does.
 */
#include "platform/ui/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {

QTranslator* qt_texte_deutsch(QCoreApplication& programm) {
    auto* übersetzung = new QTranslator(&programm);
    if (!übersetzung->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                           QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed load leaves nothing installed, so nothing is deleted later by the application.
        delete übersetzung;
        return nullptr;
    }
    QCoreApplication::installTranslator(übersetzung);
    return übersetzung;
}

} // namespace velmora
