// The unit, its hand, its damage, its overwatch and the spawns of the board
// raise the buff events; upgrades land on the squad when it spawns.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/BuffsDB.h"
#include "data/tables/UpgradesDB.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "rules/board/CellData.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Status.h"
#include "rules/units/Buff.h"
#include "../engine/EngineFixture.h"
#include "support/TableFiles.h"

namespace korv::testing {
namespace {

using KorvaneServer::Buffs::Buff;
using KorvaneServer::GameData::WeaponData;
using KorvaneServer::Operations::UseCardActionCodes;
using Condition = Buff::ConditionType;
using Event = Buff::EventType;
using Use = Buff::UseType;
using Special = Buff::SpecialType;

// These tests put buffs on units of a running battle, make one thing happen to a unit and read the
// buff's use counter, which shows whether the event reached it. BuffWiringTest starts the battle
// in its set-up and picks out the hero and two enemies; the bodies then call unit steps, card
// uses, overwatch checks or status ticks. Where chance matters, a scripted random source supplies
// the draws, so a result depends on known numbers. SpawnUpgradeTest goes the other way: it fills
// the tables and the account first and starts the battle last, because the buffs have to arrive
// with the spawn.
constexpr int32_t RIFLE_CARD = 502;

// Setup takes the condition before the event; this helper puts the event first so that callers can
// leave the rest at their defaults. With Condition::None the counter depends on the event alone.
std::unique_ptr<Buff> MakeBuff(Event event, Special special = Special::Normal, int32_t value = 0,
                               Condition condition = Condition::None) {
    auto buff = std::make_unique<Buff>();
    buff->Setup(condition, event, Use::None, special, nullptr, -1, value);
    return buff;
}

class BuffWiringTest : public EngineTest {
protected:
    // The units exist only once the battle has started, so the search comes after StartBattle. The
    // pointers are borrowed from the level. A unit that is neither the main hero nor on team 1,
    // such as a mate, lands in neither place.
    void SetUp() override {
        EngineTest::SetUp();
        StartBattle();
        for (ServerUnit* unit : engine->GetLevel()->units) {
            if (unit->IsMainHero()) hero = unit;
            else if (unit->team == 1) enemies.push_back(unit);
        }
        // A fatal failure in SetUp keeps the test body from running, so the tests may use hero,
        // enemies[0] and enemies[1] without checking them.
        ASSERT_TRUE(hero);
        ASSERT_EQ(enemies.size(), 2u);
    }
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The unit
    // owns the buff from then on, and the returned reference is good only as long as the unit
    // keeps it.
    Buff& Add(ServerUnit& unit, std::unique_ptr<Buff> buff) {
        Buff* kept = buff.get();
        unit.AddBuff(std::move(buff));
        return *kept;
    }
    // An overwatch rifle of the percent in the enemy's first slot.
    void GiveRifle(ServerUnit& enemy, int32_t overwatchPercent) {
        // The card keeps only a pointer to its weapon and stays in the table after this call, so
        // the weapon has to be static.
        static WeaponData weapon;
        weapon.attackRange = WeaponData::AttackRange::Ranged;
        weapon.attacks = 1;
        CardData rifle = MakeHitCard();
        rifle.id = RIFLE_CARD;
        rifle.type = CardData::Type::Equip;
        rifle.handType = CardData::HandType::OneHanded;
        // The second parameter is the overwatch percentage, which the overwatch tests set to 100
        // so that the buffs alone decide the odds.
        rifle.actionParameters = {1, overwatchPercent, 0};
        rifle.ammoCapacity = 5;
        rifle.weapon = &weapon;
        // The unit is given the table's entry and not the local card, which is gone when this
        // method returns.
        KorvaneServer::GameData::CardsDB::AddCard(rifle);
        enemy.Equip(KorvaneServer::GameData::CardsDB::Get(RIFLE_CARD), 0);
    }

