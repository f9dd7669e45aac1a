#include "platform/line_splitter.h"

namespace velmora::dateisystem {
namespace {

std::size_t zeilenende(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            return i;
        }
    }
    return std::string_view::npos;
}

} // namespace

bool Zeilenteiler::weiter(std::string_view stück) {
    if (nach_cr_ && !stück.empty()) {
        nach_cr_ = false;
        if (stück.front() == '\n') {
            stück.remove_prefix(1);
        }
    }
    while (!stück.empty()) {
        const std::size_t ende = zeilenende(stück);
        if (ende == std::string_view::npos) {
            return sammeln(stück);
        }
        if (!abgeben(stück.substr(0, ende))) {
            return false;
        }
        const bool cr = stück[ende] == '\r';
        stück.remove_prefix(ende + 1);
        if (cr && stück.empty()) {
            nach_cr_ = true;
        } else if (cr && stück.front() == '\n') {
            stück.remove_prefix(1);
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
