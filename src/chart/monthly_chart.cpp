#include "chart/monthly_chart.h"

#include "platform/text.h"

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

void schwarzer_stummel(Balkenzustand& balken) {
    const auto maß = diagramm::balkenmaß(0);
    balken.oben = maß.oben;
    balken.höhe = maß.höhe;
    balken.farbe = Balkenfarbe::schwarz;
}

void beschädigt(Balkenzustand& balken) {
    schwarzer_stummel(balken);
    balken.text = beschädigt_text();
}

// Digits only: the design texts "Monat" and "Jahr", and a date the editor composed only partly,
// name no month whose statistics the chart may show.
bool ganze_zahl(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

Rgb hintergrund(Balkenfarbe farbe) {
    switch (farbe) {
    case Balkenfarbe::schwarz:
        return {0, 0, 0};
    case Balkenfarbe::grün:
        return {0, 255, 0};
    case Balkenfarbe::orange:
        return {255, 128, 0};
    case Balkenfarbe::rot:
        return {255, 0, 0};
    case Balkenfarbe::anfang:
        break;
    }
    return {255, 255, 255};
}

long long gerundeter_durchschnitt(long long summe, long long anzahl) {
    long long ganz = summe / anzahl;
    const long long rest = summe % anzahl;
    const long long betrag = rest < 0 ? -rest : rest;
    const long long richtung = summe < 0 ? -1 : 1;
    // Compared without doubling the rest, which could overflow.
    if (betrag > anzahl - betrag || (betrag == anzahl - betrag && ganz % 2 != 0)) {
        ganz += richtung;
    }
    return ganz;
}

std::optional<Balkenfarbe> farbe_der_traumart(const Wert& traumart) {
    const auto* text = std::get_if<std::string>(&traumart);
    if (!text) {
        return std::nullopt;
    }
    if (*text == cp1252("Trübtraum")) {
        return Balkenfarbe::grün;
    }
    if (*text == cp1252("Präluzider Traum")) {
        return Balkenfarbe::orange;
    }
    if (*text == "Klartraum") {
        return Balkenfarbe::rot;
    }
    return std::nullopt;
}

std::string balkentext(const Tagesstatistik& statistik) {
    return statistik.tag + "s.\rTraumanzahl: " + als_text(statistik.anzahl) +
           "\rTraumzeichen: " + statistik.traumzeichen + "\rOrdner: " + als_text(statistik.ordner) +
           "\rDateiname: " + statistik.titel;
}

std::string beschädigt_text() {
    return cp1252("Die Tagesstatistik ist beschädigt.");
}

std::optional<std::string> tagesdatei(const Datenbaum& baum, std::string_view benutzer, int tag,
                                      std::string_view monat, std::string_view jahr) {
    if (!ganze_zahl(monat) || !ganze_zahl(jahr)) {
        return std::nullopt;
    }
    std::string datum = std::to_string(tag);
    datum += '.';
    datum += monat;
    datum += '.';
    datum += jahr;
    if (!ist_sicherer_name(benutzer) || !ist_sicherer_name(datum)) {
        return std::nullopt;
    }
    return baum.statistikdatei(benutzer, datum);
}

void tag_anzeigen(Balkenzustand& balken, const GeleseneTagesstatistik& gelesen) {
    balken.sichtbar = true;
    if (gelesen.zustand == Tagesdatei::fehlt) {
        // The text stays: a bar tells what an earlier month told until a file says otherwise.
        schwarzer_stummel(balken);
        return;
    }
    if (gelesen.zustand == Tagesdatei::beschädigt) {
        beschädigt(balken);
        return;
    }

    const Tagesstatistik& werte = gelesen.werte;
    // An empty sum counts as none; anything but whole numbers and a count of at least one
    // leaves no average to draw.
    long long summe = 0;
    if (const auto* zahl = std::get_if<long long>(&werte.summe)) {
        summe = *zahl;
    } else if (!std::holds_alternative<Nichts>(werte.summe)) {
        beschädigt(balken);
        return;
    }
    const auto* anzahl = std::get_if<long long>(&werte.anzahl);
    if (!anzahl || *anzahl <= 0) {
        beschädigt(balken);
        return;
    }

    balken.text = balkentext(werte);
    if (summe < 0) {
        // Only a hand-edited file gets here; the scale has no bar below zero.
        schwarzer_stummel(balken);
        return;
    }
    const long long wert = gerundeter_durchschnitt(summe, *anzahl);
    const auto maß =
        diagramm::balkenmaß(static_cast<int>(std::min<long long>(wert, diagramm::höchster_wert)));
    balken.oben = maß.oben;
    balken.höhe = maß.höhe;
    if (const auto farbe = farbe_der_traumart(werte.traumart)) {
        balken.farbe = *farbe;
    }
}

void verlauf_anzeigen(Verlauf& verlauf, const Datenbaum& baum, std::string_view benutzer,
                      const std::optional<std::string>& monat,
                      const std::optional<std::string>& jahr) {
    // The days whose names may be looked for, and those names within the statistics folder: the
    // folder is read once for the whole month.
    const std::string ordner = baum.statistikordner(benutzer);
    std::vector<int> tage;
    std::vector<std::string> namen;
    for (int tag = 1; tag <= diagramm::tage; ++tag) {
        const auto pfad =
            monat && jahr ? tagesdatei(baum, benutzer, tag, *monat, *jahr) : std::nullopt;
        if (pfad) {
            tage.push_back(tag);
            namen.push_back(pfad->substr(ordner.size() + 1));
        }
    }
    const auto gelesen = tagesstatistiken_lesen(ordner, namen);
    for (int tag = 1; tag <= diagramm::tage; ++tag) {
        const auto stelle = std::find(tage.begin(), tage.end(), tag);
        tag_anzeigen(verlauf[static_cast<std::size_t>(tag - 1)],
                     stelle == tage.end()
                         ? GeleseneTagesstatistik{}
                         : gelesen[static_cast<std::size_t>(stelle - tage.begin())]);
    }
}

} // namespace velmora
