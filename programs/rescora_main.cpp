#include "platform/ui/qt_dialogs.h"
#include "platform/ui/qt_texts.h"
#include "repair/ui/rescora_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    velmora::qt_texte_deutsch(app);
    velmora::QtDialoge dialoge;
    velmora::Reparaturfenster fenster(dialoge, [] { QCoreApplication::exit(0); });
    fenster.show();
    return app.exec();
}
