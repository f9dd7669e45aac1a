#include "platform/file_system.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/qt_texts.h"
#include "profiles/ui/login.h"
#include "session/ui/session.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    velmora::qt_texte_deutsch(app);
    velmora::QtDialoge dialoge;
    velmora::Sitzung sitzung(velmora::Datenbaum(velmora::dateisystem::programmordner()), dialoge,
                             [] { QCoreApplication::exit(0); });
    sitzung.fenster<velmora::Login>().show();
    return app.exec();
}
