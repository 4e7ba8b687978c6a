// The mission script on a board: the walk of the events, activation and
// rechecks, infinite events, global parameters, special parameters and the
// views of the rewards.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "data/tables/CardsDB.h"
#include "protocol/messages/BattleSession.h"
#include <tuple>

#include "rules/mission/MissionBlocks.h"
#include "rules/mission/MissionBoard.h"

namespace korv::testing {
namespace {

using Manager = KorvaneServer::QuestEvents::QuestEventManager;

// The walk goes through the events in the order they were added: earlier is 0, trigger 1 and later
// 2. When trigger completes on MissionStart, later is still ahead and is offered the same event,
// so it completes. Earlier has been passed already and gets only a recheck, which a MissionStart
// condition does not meet.
TEST_F(MissionBoard, ALaterActivatedEventSeesTheCurrentEventAnEarlierOneOnlyTheRecheck) {
    script->AddGlobalParameter("earlier", 0);
    script->AddGlobalParameter("later", 0);
    QuestEvent& earlier = Add("earlier", false);
    Cond(earlier, CT::MissionStart);
    Eff(earlier, ET::AddToGlobalParameter, {{QuestEffect::KEY_GLOBAL_PARAMETER_INDEX, 0}, {QuestEffect::KEY_VALUE, 1}});
    QuestEvent& trigger = Add("trigger");
    Cond(trigger, CT::MissionStart);
    // The ids are positions in the order of the Add calls, so adding an event above these lines
    // would make them name other events.
    Eff(trigger, ET::ActivateQuestEvent, {{QuestEffect::KEY_EVENT_ID, 0}});
    Eff(trigger, ET::ActivateQuestEvent, {{QuestEffect::KEY_EVENT_ID, 2}});
    QuestEvent& later = Add("later", false);
    Cond(later, CT::MissionStart);
    Eff(later, ET::AddToGlobalParameter, {{QuestEffect::KEY_GLOBAL_PARAMETER_INDEX, 1}, {QuestEffect::KEY_VALUE, 1}});

    Send(GameEventType::MissionStart);
    EXPECT_TRUE(earlier.isActive());
    EXPECT_FALSE(earlier.IsComplete());
    EXPECT_TRUE(later.IsComplete());
    // Activation alone runs no effect: parameter 0 stays at 0 although the earlier event is now
    // active.
    EXPECT_EQ(Param(0), 0);
    EXPECT_EQ(Param(1), 1);
    EXPECT_EQ(script->GetOrderedCompletedEvents(), (std::vector<QuestEvent*>{&trigger, &later}));
}

// Adds events met on any game event (an inverted kill, each adding 1 to parameter 0) when a
// challenge is reported, once.
struct EventsAddedOnChallenge : KorvaneServer::GameEvents::IGameEventsListener {
    std::function<void()> add;
    void OnGameEvent(KorvaneServer::GameEvents::GameEvent& e) override {
        // The function is taken out before it is called, so a ChallengeComplete reported while it
        // runs finds an empty add and cannot start it again.
        if (e.id == KorvaneServer::GameEvents::GameEventType::ChallengeComplete && add) std::exchange(add, {})();
    }
};

TEST_F(MissionBoard, EventsAddedWhileAnEventIsAskedAreOfferedTheSameGameEvent) {
    script->AddGlobalParameter("added", 0);
    // Completing the challenge reports it to the board's listeners, one of which adds the events:
    // enough of them that the list moves in memory.
    QuestEvent& challenge = Add("challenge");
    // The challenge id is what makes the completion of this event a ChallengeComplete report, and
    // that report is the moment the adder waits for.
    challenge.challengeId = 7;
    Cond(challenge, CT::KillUnit).inverse = true;
    constexpr int added = 40;
    std::vector<QuestEvent*> later;
    EventsAddedOnChallenge adder;
    // The lambda captures locals by reference, which holds because it runs inside the Send below,
    // while they are still in scope.
    adder.add = [&] {
        for (int n = 0; n < added; ++n) {
            QuestEvent& event = Add("added " + std::to_string(n));
            Cond(event, CT::KillUnit).inverse = true;
            Eff(event, ET::AddToGlobalParameter,
                {{QuestEffect::KEY_GLOBAL_PARAMETER_INDEX, 0}, {QuestEffect::KEY_VALUE, 1}});
            // The address stays good while the list grows, since the script's list holds pointers
            // to events: growth moves the pointers, not the events.
            later.push_back(&event);
        }
    };
    board->AddGameEventsListener(&adder);
    Send(GameEventType::GameMessage);
    // The board outlives this local listener, so it has to be taken off before the test body ends.
    board->RemoveGameEventsListener(&adder);
    EXPECT_TRUE(challenge.IsComplete());
    ASSERT_EQ(later.size(), static_cast<size_t>(added));
    for (const QuestEvent* event : later) EXPECT_TRUE(event->IsComplete()) << event->name;
    // Forty events adding 1 give 40, which shows that none was skipped by the walk and none ran
    // twice on the one GameMessage. The completion list below has one entry more, for the
    // challenge itself.
    EXPECT_EQ(Param(0), added);
    EXPECT_EQ(script->GetOrderedCompletedEvents().size(), static_cast<size_t>(added + 1));
}

// An infinite event appears once in the completion order, at the place of its latest run. After
// the first kill and the start the order is kills, start; the second kill takes kills out of the
// front and puts it at the end.
TEST_F(MissionBoard, AnInfiniteEventRunsEachTimeAndMovesToTheEndOfTheCompletionOrder) {
    script->AddGlobalParameter("runs", 0);
    QuestEvent& kills = Add("kills");
    kills.isInfinite = true;
    Cond(kills, CT::KillUnit);
    Eff(kills, ET::AddToGlobalParameter, {{QuestEffect::KEY_GLOBAL_PARAMETER_INDEX, 0}, {QuestEffect::KEY_VALUE, 1}});
    QuestEvent& start = Add("start");
    Cond(start, CT::MissionStart);
    ServerUnit& a = Place(2, 2, 1);
    ServerUnit& b = Place(2, 3, 1);

    Died(a, 0);
    Send(GameEventType::MissionStart);
    EXPECT_EQ(script->GetOrderedCompletedEvents(), (std::vector<QuestEvent*>{&kills, &start}));
    Died(b, 0);
    EXPECT_EQ(script->GetOrderedCompletedEvents(), (std::vector<QuestEvent*>{&start, &kills}));
    EXPECT_EQ(Param(0), 2);
    // The event does not stay complete after a run, which is what leaves it open for the next
    // kill. Its runs therefore have to be counted through the parameter.
    EXPECT_FALSE(kills.IsComplete());
}

TEST_F(MissionBoard, AnInfiniteNewTurnEventWithDelayTwoCompletesEverySecondTurn) {
    script->AddGlobalParameter("turns", 0);
    ServerUnit& hero = Place(2, 2, 0);
    // The mission starts before the event exists, so nothing sent by StartMission can count
    // towards its delay.
    board->StartMission();
    QuestEvent& every = Add("every second turn");
    every.isInfinite = true;
    // With a delay of 2 the first completion comes on turn 3 and the next ones two turns apart, on
    // 5 and 7. Turns 1 and 2 pass without one.
    Cond(every, CT::NewTurn, {{QuestCondition::KEY_TURN_DELAY, 2}});
    Eff(every, ET::AddToGlobalParameter, {{QuestEffect::KEY_GLOBAL_PARAMETER_INDEX, 0}, {QuestEffect::KEY_VALUE, 1}});
    std::vector<int32_t> completedOn;
    for (int n = 0; n < 7; ++n) {
        const int32_t before = Param(0);
        // Preparing the hero is what moves the turn on: seven of these events take the board to
        // turn 7.
        KorvaneServer::GameEvents::GameUnitEvent prepared(GameEventType::UnitPreparedForTurn, &hero);
        board->SendGameEvent(prepared);
        // An infinite event does not read as complete afterwards, so a changed parameter is the
        // sign that it ran on this turn.
        if (Param(0) != before) completedOn.push_back(board->currentTurn());
    }
    EXPECT_EQ(board->currentTurn(), 7);
    EXPECT_EQ(completedOn, (std::vector<int32_t>{3, 5, 7}));
}

// The check compares with the total after the addition, 4 + 3 = 7, and not with the added 3. It
// has no MissionStart condition of its own and completes through the change of the parameter.
TEST_F(MissionBoard, AnAddedValueIsSeenByParameterChecksAsTheNewTotal) {
    script->AddGlobalParameter("P", 4);
    QuestEvent& add = Add("add");
    Cond(add, CT::MissionStart);
    Eff(add, ET::AddToGlobalParameter, {{QuestEffect::KEY_GLOBAL_PARAMETER_INDEX, 0}, {QuestEffect::KEY_VALUE, 3}});
    // Only index 0 exists. An addition to index 5 is ignored: it neither throws nor lengthens the
    // list, which is still {7} at the end.
    Eff(add, ET::AddToGlobalParameter, {{QuestEffect::KEY_GLOBAL_PARAMETER_INDEX, 5}, {QuestEffect::KEY_VALUE, 3}});
    QuestEvent& check = Add("check");
    Cond(check, CT::GlobalParameterCheck,
         {{QuestCondition::KEY_CHECK_TYPE, 1}, {QuestCondition::KEY_GLOBAL_PARAMETER_INDEX, 0},
          {QuestCondition::KEY_VALUE, 7}});
    Send(GameEventType::MissionStart);
    EXPECT_EQ(Param(0), 7);
    EXPECT_TRUE(check.IsComplete());
    // The change request itself never reaches the quest events, only its result.
    EXPECT_EQ(script->GetGlobalParameters(), (std::vector<int32_t>{7}));
}

TEST_F(MissionBoard, NameLookupsIgnoreCaseButModeNamesMustMatchExactly) {
    // The capital S matters. The lookup by name would find any spelling, but IsSkullsArena
    // compares the name exactly.
    script->AddGlobalParameter("Skulls_counter", 6);
    EXPECT_EQ(script->GetGlobalParameterValueByName("skulls_counter"), 6);
    EXPECT_TRUE(script->IsSkullsArena());
    EXPECT_TRUE(board->IsInfiniteReviveLevel());
    // A second script without an account, so that the arena name is tried apart from the skulls
    // one. The lower-case "arenawave" is found at index 0 by the lookup and still does not make
    // the script an arena.
    Manager other(nullptr, board.get());
    other.AddGlobalParameter("arenawave", 1);
    EXPECT_EQ(other.GetGlobalParameterIndexByName("ArenaWave"), 0);
    EXPECT_FALSE(other.IsArena());
}

// A special name picks up its random number at loading only if the stored value is 0. Random_3
// holds 0 and becomes 99, Random_4 keeps its stored 7 instead of 98, and random_3 stays 0 because
// the special names are matched with their case.
TEST_F(MissionBoard, SpecialParametersAreFilledOnlyWhileTheirValueIsZero) {
    KorvaneServer::BattleSession::randomNumbers[3] = 99;
    KorvaneServer::BattleSession::randomNumbers[4] = 98;
    MemoryStream block;
    BinaryWriter w(block);
    w.Write(uint8_t{16});
    w.Write(int32_t{0});
    // This count has to equal the number of name and value pairs written by the loop below.
    w.Write(int32_t{3});
    for (auto [name, value] : {std::pair<const char*, int32_t>{"Random_3", 0}, {"Random_4", 7}, {"random_3", 0}}) {
        w.Write(std::string(name));
        w.Write(value);
    }
    w.Write(int32_t{0});
    // Writing leaves the position at the end of the stream, and Load reads from where the stream
    // stands.
    block.SetPosition(0);
    script->Load(block);
    // The numbers were taken during Load, so resetting the static session before the check does
    // not change the result.
    KorvaneServer::BattleSession::ResetForTests();
    EXPECT_EQ(script->GetGlobalParameters(), (std::vector<int32_t>{99, 7, 0}));
}

class MissionRewards : public MissionBoard {
protected:
    void SetUp() override {
        MissionBoard::SetUp();
        auto account = std::make_unique<KorvaneServer::GameData::AccountData>();
        // The tests store their rows for user 31. The reward getters take no user id, so the
        // session's account must carry the same one.
        account->id = 31;
        KorvaneServer::BattleSession::SetAccount(std::move(account));
        // GetRewardCards hands out pointers to card data, so the ids used in a reward need entries
        // in the card table.
        for (int32_t id : {5, 9}) {
            KorvaneServer::GameData::CardData card;
            card.id = id;
            KorvaneServer::GameData::CardsDB::AddCard(card);
        }
    }
    void TearDown() override {
        // The session and the card table are static and would carry over into the next test.
        KorvaneServer::BattleSession::ResetForTests();
        KorvaneServer::GameData::CardsDB::SetItems({});
    }
    static KorvaneServer::GameData::RewardItemData Row(KorvaneServer::GameData::RewardType type, int32_t value,
                                                       int32_t weight = -1) {
        KorvaneServer::GameData::RewardItemData row;
        row.type = type;
        row.value = value;
        row.probabilityWeight = weight;
        return row;
    }
};

// One RandomCard row for card 5 takes one 5 out of the reward's {5, 5, 9}. The other 5 and the 9
// stay in the ordinary list, in their order, so a duplicate id is split by count and not by value.
TEST_F(MissionRewards, RewardCardsSplitThePrecalculatedRandomPicksFromTheRest) {
    using RT = KorvaneServer::GameData::RewardType;
    Manager::RewardsByKey rows;
    rows.Add(101, Manager::Rows{Row(RT::RandomCard, 5, -2)});
    script->SetCalculatedRewarsdForUser(31, rows, Manager::CalculatedRewardsType::Challenges);
    Manager::Reward reward;
    reward.cards = std::vector<int32_t>{5, 5, 9};
    // The key 101 ties the reward to the rows stored above, so it must match the key given to
    // rows.Add.
    reward.completedChallenges = std::vector<int32_t>{101};
    script->SetReward(reward);
    std::vector<const KorvaneServer::GameData::CardData*> cards, random;
    script->GetRewardCards(cards, random);
    ASSERT_EQ(random.size(), 1u);
    EXPECT_EQ(random[0]->id, 5);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->id, 5);
    EXPECT_EQ(cards[1]->id, 9);
}

// The amount is an optional that stays empty while the challenge is incomplete, and also when it
// is complete but its rows come to 0. Adding a row of 40 beside the row of 0 gives a value whose
// first amount is 40.
TEST_F(MissionRewards, CashOfAChallengeIsNullWhenIncompleteOrAllZero) {
    using RT = KorvaneServer::GameData::RewardType;
    QuestEvent& challenge = Add("challenge");
    challenge.challengeId = 101;
    script->SetReward(Manager::Reward());
    Manager::RewardsByKey rows;
    rows.Add(101, Manager::Rows{Row(RT::Credits, 0)});
    script->SetCalculatedRewarsdForUser(31, rows, Manager::CalculatedRewardsType::Challenges);
    EXPECT_FALSE(script->GetCashRewardForQuestEvent(challenge).has_value());
    // The flag is set by hand, so no game event has to be sent to complete the challenge.
    challenge._isComplete = true;
    EXPECT_FALSE(script->GetCashRewardForQuestEvent(challenge).has_value());
    rows.At(101).push_back(Row(RT::Credits, 40));
    script->SetCalculatedRewarsdForUser(31, rows, Manager::CalculatedRewardsType::Challenges);
    const auto cash = script->GetCashRewardForQuestEvent(challenge);
    ASSERT_TRUE(cash.has_value());
    EXPECT_EQ((*cash)[0], 40);
}

TEST_F(MissionRewards, ACompletedChallengeIsInactiveAfterReadingUnlessReusableOrTheVictoryQuest) {
    KorvaneServer::GameData::AccountData account;
    KorvaneServer::GameData::AccountData::ChallengeAccountData done;
    // The first case expects an inactive event, so this id has to be the challenge id that
    // MissionBlock writes.
    done.challengeId = 7;
    account.completedChallengesData.push_back(done);
    for (auto [reusable, victory, active] : {std::tuple{false, false, false}, {true, false, true}, {false, true, true}}) {
        MissionBlock block;
        block.reusable = reusable;
        Bytes bytes = block.Build();
        // Loading needs the account, which knows the completed challenges, but no board.
        Manager manager(&account, nullptr);
        MemoryStream in(bytes);
        manager.Load(in);
        QuestEvent& event = *manager.GetEvents()[0];
        if (victory) {
            // The victory form is checked directly: a WinMission effect exempts the challenge.
            Eff(event, ET::WinMission);
            EXPECT_FALSE(account.IsChallengeCompleted(event));
            continue;
        }
        EXPECT_EQ(event.isActive(), active) << reusable;
    }
}

}  // namespace
}  // namespace korv::testing
