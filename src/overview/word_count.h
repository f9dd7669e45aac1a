#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The words of the dream descriptions and how often each came, for the overview's list of the
// most frequent ones.
namespace velmora {

// A word is a run of letters (A to Z, the umlauts, "ß" and the other letters of Windows-1252)
// between any other characters, taken in small letters: "Traum-Ich" is "traum" and "ich", "3D"
// is "d". Words of fewer letters than this are left out, nearly all of them little words that say
// nothing of a dream; so are runs longer than the longest word, which no language has.
inline constexpr std::size_t kürzestes_wort = 3;
inline constexpr std::size_t längstes_wort = 40;

struct Worthäufigkeit {
    std::string wort; // Windows-1252, small letters
    long anzahl = 0;

    bool operator==(const Worthäufigkeit&) const = default;
};

class Wortzähler {
  public:
    Wortzähler();

    // A description in plain Windows-1252.
    void zählen(std::string_view text);
    // A description as the dream file stores it, read without decoding it first: every
    // description of a diary passes here.
    void gespeichert_zählen(std::string_view gespeichert);

    // Adds the words another counter counted.
    void hinzufügen(const Wortzähler& anderer);

    // The `anzahl` most frequent words that are no stop words; more frequent first, of equal
    // frequency in German alphabetical order.
    std::vector<Worthäufigkeit> häufigste(std::size_t anzahl) const;

    // Different words counted, stop words included.
    std::size_t verschiedene() const { return belegt_; }

  private:
    // For each byte the small letter it stands for, 0 for a character that is no letter.
    using Buchstabentabelle = std::array<unsigned char, 256>;

    struct Fach {
        std::uint64_t prüfwert = 0;
        std::uint32_t anfang = 0; // in wörter_
        std::uint32_t länge = 0;  // 0: empty
        long anzahl = 0;
    };

    void zählen_mit(std::string_view text, const Buchstabentabelle& tabelle);
    void eintragen(const char* wort, std::uint32_t länge, std::uint64_t prüfwert, long anzahl);
    void vergrößern();

    std::vector<Fach> fächer_; // open addressing, a power of two long
    std::size_t belegt_ = 0;
    // The words one after the other, each in whole eight-byte pieces, the bytes after its letters
    // zero.
    std::string wörter_;
};

} // namespace velmora
