#include "store/diary_reader.h"

#include "platform/file_system.h"
#include "platform/folder.h"
#include "platform/text.h"
#include "store/codecs.h"
#include "store/folder_list.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace velmora {

std::optional<std::vector<std::string>> tagebuch_ordner(const Datenbaum& baum,
                                                        std::string_view benutzer) {
    const std::string liste = baum.ordnerliste(benutzer);
    const auto namen = ordnerliste_lesen(liste);
    if (!namen) {
        // Only a list that is not there at all means a user without folders.
        if (dateisystem::datei_existiert(liste) || dateisystem::ordner_existiert(liste)) {
            return std::nullopt;
        }
        return std::vector<std::string>();
    }
    std::vector<std::string> ordner;
    std::set<std::string> gesehen;
    for (const std::string& name : *namen) {
        // Only a plain folder name may become part of a path: anything else could lead out of
        // the dream tree.
        if (ist_sicherer_name(name) && gesehen.insert(klein(name)).second) {
            ordner.push_back(name);
        }
    }
    return ordner;
}

std::string_view GelesenerTraum::titel() const {
    if (dateiname.size() > endung.size() &&
        gleich_ohne_fall(dateiname.substr(dateiname.size() - endung.size()), endung)) {
        return dateiname.substr(0, dateiname.size() - endung.size());
    }
    return dateiname;
}

std::string GelesenerTraum::klartext(Traumfeld welches) const {
    return decode(gespeicherter_wert(welches)).text;
}

Traumeintrag GelesenerTraum::eintrag() const {
    Traumeintrag eintrag;
    for (Traumfeld welches : alle_traumfelder) {
        feld(eintrag, welches) = klartext(welches);
    }
    return eintrag;
}

namespace {

// Files read by one thread at a time, and handed over together.
constexpr std::size_t stückgröße = 32;
// Pieces read ahead of the one handed over next. Bounds the memory that the reading threads fill
// while the calling thread is busy: a dream file holds at most seven values of 32,767 characters.
constexpr std::size_t vorlauf = 8;
constexpr int meiste_fäden = 8;

// The lines of one file taken as a dream file: lines 1 to 6 each a value, the description line 7
// and every further line joined, each value one the content codec can decode. The values are
// written one after the other into the piece's data, where they are handed over from.
class Traumzeilen {
  public:
    void neu(std::string& daten) {
        daten_ = &daten;
        anfang_ = daten.size();
        zeilen_ = 0;
        kaputt_ = false;
    }

    // False once the file can no longer be a dream file: the rest need not be read.
    bool zeile(std::optional<std::string_view> zeile) {
        // A line longer than the reader's limit is longer than any value can be.
        if (!zeile || !dekodierbar(*zeile)) {
            kaputt_ = true;
            return false;
        }
        if (zeilen_ < grenzen_.size()) {
            grenzen_[zeilen_] = daten_->size();
        } else if (daten_->size() - grenzen_.back() + zeile->size() > längster_text) {
            // The joined description would be too long to decode.
            kaputt_ = true;
            return false;
        }
        daten_->append(*zeile);
        ++zeilen_;
        return true;
    }

    // The file's values were all there: where each starts in the data, and where the last ends.
    std::optional<std::array<std::size_t, 8>> abschließen() {
        if (kaputt_ || zeilen_ < grenzen_.size()) {
            daten_->resize(anfang_);
            return std::nullopt;
        }
        std::array<std::size_t, 8> grenzen{};
        std::copy(grenzen_.begin(), grenzen_.end(), grenzen.begin());
        grenzen.back() = daten_->size();
        return grenzen;
    }

  private:
    std::string* daten_ = nullptr;
    std::size_t anfang_ = 0;
    std::array<std::size_t, 7> grenzen_{};
    std::size_t zeilen_ = 0;
    bool kaputt_ = false;
};

struct Ordnerarbeit {
    Ordnerarbeit(std::size_t n, dateisystem::Ordner o, std::vector<std::string> d)
        : nummer(n), ordner(std::move(o)), dateien(std::move(d)) {}

