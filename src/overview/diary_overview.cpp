/*
 * Gathers the diary's statistics. One Überblicksrechnung per reading thread takes each dream
 * through traum(), and the counts go into totals, years and months, the last weeks, sign
 * inventory, word counter and a list of dated days. Afterwards the partial counts are merged with
 * hinzufügen, and the rvalue ergebnis() finishes the runs, sign lines and frequent words.
 * überblick_berechnen connects all this to the diary reader.
 */
#include "overview/diary_overview.h"

#include <algorithm>

namespace velmora {

std::optional<double> Monatszahlen::mittlere_intensität() const {
    // Without any numeric intensity the mean is undefined; returning nullopt also avoids a
    // division by zero.
    if (mit_intensität == 0) {
        return std::nullopt;
    }
    return static_cast<double>(intensität_summe) / static_cast<double>(mit_intensität);
}

void Monatszahlen::hinzufügen(const Monatszahlen& andere) {
    träume += andere.träume;
    luzid += andere.luzid;
    intensität_summe += andere.intensität_summe;
    mit_intensität += andere.mit_intensität;
}

Monatszahlen Jahreszahlen::gesamt() const {
    Monatszahlen summe;
    for (const Monatszahlen& monat : monate) {
        summe.hinzufügen(monat);
    }
    return summe;
}

std::vector<int> Tagebuchüberblick::jahreswahl() const {
    std::vector<int> wahl;
    for (const auto& [jahr, zahlen] : jahre) {
        wahl.push_back(jahr);
    }
    if (!jahre.contains(heute.jahr)) {
        wahl.push_back(heute.jahr);
    }
    std::sort(wahl.rbegin(), wahl.rend());
    return wahl;
}

Überblicksrechnung::Überblicksrechnung(const Kalendertag& heute) {
    überblick_.heute = heute;
    // ISO weeks begin on Monday: 1.1.1970 was a Thursday, day number 0.
    heute_nummer_ = tagesnummer(heute);
    // Adding 3 makes Monday 0, since day 0 was a Thursday (0+3 gives 3). The second modulo handles
    // days before 1970: Sunday 1969-12-28 is -4, (-4+3)%7 is -1, plus 7 gives 6.
    const long wochentag = ((heute_nummer_ + 3) % 7 + 7) % 7; // Monday 0
    // The Monday eleven weeks before this week's Monday, so the twelve weeks end with the week
    // containing today.
    erste_woche_ = heute_nummer_ - wochentag - 7 * static_cast<long>(anzahl_wochen - 1);
    for (std::size_t i = 0; i < anzahl_wochen; ++i) {
        überblick_.wochen[i].montag = kalendertag_von(erste_woche_ + 7 * static_cast<long>(i));
    }
}

void Überblicksrechnung::traum(const GelesenerTraum& traum) {
    const Traumart art = traumart_von(traum.klartext(Traumfeld::traumart));
    const bool luzider = luzid(art);
    const std::optional<Kalendertag> tag = kalendertag(traum.klartext(Traumfeld::datum));
    ++überblick_.träume;
    überblick_.luzid += luzider ? 1 : 0;
    inventar_.traum(traum.klartext(Traumfeld::traumzeichen), art, tag);
    wörter_.gespeichert_zählen(traum.gespeicherter_wert(Traumfeld::beschreibung));
    // An undated dream still counts in the totals, signs and words, but not in years, months, runs
    // or weeks.
    if (!tag) {
        ++überblick_.ohne_datum;
        return;
    }
    Jahreszahlen& jahr = überblick_.jahre[tag->jahr];
    ++jahr.arten[static_cast<std::size_t>(art)];
    Monatszahlen& monat = jahr.monate[static_cast<std::size_t>(tag->monat - 1)];
    ++monat.träume;
    monat.luzid += luzider ? 1 : 0;
    if (const auto intensität = intensitätswert(traum.klartext(Traumfeld::stimmung))) {
        monat.intensität_summe += *intensität;
        ++monat.mit_intensität;
    }
    tage_.push_back(*tag);
    // The weeks end today: a date still to come is no dream of the last weeks.
    if (const long nummer = tagesnummer(*tag); nummer >= erste_woche_ && nummer <= heute_nummer_) {
        Wochenzahlen& zahlen =
            überblick_.wochen[static_cast<std::size_t>((nummer - erste_woche_) / 7)];
        ++zahlen.träume;
        zahlen.luzid += luzider ? 1 : 0;
    }
}

// Years that only `andere` has are created by operator[] and then filled from zero. The inventory
// and word counts are merged by their own hinzufügen.
void Überblicksrechnung::hinzufügen(Überblicksrechnung&& andere) {
    const Tagebuchüberblick& fremd = andere.überblick_;
    überblick_.träume += fremd.träume;
    überblick_.luzid += fremd.luzid;
    überblick_.ohne_datum += fremd.ohne_datum;
    for (const auto& [nummer, zahlen] : fremd.jahre) {
        Jahreszahlen& jahr = überblick_.jahre[nummer];
        for (std::size_t m = 0; m < jahr.monate.size(); ++m) {
            jahr.monate[m].hinzufügen(zahlen.monate[m]);
        }
        for (std::size_t a = 0; a < jahr.arten.size(); ++a) {
            jahr.arten[a] += zahlen.arten[a];
        }
    }
    for (std::size_t w = 0; w < anzahl_wochen; ++w) {
        überblick_.wochen[w].träume += fremd.wochen[w].träume;
        überblick_.wochen[w].luzid += fremd.wochen[w].luzid;
    }
    tage_.insert(tage_.end(), andere.tage_.begin(), andere.tage_.end());
    inventar_.hinzufügen(andere.inventar_);
    wörter_.hinzufügen(andere.wörter_);
}

// Rvalue-qualified because it moves tage_ and überblick_ out, which leaves the object unfit for
// further counting.
Tagebuchüberblick Überblicksrechnung::ergebnis(const Tagebuchstand& stand) && {
    überblick_.stand = stand;
    überblick_.traumzeichen = inventar_.zeilen();
    überblick_.serien = serien(std::move(tage_), überblick_.heute);
    überblick_.wörter = wörter_.häufigste(anzahl_wörter);
    return std::move(überblick_);
}

Tagebuchüberblick überblick_berechnen(const Datenbaum& baum, std::string_view benutzer,
                                      const Kalendertag& heute, const Überblickslauf& lauf) {
    // Each reading thread counts what it read: the counting is most of the work.
    std::vector<Überblicksrechnung> rechnungen(static_cast<std::size_t>(std::max(lauf.fäden, 1)),
                                               Überblicksrechnung(heute));
    Tagebuchleser leser;
    // Each thread index writes only to its own counter; the reader must give indices below
    // rechnungen.size().
    leser.nebenher = [&](const GelesenerTraum& traum, int faden) {
        rechnungen[static_cast<std::size_t>(faden)].traum(traum);
    };
    leser.fortschritt = lauf.fortschritt;
    leser.abbrechen = lauf.abbrechen;
    leser.fäden = lauf.fäden;
    const Tagebuchstand stand = tagebuch_lesen(baum, benutzer, leser);
    // Runs after tagebuch_lesen has returned, so all counting is done. Everything is folded into
    // the first counter.
    for (std::size_t i = 1; i < rechnungen.size(); ++i) {
        rechnungen.front().hinzufügen(std::move(rechnungen[i]));
    }
    return std::move(rechnungen.front()).ergebnis(stand);
}

} // namespace velmora
