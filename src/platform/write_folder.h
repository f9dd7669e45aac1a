#pragma once

#include "platform/file_descriptor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::dateisystem {

// A folder the program has just made and alone writes into, such as an export. Each file is
// written whole under a hidden temporary name and then given its own name, which must be new:
// nothing is ever replaced. Nothing else stands in the folder, so no name is looked up without
// regard to case, and no file is synced by itself: synchronisieren() brings all of them to the
// disk at once.
class Schreibordner {
  public:
    // The folder at `pfad`, the file system's own path; nullopt when it is no folder or a link.
    static std::optional<Schreibordner> öffnen(const std::filesystem::path& pfad);

    // Makes the new sub-folder `name` (a name as stored, one component), for the owner only.
    std::optional<Schreibordner> unterordner_anlegen(const std::string& name) const;

    // Writes the new file `name` (as stored, one component) whole. False when the name is taken
    // or the disk takes not all of it; nothing of the file stays then.
    bool schreiben(const std::string& name, std::string_view inhalt) const;

    // Brings everything written on the folder's file system to the disk: before the user is told
    // that the export is complete. False when the disk reports a failed write.
    bool synchronisieren() const;

    // Removes the temporary files of our writes that stand in the folder, as a write stopped
    // half-way leaves them.
    void zwischendateien_entfernen() const;

  private:
    explicit Schreibordner(Deskriptor fd) : fd_(std::move(fd)) {}

    Deskriptor fd_;
};

} // namespace velmora::dateisystem
