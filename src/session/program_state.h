#pragma once

#include <string>

namespace velmora {

// The program-wide values through which the windows hand the current user, folder, title and
// picture to each other. All Windows-1252 text, empty at program start.
struct Programmzustand {
    std::string aktueller_benutzer;
    std::string aktueller_ordner;
    std::string aktueller_titel;
    std::string aktuelles_bild;

    // Working storage of the seven entry fields (encoded while a dream file is written or read).
    std::string puffer_datum;
    std::string puffer_tag;
    std::string puffer_traumart;
    std::string puffer_stimmung;
    std::string puffer_gefühl;
    std::string puffer_traumzeichen;
    std::string puffer_beschreibung;
};

} // namespace velmora
