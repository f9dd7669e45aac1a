#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// The seven fields of one dream entry as plain Windows-1252 text, in the order of the dream file.
struct Traumeintrag {
    std::string datum;
    std::string tag;
    std::string traumart;
    std::string stimmung;
    std::string gefühl;
    std::string traumzeichen;
    std::string beschreibung;

    bool operator==(const Traumeintrag&) const = default;
};

// The fields by their place in the dream file, for messages that name the field at fault.
enum class Traumfeld { datum, tag, traumart, stimmung, gefühl, traumzeichen, beschreibung };

inline constexpr std::array<Traumfeld, 7> alle_traumfelder = {
    Traumfeld::datum,  Traumfeld::tag,          Traumfeld::traumart,    Traumfeld::stimmung,
    Traumfeld::gefühl, Traumfeld::traumzeichen, Traumfeld::beschreibung};

const std::string& feld(const Traumeintrag& eintrag, Traumfeld welches);
std::string& feld(Traumeintrag& eintrag, Traumfeld welches);

} // namespace velmora
