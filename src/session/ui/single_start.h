#pragma once

#include "platform/dialogs.h"
#include "platform/program_lock.h"

#include <filesystem>
#include <optional>

namespace velmora {

// Takes the data root in `datenordner` for this run of Velmora. When another Velmora holds it,
// that one is called to bring its windows to the front and this start ends without a word; where
// no answer comes, the user reads "Velmora läuft bereits.". nullopt: this start ends. The lock
// lasts as long as the returned object.
std::optional<dateisystem::Programmsperre> allein_starten(const std::filesystem::path& datenordner,
                                                          Dialoge& dialoge);

// Brings this program's windows to the front, the one that takes input last and active: what a
// second start asks of the running program.
void fenster_nach_vorn();

} // namespace velmora
