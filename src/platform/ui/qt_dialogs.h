#pragma once

#include "platform/dialogs.h"

namespace velmora {

// Real Qt message, input and folder boxes, modal over the active window.
class QtDialoge : public Dialoge {
  public:
    Antwort meldung(const QString& text, Symbol symbol, Knöpfe knöpfe,
                    const QString& titel) override;
    QString eingabe(const QString& aufforderung, const QString& titel,
                    const QString& vorgabe) override;
    QString ordner_wählen(const QString& titel, const QString& start) override;
};

} // namespace velmora
