#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file-system layer: the operations the program needs, with the results of the Windows
// file system it was designed for. Paths and names are Windows-1252 text (platform/text.h);
// names are looked up without regard to letter case, and a name found that way is used under
// the spelling stored on disk. This is the only place that knows the real file system.
namespace velmora::dateisystem {

// Separator of the paths that the program builds by concatenation.
inline constexpr char trenner = '/';

struct Eintrag {
    std::string name; // as stored, in Windows-1252
    bool ist_ordner = false;
    bool versteckt = false;   // a name starting with "." counts as hidden here
    bool verknüpfung = false; // a symbolic link (to a folder, ist_ordner is true as well)
};

// The real path of a program path: each component under its stored spelling where one matches
// without regard to case; components that do not exist stay as given.
std::filesystem::path auflösen(std::string_view pfad);

bool datei_existiert(std::string_view pfad);
bool ordner_existiert(std::string_view pfad);

// Makes one folder. Fails when it exists (in any letter case) or its parent is missing.
bool ordner_erstellen(std::string_view pfad);

// Removes a folder with all it holds. Without force a read-only file (no write permission)
// is kept and the call fails, after removing what it could; with force everything goes.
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

// The last component of an existing file's path as stored.
std::optional<std::string> gespeicherter_name(std::string_view pfad);

// The entries of a folder in a stable order (letter case ignored, as the Windows listing gives
// them); nullopt when the folder cannot be listed. "." and ".." are not delivered. A stored name
// that has no Windows-1252 form cannot be one of ours and is left out.
std::optional<std::vector<Eintrag>> ordner_auflisten(std::string_view pfad);

// The whole content of a file; nullopt when it is missing or unreadable.
std::optional<std::string> datei_lesen(std::string_view pfad);

// Writes a file whole and atomically: a temporary file in the same folder is renamed over the
// target, so a crash leaves the old or the new content. Fails when the folder is missing or the
// target is read-only, or when the disk takes not all of it; the target then keeps its old content.
bool datei_schreiben(std::string_view pfad, std::string_view inhalt);

// A read-only marker for tests and for the force flags: takes the write permission away.
bool schreibschutz_setzen(std::string_view pfad, bool an);

// The folder that holds the running program, in Windows-1252, without a closing separator.
std::string programmordner();

// True for a name that stays one entry of its folder when a path is built from it: not empty, not
// "." or "..", and no separator of either kind (a stored name may hold a backslash, which the
// program's paths would take apart). Names found on disk pass this before a path is built.
bool ist_einzelner_name(std::string_view name);

// Receives the lines of a file in order: the text without its line end, or nullopt for a line
// longer than the reader's limit, whose text is not kept. Returns false to stop reading.
using Zeilenempfänger = std::function<bool(std::optional<std::string_view> zeile)>;

// A folder held open, so that many of its files are read by their stored names without the path
// being looked up again for each. Nothing is opened through a link.
class OffenerOrdner {
  public:
    // nullopt when the path is no folder or is a link.
    static std::optional<OffenerOrdner> öffnen(std::string_view pfad);

    OffenerOrdner(OffenerOrdner&& anderer) noexcept;
    OffenerOrdner& operator=(OffenerOrdner&& anderer) noexcept;
    ~OffenerOrdner();

    // Reads the entry `name` (a stored name, ist_einzelner_name) line by line: a line ends at
    // CR LF, CR or LF, as the record-file reader takes them. Only a regular file is read: a link,
    // a folder, a pipe or a device gives false at once, so nothing can stall the reader. Lines
    // longer than `längste` are handed over as nullopt, so a file of any size takes little
    // memory. False when the entry was not read to its end or to the stop the receiver asked for.
    bool zeilenweise_lesen(std::string_view name, std::size_t längste,
                           const Zeilenempfänger& zeile) const;

  private:
    explicit OffenerOrdner(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace velmora::dateisystem
