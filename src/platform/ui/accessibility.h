#pragma once

#include <QString>

class QWidget;

// What a screen reader is told about our controls. Left to itself, Qt announces a control by the
// frame it stands in, an editable combo box by the text it shows, and the items of a list that is
// never shown as visible; the windows name their controls and hide their helpers here instead.
namespace velmora {

// The name a screen reader announces for the control, whatever it shows or where it stands. An
// editable combo box gives its line edit the same name.
void vorlesename(QWidget* element, const QString& name);

// Reports the control, and everything inside it, as not shown and without children: for helpers
// that the user never sees.
void vor_vorlesern_verbergen(QWidget* element);

} // namespace velmora
