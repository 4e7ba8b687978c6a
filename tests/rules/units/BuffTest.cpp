// Buffs on battle units: their checks and uses on the engine's board, the
// record they keep in a saved battle, and the upgrades that put them on units.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/Stream.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include <filesystem>

#include "data/tables/ArmorTraitsDB.h"
#include "data/tables/BuffGroupsDB.h"
#include "data/tables/BuffsDB.h"
#include "data/tables/UpgradeGroupsDB.h"
#include "data/tables/UpgradesDB.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Action.h"
#include "rules/cards/Trigger.h"
#include "rules/units/Buff.h"
#include "../engine/EngineFixture.h"
#include "support/TableFiles.h"
#include "support/UnitViews.h"

namespace korv::testing {
namespace {

using KorvaneServer::Buffs::Buff;
using KorvaneServer::GameData::UpgradeData;
using KorvaneServer::Operations::UseCardActionCodes;
using KorvaneServer::Triggers::Trigger;
using Condition = Buff::ConditionType;
using Event = Buff::EventType;
using Use = Buff::UseType;
using Special = Buff::SpecialType;

constexpr int32_t DEFENCE_CARD = 600;
constexpr int32_t TRIGGER_CARD = 601;

// One defence point on the user, without the defence buffs.
CardData MakeDefenceCard() {
    CardData card;
    card.id = DEFENCE_CARD;
    card.type = CardData::Type::Use;
    card.selectionType = CardData::SelectionType::Self;
    card.targetType = CardData::TargetType::Ally;
    card.areaType = CardData::AreaType::Round;
    card.actionType = CardData::ActionType::Defence;
    // A play with these parameters gives a number of points that follows the power: the tests
    // below expect 2 points at power 2 and 3 at power 3.
    card.actionParameters = {0, 1, 1};
    card.additionalActionType = CardData::ActionType::None;
    card.accuracy = 100;
    card.effort = 2;
    card.actionVisualEffect = -1;
    card.additionalActionVisualEffect = -1;
    card.triggerActionVisualEffect = -1;
    return card;
}

// A trigger card whose action adds 10 to a parameter.
CardData MakeModifyTriggerCard() {
    CardData card = MakeDefenceCard();
    card.id = TRIGGER_CARD;
    card.isTrigger = true;
    card.triggerAction = CardData::ActionType::ModifyParam;
    // The change of 10 stands at index 2, where FirstChange reads it back from the created action.
    card.triggerActionParameters = std::array<int32_t, 3>{1, 0, 10};
    return card;
}

// Setup takes the special type before the card and the numbers. Here it comes last, so that calls
// for normal buffs can leave it out.
std::unique_ptr<Buff> MakeBuff(Condition condition, Event event, Use use, const CardData* card, int32_t useCount = -1,
                               int32_t value = 0, Special special = Special::Normal) {
    auto buff = std::make_unique<Buff>();
    buff->Setup(condition, event, use, special, card, useCount, value);
    return buff;
}

class BuffTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both cards are in the table before a pointer to either is taken, and before the battle
        // starts. Buffs are later compared by these pointers, so they have to be the table's own
        // entries and not copies.
        KorvaneServer::GameData::CardsDB::AddCard(MakeDefenceCard());
        KorvaneServer::GameData::CardsDB::AddCard(MakeModifyTriggerCard());
        defenceCard = KorvaneServer::GameData::CardsDB::Get(DEFENCE_CARD);
        triggerCard = KorvaneServer::GameData::CardsDB::Get(TRIGGER_CARD);
        StartBattle();
        for (ServerUnit* unit : engine->GetLevel()->units) {
            if (unit->IsMainHero()) hero = unit;
            else if (unit->IsMate()) mate = unit;
            else if (unit->team == 1) enemies.push_back(unit);
        }
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // the hero, the mate and enemies[0] and [1] without checking them.
        ASSERT_TRUE(hero && mate);
        ASSERT_EQ(enemies.size(), 2u);
    }

    Buff& Add(ServerUnit& unit, std::unique_ptr<Buff> buff) {
        // The pointer is taken before ownership moves to the unit. The returned reference is good
        // for as long as the unit keeps the buff.
        Buff* kept = buff.get();
        unit.AddBuff(std::move(buff));
        return *kept;
    }

