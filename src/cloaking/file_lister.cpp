#include "cloaking/file_lister.h"

#include "platform/folder.h"
#include "platform/text.h"

namespace velmora {
namespace {

bool ist_trenner(char c) {
    return c == dateisystem::trenner || c == '\\';
}

// One character against a bracketed list such as "[A-F]" or "[!0-9]"; `liste` without brackets.
bool in_liste(std::string_view liste, char c) {
    bool verneint = !liste.empty() && liste.front() == '!';
    if (verneint) {
        liste.remove_prefix(1);
    }
    bool getroffen = false;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (i + 2 < liste.size() && liste[i + 1] == '-') {
            const auto von = static_cast<unsigned char>(liste[i]);
            const auto bis = static_cast<unsigned char>(liste[i + 2]);
            const auto code = static_cast<unsigned char>(c);
            getroffen = getroffen || (von <= code && code <= bis);
            i += 2;
        } else {
            getroffen = getroffen || liste[i] == c;
        }
    }
    return getroffen != verneint;
}

// One character of the text against the pattern element at `m` ("?", "#", "[...]" or a plain
// character); `weiter` is where the next element begins. False for an unclosed list.
bool zeichen_passt(std::string_view muster, std::size_t m, char c, std::size_t& weiter) {
    const char z = muster[m];
    if (z == '[') {
        const auto ende = muster.find(']', m + 1);
        if (ende == std::string_view::npos) {
            return false;
        }
        weiter = ende + 1;
        return in_liste(muster.substr(m + 1, ende - m - 1), c);
    }
    weiter = m + 1;
    return z == '?' || (z == '#' && c >= '0' && c <= '9') || z == c;
}

// The text against the whole pattern. A mismatch after a "*" lets that star take one character
// more and goes on from there; earlier stars never need to be tried again, so the cost stays at
// pattern length times text length, however many stars there are.
bool passt_ab(std::string_view muster, std::string_view text) {
    std::size_t m = 0;
    std::size_t t = 0;
    std::size_t stern = std::string_view::npos;
    std::size_t ab = 0;
    while (t < text.size()) {
        std::size_t weiter = 0;
        if (m < muster.size() && muster[m] == '*') {
            stern = m++;
            ab = t;
        } else if (m < muster.size() && zeichen_passt(muster, m, text[t], weiter)) {
            m = weiter;
            ++t;
        } else if (stern != std::string_view::npos) {
            m = stern + 1;
            t = ++ab;
        } else {
            return false;
        }
    }
    while (m < muster.size() && muster[m] == '*') {
        ++m;
    }
    return m == muster.size();
}

void wachsen_wenn_voll(std::vector<std::string>& einträge, std::int32_t nächster_index) {
    if (static_cast<std::size_t>(nächster_index) + 1 == einträge.size()) {
        einträge.resize(einträge.size() + 100);
    }
}

} // namespace

std::string muster_normalisieren(std::string_view text) {
    std::string muster = gross(text);
    const auto anfang = muster.find_first_not_of(' ');
    if (anfang == std::string::npos) {
        return {};
    }
    muster = muster.substr(anfang, muster.find_last_not_of(' ') - anfang + 1);
    if (muster.front() == '*') {
        const auto punkt = muster.find('.');
        if (punkt != std::string::npos) {
            muster = muster.substr(punkt + 1);
        }
    }
    return muster;
}

bool muster_passt(std::string_view muster, std::string_view dateiname) {
    if (muster == "*") {
        return true;
    }
    const std::string name = gross(dateiname);
    const std::string_view ende = std::string_view(name).substr(
        name.size() > muster.size() ? name.size() - muster.size() : 0);
    return passt_ab(muster, ende);
}

namespace {

struct Lauf {
    std::string_view muster;
    std::vector<std::string>& einträge;
    std::int32_t& nächster_index;
    bool unterordner;
    const Ereignisse& ereignisse;
    std::int32_t nicht_erfasst = 0;
};

// One folder visit, through the folder opened by the visit above: no path is looked up again.
std::int32_t besuchen(const std::optional<dateisystem::Ordner>& ordner, std::string pfad,
                      Lauf& lauf) {
    wachsen_wenn_voll(lauf.einträge, lauf.nächster_index);
    if (lauf.ereignisse) {
        lauf.ereignisse();
    }
    if (pfad.empty() || !ist_trenner(pfad.back())) {
        pfad += dateisystem::trenner;
    }
    const auto inhalt = ordner ? ordner->lesen() : std::nullopt;
    if (!inhalt) {
        return 0;
    }
    lauf.nicht_erfasst += inhalt->fremde_dateien;
    std::int32_t anzahl = 0;
    for (const auto& eintrag : inhalt->einträge) {
        if (eintrag.ist_ordner) {
            // A linked folder can lead out of the tree or back up it; nothing of ours is ever
            // stored behind a link.
            if (lauf.unterordner && !eintrag.verknüpfung) {
                anzahl += besuchen(ordner->unterordner(eintrag), pfad + eintrag.name, lauf);
            }
        } else if (muster_passt(lauf.muster, eintrag.name)) {
            lauf.einträge[static_cast<std::size_t>(lauf.nächster_index)] = pfad + eintrag.name;
            ++anzahl;
            ++lauf.nächster_index;
            wachsen_wenn_voll(lauf.einträge, lauf.nächster_index);
        }
    }
    return anzahl;
}

} // namespace

std::int32_t dateien_auflisten(std::string_view ordnerpfad, std::string_view muster,
                               std::vector<std::string>& einträge, std::int32_t& nächster_index,
                               bool unterordner, const Ereignisse& ereignisse,
                               std::int32_t* nicht_erfasst) {
    Lauf lauf{muster, einträge, nächster_index, unterordner, ereignisse};
    const std::int32_t anzahl =
        besuchen(dateisystem::Ordner::öffnen(ordnerpfad), std::string(ordnerpfad), lauf);
    if (nicht_erfasst) {
        *nicht_erfasst += lauf.nicht_erfasst;
    }
    return anzahl;
}

std::vector<std::string> auflisten(std::string_view startordner, std::string_view muster_text,
                                   bool unterordner, const Ereignisse& ereignisse,
                                   std::int32_t* nicht_erfasst) {
    if (startordner.empty()) {
        return {};
    }
    const std::string muster = muster_normalisieren(muster_text);
    std::vector<std::string> einträge(1);
    if (ereignisse) {
        ereignisse();
    }
    // Only the start folder is lower-cased: the names below it are taken as the listing reports
    // them, so that each entry names the stored file; the file-system layer finds the
    // lower-cased start folder whatever its stored case, once, and the walk goes on from there.
    // The program folder it lies in keeps its own letters: it is the file system's own, and
    // found only as it is.
    const std::string start = dateisystem::klein_unter_anker(startordner);
    std::int32_t nächster_index = 0;
    const std::int32_t anzahl = dateien_auflisten(start, muster, einträge, nächster_index,
                                                  unterordner, ereignisse, nicht_erfasst);
    if (ereignisse) {
        ereignisse();
    }
    einträge.resize(static_cast<std::size_t>(anzahl));
    return einträge;
}

} // namespace velmora
