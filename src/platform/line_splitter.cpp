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
            sammeln(stück);
            return true;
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

void Zeilenteiler::sammeln(std::string_view teil) {
    offen_ = true;
    if (zu_lang_ || angefangen_.size() + teil.size() > längste_) {
        zu_lang_ = true;
        angefangen_.clear();
        return;
    }
    angefangen_ += teil;
}

bool Zeilenteiler::abgeben(std::string_view teil) {
    std::optional<std::string_view> zeile;
    if (!offen_) {
        if (teil.size() <= längste_) {
            zeile = teil;
        }
    } else if (!zu_lang_ && angefangen_.size() + teil.size() <= längste_) {
        angefangen_ += teil;
        zeile = angefangen_;
    }
    const bool weiterlesen = empfänger_(zeile);
    angefangen_.clear();
    offen_ = false;
    zu_lang_ = false;
    return weiterlesen;
}

} // namespace velmora::dateisystem