    const CardData* defenceCard = nullptr;
    const CardData* triggerCard = nullptr;
    ServerUnit* hero = nullptr;
    ServerUnit* mate = nullptr;
    std::vector<ServerUnit*> enemies;
};

Bytes SaveBuff(const Buff& buff) {
    MemoryStream stream;
    BinaryWriter writer(stream);
    buff.Save(writer);
    return stream.ToArray();
}

// The event comes three times, but a buff with two uses plays twice: 2 points and a counter of 2.
// The counter is part of the saved record; without it a spent buff would come back usable after
// loading.
TEST_F(BuffTest, UseCountTwoFiresTwiceAndItsCounterSurvivesSaving) {
    Buff& buff = Add(*hero, MakeBuff(Condition::None, Event::UnitTurn, Use::None, defenceCard, 2));
    const int32_t before = hero->defencePoints;
    for (int k = 0; k < 3; ++k) hero->CheckAndApplyBuffs(Event::UnitTurn);
    EXPECT_EQ(hero->defencePoints, before + 2);
    EXPECT_EQ(buff.GetUseCounter(), 2);
    EXPECT_FALSE(buff.CanBeUsed());

    const Bytes saved = SaveBuff(buff);
    // The record is 20 bytes: four one-byte types, then four numbers of 4 bytes. A change in this
    // layout would break battles that are already saved.
    ASSERT_EQ(saved.size(), 4u + 4 * 4);
    BinaryReader reader(saved);
    Buff loaded;
    loaded.Load(reader, hero);
    EXPECT_EQ(loaded.GetUseCounter(), 2);
    EXPECT_FALSE(loaded.CanBeUsed());
    // The loaded buff points at the same card entry in the table, not at a copy of the card.
    EXPECT_EQ(loaded.GetCard(), defenceCard);
    // Saving the loaded buff again gives the same bytes, so no field is lost or altered on the
    // way.
    EXPECT_EQ(SaveBuff(loaded), saved);
}

TEST_F(BuffTest, ASavedTypeByteOutsideItsEnumerationIsRejected) {
    // A buff without a card can be saved as well; the null card does not stop the record from
    // being written.
    Bytes saved = SaveBuff(*MakeBuff(Condition::None, Event::UnitTurn, Use::None, nullptr));
    saved[2] = 200;  // use type
    BinaryReader reader(saved);
    Buff loaded;
    try {
        // If Load accepts the byte, FAIL ends the test. An exception of another type passes the
        // catch below and fails the test too, so both the type and the text are fixed here.
        loaded.Load(reader, hero);
        FAIL() << "loaded";
    } catch (const korv::InvalidDataException& e) {
        EXPECT_STREQ(e.what(), "Buff record: use type 200 is unknown");
    }
}

TEST_F(BuffTest, CardUsedChangesEffortAndActionPoints) {
    struct Case {
        Use use;
        int32_t value;
        int32_t usedEffort;
        int32_t effortDrop;
        int32_t actionGain;
    };
    // DecreaseCardEffort takes off its value but no more than the used card cost: with value 3, a
    // card of effort 2 gives back 2 and one of effort 8 gives back 3. FreeCardUse also returns an
    // action, and its drop depends on the card: 3 after effort 7, nothing after effort 4.
    // AddActionPoint leaves effort alone.
    const Case cases[] = {
        {Use::FreeCardUse, 0, 7, 3, 1},
        {Use::FreeCardUse, 0, 4, 0, 1},
        {Use::DecreaseCardEffort, 3, 2, 2, 0},
        {Use::DecreaseCardEffort, 3, 8, 3, 0},
        {Use::AddActionPoint, 0, 5, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.use) + " after effort " + std::to_string(c.usedEffort));
        ServerUnit& unit = *enemies[0];
        // All cases share one unit. The use count of 1 spends the buff within its own case, so it
        // does not fire again in a later one and spoil the differences.
        Buff& buff = Add(unit, MakeBuff(Condition::None, Event::CardUsed, c.use, nullptr, 1, c.value));
        // Effort is raised first so that there is enough of it to take off; the drop is then
        // measured from this level.
        unit.AddEffort(20);
        const int32_t effort = unit.GetEffort();
        const int32_t actions = unit.GetActionsCount();
        // The effort is changed on a local card, so the cards in the table keep theirs.
        CardData used = MakeMoveCard();
        used.effort = c.usedEffort;
        unit.CheckAndApplyCardUsedBuffs(&used, UseCardActionCodes::ACTION_MOVE);
        EXPECT_EQ(effort - unit.GetEffort(), c.effortDrop);
        EXPECT_EQ(unit.GetActionsCount() - actions, c.actionGain);
        EXPECT_EQ(buff.GetUseCounter(), 1);
    }
}

