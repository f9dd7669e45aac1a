#pragma once

#include <QString>

// The one seam through which every message box and input box goes. Windows hand over text,
// icon, buttons and caption exactly as they mean them; line breaks inside a text are a carriage
// return alone. The program passes the Qt implementation, tests a scripted one.
namespace velmora {

enum class Symbol { keins, fehler, information, frage, warnung };
enum class Knöpfe { ok, ja_nein };
enum class Antwort { ok, ja, nein };

// The caption of a box for which no other is given.
inline const QString programmtitel = QStringLiteral("Velmora");

class Dialoge {
  public:
    virtual ~Dialoge() = default;

    virtual Antwort meldung(const QString& text, Symbol symbol, Knöpfe knöpfe,
                            const QString& titel) = 0;

    // A cancelled box gives the empty text.
    virtual QString eingabe(const QString& aufforderung, const QString& titel,
                            const QString& vorgabe = QString()) = 0;

    // A folder of the machine, chosen in the platform's folder dialog that opens in `start`; its
    // path as the machine has it, or the empty text when the dialog was cancelled.
    virtual QString ordner_wählen(const QString& titel, const QString& start) = 0;
};

} // namespace velmora
