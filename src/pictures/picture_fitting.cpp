#include "pictures/picture_fitting.h"

namespace velmora {

long long gerade_gerundet(long long p, long long q) {
    const long long ganz = p / q;
    const long long rest2 = 2 * (p % q);
    if (rest2 > q || (rest2 == q && ganz % 2 != 0)) {
        return ganz + 1;
    }
    return ganz;
}

std::optional<Pixelgröße> eingepasste_größe(int grenze_breite, int grenze_höhe, int w0, int h0) {
    if (w0 <= 0 || h0 <= 0 || grenze_breite < 0 || grenze_höhe < 0) {
        return std::nullopt;
    }
    const long long a = grenze_breite;
    const long long b = grenze_höhe;
    // f = b / h0, unless the width then exceeds its limit (a < w0 * b / h0): then f = a / w0.
    if (a * h0 < static_cast<long long>(w0) * b) {
        return Pixelgröße{static_cast<int>(gerade_gerundet(w0 * a, w0)),
                          static_cast<int>(gerade_gerundet(h0 * a, w0))};
    }
    return Pixelgröße{static_cast<int>(gerade_gerundet(w0 * b, h0)),
                      static_cast<int>(gerade_gerundet(h0 * b, h0))};
}

} // namespace velmora
