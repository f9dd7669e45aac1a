#pragma once

#include "session/program_state.h"
#include "store/dream_file.h"

#include <optional>
#include <string_view>

// The entry-field buffers of the program state carry a dream's seven encoded fields between the
// editor and its dream file, in both directions.
namespace velmora {

// Encodes the seven fields into the buffers. All or nothing: on a failure the buffers keep what
// they held.
std::optional<Kodierfehler> eintrag_kodieren(const Traumeintrag& eintrag, Programmzustand& zustand);

// Writes the seven buffers as the dream file at `pfad`; false when it could not be written.
bool traumdatei_schreiben(std::string_view pfad, const Programmzustand& zustand);
bool traumdatei_schreiben(const dateisystem::Dateiort& ort, const Programmzustand& zustand);

// Takes the encoded fields of a dream file that was read into the buffers.
void puffer_füllen(Programmzustand& zustand, const Traumeintrag& gespeichert);

} // namespace velmora
