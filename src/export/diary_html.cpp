/*
 * Renders the export's HTML: the stylesheet, the index page with every folder and its dreams, and
 * one page for each dream. Stored text goes through html_text, which escapes markup characters and
 * converts each byte with zu_utf8, and wert shows a dash in place of an empty value. Every page
 * links to the export root with one "../" for each folder in its relative path, so kopf serves
 * both the index (root "") and the dream pages (root "../"). traumseite needs traum.seite to be
 * set already, because it derives that root path from it.
 */
#include "export/diary_html.h"

#include "platform/text.h"

#include <algorithm>

namespace velmora {
namespace {

// anzahl(1, "Traum", "Träume") gives "1 Traum"; a count of 0 gives "0 Träume".
std::string anzahl(std::size_t n, std::string_view eins, std::string_view viele) {
    return std::to_string(n) + " " + std::string(n == 1 ? eins : viele);
}

// Day.month.year with no padding, so a single-digit day or month prints as one digit.
std::string deutsches_datum(const Kalendertag& tag) {
    return std::to_string(tag.tag) + "." + std::to_string(tag.monat) + "." +
           std::to_string(tag.jahr);
}

// The way from a page back to the export folder: "../" for each folder the page lies in.
std::string zur_wurzel(std::string_view seite) {
    std::string weg;
    // "traeume/flug.html" has one slash and gets "../"; "index.html" has none and gets "".
    for (std::size_t i = 0,
                     n = static_cast<std::size_t>(std::count(seite.begin(), seite.end(), '/'));
         i < n; ++i) {
        weg += "../";
    }
    return weg;
}

// Line breaks as a page keeps them: one line feed each.
std::string zeilen_vereinheitlichen(std::string_view text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    // CR LF and a lone CR each become one LF, and a lone LF stays, so "a\r\nb\rc" becomes
    // "a\nb\nc".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            ergebnis += '\n';
            // The bounds check keeps a CR at the very end from reading past the text.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            ergebnis += text[i];
        }
    }
    return ergebnis;
}

std::string kopf(std::string_view titel, std::string_view wurzel) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\" />\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n"
        "<title>";
    html += titel;
    html += "</title>\n<link rel=\"stylesheet\" href=\"";
    html += wurzel;
    html += stilvorlage_name;
    // This opens main; fuß closes main, body and html, so every page must end with it.
    html += "\" />\n</head>\n<body>\n<main>\n";
    return html;
}

const std::string fuß = "</main>\n</body>\n</html>\n";

// A value as a cell or a definition; an empty one shows a dash, so that the row reads as empty
// and not as forgotten.
std::string wert(std::string_view cp1252) {
    if (cp1252.empty()) {
        return "<span class=\"leer\">–</span>";
    }
    return html_text(cp1252);
}

std::string tagebuch_von(std::string_view benutzer) {
    return "Traumtagebuch von " + html_text(benutzer);
}

void traumzeile(std::string& html, const Exporttraum& traum) {
    // A damaged dream keeps its row, but its title has no link because it has no page; the two
    // empty cells and colspan 2 keep the five columns.
    if (!traum.eintrag) {
        html += "<tr class=\"beschaedigt\"><td></td><td></td><td class=\"titel\">";
        html += html_text(traum.titel);
        html += "</td><td colspan=\"2\">beschädigt</td></tr>\n";
        return;
    }
    const Traumeintrag& e = *traum.eintrag;
    // traum.seite is relative to the export folder, where index.html lies, so the link needs no
    // prefix here.
    html += "<tr><td class=\"datum\">" + wert(e.datum) + "</td><td>" + wert(e.tag) +
            "</td><td class=\"titel\"><a href=\"" + html_text(traum.seite) + "\">" +
            html_text(traum.titel) + "</a></td><td>" + wert(e.traumart) +
            "</td><td class=\"zahl\">" + wert(e.stimmung) + "</td></tr>\n";
}

} // namespace

