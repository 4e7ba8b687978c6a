// The rating records in protocol tables: each field under its key in its wire
// form, no class id (the records carry the sendable mark themselves), and the
// way back through FromData.

#include <functional>

#include <gtest/gtest.h>

#include "account/TournamentRatingData.h"
#include "account/rating/Rating.h"
#include "account/rating/RatingColumn.h"
#include "account/rating/RatingCounterIncrement.h"
#include "account/rating/TableRating.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/serialization/Serializer.h"

namespace {

using namespace KorvaneServer::Rating;
using KorvaneServer::TournamentRatingData;
using KorvaneServer::Utils::Serializer;
using korv::DataTable;
using korv::ObjectArray;
using korv::Value;
using korv::ValueDictionary;

// Checks how the rating records turn into protocol tables and back. TableOf serialises a record
// and throws if no table comes out, so callers can compare or read the result directly; RoundTrip
// feeds that table to FromData on a fresh record. The Make functions and their Wire counterparts
// describe the same data twice, once as a record and once as the expected table, and have to be
// changed together. Further tests cover missing fields and the class information of the record
// types.
DataTable TableOf(const korv::Serializable& record) {
    std::optional<DataTable> table = Serializer::ToData(record);
    if (!table) throw korv::InvalidOperationException("the record gave no table");
    return *table;
}

// The record filled back from its own table, with no error logged.
template <class T>
T RoundTrip(const T& sent) {
    // The sink has to exist before the conversion to catch errors logged during it. The check on
    // it is not fatal, so the received record is still returned and compared by the caller.
    CapturingLogSink log;
    T received;
    Serializer::FromData(TableOf(sent), received);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    return received;
}

// Counters travel as a dictionary with 32-bit ids and 64-bit values. Entries are appended in the
// order given, so the caller decides the order expected on the wire.
ValueDictionary CountersWire(const std::vector<std::pair<int32_t, int64_t>>& entries) {
    ValueDictionary d;
    for (const auto& [id, value] : entries) d.entries.emplace_back(Value(id), Value(value));
    return d;
}

RatingItem MakeRatingItem(int64_t place, int32_t accountId, const char* name) {
    RatingItem item;
    item.place = place;
    item.accountId = accountId;
    item.name = name;
    item.pvpLeague = 3;
    // Counter 7 is added before 2, so a conversion that sorted by id would be noticed. The value
    // 5000000000 does not fit 32 bits and shows that the counters keep their full width.
    item.values.Add(7, 700);
    item.values.Add(2, 5000000000);
    return item;
}

// The league 3 and the two counters repeat what MakeRatingItem sets; only the place, account and
// name are passed in.
DataTable RatingItemWire(int64_t place, int32_t accountId, const char* name) {
    return DataTable{{0, Value(place)},
                     {1, Value(accountId)},
                     {2, Value(name)},
                     {3, Value(3)},
                     {4, Value(CountersWire({{7, 700}, {2, 5000000000}}))}};
}

TableRatingItem MakeTableRatingItem(int64_t place, const char* name) {
    TableRatingItem item;
    item.place = place;
    // The account id follows from the place, 1 giving 41 and 2 giving 42, so items in one table
    // differ. The 41 reappears in the expected table of the next test.
    item.accountId = 40 + static_cast<int32_t>(place);
    item.name = name;
    item.rating = 1500;
    item.winsCount = 12;
    item.looseCount = 4;
    return item;
}

TEST(RatingRecords, RecordsTravelUnderTheirKeys) {
    RatingCounterIncrement increment;
    increment.counterId = 5;
    // Below the smallest 32-bit number, so a delta cut to 32 bits would not survive.
    increment.delta = -3000000000;

    // The sorting is left untouched here: the default is DESC and travels as 1, while ASC, set on
    // the second column, travels as 0.
    RatingColumn column;
    column.counterId = 9;
    RatingColumn ascending;
    ascending.counterId = 2;
    ascending.sorting = Sorting::ASC;

    Rating rating;
    rating.top = {MakeRatingItem(1, 11, "first"), MakeRatingItem(2, 12, "second")};
    rating.globalCounters.Add(4, 40);
    rating.globalCounters.Add(1, 10);

    TableRating table;
    table.items = {MakeTableRatingItem(1, "a")};

    TournamentRatingData tournament;
    tournament.accountId = 77;
    tournament.accountName = "player";
    tournament.points = 9000000000;

    struct Case {
        const char* what;
        // The cases point at the local records above through their common base, so those records
        // must outlive the table.
        const korv::Serializable* record;
        DataTable expected;
    };
    // The width of a number is part of what is expected: places, deltas and points are written as
    // int64_t, ids and counts as 32-bit values. Lists become an object array of nested tables, and
    // counter sets become a dictionary.
    const std::vector<Case> cases = {
        {"RatingCounterIncrement", &increment, DataTable{{0, Value(5)}, {1, Value(int64_t{-3000000000})}}},
        {"RatingColumn made DESC", &column, DataTable{{0, Value(9)}, {1, Value(1)}}},
        {"RatingColumn ASC", &ascending, DataTable{{0, Value(2)}, {1, Value(0)}}},
        {"Rating", &rating,
         DataTable{{0, Value(ObjectArray{Value(RatingItemWire(1, 11, "first")), Value(RatingItemWire(2, 12, "second"))})},
                   {1, Value(CountersWire({{4, 40}, {1, 10}}))}}},
        {"TableRating", &table,
         DataTable{{0, Value(ObjectArray{Value(DataTable{{0, Value(int64_t{1})},
                                                         {1, Value(41)},
                                                         {2, Value("a")},
                                                         {3, Value(1500)},
                                                         {4, Value(12)},
                                                         {5, Value(4)}})})}}},
        {"TournamentRatingData", &tournament,
         DataTable{{0, Value(77)}, {1, Value("player")}, {2, Value(int64_t{9000000000})}}},
    };
    // The whole table is compared, so an additional key such as a class id fails as well as a
    // wrong value.
    for (const Case& c : cases) EXPECT_EQ(TableOf(*c.record), c.expected) << c.what;
}

TEST(RatingRecords, CounterRatingComesBackInOrder) {
    Rating sent;
    sent.top = {MakeRatingItem(1, 11, "first"), MakeRatingItem(2, 12, "second")};
    sent.globalCounters.Add(4, 40);
    sent.globalCounters.Add(1, 10);

    const Rating received = RoundTrip(sent);
    // The loop below indexes both lists, so a wrong size has to end the test first.
    ASSERT_EQ(received.top.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(received.top[i].place, sent.top[i].place);
        EXPECT_EQ(received.top[i].accountId, sent.top[i].accountId);
        EXPECT_EQ(received.top[i].name, sent.top[i].name);
        EXPECT_EQ(received.top[i].pvpLeague, sent.top[i].pvpLeague);
        EXPECT_EQ(received.top[i].values, sent.top[i].values);
    }
    // The key list pins the order 4, 1 in which the counters were added, whatever the comparison
    // on the next line takes into account.
    EXPECT_EQ(received.globalCounters.Keys(), (std::vector<int32_t>{4, 1}));
    EXPECT_EQ(received.globalCounters, sent.globalCounters);
}

TEST(RatingRecords, FlatRecordsComeBack) {
    RatingCounterIncrement increment;
    increment.counterId = 5;
    increment.delta = -3000000000;
    const RatingCounterIncrement incrementBack = RoundTrip(increment);
    EXPECT_EQ(incrementBack.counterId, 5);
    EXPECT_EQ(incrementBack.delta, -3000000000);

    RatingColumn column;
    column.counterId = 2;
    // ASC is not the default, so a sorting that was never filled in would show up as DESC.
    column.sorting = Sorting::ASC;
    const RatingColumn columnBack = RoundTrip(column);
    EXPECT_EQ(columnBack.counterId, 2);
    EXPECT_EQ(columnBack.sorting, Sorting::ASC);

    TableRating table;
    // Two items with different places, accounts and names, so that swapped or repeated entries are
    // noticed.
    table.items = {MakeTableRatingItem(1, "a"), MakeTableRatingItem(2, "b")};
    const TableRating tableBack = RoundTrip(table);
    ASSERT_EQ(tableBack.items.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(tableBack.items[i].place, table.items[i].place);
        EXPECT_EQ(tableBack.items[i].accountId, table.items[i].accountId);
        EXPECT_EQ(tableBack.items[i].name, table.items[i].name);
        EXPECT_EQ(tableBack.items[i].rating, table.items[i].rating);
        EXPECT_EQ(tableBack.items[i].winsCount, table.items[i].winsCount);
        EXPECT_EQ(tableBack.items[i].looseCount, table.items[i].looseCount);
    }

    TournamentRatingData tournament;
    tournament.accountId = 77;
    tournament.accountName = "player";
    tournament.points = 9000000000;
    const TournamentRatingData tournamentBack = RoundTrip(tournament);
    EXPECT_EQ(tournamentBack.accountId, 77);
    EXPECT_EQ(tournamentBack.accountName, "player");
    EXPECT_EQ(tournamentBack.points, 9000000000);
}

TEST(RatingRecords, EveryFieldIsRequired) {
    struct Case {
        const char* what;
        // The function hides the record type, which lets one table of cases cover several records.
        std::function<void(const DataTable&)> fill;
        DataTable data;
        const char* message;
    };
    // Each table lacks just the last field of its record and has the earlier ones in their proper
    // types, so the absent key is the only cause of failure. The message must name both the field
    // and its code.
    const std::vector<Case> cases = {
        {"TableRatingItem without looseCount",
         [](const DataTable& d) { TableRatingItem r; Serializer::FromData(d, r); },
         DataTable{{0, Value(int64_t{1})}, {1, Value(2)}, {2, Value("n")}, {3, Value(3)}, {4, Value(4)}},
         "Recieved data does not contain required field: looseCount(Code=5)"},
        {"RatingColumn without sorting", [](const DataTable& d) { RatingColumn r; Serializer::FromData(d, r); },
         DataTable{{0, Value(2)}}, "Recieved data does not contain required field: sorting(Code=1)"},
        {"TournamentRatingData without points",
         [](const DataTable& d) { TournamentRatingData r; Serializer::FromData(d, r); },
         DataTable{{0, Value(1)}, {1, Value("n")}}, "Recieved data does not contain required field: points(Code=2)"},
    };
    for (const Case& c : cases) {
        // Only InvalidDataException is caught; another exception type leaves the block and fails
        // the test.
        try {
            c.fill(c.data);
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const korv::InvalidDataException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
}

TEST(RatingRecords, RecordsCarryTheSendableMarkThemselves) {
    // The item types are listed beside their containers because they carry class information of
    // their own.
    const std::vector<const korv::ClassInfo*> infos = {
        &RatingCounterIncrement::StaticClassInfo(), &RatingColumn::StaticClassInfo(),
        &RatingItem::StaticClassInfo(),             &Rating::StaticClassInfo(),
        &TableRatingItem::StaticClassInfo(),        &TableRating::StaticClassInfo(),
        &TournamentRatingData::StaticClassInfo(),
    };
    for (const korv::ClassInfo* info : infos) EXPECT_EQ(info->marker, korv::SendableMarker::Own) << info->fullName;
    // Full names use dots between namespace and class. TournamentRatingData stands directly in
    // KorvaneServer, without the Rating part the other records have.
    EXPECT_EQ(Rating::StaticClassInfo().fullName, "KorvaneServer.Rating.Rating");
    EXPECT_EQ(TournamentRatingData::StaticClassInfo().fullName, "KorvaneServer.TournamentRatingData");
}

}  // namespace
