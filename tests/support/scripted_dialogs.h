#pragma once

#include "platform/dialogs.h"
#include "support/qt_printers.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace velmora::test {

// The dialog seam for tests: records every box exactly as a window meant it and hands out the
// answers prepared beforehand.
class ScriptedDialoge : public Dialoge {
  public:
    struct Meldung {
        QString text;
        Symbol symbol;
        Knöpfe knöpfe;
        QString titel;
    };
    struct Eingabe {
        QString aufforderung;
        QString titel;
        QString vorgabe;
    };
    struct Ordnerwahl {
        QString titel;
        QString start;
    };

    // Answers for the next Yes/No boxes, in order. With none left a Yes/No box answers No and
    // counts as unexpected.
    void antworten(std::initializer_list<Antwort> antworten);
    // Texts for the next input boxes, in order; with none left an input box gives "" (cancel).
    void eingaben(std::initializer_list<QString> texte);
    // Folders for the next folder dialogs, in order; with none left a folder dialog gives ""
    // (cancel).
    void ordner(std::initializer_list<QString> pfade);
    // Runs while a box is up (after it was recorded): for tests that look at the state then.
    std::function<void(const Meldung&)> bei_meldung;

    Antwort meldung(const QString& text, Symbol symbol, Knöpfe knöpfe,
                    const QString& titel) override;
    QString eingabe(const QString& aufforderung, const QString& titel,
                    const QString& vorgabe) override;
    QString ordner_wählen(const QString& titel, const QString& start) override;

    std::vector<Meldung> meldungen;
    std::vector<Eingabe> eingabeboxen;
    std::vector<Ordnerwahl> ordnerwahlen;
    int unerwartet = 0;

    const Meldung& letzte() const { return meldungen.back(); }
    QStringList texte() const;
    void leeren();

  private:
    std::deque<Antwort> antworten_;
    std::deque<QString> eingaben_;
    std::deque<QString> ordner_;
};

} // namespace velmora::test