// The hit card with ACTION_USE meets neither condition. The move card fires the first buff, and
// the same hit card fires the second once the action is a reload, so IsReload depends on the
// action code and not on the card. Both counters end at 1, which shows that neither buff reacts to
// the other's case.
TEST_F(BuffTest, CardUsedConditionsLookAtTheCardAndTheAction) {
    Buff& move = Add(*hero, MakeBuff(Condition::IsMoveCard, Event::CardUsed, Use::None, defenceCard));
    Buff& reload = Add(*hero, MakeBuff(Condition::IsReload, Event::CardUsed, Use::None, defenceCard));
    const CardData moveCard = MakeMoveCard();
    const CardData hitCard = MakeHitCard();
    hero->CheckAndApplyCardUsedBuffs(&hitCard, UseCardActionCodes::ACTION_USE);
    EXPECT_EQ(move.GetUseCounter() + reload.GetUseCounter(), 0);
    hero->CheckAndApplyCardUsedBuffs(&moveCard, UseCardActionCodes::ACTION_MOVE);
    hero->CheckAndApplyCardUsedBuffs(&hitCard, UseCardActionCodes::ACTION_RELOAD);
    EXPECT_EQ(move.GetUseCounter(), 1);
    EXPECT_EQ(reload.GetUseCounter(), 1);
}

// A killed mate does not count as an enemy. A list with the mate alone leaves the buff unused; the
// list of two enemies and the mate plays the card once with power 2, hence 2 points and not 3.
TEST_F(BuffTest, KillEnemyPlaysItsCardWithTheNumberOfEnemiesKilledAsPower) {
    Buff& buff = Add(*hero, MakeBuff(Condition::KillEnemy, Event::KillUnits, Use::None, defenceCard));
    const int32_t before = hero->defencePoints;
    hero->CheckAndApplyKillUnitsBuffs(nullptr, {mate}, false, false);
    EXPECT_EQ(buff.GetUseCounter(), 0);
    hero->CheckAndApplyKillUnitsBuffs(nullptr, {enemies[0], mate, enemies[1]}, false, false);
    EXPECT_EQ(buff.GetUseCounter(), 1);
    EXPECT_EQ(hero->defencePoints, before + 2);
}

// Both conditions need the rage flag, the third argument. Without it the kill of an enemy uses
// neither buff. With it, a list without an enemy uses the second buff and a list with one uses the
// first, so a single call never uses both.
TEST_F(BuffTest, RageKillConditions) {
    Buff& withRage = Add(*hero, MakeBuff(Condition::KillEnemWithRage, Event::KillUnits, Use::None, nullptr));
    Buff& noKill = Add(*hero, MakeBuff(Condition::NoKillEnemyWithRage, Event::KillUnits, Use::None, nullptr));
    hero->CheckAndApplyKillUnitsBuffs(nullptr, {enemies[0]}, false, false);
    EXPECT_EQ(withRage.GetUseCounter() + noKill.GetUseCounter(), 0);
    // The mate is in the list, but the condition asks for enemies, so this counts as rage without
    // a kill.
    hero->CheckAndApplyKillUnitsBuffs(nullptr, {mate}, true, false);
    EXPECT_EQ(noKill.GetUseCounter(), 1);
    hero->CheckAndApplyKillUnitsBuffs(nullptr, {enemies[0]}, true, false);
    EXPECT_EQ(withRage.GetUseCounter(), 1);
    EXPECT_EQ(noKill.GetUseCounter(), 1);
}

class TriggerBuffTest : public BuffTest {
protected:
    void AddTrigger() {
        auto trigger = std::make_unique<Trigger>();
        // The hero and the same card are given on both sides of Setup, which makes a plain trigger
        // that the assault condition does not accept.
        trigger->Setup(hero, triggerCard, hero, triggerCard, 0);
        // The action is created here because the multiplier test changes the parameters of actions
        // that already exist in the trigger.
        trigger->CreateAndAddAction(hero->GetCell(), nullptr);
        triggers.push_back(std::move(trigger));
    }
    // Index 2 holds the change, 10 as the card is built. AddTrigger must have run first, since
    // front() on an empty list is undefined.
    int32_t FirstChange() const { return triggers.front()->Actions().front()->GetParameter(2); }
    korv::List<std::unique_ptr<Trigger>> triggers;
};

