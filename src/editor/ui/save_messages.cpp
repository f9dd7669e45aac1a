/*
 * Builds the German messages that tell the user why a dream was not saved, and the field names
 * they use. speicherfehler_text picks a text by the error's kind, handing encoding and
 * day-statistics errors on to kodierfehler_text and statistikfehler_text. Refusals that name a
 * value go through abgelehnt, which quotes the Windows-1252 value with „ and “. Every message
 * except a bare field name carries the sentence that the dream was not saved, and line breaks
 * inside a message are a lone carriage return.
 */
#include "editor/ui/save_messages.h"

#include "platform/text.h"

namespace velmora {
namespace {

// Put after each message, or before it for the intensity refusal; the texts joined to it end in a
// space so the two sentences stay apart.
const QString nicht_gespeichert = QStringLiteral("Der Traum wurde nicht gespeichert.");

// Converts the Windows-1252 bytes with zu_qstring and wraps them in German quotes, so the bytes
// abc become „abc“.
QString in_anführung(const std::string& cp1252) {
    return QStringLiteral("„") + zu_qstring(cp1252) + QStringLiteral("“");
}

// A refusal that names the value at fault: `text` holds %1 where it stands.
QString abgelehnt(const QString& text, const std::string& wert) {
    // arg fills the lowest-numbered placeholder, so "Der Titel %1 …" with the value abc reads "Der
    // Titel „abc“ …" followed by the closing sentence.
    return text.arg(in_anführung(wert)) + nicht_gespeichert;
}

QString kodierfehler_text(const Kodierfehler& fehler) {
    const QString name = QStringLiteral("„") + feldname(fehler.feld) + QStringLiteral("“");
    // nicht_kodierbar leaves the switch and gets the general text after it, as does any value not
    // listed.
    switch (fehler.art) {
    case Kodierfehler::Art::steuerzeichen:
        return QStringLiteral("Im Feld %1 steht ein Steuerzeichen oder ein Zeilenumbruch, der "
                              "nicht gespeichert werden kann.\rBitte entferne es. ")
                   .arg(name) +
               nicht_gespeichert;
    case Kodierfehler::Art::zu_lang:
        return QStringLiteral("Der Text im Feld %1 ist zu lang: höchstens 32767 Zeichen können "
                              "gespeichert werden.\rBitte kürze ihn. ")
                   .arg(name) +
               nicht_gespeichert;
    case Kodierfehler::Art::nicht_kodierbar:
        break;
    }
    return QStringLiteral("Der Text im Feld %1 kann nicht gespeichert werden. ").arg(name) +
           nicht_gespeichert;
}

// Only the invalid intensity names no value; every other case quotes the entry's date.
QString statistikfehler_text(StatistikFehler fehler, const Traumeintrag& eintrag) {
    switch (fehler) {
    case StatistikFehler::intensität_ungültig:
        return nicht_gespeichert + QStringLiteral("\rBitte wähle als Intensivität eine ganze "
                                                  "Zahl von 0 bis 10 aus der Liste.");
    case StatistikFehler::datei_beschädigt:
        return abgelehnt(QStringLiteral("Die Tagesstatistik des %1 ist beschädigt und kann nicht "
                                        "fortgeschrieben werden. "),
                         eintrag.datum);
    case StatistikFehler::datei_voll:
        return abgelehnt(QStringLiteral("Die Tagesstatistik des %1 kann keine weiteren Träume "
                                        "aufnehmen. "),
                         eintrag.datum);
    // An unreadable file, or any value not listed, takes the text after the switch.
    case StatistikFehler::datei_unlesbar:
        break;
    }
    return abgelehnt(QStringLiteral("Die Tagesstatistik des %1 kann nicht gelesen werden. "),
                     eintrag.datum);
}

} // namespace

// The description field, and any value not listed, gets "Beschreibung" from the line after the
// switch; the callers in this file quote the name with „ and “.
QString feldname(Traumfeld feld) {
    switch (feld) {
    case Traumfeld::datum:
        return QStringLiteral("Datum");
    case Traumfeld::tag:
        return QStringLiteral("Tag");
    case Traumfeld::traumart:
        return QStringLiteral("Art des Traumes");
    case Traumfeld::stimmung:
        return QStringLiteral("Intensivität des Träumens");
    case Traumfeld::gefühl:
        return QStringLiteral("Dominierendes Gefühl");
    case Traumfeld::traumzeichen:
        return QStringLiteral("Traumzeichen");
    case Traumfeld::beschreibung:
        break;
    }
    return QStringLiteral("Beschreibung");
}

// The message for the field that Form1::Eingabe reports in nicht_darstellbar.
QString nicht_darstellbar_text(Traumfeld feld) {
    return QStringLiteral("Im Feld „%1“ steht ein Zeichen, das nicht gespeichert werden kann "
                          "(etwa ein Emoji oder ein Zeichen einer anderen Schrift).\rBitte "
                          "entferne es. ")
               .arg(feldname(feld)) +
           nicht_gespeichert;
}

// The quoted values come from the program state (user, folder, title) or from the entry's date.
// The kodierung and statistik kinds dereference their optional members, so those must be set for
// these kinds.
QString speicherfehler_text(const Speicherfehler& fehler, const Traumeintrag& eintrag,
                            const Programmzustand& zustand) {
    using Art = Speicherfehler::Art;
    switch (fehler.art) {
    case Art::kodierung:
        return kodierfehler_text(*fehler.kodierung);
    case Art::unsicherer_benutzer:
        return abgelehnt(QStringLiteral("Der Benutzername %1 kann nicht als Ordnername dienen. "),
                         zustand.aktueller_benutzer);
    case Art::unsicherer_ordner:
        return abgelehnt(
            QStringLiteral("Der Traumordner %1 kann nicht als Ordnername dienen.\rBitte wähle "
                           "im Hauptmenü einen anderen Ordner. "),
            zustand.aktueller_ordner);
    case Art::unsicherer_titel:
        return abgelehnt(
            QStringLiteral("Der Titel %1 kann nicht als Dateiname dienen.\rBitte verwende nur "
                           "Kleinbuchstaben, Ziffern und den Unterstrich. "),
            zustand.aktueller_titel);
    // This case is not built with abgelehnt because its text has a second placeholder: the first
    // arg puts the quoted title into %1, and the next puts längster_titel into %2.
    case Art::untarnbarer_titel:
        return QStringLiteral("Der Titel %1 kann beim Ausloggen nicht verschlüsselt werden.\r"
                              "Bitte wähle einen Titel aus höchstens %2 Kleinbuchstaben, Ziffern "
                              "und Unterstrichen. ")
                   .arg(in_anführung(zustand.aktueller_titel))
                   .arg(längster_titel) +
               nicht_gespeichert;
    case Art::unsicheres_datum:
        return abgelehnt(
            QStringLiteral("Das Datum %1 kann nicht als Dateiname dienen.\rBitte wähle Tag, "
                           "Monat und Jahr aus den Listen. "),
            eintrag.datum);
    case Art::ordner_fehlt:
        return abgelehnt(
            QStringLiteral("Der Traumordner %1 ist nicht mehr vorhanden.\rBitte wähle im "
                           "Hauptmenü einen vorhandenen Ordner. "),
            zustand.aktueller_ordner);
    case Art::statistikordner_fehlt:
        return QStringLiteral("Der Ordner der Tagesstatistiken ist nicht vorhanden. ") +
               nicht_gespeichert;
    case Art::statistik:
        return statistikfehler_text(*fehler.statistik, eintrag);
    case Art::schreiben:
        return QStringLiteral("Die Traumdatei konnte nicht geschrieben werden. ") +
               nicht_gespeichert;
    // A failed statistics write leaves the switch and gets the text after it.
    case Art::statistik_schreiben:
        break;
    }
    return QStringLiteral("Die Tagesstatistik konnte nicht geschrieben werden. ") +
           nicht_gespeichert;
}

} // namespace velmora
