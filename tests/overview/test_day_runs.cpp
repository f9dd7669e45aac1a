/*
 * Checks the run computation `serien` and the conversion between calendar days and day numbers.
 * Each case gives a list of dream days, which may be out of order or repeated, and a "today". It
 * then expects the longest run and the current run as text: the day count, then the first and last
 * day in ISO form. A run of zero days is written "-". The cases cover an empty list, month and
 * year ends, February in leap and common years, gaps, ties, a current run that ends yesterday, and
 * days after today.
 */
#include "overview/day_runs.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Parses a "day.month.year" text such as "30.4.2024" into a Kalendertag; every test date is a real
// day, so the value is taken without a check.
Kalendertag tag(const char* datum) {
    return kalendertag(datum).value();
}

// With zero days, von and bis are never dereferenced. This matches the "-" the cases expect for
// "no run".
std::string beschreiben(const Serie& s) {
    if (s.tage == 0) {
        return "-";
    }
    return std::to_string(s.tage) + " " + iso_datum(*s.von) + ".." + iso_datum(*s.bis);
}

} // namespace

TEST(Serien, RunsCountCalendarDaysAcrossMonthAndYearEndsWhateverTheDreamsPerDay) {
    struct Fall {
        const char* name;
        std::vector<const char*> tage;
        const char* heute;
        const char* längste;
        const char* aktuelle;
    };
    // Worked case "into the future" with today 5.5.2024: the days 4.5 to 7.5 form one run of 4 for
    // the longest. The current run is cut at today, so it holds only 4.5 and 5.5, which is 2.
    const Fall fälle[] = {
        {"none", {}, "5.5.2024", "-", "-"},
        {"one day, today",
         {"5.5.2024"},
         "5.5.2024",
         "1 2024-05-05..2024-05-05",
         "1 2024-05-05..2024-05-05"},
        {"across a month end, two dreams on one day, in any order",
         {"2.5.2024", "30.4.2024", "1.5.2024", "1.5.2024"},
         "2.5.2024",
         "3 2024-04-30..2024-05-02",
         "3 2024-04-30..2024-05-02"},
        {"across a year end",
         {"30.12.2023", "31.12.2023", "1.1.2024"},
         "20.1.2024",
         "3 2023-12-30..2024-01-01",
         "-"},
        {"across February's end in a leap year",
         {"28.2.2024", "29.2.2024", "1.3.2024"},
         "1.3.2024",
         "3 2024-02-28..2024-03-01",
         "3 2024-02-28..2024-03-01"},
        {"across February's end in a common year",
         {"28.2.2023", "1.3.2023"},
         "1.3.2023",
         "2 2023-02-28..2023-03-01",
         "2 2023-02-28..2023-03-01"},
        {"a day without a dream ends a run",
         {"28.2.2024", "1.3.2024"},
         "1.3.2024",
         "1 2024-03-01..2024-03-01",
         "1 2024-03-01..2024-03-01"},
        // The current run may end yesterday: today's dream is written tomorrow.
        {"current run ends yesterday",
         {"3.5.2024", "4.5.2024"},
         "5.5.2024",
         "2 2024-05-03..2024-05-04",
         "2 2024-05-03..2024-05-04"},
        {"no current run before yesterday",
         {"3.5.2024"},
         "5.5.2024",
         "1 2024-05-03..2024-05-03",
         "-"},
        // Of two runs as long, the latest; the longest need not be the current one.
        {"two runs as long",
         {"1.1.2020", "2.1.2020", "1.1.2021", "2.1.2021", "5.5.2024"},
         "5.5.2024",
         "2 2021-01-01..2021-01-02",
         "1 2024-05-05..2024-05-05"},
        // Days still to come count for the longest run, for the current one only up to today.
        {"into the future",
         {"4.5.2024", "5.5.2024", "6.5.2024", "7.5.2024"},
         "5.5.2024",
         "4 2024-05-04..2024-05-07",
         "2 2024-05-04..2024-05-05"},
        {"only the future", {"7.5.2024"}, "5.5.2024", "1 2024-05-07..2024-05-07", "-"},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        std::vector<Kalendertag> tage;
        for (const char* t : fall.tage) {
            tage.push_back(tag(t));
        }
        // Each case builds its own day list and today, so the cases share no state; SCOPED_TRACE
        // names the failing one.
        const Serien s = serien(tage, tag(fall.heute));
        EXPECT_EQ(beschreiben(s.längste), fall.längste);
        EXPECT_EQ(beschreiben(s.aktuelle), fall.aktuelle);
    }
}

TEST(Serien, DayNumbersGoBothWays) {
    for (const char* datum : {"1.1.1970", "31.12.1969", "29.2.2000", "31.12.2099", "1.1.2000"}) {
        SCOPED_TRACE(datum);
        // Converting a day to its number and back must give the same day, across the 1970 origin,
        // a leap day and both ends of the century.
        EXPECT_EQ(kalendertag_von(tagesnummer(tag(datum))), tag(datum));
    }
    EXPECT_EQ(tagesnummer(tag("1.1.1970")), 0);
    // Only one day lies between 28.2.2024 and 1.3.2024, because 2024 has a 29.2, so the difference
    // is 2.
    EXPECT_EQ(tagesnummer(tag("1.3.2024")) - tagesnummer(tag("28.2.2024")), 2);
}
