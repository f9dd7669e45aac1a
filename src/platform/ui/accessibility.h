#pragma once

#include <QString>

class QLabel;
class QWidget;

// What a screen reader is told about our controls. Left to itself, Qt announces a control by the
// frame it stands in, an editable combo box by the text it shows, and the items of a list that is
// never shown as visible; the windows name their controls and hide their helpers here instead.
namespace velmora {

// The name a screen reader announces for the control, whatever it shows or where it stands. An
// editable combo box gives its line edit the same name.
void vorlesename(QWidget* element, const QString& name);

// A label with its access key and the control it names: the key goes to the control, and a screen
// reader announces the control by `name`.
void beschriften(QLabel* label, QWidget* feld, const QString& name);

// Reports the control, and everything inside it, as not shown and without children: for helpers
// that the user never sees.
void vor_vorlesern_verbergen(QWidget* element);

// For a part of a window that takes turns with others in one place: while it is hidden, the lists
// in it are reported as helpers (Qt reports the items of a hidden list as shown, where the list
// would stand); once it shows again, as they are.
void vorlesern_zeigen(QWidget* teil, bool gezeigt);

// Shows or hides such a part, and tells a screen reader in the order that keeps it right.
void teil_zeigen(QWidget* teil, bool gezeigt);

} // namespace velmora