// The trigger count is 1 and the event matches, so the condition alone holds the buff back: no use
// is counted and no card is played.
TEST_F(TriggerBuffTest, AnAssaultTriggerBuffDoesNothingWithoutAnAssaultTrigger) {
    AddTrigger();
    Buff& assault = Add(*hero, MakeBuff(Condition::IsAssaultTrigger, Event::TriggersUsed, Use::UseCardOnSelf, defenceCard));
    const int32_t before = hero->defencePoints;
    hero->CheckAndApplyTriggersUsed(1, 0, triggers);
    EXPECT_EQ(assault.GetUseCounter(), 0);
    EXPECT_EQ(hero->defencePoints, before);
}

// The power is the count passed in, not the length of the list: the list holds one trigger, yet a
// count of 3 gives 3 points. The second count, for moves, is 0, and at 0 the move buff neither
// plays nor counts a use.
TEST_F(TriggerBuffTest, UseCardOnSelfTakesTheNumberOfItsKindOfTriggersAsPower) {
    AddTrigger();
    Buff& all = Add(*hero, MakeBuff(Condition::None, Event::TriggersUsed, Use::UseCardOnSelf, defenceCard));
    Buff& moves = Add(*hero, MakeBuff(Condition::None, Event::TriggersUsedOnlyMove, Use::UseCardOnSelf, defenceCard));
    const int32_t before = hero->defencePoints;
    hero->CheckAndApplyTriggersUsed(3, 0, triggers);
    EXPECT_EQ(all.GetUseCounter(), 1);
    EXPECT_EQ(moves.GetUseCounter(), 0);
    EXPECT_EQ(hero->defencePoints, before + 3);
}

// The value is a percentage of the action's change: 10 becomes 15 at 150, 8 at 80 and stays 10 at
// 100.
TEST_F(TriggerBuffTest, MultiplyModifyActionsValueScalesTheParameterChanges) {
    struct Case {
        int32_t value;
        int32_t expected;
    };
    for (const Case c : {Case{150, 15}, Case{80, 8}, Case{100, 10}}) {
        SCOPED_TRACE(c.value);
        // The scaling is written into the action itself, so every case needs a fresh trigger;
        // otherwise the second case would start from 15 instead of 10.
        triggers.clear();
        AddTrigger();
        ASSERT_EQ(FirstChange(), 10);
        Buff buff;
        buff.Setup(Condition::None, Event::TriggersUsed, Use::MultiplyModifyActionsValue, Special::Normal, nullptr, -1,
                   c.value);
        // This buff is not added to a unit, so its owner has to be set by hand before the check.
        buff.SetOwner(hero);
        buff.CheckAndApplyTriggersUsed(1, 0, triggers);
        EXPECT_EQ(FirstChange(), c.expected);
        // Scaling the actions does not count as a use, so a limit on uses would not be consumed by
        // it.
        EXPECT_EQ(buff.GetUseCounter(), 0);
    }
}

// The buff on the mate plays its card on the hero: the hero gains the point, the mate gains
// nothing, and the use is counted on the mate's buff.
TEST_F(BuffTest, MainHeroBuffPlaysOnTheHeroAndMatesInRadiusOnEachMate) {
    Buff& onHero = Add(*mate, MakeBuff(Condition::None, Event::UnitEndTurn, Use::UseCardOnMainHero, defenceCard));
    const int32_t heroBefore = hero->defencePoints;
    const int32_t mateBefore = mate->defencePoints;
    mate->CheckAndApplyBuffs(Event::UnitEndTurn);
    EXPECT_EQ(onHero.GetUseCounter(), 1);
    EXPECT_EQ(hero->defencePoints, heroBefore + 1);
    EXPECT_EQ(mate->defencePoints, mateBefore);

    // Radius 0: every mate on the board; the use is not counted.
    Buff& mates = Add(*hero, MakeBuff(Condition::None, Event::UnitTurn, Use::UseCardOnMatesInRadius, defenceCard));
    hero->CheckAndApplyBuffs(Event::UnitTurn);
    EXPECT_EQ(mates.GetUseCounter(), 0);
    EXPECT_EQ(mate->defencePoints, mateBefore + 1);
    EXPECT_EQ(hero->defencePoints, heroBefore + 1);
    // The enemies stand on the same board and still have no points, so reaching everyone at radius
    // 0 is limited to mates.
    for (ServerUnit* enemy : enemies) EXPECT_EQ(enemy->defencePoints, 0);
}