    std::size_t nummer;
    dateisystem::Ordner ordner;
    std::vector<std::string> dateien; // plain files, in the listing's order
};

struct Fund {
    std::size_t datei = 0;
    std::array<std::size_t, 8> grenzen{}; // where each value starts in `daten`, and the end
};

// A run of files of one folder. A folder's last piece ends it; a folder that is missing or
// cannot be read is one empty piece.
struct Stück {
    std::size_t ordner_nummer = 0;
    const Ordnerarbeit* ordner = nullptr;
    std::size_t von = 0;
    std::size_t bis = 0;
    bool ordnerende = false;
    bool fertig = false;
    std::string daten;
    std::vector<Fund> funde;
    long keine_träume = 0;
};

// A file found to be a dream file, as the reader hands it over.
void traum_füllen(GelesenerTraum& traum, const Stück& stück, const Fund& fund,
                  const std::vector<std::string>& ordner) {
    traum.ordner_nummer = stück.ordner_nummer;
    traum.ordner = ordner[stück.ordner_nummer];
    traum.datei_nummer = fund.datei;
    traum.dateiname = stück.ordner->dateien[fund.datei];
    for (std::size_t w = 0; w < traum.gespeichert.size(); ++w) {
        traum.gespeichert[w] = std::string_view(stück.daten)
                                   .substr(fund.grenzen[w], fund.grenzen[w + 1] - fund.grenzen[w]);
    }
}

// The reading of one thread: its buffers live as long as the thread reads.
class Dateileser {
  public:
    // `halt` is asked before each line: a huge file is left as soon as the reading stops.
    // `nebenher` is the reader's own, told the thread's number.
    Dateileser(std::function<bool()> halt, const Tagebuchleser& leser, int faden,
               const std::vector<std::string>& ordner)
        : halt_(std::move(halt)), empfänger_([this](std::optional<std::string_view> z) {
              return !halt_() && zeilen_.zeile(z);
          }),
          leser_(leser), faden_(faden), ordner_(ordner) {}

    void lesen(Stück& stück) {
        if (!stück.ordner) {
            return;
        }
        for (std::size_t i = stück.von; i < stück.bis && !halt_(); ++i) {
            zeilen_.neu(stück.daten);
            const bool gelesen = stück.ordner->ordner.zeilenweise_lesen(stück.ordner->dateien[i],
                                                                        längster_text, empfänger_);
            const auto grenzen = zeilen_.abschließen();
            if (halt_()) {
                break; // the file may not have been read to its end
            }
            if (!gelesen || !grenzen) {
                ++stück.keine_träume;
                continue;
            }
            stück.funde.push_back({i, *grenzen});
            if (leser_.nebenher) {
                // Now, while the piece's data holds still: the next file may move it.
                traum_füllen(traum_, stück, stück.funde.back(), ordner_);
                leser_.nebenher(traum_, faden_);
            }
        }
    }

  private:
    std::function<bool()> halt_;
    Traumzeilen zeilen_;
    dateisystem::Zeilenempfänger empfänger_;
    const Tagebuchleser& leser_;
    int faden_;
    const std::vector<std::string>& ordner_;
    GelesenerTraum traum_;
};

// One reading of the diary. The calling thread lists the folders, reads as one of the threads
// and hands the pieces over in order; helper threads read the pieces ahead of it.
class Durchgang {
  public:
    Durchgang(const Datenbaum& baum, std::string_view benutzer, const Tagebuchleser& leser,
              std::vector<std::string> ordner)
        : baum_(baum), benutzer_(benutzer), leser_(leser), ordner_(std::move(ordner)) {
        stand_.ordner_gesamt = static_cast<int>(ordner_.size());
    }

    ~Durchgang() { helfer_beenden(); }

    Tagebuchstand laufen() {
        const int fäden = std::clamp(leser_.fäden, 1, meiste_fäden);
        for (int i = 1; i < fäden; ++i) {
            helfer_.emplace_back([this, i] { helfen(i); });
        }
        // The calling thread may ask the caller's own question; the helpers see its answer.
        Dateileser eigener([this] { return stopp_.load(std::memory_order_relaxed) || abbrechen(); },
                           leser_, 0, ordner_);
        std::unique_lock sperre(m_);
        for (;;) {
            if (!stücke_.empty() && stücke_.front().fertig) {
                Stück stück = std::move(stücke_.front());
                stücke_.pop_front();
                ++erstes_;
                arbeit_.notify_all();
                sperre.unlock();
                if (!abgeben(stück)) {
                    stand_.abgebrochen = true;
                    break;
                }
                sperre.lock();
                continue;
            }
            const bool ordner_übrig = nächster_ordner_ < ordner_.size();
            const std::size_t ungenommen = erstes_ + stücke_.size() - nächstes_;
            if (ordner_übrig && ungenommen < 2 * static_cast<std::size_t>(fäden)) {
                sperre.unlock();
                if (abbrechen()) {
                    stand_.abgebrochen = true;
                    break;
                }
                auflisten(nächster_ordner_++);
                sperre.lock();
                continue;
            }
            if (nehmbar()) {
                Stück& stück = stücke_[nächstes_++ - erstes_];
                sperre.unlock();
                eigener.lesen(stück);
                sperre.lock();
                stück.fertig = true;
                continue;
            }
            if (!ordner_übrig && stücke_.empty()) {
                break;
            }
            // While a helper reads the next piece, a cancel is still seen soon.
            if (fertig_.wait_for(sperre, std::chrono::milliseconds(20)) ==
                std::cv_status::timeout) {
                sperre.unlock();
                if (abbrechen()) {
                    stand_.abgebrochen = true;
                    break;
                }
                sperre.lock();
            }
        }
        if (sperre.owns_lock()) {
            sperre.unlock();
        }
        helfer_beenden();
        return stand_;
    }

