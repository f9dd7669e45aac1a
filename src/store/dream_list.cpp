#include "store/dream_list.h"

#include "platform/file_system.h"
#include "platform/text.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <utility>

namespace velmora {

std::vector<std::string> traumliste(std::string_view ordnerpfad) {
    std::vector<std::string> namen;
    const auto einträge = dateisystem::ordner_auflisten(ordnerpfad);
    if (!einträge) {
        return namen;
    }
    for (const auto& eintrag : *einträge) {
        if (!eintrag.ist_ordner && !eintrag.versteckt) {
            namen.push_back(klein(eintrag.name));
        }
    }
    deutsch_sortieren(namen);
    return namen;
}

namespace {

// The name before its last dot, and the suffix from the dot on.
std::pair<QString, QString> stamm_und_endung(const std::string& name) {
    const QString text = zu_qstring(name);
    const qsizetype punkt = text.lastIndexOf(u'.');
    if (punkt <= 0) {
        return {text, QString()};
    }
    return {text.left(punkt), text.mid(punkt)};
}

} // namespace

void deutsch_sortieren(std::vector<std::string>& namen) {
    QCollator vergleich(QLocale(QLocale::German, QLocale::Germany));
    vergleich.setCaseSensitivity(Qt::CaseInsensitive);
    // The list shows titles: "flug.exe" belongs before "flug_2.exe". Compared whole, the collation
    // puts "_" before "." and so every longer title ahead of the title it starts with.
    std::stable_sort(namen.begin(), namen.end(), [&](const std::string& a, const std::string& b) {
        const auto [stamm_a, endung_a] = stamm_und_endung(a);
        const auto [stamm_b, endung_b] = stamm_und_endung(b);
        if (const int stämme = vergleich.compare(stamm_a, stamm_b); stämme != 0) {
            return stämme < 0;
        }
        return vergleich.compare(endung_a, endung_b) < 0;
    });
}

} // namespace velmora