std::string html_text(std::string_view cp1252) {
    std::string ergebnis;
    // Reserves an eighth more for entities and multi-byte characters; a longer result simply
    // grows.
    ergebnis.reserve(cp1252.size() + cp1252.size() / 8);
    for (char c : cp1252) {
        const auto u = static_cast<unsigned char>(c);
        // Both quote kinds are escaped along with &, < and >, so the text cannot end an attribute
        // in either quote style or open a tag.
        switch (c) {
        case '&':
            ergebnis += "&amp;";
            continue;
        case '<':
            ergebnis += "&lt;";
            continue;
        case '>':
            ergebnis += "&gt;";
            continue;
        case '"':
            ergebnis += "&quot;";
            continue;
        case '\'':
            ergebnis += "&#39;";
            continue;
        default:
            break;
        }
        // Control bytes other than tab, CR and LF, byte 127 and the five listed high bytes become
        // U+FFFD; every other byte goes through zu_utf8 one at a time.
        const bool steuerzeichen = (u < 32 && c != '\t' && c != '\r' && c != '\n') || u == 127 ||
                                   u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
        ergebnis += steuerzeichen ? std::string("\uFFFD") : zu_utf8(std::string_view(&c, 1));
    }
    return ergebnis;
}

std::string stilvorlage() {
    // Written once into the export folder under stilvorlage_name; kopf links every page to it with
    // the page's root in front, and the print rules hide the navigation.
    return R"(/* Velmora: exported dream diary */
body { margin: 0; background: #f4f1fa; color: #1e1836;
       font: 17px/1.55 Georgia, "Times New Roman", serif; }
main { max-width: 46rem; margin: 0 auto; padding: 2.2rem 2rem 3rem; background: #fff;
       min-height: 100vh; box-sizing: border-box; }
h1 { font-size: 2rem; line-height: 1.2; margin: 0 0 .3rem; color: #3b2c7a; }
h2 { font-size: 1.3rem; margin: 2.2rem 0 .6rem; padding-bottom: .2rem; color: #3b2c7a;
     border-bottom: 2px solid #d8d0ef; }
a { color: #4b36a8; }
.unterzeile, .ordner { margin: 0 0 1.4rem; color: #5a5470; font-size: .95rem; }
.anzahl { color: #8a84a0; font-weight: normal; font-size: .95rem; }
nav.zurueck { margin-bottom: 1.6rem; font-size: .95rem; }
nav.ordnerwahl { margin: 0 0 1rem; }
nav.ordnerwahl a { margin-right: 1rem; }
table { width: 100%; border-collapse: collapse; font-size: .95rem; }
th, td { padding: .35rem .5rem; text-align: left; vertical-align: top;
         border-bottom: 1px solid #ece8f6; }
th { color: #5a5470; font-weight: normal; font-size: .85rem; }
td.datum { white-space: nowrap; }
td.zahl, th.zahl { text-align: right; }
tr.beschaedigt td { color: #9b1c1c; }
dl.angaben { display: grid; grid-template-columns: max-content 1fr; gap: .3rem 1.4rem;
             margin: 1.2rem 0 1.8rem; }
dl.angaben dt { color: #5a5470; }
dl.angaben dd { margin: 0; }
.beschreibung { white-space: pre-wrap; overflow-wrap: anywhere; }
figure { margin: 2rem 0 0; }
figure img { max-width: 100%; height: auto; border: 1px solid #d8d0ef; }
.leer { color: #8a84a0; }
footer { margin-top: 3rem; color: #8a84a0; font-size: .8rem; }
@media print {
  body, main { background: none; padding: 0; max-width: none; min-height: 0; font-size: 11pt; }
  nav { display: none; }
  a { color: inherit; text-decoration: none; }
  h2 { break-after: avoid; }
  tr, figure, dl.angaben { break-inside: avoid; }
}
)";
}

std::string inhaltsseite(std::string_view benutzer, const std::vector<Exportordner>& ordner,
                         const Kalendertag& heute) {
    std::string html = kopf(tagebuch_von(benutzer), "");
    html += "<h1>" + tagebuch_von(benutzer) + "</h1>\n<p class=\"unterzeile\">";
    // A damaged dream is one without an entry, counted across all folders for the summary line.
    std::size_t beschädigt = 0;
    for (const auto& o : ordner) {
        beschädigt += static_cast<std::size_t>(std::count_if(
            o.träume.begin(), o.träume.end(), [](const auto& t) { return !t.eintrag; }));
    }
    // Two folders with 3 and 1 dreams give "4 Träume in 2 Ordnern".
    html += anzahl(static_cast<std::size_t>(anzahl_träume(ordner)), "Traum", "Träume") + " in " +
            anzahl(ordner.size(), "Ordner", "Ordnern");
    if (beschädigt > 0) {
        html += ", davon " + std::to_string(beschädigt) + " beschädigt";
    }
    html += " · exportiert am " + deutsches_datum(heute) + "</p>\n";
    if (ordner.empty()) {
        html += "<p class=\"leer\">Es gibt noch keine Ordner.</p>\n";
    }
    // Jump links appear only with two or more folders, numbered by position so they match the ids
    // ordner-1, ordner-2 and so on of the headings below.
    if (ordner.size() > 1) {
        html += "<nav class=\"ordnerwahl\">";
        for (std::size_t i = 0; i < ordner.size(); ++i) {
            html += "<a href=\"#ordner-" + std::to_string(i + 1) + "\">" +
                    html_text(ordner[i].name) + "</a>";
        }
        html += "</nav>\n";
    }
    for (std::size_t i = 0; i < ordner.size(); ++i) {
        const Exportordner& o = ordner[i];
        html += "<section>\n<h2 id=\"ordner-" + std::to_string(i + 1) + "\">" + html_text(o.name) +
                " <span class=\"anzahl\">(" + anzahl(o.träume.size(), "Traum", "Träume") +
                ")</span></h2>\n";
        // An empty folder still gets its heading, with a note in place of the table.
        if (o.träume.empty()) {
            html += "<p class=\"leer\">In diesem Ordner sind keine Träume.</p>\n";
        } else {
            html += "<table>\n<thead><tr><th>Datum</th><th>Wochentag</th><th>Titel</th>"
                    "<th>Traumart</th><th class=\"zahl\">Intensität</th></tr></thead>\n"
                    "<tbody>\n";
            for (const Exporttraum& traum : o.träume) {
                traumzeile(html, traum);
            }
            html += "</tbody>\n</table>\n";
        }
        html += "</section>\n";
    }
    html += "<footer>Exportiert aus Velmora</footer>\n";
    html += fuß;
    return html;
}

std::string traumseite(std::string_view benutzer, std::string_view ordner,
                       const Exporttraum& traum) {
    // From "traeume/flug.html" the root is "../", which goes before the stylesheet, the index link
    // and the picture.
    const std::string wurzel = zur_wurzel(traum.seite);
    const Traumeintrag leer;
    // A damaged dream is drawn from an empty entry, so each field shows the dash.
    const Traumeintrag& e = traum.eintrag ? *traum.eintrag : leer;
    std::string html = kopf(html_text(traum.titel) + " – " + tagebuch_von(benutzer), wurzel);
    html += "<nav class=\"zurueck\"><a href=\"" + wurzel +
            "index.html\">← Zum Inhaltsverzeichnis</a></nav>\n<article>\n";
    html += "<p class=\"ordner\">Ordner: " + html_text(ordner) + "</p>\n";
    html += "<h1>" + html_text(traum.titel) + "</h1>\n<dl class=\"angaben\">\n";
    // Pointers into e, which lives until the function returns; the array fixes the order of the
    // definitions.
    const std::pair<const char*, const std::string*> angaben[] = {
        {"Datum", &e.datum},
        {"Wochentag", &e.tag},
        {"Traumart", &e.traumart},
        {"Intensität", &e.stimmung},
        {"Dominierendes Gefühl", &e.gefühl},
        {"Traumzeichen", &e.traumzeichen},
    };
    for (const auto& [name, inhalt] : angaben) {
        html += "<dt>" + std::string(name) + "</dt><dd>" + wert(*inhalt) + "</dd>\n";
    }
    // Line breaks are unified before wert escapes the text, and the beschreibung class keeps them
    // visible with pre-wrap.
    html += "</dl>\n<h2>Beschreibung</h2>\n<div class=\"beschreibung\">" +
            wert(zeilen_vereinheitlichen(e.beschreibung)) + "</div>\n";
    // Only a dream whose picture was written has a path; width and height come from the PNG, so
    // the browser can reserve the space before the image loads.
    if (!traum.bild.empty()) {
        html += "<figure><img src=\"" + wurzel + html_text(traum.bild) + "\" width=\"" +
                std::to_string(traum.bildbreite) + "\" height=\"" + std::to_string(traum.bildhöhe) +
                "\" alt=\"Bild zum Traum " + html_text(traum.titel) + "\" /></figure>\n";
    }
    html += "</article>\n";
    html += fuß;
    return html;
}

} // namespace velmora