  private:
    bool nehmbar() const {
        return nächstes_ < erstes_ + stücke_.size() && nächstes_ < erstes_ + vorlauf;
    }

    bool abbrechen() const { return leser_.abbrechen && leser_.abbrechen(); }

    void helfen(int faden) {
        Dateileser leser([this] { return stopp_.load(std::memory_order_relaxed); }, leser_, faden,
                         ordner_);
        std::unique_lock sperre(m_);
        for (;;) {
            arbeit_.wait(sperre, [this] { return stopp_.load() || nehmbar(); });
            if (stopp_.load()) {
                return;
            }
            Stück& stück = stücke_[nächstes_++ - erstes_];
            sperre.unlock();
            leser.lesen(stück);
            sperre.lock();
            stück.fertig = true;
            fertig_.notify_one();
        }
    }

    void helfer_beenden() {
        {
            const std::lock_guard sperre(m_);
            stopp_.store(true);
        }
        arbeit_.notify_all();
        for (std::thread& helfer : helfer_) {
            helfer.join();
        }
        helfer_.clear();
    }

    // Lists the folder and queues its pieces; called without the lock, on the calling thread.
    void auflisten(std::size_t nummer) {
        auto ordner =
            dateisystem::Ordner::öffnen(baum_.traumordner_von(benutzer_, ordner_[nummer]));
        auto inhalt = ordner ? ordner->lesen() : std::nullopt;
        std::vector<Stück> neu;
        if (inhalt) {
            ++stand_.ordner_gelesen;
            std::vector<std::string> dateien;
            dateien.reserve(inhalt->einträge.size());
            for (auto& eintrag : inhalt->einträge) {
                if (eintrag.regulär && !eintrag.versteckt) {
                    dateien.push_back(std::move(eintrag.name));
                }
            }
            const Ordnerarbeit& arbeit =
                ordnerarbeiten_.emplace_back(nummer, std::move(*ordner), std::move(dateien));
            for (std::size_t von = 0; von < arbeit.dateien.size(); von += stückgröße) {
                Stück& stück = neu.emplace_back();
                stück.ordner_nummer = nummer;
                stück.ordner = &arbeit;
                stück.von = von;
                stück.bis = std::min(von + stückgröße, arbeit.dateien.size());
            }
        }
        if (neu.empty()) {
            neu.emplace_back().ordner_nummer = nummer;
        }
        neu.back().ordnerende = true;
        {
            const std::lock_guard sperre(m_);
            for (Stück& stück : neu) {
                stücke_.push_back(std::move(stück));
            }
        }
        arbeit_.notify_all();
    }

    // Hands the dreams of a piece over; false when the reading is to stop.
    bool abgeben(const Stück& stück) {
        GelesenerTraum traum;
        for (const Fund& fund : stück.funde) {
            if (abbrechen()) {
                return false;
            }
            traum_füllen(traum, stück, fund, ordner_);
            ++stand_.träume;
            ++stand_.dateien;
            if (leser_.traum) {
                leser_.traum(traum);
            }
        }
        stand_.dateien += stück.keine_träume;
        stand_.keine_träume += stück.keine_träume;
        if (stück.ordnerende) {
            ++stand_.ordner_fertig;
            // Folders end in order: the piece that ends one is the last that reads it.
            if (stück.ordner) {
                ordnerarbeiten_.pop_front();
            }
        }
        if (leser_.fortschritt) {
            leser_.fortschritt(stand_);
        }
        return !abbrechen();
    }

    const Datenbaum& baum_;
    std::string benutzer_;
    const Tagebuchleser& leser_;
    std::vector<std::string> ordner_;
    Tagebuchstand stand_;
    std::size_t nächster_ordner_ = 0;
    std::deque<Ordnerarbeit> ordnerarbeiten_; // touched by the calling thread alone

    std::mutex m_;
    std::condition_variable arbeit_; // a piece to read, or the end
    std::condition_variable fertig_; // a piece was read
    std::deque<Stück> stücke_;       // queued in order, handed over from the front
    std::size_t erstes_ = 0;         // the number of the front piece
    std::size_t nächstes_ = 0;       // the number of the first piece nobody reads yet
    std::atomic<bool> stopp_{false};
    std::vector<std::thread> helfer_;
};

} // namespace

Tagebuchstand tagebuch_lesen(const Datenbaum& baum, std::string_view benutzer,
                             const Tagebuchleser& leser) {
    auto ordner = tagebuch_ordner(baum, benutzer);
    if (!ordner) {
        Tagebuchstand stand;
        stand.ordnerliste_unlesbar = true;
        return stand;
    }
    Durchgang durchgang(baum, benutzer, leser, std::move(*ordner));
    return durchgang.laufen();
}

} // namespace velmora
