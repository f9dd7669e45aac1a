/*
 * Starts the repair program as a Qt application with the program icon and German Qt texts, gets
 * the data folder for this run through the Qt dialogs, and shows the repair window on it.
 */
#include "artwork/ui/program_icon.h"
#include "platform/data_folder.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/qt_texts.h"
#include "repair/ui/rescora_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("de.velmora.Rescora"));
    QApplication::setWindowIcon(velmora::programmsymbol());
    velmora::qt_texte_deutsch(app);
    velmora::QtDialoge dialoge;
    const auto datenordner = velmora::dateisystem::datenordner_für_lauf(app, dialoge);
    // Without a data folder the program ends with 1 before any window is shown.
    if (!datenordner) {
        return 1;
    }
    // The window's callback ends the event loop with 0, which is what app.exec() then returns.
    velmora::Reparaturfenster fenster(dialoge, datenordner->anker,
                                      [] { QCoreApplication::exit(0); });
    fenster.show();
    return app.exec();
}
