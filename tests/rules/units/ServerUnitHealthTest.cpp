// A battle unit's hits, death, heals, defence and rage.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "account/OperationsCalculator.h"
#include "data/tables/CardData.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "support/BoardFixtures.h"
#include "support/UnitViews.h"

using korv::testing::BoardUnits;
using korv::testing::LevelBytes;
using korv::testing::MakeUnitData;
using korv::testing::RecordingBoardListener;
using korv::testing::RecordingView;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::LevelData;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameData::OperationsCalculator;
using KorvaneServer::GameData::UnitData;
using Type = ServerUnit::UnitType;
using Hero = KorvaneServer::GameData::AccountData::PlayerUnits;

namespace {

// Takes the definition by value, so the caller's copy keeps its own health. Leaving out the last
// argument still overwrites playerUnitType, with None.
UnitData WithHealth(UnitData data, int32_t health, Hero playerUnit = Hero::None) {
    data.health = health;
    data.playerUnitType = playerUnit;
    return data;
}

// The board owns the units, tests hold plain references to them, and views and board listeners
// write to one shared log, so the order of calls can be checked across several recorders. A
// reference from Make is good only while the board it was made on lives.
class ServerUnitHealthTest : public ::testing::Test {
protected:
    void SetUp() override { UseBoard(nullptr); }
    // The rage share is a static that tests assign directly; without the reset a later test in the
    // same process would start with the value left behind.
    void TearDown() override { GameParameters::ResetForTests(); }
    // Swaps in a new 4 by 4 board. Units made on the previous board must not be used afterwards,
    // and the mission, passed as a raw pointer, has to outlive the board.
    void UseBoard(const MissionData* mission) {
        board = std::make_unique<LevelData>(nullptr, mission, nullptr, -1);
        korv::MemoryStream stream(LevelBytes::OpenGrid(4, 4).Build());
        board->Init(stream, false);
    }
    // Ids go up through the whole test and do not restart when UseBoard swaps the board, so no two
    // units from here share one.
    ServerUnit& Make(const UnitData& data, int32_t team = 0) {
        return *board->AdoptUnit(std::make_unique<ServerUnit>(0, ++lastId, data, 1, board.get(), team, 0));
    }
    // Makes a new hero on each call. At a rage share of 50 percent the full bar stands for 100 of
    // the 200 health, so one point of damage reads as one point of rage.
    ServerUnit& Hero200() { return Make(WithHealth(MakeUnitData(1, Type::Unit), 200, Hero::Hero)); }

