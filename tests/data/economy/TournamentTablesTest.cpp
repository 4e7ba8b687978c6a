#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/CurrentTournamentData.h"
#include "data/economy/EconomyTableFixture.h"
#include "data/economy/PersonalTournamentsDB.h"
#include "data/economy/PersonalTournamentsRulesDB.h"
#include "data/economy/PersonalTournamentsSlotsConnectionsDB.h"
#include "data/economy/PersonalTournamentsSlotsDB.h"
#include "data/economy/PvpSeasonPlaceRewardsDB.h"
#include "data/economy/TournamentGroupRewardsDB.h"
#include "data/economy/TournamentGroupsDB.h"
#include "data/economy/TournamentRulesDB.h"
#include "data/economy/TournamentsPlaceRewardsDB.h"
#include "data/serialization/Serializer.h"

using namespace KorvaneServer::GameData;
using KorvaneServer::Utils::Serializer;
using korv::testing::FillRows;
using Counter = AccountData::EventCountersEnum;

namespace {

template <class Row>
std::vector<int32_t> Ids(const std::vector<const Row*>* rows) {
    std::vector<int32_t> ids;
    if (rows)
        for (const Row* row : *rows) ids.push_back(row->id);
    return ids;
}

TournamentRulesData Rule(int32_t id, int32_t tournament, bool enabled, int32_t coeff1000 = 1000) {
    TournamentRulesData row;
    row.id = id;
    row.tournamentId = tournament;
    row.counterType = Counter::WonPvPMatches;
    row.coeff1000 = coeff1000;
    row.enabled = enabled;
    return row;
}

TournamentGroupsData GroupRow(int32_t id, int32_t tournament, bool enabled) {
    TournamentGroupsData row;
    row.id = id;
    row.tournamentId = tournament;
    row.enabled = enabled;
    return row;
}

TournamentGroupRewardsData GroupReward(int32_t id, int32_t group, bool enabled) {
    TournamentGroupRewardsData row;
    row.id = id;
    row.groupId = group;
    row.enabled = enabled;
    return row;
}

TournamentsPlaceRewardsData PlaceReward(int32_t id, int32_t tournament, bool enabled, bool isGlobal) {
    TournamentsPlaceRewardsData row;
    row.id = id;
    row.tournamentId = tournament;
    row.enabled = enabled;
    row.isGlobal = isGlobal;
    return row;
}

PersonalTournamentRuleData PersonalRule(int32_t id, int32_t tournament, bool enabled) {
    PersonalTournamentRuleData row;
    row.id = id;
    row.personalTournamentId = tournament;
    row.enabled = enabled;
    return row;
}

PvpSeasonPlaceRewardsData SeasonPlaces(int32_t id, int32_t first, int32_t last, int32_t reward) {
    PvpSeasonPlaceRewardsData row;
    row.id = id;
    row.firstPlace = first;
    row.lastPlace = last;
    row.rewardId = reward;
    return row;
}

PersonalTournamentSlotData Slot(int32_t id, int32_t tournament, int32_t row, int32_t col) {
    PersonalTournamentSlotData slot;
    slot.id = id;
    slot.personalTournamentId = tournament;
    slot.rowIndex = row;
    slot.colIndex = col;
    return slot;
}

PersonalTournamentsSlotsConnectionsData Link(int32_t id, int32_t from, int32_t to) {
    PersonalTournamentsSlotsConnectionsData row;
    row.id = id;
    row.slotFromId = from;
    row.slotToId = to;
    return row;
}

using TournamentTablesTest =
    korv::testing::EconomyTableTest<TournamentRulesDB, TournamentGroupsDB, TournamentGroupRewardsDB,
                                    TournamentsPlaceRewardsDB, PersonalTournamentsRulesDB, PvpSeasonPlaceRewardsDB,
                                    PersonalTournamentsSlotsDB, PersonalTournamentsSlotsConnectionsDB>;

TEST_F(TournamentTablesTest, DisabledRowsAreLeftOutOfTheLookupsButStayInTheTable) {
    FillRows<TournamentRulesDB>(std::vector{Rule(1, 7, true), Rule(2, 7, false), Rule(3, 7, true), Rule(4, 8, false)});
    FillRows<TournamentGroupsDB>(std::vector{GroupRow(1, 7, false), GroupRow(2, 7, true)});
    FillRows<TournamentGroupRewardsDB>(std::vector{GroupReward(1, 2, true), GroupReward(2, 2, false)});
    FillRows<PersonalTournamentsRulesDB>(std::vector{PersonalRule(1, 5, false), PersonalRule(2, 5, true)});
    FillRows<TournamentsPlaceRewardsDB>(std::vector{PlaceReward(1, 7, true, false), PlaceReward(2, 7, true, true),
                                                    PlaceReward(3, 7, false, true), PlaceReward(4, 7, true, false)});

    EXPECT_EQ(Ids(TournamentRulesDB::GetRulesByTournamentId(7)), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(TournamentRulesDB::GetRulesByTournamentId(8), nullptr);  // only a disabled rule
    EXPECT_NE(TournamentRulesDB::TryGet(4), nullptr);
    EXPECT_EQ(Ids(TournamentGroupsDB::GetGroupsByTournamentId(7)), (std::vector<int32_t>{2}));
    EXPECT_EQ(Ids(TournamentGroupRewardsDB::GetRewardsByGroup(2)), (std::vector<int32_t>{1}));
    EXPECT_EQ(Ids(PersonalTournamentsRulesDB::GetRulesByTournamentId(5)), (std::vector<int32_t>{2}));
    EXPECT_EQ(Ids(TournamentsPlaceRewardsDB::GetLocalRewardsByTournamentId(7)), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(Ids(TournamentsPlaceRewardsDB::GetGlobalRewardsByTournamentId(7)), (std::vector<int32_t>{2}));
    EXPECT_EQ(TournamentsPlaceRewardsDB::GetGlobalRewardsByTournamentId(9), nullptr);
    EXPECT_NE(TournamentsPlaceRewardsDB::TryGet(3), nullptr);

    // A reload replaces the lists.
    FillRows<TournamentRulesDB>(std::vector{Rule(5, 8, true)});
    EXPECT_EQ(TournamentRulesDB::GetRulesByTournamentId(7), nullptr);
    EXPECT_EQ(Ids(TournamentRulesDB::GetRulesByTournamentId(8)), (std::vector<int32_t>{5}));
}

TEST_F(TournamentTablesTest, RuleCoefficientIsInThousandths) {
    const std::vector<std::pair<int32_t, float>> cases = {{1500, 1.5f}, {1000, 1.0f}, {250, 0.25f}, {0, 0.0f}, {-500, -0.5f}};
    for (const auto& [coeff1000, coeff] : cases) EXPECT_FLOAT_EQ(Rule(1, 1, true, coeff1000).GetCoeff(), coeff);
}

TEST_F(TournamentTablesTest, SeasonRewardOfAPlace) {
    FillRows<PvpSeasonPlaceRewardsDB>(std::vector{SeasonPlaces(1, 1, 1, 501), SeasonPlaces(2, 2, 10, 502),
                                                  SeasonPlaces(3, 11, 100, 503)});
    const std::vector<std::pair<int32_t, int32_t>> cases = {{1, 501}, {2, 502}, {5, 502}, {10, 502},
                                                            {11, 503}, {100, 503}, {101, 0}, {0, 0}};
    for (const auto& [place, reward] : cases) EXPECT_EQ(PvpSeasonPlaceRewardsDB::GetRewardIdForPlace(place), reward) << place;
    EXPECT_EQ(PvpSeasonPlaceRewardsDB::GetLastRewardablePlace(), 100);

    PvpSeasonPlaceRewardsDB::Instance().Clear();
    EXPECT_EQ(PvpSeasonPlaceRewardsDB::GetLastRewardablePlace(), 0);
    EXPECT_EQ(PvpSeasonPlaceRewardsDB::GetRewardIdForPlace(1), 0);
}

TEST_F(TournamentTablesTest, ConnectionsLinkLoadedSlotsAndDropOthers) {
    FillRows<PersonalTournamentsSlotsDB>(std::vector{Slot(1, 3, 0, 0), Slot(2, 3, 1, 0), Slot(3, 3, 1, 1), Slot(4, 4, 0, 0)});
    FillRows<PersonalTournamentsSlotsConnectionsDB>(
        std::vector{Link(1, 1, 2), Link(2, 1, 3), Link(3, 1, 2), Link(4, 1, 99), Link(5, 98, 2)});

    const PersonalTournamentSlotData* a = PersonalTournamentsSlotsDB::Get(1);
    std::vector<std::pair<int32_t, int32_t>> connected;
    for (const auto& c : a->ConnectedSlots) connected.emplace_back(c.Row, c.Index);
    EXPECT_EQ(connected, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {1, 1}}));
    EXPECT_TRUE(a->ParentsConnections.empty());
    for (int32_t child : {2, 3}) {
        const auto& parents = PersonalTournamentsSlotsDB::Get(child)->ParentsConnections;
        EXPECT_EQ(std::vector<int32_t>(parents.begin(), parents.end()), (std::vector<int32_t>{1})) << child;
        EXPECT_TRUE(PersonalTournamentsSlotsDB::Get(child)->ConnectedSlots.empty()) << child;
    }
    EXPECT_EQ(Ids(PersonalTournamentsSlotsDB::GetSlotsByTournamentId(3)), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(PersonalTournamentsSlotsDB::GetSlotsByTournamentId(5), nullptr);

    // Reloaded slots start without links until the connections load again.
    FillRows<PersonalTournamentsSlotsDB>(std::vector{Slot(1, 3, 0, 0), Slot(2, 3, 1, 0)});
    EXPECT_TRUE(PersonalTournamentsSlotsDB::Get(1)->ConnectedSlots.empty());
}

TEST_F(TournamentTablesTest, SlotIsEmptyWhenItGivesAndCostsNothing) {
    struct Case {
        int32_t reward, keys, points;
        bool empty;
    };
    const std::vector<Case> cases = {{0, 0, 0, true}, {-1, -5, 0, true}, {1, 0, 0, false}, {0, 1, 0, false}, {0, 0, 1, false}};
    for (const Case& c : cases) {
        PersonalTournamentSlotData slot;
        slot.rewardId = c.reward;
        slot.rewardKeysPrice = c.keys;
        slot.rewardPointsPrice = c.points;
        EXPECT_EQ(slot.IsEmpty(), c.empty) << c.reward << "," << c.keys << "," << c.points;
    }
}

TEST_F(TournamentTablesTest, CurrentTournamentCarriesItsTournamentRow) {
    CurrentTournamentData current;
    current.Id = 12;
    current.Data = TournamentsData();
    current.Data->id = 4;
    current.Data->tournamentName = "arena";
    current.Data->tournamentType = TournamentType::PVP_WINS_ONLY;
    current.Status = TournamentStatus::ACTIVE;
    current.DateEnd = 123456789012;

    const auto table = Serializer::ToData(current);
    ASSERT_TRUE(table.has_value());
    CurrentTournamentData received;
    Serializer::FromData(*table, received);
    EXPECT_EQ(received.Id, 12);
    ASSERT_TRUE(received.Data.has_value());
    EXPECT_EQ(received.Data->id, 4);
    EXPECT_EQ(received.Data->tournamentName, "arena");
    EXPECT_EQ(received.Data->tournamentType, TournamentType::PVP_WINS_ONLY);
    EXPECT_EQ(received.Status, TournamentStatus::ACTIVE);
    EXPECT_EQ(received.DateEnd, 123456789012);
}

}  // namespace
