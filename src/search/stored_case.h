#pragma once

#include "store/codecs.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Words found in text as the content codec stores it, without decoding it and, where letter case
// does not count, without folding the whole text first: the codec shifts every code by the same
// amount, so an encoded upper-case letter stands for the encoded form of its lower-case letter.
namespace velmora {

// The stored code of the lower-case letter of the stored code `c`, as encoding klein() of the
// decoded text gives it. A-Z and À-Þ (not ×) lie 32 below their lower case, Š, Œ and Ž 16, Ÿ 96.
unsigned char kodiert_klein(unsigned char c);

// A word to look for in stored text, made ready once for many texts.
class Kodiertes_wort {
  public:
    // `wort` is stored text; without `groß_klein` letter case does not count.
    Kodiertes_wort(std::string_view wort, bool groß_klein);

    // Where the word starts in the stored text; npos when it is not there.
    std::size_t finden(std::string_view text) const;

  private:
    bool gleich_ab(const char* stelle) const;

    std::string wort_; // folded unless letter case counts
    bool groß_klein_;
    // The codes that the first and the last letter stand for in the text: one, or two when
    // letter case does not count and the letter has two cases.
    std::array<unsigned char, 2> erstes_{};
    std::array<unsigned char, 2> letztes_{};
};

} // namespace velmora
