/*
 * Implements the test dialog seam. Every box is recorded in its vector, and answers come first in,
 * first out from queues filled beforehand. OK boxes take no queued answer. A Yes/No box with an
 * empty queue answers No and counts as unexpected. An input or folder box with an empty queue
 * gives an empty string, as a cancel would.
 */
#include "support/scripted_dialogs.h"

namespace velmora::test {
namespace {

// The next prepared text; none left means the box was cancelled.
QString nächste(std::deque<QString>& vorrat) {
    // An empty QString stands for a cancelled box.
    if (vorrat.empty()) {
        return {};
    }
    QString text = vorrat.front();
    vorrat.pop_front();
    return text;
}

} // namespace

void ScriptedDialoge::antworten(std::initializer_list<Antwort> antworten) {
    antworten_.insert(antworten_.end(), antworten);
}

void ScriptedDialoge::eingaben(std::initializer_list<QString> texte) {
    eingaben_.insert(eingaben_.end(), texte);
}

void ScriptedDialoge::ordner(std::initializer_list<QString> pfade) {
    ordner_.insert(ordner_.end(), pfade);
}

Antwort ScriptedDialoge::meldung(const QString& text, Symbol symbol, Knöpfe knöpfe,
                                 const QString& titel) {
    // The box is recorded before the hook runs, so bei_meldung sees it as meldungen.back().
    meldungen.push_back({text, symbol, knöpfe, titel});
    if (bei_meldung) {
        bei_meldung(meldungen.back());
    }
    // An OK-only box has nothing to choose, so the queued answers stay for the Yes/No boxes.
    if (knöpfe == Knöpfe::ok) {
        return Antwort::ok;
    }
    if (antworten_.empty()) {
        ++unerwartet;
        return Antwort::nein;
    }
    Antwort antwort = antworten_.front();
    antworten_.pop_front();
    return antwort;
}

QString ScriptedDialoge::eingabe(const QString& aufforderung, const QString& titel,
                                 const QString& vorgabe) {
    eingabeboxen.push_back({aufforderung, titel, vorgabe});
    return nächste(eingaben_);
}

QString ScriptedDialoge::ordner_wählen(const QString& titel, const QString& start) {
    ordnerwahlen.push_back({titel, start});
    return nächste(ordner_);
}

QStringList ScriptedDialoge::texte() const {
    QStringList liste;
    for (const auto& m : meldungen) {
        liste << m.text;
    }
    return liste;
}

// Clears every record and queue but keeps bei_meldung.
void ScriptedDialoge::leeren() {
    meldungen.clear();
    eingabeboxen.clear();
    antworten_.clear();
    eingaben_.clear();
    ordnerwahlen.clear();
    ordner_.clear();
    unerwartet = 0;
}

} // namespace velmora::test
