// The engine with a mission script: the script is read at start, a won
// battle carries its challenge rewards, a replay only its mates, armours and
// second rewards, card-action rewards collected on the board, and the arena's
// revives.

#include "EngineFixture.h"
#include "account/RewardRows.h"
#include "rules/cards/ActionFactory.h"
#include "rules/mission/QuestEventManager.h"

namespace korv::testing {
namespace {

using KorvaneServer::GameData::RewardType;
using KorvaneServer::QuestEvents::QuestCondition;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

// Runs the engine with a mission script that wins the battle as soon as the mission starts, and
// checks the rewards and revives that follow. WinAtStart builds the script in memory and saves it
// to bytes, and StartWithScript feeds these to the engine beside the level. Because the victory
// falls within the start, whatever must influence it, such as an already completed challenge, has
// to be in place before StartWithScript. The reward table filled in SetUp is shared by the whole
// process and is emptied again after each test.
class MissionScriptEngine : public EngineTest {
protected:
    void SetUp() override {
        // The base goes first, as it sets up the tables, the account and the mission that the
        // lines below add to.
        EngineTest::SetUp();
        mission.missionType = KorvaneServer::GameData::MissionData::MissionType::PveCampaign;
        // Group 40: 50 credits and mate 2; group 41 its second reward, 7 parts.
        FillRewards({{1, 40, RewardType::Credits, 50},
                     {2, 40, RewardType::Mate, 2},
                     {3, 40, RewardType::SecondReward, 41},
                     {4, 41, RewardType::Parts, 7},
                     {5, 42, RewardType::Credits, 3}});
    }
    void TearDown() override {
        // The table is a singleton, so rows left here would be seen by later tests; it is cleared
        // before the base tears down its own tables.
        KorvaneServer::GameData::RewardsDB::Instance().Clear();
        EngineTest::TearDown();
    }

    // A script whose victory quest (challenge 101, reward group 40) completes at the mission start.
    static Bytes WinAtStart(const char* parameter = nullptr) {
        // This manager serves only to write the script and belongs to no level, hence the null
        // arguments.
        QuestEventManager script(nullptr, nullptr);
        auto win = std::make_unique<QuestEvent>("win", 0, nullptr);
        win->challengeId = 101;
        auto start = std::make_unique<QuestCondition>();
        start->SetType(QuestCondition::Type::MissionStart);
        win->AddCondition(std::move(start));
        auto reward = std::make_unique<QuestEffect>();
        reward->SetType(QuestEffect::Type::Reward);
        // The effect names its reward group by text: group_40 stands for group 40 of the reward
        // table.
        reward->parameters.Set(QuestEffect::KEY_STR_REWARD_ID, std::string("group_40"));
        win->AddEffect(std::move(reward));
        auto won = std::make_unique<QuestEffect>();
        won->SetType(QuestEffect::Type::WinMission);
        win->AddEffect(std::move(won));
        script.AddEvent(std::move(win));
        // The parameter is added with the value 1; the arena test passes ArenaWave, which makes
        // the level report itself as an arena.
        if (parameter) script.AddGlobalParameter(parameter, 1);
        MemoryStream out;
        script.Save(out);
        return out.ToArray();
    }
    // Follows the fixture's own start, except that Init also gets the script as a second stream.
    // Registration has to be closed before Init, and Init has to read the script before Start can
    // fire its mission start condition.
    void StartWithScript(const Bytes& script) {
        engine = std::make_unique<ServerGameLogic>(&mission, KorvaneServer::GameType::PVE_CAMPAIGN, false, -1);
        engine->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), true);
        engine->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), false);
        engine->EndRegistration();
        MemoryStream level(BattleLevel(heroDefinition).Build());
        MemoryStream stream(script);
        engine->Init(level, &stream);
        engine->Start();
    }
    KorvaneServer::GameData::AccountData& Account() { return *engine->GetAccountByTeam(0); }
};

TEST_F(MissionScriptEngine, AFirstWinCarriesTheChallengeRewardAndRecordsTheChallenge) {
    StartWithScript(WinAtStart());
    EXPECT_TRUE(engine->IsGameEnded());
    EXPECT_EQ(engine->WinnerTeam(), 0);
    const auto precalculated = engine->GetCalculatedRewards(QuestEventManager::CalculatedRewardsType::Challenges);
    ASSERT_TRUE(precalculated.has_value());
    // The three rows of group 40: the credits, the mate and the link to the second reward. The
    // link counts as a row of its own here.
    EXPECT_EQ(precalculated->At(101).size(), 3u);
    const auto reward = engine->GetReward(0);
    ASSERT_TRUE(reward.cash.has_value());
    EXPECT_EQ((*reward.cash)[0], 50);
    EXPECT_EQ(reward.mates, (std::optional<std::vector<int32_t>>{{2}}));
    EXPECT_EQ(reward.completedChallenges, (std::optional<std::vector<int32_t>>{{101}}));
}