// The KillUnits event carries data that the general check has no arguments for, such as the killed
// units, so with such a buff on the unit the general call throws. Kills have to go through
// CheckAndApplyKillUnitsBuffs.
TEST_F(BuffTest, SpecialChecksRefuseTheGeneralCheckAndATriggerBuffNeedsATriggerCard) {
    Add(*hero, MakeBuff(Condition::None, Event::KillUnits, Use::None, nullptr));
    EXPECT_THROW(hero->CheckAndApplyBuffs(Event::KillUnits), korv::InvalidOperationException);
    try {
        // The card is checked when the buff is added, not when it is first used, so a wrong
        // pairing of condition and card shows at once. The message names the card by its id.
        hero->AddBuff(MakeBuff(Condition::CheckTrigger, Event::UnitTurn, Use::None, defenceCard));
        FAIL() << "added";
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Card should be trigger when condition is CheckTrigger [ID: 600]");
    }
    EXPECT_THROW(hero->AddBuff(nullptr), korv::ArgumentNullException);
}

// The trait with value 1 is added first, but GetSpecialBuff returns 2, the earlier of the two
// matching buffs. The values 1 to 4 tell the four entries apart, since they share their special
// type and cards.
TEST_F(BuffTest, BuffsAnswerBeforeTraitsEachInTheOrderAdded) {
    hero->AddArmorTrait(MakeBuff(Condition::None, Event::None, Use::None, triggerCard, -1, 1, Special::IsOverwatchImmune));
    hero->AddBuff(MakeBuff(Condition::None, Event::UnitUseCard, Use::None, defenceCard, -1, 2, Special::IsOverwatchImmune));
    hero->AddBuff(MakeBuff(Condition::None, Event::UnitUseCard, Use::None, triggerCard, -1, 3, Special::IsOverwatchImmune));
    hero->AddArmorTrait(MakeBuff(Condition::None, Event::UnitUseCard, Use::None, triggerCard, -1, 4));
    EXPECT_EQ(hero->GetSpecialBuff(Special::IsOverwatchImmune)->GetValue(), 2);
    EXPECT_EQ(hero->GetSpecialTrait(Special::IsOverwatchImmune)->GetValue(), 1);
    EXPECT_FALSE(hero->HasSpecialBuff(Special::CantUseRageQte));
    const std::vector<const CardData*> cards = hero->GetBuffsTriggerCards(Event::UnitUseCard);
    // One trigger card comes from the buff with value 3 and one from the trait with value 4. The
    // buff with value 2 has no trigger card and the trait with value 1 has no event, so both are
    // left out. The same card is listed twice; duplicates are not removed.
    EXPECT_EQ(cards, (std::vector<const CardData*>{triggerCard, triggerCard}));
    EXPECT_TRUE(hero->IsBuffCard(defenceCard));
    EXPECT_FALSE(hero->IsBuffCard(KorvaneServer::GameData::CardsDB::Get(HIT_CARD)));
}

// On this board, made without the engine, the use of the buff is counted but its card is not
// played: the counter is 1 and the unit has no defence points.
TEST(BuffOnClientBoard, NoBuffPlaysACardOnAClientCopy) {
    BoardUnits definitions;
    KorvaneServer::GameData::CardsDB::SetItems({MakeDefenceCard()});
    auto board = LoadBoard(LevelBytes::OpenGrid(4, 4));
    ServerUnit* unit = board->CreateUnit(0, 1, 0, 1);
    unit->SetCell(board->GetCell(1, 1));
    unit->AddBuff(MakeBuff(Condition::None, Event::UnitTurn, Use::None, KorvaneServer::GameData::CardsDB::Get(DEFENCE_CARD)));
    unit->CheckAndApplyBuffs(Event::UnitTurn);
    EXPECT_EQ(unit->GetBuffs().front()->GetUseCounter(), 1);
    EXPECT_EQ(unit->defencePoints, 0);
    // The card table is static and this test has no fixture to clear it.
    KorvaneServer::GameData::CardsDB::SetItems({});
}

