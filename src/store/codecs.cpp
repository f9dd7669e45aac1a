/*
 * Shifts each byte of a text by one offset and returns the shifted copy; a failure at any byte
 * discards the bytes already shifted.
 */
#include "store/codecs.h"

#include <cstdint>

namespace velmora {

CodecErgebnis verschieben(std::string_view text, int versatz) {
    if (text.size() > längster_text) {
        return {{}, CodecFehler::zählüberlauf};
    }
    std::string ergebnis(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]) + versatz;
        // With offset -7, a byte 5 would give -2, so the whole text is refused.
        if (code < 0 || code > 255) {
            return {{}, CodecFehler::ungültiges_argument};
        }
        ergebnis[i] = static_cast<char>(static_cast<std::uint8_t>(code));
    }
    return {std::move(ergebnis), std::nullopt};
}

} // namespace velmora
