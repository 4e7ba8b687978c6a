// Results, the hero's revive, arena ends and the sorting of reward items.

#include "EngineFixture.h"
#include "protocol/messages/events/MissionCompletedEvent.h"

namespace korv::testing {
namespace {

using KorvaneServer::GameType;
using KorvaneServer::Events::EventId;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardType;

// Brings battles to an end through the engine and checks what follows: the winning team, whether
// the hero can come back, and what the end message carries. The battle cases begin with
// StartBattle, because the engine is created there, and then kill the hero found in the level's
// unit list or report a result directly. Delayed events are processed before the listener team0 is
// checked for the end message. The sorting of reward items is a static function and needs no
// battle.
ServerUnit* Hero(ServerGameLogic& engine) {
    for (ServerUnit* unit : engine.GetLevel()->units)
        if (unit->IsMainHero()) return unit;
    return nullptr;
}

TEST_F(EngineTest, AHeroDeathInASkullArenaMakesTeamZeroTheWinner) {
    StartBattle(GameType::PVE_SKULL_ARENA);
    // The hero stands on team 0 himself, so in this mode his death ends the battle as a win for
    // his own side; IsHeroDied still records the death.
    Hero(*engine)->Kill(nullptr);
    EXPECT_TRUE(engine->IsGameEnded());
    EXPECT_EQ(engine->WinnerTeam(), 0);
    EXPECT_TRUE(engine->IsHeroDied);
}

TEST_F(EngineTest, InPvpAResultOfMinusOneReplacesTheFirst) {
    StartBattle(GameType::PVP_STANDARD, true);
    engine->GameEnded(1);
    engine->GameEnded(0);
    EXPECT_EQ(engine->WinnerTeam(), 1);
    // The result 0 did not displace the earlier 1, but -1 does.
    engine->GameEnded(-1);
    EXPECT_EQ(engine->WinnerTeam(), -1);
}

TEST_F(EngineTest, OutsidePvpTheFirstResultStands) {
    StartBattle();
    engine->GameEnded(1);
    engine->GameEnded(-1);
    EXPECT_EQ(engine->WinnerTeam(), 1);
}

TEST_F(EngineTest, ADeadHeroIsRevivedOnceAndAfterANoReviveOrderNotAtAll) {
    StartBattle();
    ServerUnit* hero = Hero(*engine);
    try {
        engine->ReviveHero();
        ADD_FAILURE() << "revived before a death";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "No hero has died!");
    }
    hero->Kill(nullptr);
    EXPECT_EQ(engine->GetDiedUnits().size(), 0u);  // kept on the board for the revive
    // The revive also takes back the end of the battle that the death caused.
    engine->ReviveHero();
    EXPECT_FALSE(engine->IsGameEnded());
    EXPECT_FALSE(hero->IsDead());
    hero->Kill(nullptr);
    // The one revive is spent, so a second death gives the same message as no death at all.
    try {
        engine->ReviveHero();
        ADD_FAILURE() << "revived twice";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "No hero has died!");
    }
}

TEST_F(EngineTest, AHeroKilledByANoReviveOrderCannotBeRevived) {
    StartBattle();
    ServerUnit* hero = Hero(*engine);
    hero->questObjectId = 55;
    KorvaneServer::GameEvents::GameQuestObjectEvent kill(
        KorvaneServer::GameEvents::GameEventType::KillUnitsWithQuestObjectIdNoRevive, 55, 0);
    engine->GetLevel()->SendGameEvent(kill);
    EXPECT_TRUE(hero->IsDead());
    EXPECT_TRUE(engine->IsGameEnded());
    try {
        engine->ReviveHero();
        ADD_FAILURE() << "revived";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "No hero has died!");
    }
    const auto events = engine->ProcessDelayedEvents();
    ASSERT_TRUE(events.has_value());
    EXPECT_EQ(events->front()->id, EventId::KillUnits);
}

TEST_F(EngineTest, ALostArenaBattleSendsAnEmptyReward) {
    StartBattle(GameType::PVE_ARENA);
    // Drops what the start sent, so the single event counted below is the end message.
    team0.events.clear();
    engine->EndArenaGame();
    engine->ProcessDelayedEvents();
    ASSERT_EQ(team0.events.size(), 1u);
    auto* completed = dynamic_cast<KorvaneServer::Events::MissionCompletedEvent*>(team0.events[0].get());
    ASSERT_NE(completed, nullptr);
    // The reward object is present with its lists unset, which is not the same as a message
    // without a reward.
    ASSERT_TRUE(completed->reward.has_value());
    EXPECT_FALSE(completed->reward->cards.has_value());
    EXPECT_FALSE(completed->reward->cash.has_value());
    EXPECT_EQ(engine->WinnerTeam(), -1);
    try {
        engine->GameEndedGenerateEvent();
        ADD_FAILURE() << "generated twice";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Game not end or already create event");
    }
}

// For cards and lootboxes value is the id and valueMax the number of copies, where 0 still gives
// one card; for credits value is the amount.
RewardItemData Item(RewardType type, int32_t value, int32_t valueMax) {
    RewardItemData item;
    item.type = type;
    item.value = value;
    item.valueMax = valueMax;
    return item;
}

TEST_F(EngineTest, RewardItemsAreSortedIntoTheReward) {
    AccountData account;
    // The account has a deck for Juggernaut, so that armour is left out of the reward and only
    // Scout remains.
    account.customDecks.Add(AccountData::ArmorType::Juggernaut, {});
    const auto reward = ServerGameLogic::RewardFromItems(
        {Item(RewardType::SpecificCard, HIT_CARD, 3), Item(RewardType::SpecificCard, MOVE_CARD, 1),
         Item(RewardType::SpecificCard, HIT_CARD, 0), Item(RewardType::Lootbox, 7, 2),
         Item(RewardType::Armor, static_cast<int32_t>(AccountData::ArmorType::Juggernaut), 0),
         Item(RewardType::Armor, static_cast<int32_t>(AccountData::ArmorType::Scout), 0),
         Item(RewardType::Runes, 4, 0), Item(RewardType::Credits, 0, 0)},
        {12}, account);
    // Item order is kept and equal cards are not merged: 3 hits, 1 move, then 1 hit from the item
    // with valueMax 0.
    EXPECT_EQ(reward.cards, (std::vector<int32_t>{HIT_CARD, HIT_CARD, HIT_CARD, MOVE_CARD, HIT_CARD}));
    EXPECT_EQ(reward.lootboxes, (std::vector<int32_t>{7, 7}));
    EXPECT_EQ(reward.armor, (std::vector<int32_t>{static_cast<int32_t>(AccountData::ArmorType::Scout)}));
    EXPECT_EQ(reward.runes, (std::vector<int32_t>{4}));
    EXPECT_EQ(reward.completedChallenges, (std::vector<int32_t>{12}));
    // Cash items that are all 0 give no cash array.
    EXPECT_FALSE(reward.cash.has_value());
    EXPECT_FALSE(reward.mates.has_value());
    // One amount that is not 0 is enough for the whole array: the 5 credits go to slot 0 and the
    // other four slots are filled with 0.
    const auto cash = ServerGameLogic::RewardFromItems({Item(RewardType::Credits, 5, 0)}, {}, account);
    EXPECT_EQ(cash.cash, (std::vector<int32_t>{5, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace korv::testing