// ---- upgrades ----

class UpgradeTest : public BuffTest {
protected:
    // As a member this is built before SetUp runs and destroyed after TearDown, so the four tables
    // are covered for the whole test, the start of the battle included.
    korv::testing::ClearedTables cleared_{&KorvaneServer::GameData::BuffsDB::Instance(),
                                          &KorvaneServer::GameData::BuffGroupsDB::Instance(),
                                          &KorvaneServer::GameData::UpgradesDB::Instance(),
                                          &KorvaneServer::GameData::UpgradeGroupsDB::Instance()};

    // Condition, event and card are all 0 in these rows; the value is what the tests recognise a
    // buff by.
    static void AddBuffRow(int32_t id, Use use, int32_t value, Special special = Special::Normal) {
        KorvaneServer::GameData::BuffsDB::Instance().AddItem(
            Row({{"id", id}, {"condition_type", 0}, {"event_type", 0}, {"use_type", static_cast<int32_t>(use)},
                 {"special_type", static_cast<int32_t>(special)}, {"card_id", 0}, {"value", value}, {"use_count", -1}}));
    }
    // The group number is what a GroupOfBuffs row carries as its value; the row's own id plays no
    // part in that link.
    static void AddBuffGroupRow(int32_t id, int32_t group, int32_t buffId) {
        KorvaneServer::GameData::BuffGroupsDB::Instance().AddItem(
            Row({{"id", id}, {"buff_group", group}, {"buff_id", buffId}}));
    }
    // The bonus value is read by its bonus type: a buff id for AddBuff and AddHeroBuffOnMates, an
    // upgrade group for UpgradeGroups.
    static void AddUpgrade(int32_t id, UpgradeData::TargetType target, UpgradeData::BonusTypes bonus, int32_t value,
                           int32_t visual = -1) {
        KorvaneServer::GameData::UpgradesDB::Instance().AddItem(
            Row({{"id", id}, {"target_type", static_cast<int32_t>(target)}, {"slot_type", 0}, {"slot_index", 0},
                 {"bonus_type", static_cast<int32_t>(bonus)}, {"bonus_value", value}, {"visual_bonus", visual},
                 {"image_name", std::string()}, {"bonus_value2", 0}}));
    }
    static void AddUpgradeGroupRow(int32_t id, int32_t group, int32_t upgradeId) {
        KorvaneServer::GameData::UpgradeGroupsDB::Instance().AddItem(
            Row({{"id", id}, {"upgrade_group", group}, {"upgrade_id", upgradeId}}));
    }
    static std::vector<int32_t> Values(const std::vector<std::unique_ptr<Buff>>& buffs) {
        std::vector<int32_t> values;
        for (const auto& buff : buffs) values.push_back(buff->GetValue());
        return values;
    }
    int32_t Accessories(const ServerUnit& unit, const std::vector<std::string>& calls) const {
        // The tag must match the name given to the RecordingView plus its call name exactly,
        // because std::count compares whole strings.
        const std::string tag = "U" + std::to_string(unit.id) + ":accessory";
        return static_cast<int32_t>(std::count(calls.begin(), calls.end(), tag));
    }
};

