// The targets row, the end-turn panel, the unit control panel's lock, the
// equipment places and the beginner hints' rules, on unit views of the board
// fixtures.

#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "battle/units/ViewWorld.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/input/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/BigCardContainer.h"
#include "hud/CardsPanel.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/GhostCardController.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameUIWidgetHost.h"
#include "hud/HudTypes.h"
#include "hud/IngameHints.h"
#include "hud/TargetImage.h"
#include "hud/TargetsPanel.h"
#include "hud/UnitUIController.h"
#include "tests/hud/HudWidgetsFixture.h"
#include "ui/HighlightSwappers.h"
#include "ui/UITypes.h"

namespace {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

CardData Card(int32_t id, CardData::Type type, CardData::HandType hands = CardData::HandType::None, int32_t ammo = 0) {
    CardData c;
    c.id = id;
    c.type = type;
    c.handType = hands;
    c.ammoCapacity = ammo;
    c.imageName = "";
    return c;
}

// Unit views on the fixtures' board, a signed-in account and the HUD types.
struct Battle : view_test::ViewWorld {
    // Types are registered before any component is added, and the card table is filled before
    // units get hands that refer to it by id: 7 is a move card, 8 a use card, 9 a two-handed item
    // and 10 a one-handed item with 4 rounds.
    Battle() {
        UITypes::Register();
        HudTypes::Register();
        CardsDB::SetItems({Card(7, CardData::Type::Move), Card(8, CardData::Type::Use),
                           Card(9, CardData::Type::Equip, CardData::HandType::TwoHanded),
                           Card(10, CardData::Type::Equip, CardData::HandType::OneHanded, 4)});
        // The provider is shared static state, so the one found here is kept and put back by the
        // destructor.
        previousAccount = SessionAccount::SetProvider(&account);
        korv::client::GameUIWidgetHost::SetScene(&gameUI);
        canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
    }
    // The scene and the account are members of this fixture. Both static links to them have to be
    // undone here, or they would point to destroyed objects once the test ends.
    ~Battle() {
        korv::client::GameUIWidgetHost::SetScene(nullptr);
        SessionAccount::SetProvider(previousAccount);
        CardsDB::SetItems({});
    }
    // Makes a view and a rules unit and joins them. The hand is set before SetUnit, so the view is
    // bound to a unit that already holds its cards.
    Unit* BoundUnit(int32_t id, std::vector<int32_t> hand) {
        Unit* view = MakeView("Unit" + std::to_string(id));
        KorvaneServer::ServerUnit* rules = MakeRulesUnit(1, id);
        rules->SetHand(&hand);
        view->SetUnit(rules, false);
        return view;
    }
    // Without a parent the new object goes under the canvas. The RectTransform is added before the
    // object is attached.
    engine::GameObject* Child(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = world.CreateGameObject(name);
        o->AddComponent<engine::RectTransform>();
        o->transform()->SetParent((parent ? parent : canvas)->transform(), false);
        return o;
    }
    AccountData data;
    // Holds a pointer to data, so a test can change the account after construction and the hint
    // rules see the change.
    FixedSessionAccount account{&data};
    ISessionAccount* previousAccount = nullptr;
    hud_test::RecordingGameUI gameUI;
    engine::GameObject* canvas = nullptr;
};

// ---- targets ----

struct Targets : Battle {
    explicit Targets(int width = 1000, int height = 800) {
        // The resolution has to be set before Init below, because the panel settles the number and
        // size of its cells there.
        engine::Screen::SetResolution(width, height);
        engine::GameObject* cell = world.CreateTemplate("Target");
        cell->AddComponent<engine::RectTransform>();
        auto* image = cell->AddComponent<TargetImage>();
        image->_image = cell->AddComponent<engine::Image>();
        image->_allySprite = "ally";
        image->_allySelectedSprite = "ally_selected";
        image->_enemySprite = "enemy";
        image->_enemySelectedSprite = "enemy_selected";
        engine::GameObject* object = Child("TargetsPanel");
        object->AddComponent<engine::CanvasGroup>();
        panel = object->AddComponent<TargetsPanel>();
        panel->_targetImagePrefab = image;
        panel->_maxTargets = 10;
        engine::GameObject* grid = Child("Grid", object);
        panel->_gridLayoutGroup = grid->AddComponent<engine::GridLayoutGroup>();
        panel->_targetsContainer = engine::AsRect(grid->transform());
        // The callback captures this fixture's address to fill chosen, so the fixture must not be
        // copied or moved while the panel can still call it.
        panel->Init([this](int index) { chosen.push_back(index); });
        // Ten units are two more than the narrow screen has cells for, which lets a test see the
        // surplus being left out.
        for (int i = 0; i < 10; ++i) units.push_back(MakeView("Target" + std::to_string(i)));
    }
    // Reads the row from front to back as target indexes, where -1 stands for an empty cell.
    std::vector<int> Indexes() const {
        std::vector<int> out;
        for (const auto& cell : panel->TargetImages()) out.push_back(cell->Index());
        return out;
    }
    TargetsPanel* panel = nullptr;
    std::vector<Unit*> units;
    std::vector<int> chosen;
};

TEST(TargetsPanel, ANarrowScreenHasEightSmallerCells) {
    // The ratios are 1000 / 800 = 1.25, 1920 / 1080 = about 1.78 and 1600 / 1000 = 1.6, the limit
    // itself. The three fixtures live side by side and are destroyed in reverse order, so each
    // puts back the account provider it replaced.
    Targets narrow(1000, 800);
    EXPECT_TRUE(narrow.panel->IsInitialized());
    EXPECT_EQ(narrow.panel->TargetImages().size(), 8u);
    EXPECT_EQ(narrow.panel->_gridLayoutGroup->cellSize, (engine::Vector2{40, 40}));
    Targets wide(1920, 1080);
    EXPECT_EQ(wide.panel->TargetImages().size(), 10u);
    EXPECT_EQ(wide.panel->_gridLayoutGroup->cellSize, (engine::Vector2{50, 50}));
    Targets ratio(1600, 1000);  // exactly 1.6: not narrow
    EXPECT_EQ(ratio.panel->TargetImages().size(), 10u);
}

TEST(TargetsPanel, FillsTheCellsFromTheFrontAndEmptiesTheRest) {
    Targets t;
    EXPECT_EQ(t.Indexes(), (std::vector<int>(8, -1))) << "all empty after Init";
    t.panel->SetTargets(&t.units);
    EXPECT_EQ(t.Indexes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "targets 8 and 9 are not shown";
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t.panel->TargetImages()[i]->TargetUnit(), t.units[i]);
    std::vector<Unit*> three(t.units.begin(), t.units.begin() + 3);
    // A shorter list must also clear what the longer one left: cells 3 to 7 lose their index and
    // are switched off. A null list below empties the row in the same way.
    t.panel->SetTargets(&three);
    EXPECT_EQ(t.Indexes(), (std::vector<int>{0, 1, 2, -1, -1, -1, -1, -1}));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t.panel->TargetImages()[i]->gameObject()->activeSelf(), i < 3) << i;
    t.panel->SetTargets(nullptr);
    EXPECT_EQ(t.Indexes(), (std::vector<int>(8, -1)));
}

