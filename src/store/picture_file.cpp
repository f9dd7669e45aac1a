/*
 * Reads a picture file whole and refuses a file larger than längste_bilddatei.
 */
#include "store/picture_file.h"

namespace velmora {

dateisystem::Gelesen bilddatei_lesen(std::string_view pfad) {
    return dateisystem::datei_lesen(pfad, längste_bilddatei);
}

} // namespace velmora
