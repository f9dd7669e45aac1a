#pragma once

#include "platform/file_system.h"

#include <cstddef>
#include <string_view>

// The picture file of a dream: the picture as a Windows bitmap at its own size, whatever its
// ending says.
namespace velmora {

// The most bytes of pixels a picture may take in memory; the picture loader refuses a larger
// one, so no larger picture is ever stored.
inline constexpr std::size_t größtes_bild = 128 * 1024 * 1024;

// The largest picture file the program writes: a bitmap holds its pixels in no more bytes than
// memory does, plus its headers and colour table. A larger file is damaged and is not read.
inline constexpr std::size_t längste_bilddatei = größtes_bild + 1024 * 1024;

// The bytes of the picture file at `pfad`.
dateisystem::Gelesen bilddatei_lesen(std::string_view pfad);

} // namespace velmora
