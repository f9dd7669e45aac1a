#include "platform/line_splitter.h"

#include <algorithm>
#include <cstring>

namespace velmora::dateisystem {
namespace {

// The next `zeichen` from `von` on, or `bis` when there is none. The library's search is
// vectorised: every byte of every file read line by line passes here.
const char* finden(const char* von, const char* bis, char zeichen) {
    const void* gefunden = std::memchr(von, zeichen, static_cast<std::size_t>(bis - von));
    return gefunden ? static_cast<const char*>(gefunden) : bis;
}

} // namespace

bool Zeilenteiler::weiter(std::string_view stück) {
    if (nach_cr_ && !stück.empty()) {
        nach_cr_ = false;
        if (stück.front() == '\n') {
            stück.remove_prefix(1);
        }
    }
    const char* pos = stück.data();
    const char* const schluss = pos + stück.size();
    // The next CR and the next LF are each looked for again only once passed, so that a file
    // with one kind of line end is not scanned for the other kind at every line.
    const char* cr = finden(pos, schluss, '\r');
    const char* lf = finden(pos, schluss, '\n');
    while (pos < schluss) {
        const char* const ende = std::min(cr, lf);
        if (ende == schluss) {
            return sammeln(std::string_view(pos, static_cast<std::size_t>(schluss - pos)));
        }
        if (!abgeben(std::string_view(pos, static_cast<std::size_t>(ende - pos)))) {
            return false;
        }
        pos = ende + 1;
        if (*ende == '\r') {
            if (pos == schluss) {
                nach_cr_ = true;
            } else if (*pos == '\n') {
                ++pos;
            }
        }
        if (cr < pos) {
            cr = finden(pos, schluss, '\r');
        }
        if (lf < pos) {
            lf = finden(pos, schluss, '\n');
        }
    }
    return true;
}

void Zeilenteiler::schluss() {
    if (offen_) {
        abgeben({});
    }
}

bool Zeilenteiler::sammeln(std::string_view teil) {
    offen_ = true;
    if (zu_lang_) {
        return true;
    }
    if (angefangen_.size() + teil.size() > längste_) {
        zu_lang_ = true;
        angefangen_.clear();
        return empfänger_(std::nullopt);
    }
    angefangen_ += teil;
    return true;
}

bool Zeilenteiler::abgeben(std::string_view teil) {
    if (zu_lang_) {
        // Handed over when it passed the limit.
        angefangen_.clear();
        offen_ = false;
        zu_lang_ = false;
        return true;
    }
    std::optional<std::string_view> zeile;
    if (!offen_) {
        if (teil.size() <= längste_) {
            zeile = teil;
        }
    } else if (angefangen_.size() + teil.size() <= längste_) {
        angefangen_ += teil;
        zeile = angefangen_;
    }
    const bool weiterlesen = empfänger_(zeile);
    angefangen_.clear();
    offen_ = false;
    return weiterlesen;
}

} // namespace velmora::dateisystem
