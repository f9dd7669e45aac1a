/*
 * Builds and reads the seven-line day statistics record. statistik_vorbereiten reads an existing
 * file and passes its text to statistik_fortschreiben, which computes the whole new record in
 * memory; statistik_schreiben writes it only when no error was found. On the reading side, a
 * file's text becomes Tagesstatistik values, and each read failure becomes a Tagesdatei state. For
 * a batch of names, the statistics folder is opened once.
 */
#include "store/day_statistics.h"

#include "platform/file_system.h"
#include "platform/folder.h"

#include <utility>

namespace velmora {
namespace {

StatistikErgebnis fehler(StatistikFehler art) {
    return {{}, art};
}

// The intensity as the number-or-text reading of the file would take it back.
Wert als_slot(const std::string& text) {
    // Appends a line end so that Satzleser sees one complete line; when it yields no value, the
    // slot counts as nothing.
    return Satzleser(text + "\r\n").zahl_oder_text().value_or(Wert{Nichts{}});
}

} // namespace

bool ist_gültige_intensität(std::string_view stimmung) {
    const Wert wert = als_slot(std::string(stimmung));
    if (std::holds_alternative<Nichts>(wert)) {
        return true;
    }
    // Only a whole number from 0 to 10 passes: a number read as 11 fails on the range, and a text
    // slot fails on its type.
    const auto* zahl = std::get_if<long long>(&wert);
    return zahl && *zahl >= 0 && *zahl <= 10;
}

StatistikErgebnis statistik_fortschreiben(const std::optional<std::string>& bisher,
                                          const Tagesangaben& neu) {
    const Wert intensität = als_slot(neu.stimmung);

    if (!bisher) {
        // The text is kept as typed, but it must read back as a number (or as nothing): the
        // next dream of this date adds to it, and the chart divides it by the count.
        if (std::holds_alternative<std::string>(intensität)) {
            return fehler(StatistikFehler::intensität_ungültig);
        }
        // The date's first dream: its intensity as typed becomes the sum, the count starts at 1,
        // and the other lines are taken from the new dream.
        return {{Wert{neu.stimmung}, Wert{1LL}, Wert{neu.traumart}, Wert{neu.titel}, Wert{neu.tag},
                 Wert{neu.traumzeichen}, Wert{neu.ordner}},
                std::nullopt};
    }

    Satzleser leser(*bisher);
    auto summe = leser.zahl_oder_text();
    auto anzahl = leser.zahl_oder_text();
    auto traumart = leser.text();
    auto titel = leser.text();
    // The old type is read only to reach the titles line; it and the last three lines are replaced
    // by the new dream's.
    if (!summe || !anzahl || !traumart || !titel) {
        return fehler(StatistikFehler::datei_beschädigt);
    }
    // A count at the long long maximum would overflow on the +1 below, so it counts as damage too.
    const auto* bisherige_anzahl = std::get_if<long long>(&*anzahl);
    // A day counts at least the one dream that made its file.
    if (!bisherige_anzahl || *bisherige_anzahl < 1 ||
        *bisherige_anzahl == std::numeric_limits<long long>::max()) {
        return fehler(StatistikFehler::datei_beschädigt);
    }

    Wert neue_summe;
    // A sum of nothing takes the new intensity as typed, which may itself be nothing again.
    if (std::holds_alternative<Nichts>(*summe)) {
        if (std::holds_alternative<std::string>(intensität)) {
            return fehler(StatistikFehler::intensität_ungültig);
        }
        neue_summe = Wert{neu.stimmung};
    } else if (const auto* bisherige_summe = std::get_if<long long>(&*summe)) {
        // Once the sum is a number, only a number adds: sum 7 and intensity 3 give 10.
        const auto* zahl = std::get_if<long long>(&intensität);
        if (!zahl) {
            return fehler(StatistikFehler::intensität_ungültig);
        }
        long long ergebnis = 0;
        // Intensities of 0 to 10 cannot bring a sum near the long long limit, so an overflow marks
        // the file as damaged.
        if (__builtin_add_overflow(*bisherige_summe, *zahl, &ergebnis)) {
            return fehler(StatistikFehler::datei_beschädigt);
        }
        neue_summe = Wert{ergebnis};
    } else {
        // A sum stored as text cannot be added to.
        return fehler(StatistikFehler::datei_beschädigt);
    }

    // Titles chain with " und ": "Flug" then "Meer" gives "Flug und Meer", so this line grows with
    // every dream of the date.
    StatistikErgebnis ergebnis{{neue_summe, Wert{*bisherige_anzahl + 1}, Wert{neu.traumart},
                                Wert{*titel + " und " + neu.titel}, Wert{neu.tag},
                                Wert{neu.traumzeichen}, Wert{neu.ordner}},
                               std::nullopt};
    // Written, it could not be read back.
    if (satzinhalt(ergebnis.zeilen).size() > längste_statistikdatei) {
        return fehler(StatistikFehler::datei_voll);
    }
    return ergebnis;
}

StatistikErgebnis statistik_vorbereiten(std::string_view pfad, const Tagesangaben& neu) {
    const auto ort = dateisystem::Dateiort::suchen(pfad);
    // When no place is found for the path, the date is handled as having no file yet.
    return ort ? statistik_vorbereiten(*ort, neu) : statistik_fortschreiben(std::nullopt, neu);
}

StatistikErgebnis statistik_vorbereiten(const dateisystem::Dateiort& ort, const Tagesangaben& neu) {
    if (!ort.existiert()) {
        return statistik_fortschreiben(std::nullopt, neu);
    }
    // Reading stops at the size limit: an oversized file reports zu_groß and counts as damaged,
    // and any other failure counts as unreadable.
    auto gelesen = ort.lesen(längste_statistikdatei);
    if (!gelesen) {
        return fehler(gelesen.fehler == dateisystem::Lesefehler::zu_groß
                          ? StatistikFehler::datei_beschädigt
                          : StatistikFehler::datei_unlesbar);
    }
    return statistik_fortschreiben(std::move(gelesen.inhalt), neu);
}

bool statistik_schreiben(std::string_view pfad, const StatistikErgebnis& ergebnis) {
    // A refused result writes nothing and returns false.
    return ergebnis && satzdatei_schreiben(pfad, ergebnis.zeilen);
}

bool statistik_schreiben(const dateisystem::Dateiort& ort, const StatistikErgebnis& ergebnis) {
    return ergebnis && satzdatei_schreiben(ort, ergebnis.zeilen);
}

std::optional<Tagesstatistik> tagesstatistik_aus(std::string_view inhalt) {
    Satzleser leser(inhalt);
    auto summe = leser.zahl_oder_text();
    auto anzahl = leser.zahl_oder_text();
    auto traumart = leser.zahl_oder_text();
    auto titel = leser.text();
    auto tag = leser.text();
    auto traumzeichen = leser.text();
    auto ordner = leser.zahl_oder_text();
    if (!ordner) {
        // Each read before the seventh succeeded when the seventh did.
        return std::nullopt;
    }
    return Tagesstatistik{std::move(*summe), std::move(*anzahl), std::move(*traumart),
                          std::move(*titel), std::move(*tag),    std::move(*traumzeichen),
                          std::move(*ordner)};
}

namespace {

GeleseneTagesstatistik gelesen_aus(const dateisystem::Gelesen& gelesen) {
    // A link, a folder or a pipe is no file of ours: the day has none.
    if (gelesen.fehler == dateisystem::Lesefehler::fehlt) {
        return {};
    }
    // A failed read other than a missing file, or content with fewer than seven lines, marks the
    // day as damaged.
    auto werte = gelesen ? tagesstatistik_aus(gelesen.inhalt) : std::nullopt;
    if (!werte) {
        return {Tagesdatei::beschädigt, {}};
    }
    return {Tagesdatei::gelesen, std::move(*werte)};
}

} // namespace

GeleseneTagesstatistik tagesstatistik_lesen(std::string_view pfad) {
    return gelesen_aus(dateisystem::datei_lesen(pfad, längste_statistikdatei));
}

std::vector<GeleseneTagesstatistik>
tagesstatistiken_lesen(std::string_view statistikordner,
                       const std::vector<std::string>& dateinamen) {
    // Every slot starts as fehlt, so an unopened folder and any name that is not found both leave
    // that day missing.
    std::vector<GeleseneTagesstatistik> tage(dateinamen.size());
    const auto ordner = dateisystem::Ordner::öffnen(statistikordner);
    if (!ordner) {
        return tage;
    }
    // namen holds one optional entry per asked name, by position, and only the found names are
    // read.
    const auto namen = ordner->namen_finden(dateinamen);
    for (std::size_t i = 0; i < tage.size(); ++i) {
        if (namen[i]) {
            tage[i] = gelesen_aus(ordner->datei_lesen(*namen[i], längste_statistikdatei));
        }
    }
    return tage;
}

} // namespace velmora
