/*
 * Reads and writes the dream file. Reading loads the file, bounded by längste_traumdatei, and
 * traumdatei_zerlegen splits it with a Satzleser into seven stored values, then decodes each one;
 * either all seven come back with no error, or only the error does. traumdatum_lesen takes the
 * same path but stops after the first line. Writing is two steps: eintrag_kodieren checks and
 * encodes the plain fields, and traumdatei_schreiben hands those encoded values, in file order, to
 * satzdatei_schreiben.
 */
#include "store/dream_file.h"

#include "platform/file_system.h"
#include "store/codecs.h"
#include "store/record_file.h"

#include <algorithm>

namespace velmora {
namespace {

// Codes 17 and 20 would encode to LF and CR and split the record; the other control characters
// have no business in an entry either. Tab is fine, and line breaks where the box can hold them:
// in a one-line field a line break (set there by code) would also split the day statistics.
bool hat_fremdes_steuerzeichen(std::string_view text, bool mehrzeilig) {
    // Returns true at the first unwanted character. For example, "a\r\nb" is rejected in a
    // one-line field but passes in the description; a tab always passes, and DEL (127) never does.
    return std::any_of(text.begin(), text.end(), [mehrzeilig](char c) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '\r' || u == '\n') {
            return !mehrzeilig;
        }
        return (u < 32 && u != '\t') || u == 127;
    });
}

// Maps a file-system read error to the dream-file error; unlesbar, and any value the switch does
// not name, become nicht_lesbar.
TraumdateiFehler lesefehler(dateisystem::Lesefehler fehler) {
    switch (fehler) {
    case dateisystem::Lesefehler::fehlt:
        return TraumdateiFehler::fehlt;
    case dateisystem::Lesefehler::zu_groß:
        return TraumdateiFehler::zu_groß;
    case dateisystem::Lesefehler::unlesbar:
        break;
    }
    return TraumdateiFehler::nicht_lesbar;
}

} // namespace

// The loop reads the first six fields one line each and stops before the description. A missing
// line ends it with zu_wenige_zeilen before any decoding is done.
TraumdateiErgebnis traumdatei_zerlegen(std::string_view inhalt) {
    TraumdateiErgebnis ergebnis;
    Satzleser leser(inhalt);
    Traumeintrag gespeichert;
    for (Traumfeld welches : alle_traumfelder) {
        if (welches == Traumfeld::beschreibung) {
            break;
        }
        auto zeile = leser.text();
        if (!zeile) {
            ergebnis.fehler = TraumdateiFehler::zu_wenige_zeilen;
            return ergebnis;
        }
        feld(gespeichert, welches) = std::move(*zeile);
    }
    // After six lines a seventh must exist, even an empty one; a file of exactly six lines is not
    // a dream file.
    if (leser.ende()) {
        ergebnis.fehler = TraumdateiFehler::zu_wenige_zeilen;
        return ergebnis;
    }
    // The remaining lines are joined with nothing between them, so the lines "abc" and "def" give
    // the stored description "abcdef".
    for (const auto& zeile : leser.rest()) {
        gespeichert.beschreibung += zeile;
    }

    // The decoded fields go into a separate entry, and both entries are moved into the result only
    // after all seven decode; on a failure the result holds nothing but the error.
    Traumeintrag eintrag;
    for (Traumfeld welches : alle_traumfelder) {
        auto klar = decode(feld(gespeichert, welches));
        if (!klar) {
            ergebnis.fehler = TraumdateiFehler::nicht_dekodierbar;
            return ergebnis;
        }
        feld(eintrag, welches) = std::move(klar.text);
    }
    ergebnis.eintrag = std::move(eintrag);
    ergebnis.gespeichert = std::move(gespeichert);
    return ergebnis;
}

TraumdateiErgebnis traumdatei_lesen(std::string_view pfad) {
    const auto gelesen = dateisystem::datei_lesen(pfad, längste_traumdatei);
    if (!gelesen) {
        TraumdateiErgebnis ergebnis;
        // A failed read is taken to carry its error kind, which is dereferenced here.
        ergebnis.fehler = lesefehler(*gelesen.fehler);
        return ergebnis;
    }
    return traumdatei_zerlegen(gelesen.inhalt);
}

TraumdatumErgebnis traumdatum_lesen(std::string_view pfad) {
    TraumdatumErgebnis ergebnis;
    const auto gelesen = dateisystem::datei_lesen(pfad, längste_traumdatei);
    if (!gelesen) {
        ergebnis.fehler = lesefehler(*gelesen.fehler);
        return ergebnis;
    }
    // Only the first line is decoded. A file whose first line decodes succeeds here even if
    // traumdatei_lesen would reject it for too few lines or a bad later line.
    Satzleser leser(gelesen.inhalt);
    auto zeile = leser.text();
    if (!zeile) {
        ergebnis.fehler = TraumdateiFehler::zu_wenige_zeilen;
        return ergebnis;
    }
    auto klar = decode(*zeile);
    if (!klar) {
        ergebnis.fehler = TraumdateiFehler::nicht_dekodierbar;
        return ergebnis;
    }
    ergebnis.datum = std::move(klar.text);
    return ergebnis;
}

KodierErgebnis eintrag_kodieren(const Traumeintrag& eintrag) {
    // The order in which the fields are taken up, so that the first field at fault is named.
    constexpr std::array<Traumfeld, 7> reihenfolge = {
        Traumfeld::datum,        Traumfeld::tag,          Traumfeld::stimmung, Traumfeld::gefühl,
        Traumfeld::beschreibung, Traumfeld::traumzeichen, Traumfeld::traumart};
    // Fields are encoded one by one into this result, but a failure returns a fresh, empty result,
    // so no part of the encoding escapes.
    KodierErgebnis ergebnis;
    for (Traumfeld welches : reihenfolge) {
        const std::string& klar = feld(eintrag, welches);
        // Only the description may hold line breaks; every other field is checked as a single
        // line.
        if (hat_fremdes_steuerzeichen(klar, welches == Traumfeld::beschreibung)) {
            return {{}, Kodierfehler{Kodierfehler::Art::steuerzeichen, welches}};
        }
        auto kodiert = encode(klar);
        if (!kodiert) {
            // A count overflow in the codec is reported as zu_lang; every other codec error is
            // reported as nicht_kodierbar.
            return {{},
                    Kodierfehler{*kodiert.fehler == CodecFehler::zählüberlauf
                                     ? Kodierfehler::Art::zu_lang
                                     : Kodierfehler::Art::nicht_kodierbar,
                                 welches}};
        }
        feld(ergebnis.kodiert, welches) = std::move(kodiert.text);
    }
    return ergebnis;
}

bool traumdatei_schreiben(std::string_view pfad, const Traumeintrag& kodiert) {
    // If the file's location cannot be found, the result is false and nothing is written.
    const auto ort = dateisystem::Dateiort::suchen(pfad);
    return ort && traumdatei_schreiben(*ort, kodiert);
}

bool traumdatei_schreiben(const dateisystem::Dateiort& ort, const Traumeintrag& kodiert) {
    // The values go out in file order, one record line each; they must already be encoded, as
    // eintrag_kodieren gives them.
    std::vector<Wert> werte;
    for (Traumfeld welches : alle_traumfelder) {
        werte.emplace_back(feld(kodiert, welches));
    }
    return satzdatei_schreiben(ort, werte);
}

} // namespace velmora
