#include "platform/text.h"

#include <algorithm>
#include <array>
#include <functional>

namespace velmora {
namespace {

// Code points of 0x80..0x9F; the unassigned codes keep their own number.
constexpr std::array<char16_t, 32> obere_steuerzone = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t zeichen_von(unsigned char code) {
    if (code >= 0x80 && code <= 0x9F) {
        return obere_steuerzone[code - 0x80];
    }
    return code;
}

std::optional<unsigned char> code_von(char32_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) {
        return static_cast<unsigned char>(zeichen);
    }
    for (std::size_t i = 0; i < obere_steuerzone.size(); ++i) {
        if (obere_steuerzone[i] == zeichen) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

void utf8_anhängen(std::string& ziel, char32_t z) {
    if (z < 0x80) {
        ziel += static_cast<char>(z);
    } else if (z < 0x800) {
        ziel += static_cast<char>(0xC0 | (z >> 6));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        ziel += static_cast<char>(0xE0 | (z >> 12));
        ziel += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`; nullopt for a malformed one. An overlong form is
// malformed too: it would give a second stored name the same Windows-1252 name as a real one
// ("\xC0\xAE\xC0\xAE" would read as "..", and a walk through the tree would climb out of it).
std::optional<char32_t> utf8_lesen(std::string_view s, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int länge = b0 < 0x80           ? 1
                : (b0 >> 5) == 0x6  ? 2
                : (b0 >> 4) == 0xE  ? 3
                : (b0 >> 3) == 0x1E ? 4
                                    : 0;
    if (länge == 0 || pos + länge > s.size()) {
        return std::nullopt;
    }
    char32_t z = länge == 1 ? b0 : (b0 & (0x7F >> länge));
    for (int i = 1; i < länge; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            return std::nullopt;
        }
        z = (z << 6) | (b & 0x3F);
    }
    constexpr char32_t kleinster[] = {0, 0, 0x80, 0x800, 0x10000};
    if (z < kleinster[länge]) {
        return std::nullopt;
    }
    pos += länge;
    return z;
}

} // namespace

// Every path of a pass goes to a list box and back: both ways write straight into the result.
QString zu_qstring(std::string_view cp1252) {
    QString ergebnis(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* ziel = ergebnis.data();
    for (char c : cp1252) {
        *ziel++ = QChar(static_cast<char16_t>(zeichen_von(static_cast<unsigned char>(c))));
    }
    return ergebnis;
}

std::optional<std::string> aus_qstring(const QString& text) {
    std::string ergebnis(static_cast<std::size_t>(text.size()), '\0');
    char* ziel = ergebnis.data();
    for (QChar z : text) {
        const char16_t zeichen = z.unicode();
        const auto code = zeichen < 0x80
                              ? std::optional<unsigned char>(static_cast<unsigned char>(zeichen))
                              : code_von(zeichen);
        if (!code) {
            return std::nullopt;
        }
        *ziel++ = static_cast<char>(*code);
    }
    return ergebnis;
}

std::string zu_dateisystem(std::string_view cp1252) {
    return zu_utf8(cp1252);
}

std::string zu_utf8(std::string_view cp1252) {
    if (std::all_of(cp1252.begin(), cp1252.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::string(cp1252);
    }
    // Names are converted by the thousand in every pass: each code's UTF-8 form is made once.
    struct Form {
        std::array<char, 3> bytes;
        unsigned char länge;
    };
    static const std::array<Form, 256> formen = [] {
        std::array<Form, 256> tabelle{};
        for (int code = 0; code < 256; ++code) {
            std::string utf8;
            utf8_anhängen(utf8, zeichen_von(static_cast<unsigned char>(code)));
            auto& form = tabelle[static_cast<std::size_t>(code)];
            form.länge = static_cast<unsigned char>(utf8.size());
            std::copy(utf8.begin(), utf8.end(), form.bytes.begin());
        }
        return tabelle;
    }();
    std::string ergebnis(cp1252.size() * 3, '\0');
    char* ziel = ergebnis.data();
    for (char c : cp1252) {
        const Form& form = formen[static_cast<unsigned char>(c)];
        for (unsigned char i = 0; i < form.länge; ++i) {
            *ziel++ = form.bytes[i];
        }
    }
    ergebnis.resize(static_cast<std::size_t>(ziel - ergebnis.data()));
    return ergebnis;
}

namespace {

// A stored name in Windows-1252; a character without a code becomes `ersatz`, or fails the whole
// name when there is none.
std::optional<std::string> aus_dateisystem_mit(std::string_view name, std::optional<char> ersatz) {
    if (std::all_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::string(name);
    }
    std::string ergebnis;
    ergebnis.reserve(name.size());
    std::size_t pos = 0;
    while (pos < name.size()) {
        const std::size_t vorher = pos;
        const auto zeichen = utf8_lesen(name, pos);
        const auto code = zeichen ? code_von(*zeichen) : std::nullopt;
        if (!code && !ersatz) {
            return std::nullopt;
        }
        if (!zeichen) {
            pos = vorher + 1;
        }
        ergebnis += code ? static_cast<char>(*code) : *ersatz;
    }
    return ergebnis;
}

} // namespace

std::optional<std::string> aus_dateisystem(std::string_view name) {
    return aus_dateisystem_mit(name, std::nullopt);
}

std::string aus_dateisystem_ersetzt(std::string_view name) {
    return *aus_dateisystem_mit(name, '?');
}

namespace {

char klein_berechnen(char c) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
        return static_cast<char>(u + 0x20);
    }
    switch (u) {
    case 0x8A:
        return static_cast<char>(0x9A); // Š
    case 0x8C:
        return static_cast<char>(0x9C); // Œ
    case 0x8E:
        return static_cast<char>(0x9E); // Ž
    case 0x9F:
        return static_cast<char>(0xFF); // Ÿ
    default:
        return c;
    }
}

char gross_berechnen(char c) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) {
        return static_cast<char>(u - 0x20);
    }
    switch (u) {
    case 0x9A:
        return static_cast<char>(0x8A);
    case 0x9C:
        return static_cast<char>(0x8C);
    case 0x9E:
        return static_cast<char>(0x8E);
    case 0xFF:
        return static_cast<char>(0x9F);
    default:
        return c;
    }
}

// Letter case is looked up for every character of every name compared without regard to case.
template <char (*berechnen)(char)> const std::array<char, 256>& tabelle() {
    static const std::array<char, 256> werte = [] {
        std::array<char, 256> t{};
        for (int code = 0; code < 256; ++code) {
            t[static_cast<std::size_t>(code)] = berechnen(static_cast<char>(code));
        }
        return t;
    }();
    return werte;
}

} // namespace

char klein(char c) {
    return tabelle<klein_berechnen>()[static_cast<unsigned char>(c)];
}

char gross(char c) {
    return tabelle<gross_berechnen>()[static_cast<unsigned char>(c)];
}

namespace {

template <char (*berechnen)(char)> std::string umsetzen(std::string_view cp1252) {
    const auto& neu = tabelle<berechnen>();
    std::string ergebnis(cp1252);
    for (char& c : ergebnis) {
        c = neu[static_cast<unsigned char>(c)];
    }
    return ergebnis;
}

} // namespace

std::string klein(std::string_view cp1252) {
    return umsetzen<klein_berechnen>(cp1252);
}

std::string gross(std::string_view cp1252) {
    return umsetzen<gross_berechnen>(cp1252);
}

bool gleich_ohne_fall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (klein(a[i]) != klein(b[i])) {
            return false;
        }
    }
    return true;
}

namespace {

// The letters of Windows-1252 with a mark by their base letters, small as klein() leaves them;
// empty for any other character.
std::string_view grundbuchstaben(char c) {
    // 0xE0 to 0xFF: "à" to "ÿ", with "÷" among them.
    constexpr std::array<std::string_view, 32> ab_e0 = {
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
        "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0xE0) {
        return ab_e0[u - 0xE0];
    }
    switch (u) {
    case 0x9A:
        return "s"; // š
    case 0x9C:
        return "oe"; // œ
    case 0x9E:
        return "z"; // ž
    case 0xDF:
        return "ss";
    default:
        return {};
    }
}

} // namespace

std::string sortierschlüssel(std::string_view cp1252) {
    const std::string klein_text = klein(cp1252);
    std::string schlüssel;
    schlüssel.reserve(3 * cp1252.size() + 2);
    for (char c : klein_text) {
        const std::string_view grund = grundbuchstaben(c);
        if (grund.empty()) {
            schlüssel += c;
        } else {
            schlüssel += grund;
        }
    }
    // The zero byte ends each part: a text that is the beginning of another sorts first.
    schlüssel += '\0';
    schlüssel += klein_text;
    schlüssel += '\0';
    schlüssel += cp1252;
    return schlüssel;
}

namespace {

// FNV-1a: quick, and a rare false match only makes a pass skip a file it could have renamed.
constexpr std::uint64_t fnv_anfang = 14695981039346656037ull;
constexpr std::uint64_t fnv_faktor = 1099511628211ull;

std::uint64_t weiter(std::uint64_t wert, unsigned char byte) {
    return (wert ^ byte) * fnv_faktor;
}

} // namespace

std::uint64_t fingerabdruck(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

std::uint64_t fingerabdruck_ohne_fall(std::string_view cp1252) {
    const auto& klein_von = tabelle<klein_berechnen>();
    std::uint64_t wert = fnv_anfang;
    for (char c : cp1252) {
        wert = weiter(wert, static_cast<unsigned char>(klein_von[static_cast<unsigned char>(c)]));
    }
    return wert;
}

std::optional<std::uint64_t> fingerabdruck_ohne_fall_gespeichert(std::string_view name) {
    const auto& klein_von = tabelle<klein_berechnen>();
    std::uint64_t wert = fnv_anfang;
    std::size_t pos = 0;
    while (pos < name.size()) {
        const auto byte = static_cast<unsigned char>(name[pos]);
        std::optional<unsigned char> code;
        if (byte < 0x80) {
            code = byte;
            ++pos;
        } else if (const auto zeichen = utf8_lesen(name, pos)) {
            code = code_von(*zeichen);
        }
        if (!code) {
            return std::nullopt;
        }
        wert = weiter(wert, static_cast<unsigned char>(klein_von[*code]));
    }
    return wert;
}

std::string cp1252(const char* utf8_literal) {
    // Fixed texts of the source are always representable; a slip shows up in the tests at once.
    return aus_dateisystem(utf8_literal).value_or(std::string());
}

} // namespace velmora
