// The decision builders that tend cards: discarding, ending the turn early or
// lowering effort instead, defence, area buffs, equipping and the special card.

#include <limits>

#include "core/Numbers.h"
#include "support/AIBoard.h"

namespace korv::testing {
namespace {

using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::WeaponData;
using KorvaneServer::GameOperations::DropCardsRequest;
using Codes = KorvaneServer::Operations::UseCardActionCodes;

// Builds a small catalogue of cards, then calls one decision builder at a time on units placed on
// the board and checks the returned weight, card position, action and target. A null pointer or an
// empty list means that the builder has nothing to propose. Card positions count from 0 within the
// hand, so reordering a hand in a test changes the expected indices. Ordinary cards draw random
// numbers when weighed for discard, so the discard tests queue those draws before calling the
// builder.
class CardBuildersTest : public AIBoard {
protected:
    static constexpr int32_t ITEM = 720;     // an ordinary use card
    static constexpr int32_t NO_MOVE = 721;  // a card that cannot be played as a move
    static constexpr int32_t CALM = 722;     // lowers the user's effort by 3 for no effort
    static constexpr int32_t SHIELD_A = 723;
    static constexpr int32_t SHIELD_B = 724;
    static constexpr int32_t RALLY = 725;  // heals everyone in a round area of 2
    static constexpr int32_t RIFLE = 726;  // an equippable ranged weapon
    static constexpr int32_t CLUB = 727;   // an equippable melee weapon

