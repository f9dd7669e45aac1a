#pragma once

#include "platform/dialogs.h"

namespace velmora {

// Real Qt message and input boxes, modal over the active window.
class QtDialoge : public Dialoge {
  public:
    Antwort meldung(const QString& text, Symbol symbol, Knöpfe knöpfe,
                    const QString& titel) override;
    QString eingabe(const QString& aufforderung, const QString& titel,
                    const QString& vorgabe) override;
};

} // namespace velmora
