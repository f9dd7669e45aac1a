/*
 * Builds the editor's fixed choice lists, each only once, from UTF-8 literals converted to the
 * Windows-1252 text that dreams are stored in. Every call returns a reference to the same vector.
 */
#include "store/entry_lists.h"

#include "platform/text.h"

#include <initializer_list>

namespace velmora {
namespace {

// Converts the literals in the order they are written, so each list keeps that order.
std::vector<std::string> liste(std::initializer_list<const char*> utf8) {
    std::vector<std::string> ergebnis;
    for (const char* text : utf8) {
        ergebnis.push_back(cp1252(text));
    }
    return ergebnis;
}

} // namespace

const std::vector<std::string>& traumarten() {
    // A function-local static is built on the first call and lives until the program exits, so the
    // returned reference stays valid for every caller.
    static const auto arten = liste({"Trübtraum", "Präluzider Traum", "Klartraum"});
    return arten;
}

const std::vector<std::string>& wochentage() {
    static const auto tage =
        liste({"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"});
    return tage;
}

const std::vector<std::string>& gefühle() {
    static const auto gefühle = liste({"Angst", "Verzweiflung", "Wut", "Hass", "Freude", "Trauer",
                                       "Liebe", "Neutral", "Anderes", "Keines"});
    return gefühle;
}

} // namespace velmora
