// The damage actions: hits and their remainder, accuracy, defence, QTE, the
// conditional and selective kinds, chance and effort damage, and that no hit
// ever heals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/AmmoDB.h"
#include "data/tables/GameParameters.h"
#include "rules/cards/DamageAction.h"
#include "rules/cards/ModifyParamAction.h"
#include "support/ActionBoard.h"
#include "support/TableFiles.h"

using korv::testing::ActionBoard;
using korv::testing::Row;
using KorvaneServer::Actions::CardActionMutableData;
using KorvaneServer::Actions::DamageAction;
using KorvaneServer::GameData::AmmoDB;
using KorvaneServer::GameData::WeaponData;
using Interaction = KorvaneServer::GameData::CardData::DefenceInteraction;

namespace {

// Runs damage actions of several kinds on a test board and compares the action's record and the
// target's health and defence with values worked out by hand. Weapon makes a card with chosen
// attacks, ammunition, accuracy and defence interaction, Bind ties it to a user and a cell, and
// UseWith runs it with a fixed list of draws, so chance plays no part. Own then gives the stored
// hits as a flat list of numbers. The ammunition table is one shared instance, so it is cleared
// before and after each test and holds only the row that SetUp adds.
class DamageActionsTest : public ActionBoard {
protected:
    void SetUp() override {
        ActionBoard::SetUp();
        AmmoDB::Instance().Clear();
        AmmoDB::Instance().AddItem(Row({{"id", 1}, {"miss_damage_percent", 25}}));
    }
    void TearDown() override {
        AmmoDB::Instance().Clear();
        ActionBoard::TearDown();
    }
    // A weapon card of that many attacks firing ammunition 1 (25 % on a miss) or 2 (no row).
    const CardData* Weapon(int32_t id, int32_t damage, int32_t attacks, Interaction interaction = Interaction::Normal,
                           int32_t accuracy = 100, int32_t ammo = 1, ActionType type = ActionType::Damage) {
        // The card gets a raw pointer to its weapon, so each weapon is allocated on its own: when
        // the vector grows, the owning pointers move but the weapons stay where they are.
        weapons.push_back(std::make_unique<WeaponData>());
        weapons.back()->attacks = attacks;
        weapons.back()->ammoType = ammo;
        // The first parameter is the damage and the third tells how defence is treated. The second
        // stays 0 here, and the selective test overwrites it with its selector.
        CardData card = MakeCard(id, type, {damage, 0, static_cast<int32_t>(interaction)});
        card.weapon = weapons.back().get();
        card.accuracy = accuracy;
        // The additional action repeats the main one, so the same card still carries its damage
        // when a test binds it as DataType::Additional.
        card.additionalActionType = type;
        card.additionalActionParameters = card.actionParameters;
        return Store(card);
    }
    std::vector<std::unique_ptr<WeaponData>> weapons;
};

TEST_F(DamageActionsTest, TheRemainderGoesToTheDrawnHitAndDefenceHalvesOrIsDestroyedOrIgnored) {
    struct Case {
        const char* name;
        Interaction interaction;
        int32_t defence;
        // The first draw picks the hit that gets the remainder, and the other three decide the
        // accuracy of the three hits.
        std::vector<int32_t> draws;
        std::vector<int32_t> expected;  // hits, will die, removed, then (damage, miss) pairs
        int32_t defenceAfter;
    };
    // With 10 damage in 3 hits, no defence gives 3 each and a remainder of 1, which draw 1 puts on
    // the second hit: 3, 4, 3. Defence halves 10 to 5, so each hit is 1 with a remainder of 2, and
    // draw 2 gives 1, 1, 3. Normal uses up one point of defence and Destroy takes both, yet both
    // halve the damage. Ignore leaves the full 10 and the defence as they were.
    const std::vector<Case> cases = {
        {"no defence", Interaction::Normal, 0, {1, 0, 0, 0}, {3, 1, 0, 3, -1, 4, -1, 3, -1, 0}, 0},
        {"halved", Interaction::Normal, 2, {2, 0, 0, 0}, {3, 0, 1, 1, -1, 1, -1, 3, -1, 0}, 1},
        {"destroyed", Interaction::Destroy, 2, {0, 0, 0, 0}, {3, 0, 2, 3, -1, 1, -1, 1, -1, 0}, 0},
        {"ignored", Interaction::Ignore, 2, {0, 0, 0, 0}, {3, 1, 0, 4, -1, 3, -1, 3, -1, 0}, 2},
    };
    for (const Case& c : cases) {
        ServerUnit& target = Place(1, 1);
        target.IncreaseDefence(c.defence, false);
        const CardData* card = Weapon(801, 10, 3, c.interaction);
        auto action = Bind(card, nullptr, 1, 1);
        UseWith(*action, c.draws);
        EXPECT_EQ(Own(*action), c.expected) << c.name;
        EXPECT_EQ(target.defencePoints, c.defenceAfter) << c.name;
        EXPECT_TRUE(action->IsDealFullDamage()) << c.name;
        // The next case places a new unit on the same cell, so this one, dead or hurt, has to
        // leave first.
        board->RemoveUnit(target.id);
    }
}

TEST_F(DamageActionsTest, ACompleteMissRemovesNoDefenceAndAPartialMissDealsTheAmmosShare) {
    ServerUnit& target = Place(1, 1);
    target.IncreaseDefence(2, false);
    // Accuracy 0 makes even a draw of 0 a miss. The damage is still halved by the defence:
    // unhalved, the hit with the remainder would be 4, and 25 % of that would leave 1 instead of
    // 0.
    auto missed = Bind(Weapon(802, 10, 3, Interaction::Normal, 0), nullptr, 1, 1);
    UseWith(*missed, {0, 0, 0, 0});
    // 5 after defence: hits 1, 1 + 2, 1, each a miss dealing 25 % (truncated).
    EXPECT_EQ(Own(*missed), (std::vector<int32_t>{3, 0, 0, 0, 25, 0, 25, 0, 25, 0}));
    EXPECT_FALSE(missed->IsDealFullDamage());
    EXPECT_FALSE(missed->IsDealAtLeastOneDamage());
    EXPECT_EQ(target.defencePoints, 2);

    board->RemoveUnit(target.id);
    ServerUnit& other = Place(2, 2);
    auto share = Bind(Weapon(803, 8, 1, Interaction::Normal, 50), nullptr, 2, 2);
    // A single attack has no remainder to place, so the only draw is for accuracy. A draw of 50
    // against accuracy 50 misses, which shows that a hit needs a draw strictly below the accuracy.
    // The miss deals 8 x 25 / 100 = 2.
    UseWith(*share, {50});
    EXPECT_EQ(Own(*share), (std::vector<int32_t>{1, 0, 0, 2, 25, 0}));
    EXPECT_EQ(other.health, 8);
}

TEST_F(DamageActionsTest, AQteBonusRaisesTheDamageAndNoHitCanMiss) {
    ServerUnit& target = Place(1, 1);
    target.health = 20;
    // The bonus of 50 turns 10 into 15, which splits evenly into three hits of 5. With neither a
    // remainder nor an accuracy test no draw is needed, and the hits land although the card's
    // accuracy is 0.
    auto action = Bind(Weapon(804, 10, 3, Interaction::Normal, 0), nullptr, 1, 1, DataType::Normal, 50);
    UseWith(*action, {});
    EXPECT_EQ(Own(*action), (std::vector<int32_t>{3, 0, 0, 5, -1, 5, -1, 5, -1, 0}));
    EXPECT_EQ(target.health, 5);
}

TEST_F(DamageActionsTest, AnAdditionalDamageHasOneUntestedHit) {
    ServerUnit& target = Place(1, 1);
    auto action = Bind(Weapon(805, 4, 3, Interaction::Normal, 0), nullptr, 1, 1, DataType::Additional);
    UseWith(*action, {});
    // The three attacks of the weapon do not count here: one hit carries all 4 damage, and it
    // lands without a draw in spite of accuracy 0.
    EXPECT_EQ(Own(*action), (std::vector<int32_t>{1, 0, 0, 4, -1, 0}));
    EXPECT_EQ(target.health, 6);
}

TEST_F(DamageActionsTest, TheRemainderIsDrawnAlsoOnAnEmptyCell) {
    auto action = Bind(Weapon(806, 10, 3), nullptr, 3, 3);
    // The one draw is for the remainder of 10 in 3 hits. With no unit on the cell there is no
    // accuracy to test, so no further draws are supplied.
    UseWith(*action, {2});
    // Held in a variable so that both iterators below come from the same vector. Only the hit
    // count, the death flag and the removed defence are compared.
    const std::vector<int32_t> own = Own(*action);
    EXPECT_EQ(std::vector<int32_t>(own.begin(), own.begin() + 3), (std::vector<int32_t>{3, 0, 0}));
}

TEST_F(DamageActionsTest, ALethalAttackForeseesTheDeathAndAJuggTakesTheGamesShare) {
    ServerUnit& target = Place(1, 1);
    target.health = 4;
    auto lethal = Bind(Weapon(807, 4, 1), nullptr, 1, 1);
    UseWith(*lethal, {0});
    EXPECT_TRUE(lethal->TargetWillDie());
    EXPECT_TRUE(target.IsDead());

    ServerUnit& jugg = Place(2, 2);
    jugg.playerUnitType = KorvaneServer::GameData::AccountData::PlayerUnits::Jugg;
    jugg.IncreaseDefence(1, false);
    auto reduced = Bind(Weapon(808, 10, 1), nullptr, 2, 2);
    // The share is cut off to a whole number before it is subtracted: 650 / 100 gives 6, so 4
    // damage remain. Halving by the point of defence would have given 5, so the two reductions can
    // be told apart.
    UseWith(*reduced, {0});
    // 10 - 10 x 65 / 100.
    EXPECT_EQ(Own(*reduced)[3], 10 - 10 * GameParameters::JuggernautDefensePercent / 100);
}

TEST_F(DamageActionsTest, ANegativeDamageStoresNoHitBelowZero) {
    ServerUnit& target = Place(1, 1);
    const CardData* card = Weapon(809, 1, 3);
    // A reducing modifier takes the damage to -5: -1 per hit with a remainder of -2.
    CardActionMutableData copy(card, card->actionType, card->actionParameters);
    // Only the copy is changed, so the stored card keeps its damage of 1. The copy is declared
    // before the action that receives its address and is therefore destroyed after it.
    copy.parameters[0] = -5;
    auto action = Bind(card, nullptr, 1, 1);
    action->SetCardActionMutableData(&copy);
    // Three draws serve the accuracy of three hits. The negative remainder gets no draw of its
    // own, unlike the positive ones in the first test.
    UseWith(*action, {0, 0, 0});
    EXPECT_EQ(Own(*action), (std::vector<int32_t>{3, 0, 0, 0, -1, 0, -1, 0, -1, 0}));
    EXPECT_EQ(target.health, 10);
    EXPECT_FALSE(action->IsDealAtLeastOneDamage());
}

TEST_F(DamageActionsTest, AMissWithoutAMissDamagePercentDealsNothing) {
    ServerUnit& target = Place(1, 1);
    target.health = 5;
    // Ammunition 2 has no row, so the missed hit has no share to deal. Its miss value is then -1,
    // the same as for a hit that lands, and only the damage of 0 shows the miss. The 200 damage
    // would kill the unit if any of it came through.
    auto action = Bind(Weapon(810, 200, 1, Interaction::Normal, 0, 2), nullptr, 1, 1);
    UseWith(*action, {0});
    EXPECT_EQ(Own(*action), (std::vector<int32_t>{1, 0, 0, 0, -1, 0}));
    EXPECT_EQ(target.health, 5);
}

TEST_F(DamageActionsTest, ConditionalDamageSparesAUnitThatPlayedACard) {
    ServerUnit& idle = Place(1, 1);
    ServerUnit& busy = Place(2, 2);
    const std::vector<int32_t> hand{Store(MakeCard(899, ActionType::None, {}))->id};
    busy.SetHand(&hand);
    busy.CardUsed(0, 0);
    // The used card counts for the last turn only after the unit has been prepared for a new one.
    // The assertion below makes sure of that, since the sparing would otherwise be tested on a
    // unit that had played nothing.
    busy.PrepareForTurn();
    ASSERT_GE(busy.GetUsedCardsInLastTurn(), 1);
    const CardData* card = Weapon(811, 3, 1, Interaction::Normal, 100, 1, ActionType::DealDamageIfCardsNotUsed);
    auto spared = Bind(card, nullptr, 2, 2);
    UseWith(*spared, {});
    // A spared unit leaves the whole record at zero, even the miss value, which is -1 for a hit
    // that lands.
    EXPECT_EQ(Own(*spared), (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(busy.health, 10);
    auto hit = Bind(card, nullptr, 1, 1);
    UseWith(*hit, {0});
    EXPECT_EQ(idle.health, 7);
}

TEST_F(DamageActionsTest, PercentDamageTakesTheShareOfMaximumHealthAndAlwaysLands) {
    ServerUnit& target = Place(1, 1);
    target.maxHealth = 50;
    target.health = 50;
    target.IncreaseDefence(2, false);
    auto action = Bind(Weapon(812, 20, 3, Interaction::Normal, 0, 1, ActionType::DealPercentDamageIfCardsNotUsed),
                       nullptr, 1, 1);
    UseWith(*action, {});
    // 20 % of 50 is 10, halved by the defence to 5 and dealt as one hit whatever the number of
    // attacks. It costs one point of defence like an ordinary hit, and accuracy 0 does not matter.
    EXPECT_EQ(Own(*action), (std::vector<int32_t>{1, 0, 1, 5, -1, 0}));
    EXPECT_EQ(target.health, 45);
    EXPECT_EQ(target.defencePoints, 1);
}

TEST_F(DamageActionsTest, TheTeamSelectorChoosesWhomASelectiveAttackHits) {
    ServerUnit& user = Place(0, 0, 0);
    ServerUnit& ally = Place(1, 1, 0);
    ServerUnit& enemy = Place(2, 2, 1);
    struct Case {
        int32_t selector;
        bool hitsAlly, hitsEnemy;
    };
    // The selector works as two bits: 1 lets the attack hit the other team, 2 the user's own team,
    // 3 both and 0 nobody.
    for (const Case& c : std::vector<Case>{{0, false, false}, {1, false, true}, {2, true, false}, {3, true, true}}) {
        ally.health = enemy.health = 10;
        CardData made = *Weapon(813, 2, 1, Interaction::Normal, 100, 1, ActionType::SelectiveDamage);
        made.actionParameters[1] = c.selector;
        const CardData* card = Store(made);
        for (ServerUnit* unit : {&ally, &enemy}) {
            auto action = Bind(card, &user, unit->GetCell()->i, unit->GetCell()->j);
            const bool hits = unit == &ally ? c.hitsAlly : c.hitsEnemy;
            // A draw is supplied only where the attack lands, because a unit that the selector
            // leaves out has no accuracy to test.
            if (hits) UseWith(*action, {0});
            else UseWith(*action, {});
            EXPECT_EQ(unit->health, hits ? 8 : 10) << c.selector << (unit == &ally ? " ally" : " enemy");
        }
    }
}

TEST_F(DamageActionsTest, ChanceDamageLandsOnlyBelowTheChance) {
    ServerUnit& target = Place(1, 1);
    target.maxHealth = target.health = 40;
    struct Case {
        int32_t chance, draw, inPercents;
        int32_t expectedDamage;
    };
    // The draw must be strictly below the chance: 0 against 0 and 50 against 50 fail, while 99
    // against 100 lands. In the last case the damage is a percentage of maximum health, 5 % of 40
    // = 2.
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0}, {100, 99, 0, 6}, {50, 50, 0, 0}, {50, 49, 1, 2}}) {
        target.health = 40;
        auto action = Bind(Store(MakeCard(814, ActionType::ChanceDamage, {6, c.chance, c.inPercents})), nullptr, 1, 1);
        if (c.inPercents) action->SetCardActionParameters({5, c.chance, 1});
        UseWith(*action, {c.draw});
        EXPECT_EQ(Own(*action)[1], c.expectedDamage) << c.chance << " " << c.draw;
        EXPECT_EQ(target.health, 40 - c.expectedDamage) << c.chance << " " << c.draw;
        EXPECT_EQ(action->IsDealFullDamage(), c.expectedDamage > 0);
    }
}

