/*
 * Lists a folder's dream files by name and sorts names in German order.
 */
#include "library/dream_list.h"

#include "platform/file_system.h"
#include "platform/text.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace velmora {

// Only plain, not hidden files count, lower-cased. An unreadable folder gives an empty list, the
// same as an empty one.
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

// The collation ignores case, and stable_sort keeps names that compare equal in their given order.
// Each comparison converts both names to QString.
void deutsch_sortieren(std::vector<std::string>& namen) {
    QCollator vergleich(QLocale(QLocale::German, QLocale::Germany));
    vergleich.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(namen.begin(), namen.end(), [&](const std::string& a, const std::string& b) {
        return vergleich.compare(zu_qstring(a), zu_qstring(b)) < 0;
    });
}

} // namespace velmora
