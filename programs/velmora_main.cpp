/*
 * Starts the Qt application with its desktop name, icon and German Qt texts, then finds the data
 * folder and makes the single-start check, ending with 1 or 0 when either gives nothing, before
 * opening the session's login window.
 */
#include "artwork/ui/program_icon.h"
#include "platform/data_folder.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/qt_texts.h"
#include "profiles/ui/login.h"
#include "session/ui/session.h"
#include "session/ui/single_start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("de.velmora.Velmora"));
    QApplication::setWindowIcon(velmora::programmsymbol());
    velmora::qt_texte_deutsch(app);
    velmora::QtDialoge dialoge;
    const auto datenordner = velmora::dateisystem::datenordner_für_lauf(app, dialoge);
    if (!datenordner) {
        return 1;
    }
    // `sperre` is a local, so it stays alive until main returns, through the whole event loop
    // below.
    const auto sperre = velmora::allein_starten(datenordner->nativ, dialoge);
    if (!sperre) {
        return 0;
    }
    velmora::Sitzung sitzung(velmora::Datenbaum(datenordner->anker), dialoge,
                             [] { QCoreApplication::exit(0); });
    sitzung.fenster<velmora::Login>().show();
    return app.exec();
}
