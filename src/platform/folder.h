#pragma once

#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/fingerprint_set.h"
#include "platform/line_splitter.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Folders opened once for long work: a walk reads each folder once and reaches its sub-folders
// through the open folder, and a pass renames many files of a folder without resolving a path or
// reading the folder again for each of them.
namespace velmora::dateisystem {

class Ordner {
  public:
    // nullopt when the path names no folder (a link below an anchor names none).
    static std::optional<Ordner> öffnen(std::string_view pfad);

    struct Inhalt {
        std::vector<Eintrag> einträge; // sorted as ordner_auflisten sorts
        // Files under names that we could never have written (no Windows-1252 form, or a
        // backslash), counted also inside folders of such names; they are not in `einträge`.
        int fremde_dateien = 0;
    };
    std::optional<Inhalt> lesen() const;

    // The sub-folder of a listed entry; nullopt for a link or what is no folder.
    std::optional<Ordner> unterordner(const Eintrag& eintrag) const;

    // The stored names of many entries (letter case ignored: the exact name when it exists, else
    // the smallest match), in the order asked, nullopt where there is none. The folder is read
    // once for all of them, and only when a name is not there exactly and a large folder kept
    // from an earlier reading cannot rule it out.
    std::vector<std::optional<std::string>>
    namen_finden(const std::vector<std::string>& namen) const;

    // The entry `name` (a stored name) read whole when it is a plain file of at most `höchstens`
    // bytes, as datei_lesen().
    Gelesen datei_lesen(std::string_view name, std::size_t höchstens) const;

    // Reads the entry `name` (a stored name, ist_einzelner_name) line by line, as the record-file
    // reader cuts lines. Only a plain file is read: a link, a folder, a pipe or a device gives
    // false at once, without being opened, so nothing can stall the reader. Lines longer than
    // `längste` are handed over as nullopt, so a file of any size takes little memory. False when
    // the entry was not read to its end or to the stop the receiver asked for.
    bool zeilenweise_lesen(std::string_view name, std::size_t längste,
                           const Zeilenempfänger& zeile) const;

  private:
    Ordner(Deskriptor fd, bool verankert) : fd_(std::move(fd)), verankert_(verankert) {}

    Deskriptor fd_;
    bool verankert_ = true;
};

class Umbenennordner {
  public:
    // nullopt when the path names no folder that can be read.
    static std::optional<Umbenennordner> öffnen(std::string_view pfad);

    Umbenennordner(Umbenennordner&&) = default;
    Umbenennordner& operator=(Umbenennordner&&) = default;
    // Syncs the folder when a name in it changed, so that a power cut cannot bring old names back.
    ~Umbenennordner();

    // Gives the plain file `name` (letter case ignored; its stored name is used) the name that
    // `umwandeln` makes of its stored name, in this folder. Never replaces: false when there is
    // no such file, `umwandeln` gives nothing, another entry holds the new name in any letter
    // case, the new name is no single name (a separator of either kind, "." or "..", NUL) or the
    // rename fails.
    using Umwandlung = std::function<std::optional<std::string>(std::string_view gespeichert)>;
    bool umbenennen(std::string_view name, const Umwandlung& umwandeln);

  private:
    // The stored name of the plain file `name` (letter case ignored); nullopt when there is none.
    std::optional<std::string> datei(std::string_view name) const;
    bool umbenennen_nativ(std::string_view alt, const std::string& alt_nativ, std::string_view neu);

    explicit Umbenennordner(Deskriptor fd) : fd_(std::move(fd)) {}

    Deskriptor fd_;
    Fingerabdrücke dateien_;   // the stored names of plain files, byte for byte
    Fingerabdrücke ohne_fall_; // every name of the folder, letter case ignored
    bool geändert_ = false;
};

} // namespace velmora::dateisystem
