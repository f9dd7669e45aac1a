#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The file-system layer: the operations the program needs, with the results of the Windows
// file system it was designed for. Paths and names are Windows-1252 text (platform/text.h) joined
// by `trenner`; names are looked up without regard to letter case, and a name found that way is
// used under the spelling stored on disk. This is the only place that knows the real file system.
//
// A program path starts at an anchor: the program folder (or a test's stand-in for it). The
// anchor is the file system's own path, kept as it is, so its names need no Windows-1252 form.
// Below an anchor no link is ever followed: a path through a link leads nowhere, and a link at
// the end of a path is neither read nor written, only removed. A name is always one component:
// only `trenner` separates, so a stored name holding a backslash stays one name.
namespace velmora::dateisystem {

// Separator of the paths that the program builds by concatenation.
inline constexpr char trenner = '/';

struct Eintrag {
    std::string name;         // as stored, in Windows-1252
    bool ist_ordner = false;  // a folder, or a link that leads to one
    bool versteckt = false;   // a name starting with "." counts as hidden here
    bool verknüpfung = false; // a symbolic link
    bool regulär = false;     // a plain file, not a link
};

// Makes `ordner` an anchor and gives the Windows-1252 text that program paths below it start
// with. Where a name of the anchor has no Windows-1252 form, the text shows "?" in its place; the
// layer still finds the real folder by that text. A path belongs to an anchor when it starts with
// the anchor's text byte for byte: above the data tree, names are the file system's own and are
// never matched without regard to case. Each anchor has a text of its own: a folder whose text
// another folder's anchor holds already gets "|2", "|3" ... after it.
std::string anker_setzen(const std::filesystem::path& ordner);

// The path with every name below its anchor in lower case, the anchor's text as it is; a path
// under no anchor in lower case whole.
std::string klein_unter_anker(std::string_view pfad);

// The folder that holds the running program, as an anchor, without a closing separator.
std::string programmordner();

// The real path of a program path: each component under its stored spelling where one matches
// without regard to case; components that do not exist stay as given. Empty when the path leads
// through a link below its anchor or through a missing folder.
std::filesystem::path auflösen(std::string_view pfad);

// A plain file, or a folder; a link is neither, wherever it points.
bool datei_existiert(std::string_view pfad);
bool ordner_existiert(std::string_view pfad);

// Makes one folder, for the owner only. Fails when it exists (in any letter case) or its parent
// is missing.
bool ordner_erstellen(std::string_view pfad);

// Makes one folder of the machine, outside every anchor, for the owner only from its first
// moment on. Fails when an entry of that name exists (`fehler` then is file_exists), whatever it
// is, or when the parent is missing or not writable.
bool eigenen_ordner_anlegen(const std::filesystem::path& pfad, std::error_code& fehler);

// Removes a folder with all it holds, never entering a link (a link inside goes, what it leads
// to stays). Without force a read-only file (no write permission) is kept and the call fails,
// after removing what it could; with force everything goes. A path that names a link removes
// just the link.
bool ordner_löschen(std::string_view pfad, bool erzwingen);

// Without force, like ordner_löschen, but the entry `zuletzt` (a stored name in the folder
// itself) goes only once everything else in the folder is gone, also entries whose stored names
// have no Windows-1252 form; if anything stays, `zuletzt` stays with it.
bool ordner_löschen_zuletzt(std::string_view pfad, std::string_view zuletzt);

// Removes one file; without force a read-only file is refused.
bool datei_löschen(std::string_view pfad, bool erzwingen);

// Gives a file a new name in its folder. Never replaces: fails when the new name exists in any
// letter case (a change of letter case of the same file is allowed), when the old file is
// missing, or when the new path leads out of the file's folder.
bool datei_umbenennen(std::string_view alt, std::string_view neu);

// The same for a folder: it moves whole under its new name, never onto an existing entry.
bool ordner_umbenennen(std::string_view alt, std::string_view neu);

// The last component of an existing file's path as stored.
std::optional<std::string> gespeicherter_name(std::string_view pfad);

// The entries of a folder in a stable order (letter case ignored, as the Windows listing gives
// them); nullopt when the folder cannot be listed. "." and ".." are not delivered, nor the
// temporary files of our writes. A stored name that has no Windows-1252 form, or that holds a
// backslash, cannot be one of ours and is left out.
std::optional<std::vector<Eintrag>> ordner_auflisten(std::string_view pfad);

// Why a read gave no content.
enum class Lesefehler {
    fehlt,    // no plain file there: nothing, a folder, a link, a pipe or a device
    unlesbar, // a plain file that could not be read
    zu_groß,  // larger than the reader's bound; nothing of it was read
};

// A file's content read whole, or why it was not.
struct Gelesen {
    std::string inhalt;
    std::optional<Lesefehler> fehler;

    explicit operator bool() const { return !fehler.has_value(); }
};

// The whole content of a plain file of at most `höchstens` bytes. Each reader passes the largest
// file of its kind that the program writes: a larger one is damaged or foreign, and reading it
// whole could take more memory than the machine has.
Gelesen datei_lesen(std::string_view pfad, std::size_t höchstens);

// Writes a file whole and atomically: a temporary file in the same folder is renamed over the
// target and the folder synced, so a crash or a power cut leaves the old or the new content. A
// new file is for the owner only; an existing one keeps its permissions. Fails when the folder is
// missing or the target is read-only, a link or a folder, or when the disk takes not all of it;
// the target then keeps its old content.
bool datei_schreiben(std::string_view pfad, std::string_view inhalt);

struct Ort;

// A file's place, looked up once: the open folder that holds it and its name there. Work that
// checks a file and then reads or writes it needs no second lookup, which in a large folder means
// a second reading of the whole folder.
class Dateiort {
  public:
    // nullopt when the folder part is missing or leads through a link below the anchor.
    static std::optional<Dateiort> suchen(std::string_view pfad);
    Dateiort(Dateiort&&) noexcept;
    Dateiort& operator=(Dateiort&&) noexcept;
    ~Dateiort();

    // Whether a plain file stands there.
    bool existiert() const;
    // As datei_lesen() and datei_schreiben().
    Gelesen lesen(std::size_t höchstens) const;
    bool schreiben(std::string_view inhalt) const;
    // As datei_löschen(pfad, true).
    bool löschen() const;

  private:
    explicit Dateiort(std::unique_ptr<Ort> ort);
    std::unique_ptr<Ort> ort_;
};

// A read-only marker for tests and for the force flags: takes the write permission away.
bool schreibschutz_setzen(std::string_view pfad, bool an);

// A fresh name for a temporary file or folder of this program, hidden from every list; what a
// killed run leaves under such a name, zwischendateien_aufräumen() removes.
std::string neuer_zwischenname();

// Whether a stored name is one of the temporary files or folders of our writes.
bool ist_zwischendatei(std::string_view name);

// Removes the temporary files and folders that a program no longer running left below `ordner`
// (a kill or a power cut between writing and renaming). Links are not entered.
void zwischendateien_aufräumen(std::string_view ordner);

// True for a name that stays one entry of its folder when a path is built from it: not empty, not
// "." or "..", and no separator of either kind, no NUL. Names found on disk pass this before a
// path is built from them.
bool ist_einzelner_name(std::string_view name);

} // namespace velmora::dateisystem
