/*
 * Gives access to an entry's fields by their Traumfeld: both feld() overloads index one table of
 * member pointers by the enum's value and return a reference into the given entry.
 */
#include "store/dream_entry.h"

namespace velmora {
namespace {

constexpr std::array<std::string Traumeintrag::*, 7> felder = {
    &Traumeintrag::datum,       &Traumeintrag::tag,    &Traumeintrag::traumart,
    &Traumeintrag::stimmung,    &Traumeintrag::gefühl, &Traumeintrag::traumzeichen,
    &Traumeintrag::beschreibung};

} // namespace

std::string& feld(Traumeintrag& eintrag, Traumfeld welches) {
    return eintrag.*felder[static_cast<std::size_t>(welches)];
}

const std::string& feld(const Traumeintrag& eintrag, Traumfeld welches) {
    return eintrag.*felder[static_cast<std::size_t>(welches)];
}

} // namespace velmora