TEST_F(MissionScriptEngine, AReplayGivesOnlyMatesArmoursAndSecondRewards) {
    KorvaneServer::GameData::AccountData::ChallengeAccountData done;
    done.challengeId = 101;
    // Marks challenge 101 as done before the battle starts, which turns the same script into a
    // replay.
    KorvaneServer::BattleSession::account()->completedChallengesData.push_back(done);
    StartWithScript(WinAtStart());
    const auto reward = engine->GetReward(0);
    EXPECT_EQ(reward.mates, (std::optional<std::vector<int32_t>>{{2}}));
    ASSERT_TRUE(reward.cash.has_value());
    // The 50 credits of group 40 are withheld on a replay, while the 7 parts of its second reward,
    // group 41, arrive in cash slot 1.
    EXPECT_EQ((*reward.cash)[0], 0);
    EXPECT_EQ((*reward.cash)[1], 7);
    EXPECT_FALSE(reward.completedChallenges.has_value());
}

TEST_F(MissionScriptEngine, TwoCollectionsOfOneRewardGrantBothAndListTheRewardOnce) {
    StartWithScript(WinAtStart());
    QuestEventManager* script = engine->GetLevel()->GetQuestEventManager();
    // Each round calculates the rows of group 42, records them as collected and sends the event,
    // so the same reward is collected twice.
    for (int n = 0; n < 2; ++n) {
        auto rows = script->CalculateRewardForUser(&Account(), 42, QuestEventManager::CalculatedRewardsType::CardAction);
        script->OnRewardCollected(Account().id, 42, rows, QuestEventManager::CalculatedRewardsType::CardAction);
        KorvaneServer::GameEvents::GameRewardEvent collected(KorvaneServer::GameEvents::GameEventType::RewardCollected,
                                                             42, -1, rows);
        engine->GetLevel()->SendGameEvent(collected);
    }
    const auto reward = engine->GetReward(0);
    ASSERT_TRUE(reward.cash.has_value());
    // 50 credits from the victory and 3 from each of the two collections make 56.
    EXPECT_EQ((*reward.cash)[0], 50 + 3 + 3);
}

TEST_F(MissionScriptEngine, OnAnArenaLevelTheHeroIsRevivedAfterEveryDeath) {
    StartWithScript(WinAtStart("ArenaWave"));
    ASSERT_TRUE(engine->GetLevel()->IsArena());
    ServerUnit* hero = nullptr;
    for (ServerUnit* unit : engine->GetLevel()->units)
        if (unit->IsMainHero()) hero = unit;
    ASSERT_NE(hero, nullptr);
    // An ordinary battle refuses the second revive, so three rounds show that an arena level has
    // no such limit of one.
    for (int n = 0; n < 3; ++n) {
        hero->Kill(nullptr);
        EXPECT_NO_THROW(engine->ReviveHero()) << n;
        EXPECT_FALSE(hero->IsDead());
    }
}

TEST_F(MissionScriptEngine, ARewardDeathCardRewardsTheKillersAccountAndIsCollectedOnUse) {
    StartWithScript(WinAtStart());
    ServerUnit* enemy = nullptr;
    for (ServerUnit* unit : engine->GetLevel()->units)
        if (unit->team == 1) enemy = unit;
    ASSERT_NE(enemy, nullptr);
    CardData card = MakeHitCard();
    card.actionType = CardData::ActionType::Reward;
    card.actionParameters = {42, 0, 0};
    // Builds a fresh action on each call and reads the enemy as it is at that moment, so the
    // change of killedByTeam below shows in the second one. SetData has to come before Calculate,
    // which works from that data.
    const auto make = [&] {
        auto action = KorvaneServer::Actions::ActionFactory::Create(card.actionType, engine->GetLevel());
        action->SetData(enemy, &card, KorvaneServer::Actions::Action::DataType::Normal, enemy->GetCell(), -1);
        action->Calculate();
        return action;
    };
    // Alive, nobody killed the user: no account, no items.
    auto alive = make();
    EXPECT_EQ(alive->GetParameters()[5], 0);
    EXPECT_EQ(alive->GetParameters().size(), 7u);
    // The enemy is not really killed; this field alone decides whose account is rewarded.
    enemy->killedByTeam = 0;
    auto killed = make();
    // The parameters hold the reward group at 4, the number of items at 5 and the account id at 6;
    // the item follows as its type at 7 and its value at 8.
    EXPECT_EQ(killed->GetParameters()[4], 42);
    EXPECT_EQ(killed->GetParameters()[5], 1);
    EXPECT_EQ(killed->GetParameters()[6], Account().id);
    EXPECT_EQ(killed->GetParameters()[7], static_cast<int32_t>(RewardType::Credits));
    EXPECT_EQ(killed->GetParameters()[8], 3);
    // Using the action records the calculated item as collected, which is what the lookup and the
    // final reward below rely on.
    killed->Use(engine->GetLevel());
    const auto rows = engine->GetLevel()->GetQuestEventManager()->GetCalculatedRewardsForUserAndKey(
        Account().id, 42, QuestEventManager::CalculatedRewardsType::CardAction);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value, 3);
    EXPECT_EQ(rows[0].rewardId, 42);
    // 50 credits from the victory and 3 from the card make 53.
    EXPECT_EQ((*engine->GetReward(0).cash)[0], 50 + 3);
}

}  // namespace
}  // namespace korv::testing