TEST(TargetsPanel, HighlightsByIndexAndATapChoosesAndMarksItsCell) {
    Targets t;
    std::vector<Unit*> three(t.units.begin(), t.units.begin() + 3);
    t.panel->SetTargets(&three);
    t.panel->HighlightTarget(2);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t.panel->TargetImages()[i]->IsSelected(), i == 2) << i;
    EXPECT_EQ(t.panel->TargetImages()[2]->_image->sprite, "ally_selected");
    EXPECT_EQ(t.panel->TargetImages()[1]->_image->sprite, "ally");
    // The highlight compares this number with each cell's index. Empty cells carry -1, so cells 3
    // to 7 are the ones that match, while the three filled cells lose their mark.
    t.panel->HighlightTarget(-1);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t.panel->TargetImages()[i]->IsSelected(), i >= 3) << "the empty cells";
    // Only indexes 0 to 2 are in use, and the cell at position 5 carries -1, so no cell matches.
    // This clears the marks, and the selection checked after the taps has to come from the taps.
    t.panel->HighlightTarget(5);
    engine::PointerEventData tap;
    t.panel->TargetImages()[1]->OnPointerClick(tap);
    // A second tap on the selected cell is reported again and does not undo the selection.
    t.panel->TargetImages()[1]->OnPointerClick(tap);
    EXPECT_EQ(t.chosen, (std::vector<int>{1, 1}));
    EXPECT_TRUE(t.panel->TargetImages()[1]->IsSelected());
    t.panel->HighlightAll();
    for (const auto& cell : t.panel->TargetImages()) EXPECT_TRUE(cell->IsSelected());
}

