// One card use: the affected cells, the actions with their pruning after a
// miss, the trigger cards taken away, the power of the main actions and the
// end of a UseTriggerCard chain that comes back on itself.

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "data/tables/AmmoDB.h"
#include "rules/cards/Status.h"
#include "support/TableFiles.h"
#include "rules/cards/Action.h"
#include "rules/cards/CardUseFixture.h"

namespace {

using namespace korv::testing;

class UseCardProcessorTest : public CardUseTest {
protected:
    // AmmoDB is a single shared instance, so a row added by one test would still be there for the
    // next. It is cleared before the base class tears down its own state.
    void TearDown() override {
        KorvaneServer::GameData::AmmoDB::Instance().Clear();
        CardUseTest::TearDown();
    }
    CardUseBoard a;
};

// GetTargets is called without Setup or Use, so no damage is dealt and one board serves all the
// cases.
TEST_F(UseCardProcessorTest, TheAffectedCellsOfAnArea) {
    ServerUnit& user = a.Place(1, 0, 3, 0);
    // The cell passed to Place, 33, is the unit's main cell. Whichever of its four cells is aimed
    // at or covered, the result names 33.
    a.Place(6, 1, 3, 3);  // 2 x 2: cells 33, 34, 43, 44
    a.Place(1, 1, 6, 3);
    a.Place(1, 0, 6, 4);  // an ally beside that enemy
    a.Place(1, 0, 3, 1);  // an ally beside the user

    CardData unitCard = MakeCard(1, ActionType::Damage, {4, 0, 0});
    CardData area = MakeCard(2, ActionType::Damage, {4, 0, 0});
    // Selecting by cell is what lets empty cells into the result. The area around 44 covers nine
    // cells from 33 to 55; the enemy's four fold into 33 and the five empty ones stay, which gives
    // six.
    area.selectionType = CardData::SelectionType::Cell;
    area.radius = 1;
    CardData splash = MakeCard(3, ActionType::Damage, {4, 0, 0});
    // Same damage and radius as the area card, but without selection by cell. Its splash therefore
    // lists only cells with units on them.
    splash.radius = 1;
    CardData healSplash = MakeCard(4, ActionType::Heal, {4, 0, 0});
    // Differs from the splash card only in its action. Around cell 63 the damage splash also takes
    // the ally on 64, while this one leaves it out.
    healSplash.radius = 1;
    CardData allTargets = MakeCard(5, ActionType::Damage, {4, 0, 0});
    allTargets.targetsNum = CardData::TargetsNum::All;
    CardData cellCard = MakeCard(6, ActionType::Damage, {4, 0, 0});
    cellCard.selectionType = CardData::SelectionType::Cell;
    CardData emptyCellCard = MakeCard(7, ActionType::Damage, {4, 0, 0});
    emptyCellCard.selectionType = CardData::SelectionType::Cell;
    emptyCellCard.targetType = CardData::TargetType::EmptyCell;
    CardsDB::SetItems({unitCard, area, splash, healSplash, allTargets, cellCard, emptyCellCard});

    struct Case {
        const char* what;
        int32_t card, i, j;
        std::vector<int32_t> cells;
    };
    const std::vector<Case> cases = {
        {"a unit-targeted card on a 2 x 2 enemy lists it once, at its main cell", 1, 4, 4, {33}},
        {"an area over the 2 x 2 enemy lists it once", 2, 4, 4, {33, 35, 45, 53, 54, 55}},
        {"the splash of a weapon card keeps the ally beside its target", 3, 6, 3, {63, 64}},
        {"the overlapping splash of a 2 x 2 enemy's cells lists it once", 3, 4, 4, {33}},
        {"the splash of a card without damage only keeps valid targets", 4, 6, 3, {63}},
        {"a card on all targets takes every enemy cell of its area once", 5, 6, 3, {33, 63}},
        {"a unit-targeted card on a one-cell enemy lists its cell", 1, 6, 3, {63}},
        {"a unit-targeted card on an ally lists nothing", 1, 3, 1, {}},
        {"a cell card without splash on a 2 x 2 enemy's cell lists it at its main cell", 6, 4, 4, {33}},
        {"a cell card without splash on an empty cell lists that cell", 6, 4, 1, {41}},
        {"an empty-cell card on a unit lists nothing", 7, 6, 3, {}},
        {"an empty-cell card on an empty cell lists that cell", 7, 4, 1, {41}},
    };
    for (const Case& c : cases) {
        const auto cells = UseCardProcessor::GetTargets(&user, CardsDB::Get(c.card), a.Cell(c.i, c.j), a.board.get());
        EXPECT_EQ(CellsOf(cells), c.cells) << c.what;
    }
}

// A large unit must not be hit once for each cell it covers, neither in the list of cells nor in
// the actions made from it.
TEST_F(UseCardProcessorTest, AUnitOfNineCellsCountsOnceAtItsMainCell) {
    ServerUnit& user = a.Place(1, 0, 3, 0);
    ServerUnit& enemy = a.Place(7, 1, 3, 3);  // 3 x 3: cells 33 to 55
    // Stops the test if the unit does not really cover nine cells, since the cases aim at 44, 55
    // and 54 and would otherwise prove nothing.
    ASSERT_EQ(enemy.GetOccupiedCells().size(), 9u);

    CardData unitCard = MakeCard(1, ActionType::Damage, {1, 0, 0});
    CardData cellCard = MakeCard(2, ActionType::Damage, {1, 0, 0});
    cellCard.selectionType = CardData::SelectionType::Cell;
    CardsDB::SetItems({unitCard, cellCard});

    struct Case {
        const char* what;
        int32_t card, i, j;
    };
    const std::vector<Case> cases = {
        {"a unit-targeted card on its middle cell", 1, 4, 4},
        {"a unit-targeted card on its far corner", 1, 5, 5},
        {"a cell card without splash on one of its cells", 2, 5, 4},
    };
    for (const Case& c : cases) {
        const auto cells = UseCardProcessor::GetTargets(&user, CardsDB::Get(c.card), a.Cell(c.i, c.j), a.board.get());
        EXPECT_EQ(CellsOf(cells), (std::vector<int32_t>{33})) << c.what;
        // One draw is queued for each use, to match the single hit expected.
        draws.Enqueue(0);  // the hit lands
        const auto use = a.Use(user, c.card, c.i, c.j);
        EXPECT_EQ(TargetsOf(*use), (std::vector<int32_t>{33})) << c.what << ": one action";
    }
    // The board is shared by the three cases, so the damage adds up. At 1 point a hit the unit
    // ends at 7; a single use that hit it once per cell would already take 9.
    EXPECT_EQ(enemy.health, 10 - 3);  // each use hit it once
}

// The target is far beyond the range of 2. The error has to come before anything is drawn or
// dealt, which the unchanged health and the count of zero draws confirm.
TEST_F(UseCardProcessorTest, ATargetOutOfRangeThrowsItsTextAndChangesNothing) {
    ServerUnit& user = a.Place(1, 0, 0, 0);
    ServerUnit& enemy = a.Place(1, 1, 7, 7);
    CardData card = MakeCard(1, ActionType::Damage, {4, 0, 0});
    card.range = 2;
    CardsDB::SetItems({card});
    const std::string expected = "Target:" + a.Cell(7, 7)->ToString() + " out of card range: " +
                                 CardsDB::Get(1)->ToString() + " unit position: " + a.Cell(0, 0)->ToString() +
                                 "; unit_direction: Up; mission: -1;";
    // The exception is caught by hand because its full text is compared, not only its type. The
    // failure after the call reports the case where nothing is thrown.
    try {
        a.Use(user, 1, 7, 7);
        ADD_FAILURE() << "no error";
    } catch (const korv::Exception& e) {
        EXPECT_EQ(e.what(), expected);
    }
    EXPECT_EQ(enemy.health, 10);
    EXPECT_EQ(draws.Draws(), 0u);
}

// Actions are made for all targets in turn, first the main ones and then the additional ones. A
// miss removes the later actions on the same target and leaves those of the other targets alone.
TEST_F(UseCardProcessorTest, AMissedTargetLosesItsLaterActionsOnly) {
    ServerUnit& user = a.Place(1, 0, 3, 0);
    ServerUnit& first = a.Place(1, 1, 3, 3);
    ServerUnit& second = a.Place(1, 1, 3, 4);
    // A weapon of one attack whose missed hits deal nothing.
    KorvaneServer::GameData::AmmoDB::Instance().AddItem(Row({{"id", 1}, {"miss_damage_percent", 0}}));
    KorvaneServer::GameData::WeaponData weapon;
    // Points at the ammo row added above, which has to be in AmmoDB before the card is used. With
    // a miss damage of 0 percent the first enemy keeps its full 10.
    weapon.ammoType = 1;
    weapon.attacks = 1;
    CardData card = MakeCard(1, ActionType::Damage, {4, 0, 0});
    card.weapon = &weapon;
    // At an accuracy of 50 the draw of 99 misses and the draw of 0 hits.
    card.accuracy = 50;
    // The splash brings in the second enemy on 34, beside the target on 33.
    card.radius = 1;
    card.additionalActionType = ActionType::Heal;
    card.additionalActionParameters = {2, 0, 0};
    card.additionalActionTargetType = TargetKind::Targets;
    CardsDB::SetItems({card});
    draws.Enqueue(99);  // the first target's hit misses
    draws.Enqueue(0);   // the second's lands

    auto use = a.Use(user, 1, 3, 3);

    // [main A, main B, additional A, additional B] without additional A.
    EXPECT_EQ(TargetsOf(*use), (std::vector<int32_t>{33, 34, 34}));
    EXPECT_EQ(first.health, 10);
    // The second enemy takes 4 and is then healed by 2: 10 - 4 + 2 = 8.
    EXPECT_EQ(second.health, 8);
    // One missed target is enough for the whole use not to count as full damage.
    EXPECT_FALSE(use->IsDealFullDamage());
}

// The two targets each get a main action, on 33 and 34, but the heal aimed at Self appears once,
// on cell 30, after both. Made per target it would heal the user twice.
TEST_F(UseCardProcessorTest, ASelfAdditionalActionIsMadeOnceOnTheUser) {
    ServerUnit& user = a.Place(1, 0, 3, 0);
    a.Place(1, 1, 3, 3);
    a.Place(1, 1, 3, 4);
    CardData card = MakeCard(1, ActionType::Damage, {1, 0, 0});
    card.radius = 1;
    card.additionalActionType = ActionType::Heal;
    card.additionalActionParameters = {2, 0, 0};
    card.additionalActionTargetType = TargetKind::Self;
    CardsDB::SetItems({card});
    draws.Enqueue(0);
    draws.Enqueue(0);

    auto use = a.Use(user, 1, 3, 3);

    EXPECT_EQ(TargetsOf(*use), (std::vector<int32_t>{33, 34, 30}));
    EXPECT_EQ(use->GetActions()[2]->GetDataType(), KorvaneServer::Actions::Action::DataType::Additional);
}

// Both trigger cards fire and are listed, but only card 2 is marked for dropping. The hand keeps
// card 3, which is not droppable, and card 4, which is not a trigger.
TEST_F(UseCardProcessorTest, AHandTriggerIsListedAndTakenFromTheHand) {
    ServerUnit& user = a.Place(1, 0, 3, 0);
    a.Place(1, 1, 3, 3);
    CardData card = MakeCard(1, ActionType::Damage, {4, 0, 0});
    CardData trigger = MakeTriggerCard(2, {Condition::AlwaysTrue}, {}, ActionType::Heal, {1, 0, 0}, TargetKind::Self);
    CardData keeper = MakeTriggerCard(3, {Condition::AlwaysTrue}, {}, ActionType::Heal, {1, 0, 0}, TargetKind::Self);
    keeper.isNotDroppableTrigger = true;
    CardsDB::SetItems({card, trigger, keeper, MakeCard(4, ActionType::None, {0, 0, 0})});
    user.AddCards({2, 3, 4});
    draws.Enqueue(0);

    auto use = a.Use(user, 1, 3, 3);

    EXPECT_EQ(use->GetTriggers().size(), 2u);
    EXPECT_EQ(std::vector<int32_t>(use->GetTriggerCards().begin(), use->GetTriggerCards().end()),
              (std::vector<int32_t>{user.id, 2, -1, 1, user.id, 3, -1, 1}));
    // Unlike the list of fired cards, this one holds pairs: the owner's id and the card's id.
    EXPECT_EQ(std::vector<int32_t>(use->GetTriggerCardsForDrop().begin(), use->GetTriggerCardsForDrop().end()),
              (std::vector<int32_t>{user.id, 2}));
    EXPECT_EQ(user.GetCardsIdsFromHand(), (std::vector<int32_t>{3, 4}));
}

// The target cell is the user's own, so the same hand is examined in both roles. Two copies in the
// hand lead to four triggers.
TEST_F(UseCardProcessorTest, ASelfCardExaminesTheUsersTriggerCardsTwice) {
    ServerUnit& user = a.Place(1, 0, 3, 0);
    CardData card = MakeCard(1, ActionType::Heal, {1, 0, 0});
    card.selectionType = CardData::SelectionType::Self;
    card.targetType = CardData::TargetType::Ally;
    CardData trigger = MakeTriggerCard(2, {Condition::AlwaysTrue}, {}, ActionType::Heal, {1, 0, 0}, TargetKind::Self);
    CardsDB::SetItems({card, trigger});
    user.AddCards({2, 2});

    auto use = a.Use(user, 1, 3, 0);

    // As the user, then again as the unit on the target cell: each pass fires one copy.
    EXPECT_EQ(use->GetTriggers().size(), 4u);
    // Four pairs of owner id and card id make eight numbers. The list thus names more cards than
    // the hand held, and the checks below make sure that the hand still ends empty and no error is
    // logged.
    EXPECT_EQ(use->GetTriggerCardsForDrop().size(), 8u);
    EXPECT_TRUE(user.GetHand().empty());
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

// The order in which triggers fire follows where their cards sit, and each case lists the card ids
// in that order.
TEST_F(UseCardProcessorTest, StatusAndEquipmentTriggersAndTheCardInUseInSourceOrder) {
    // The cards differ only in id and type and share a condition that holds whenever it is asked,
    // so the order seen below comes from their places alone.
    auto trigger = [](int32_t id, CardData::Type type) {
        CardData card = MakeTriggerCard(id, {Condition::AlwaysTrue}, {}, ActionType::Heal, {1, 0, 0}, TargetKind::Self);
        card.type = type;
        card.handType = CardData::HandType::OneHanded;
        return card;
    };
    // This card has two roles: it is a trigger while it sits in slot 1, and in the second case it
    // is also the card being used. That is why it is given a damage action of its own.
    CardData weapon = trigger(3, CardData::Type::ActiveEquip);
    weapon.actionType = ActionType::Damage;
    weapon.actionParameters = {4, 0, 0};
    CardsDB::SetItems({MakeCard(1, ActionType::Damage, {4, 0, 0}), trigger(2, CardData::Type::Equip), weapon,
                       trigger(4, CardData::Type::EquipOnWeapon), trigger(5, CardData::Type::Use)});
    struct Case {
        const char* what;
        int32_t card, cardIndex;
        std::vector<int32_t> fired;
    };
    // Card 4 improves the weapon in slot 1, so it fires only when that weapon is the card in use.
    // The weapon then moves behind the other slot: 5, 4, 2, 3 instead of 5, 2, 3.
    const std::vector<Case> cases = {
        {"from the hand: the status, both slots, no weapon improvement", 1, -1, {5, 2, 3}},
        {"from slot 1: the status, its improvement, the other slot, then the card itself", 3, 7, {5, 4, 2, 3}},
    };
    for (const Case& c : cases) {
        CardUseBoard board;
        ServerUnit& user = board.Place(1, 0, 3, 0);
        board.Place(1, 1, 3, 3);
        user.Equip(CardsDB::Get(2), 0);
        user.Equip(CardsDB::Get(3), 1);
        // Goes onto the weapon already in slot 1 and does not replace it; the slot's card is still
        // 3 at the end.
        user.Equip(CardsDB::Get(4), 1);
        ASSERT_TRUE(user.GetEquipment()[1].HasWeaponImprovement()) << c.what;
        auto status = std::make_unique<KorvaneServer::Statuses::Status>();
        status->SetData(KorvaneServer::Statuses::Status::Type::UnitUseCard, CardsDB::Get(5), 1, 2, false);
        user.AddStatus(std::move(status));
        ASSERT_EQ(user.GetStatuses().size(), 1u) << c.what;
        draws.Enqueue(0);

        auto use = board.Use(user, c.card, 3, 3, c.cardIndex);

        std::vector<int32_t> fired;
        // Starts at 1 and steps by 4 to pick the card id out of each group of four, so twelve
        // numbers yield three ids.
        for (size_t k = 1; k < use->GetTriggerCards().size(); k += 4) fired.push_back(use->GetTriggerCards()[k]);
        EXPECT_EQ(fired, c.fired) << c.what;
        // Only the plain equipment card is spent; the status stays.
        EXPECT_EQ(user.GetStatuses().size(), 1u) << c.what;
        EXPECT_FALSE(user.GetEquipment()[0].HasCard()) << c.what;
        EXPECT_EQ(user.GetEquipment()[1].card, CardsDB::Get(3)) << c.what;
    }
}

// The processor is driven by hand here because the power has to be set between Setup and Use. A
// power of 3 turns the heal of 2 into 6, and the ally goes from 2 to 8.
TEST_F(UseCardProcessorTest, ActionsPowerCountsBeforeUseAndIsRefusedAfter) {
    ServerUnit& user = a.Place(1, 0, 3, 0);
    ServerUnit& ally = a.Place(1, 0, 3, 2);
    ally.health = 2;
    CardData card = MakeCard(1, ActionType::Heal, {2, 0, 0});
    card.targetType = CardData::TargetType::Ally;
    CardsDB::SetItems({card});

    UseCardProcessor use;
    use.Setup(&user, CardsDB::Get(1), -1, a.Cell(3, 2), a.board.get(), -1, true);
    use.SetActionsPower(3);
    use.Use();

    EXPECT_EQ(ally.health, 8);
    // After Use the actions are already calculated, so a new power could no longer have an effect
    // and is refused.
    EXPECT_THROW(use.SetActionsPower(2), korv::InvalidOperationException);
    UseCardProcessor fresh;
    // Whether full damage was dealt is known only after a use, so a processor that has not run
    // throws instead of answering.
    EXPECT_THROW(fresh.IsDealFullDamage(), korv::InvalidOperationException);
}

// The modifier replaces the first parameter before the damage is worked out, so the card deals 7
// instead of 4 and the enemy ends at 3.
TEST_F(UseCardProcessorTest, ModifiersChangeEachMainActionBeforeItCalculates) {
    ServerUnit& user = a.Place(1, 0, 3, 0);
    ServerUnit& enemy = a.Place(1, 1, 3, 3);
    CardsDB::SetItems({MakeCard(1, ActionType::Damage, {4, 0, 0})});
    draws.Enqueue(0);

    UseCardProcessor use;
    use.Setup(&user, CardsDB::Get(1), -1, a.Cell(3, 3), a.board.get(), -1, true);
    const std::vector<int32_t> replace{1, 4, 7};  // Param1, Replace, 7
    use.AddCustomModifierParameters(&replace);
    // A null list is refused, and the modifier added just before still takes effect, as the final
    // health shows.
    EXPECT_THROW(use.AddCustomModifierParameters(nullptr), korv::ArgumentNullException);
    use.Use();

    EXPECT_EQ(enemy.health, 3);
}

// The working copies stand in place for a use on one cell and in a list for a use on several:
// a modifier reaches every main action either way.
TEST_F(UseCardProcessorTest, ModifiersReachTheMainActionOfEveryTargetCell) {
    // The enemies stand side by side on 53 and 54. The card on one target reaches only the first,
    // and the area around 53 reaches both.
    ServerUnit& user = a.Place(1, 0, 3, 0);
    ServerUnit& near = a.Place(1, 1, 5, 3);
    ServerUnit& beside = a.Place(1, 1, 5, 4);
    CardData single = MakeCard(1, ActionType::Damage, {4, 0, 0});
    CardData area = MakeCard(2, ActionType::Damage, {4, 0, 0});
    area.selectionType = CardData::SelectionType::Cell;
    area.radius = 1;
    CardsDB::SetItems({single, area});

    struct Case {
        const char* what;
        int32_t card;
        size_t actions;
        int32_t nearHealth, besideHealth;
    };
    // The healths are read here, before any use, and both cases run on the same units. The values
    // are therefore totals: the near unit has lost 7 after the first case and 14 after the second,
    // while the other loses 7 in the second only.
    const std::vector<Case> cases = {
        {"one target cell", 1, 1, near.health - 7, beside.health},
        {"the nine cells of an area", 2, 9, near.health - 14, beside.health - 7},
    };
    for (const Case& c : cases) {
        // Enough draws for either case. What a case does not take is removed at the end of the
        // pass, so the next one starts with its own four.
        for (int32_t n = 0; n < 4; ++n) draws.Enqueue(0);
        UseCardProcessor use;
        use.Setup(&user, CardsDB::Get(c.card), -1, a.Cell(5, 3), a.board.get(), -1, true);
        const std::vector<int32_t> replace{1, 4, 7};  // Param1, Replace, 7
        use.AddCustomModifierParameters(&replace);
        use.Use();
        // An area makes an action for each of its nine cells, the seven empty ones included.
        EXPECT_EQ(use.GetActions().size(), c.actions) << c.what;
        EXPECT_EQ(near.health, c.nearHealth) << c.what;
        EXPECT_EQ(beside.health, c.besideHealth) << c.what;
        while (draws.Remaining() > 0) draws.Next(100);
    }
}

// Following the chain must end even though cards 2 and 3 name each other. Each fires once, giving
// two triggers, and the return to card 2 is logged instead of followed.
TEST_F(UseCardProcessorTest, ATriggerCardChainThatComesBackStopsWithAnError) {
    ServerUnit& user = a.Place(1, 0, 3, 0);
    a.Place(1, 1, 3, 3);
    CardData card = MakeCard(1, ActionType::Damage, {4, 0, 0});
    // Card 2 in the hand leads to 3, which leads back to 2; 3 fires on its own conditions.
    CardData outer = MakeTriggerCard(2, {Condition::AlwaysTrue}, {}, ActionType::Heal, {1, 0, 0}, TargetKind::Self);
    // For this action type the first parameter is the id of the next card in the chain, so card 2
    // names card 3.
    outer.actionType = ActionType::UseTriggerCard;
    outer.actionParameters = {3, 0, 0};
    CardData inner = MakeTriggerCard(3, {Condition::AlwaysTrue}, {}, ActionType::Heal, {1, 0, 0}, TargetKind::Self);
    inner.actionType = ActionType::UseTriggerCard;
    inner.actionParameters = {2, 0, 0};
    // An unknown card in a chain is passed over.
    outer.additionalActionType = ActionType::UseTriggerCard;
    outer.additionalActionParameters = {99, 0, 0};
    CardsDB::SetItems({card, outer, inner});
    user.AddCards({2});
    draws.Enqueue(0);

    auto use = a.Use(user, 1, 3, 3);

    EXPECT_EQ(use->GetTriggers().size(), 2u);
    // The chain is shown and dropped once, under the card that holds it.
    EXPECT_EQ(std::vector<int32_t>(use->GetTriggerCards().begin(), use->GetTriggerCards().end()),
              (std::vector<int32_t>{user.id, 2, -1, 1, user.id, 3, 2, 0}));
    // The list is compared as a whole, so this is the only error logged; the unknown card 99 adds
    // none.
    EXPECT_EQ(log->Messages(LogLevel::Error),
              std::vector<std::string>{"UseTriggerCard chain of card 2 comes back to card 2; the chain stops there"});
    EXPECT_TRUE(user.GetHand().empty());
}

// The expected text takes the action's part from the action itself, so the test fixes only the
// processor's own frame: the user's id, the card, the two cell coordinates and the empty lists of
// trigger cards.
TEST_F(UseCardProcessorTest, TheDebugTextListsActionsParametersAndTriggerCards) {
    ServerUnit& user = a.Place(1, 0, 3, 0);
    a.Place(1, 1, 3, 3);
    // A card whose action is None still produces one action to print, and no draw has to be queued
    // for it.
    CardsDB::SetItems({MakeCard(1, ActionType::None, {0, 0, 0})});
    auto use = a.Use(user, 1, 3, 3);
    EXPECT_EQ(use->ToString(), "UseCardProcessor(Actions[" + use->GetActions()[0]->ToString() +
                                   "; ]; params: (" + std::to_string(user.id) +
                                   ", 1, 3, 3); calculated: True; _triggerCardsForDrop: ();  _triggerCards: ();)");
}

}  // namespace
