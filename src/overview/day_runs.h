#pragma once

#include "store/date_form.h"

#include <optional>
#include <vector>

// Runs of consecutive days with at least one dream: how steadily the diary is kept.
namespace velmora {

struct Serie {
    int tage = 0; // 0: no run
    std::optional<Kalendertag> von;
    std::optional<Kalendertag> bis;

    bool operator==(const Serie&) const = default;
};

struct Serien {
    // The longest run; of several as long, the latest.
    Serie längste;
    // The run that reaches today, or yesterday while today has no dream yet: a dream is written
    // down the morning after, and a run is not over before the day is. Days after today do not
    // count for it.
    Serie aktuelle;
};

// `tage`: the days with a dream, in any order, each as often as it has dreams.
Serien serien(std::vector<Kalendertag> tage, const Kalendertag& heute);

// Days since 1.1.1970, and back: for counting days across months and years.
long tagesnummer(const Kalendertag& tag);
Kalendertag kalendertag_von(long nummer);

} // namespace velmora