// ---- end turn ----

struct EndTurn : Battle {
    EndTurn() {
        engine::GameObject* object = Child("EndTurnPanel");
        // The panel acts on its children when it wakes, for example by hiding the hint, so it is
        // activated only after all its references are set.
        object->SetActive(false);
        object->AddComponent<engine::CanvasGroup>();
        panel = object->AddComponent<EndTurnPanel>();
        engine::GameObject* end = Child("EndTurn", object);
        end->AddComponent<engine::Image>();
        end->AddComponent<engine::Button>();
        // Added after the Button on the same object, which tests reach through this component to
        // invoke its click.
        panel->_endTurnButton = end->AddComponent<ButtonWithExtraHighlight>();
        engine::GameObject* drop = Child("DropCards", object);
        drop->AddComponent<engine::Image>();
        panel->_dropCardsButton = drop->AddComponent<engine::Button>();
        panel->_skipTurnHint = Child("SkipTurnHint", object);
        panel->_actionsLeftLabel = Child("ActionsLeft", object)->AddComponent<engine::Text>();
        object->SetActive(true);
    }
    EndTurnPanel* panel = nullptr;
};

TEST(EndTurnPanel, ShowsActionsLeftAndHandsOnItsButtons) {
    EndTurn e;
    EXPECT_FALSE(e.panel->SkipTurnHint()->activeSelf()) << "hidden when it wakes";
    e.panel->SetActionsLeft(1, 2);
    EXPECT_EQ(e.panel->_actionsLeftLabel->text(), "1 / 2");
    // Invoking the click events runs what the panel attached to them, without pointer input. The
    // panel passes each click to the registered scene, here the recorder, which keeps the names in
    // order.
    e.panel->EndTurnButton()->Button()->onClick.Invoke();
    e.panel->DropCardsButton()->onClick.Invoke();
    EXPECT_EQ(e.gameUI.calls, (std::vector<std::string>{"OnEndTurnClick", "OnDropCardsClick"}));
    e.panel->ToggleActionsLeft(false);
    EXPECT_FALSE(e.panel->_actionsLeftLabel->gameObject()->activeSelf());
}

TEST(EndTurnPanel, HighlightsTheEndTurnButtonForAUnitWithoutActions) {
    EndTurn e;
    e.panel->ToggleSkipTurnHint();
    EXPECT_FALSE(e.panel->EndTurnButton()->IsHighlighted()) << "no current unit";
    Unit* unit = e.BoundUnit(21, {8});
    e.gameUI.unit = unit;
    KorvaneServer::ServerUnit* rules = unit->GetServerUnit();
    // Adds the difference to 2, so the unit ends with exactly two action points whatever number it
    // started with; from 1, for instance, it adds 1. Taking 2 away later leaves exactly none.
    rules->AddActionPoints(2 - rules->GetActionsCount());
    ASSERT_EQ(unit->GetActionsLeft(), 2);
    e.panel->ToggleSkipTurnHint();
    EXPECT_FALSE(e.panel->EndTurnButton()->IsHighlighted());
    rules->AddActionPoints(-2);
    // The state is worked out when the toggle is called, so it has to be repeated after each
    // change of the unit's points.
    e.panel->ToggleSkipTurnHint();
    EXPECT_TRUE(e.panel->EndTurnButton()->IsHighlighted()) << "no actions left, no hint needed";
    EXPECT_FALSE(e.panel->SkipTurnHint()->activeSelf());
}

