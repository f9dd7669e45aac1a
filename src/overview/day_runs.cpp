/*
 * Turns the days with a dream into runs of consecutive days. Dates become day numbers through
 * std::chrono sys_days, so neighbouring days differ by one even across month and year ends. The
 * numbers are then sorted and made unique, and each stretch of consecutive numbers is weighed as
 * the longest run and as the current one.
 */
#include "overview/day_runs.h"

#include <algorithm>
#include <chrono>

namespace velmora {

long tagesnummer(const Kalendertag& tag) {
    const std::chrono::year_month_day datum{std::chrono::year(tag.jahr),
                                            std::chrono::month(static_cast<unsigned>(tag.monat)),
                                            std::chrono::day(static_cast<unsigned>(tag.tag))};
    // Day number 0 is 1970-01-01, so 1970-01-02 gives 1 and 1969-12-31 gives -1.
    return std::chrono::sys_days(datum).time_since_epoch().count();
}

Kalendertag kalendertag_von(long nummer) {
    const std::chrono::year_month_day datum{std::chrono::sys_days(std::chrono::days(nummer))};
    return {static_cast<int>(datum.year()), static_cast<int>(static_cast<unsigned>(datum.month())),
            static_cast<int>(static_cast<unsigned>(datum.day()))};
}

Serien serien(std::vector<Kalendertag> tage, const Kalendertag& heute) {
    std::vector<long> nummern;
    nummern.reserve(tage.size());
    for (const Kalendertag& tag : tage) {
        nummern.push_back(tagesnummer(tag));
    }
    std::sort(nummern.begin(), nummern.end());
    // A day with three dreams comes in three times; without this step the equality test below
    // would see 5, 5, 6 as a break and split one run in two.
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());

    const long heute_nummer = tagesnummer(heute);
    Serien ergebnis;
    const auto serie = [](long von, long bis) {
        return Serie{static_cast<int>(bis - von + 1), kalendertag_von(von), kalendertag_von(bis)};
    };
    for (std::size_t anfang = 0; anfang < nummern.size();) {
        std::size_t ende = anfang;
        while (ende + 1 < nummern.size() && nummern[ende + 1] == nummern[ende] + 1) {
            ++ende;
        }
        const long von = nummern[anfang];
        const long bis = nummern[ende];
        // Runs come in ascending order, so with >= a later run of equal length replaces an earlier
        // one.
        if (bis - von + 1 >= ergebnis.längste.tage) {
            ergebnis.längste = serie(von, bis);
        }
        // A run reaching into the days after today counts up to today.
        if (von <= heute_nummer && bis >= heute_nummer - 1) {
            ergebnis.aktuelle = serie(von, std::min(bis, heute_nummer));
        }
        anfang = ende + 1;
    }
    return ergebnis;
}

} // namespace velmora
