/*
 * Builds the two CSV tables of an export as strings. Each row goes through zeile, which joins the
 * fields quoted by csv_feld and ends the row with CR LF. Both tables begin with the UTF-8
 * byte-order mark and a heading row, and stored text passes through zu_utf8 before it is quoted.
 */
#include "export/diary_csv.h"

#include "platform/text.h"

#include <initializer_list>

namespace velmora {
namespace {

// Commas go only between fields, so a row of n fields has n-1 commas and none at its end.
void zeile(std::string& tabelle, std::initializer_list<std::string_view> felder) {
    bool erstes = true;
    for (std::string_view feld : felder) {
        if (!erstes) {
            tabelle += ',';
        }
        erstes = false;
        tabelle += csv_feld(feld);
    }
    tabelle += "\r\n";
}

} // namespace

std::string csv_feld(std::string_view utf8) {
    // A spreadsheet takes a cell that begins like this for a formula, and runs it.
    const bool formelanfang =
        !utf8.empty() && std::string_view("=+-@\t\r").find(utf8.front()) != std::string_view::npos;
    // Example: " Flug" is quoted for its leading blank, "a,b" for its comma, and "-3" is quoted
    // and also gets the apostrophe.
    const bool quoten = formelanfang || utf8.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' '));
    if (!quoten) {
        return std::string(utf8);
    }
    // The apostrophe goes inside the opening quote, so =1+1 is written as "'=1+1" and the
    // spreadsheet shows text.
    std::string feld = formelanfang ? "\"'" : "\"";
    for (char c : utf8) {
        feld += c;
        // Each quote is doubled, so a"b is written as "a""b".
        if (c == '"') {
            feld += '"';
        }
    }
    feld += '"';
    return feld;
}

std::string traumtabelle(const std::vector<Exportordner>& ordner) {
    std::string tabelle = "\xEF\xBB\xBF";
    zeile(tabelle, {"Ordner", "Titel", "Datum", "Wochentag", "Traumart", "Intensität", "Gefühl",
                    "Traumzeichen", "Beschreibung"});
    for (const Exportordner& o : ordner) {
        for (const Exporttraum& traum : o.träume) {
            // A dream without an entry gets no row, so this table can have fewer rows than the
            // index lists dreams.
            if (!traum.eintrag) {
                continue;
            }
            const Traumeintrag& e = *traum.eintrag;
            // The date column prefers the calendar day in ISO form; a date that names no day is
            // written as it is stored.
            zeile(tabelle, {zu_utf8(o.name), zu_utf8(traum.titel),
                            traum.tag ? iso_datum(*traum.tag) : zu_utf8(e.datum), zu_utf8(e.tag),
                            zu_utf8(e.traumart), zu_utf8(e.stimmung), zu_utf8(e.gefühl),
                            zu_utf8(e.traumzeichen), zu_utf8(e.beschreibung)});
        }
    }
    return tabelle;
}

std::string traumzeichentabelle(const std::vector<Traumzeichenzeile>& zeichen) {
    std::string tabelle = "\xEF\xBB\xBF";
    zeile(tabelle, {"Traumzeichen", "Träume", "Klarträume", "Präluzide Träume", "Anteil luzid (%)",
                    "Erstes Datum", "Letztes Datum"});
    // An empty cell when the sign has no dated dream.
    const auto datum = [](const std::optional<Kalendertag>& tag) {
        return tag ? iso_datum(*tag) : std::string();
    };
    for (const Traumzeichenzeile& z : zeichen) {
        zeile(tabelle, {zu_utf8(z.zeichen), std::to_string(z.träume), std::to_string(z.klarträume),
                        std::to_string(z.präluzid), std::to_string(z.luzid_prozent()),
                        datum(z.erstes), datum(z.letztes)});
    }
    return tabelle;
}

} // namespace velmora