TEST(EndTurnPanel, TheDropCardsButtonFollowsTheUnitAndItsForcedHiding) {
    EndTurn e;
    e.panel->ToggleDropCardsButton();
    EXPECT_FALSE(e.panel->DropCardsButton()->gameObject()->activeSelf()) << "no current unit";
    Unit* unit = e.BoundUnit(22, {8, 8});
    e.gameUI.unit = unit;
    // The answer is taken from the unit and not fixed in the test. What is checked is that the
    // button follows the unit's own rule, whichever way that rule decides for this hand.
    const bool can = unit->CanDropCards();
    e.panel->ToggleDropCardsButton();
    EXPECT_EQ(e.panel->DropCardsButton()->gameObject()->activeSelf(), can);
    e.panel->SetDropCardsButtonMustBeHidden(true);
    // Setting the flag alone is not what is checked: the button is brought up to date by this
    // toggle, where forced hiding outweighs the unit's answer.
    e.panel->ToggleDropCardsButton();
    EXPECT_FALSE(e.panel->DropCardsButton()->gameObject()->activeSelf());
}

// ---- equipment places ----

struct Slots : Battle {
    Slots() {
        engine::GameObject* object = Child("EquipSlotsPanel");
        object->SetActive(false);
        object->AddComponent<engine::CanvasGroup>();
        panel = object->AddComponent<EquipSlotsPanel>();
        // Builds one place with every child object the slot switches. The index is only a starting
        // value for the wide place: it begins at 0 and takes over the slot number of the
        // two-handed card when the panel is updated.
        auto place = [&](const std::string& name, int index, EquipSlot::EquipSlotHand hand) {
            engine::GameObject* o = Child(name, object);
            auto* slot = o->AddComponent<EquipSlot>();
            slot->_index = index;
            slot->_hand = hand;
            slot->_icon = Child("Icon", o)->AddComponent<engine::Image>();
            slot->_normalBorder = Child("Normal", o);
            slot->_highlightedBorder = Child("Highlighted", o);
            slot->_equipedBorder = Child("Equiped", o);
            slot->_dimmer = Child("Dimmer", o);
            slot->_ammoPanel = Child("Ammo", o);
            slot->_ammoLabel = Child("AmmoLabel", slot->_ammoPanel.get())->AddComponent<engine::Text>();
            slot->colorAmmoCountZero = engine::Color{1, 0, 0, 1};
            return slot;
        };
        left = place("Left", 0, EquipSlot::EquipSlotHand::Left);
        right = place("Right", 1, EquipSlot::EquipSlotHand::Right);
        wide = place("Wide", 0, EquipSlot::EquipSlotHand::TwoHanded);
        panel->_normalSlots = {left, right};
        panel->_bigSlot = wide;
        object->SetActive(true);
        unit = BoundUnit(30, {});
    }
    // Changes the unit's equipment but not the display, so UpdateEquip has to follow. A card id of
    // 0 empties the slot. The rounds are given separately from the card's own capacity, so a
    // weapon can be partly or fully spent.
    void Equip(int slot, int cardId, int ammo) {
        // Has to be a reference: with a copy the unit would keep its old equipment.
        auto& equipment = unit->GetEquipment();
        equipment[slot].card = cardId ? CardsDB::Get(cardId) : nullptr;
        equipment[slot].ammoCapacity = ammo;
    }
    EquipSlotsPanel* panel = nullptr;
    EquipSlot *left = nullptr, *right = nullptr, *wide = nullptr;
    Unit* unit = nullptr;
};

TEST(EquipSlot, AnEmptyPlaceIsDimmedFromItsCreation) {
    Slots s;
    // Nothing has been equipped and UpdateEquip has not run, so the empty look comes from the
    // slot's own start.
    EXPECT_TRUE(s.left->IsDimmed());
    EXPECT_FALSE(s.left->_equipedBorder->activeSelf());
    EXPECT_FALSE(s.left->_ammoPanel->activeSelf());
}

