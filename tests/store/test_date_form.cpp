/*
 * Fixes how `kalendertag` reads a day.month.year date and how `iso_datum` writes one as
 * year-month-day. `kalendertag` gives a day only for a date the calendar has: 29.2.2008 passes and
 * 29.2.2009 does not. The date must also keep the list's strict form: a four-digit year, and no
 * signs, blanks, extra dots or empty parts. A leading zero in day or month is allowed. `iso_datum`
 * pads month and day to two digits.
 */
#include "store/date_form.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(Datumsform, ADateNamesADayOnlyInTheListsFormAndOnlyWhenTheCalendarHasIt) {
    struct Fall {
        const char* datum;
        std::optional<Kalendertag> tag;
    };
    const Fall fälle[] = {
        {"5.3.2008", Kalendertag{2008, 3, 5}},
        {"31.12.2020", Kalendertag{2020, 12, 31}},
        {"05.03.2008", Kalendertag{2008, 3, 5}},
        {"29.2.2008", Kalendertag{2008, 2, 29}},
        {"29.2.2009", std::nullopt},
        {"31.2.2008", std::nullopt},
        {"0.3.2008", std::nullopt},
        {"5.13.2008", std::nullopt},
        {"5.Monat.2008", std::nullopt},
        {"Tag.3.2008", std::nullopt},
        {"5.3.Jahr", std::nullopt},
        {"5.3.08", std::nullopt},
        {"5.3.20080", std::nullopt},
        {"5.3.-200", std::nullopt},
        {"-5.3.2008", std::nullopt},
        {"5.3.2008.", std::nullopt},
        {" 5.3.2008", std::nullopt},
        {"5..2008", std::nullopt},
        {"105.3.2008", std::nullopt},
        {"", std::nullopt},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.datum);
        EXPECT_EQ(kalendertag(fall.datum), fall.tag);
    }
}

TEST(Datumsform, TheIsoFormHasLeadingZeros) {
    EXPECT_EQ(iso_datum({2008, 3, 5}), "2008-03-05");
    EXPECT_EQ(iso_datum({2020, 12, 31}), "2020-12-31");
}
