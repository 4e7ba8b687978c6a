// The rows with a date window refuse a malformed date text in the data tools'
// check, and answer every date query of such a row with the format error.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Exceptions.h"
#include "data/economy/EconomyTableFixture.h"
#include "data/economy/PersonalTournamentsDB.h"
#include "data/economy/RevolverSuggestionsDB.h"
#include "data/economy/SuggestionsDB.h"

using namespace KorvaneServer::GameData;
using korv::testing::FillRows;

namespace {

using DateWindowRowsTest = korv::testing::EconomyTableTest<SuggestionsDB, RevolverSuggestionsDB, PersonalTournamentsDB>;

// Fills one table with a row of the dates and runs its check.
template <class DB, class Row>
void FillAndValidate(const std::string& start, const std::string& end) {
    // The row stays at its defaults apart from the id and dates. The id 7 is what the error
    // message is later searched for.
    Row row;
    row.id = 7;
    row.startDate = start;
    row.endDate = end;
    FillRows<DB>(std::vector{row});
    // Exceptions are left to the caller, which decides whether the dates should have been
    // accepted.
    DB::Instance().Validate();
}

TEST_F(DateWindowRowsTest, CheckNamesTheTableRowAndColumnOfAMalformedText) {
    // The std::function hides the table and row types, so one list of dates can run against all
    // three tables. The name must equal the one in the error message, because the test searches
    // for it there.
    struct Table {
        std::string name;
        std::function<void(const std::string&, const std::string&)> fillAndValidate;
    };
    const std::vector<Table> tables = {
        {"suggestions", FillAndValidate<SuggestionsDB, Suggestion>},
        {"revolver_suggestions", FillAndValidate<RevolverSuggestionsDB, RevolverSuggestion>},
        {"personal_tournaments", FillAndValidate<PersonalTournamentsDB, PersonalTournamentsData>},
    };
    struct Dates {
        std::string start, end, badColumn;  // empty: no error
    };
    // An empty text is valid and leaves that end open. Otherwise date and time are both required,
    // with a space between them: the third row lacks the time and the fourth has a "T". The last
    // has the right shape but names a day that does not exist, so the check covers the calendar as
    // well as the layout.
    const std::vector<Dates> dates = {
        {"", "", ""},
        {"2030-01-01 00:00:00", "2030-12-31 23:59:59", ""},
        {"2030-01-01", "", "start_date"},
        {"", "2030-12-31T23:59:59", "end_date"},
        {"2030-02-30 00:00:00", "", "start_date"},
    };
    for (const Table& table : tables) {
        for (const Dates& d : dates) {
            const std::string what = table.name + " [" + d.start + "|" + d.end + "]";
            if (d.badColumn.empty()) {
                // Each call fills the same table again, so the label is needed to tell which pair
                // of dates failed.
                EXPECT_NO_THROW(table.fillAndValidate(d.start, d.end)) << what;
                continue;
            }
            try {
                table.fillAndValidate(d.start, d.end);
                // Reached only when nothing was thrown. It records a failure and lets the
                // remaining combinations run.
                ADD_FAILURE() << what << ": accepted";
            } catch (const korv::InvalidDataException& e) {
                const std::string message = e.what();
                EXPECT_NE(message.find(table.name + ": row id=7"), std::string::npos) << message;
                // The column is searched for with its quotes, so the message must name the exact
                // column at fault.
                EXPECT_NE(message.find("\"" + d.badColumn + "\""), std::string::npos) << message;
            }
        }
    }
}

// The queries of one row: start, end, window.
template <class Row>
void ExpectDateQueries(const std::string& start, const std::string& end, bool startFails, bool endFails) {
    // The row is never put into a table, so the queries are tested on its own texts without the
    // table check having run.
    Row row;
    row.startDate = start;
    row.endDate = end;
    const std::string what = start + "|" + end;
    // The else belongs to this if even without braces, because the gtest macros are written to
    // prevent a dangling else.
    if (startFails) EXPECT_THROW(row.GetStartDate(), korv::FormatException) << what;
    else EXPECT_NO_THROW(row.GetStartDate()) << what;
    if (endFails) EXPECT_THROW(row.GetEndDate(), korv::FormatException) << what;
    else EXPECT_NO_THROW(row.GetEndDate()) << what;
    // The window depends on both texts, so one malformed end is enough to make it throw, even if
    // the other is empty or valid.
    if (startFails || endFails) EXPECT_THROW(row.IsActiveByDateInterval(), korv::FormatException) << what;
    else EXPECT_NO_THROW(row.IsActiveByDateInterval()) << what;
}

TEST_F(DateWindowRowsTest, MalformedTextFailsTheDateQueriesThatReadIt) {
    struct Case {
        std::string start, end;
        bool startFails, endFails;
    };
    // The first two cases break one end each, which shows that GetStartDate and GetEndDate do not
    // fail because of the other's text.
    const std::vector<Case> cases = {
        {"2030-01-01", "2031-01-01 00:00:00", true, false},
        {"", "31.12.2030 10:00:00", false, true},
        {"2030-02-30 10:00:00", "x", true, true},
        {"", "", false, false},
    };
    for (const Case& c : cases) {
        ExpectDateQueries<Suggestion>(c.start, c.end, c.startFails, c.endFails);
        ExpectDateQueries<RevolverSuggestion>(c.start, c.end, c.startFails, c.endFails);
        ExpectDateQueries<PersonalTournamentsData>(c.start, c.end, c.startFails, c.endFails);
    }
    Suggestion parsed;
    parsed.endDate = "2031-01-01 00:00:00";
    // Formatting the parsed date with the same pattern must give back the original text, so the
    // query returns the date itself and does not merely avoid throwing.
    EXPECT_EQ(parsed.GetEndDate()->ToString("yyyy-MM-dd HH:mm:ss"), "2031-01-01 00:00:00");
}

TEST_F(DateWindowRowsTest, WindowIsReadOnTheDevicesLocalClockWithBothEndsIncluded) {
    // Local time 2030-06-15 12:00:00: UTC 10:00 on a device two hours ahead.
    korv::ManualClock clock(korv::DateTime::FromParts(2030, 6, 15, 10, 0, 0).ticks, 2 * 3600 * korv::DateTime::TICKS_PER_SECOND);
    // Holds the time still for the whole loop; the cases lie within one second of it and could not
    // be tested against a running clock.
    korv::ScopedClock scoped(clock);
    struct Case {
        std::string start, end;
        bool active;
    };
    // Noon exactly is inside the window at either end, while a start one second later or an end
    // one second earlier closes it. These cases also tell local time from UTC: at 10:00 the noon
    // start would still lie ahead, and the end at 11:59:59 would not have passed.
    const std::vector<Case> cases = {
        {"", "", true},
        {"2030-06-15 12:00:00", "", true},
        {"2030-06-15 12:00:01", "", false},
        {"", "2030-06-15 12:00:00", true},
        {"", "2030-06-15 11:59:59", false},
        {"2030-06-01 00:00:00", "2030-06-30 00:00:00", true},
    };
    for (const Case& c : cases) {
        Suggestion suggestion;
        suggestion.startDate = c.start;
        suggestion.endDate = c.end;
        // The tournament gets the same dates as the suggestion, since both row types must apply
        // the same window rule.
        PersonalTournamentsData tournament;
        tournament.startDate = c.start;
        tournament.endDate = c.end;
        EXPECT_EQ(suggestion.IsActiveByDateInterval(), c.active) << c.start << "|" << c.end;
        EXPECT_EQ(tournament.IsActiveByDateInterval(), c.active) << c.start << "|" << c.end;
    }
}

}  // namespace
