/*
 * Finds a word in text as the content codec stores it, either byte for byte or with letter case
 * folded code by code. The constructor folds the word once and notes which stored codes its first
 * and last letter can take. finden picks candidate places by those codes, sixteen at a time with
 * SSE2, and gleich_ab confirms each one.
 */
#include "search/stored_case.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmora {

unsigned char kodiert_klein(unsigned char c) {
    constexpr int v = -inhalts_versatz;
    // One unsigned test for the stored range from von - v to bis - v: a code below it wraps to a
    // large value. With v zero, 'A' to 'Z' is tested as c - 65 <= 25.
    const auto in = [c](int von, int bis) {
        return static_cast<unsigned char>(c - (von - v)) <= bis - von;
    };
    return static_cast<unsigned char>(
        c + (in('A', 'Z') ? 32 : 0) + (in(0xC0, 0xDE) && c != 0xD7 - v ? 32 : 0) +
        (c == 0x8A - v || c == 0x8C - v || c == 0x8E - v ? 16 : 0) + (c == 0x9F - v ? 96 : 0));
}

namespace {

// The codes that fold to `gefaltet`; the letter itself when it has one case only.
std::array<unsigned char, 2> fälle_von(unsigned char gefaltet) {
    // Tries all 256 codes; the ranges of kodiert_klein send no two codes to the same lower-case
    // code, so at most one other code is found.
    std::array<unsigned char, 2> fälle{gefaltet, gefaltet};
    for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<unsigned char>(c);
        if (code != gefaltet && kodiert_klein(code) == gefaltet) {
            fälle[1] = code;
        }
    }
    return fälle;
}

} // namespace

Kodiertes_wort::Kodiertes_wort(std::string_view wort, bool groß_klein)
    : wort_(wort), groß_klein_(groß_klein) {
    // An empty word keeps erstes_ and letztes_ zero; finden returns 0 for it before reading them.
    if (wort_.empty()) {
        return;
    }
    if (!groß_klein_) {
        for (char& c : wort_) {
            c = static_cast<char>(kodiert_klein(static_cast<unsigned char>(c)));
        }
    }
    const auto erstes = static_cast<unsigned char>(wort_.front());
    const auto letztes = static_cast<unsigned char>(wort_.back());
    erstes_ = groß_klein_ ? std::array<unsigned char, 2>{erstes, erstes} : fälle_von(erstes);
    letztes_ = groß_klein_ ? std::array<unsigned char, 2>{letztes, letztes} : fälle_von(letztes);
}

bool Kodiertes_wort::gleich_ab(const char* stelle) const {
    if (groß_klein_) {
        return std::memcmp(stelle, wort_.data(), wort_.size()) == 0;
    }
    for (std::size_t i = 0; i < wort_.size(); ++i) {
        if (kodiert_klein(static_cast<unsigned char>(stelle[i])) !=
            static_cast<unsigned char>(wort_[i])) {
            return false;
        }
    }
    return true;
}

std::size_t Kodiertes_wort::finden(std::string_view text) const {
    const std::size_t länge = wort_.size();
    if (länge == 0) {
        return 0;
    }
    if (länge > text.size()) {
        return std::string_view::npos;
    }
    const char* const anfang = text.data();
    const std::size_t letzte_stelle = text.size() - länge; // the last place the word can start
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen places at a time: where the first and the last letter both fit, the word is
    // compared whole. Most places fail there, so most of the text is read once, sixteen at a
    // time.
    const __m128i erst_a = _mm_set1_epi8(static_cast<char>(erstes_[0]));
    const __m128i erst_b = _mm_set1_epi8(static_cast<char>(erstes_[1]));
    const __m128i letzt_a = _mm_set1_epi8(static_cast<char>(letztes_[0]));
    const __m128i letzt_b = _mm_set1_epi8(static_cast<char>(letztes_[1]));
    // Runs while all sixteen places are at most letzte_stelle, so the load at i + länge - 1 ends
    // at the last byte at worst. Text 40, word 5: blocks at 0 and 16, then places 32 to 35 go to
    // the loop below.
    for (; i + 16 <= letzte_stelle + 1; i += 16) {
        const __m128i vorn = _mm_loadu_si128(reinterpret_cast<const __m128i*>(anfang + i));
        const __m128i hinten =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(anfang + i + länge - 1));
        const __m128i passt = _mm_and_si128(
            _mm_or_si128(_mm_cmpeq_epi8(vorn, erst_a), _mm_cmpeq_epi8(vorn, erst_b)),
            _mm_or_si128(_mm_cmpeq_epi8(hinten, letzt_a), _mm_cmpeq_epi8(hinten, letzt_b)));
        // Lowest set bit first, each tried bit cleared, so places are confirmed from left to right
        // and the first match returned is the leftmost.
        for (auto maske = static_cast<unsigned>(_mm_movemask_epi8(passt)); maske != 0;
             maske &= maske - 1) {
            const std::size_t stelle = i + static_cast<std::size_t>(__builtin_ctz(maske));
            if (gleich_ab(anfang + stelle)) {
                return stelle;
            }
        }
    }
#endif
    for (; i <= letzte_stelle; ++i) {
        const auto vorn = static_cast<unsigned char>(anfang[i]);
        if ((vorn == erstes_[0] || vorn == erstes_[1]) && gleich_ab(anfang + i)) {
            return i;
        }
    }
    return std::string_view::npos;
}

} // namespace velmora
