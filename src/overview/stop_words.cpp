/*
 * Builds the stop word list once, on first call, from the embedded text: one word per line, lines
 * starting with # left out. Each word is converted to Windows-1252 and made small, then the list
 * is sorted and made unique so that ist_stoppwort can search it by binary search.
 */
#include "overview/stop_words.h"

#include "overview/stoppwoerter_liste.h"
#include "platform/text.h"

#include <algorithm>

namespace velmora {

const std::vector<std::string>& stoppwörter() {
    static const std::vector<std::string> wörter = [] {
        std::vector<std::string> liste;
        std::string_view text = stoppwörter_text;
        while (!text.empty()) {
            const std::size_t ende = std::min(text.find('\n'), text.size());
            std::string_view zeile = text.substr(0, ende);
            text.remove_prefix(std::min(ende + 1, text.size()));
            // Trailing carriage returns and spaces are cut, so a file with Windows line ends or
            // trailing blanks gives the same words.
            while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' ')) {
                zeile.remove_suffix(1);
            }
            if (!zeile.empty() && zeile.front() != '#') {
                liste.push_back(klein(cp1252(std::string(zeile).c_str())));
            }
        }
        // The sort uses std::string byte order, which is the order binary_search in ist_stoppwort
        // relies on.
        std::sort(liste.begin(), liste.end());
        liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
        return liste;
    }();
    return wörter;
}

bool ist_stoppwort(std::string_view wort) {
    const auto& liste = stoppwörter();
    return std::binary_search(liste.begin(), liste.end(), wort);
}

} // namespace velmora