TEST(EquipSlotsPanel, ATwoHandedCardTakesTheWidePlaceWithItsSlotsIndex) {
    Slots s;
    // The card lies in slot 1 while the wide place starts with index 0, so the index of 1 expected
    // below proves that it was taken from the slot.
    s.Equip(1, 9, 0);
    s.panel->UpdateEquip(s.unit);
    EXPECT_TRUE(s.panel->IsBigSlotUsed());
    EXPECT_TRUE(s.wide->gameObject()->activeSelf());
    EXPECT_EQ(s.wide->Index(), 1);
    EXPECT_EQ(s.wide->CurrentCardData(), CardsDB::Get(9));
    EXPECT_FALSE(s.left->gameObject()->activeSelf());
    EXPECT_FALSE(s.right->gameObject()->activeSelf());
    // Emptying the slot must bring the two normal places back, although neither holds a card. A
    // null unit then hides the whole panel.
    s.Equip(1, 0, 0);
    s.panel->UpdateEquip(s.unit);
    EXPECT_FALSE(s.wide->gameObject()->activeSelf());
    EXPECT_TRUE(s.left->gameObject()->activeSelf());
    EXPECT_TRUE(s.right->gameObject()->activeSelf());
    s.panel->UpdateEquip(nullptr);
    EXPECT_FALSE(s.panel->gameObject()->activeSelf());
}

