#include "support/scripted_dialogs.h"

namespace velmora::test {

void ScriptedDialoge::antworten(std::initializer_list<Antwort> antworten) {
    antworten_.insert(antworten_.end(), antworten);
}

void ScriptedDialoge::eingaben(std::initializer_list<QString> texte) {
    eingaben_.insert(eingaben_.end(), texte);
}

Antwort ScriptedDialoge::meldung(const QString& text, Symbol symbol, Knöpfe knöpfe,
                                 const QString& titel) {
    meldungen.push_back({text, symbol, knöpfe, titel});
    if (bei_meldung) {
        bei_meldung(meldungen.back());
    }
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
    if (eingaben_.empty()) {
        return {};
    }
    QString text = eingaben_.front();
    eingaben_.pop_front();
    return text;
}

QStringList ScriptedDialoge::texte() const {
    QStringList liste;
    for (const auto& m : meldungen) {
        liste << m.text;
    }
    return liste;
}

void ScriptedDialoge::leeren() {
    meldungen.clear();
    eingabeboxen.clear();
    antworten_.clear();
    eingaben_.clear();
    unerwartet = 0;
}

} // namespace velmora::test