    // Declared before the board, so it is constructed first and destroyed after it.
    BoardUnits definitions;
    std::unique_ptr<LevelData> board;
    std::vector<std::string> log;
    int32_t lastId = 0;
};

TEST_F(ServerUnitHealthTest, AKillingHitCountsWhatWasLeftAndDiesOnce) {
    ServerUnit& target = Make(WithHealth(MakeUnitData(1, Type::Unit), 5), 1);
    ServerUnit& user = Make(MakeUnitData(1, Type::Unit), 0);
    RecordingView view("T", &log);
    RecordingBoardListener first("A", &log), second("B", &log);
    target.SetListener(&view);
    board->AddGameEventsListener(&first);
    board->AddGameEventsListener(&second);

    target.Damage(8, &user, nullptr, -1);
    // Health is not clamped at zero by a hit: 5 - 8 leaves -3.
    EXPECT_EQ(target.health, -3);
    EXPECT_TRUE(target.IsDead());
    // The attacker is credited with the 5 health that was there to take, not with the 8 of the
    // hit.
    EXPECT_EQ(user.GetTotalDamage(), 5);
    EXPECT_EQ(target.killedByTeam, 0);
    // The unit's own view hears the hit before the death, and only then do the board's listeners
    // hear of it, in the order they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"T:damage 8", "T:death", "A:event UnitDied", "B:event UnitDied"}));

    log.clear();
    target.Damage(3, &user, nullptr, -1);
    // A hit on a dead unit still reaches the view and lowers health from -3 to -6, but neither the
    // death nor the board event is repeated.
    EXPECT_EQ(log, std::vector<std::string>{"T:damage 3"});
    EXPECT_EQ(target.health, -6);
}

TEST_F(ServerUnitHealthTest, TheKillOfADeadAttackerGoesToWhoeverKilledIt) {
    ServerUnit& target = Make(MakeUnitData(1, Type::Unit), 0);
    ServerUnit& barrel = Make(MakeUnitData(3, Type::Barrel), 2);
    ServerUnit& mine = Make(MakeUnitData(4, Type::Mine), 3);
    barrel.Damage(20, nullptr, nullptr, -1);
    EXPECT_EQ(barrel.killedByTeam, -1);  // nobody credited
    // Set by hand to a team that is neither the barrel's own (2) nor the target's (0), so the next
    // check can tell which one was credited.
    barrel.killedByTeam = 1;
    target.Damage(20, &barrel, nullptr, -1);
    EXPECT_EQ(target.killedByTeam, 1);
    // Writing health directly makes the mine dead without recording a killer. Under the barrel's
    // rule the credit below would then be -1 instead of the mine's team, 3.
    mine.health = 0;
    ServerUnit& other = Make(MakeUnitData(1, Type::Unit), 0);
    other.Damage(20, &mine, nullptr, -1);
    EXPECT_EQ(other.killedByTeam, 3);  // a mine is credited even when gone off
}

// The marker is INT32_MIN, so treating it as an amount would overflow when taken from the health.
// Health, rage and the attacker's total stay as they were, while the view gets the raw value.
TEST_F(ServerUnitHealthTest, TheNoDamageMarkerOnlyReachesTheListeners) {
    ServerUnit& hero = Hero200();
    ServerUnit& user = Make(MakeUnitData(1, Type::Unit), 1);
    RecordingView view("H", &log);
    hero.SetListener(&view);
    // With this share a real hit would raise the rage, so the zero below comes from the marker and
    // not from the setting.
    GameParameters::rageHealthPercent = 50;
    hero.Damage(ServerUnit::NO_DAMAGE, &user, nullptr, -1);
    EXPECT_EQ(hero.health, 200);
    EXPECT_EQ(hero.rage(), 0.0f);
    EXPECT_EQ(user.GetTotalDamage(), 0);
    EXPECT_EQ(log, std::vector<std::string>{"H:damage " + std::to_string(INT32_MIN)});
}

struct RageCase {
    const char* name;
    // Percent of maximum health whose loss fills the bar: 50 of 200 health is 100, so 10 damage
    // gives 10 rage.
    int32_t rageHealthPercent;
    int32_t damage;
    bool suppression;
    // When false the hit carries a null card, and the suppression flag has no effect.
    bool withCard;
    float expected;
};

TEST_F(ServerUnitHealthTest, TheHeroFillsRageFromHits) {
    const RageCase cases[] = {
        {"a tenth of half the health", 50, 10, false, true, 10.0f},
        {"suppression card", 50, 10, true, true, 0.0f},
        {"no card fills as a plain card", 50, 10, false, false, 10.0f},
        {"more than the share caps at 100", 50, 150, false, true, 100.0f},
        {"a zero share fills at once", 0, 5, false, true, 100.0f},
        {"a zero share and no damage", 0, 0, false, true, 0.0f},
    };
    for (const RageCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameParameters::rageHealthPercent = c.rageHealthPercent;
        // A new hero for each case starts with empty rage, so no case builds on the one before.
        ServerUnit& hero = Hero200();
        ServerUnit& enemy = Make(MakeUnitData(1, Type::Unit), 1);
        CardData card;
        if (c.suppression) card._customTags = static_cast<int32_t>(CardData::CustomTag::SuppressionCard);
        hero.Damage(c.damage, &enemy, c.withCard ? &card : nullptr, -1);
        // A zero share with zero damage is 0 divided by 0; checking for NaN first names that
        // failure plainly.
        EXPECT_FALSE(std::isnan(hero.rage()));
        EXPECT_EQ(hero.rage(), c.expected);
        EXPECT_EQ(hero.IsRageFull(), c.expected >= 100.0f);
        // IsEnraged uses up its answer: the first call after the bar fills returns true and the
        // next one false. IsRageFull, called just before, does not use it up, so these lines
        // depend on their order.
        EXPECT_EQ(hero.IsEnraged(), c.expected >= 100.0f);
        EXPECT_FALSE(hero.IsEnraged());  // reported once
    }
}

TEST_F(ServerUnitHealthTest, AZeroDamageHitWithAZeroShareKeepsTheRage) {
    GameParameters::rageHealthPercent = 0;
    ServerUnit& hero = Hero200();
    // The fourth argument is the rage, and -1 leaves a stat alone. Starting from 30 shows that the
    // hit keeps the old value and does not reset it to zero.
    hero.SetStats(-1, -1, -1, 30, -1, -1, -1, -1);
    // The raw calculation does return NaN here, so the callers have to keep it out of the stored
    // rage: Damage and AddRage are both checked below.
    EXPECT_TRUE(std::isnan(OperationsCalculator::GetRage(&hero, 0)));
    hero.Damage(0, nullptr, nullptr, -1);
    EXPECT_EQ(hero.rage(), 30.0f);
    hero.AddRage(NAN);
    EXPECT_EQ(hero.rage(), 30.0f);
}

TEST_F(ServerUnitHealthTest, NoRageForKillsMatesEnemiesOrTheOwnMine) {
    GameParameters::rageHealthPercent = 50;
    ServerUnit& hero = Hero200();
    ServerUnit& enemy = Make(MakeUnitData(1, Type::Unit), 1);
    // Same health as the hero, so the 10 damage below would give 10 rage if mates could collect
    // it.
    ServerUnit& mate = Make(WithHealth(MakeUnitData(1, Type::Unit), 200, Hero::Mate1));
    mate.Damage(10, &enemy, nullptr, -1);
    enemy.Damage(5, &hero, nullptr, -1);
    EXPECT_EQ(mate.rage(), 0.0f);
    EXPECT_EQ(enemy.rage(), 0.0f);

    ServerUnit& mine = Make(MakeUnitData(4, Type::Mine), 0);
    // Ownership is what matters here: the hit comes from a mine that the hero owns, and it fills
    // no rage although the mine is still credited with the damage.
    mine.SetOwner(&hero);
    hero.Damage(10, &mine, nullptr, -1);
    // Also covers the hero's earlier hit on the enemy: dealing damage gave the hero no rage
    // either.
    EXPECT_EQ(hero.rage(), 0.0f);
    EXPECT_EQ(mine.GetTotalDamage(), 10);

    // The hero has 190 health left after the mine, so this hit kills, and a killing hit adds no
    // rage.
    hero.Damage(500, &enemy, nullptr, -1);
    EXPECT_EQ(hero.rage(), 0.0f);
    EXPECT_EQ(enemy.GetTotalDamage(), 10 + 190);  // the hit on the mate, then what the hero had left
}

TEST_F(ServerUnitHealthTest, RageIsOffInTheFirstCampaignChapter) {
    GameParameters::rageHealthPercent = 50;
    struct ChapterCase {
        MissionData::MissionType type;
        int32_t chapter;
        bool rage;
    };
    // Chapters 0 and 1 of the campaign both switch rage off. The survival case has chapter 1 too,
    // which shows that the number matters only together with the campaign type.
    const ChapterCase cases[] = {{MissionData::MissionType::PveCampaign, 0, false},
                                 {MissionData::MissionType::PveCampaign, 1, false},
                                 {MissionData::MissionType::PveCampaign, 2, true},
                                 {MissionData::MissionType::PveSurvival, 1, true}};
    for (const ChapterCase& c : cases) {
        SCOPED_TRACE(c.chapter);
        MissionData mission;
        mission.missionType = c.type;
        mission.chapter = c.chapter;
        UseBoard(&mission);
        ServerUnit& hero = Hero200();
        EXPECT_EQ(hero.IsRageAvailible(), c.rage);
        hero.Damage(10, nullptr, nullptr, -1);
        EXPECT_EQ(hero.rage(), c.rage ? 10.0f : 0.0f);
        // The board was given a pointer to this iteration's mission, so it goes first, before the
        // mission leaves scope.
        board.reset();
    }
}

TEST_F(ServerUnitHealthTest, GetRageOfNoUnitOrNoHealthIsZero) {
    GameParameters::rageHealthPercent = 50;
    EXPECT_EQ(OperationsCalculator::GetRage(static_cast<const ServerUnit*>(nullptr), 10), 0.0f);
    // Half of zero health is zero, yet the result is 0 rage and not a division by it.
    ServerUnit& empty = Make(WithHealth(MakeUnitData(1, Type::Unit), 0));
    EXPECT_EQ(empty.maxHealth, 0);
    EXPECT_EQ(OperationsCalculator::GetRage(&empty, 10), 0.0f);
    EXPECT_EQ(OperationsCalculator::GetRage(&Hero200(), 100), 100.0f);
}

TEST_F(ServerUnitHealthTest, HealsConvertPercentsAndClampWithoutDeath) {
    ServerUnit& unit = Make(WithHealth(MakeUnitData(1, Type::Unit), 90));
    RecordingView view("U", &log);
    unit.SetListener(&view);
    // A direct write calls no view, so the log holds nothing but the heals.
    unit.health = 10;
    // The last argument makes the amount a percentage of maximum health: 50 percent of 90 is 45,
    // and 10 + 45 is 55.
    unit.Heal(50, nullptr, nullptr, true);
    EXPECT_EQ(unit.health, 55);
    unit.health = 80;
    // 80 + 45 would be 125 and is cut to 90. The view is still told 45, not the 10 gained.
    unit.Heal(50, nullptr, nullptr, true);
    EXPECT_EQ(unit.health, 90);
    // A negative amount is not converted even with the percent flag: the view gets -500. Health
    // stops at 0 and no death is reported.
    unit.Heal(-500, nullptr, nullptr, true);
    EXPECT_EQ(unit.health, 0);
    unit.Heal(20, nullptr, nullptr, false);
    EXPECT_EQ(unit.health, 0);  // a dead unit is not healed
    EXPECT_EQ(log, (std::vector<std::string>{"U:heal 45", "U:heal 45", "U:heal -500"}));

    ServerUnit& other = Make(MakeUnitData(1, Type::Unit));
    other.SetListener(&view);
    log.clear();
    // Setting health to zero this way reports a stats change but no death.
    other.SetStats(0, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(other.health, 0);
    EXPECT_EQ(log, std::vector<std::string>{"U:stats 0"});
}

TEST_F(ServerUnitHealthTest, ReviveFillsHealthAndTheHerosRage) {
    ServerUnit& hero = Hero200();
    RecordingView view("H", &log);
    hero.SetListener(&view);
    // Killing goes out as a hit for the whole 200 health followed by the death, even with no
    // killer given.
    hero.Kill(nullptr);
    EXPECT_TRUE(hero.IsDead());
    hero.Revive();
    EXPECT_EQ(hero.health, 200);
    EXPECT_EQ(hero.rage(), 100.0f);
    // The rage is reported before the revival, so a view that reacts to the revival has already
    // heard of the full bar.
    EXPECT_EQ(log, (std::vector<std::string>{"H:damage 200", "H:death", "H:rage", "H:revived"}));
}

TEST_F(ServerUnitHealthTest, DefenceClampsAndReportsTheRequest) {
    ServerUnit& unit = Make(MakeUnitData(1, Type::Unit));
    RecordingView view("U", &log);
    unit.SetListener(&view);
    unit.defencePoints = 3;
    // 3 + 10 is cut to the limit of 6, while the view is told the 10 that was asked for.
    unit.IncreaseDefence(10);
    EXPECT_EQ(unit.defencePoints, 6);
    // Zero and negative amounts are ignored by both calls and report nothing, so the next decrease
    // starts from 6 and leaves 2.
    unit.DecreaseDefence(0);
    unit.IncreaseDefence(-2);
    unit.DecreaseDefence(4);
    EXPECT_EQ(unit.defencePoints, 2);
    EXPECT_TRUE(unit.HasDefence());
    unit.DecreaseDefence(9);
    EXPECT_FALSE(unit.HasDefence());
    EXPECT_EQ(log, (std::vector<std::string>{"U:defence 10", "U:defence -4", "U:defence -9"}));
}

TEST_F(ServerUnitHealthTest, ObjectsDieWhenSetOffButNotByOtherObjects) {
    ServerUnit& mine = Make(MakeUnitData(4, Type::Mine), 1);
    ServerUnit& otherMine = Make(MakeUnitData(4, Type::Mine), 1);
    ServerUnit& barrel = Make(MakeUnitData(3, Type::Barrel), 2);
    // Another mine does not set this one off; the barrel below does, and the barrel's team is
    // credited.
    mine.Interact(&otherMine);
    EXPECT_FALSE(mine.IsDead());
    mine.Interact(&barrel);
    EXPECT_TRUE(mine.IsDead());
    EXPECT_EQ(mine.killedByTeam, 2);
    EXPECT_EQ(mine.healthPercent(), 0);
}

}  // namespace