    ServerUnit* hero = nullptr;
    std::vector<ServerUnit*> enemies;
};

TEST_F(BuffWiringTest, EachUnitStepRaisesItsBuffEvent) {
    struct Case {
        Event event;
        std::function<void(ServerUnit&)> step;
        // How often the buff must count for one run of the step; 0 marks a step that must not
        // raise the event.
        int32_t fired;
    };
    // The zero rows pin the limits: a defence gain with false as its second argument raises
    // nothing, and neither does dropping index 99 from a hand of two. Both gains come before the
    // loss, so the unit has defence to lose by then.
    const Case cases[] = {
        {Event::UnitTurn, [](ServerUnit& u) { u.PrepareForTurn(); }, 1},
        {Event::UnitEndTurn, [](ServerUnit& u) { u.EndTurn(); }, 1},
        {Event::GainDefence, [](ServerUnit& u) { u.IncreaseDefence(1, true); }, 1},
        {Event::GainDefence, [](ServerUnit& u) { u.IncreaseDefence(1, false); }, 0},
        {Event::LoseDefence, [](ServerUnit& u) { u.DecreaseDefence(1, true); }, 1},
        {Event::RageChanged, [](ServerUnit& u) { u.ResetRage(); }, 1},
        {Event::HandChanged, [](ServerUnit& u) { u.AddCards({MOVE_CARD}); }, 1},
        {Event::HandChanged, [](ServerUnit& u) { u.DropCardFromHand(0); }, 1},
        {Event::HandChanged, [](ServerUnit& u) { u.DropCardFromHand(99); }, 0},
        {Event::HandChanged, [](ServerUnit& u) { u.SendUnitUseCard(MOVE_CARD, 1); }, 1},
        {Event::DropCards, [](ServerUnit& u) {
             // Two cards leave in a single command, and the buff must count one event, not one for
             // each card.
             const std::vector<int32_t> both{0, 1};
             u.DropCards(&both);
         }, 1},
    };
    for (const Case& c : cases) {
        // The index tells rows with the same event apart: HandChanged alone appears at #6, #7, #8
        // and #9.
        SCOPED_TRACE(EnumToString(c.event) + " #" + std::to_string(&c - cases));
        // One enemy serves every row, so its hand is dealt anew each time and the buffs pile up on
        // it. That does no harm, because each row reads only the counter of the buff it has just
        // added.
        ServerUnit& unit = *enemies[0];
        const std::vector<int32_t> hand{MOVE_CARD, HIT_CARD};
        unit.SetHand(&hand);
        Buff& buff = Add(unit, MakeBuff(c.event));
        c.step(unit);
        EXPECT_EQ(buff.GetUseCounter(), c.fired);
    }
}

TEST_F(BuffWiringTest, ACardUseOffersItselfToTheBuffsAfterItIsSpent) {
    ServerUnit& unit = *enemies[0];
    const std::vector<int32_t> hand{MOVE_CARD};
    unit.SetHand(&hand);
    // The condition holds only for a move that opens the turn. The buff has to count this use
    // although IsFirstTurnAction is already false when CardUsed returns, so the order of those two
    // steps inside CardUsed matters.
    Buff& moves = Add(unit, MakeBuff(Event::CardUsed, Special::Normal, 0, Condition::IsMoveAtTurnBeginningAction));
    unit.CardUsed(0, UseCardActionCodes::ACTION_MOVE);
    EXPECT_EQ(moves.GetUseCounter(), 1);
    EXPECT_FALSE(unit.IsFirstTurnAction);
}

TEST_F(BuffWiringTest, ACantUseRageBuffForbidsTheRageAttackButATraitDoesNot) {
    hero->AddRage(ServerUnit::MAX_RAGE);
    // Without a full rage bar, the final false could come from missing rage and not from the buff.
    ASSERT_TRUE(hero->IsRageFull());
    // The same special is added first as an armour trait and then as a buff. The trait stays on,
    // so the change from true to false is due to the buff alone.
    hero->AddArmorTrait(MakeBuff(Event::None, Special::CantUseRageQte));
    EXPECT_TRUE(hero->CanUseRage());
    hero->AddBuff(MakeBuff(Event::None, Special::CantUseRageQte));
    EXPECT_FALSE(hero->CanUseRage());
}

TEST_F(BuffWiringTest, AHitRaisesDamageBuffsOnBothSidesAndAKillTheKillBuffs) {
    Buff& dealt = Add(*hero, MakeBuff(Event::DealDamageToEnemy));
    auto kill = std::make_unique<Buff>();
    kill->Setup(Condition::KillEnemy, Event::KillUnits, Use::None, Special::Normal, nullptr, -1, 0);
    Buff& kills = Add(*hero, std::move(kill));
    Buff& taken = Add(*enemies[0], MakeBuff(Event::TakeDamage));
    // With 20 health the enemy survives the hit, so both damage buffs count while the kill buff
    // stays at 0. The second hit, against 1 health, is the one that kills.
    enemies[0]->health = 20;
    UseCardRequest::UseCard(hero, KorvaneServer::GameData::CardsDB::Get(HIT_CARD), -1, enemies[0]->GetCell(),
                            engine.get(), -1, true, true, false, nullptr);
    EXPECT_EQ(dealt.GetUseCounter(), 1);
    EXPECT_EQ(taken.GetUseCounter(), 1);
    EXPECT_EQ(kills.GetUseCounter(), 0);
    enemies[0]->health = 1;
    UseCardRequest::UseCard(hero, KorvaneServer::GameData::CardsDB::Get(HIT_CARD), -1, enemies[0]->GetCell(),
                            engine.get(), -1, true, true, false, nullptr);
    EXPECT_TRUE(enemies[0]->IsDead());
    EXPECT_EQ(kills.GetUseCounter(), 1);
}

TEST_F(BuffWiringTest, ATwentyPercentOverwatchBuffOnAWeaponOf100GivesChance20) {
    ServerUnit& enemy = *enemies[0];
    GiveRifle(enemy, 100);
    enemy.AddBuff(MakeBuff(Event::None, Special::IncreaseOverwatchPercent, 20));
    {
        // The chance is 20 percent of the weapon's 100, which is 20. A draw of 21 is the lowest
        // that misses, and an empty script afterwards shows that the check took exactly one draw.
        ScriptedRandom draws({21});
        ScopedRandomSource scripted(draws);
        EXPECT_FALSE(enemy.CheckAndApplyOverwatch(hero));
        EXPECT_EQ(draws.Remaining(), 0u);
    }
    ScriptedRandom draws;
    // A draw of 20 still hits, so the limit is inclusive. Twenty of them are queued because a shot
    // may draw again after the overwatch roll, and how many are left does not matter here.
    for (int n = 0; n < 20; ++n) draws.Enqueue(20);
    ScopedRandomSource scripted(draws);
    // The miss above did not spend the enemy's overwatch, or this check could not succeed. The
    // success does spend it, so the next check fails even though the draws are favourable.
    EXPECT_TRUE(enemy.CheckAndApplyOverwatch(hero));
    // The buff does not raise how often the weapon may fire.
    EXPECT_FALSE(enemy.CheckAndApplyOverwatch(hero));
}

TEST_F(BuffWiringTest, OverwatchImmunityDrawsOncePerEnemyWalked) {
    GiveRifle(*enemies[0], 100);
    // An immunity of 50 lets a draw of 10 escape and a draw of 99 not. The draws are handed out in
    // the order in which the engine walks the enemies.
    hero->AddBuff(MakeBuff(Event::None, Special::IsOverwatchImmune, 50));
    // 10 escapes the first enemy's rifle; 99 does not escape the second, which has no weapon.
    ScriptedRandom draws({10, 99});
    ScopedRandomSource scripted(draws);
    engine->CheckAndApplyOverwatch(hero);
    EXPECT_EQ(draws.Remaining(), 0u);
    // Five is the capacity GiveRifle sets, so an unchanged count means the rifle never fired.
    EXPECT_EQ(enemies[0]->GetEquipment()[0].ammoCapacity, 5);
}

TEST_F(BuffWiringTest, AUnitKilledByAStatusCreditsTheKillBuffsOfTheStatussUser) {
    using KorvaneServer::Statuses::Status;
    CardData burn = MakeHitCard();
    burn.id = 520;
    burn.targetType = CardData::TargetType::Everyone;
    burn.selectionType = CardData::SelectionType::Self;
    // The status works through a card, so the card must be in the table before Get can return it.
    KorvaneServer::GameData::CardsDB::AddCard(burn);
    auto kill = std::make_unique<Buff>();
    kill->Setup(Condition::KillEnemy, Event::KillUnits, Use::None, Special::Normal, nullptr, -1, 0);
    Buff& kills = Add(*hero, std::move(kill));
    ServerUnit& enemy = *enemies[0];
    auto status = std::make_unique<Status>();
    status->SetData(Status::Type::UnitStartTurn, KorvaneServer::GameData::CardsDB::Get(520), 6, 2, false);
    // The hero takes no part in the tick below. The user's id and team on the status are the only
    // link by which the kill can reach the hero's buff.
    status->SetUser(hero->id, hero->team);
    status->id = enemy.GetNextStatusId();
    enemy.AddStatus(std::move(status));
    // The health is low enough for one tick to kill; the assertion below stops the test if the
    // enemy survives, since no kill could then be credited.
    enemy.health = 3;
    engine->CheckAndApplyStatuses(static_cast<uint8_t>(Status::Type::UnitStartTurn), &enemy);
    ASSERT_TRUE(enemy.IsDead());
    EXPECT_EQ(kills.GetUseCounter(), 1);
}

class SpawnUpgradeTest : public EngineTest {
protected:
    ClearedTables cleared_{&KorvaneServer::GameData::BuffsDB::Instance(),
                           &KorvaneServer::GameData::UpgradesDB::Instance()};
};

TEST_F(SpawnUpgradeTest, TheAccountsUpgradesLandOnTheSquadAtItsSpawn) {
    using UpgradeData = KorvaneServer::GameData::UpgradeData;
    KorvaneServer::GameData::BuffsDB::Instance().AddItem(
        Row({{"id", 1}, {"condition_type", 0}, {"event_type", 0}, {"use_type", 0}, {"special_type", 0},
             {"card_id", 0}, {"value", 7}, {"use_count", -1}}));
    // The bonus value 1 names the buff row with id 1 added above, whose value 7 is what the mate
    // must show in the end.
    KorvaneServer::GameData::UpgradesDB::Instance().AddItem(
        Row({{"id", 10}, {"target_type", static_cast<int32_t>(UpgradeData::TargetType::HeroGenetic)},
             {"slot_type", 0}, {"slot_index", 0},
             {"bonus_type", static_cast<int32_t>(UpgradeData::BonusTypes::AddHeroBuffOnMates)}, {"bonus_value", 1},
             {"visual_bonus", -1}, {"image_name", std::string()}, {"bonus_value2", 0}}));
    // The upgrades are read while the squad spawns, so the account must hold them before
    // StartBattle.
    KorvaneServer::BattleSession::account()->upgrades = {10};
    StartBattle();
    int32_t mates = 0;
    for (ServerUnit* unit : engine->GetLevel()->units) {
        if (unit->IsMainHero()) {
            EXPECT_TRUE(unit->GetBuffs().empty());
        }
        if (!unit->IsMate()) continue;
        ++mates;
        // The size is asserted first, because the next line reads element 0.
        ASSERT_EQ(unit->GetBuffs().size(), 1u);
        EXPECT_EQ(unit->GetBuffs()[0]->GetValue(), 7);
    }
    // Without this count the test would also pass on a squad with no mate, as the loop would then
    // check nothing about mates.
    EXPECT_EQ(mates, 1);
}

}  // namespace
}  // namespace korv::testing