// The same two upgrades are applied to both units, and the bonus type decides who gets the buff.
// The hero takes the buff of value 11, the mate the one of value 22. The hero shows the
// accessories of both upgrades, even of the one whose buff went to the mate; the mate shows none.
TEST_F(UpgradeTest, AHeroBuffGoesToTheHeroAndAMatesBuffToEveryMateWithoutItsAccessory) {
    using Target = UpgradeData::TargetType;
    using Bonus = UpgradeData::BonusTypes;
    AddBuffRow(1, Use::None, 11);
    AddBuffRow(2, Use::None, 22);
    AddUpgrade(10, Target::HeroGenetic, Bonus::AddBuff, 1, 4);
    AddUpgrade(11, Target::HeroGenetic, Bonus::AddHeroBuffOnMates, 2, 5);
    std::vector<std::string> calls;
    RecordingView heroView("U" + std::to_string(hero->id), &calls);
    RecordingView mateView("U" + std::to_string(mate->id), &calls);
    // The views are attached before the upgrades are applied, since the accessories are known only
    // from the calls they record.
    hero->SetListener(&heroView);
    mate->SetListener(&mateView);
    // Units may already carry buffs from the start of the battle, so the checks compare with the
    // size before.
    const size_t heroBuffs = hero->GetBuffs().size();
    const size_t mateBuffs = mate->GetBuffs().size();

    // HeroGenetic upgrades take effect with PowerArmor, so the armour given here and the target of
    // the rows have to be changed together.
    GameUtils::ApplyUpgrades(AccountData::ArmorType::PowerArmor, {10, 11}, nullptr, hero);
    GameUtils::ApplyUpgrades(AccountData::ArmorType::PowerArmor, {10, 11}, nullptr, mate);

    ASSERT_EQ(hero->GetBuffs().size(), heroBuffs + 1);
    EXPECT_EQ(hero->GetBuffs().back()->GetValue(), 11);
    EXPECT_EQ(Accessories(*hero, calls), 2);
    ASSERT_EQ(mate->GetBuffs().size(), mateBuffs + 1);
    EXPECT_EQ(mate->GetBuffs().back()->GetValue(), 22);
    EXPECT_EQ(Accessories(*mate, calls), 0);
}

// Upgrade 10 points at buff 2, which stands for group 7. The group lists buffs 1, 2 and 3. Buff 2
// is itself a group row and is skipped, which keeps the group from expanding into itself; 11 and
// 33 remain, in the order of the rows.
TEST_F(UpgradeTest, AGroupOfBuffsSkipsGroupRowsAndTraitsLandAmongTheTraits) {
    using Target = UpgradeData::TargetType;
    AddBuffRow(1, Use::None, 11);
    AddBuffRow(2, Use::GroupOfBuffs, 7);
    AddBuffRow(3, Use::None, 33);
    AddBuffGroupRow(1, 7, 1);
    AddBuffGroupRow(2, 7, 2);
    AddBuffGroupRow(3, 7, 3);
    AddUpgrade(10, Target::HeroJuggernaut, UpgradeData::BonusTypes::AddBuff, 2);
    const size_t buffs = hero->GetBuffs().size();
    const std::vector<int32_t> traits{10};
    // The upgrade is passed in the list of traits and not among the upgrades, so its buffs go to
    // GetArmorTraits and the hero's ordinary buffs stay as they were.
    GameUtils::ApplyUpgrades(AccountData::ArmorType::Juggernaut, {}, &traits, hero);
    EXPECT_EQ(hero->GetBuffs().size(), buffs);
    EXPECT_EQ(Values(hero->GetArmorTraits()), (std::vector<int32_t>{11, 33}));
}

// Upgrade 20 opens group 5, which contains 20 again and 21. The inner 20 is reported and not
// followed, so the recursion ends and the buff of 21 is added once.
TEST_F(UpgradeTest, AnUpgradeGroupInsideItselfIsAppliedOnceWithAnError) {
    using Target = UpgradeData::TargetType;
    using Bonus = UpgradeData::BonusTypes;
    AddBuffRow(1, Use::None, 11);
    AddUpgrade(20, Target::HeroGenetic, Bonus::UpgradeGroups, 5);
    // The target is a mate, yet the hero receives the buff: Apply adds what it is given, and
    // matching the target is the work of IsValidFor.
    AddUpgrade(21, Target::Mate1, Bonus::AddBuff, 1);
    AddUpgradeGroupRow(1, 5, 20);
    AddUpgradeGroupRow(2, 5, 21);
    const size_t buffs = hero->GetBuffs().size();
    GameUtils::Apply(*KorvaneServer::GameData::UpgradesDB::Get(20), *hero, false);
    EXPECT_EQ(hero->GetBuffs().size(), buffs + 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Upgrade group 5 contains itself (through upgrade 20); it is applied once"));
}

// A row with a hero target is refused for a mate unless its bonus is AddHeroBuffOnMates. Even then
// the armour must fit: the HeroScout row is refused when HeroGenetic is asked for. A Mate2 row is
// accepted for the mate when the target asked for is Mate2.
TEST_F(UpgradeTest, AHeroTypeRowOnAMateIsValidOnlyAsAMatesBuff) {
    using Target = UpgradeData::TargetType;
    using Bonus = UpgradeData::BonusTypes;
    AddUpgrade(30, Target::HeroScout, Bonus::AddBuff, 1);
    AddUpgrade(31, Target::HeroScout, Bonus::AddHeroBuffOnMates, 1);
    AddUpgrade(32, Target::Mate2, Bonus::DeckInsert, 1);
    const UpgradeData& heroBuff = *KorvaneServer::GameData::UpgradesDB::Get(30);
    const UpgradeData& matesBuff = *KorvaneServer::GameData::UpgradesDB::Get(31);
    const UpgradeData& mateDeck = *KorvaneServer::GameData::UpgradesDB::Get(32);
    EXPECT_TRUE(GameUtils::IsValidFor(heroBuff, *hero, Target::HeroScout));
    EXPECT_FALSE(GameUtils::IsValidFor(heroBuff, *mate, Target::HeroScout));
    EXPECT_TRUE(GameUtils::IsValidFor(matesBuff, *mate, Target::HeroScout));
    EXPECT_FALSE(GameUtils::IsValidFor(matesBuff, *mate, Target::HeroGenetic));
    EXPECT_TRUE(GameUtils::IsValidFor(mateDeck, *mate, Target::Mate2));
}

}  // namespace
}  // namespace korv::testing