TEST_F(DamageActionsTest, DamageForEffortMultipliesByTheTargetsEffort) {
    ServerUnit& target = Place(1, 1);
    target.maxHealth = target.health = 30;
    // Adds the difference, so the effort is 7 whatever the unit started with, and the damage is 2
    // x 7 = 14.
    target.AddEffort(7 - target.GetEffort());
    auto action = Bind(Store(MakeCard(815, ActionType::DamageForEffort, {2, 0, 0})), nullptr, 1, 1);
    UseWith(*action, {});
    EXPECT_EQ(Own(*action), (std::vector<int32_t>{14, 0, 0}));
    EXPECT_EQ(target.health, 16);
    EXPECT_TRUE(action->IsDealAtLeastOneDamage());
    EXPECT_FALSE(action->IsDealFullDamage());
}

TEST_F(DamageActionsTest, AHitTellsTheBoardTheUnitTookDamage) {
    Place(1, 1);
    auto action = Bind(Weapon(816, 3, 1), nullptr, 1, 1);
    // Drops what placing and binding may have logged, so that the order is checked for the use
    // alone: the unit's own notice first, then the board event.
    log.clear();
    UseWith(*action, {0});
    EXPECT_EQ(log, (std::vector<std::string>{"U1:damage 3", "board:event UnitTakeDamage"}));
}

}  // namespace
