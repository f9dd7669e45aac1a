#pragma once

#include "session/program_state.h"
#include "store/data_tree.h"
#include "store/day_statistics.h"
#include "store/dream_entry.h"
#include "store/dream_file.h"

#include <functional>
#include <optional>

// Storing one entry: the dream file under the current user, folder and title, and for a new file
// the day statistics of its date. Every check runs before the first byte is written.
namespace velmora {

struct Speicherfehler {
    enum class Art {
        kodierung,           // see `kodierung`
        unsicherer_benutzer, // the current user's name cannot be part of a path
        unsicherer_ordner,   // likewise the folder
        unsicherer_titel,    // likewise the title
        untarnbarer_titel,   // the dream file could not be cloaked at logout
        unsicheres_datum,    // the date cannot be a file name
        ordner_fehlt,        // the dream folder is not there
        statistikordner_fehlt,
        statistik,           // see `statistik`
        schreiben,           // the dream file could not be written
        statistik_schreiben, // the day statistics could not be written; the new dream file is gone
    };
    Art art;
    std::optional<Kodierfehler> kodierung;
    std::optional<StatistikFehler> statistik;
};

enum class Speicherausgang {
    neu_geschrieben, // a new dream file, counted in the day statistics
    überschrieben,   // an existing file replaced; the statistics untouched
    nicht_überschrieben,
    abgebrochen, // refused by a check; nothing written
};

struct Speicherbericht {
    Speicherausgang ausgang;
    std::optional<Speicherfehler> fehler;

    bool geschrieben() const {
        return ausgang == Speicherausgang::neu_geschrieben ||
               ausgang == Speicherausgang::überschrieben;
    }
};

// Encodes the entry into the buffers of `zustand`, then writes it to
// traumdatei(aktueller_benutzer, aktueller_ordner, aktueller_titel). When that file exists,
// `überschreiben` is asked; a new file is also counted in the day statistics of its date.
Speicherbericht traum_ablegen(const Datenbaum& baum, Programmzustand& zustand,
                              const Traumeintrag& eintrag,
                              const std::function<bool()>& überschreiben);

} // namespace velmora
