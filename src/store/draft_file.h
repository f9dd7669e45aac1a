#pragma once

#include "store/dream_entry.h"

#include <cstddef>
#include <string>
#include <string_view>

// The draft: what the editor held when it last wrote it, so that a run that ends without the
// user's choice (a crash, a kill, a power cut) loses at most the last seconds of typing. One per
// user, at Datenbaum::entwurfsdatei(). A record file of twelve lines, each value encoded with the
// content codec like the fields of a dream file: a mark, the time it was written, the folder, the
// title, the picture option ("1" or "0") and the seven fields in the order of the dream file.
namespace velmora {

struct Entwurf {
    // Local time of writing, "2026-12-13T07:42:05".
    std::string zeitpunkt;
    std::string ordner;
    std::string titel;
    bool mit_bild = false;
    // Plain; a description's line breaks as CR LF.
    Traumeintrag eintrag;

    bool operator==(const Entwurf&) const = default;
};

// Far more than any entry the editor can save (seven fields of at most 32,767 characters): a
// larger file is damaged and is never read.
inline constexpr std::size_t längster_entwurf = 4 * 1024 * 1024;

// The file's whole content. A character that no field can hold and the codec cannot store (a
// control character other than tab, CR and LF) becomes "?": the draft keeps the rest.
std::string entwurfsinhalt(const Entwurf& entwurf);

// Writes the draft whole and atomically, for the owner only; false when it could not be written
// (the folder is missing or read-only, the disk is full) or would be larger than
// längster_entwurf.
bool entwurf_schreiben(std::string_view pfad, const Entwurf& entwurf);

enum class Entwurfslage {
    keiner,
    beschädigt, // unreadable, too large, or not twelve lines of ours
    gelesen,
};

struct GelesenerEntwurf {
    Entwurfslage lage = Entwurfslage::keiner;
    Entwurf entwurf; // only for `gelesen`
};

GelesenerEntwurf entwurf_zerlegen(std::string_view inhalt);
GelesenerEntwurf entwurf_lesen(std::string_view pfad);

// True when no draft is left at `pfad`, also when there was none.
bool entwurf_löschen(std::string_view pfad);

} // namespace velmora
