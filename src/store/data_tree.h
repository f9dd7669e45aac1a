#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The data tree in the folder that holds it: beside the program file, or in the user's data folder
// for an installed program (platform/data_folder.h). Paths are built by concatenation of
// Windows-1252 names; every name that comes from a user passes ist_sicherer_name() before it gets
// here.
namespace velmora {

class Datenbaum {
  public:
    explicit Datenbaum(std::string datenordner);

    std::string datenwurzel() const;
    std::string benutzerordner(std::string_view benutzer) const;
    std::string profildatei(std::string_view benutzer) const;
    std::string ordnerliste(std::string_view benutzer) const;
    // The draft of the entry the user had not saved when his last run ended (store/draft_file.h).
    std::string entwurfsdatei(std::string_view benutzer) const;
    std::string traumordner(std::string_view benutzer) const;
    std::string statistikordner(std::string_view benutzer) const;
    std::string bilderordner(std::string_view benutzer) const;
    std::string traumordner_von(std::string_view benutzer, std::string_view ordner) const;
    std::string traumdatei(std::string_view benutzer, std::string_view ordner,
                           std::string_view titel) const;
    std::string statistikdatei(std::string_view benutzer, std::string_view datum) const;
    // `dateiname` with its ".exe", as the library's list holds it.
    std::string bilddatei(std::string_view benutzer, std::string_view dateiname) const;

  private:
    std::string datenordner_;
};

inline constexpr std::string_view endung = ".exe";

// The path of the entry `name` in the folder `ordner`.
std::string datei_im_ordner(std::string_view ordner, std::string_view name);

// True for a name that is one plain folder or file name and nothing more: not empty, not "." or
// "..", no separator, control or reserved character (: * ? " < > |), no blank or dot at either
// end, and short enough for the file system. Names from users pass this before any path is built.
bool ist_sicherer_name(std::string_view name);

// True when the cloaked form of a dream file name is a name the file system can hold as well:
// every character must survive the name codec, and on disk a cloaked character takes two bytes.
// A dream file that fails this would keep its readable name after every logout.
bool ist_tarnbarer_dateiname(std::string_view dateiname);

// The longest title of the editor's title rule whose dream file can be cloaked.
inline constexpr std::size_t längster_titel = 255 / 2 - endung.size();

// A date may be empty (its statistics file is then ".exe"), else it must be a plain file name:
// the date combo boxes are editable, and a typed "/" or ".." must never reach a path.
bool ist_sicheres_datum(std::string_view datum);

// A user name must also not be "Ordner": its profile file would be the folder list.
bool ist_gültiger_benutzername(std::string_view name);

} // namespace velmora
