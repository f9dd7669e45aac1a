#include "platform/file_system.h"

#include "platform/text.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace velmora::dateisystem {
namespace {

std::vector<std::string> zerlegen(std::string_view pfad) {
    std::vector<std::string> teile;
    std::string teil;
    for (char c : pfad) {
        if (c == trenner || c == '\\') {
            teile.push_back(std::move(teil));
            teil.clear();
        } else {
            teil += c;
        }
    }
    teile.push_back(std::move(teil));
    return teile;
}

bool vorhanden(const fs::path& p) {
    std::error_code fehler;
    return fs::exists(fs::symlink_status(p, fehler));
}

// The stored entry of `ordner` whose name equals `name` without regard to case; the smallest such
// name when there are several, so that the choice does not depend on the listing order.
std::optional<fs::path> suchen_ohne_fall(const fs::path& ordner, std::string_view name) {
    std::error_code fehler;
    fs::directory_iterator it(ordner, fehler);
    if (fehler) {
        return std::nullopt;
    }
    std::optional<fs::path> treffer;
    for (const auto& eintrag : it) {
        auto gespeichert = aus_dateisystem(eintrag.path().filename().native());
        if (gespeichert && gleich_ohne_fall(*gespeichert, name)) {
            if (!treffer || eintrag.path() < *treffer) {
                treffer = eintrag.path();
            }
        }
    }
    return treffer;
}

bool schreibgeschützt(const fs::path& p) {
    std::error_code fehler;
    auto status = fs::symlink_status(p, fehler);
    return !fehler && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool löschen_ohne_zwang(const fs::path& ordner);

// Depth first, so that whatever can go is gone and a read-only file keeps its folders. True when
// nothing but `ausnahme` is left in the folder.
bool inhalt_löschen(const fs::path& ordner, const fs::path& ausnahme) {
    std::error_code fehler;
    std::vector<fs::path> inhalt;
    for (auto it = fs::directory_iterator(ordner, fehler);
         !fehler && it != fs::directory_iterator(); it.increment(fehler)) {
        inhalt.push_back(it->path());
    }
    if (fehler) {
        return false;
    }
    bool alles_weg = true;
    for (const auto& p : inhalt) {
        if (p == ausnahme) {
            continue;
        }
        if (fs::is_directory(fs::symlink_status(p, fehler))) {
            alles_weg = löschen_ohne_zwang(p) && alles_weg;
        } else if (schreibgeschützt(p) || !fs::remove(p, fehler)) {
            alles_weg = false;
        }
    }
    return alles_weg;
}

bool löschen_ohne_zwang(const fs::path& ordner) {
    std::error_code fehler;
    return inhalt_löschen(ordner, {}) && !schreibgeschützt(ordner) && fs::remove(ordner, fehler);
}

// Windows deletes read-only folders with force; here a folder without write permission keeps
// its entries, so each real folder below gets the permission back first. A linked folder is not
// entered: what it leads to is not ours to change.
void schreibrecht_zurückgeben(const fs::path& ordner) {
    constexpr auto rechte = fs::perms::owner_all;
    std::error_code fehler;
    fs::permissions(ordner, rechte, fs::perm_options::add, fehler);
    for (auto it = fs::recursive_directory_iterator(ordner, fehler);
         !fehler && it != fs::recursive_directory_iterator(); it.increment(fehler)) {
        if (fs::is_directory(it->symlink_status(fehler))) {
            fs::permissions(it->path(), rechte, fs::perm_options::add, fehler);
        }
    }
}

// A new, empty file beside the target for an atomic write, with a hidden name that no dream
// list shows; nullopt when the folder takes no new file.
std::optional<std::pair<fs::path, int>> zwischendatei_anlegen(const fs::path& ordner) {
    static unsigned zähler = 0;
    for (int versuch = 0; versuch < 100; ++versuch) {
        fs::path pfad = ordner / (".velmora_" + std::to_string(::getpid()) + "_" +
                                  std::to_string(zähler++) + ".tmp");
        const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return std::pair{std::move(pfad), fd};
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool alles_schreiben(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t geschrieben = ::write(fd, inhalt.data(), inhalt.size());
        if (geschrieben < 0 && errno == EINTR) {
            continue;
        }
        if (geschrieben <= 0) {
            return false;
        }
        inhalt.remove_prefix(static_cast<std::size_t>(geschrieben));
    }
    return true;
}

} // namespace

fs::path auflösen(std::string_view pfad) {
    auto teile = zerlegen(pfad);
    fs::path aktuell;
    std::size_t i = 0;
    if (!teile.empty() && teile[0].empty() && teile.size() > 1) {
        aktuell = "/";
        i = 1;
    } else {
        aktuell = ".";
    }
    bool gefunden = true;
    for (; i < teile.size(); ++i) {
        const auto& teil = teile[i];
        if (teil.empty() || teil == ".") {
            continue;
        }
        if (teil == "..") {
            aktuell = aktuell.parent_path();
            continue;
        }
        fs::path genau = aktuell / zu_dateisystem(teil);
        if (!gefunden || vorhanden(genau)) {
            aktuell = genau;
            continue;
        }
        if (auto treffer = suchen_ohne_fall(aktuell, teil)) {
            aktuell = *treffer;
        } else {
            aktuell = genau;
            gefunden = false;
        }
    }
    return aktuell;
}

bool datei_existiert(std::string_view pfad) {
    std::error_code fehler;
    return fs::is_regular_file(auflösen(pfad), fehler);
}

bool ordner_existiert(std::string_view pfad) {
    std::error_code fehler;
    return fs::is_directory(auflösen(pfad), fehler);
}

bool ordner_erstellen(std::string_view pfad) {
    auto ziel = auflösen(pfad);
    if (vorhanden(ziel)) {
        return false;
    }
    std::error_code fehler;
    return fs::create_directory(ziel, fehler) && !fehler;
}

bool ordner_löschen(std::string_view pfad, bool erzwingen) {
    auto ziel = auflösen(pfad);
    std::error_code fehler;
    if (!fs::is_directory(fs::symlink_status(ziel, fehler))) {
        return false;
    }
    if (!erzwingen) {
        return löschen_ohne_zwang(ziel);
    }
    schreibrecht_zurückgeben(ziel);
    auto entfernt = fs::remove_all(ziel, fehler);
    return !fehler && entfernt != static_cast<std::uintmax_t>(-1);
}

bool ordner_löschen_zuletzt(std::string_view pfad, std::string_view zuletzt) {
    auto ziel = auflösen(pfad);
    std::error_code fehler;
    if (!fs::is_directory(fs::symlink_status(ziel, fehler))) {
        return false;
    }
    return inhalt_löschen(ziel, ziel / zu_dateisystem(zuletzt)) && löschen_ohne_zwang(ziel);
}

bool datei_löschen(std::string_view pfad, bool erzwingen) {
    auto ziel = auflösen(pfad);
    std::error_code fehler;
    if (!fs::is_regular_file(fs::symlink_status(ziel, fehler))) {
        return false;
    }
    if (!erzwingen && schreibgeschützt(ziel)) {
        return false;
    }
    return fs::remove(ziel, fehler) && !fehler;
}

bool datei_umbenennen(std::string_view alt, std::string_view neu) {
    auto quelle = auflösen(alt);
    std::error_code fehler;
    if (!fs::is_regular_file(fs::symlink_status(quelle, fehler))) {
        return false;
    }
    auto neu_teile = zerlegen(neu);
    const std::string& neuer_name = neu_teile.back();
    if (neuer_name.empty() || neuer_name == "." || neuer_name == ".." ||
        neuer_name.find('\0') != std::string::npos) {
        return false;
    }
    auto ordner = auflösen(neu.substr(0, neu.size() - neuer_name.size()));
    // A name converted by the name codec can hold separators and ".."; the file must not leave
    // its folder through it.
    if (ordner != quelle.parent_path()) {
        return false;
    }
    fs::path ziel = ordner / zu_dateisystem(neuer_name);
    // Windows finds an existing name in any letter case and refuses it; only a change of the
    // letter case of the file itself passes.
    if (auto vorhandenes = suchen_ohne_fall(ordner, neuer_name)) {
        if (!fs::equivalent(*vorhandenes, quelle, fehler)) {
            return false;
        }
    }
    // renameat2 with RENAME_NOREPLACE: plain rename() would silently replace a file that
    // appeared meanwhile.
    if (::renameat2(AT_FDCWD, quelle.c_str(), AT_FDCWD, ziel.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == EEXIST && fs::equivalent(ziel, quelle, fehler)) {
        // Letter case only, on a file system that ignores case itself.
        return ::rename(quelle.c_str(), ziel.c_str()) == 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // File systems without RENAME_NOREPLACE: link() refuses an existing target as well.
    if (::link(quelle.c_str(), ziel.c_str()) != 0) {
        return false;
    }
    return ::unlink(quelle.c_str()) == 0;
}

std::optional<std::string> gespeicherter_name(std::string_view pfad) {
    auto ziel = auflösen(pfad);
    std::error_code fehler;
    if (!fs::is_regular_file(fs::symlink_status(ziel, fehler))) {
        return std::nullopt;
    }
    return aus_dateisystem(ziel.filename().native());
}

std::optional<std::vector<Eintrag>> ordner_auflisten(std::string_view pfad) {
    auto ordner = auflösen(pfad);
    std::error_code fehler;
    fs::directory_iterator it(ordner, fehler);
    if (fehler) {
        return std::nullopt;
    }
    std::vector<Eintrag> einträge;
    for (; it != fs::directory_iterator(); it.increment(fehler)) {
        if (fehler) {
            return std::nullopt;
        }
        auto name = aus_dateisystem(it->path().filename().native());
        if (!name) {
            continue;
        }
        Eintrag eintrag;
        eintrag.name = std::move(*name);
        eintrag.ist_ordner = it->is_directory(fehler);
        eintrag.verknüpfung = it->is_symlink(fehler);
        eintrag.versteckt = !eintrag.name.empty() && eintrag.name.front() == '.';
        einträge.push_back(std::move(eintrag));
    }
    std::sort(einträge.begin(), einträge.end(), [](const Eintrag& a, const Eintrag& b) {
        auto ga = gross(a.name);
        auto gb = gross(b.name);
        return ga != gb ? ga < gb : a.name < b.name;
    });
    return einträge;
}

std::optional<std::string> datei_lesen(std::string_view pfad) {
    auto ziel = auflösen(pfad);
    std::error_code fehler;
    if (!fs::is_regular_file(ziel, fehler)) {
        return std::nullopt;
    }
    std::ifstream datei(ziel, std::ios::binary);
    if (!datei) {
        return std::nullopt;
    }
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    if (datei.bad()) {
        return std::nullopt;
    }
    return std::move(inhalt).str();
}

bool datei_schreiben(std::string_view pfad, std::string_view inhalt) {
    auto ziel = auflösen(pfad);
    std::error_code fehler;
    if (fs::is_directory(ziel, fehler) || (vorhanden(ziel) && schreibgeschützt(ziel))) {
        return false;
    }
    auto zwischen = zwischendatei_anlegen(ziel.parent_path());
    if (!zwischen) {
        return false;
    }
    auto& [zwischenpfad, fd] = *zwischen;
    // An existing file keeps its permissions, as it would if it were written in place.
    struct stat bisher {};
    bool gelungen = ::stat(ziel.c_str(), &bisher) != 0 || ::fchmod(fd, bisher.st_mode & 07777) == 0;
    // A full disk must show here, before the old content is replaced: every byte written, and
    // on the disk, or the target stays as it was.
    gelungen = gelungen && alles_schreiben(fd, inhalt) && ::fsync(fd) == 0;
    gelungen = ::close(fd) == 0 && gelungen;
    gelungen = gelungen && ::rename(zwischenpfad.c_str(), ziel.c_str()) == 0;
    if (!gelungen) {
        ::unlink(zwischenpfad.c_str());
    }
    return gelungen;
}

bool schreibschutz_setzen(std::string_view pfad, bool an) {
    std::error_code fehler;
    fs::permissions(auflösen(pfad),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    an ? fs::perm_options::remove : fs::perm_options::add, fehler);
    return !fehler;
}

std::string programmordner() {
    auto ordner = QCoreApplication::applicationDirPath().toStdString();
    return aus_dateisystem(ordner).value_or(ordner);
}

} // namespace velmora::dateisystem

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

// Cuts what is read into lines as the record-file reader does. A line that runs across two reads
// is gathered, but never beyond `längste` characters.
class Zeilenteiler {
  public:
    Zeilenteiler(std::size_t längste, const Zeilenempfänger& empfänger)
        : längste_(längste), empfänger_(empfänger) {}

    // False when the receiver asked to stop.
    bool weiter(std::string_view stück) {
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

    // A last line without a line end.
    void schluss() {
        if (offen_) {
            abgeben({});
        }
    }

  private:
    void sammeln(std::string_view teil) {
        offen_ = true;
        if (zu_lang_ || angefangen_.size() + teil.size() > längste_) {
            zu_lang_ = true;
            angefangen_.clear();
            return;
        }
        angefangen_ += teil;
    }

    bool abgeben(std::string_view teil) {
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

    std::size_t längste_;
    const Zeilenempfänger& empfänger_;
    std::string angefangen_;
    bool offen_ = false;   // a line has begun in an earlier read
    bool zu_lang_ = false; // ... and has grown beyond the limit
    bool nach_cr_ = false; // the last read ended in CR: a LF at the start of the next belongs to it
};

} // namespace

bool ist_einzelner_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<OffenerOrdner> OffenerOrdner::öffnen(std::string_view pfad) {
    const int fd = ::open(auflösen(pfad).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    return OffenerOrdner(fd);
}

OffenerOrdner::OffenerOrdner(OffenerOrdner&& anderer) noexcept
    : fd_(std::exchange(anderer.fd_, -1)) {}

OffenerOrdner& OffenerOrdner::operator=(OffenerOrdner&& anderer) noexcept {
    if (this != &anderer) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(anderer.fd_, -1);
    }
    return *this;
}

OffenerOrdner::~OffenerOrdner() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool OffenerOrdner::zeilenweise_lesen(std::string_view name, std::size_t längste,
                                      const Zeilenempfänger& zeile) const {
    if (fd_ < 0 || !ist_einzelner_name(name)) {
        return false;
    }
    // Without O_NONBLOCK the open of a pipe would wait for a writer; the type is checked on the
    // opened file, so nothing can be swapped in between.
    const int fd = ::openat(fd_, zu_dateisystem(name).c_str(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat art {};
    bool gelungen = ::fstat(fd, &art) == 0 && S_ISREG(art.st_mode);
    Zeilenteiler teiler(längste, zeile);
    std::array<char, 65536> puffer;
    while (gelungen) {
        const ssize_t gelesen = ::read(fd, puffer.data(), puffer.size());
        if (gelesen < 0 && errno == EINTR) {
            continue;
        }
        if (gelesen <= 0) {
            gelungen = gelesen == 0;
            if (gelungen) {
                teiler.schluss();
            }
            break;
        }
        if (!teiler.weiter(std::string_view(puffer.data(), static_cast<std::size_t>(gelesen)))) {
            break;
        }
    }
    ::close(fd);
    return gelungen;
}

} // namespace velmora::dateisystem