    void SetUp() override {
        AIBoard::SetUp();
        Store(Base(ITEM, CardData::Type::Use));
        Store(Base(NO_MOVE, CardData::Type::UseNoMove));
        Store(Calm(CALM));
        Store(Shield(SHIELD_A, 2, 3));
        Store(Shield(SHIELD_B, 1, 3));
        CardData rally = Base(RALLY, CardData::Type::Use);
        rally.actionType = CardData::ActionType::Heal;
        rally.actionParameters = {2, 0, 0};
        rally.targetType = CardData::TargetType::Ally;
        rally.targetsNum = CardData::TargetsNum::All;
        rally.selectionType = CardData::SelectionType::Self;
        rally.areaType = CardData::AreaType::Round;
        rally.range = 2;
        Store(rally);
        WeaponData ranged;
        ranged.id = 1;
        ranged.attackRange = WeaponData::AttackRange::Ranged;
        WeaponData melee;
        melee.id = 2;
        melee.attackRange = WeaponData::AttackRange::Melee;
        // The vector is filled in one go before any card takes the address of an element. Adding a
        // weapon after that could move the elements and leave the stored cards pointing at freed
        // memory.
        weapons = {ranged, melee};
        CardData rifle = Weapon(RIFLE, 4, 5, CardData::AreaType::Line);
        rifle.type = CardData::Type::ActiveEquip;
        rifle.ammoCapacity = 2;
        rifle.weapon = &weapons[0];
        Store(rifle);
        CardData club = Weapon(CLUB, 10, 1, CardData::AreaType::Line);
        club.type = CardData::Type::ActiveEquip;
        club.weapon = &weapons[1];
        Store(club);
    }
    // The points go into the second action parameter. The argument order is effort, then points,
    // so Shield(SHIELD_A, 2, 3) costs 2 and defends for 3.
    static CardData Shield(int32_t id, int32_t effort, int32_t points) {
        CardData card = Base(id, CardData::Type::Use);
        card.actionType = CardData::ActionType::Defence;
        card.actionParameters = {0, points, 0};
        card.targetType = CardData::TargetType::Ally;
        card.effort = effort;
        return card;
    }
    // Owns the weapon data that the cards refer to by raw pointer. Changing an element in place is
    // seen through those cards, which the reload test relies on; changing the vector's size is not
    // allowed once SetUp has run.
    std::vector<WeaponData> weapons;
};

TEST_F(CardBuildersTest, DiscardsTheWalkAndTheJumpFirst) {
    // The walk and the jump outrank even the UseNoMove card at position 2, so the two dropped are
    // positions 1 and 3.
    ServerUnit& unit = Place(1, 1, 1, {ITEM, WALK, NO_MOVE, JUMP, ITEM, GUN});
    BuilderBehavior ai(unit);
    for (int n = 0; n < 3; ++n) random.EnqueueDouble(0.5);  // the three ordinary cards: 35
    auto decision = ai.DiscardSomeCards(1.0f);
    ASSERT_NE(decision, nullptr);
    EXPECT_EQ(decision->weight(), 100.0f);
    const auto& drop = dynamic_cast<const DropCardsRequest&>(*decision->operation());
    EXPECT_EQ(drop.unitId, unit.id);
    // These are positions in the hand, not card ids.
    EXPECT_EQ(drop.cardsToDrop, (std::vector<int32_t>{1, 3}));
    // UseNoMove weighs 80, above any ordinary card.
    random.EnqueueDouble(0.9);
    // Draws are consumed in hand order and NO_MOVE takes none, so 0.9 goes to ITEM (63) and 0.1 to
    // GUN (7). A draw queued for NO_MOVE would shift the values of the cards after it.
    random.EnqueueDouble(0.1);
    EXPECT_EQ(ai.CalculateCardsDiscardWeight({CardsDB::Get(ITEM), CardsDB::Get(NO_MOVE), CardsDB::Get(GUN)}),
              (std::vector<float>{0.9f * 70, 80, 0.1f * 70}));
}

TEST_F(CardBuildersTest, OnlyTheFirstSixCardsAreWeighed) {
    ServerUnit& unit = Place(1, 1, 1, {ITEM, ITEM, ITEM, ITEM, ITEM, ITEM, WALK, JUMP});
    BuilderBehavior ai(unit);
    // The fifth card weighs 0.8 x 70 = 56 and the others 14. The heaviest comes first in the drop
    // list, and the tie for second place goes to the lowest position, giving 4 then 0. WALK and
    // JUMP at positions 6 and 7 would win if they were weighed at all.
    for (int n = 0; n < 6; ++n) random.EnqueueDouble(n == 4 ? 0.8 : 0.2);
    auto decision = ai.DiscardSomeCards(1.0f);
    ASSERT_NE(decision, nullptr);
    EXPECT_EQ(dynamic_cast<const DropCardsRequest&>(*decision->operation()).cardsToDrop,
              (std::vector<int32_t>{4, 0}));
}

TEST_F(CardBuildersTest, NoDiscardWithOneCardOrAfterACardWasUsed) {
    ServerUnit& single = Place(1, 1, 1, {ITEM});
    EXPECT_EQ(BuilderBehavior(single).DiscardSomeCards(1.0f), nullptr);
    // This hand would otherwise give up its walk and jump, so the null result comes from the used
    // card alone.
    ServerUnit& used = Place(2, 2, 1, {ITEM, WALK, JUMP});
    MarkCardUsed(used);
    EXPECT_EQ(BuilderBehavior(used).DiscardSomeCards(1.0f), nullptr);
}

TEST_F(CardBuildersTest, SkipTestMindsOnlyNearEnemiesForAHumanTeam) {
    ServerUnit& unit = Place(0, 0, 1, {});
    unit.AddEffort(5);
    ServerUnit& far = Place(0, 7, 0);  // 7 away
    far.AddEffort(9);
    ServerUnit& farther = Place(1, 7, 0);  // 8 away, less effort than the unit
    farther.AddEffort(2);
    EXPECT_FALSE(AbstractBehavior::UnitCanSkipTurn(&unit)) << "no card used yet";
    MarkCardUsed(unit);
    // A card has been used, but the enemy 8 away has effort 2, not more than the unit's 5, and it
    // still counts here.
    EXPECT_FALSE(AbstractBehavior::UnitCanSkipTurn(&unit));
    // Once the unit's team is human the enemy 8 away is ignored. The one 7 away still counts, and
    // its 9 is above 5, so the turn may end.
    board->SetTeamsHumanity({{0, false}, {1, true}});
    EXPECT_TRUE(AbstractBehavior::UnitCanSkipTurn(&unit));
    far.DecreaseEffort(5, false);  // 4: not more than the unit's
    EXPECT_FALSE(AbstractBehavior::UnitCanSkipTurn(&unit));
}

TEST_F(CardBuildersTest, WithoutEnemiesTheTurnMayEndAndTheEffortCardIsPlayed) {
    ServerUnit& unit = Place(0, 0, 1, {GUN, CALM});
    BuilderBehavior ai(unit);
    // The effort card waits for the same condition as ending the turn: some card must have been
    // used first.
    EXPECT_EQ(ai.CanSkipTurnByUseEffortCard(1.0f), nullptr);
    MarkCardUsed(unit);
    EXPECT_TRUE(AbstractBehavior::UnitCanSkipTurn(&unit));
    auto effort = ai.CanSkipTurnByUseEffortCard(1.0f);
    ASSERT_NE(effort, nullptr);
    EXPECT_EQ(effort->weight(), 100.0f);
    EXPECT_EQ(AsUse(*effort).cardIndex, 1);
    EXPECT_EQ(AsUse(*effort).cardId, CALM);
    EXPECT_EQ(AsUse(*effort).targetCellI, 0);
    // An enemy whose effort the card cannot get below: nothing.
    ServerUnit& enemy = Place(0, 3, 0);
    // Playing CALM would bring the unit from 6 to 3. That only equals the enemy's 3, which is not
    // enough; once the enemy has 4, the unit ends strictly below it and the card is proposed.
    unit.AddEffort(6);
    enemy.AddEffort(3);
    EXPECT_EQ(ai.CanSkipTurnByUseEffortCard(1.0f), nullptr);
    enemy.AddEffort(1);
    EXPECT_NE(ai.CanSkipTurnByUseEffortCard(1.0f), nullptr);
}

TEST_F(CardBuildersTest, DefenceKeepsTheFirstUnlessCheaperAndStronger) {
    ServerUnit& unit = Place(0, 0, 1, {ITEM, SHIELD_A, SHIELD_B});
    BuilderBehavior ai(unit);
    // The coefficient is scaled by 100, so 1.4 gives 140. SHIELD_B costs less than SHIELD_A but
    // has the same 3 points, so the earlier card stays chosen.
    auto defence = ai.UseDefence(1.4f);
    ASSERT_NE(defence, nullptr);
    EXPECT_FLOAT_EQ(defence->weight(), 140.0f);
    EXPECT_EQ(AsUse(*defence).cardIndex, 1);
    // Costs 1 against 2 and gives 4 points against 3, so it beats SHIELD_A on both counts and
    // replaces it.
    Store(Shield(728, 1, 4));
    const std::vector<int32_t> hand{ITEM, SHIELD_A, SHIELD_B, 728};
    unit.SetHand(&hand);
    EXPECT_EQ(AsUse(*ai.UseDefence(1.4f)).cardIndex, 3);
    // A unit that already has defence points is offered no further defence.
    unit.defencePoints = 1;
    EXPECT_EQ(ai.UseDefence(1.4f), nullptr);
}

TEST_F(CardBuildersTest, AnAreaBuffWeighsPerUsefulTarget) {
    ServerUnit& unit = Place(2, 2, 1, {RALLY});
    for (auto [i, j] : {std::pair{2, 3}, {3, 2}}) Place(i, j, 1).health = 5;
    Place(1, 2, 1);  // at full health: not useful
    Place(2, 1, 0).health = 5;  // an enemy: not a valid target
    // The user counts as a target of its own area: with the two hurt allies that makes three
    // useful targets, and 3 x 75 = 225.
    unit.health = 5;
    BuilderBehavior ai(unit);
    auto decisions = ai.UseAoeBuffsDebuffs(75.0f);
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_EQ(decisions[0].weight(), 225.0f);
    // Three targets at 0.5 would come to only 1.5, and nothing is listed. An infinite coefficient,
    // in contrast, must still yield its decision.
    EXPECT_TRUE(ai.UseAoeBuffsDebuffs(0.5f).empty());
    EXPECT_EQ(ai.UseAoeBuffsDebuffs(std::numeric_limits<float>::infinity()).size(), 1u);
}

TEST_F(CardBuildersTest, EquipsTheBestWeaponUnlessOneIsLoaded) {
    ServerUnit& unit = Place(2, 2, 1, {CLUB, RIFLE});
    BuilderBehavior ai(unit);
    // The rifle 4 + range 5 + ammo 2 = 11 beats the club 10 x 0.75 + 1 = 8.5.
    auto equip = ai.EquipSomething(2.0f);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->weight(), 200.0f);
    EXPECT_EQ(AsUse(*equip).action, Codes::ACTION_EQUIP);
    EXPECT_EQ(AsUse(*equip).cardIndex, 1);
    EXPECT_EQ(AsUse(*equip).equipSlot, 0);
    EXPECT_EQ(AsUse(*equip).cardId, RIFLE);
    // Slot 0 is still empty, yet a loaded weapon in slot 1 is enough to stop both equipping and
    // reloading.
    unit.Equip(CardsDB::Get(RIFLE), 1);
    ASSERT_TRUE(unit.GetEquipment()[1].HasAmmo());
    EXPECT_EQ(ai.EquipSomething(2.0f), nullptr);
    EXPECT_EQ(ai.ReloadSomething(2.1f), nullptr);
}

TEST_F(CardBuildersTest, ReloadsOnlyAWeaponTheBattleCanReload) {
    // Changed through the vector, so the RIFLE card stored in SetUp sees the new ammunition type
    // as well.
    weapons[0].ammoType = 1;  // the rifle's rounds; the club holds none (type 0)
    CardData clip = Base(729, CardData::Type::Use);
    clip.weapon = &weapons[0];
    clip.effort = 1;
    Store(clip);
    CardData throwingBlade = Base(730, CardData::Type::Use);
    throwingBlade.weapon = &weapons[1];
    throwingBlade.effort = 1;
    Store(throwingBlade);
    // A club is never out of ammunition: a card of its weapon's type cannot reload it.
    ServerUnit& brute = Place(2, 2, 1, {730, 729});
    brute.Equip(CardsDB::Get(CLUB), 0);
    // Having no ammunition is not enough to make a weapon reloadable. The club reports none and
    // its card matches the weapon, but its type 0 rules out a reload.
    ASSERT_FALSE(brute.GetEquipment()[0].HasAmmo());
    EXPECT_FALSE(brute.CanReload(CardsDB::Get(730), 0));
    EXPECT_EQ(BuilderBehavior(brute).ReloadSomething(2.1f), nullptr);
    // An empty rifle takes the clip of its rounds.
    ServerUnit& rifleman = Place(4, 4, 1, {730, 729});
    rifleman.Equip(CardsDB::Get(RIFLE), 0);
    // Equipping gives the rifle its rounds, so the slot is emptied by hand to make a reload
    // possible.
    rifleman.GetEquipment()[0].ammoCapacity = 0;
    auto reload = BuilderBehavior(rifleman).ReloadSomething(2.1f);
    ASSERT_NE(reload, nullptr);
    EXPECT_FLOAT_EQ(reload->weight(), 210.0f);
    EXPECT_EQ(AsUse(*reload).action, Codes::ACTION_RELOAD);
    // The card at position 0 belongs to the club and is passed over for the clip.
    EXPECT_EQ(AsUse(*reload).cardIndex, 1);
    EXPECT_EQ(AsUse(*reload).equipSlot, 0);
    // Building the decision leaves the slot as it was: the clip can still be loaded afterwards.
    EXPECT_TRUE(rifleman.CanReload(CardsDB::Get(729), 0));
}

// The builders' forms that list onto a list the behaviour is filling.
class ListingBehavior : public BuilderBehavior {
public:
    using BuilderBehavior::BuilderBehavior;
    using AbstractBehavior::DiscardSomeCards;
    using AbstractBehavior::EquipSomething;
    using AbstractBehavior::ReloadSomething;
    using AbstractBehavior::UseAoeBuffsDebuffs;
    using AbstractBehavior::UseDefence;
};

TEST_F(CardBuildersTest, EachBuilderListsItsDecisionsAfterThoseListedAlready) {
    ServerUnit& unit = Place(2, 2, 1, {SHIELD_A, RIFLE, RALLY, GUN});
    // A hurt ally gives RALLY a useful target; without one the area builder would have nothing to
    // list.
    Place(2, 3, 1).health = 5;
    ListingBehavior ai(unit);
    const auto listed = ai.UseSpecialCard(GUN);
    const auto defence = ai.UseDefence(1.4f);
    const auto equip = ai.EquipSomething(2.0f);
    const auto buffs = ai.UseAoeBuffsDebuffs(75.0f);
    ASSERT_TRUE(listed && defence && equip && buffs.size() == 1);
    AbstractBehavior::Decisions decisions;
    // A second decision is built to be moved into the list, because the one in listed is still
    // needed for the comparison below.
    decisions.push_back(std::move(*ai.UseSpecialCard(GUN)));
    ai.UseDefence(decisions, 1.4f);
    ai.ReloadSomething(decisions, 2.1f);  // nothing to reload: lists nothing
    ai.EquipSomething(decisions, 2.0f);
    ai.UseAoeBuffsDebuffs(decisions, 75.0f);
    ASSERT_EQ(decisions.size(), 4u);
    // The order must follow the listing calls above. The reload adds no entry, so five calls leave
    // four decisions and the equip decision sits at index 2.
    const AbstractBehavior::Decision* alone[] = {listed.get(), defence.get(), equip.get(), &buffs[0]};
    for (size_t n = 0; n < decisions.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(decisions[n].weight(), alone[n]->weight());
        EXPECT_EQ(AsUse(decisions[n]).cardIndex, AsUse(*alone[n]).cardIndex);
        EXPECT_EQ(AsUse(decisions[n]).action, AsUse(*alone[n]).action);
    }
}

TEST_F(CardBuildersTest, ADiscardIsListedAfterTheDecisionsListedAlready) {
    ServerUnit& unit = Place(1, 1, 1, {WALK, ITEM, JUMP});
    ListingBehavior ai(unit);
    // One draw is enough, since the walk and the jump are weighed without a random number.
    random.EnqueueDouble(0.5);  // the ordinary card
    AbstractBehavior::Decisions decisions;
    decisions.push_back(std::move(*ai.UseSpecialCard(ITEM)));
    ai.DiscardSomeCards(decisions, 1.0f);
    ASSERT_EQ(decisions.size(), 2u);
    // The decision listed beforehand stays in front and intact: ITEM is at position 1.
    EXPECT_EQ(AsUse(decisions.front()).cardIndex, 1);
    EXPECT_EQ(decisions.back().weight(), 100.0f);
    EXPECT_EQ(dynamic_cast<const DropCardsRequest&>(*decisions.back().operation()).cardsToDrop,
              (std::vector<int32_t>{0, 2}));
}

TEST_F(CardBuildersTest, TheSpecialCardFromTheHandOrTheEquipment) {
    ServerUnit& unit = Place(2, 2, 1, {ITEM, GUN});
    BuilderBehavior ai(unit);
    // WALK is neither in the hand nor equipped, so there is no decision.
    EXPECT_EQ(ai.UseSpecialCard(WALK), nullptr);
    auto special = ai.UseSpecialCard(GUN);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->weight(), 100.0f);
    EXPECT_EQ(AsUse(*special).cardIndex, 1);
    EXPECT_EQ(AsUse(*special).targetCellJ, 2);
    unit.Equip(CardsDB::Get(RIFLE), 1);
    // An equipped card is indexed past the hand: 6 plus slot 1 gives 7. The offset does not depend
    // on how many cards are held, as this hand has only two.
    EXPECT_EQ(AsUse(*ai.UseSpecialCard(RIFLE)).cardIndex, 7);
}

}  // namespace
}  // namespace korv::testing