namespace korv::testing {
namespace {

// The sample game's Juggernaut trait: an upgrade whose buff row stands for a group of two buffs.
TEST(SampleArmorTrait, TheJuggernautTraitLandsAmongTheHerosTraits) {
    using namespace KorvaneServer::GameData;
    // The tables are read from the build folder, so the sample content has to be exported before
    // this test can pass.
    const std::string folder = std::string(KORVANE_BINARY_DIR) + "/Export/";
    ClearedTables cleared{&BuffsDB::Instance(), &BuffGroupsDB::Instance(), &UpgradesDB::Instance(),
                          &ArmorTraitsDB::Instance()};
    for (IDatabase* table : std::initializer_list<IDatabase*>{&BuffsDB::Instance(), &BuffGroupsDB::Instance(),
                                                              &UpgradesDB::Instance(), &ArmorTraitsDB::Instance()}) {
        // The assertion stops the test with a hint at the first missing file, before anything
        // tries to read it.
        ASSERT_TRUE(std::filesystem::exists(folder + table->GetFileName())) << "build the sample content first";
        LoadFromBytes(*table, ReadAllBytes(folder + table->GetFileName()));
    }
    // The card the second buff plays, as a stand-in for the sample's card table.
    CardData played;
    played.id = 1801;
    // The card must be in the table before the upgrades are applied, because the buff's card is
    // read at the end through GetCard.
    CardsDB::SetItems({played});
    UnitData heroData = MakeUnitData(1, ServerUnit::UnitType::Unit);
    // The unit is marked as the hero because the trait is meant for a hero; this has to be set
    // before the definition goes into the table and the unit is created from it.
    heroData.playerUnitType = AccountData::PlayerUnits::Hero;
    UnitsDB::SetItems({heroData});
    auto board = LoadBoard(LevelBytes::OpenGrid(2, 2));
    ServerUnit* hero = board->CreateUnit(0, 1, 0, 1);

    const std::vector<int32_t>* traits = ArmorTraitsDB::GetTraitUpgradesByArmor(AccountData::ArmorType::Juggernaut);
    ASSERT_NE(traits, nullptr);
    // The armour leads to a single upgrade, and that upgrade leads through its group to the two
    // buffs checked below.
    EXPECT_EQ(*traits, std::vector<int32_t>{5});
    GameUtils::ApplyUpgrades(AccountData::ArmorType::Juggernaut, {}, traits, hero);

    // The list of upgrades was empty and the group came in as a trait, so the ordinary buffs stay
    // empty and both entries land among the traits.
    EXPECT_TRUE(hero->GetBuffs().empty());
    ASSERT_EQ(hero->GetArmorTraits().size(), 2u);
    EXPECT_EQ(hero->GetSpecialTrait(Special::IncreaseOverwatchPercent)->GetValue(), 15);
    EXPECT_EQ(hero->GetArmorTraits()[1]->GetEventType(), Event::UnitTurn);
    EXPECT_EQ(hero->GetArmorTraits()[1]->GetCard()->id, 1801);
    // The unit and card tables are not in the list given to ClearedTables, so they are emptied by
    // hand.
    UnitsDB::SetItems({});
    CardsDB::SetItems({});
}

}  // namespace
}  // namespace korv::testing