TEST(EquipSlot, AWeaponOutOfRoundsShowsZeroInTheZeroColour) {
    Slots s;
    // Both hands hold the same weapon with a capacity of 4, so only the rounds left differ: 0
    // gives the warning colour and 3 gives white. The counter stays visible at 0.
    s.Equip(0, 10, 0);
    s.Equip(1, 10, 3);
    s.panel->UpdateEquip(s.unit);
    EXPECT_TRUE(s.left->_ammoPanel->activeSelf());
    EXPECT_EQ(s.left->_ammoLabel->text(), "0");
    EXPECT_EQ(s.left->_ammoLabel->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(s.right->_ammoLabel->text(), "3");
    EXPECT_EQ(s.right->_ammoLabel->color, engine::Color::white());
    EXPECT_FALSE(s.left->IsDimmed());
    // Locking dims even a filled place and also stops input through the canvas group.
    s.panel->LockSlots(true);
    EXPECT_TRUE(s.left->IsDimmed());
    EXPECT_FALSE(s.panel->GetComponent<engine::CanvasGroup>()->interactable);
}

// A card's hand type and the places expected to light up for it. The wide place is expected in
// every row; the left and right places depend on the hand.
struct FitCase {
    CardData::HandType hands;
    bool left, right, wide;
};
class EquipSlotFit : public testing::TestWithParam<FitCase> {};

TEST_P(EquipSlotFit, HighlightsThePlacesTheCardFits) {
    Slots s;
    CardData card = Card(50, CardData::Type::Equip, GetParam().hands);
    // The card is passed straight to each slot and is not in the card table, so the fit is judged
    // from the card alone. All three slots get it, active or not.
    for (EquipSlot* slot : {s.left, s.right, s.wide}) slot->SetHighlight(&card);
    EXPECT_EQ(s.left->IsHighlighted(), GetParam().left);
    EXPECT_EQ(s.right->IsHighlighted(), GetParam().right);
    EXPECT_EQ(s.wide->IsHighlighted(), GetParam().wide);
    EXPECT_EQ(s.left->_highlightedBorder->activeSelf(), GetParam().left);
    // The normal and highlighted borders exclude each other, so exactly one of them is on.
    EXPECT_EQ(s.left->_normalBorder->activeSelf(), !GetParam().left);
}
INSTANTIATE_TEST_SUITE_P(Hands, EquipSlotFit,
                         testing::Values(FitCase{CardData::HandType::LeftHanded, true, false, true},
                                         FitCase{CardData::HandType::RightHanded, false, true, true},
                                         FitCase{CardData::HandType::PairHanded, true, true, true},
                                         FitCase{CardData::HandType::OneHanded, true, true, true}));

TEST(EquipSlot, ADimmedPlaceIgnoresTapsButFiresTheOneShotCallback) {
    Slots s;
    int fired = 0;
    s.left->SetClickCallback([&] { ++fired; });
    engine::PointerEventData tap;
    // The place is empty and therefore dimmed: the scene hears nothing, yet the callback runs and
    // is used up. After equipping, the same tap reaches the scene, and the callback count stays at
    // 1.
    s.left->OnPointerClick(tap);
    EXPECT_TRUE(s.gameUI.calls.empty());
    EXPECT_EQ(fired, 1);
    s.Equip(0, 10, 2);
    s.panel->UpdateEquip(s.unit);
    s.left->OnPointerClick(tap);
    EXPECT_EQ(s.gameUI.calls, (std::vector<std::string>{"OnEquipSlotClick"}));
    EXPECT_EQ(s.gameUI.slot, s.left);
    EXPECT_EQ(fired, 1) << "one shot";
    CapturingLogSink log;
    s.left->SetCancelEnabled(true);
    // The warning is matched by this text, so the message and the test have to change together.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Depricated"));
}

// ---- unit control panel ----

TEST(UnitUIController, LocksEveryPanelTogether) {
    Slots s;
    engine::GameObject* hand = s.Child("CardsPanel");
    auto* group = hand->AddComponent<engine::CanvasGroup>();
    engine::GameObject* object = s.Child("UnitUI");
    auto* controller = object->AddComponent<UnitUIController>();
    controller->_cardsPanel = hand->AddComponent<CardsPanel>();
    controller->_equipSlotsPanel = s.panel;
    // A filled place is needed here: an empty one is dimmed anyway, so neither locking nor
    // unlocking would show a difference.
    s.Equip(0, 10, 2);
    s.panel->UpdateEquip(s.unit);
    controller->LockUI(true);
    EXPECT_FALSE(group->interactable);
    EXPECT_TRUE(s.left->IsDimmed());
    controller->LockUI(false);
    EXPECT_TRUE(group->interactable);
    EXPECT_FALSE(s.left->IsDimmed());
}

// ---- the beginner hints ----

TEST(IngameHints, TheMoveHintShowsWhileTheHandHoldsNoMoveCard) {
    Battle b;
    // Card 8 is a use card and card 7 a move card, so the first hand holds no move card and the
    // second holds one. Null and unbound units are answered with false.
    Unit* noMove = b.BoundUnit(40, {8, 8});
    Unit* withMove = b.BoundUnit(41, {8, 7});
    EXPECT_TRUE(IngameHints::NeedToShowMoveHint(noMove));
    EXPECT_FALSE(IngameHints::NeedToShowMoveHint(withMove));
    EXPECT_FALSE(IngameHints::NeedToShowMoveHint(nullptr));
    EXPECT_FALSE(IngameHints::CanShowForUnit(b.MakeView("Unbound")));
    EXPECT_FALSE(IngameHints::NeedToShowEndTurnHint(noMove)) << "the unit has used no card this turn";
    EXPECT_FALSE(IngameHints::NeedToShowEndTurnHint(nullptr));
    KorvaneServer::GameData::AccountData::ChallengeAccountData done;
    // Completing this challenge ends the move hint for the account, even though the unit's hand
    // still holds no move card.
    done.challengeId = GameParameters::ingameHintMoveLastChallengeId;
    b.data.completedChallengesData.push_back(done);
    EXPECT_FALSE(IngameHints::NeedToShowMoveHint(noMove)) << "the account has completed its challenge";
    // Without a session account the answer is false. The fixture's destructor puts the earlier
    // provider back afterwards.
    SessionAccount::SetProvider(nullptr);
    EXPECT_FALSE(IngameHints::CanShowForAccountByChallenge(1));
}

TEST(CardsPanel, TheMoveHintNeedsItsObjectAndTheHudsUnit) {
    Battle b;
    engine::GameObject* object = b.Child("CardsPanel");
    auto* panel = object->AddComponent<CardsPanel>();
    CapturingLogSink log;
    // The panel checks its hint object first and the scene's unit second. With neither set, this
    // call reports the missing object; the next one gets past that and reports the missing unit.
    panel->ToggleHint(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CardsPanel: link to move hint is null"));
    panel->_hint = b.Child("MoveHint", object);
    // Switched off first, so that the check after the failed call shows the hint was not turned
    // on.
    panel->_hint->SetActive(false);
    panel->ToggleHint(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CardsPanel: link to unit in GameUI is null"));
    EXPECT_FALSE(panel->_hint->activeSelf());
    b.gameUI.unit = b.BoundUnit(42, {8});
    panel->ToggleHint(true);
    EXPECT_TRUE(panel->_hint->activeSelf());
    // The hint is still due for this unit, whose only card is a use card, but the forced hiding
    // wins over the request to show it.
    panel->SetMoveHintMustBeHidden(true);
    panel->ToggleHint(true);
    EXPECT_FALSE(panel->_hint->activeSelf());
}

}  // namespace
