#pragma once

#include "export/diary_contents.h"

#include <string>
#include <string_view>
#include <vector>

// The pages of an export: UTF-8 HTML that any browser shows and prints without the program. They
// are well-formed XML as well, so that other programs can read them.
namespace velmora {

// Text for a page or an attribute: UTF-8 with & < > " ' escaped. The control characters that no
// page may hold (all but tab and the line breaks) become U+FFFD.
std::string html_text(std::string_view cp1252);

// The one stylesheet of all pages, "stil.css" beside the index.
inline constexpr std::string_view stilvorlage_name = "stil.css";
std::string stilvorlage();

// "index.html": every folder in the given order, under it its dreams in the given order, each
// linked to its page; a damaged one is listed as "beschädigt" without a link.
std::string inhaltsseite(std::string_view benutzer, const std::vector<Exportordner>& ordner,
                         const Kalendertag& heute);

// The page of one readable dream, with its picture when it has one.
std::string traumseite(std::string_view benutzer, std::string_view ordner,
                       const Exporttraum& traum);

} // namespace velmora
