#include "cloaking/file_lister.h"

#include "platform/file_system.h"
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

bool passt_ab(std::string_view muster, std::string_view text) {
    while (!muster.empty()) {
        const char m = muster.front();
        if (m == '*') {
            muster.remove_prefix(1);
            for (std::size_t i = 0; i <= text.size(); ++i) {
                if (passt_ab(muster, text.substr(i))) {
                    return true;
                }
            }
            return false;
        }
        if (text.empty()) {
            return false;
        }
        const char c = text.front();
        if (m == '[') {
            auto ende = muster.find(']', 1);
            if (ende == std::string_view::npos || !in_liste(muster.substr(1, ende - 1), c)) {
                return false;
            }
            muster.remove_prefix(ende + 1);
        } else {
            const bool gleich = m == '?' || (m == '#' && c >= '0' && c <= '9') || m == c;
            if (!gleich) {
                return false;
            }
            muster.remove_prefix(1);
        }
        text.remove_prefix(1);
    }
    return text.empty();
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

std::int32_t dateien_auflisten(std::string_view ordnerpfad, std::string_view muster,
                               std::vector<std::string>& einträge, std::int32_t& nächster_index,
                               bool unterordner, const Ereignisse& ereignisse) {
    wachsen_wenn_voll(einträge, nächster_index);
    if (ereignisse) {
        ereignisse();
    }
    std::string ordner(ordnerpfad);
    if (ordner.empty() || !ist_trenner(ordner.back())) {
        ordner += dateisystem::trenner;
    }
    const auto inhalt = dateisystem::ordner_auflisten(ordner);
    if (!inhalt) {
        return 0;
    }
    std::int32_t anzahl = 0;
    for (const auto& eintrag : *inhalt) {
        if (eintrag.ist_ordner) {
            // A linked folder can lead back up the tree and make the walk endless; nothing of
            // ours is ever stored behind a link.
            if (unterordner && !eintrag.verknüpfung) {
                anzahl += dateien_auflisten(ordner + eintrag.name, muster, einträge, nächster_index,
                                            unterordner, ereignisse);
            }
        } else if (muster_passt(muster, eintrag.name)) {
            einträge[static_cast<std::size_t>(nächster_index)] = ordner + eintrag.name;
            ++anzahl;
            ++nächster_index;
            wachsen_wenn_voll(einträge, nächster_index);
        }
    }
    return anzahl;
}

std::vector<std::string> auflisten(std::string_view startordner, std::string_view muster_text,
                                   bool unterordner, const Ereignisse& ereignisse) {
    if (startordner.empty()) {
        return {};
    }
    const std::string muster = muster_normalisieren(muster_text);
    std::vector<std::string> einträge(1);
    if (ereignisse) {
        ereignisse();
    }
    // Only the start folder is lower-cased: the names below it are taken as the listing reports
    // them, so that each entry names the stored file; the file-system layer still finds the
    // lower-cased start folder whatever its stored case.
    const std::string start = klein(startordner);
    std::int32_t nächster_index = 0;
    const std::int32_t anzahl =
        dateien_auflisten(start, muster, einträge, nächster_index, unterordner, ereignisse);
    if (ereignisse) {
        ereignisse();
    }
    einträge.resize(static_cast<std::size_t>(anzahl));
    return einträge;
}

} // namespace velmora
