#include "store/draft_file.h"

#include "platform/file_system.h"
#include "store/codecs.h"
#include "store/record_file.h"

#include <array>
#include <optional>
#include <vector>

namespace velmora {
namespace {

// Tells a draft of ours from any other file that may stand there; the number counts the format.
constexpr std::string_view kennung = "Velmora-Entwurf 1";

constexpr std::size_t zeilenzahl = 5 + alle_traumfelder.size();

// Whether the codec can store a character on a line of its own: it must shift within 0..255 and
// must not become a line break, which would split the record.
bool speicherbar(char c) {
    const CodecErgebnis kodiert = encode(std::string_view(&c, 1));
    return kodiert && kodiert.text[0] != '\r' && kodiert.text[0] != '\n';
}

// The codec takes at most längster_text characters at once; it shifts each character alone, so
// a longer text goes through it piece by piece.
std::optional<std::string> stückweise(std::string_view text,
                                      CodecErgebnis (*codec)(std::string_view)) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    while (!text.empty()) {
        const std::string_view stück = text.substr(0, längster_text);
        CodecErgebnis teil = codec(stück);
        if (!teil) {
            return std::nullopt;
        }
        ergebnis += teil.text;
        text.remove_prefix(stück.size());
    }
    return ergebnis;
}

std::string kodiert(std::string_view klar) {
    static const std::array<bool, 256> erlaubt = [] {
        std::array<bool, 256> tabelle{};
        for (int code = 0; code < 256; ++code) {
            tabelle[static_cast<std::size_t>(code)] = speicherbar(static_cast<char>(code));
        }
        return tabelle;
    }();
    std::string sauber(klar);
    for (char& c : sauber) {
        if (!erlaubt[static_cast<unsigned char>(c)]) {
            c = '?';
        }
    }
    // Cannot fail: every character left can be shifted.
    return stückweise(sauber, encode).value_or(std::string());
}

} // namespace

std::string entwurfsinhalt(const Entwurf& entwurf) {
    std::vector<std::string> klar = {std::string(kennung), entwurf.zeitpunkt, entwurf.ordner,
                                     entwurf.titel, entwurf.mit_bild ? "1" : "0"};
    for (Traumfeld welches : alle_traumfelder) {
        klar.push_back(feld(entwurf.eintrag, welches));
    }
    std::string inhalt;
    for (const auto& wert : klar) {
        inhalt += kodiert(wert);
        inhalt += "\r\n";
    }
    return inhalt;
}

bool entwurf_schreiben(std::string_view pfad, const Entwurf& entwurf) {
    const std::string inhalt = entwurfsinhalt(entwurf);
    return inhalt.size() <= längster_entwurf && dateisystem::datei_schreiben(pfad, inhalt);
}

GelesenerEntwurf entwurf_zerlegen(std::string_view inhalt) {
    GelesenerEntwurf beschädigt{Entwurfslage::beschädigt, {}};
    Satzleser leser(inhalt);
    std::vector<std::string> werte;
    for (const auto& zeile : leser.rest()) {
        auto klar = stückweise(zeile, decode);
        if (!klar) {
            return beschädigt;
        }
        werte.push_back(std::move(*klar));
    }
    if (werte.size() != zeilenzahl || werte[0] != kennung || (werte[4] != "1" && werte[4] != "0")) {
        return beschädigt;
    }
    GelesenerEntwurf gelesen{Entwurfslage::gelesen, {}};
    Entwurf& entwurf = gelesen.entwurf;
    entwurf.zeitpunkt = std::move(werte[1]);
    entwurf.ordner = std::move(werte[2]);
    entwurf.titel = std::move(werte[3]);
    entwurf.mit_bild = werte[4] == "1";
    std::size_t zeile = 5;
    for (Traumfeld welches : alle_traumfelder) {
        feld(entwurf.eintrag, welches) = std::move(werte[zeile++]);
    }
    return gelesen;
}

GelesenerEntwurf entwurf_lesen(std::string_view pfad) {
    const auto gelesen = dateisystem::datei_lesen(pfad, längster_entwurf);
    if (gelesen.fehler == dateisystem::Lesefehler::fehlt) {
        return {};
    }
    if (!gelesen) {
        return {Entwurfslage::beschädigt, {}};
    }
    return entwurf_zerlegen(gelesen.inhalt);
}

bool entwurf_löschen(std::string_view pfad) {
    return dateisystem::datei_löschen(pfad, true) || !dateisystem::datei_existiert(pfad);
}

} // namespace velmora
