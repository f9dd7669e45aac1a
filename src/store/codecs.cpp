#include "store/codecs.h"

#include <cstdint>

namespace velmora {

CodecErgebnis verschieben(std::string_view text, int versatz) {
    // The length is a 16-bit signed count in the stored format's origin.
    if (text.size() > 32767) {
        return {{}, CodecFehler::zählüberlauf};
    }
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text) {
        const int code = static_cast<unsigned char>(c) + versatz;
        if (code < 0 || code > 255) {
            return {{}, CodecFehler::ungültiges_argument};
        }
        ergebnis += static_cast<char>(static_cast<std::uint8_t>(code));
    }
    return {std::move(ergebnis), std::nullopt};
}

} // namespace velmora
