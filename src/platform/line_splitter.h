#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::dateisystem {

// Receives the lines of a file in order: the text without its line end, or nullopt for a line
// longer than the reader's limit, whose text is not kept. Such a line is handed over as soon as
// it passes the limit, before its end is read: a line without an end may run on for the rest of
// a huge file, and the receiver may not want to read it. Returns false to stop reading.
using Zeilenempfänger = std::function<bool(std::optional<std::string_view> zeile)>;

// Cuts what is read into lines as the record-file reader does: a line ends at CR LF, CR or LF. A
// line that runs across two reads is gathered, but never beyond `längste` characters.
class Zeilenteiler {
  public:
    Zeilenteiler(std::size_t längste, const Zeilenempfänger& empfänger)
        : längste_(längste), empfänger_(empfänger) {}

    // False when the receiver asked to stop.
    bool weiter(std::string_view stück);

    // A last line without a line end.
    void schluss();

  private:
    bool sammeln(std::string_view teil);
    bool abgeben(std::string_view teil);

    std::size_t längste_;
    const Zeilenempfänger& empfänger_;
    std::string angefangen_;
    bool offen_ = false;   // a line has begun in an earlier read
    bool zu_lang_ = false; // ... and has grown beyond the limit: handed over already
    bool nach_cr_ = false; // the last read ended in CR: a LF at the start of the next belongs to it
};

} // namespace velmora::dateisystem
