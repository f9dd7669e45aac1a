#pragma once

#include "platform/dialogs.h"

namespace velmora {

// Real Qt message, input and folder boxes, modal over the active window. They leave nothing in
// the user's home: from the first of them on, the toolkit keeps no settings of this program
// anywhere, and the folder box is Qt's own, never the desktop's, which lists what was chosen.
class QtDialoge : public Dialoge {
  public:
    QtDialoge();

    Antwort meldung(const QString& text, Symbol symbol, Knöpfe knöpfe,
                    const QString& titel) override;
    QString eingabe(const QString& aufforderung, const QString& titel,
                    const QString& vorgabe) override;
    QString ordner_wählen(const QString& titel, const QString& start) override;
};

} // namespace velmora
