#pragma once

class QCoreApplication;
class QTranslator;

namespace velmora {

// Qt's own texts in German: the columns, places and menus of the folder dialog, the context menu
// of a text box. The translator installed, owned by the program; nullptr where Qt's translations
// are not installed, and Qt's texts stay in English.
QTranslator* qt_texte_deutsch(QCoreApplication& programm);

} // namespace velmora
