// The battle HUD's controller on the sample HUD template over a 6 x 6 local
// battle: the hand's refresh, one use frame by frame, removals, end turn, the
// back key, rage-fire marks, and the equip, reload, reload-with-equip and
// drop modes. What the controller asks of the battle controller is read from
// the battle's play log.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/ControllerWorld.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/BigCardContainer.h"
#include "hud/CardActionButton.h"
#include "hud/CardsPanel.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GhostCardController.h"
#include "hud/TargetsPanel.h"
#include "ui/HighlightSwappers.h"
#include "hud/GameUI.h"
#include "hud/HudTypes.h"
#include "hud/SmallCardContainer.h"
#include "shell/HardwareButtonController.h"
#include "ui/SettingsUI.h"
#include "ui/UITypes.h"

namespace {

namespace engine = korv::engine;
using controller_test::ControllerWorld;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::WeaponData;
using namespace KorvaneCommon::UI;

constexpr int32_t SHOT = 601;       // a use card with damage
constexpr int32_t STEP = 602;       // a move card
constexpr int32_t LEFT_GEAR = 603;  // left-handed equipment
constexpr int32_t GUN = 604;        // active equipment with damage, three rounds
constexpr int32_t CLIP = 605;       // a use card that reloads the gun
constexpr int32_t GEAR = 606;       // equipment for any hand

// The weapon that both GUN and CLIP point at, which ties the clip to the gun. It is a
// function-local static so that the pointers kept in the card table stay valid after HudCards
// returns.
const WeaponData& Rifle() {
    static const WeaponData weapon = [] {
        WeaponData w;
        w.ammoType = 7;
        return w;
    }();
    return weapon;
}

// Fills the fields these tests depend on and leaves the rest at their defaults. A card has no
// action unless one is passed, so a plain Use card deals no damage.
CardData Card(int32_t id, CardData::Type type, CardData::ActionType action = CardData::ActionType::None) {
    CardData card;
    card.id = id;
    card.name = "Card" + std::to_string(id);
    card.type = type;
    card.actionType = action;
    card.additionalActionType = CardData::ActionType::None;
    card.armorCompatibility = {true};
    return card;
}

// The card table that HudBattle installs. CLIP has no Damage action on purpose: it must be a Use
// card that reloads but gets no rage fire.
std::vector<CardData> HudCards() {
    CardData leftGear = Card(LEFT_GEAR, CardData::Type::Equip);
    leftGear.handType = CardData::HandType::LeftHanded;
    CardData gun = Card(GUN, CardData::Type::ActiveEquip, CardData::ActionType::Damage);
    gun.ammoCapacity = 3;
    gun.weapon = &Rifle();
    CardData clip = Card(CLIP, CardData::Type::Use);
    clip.weapon = &Rifle();
    return {Card(SHOT, CardData::Type::Use, CardData::ActionType::Damage), Card(STEP, CardData::Type::Move), leftGear,
            gun, clip, Card(GEAR, CardData::Type::Equip)};
}

// The sample resources seen through the battle kit's resources folder.
ControllerWorld::Setup WithSampleResources() {
    ControllerWorld::Setup setup;
    // Links the top-level entries of the sample folder into this world's own res folder, so that
    // HudBattle can load Prefabs/UI/GameUI without copying the content.
    setup.beforeController = [](ControllerWorld& w) {
        const std::filesystem::path sample = std::filesystem::path(KORVANE_SOURCE_DIR) / "content/sample/resources";
        for (const auto& entry : std::filesystem::directory_iterator(sample)) {
            const std::filesystem::path link = std::filesystem::path(w.dir.File("res")) / entry.path().filename();
            // An entry already present under that name stays as it is. Creating a link over an
            // existing path would throw and end the setup.
            if (!std::filesystem::exists(link)) std::filesystem::create_directory_symlink(entry.path(), link);
        }
    };
    return setup;
}

// Own soldier 1 (its turn, two actions) against soldier 2, with the HUD made
// from the sample template and shown as at the unit's turn.
struct HudBattle : ControllerWorld {
    // Sets up the battle first and the HUD second. The card table goes in before the hand is dealt
    // by card id, and the unit is current with its cards before the template is instantiated. A
    // test therefore begins with a filled hand and visible controls.
    explicit HudBattle(const std::vector<int32_t>& hand = {SHOT, STEP, SHOT, STEP, SHOT, STEP})
        : ControllerWorld(controller_test::LevelWith({{1, 0}, {1, 1}}), {"Unit_01", "Unit_02"}, WithSampleResources()) {
        UITypes::Register();
        HudTypes::Register();
        CardsDB::SetItems(HudCards());
        // The router is a singleton that outlives a test. Without the reset, a back action left by
        // an earlier test would upset the backActionCount checks.
        HardwareButtonController::Instance()->Reset();
        Rules(1)->AddActionPoints(2);
        views[0]->AddCards(hand);
        logic->SetCurrentUnit(1);
        Frames(1);
        const auto* original = engine::Resources::Load<engine::GameObject>("Prefabs/UI/GameUI");
        // Fatal gtest assertions cannot be used in a constructor, so a missing template throws.
        // That fails the test before the null pointer is used.
        if (!original) throw std::runtime_error("no HUD template");
        hud = world.Instantiate(original)->GetComponent<korv::client::GameUI>();
        // One frame lets the new HUD's components get through their first frame before they are
        // given a unit.
        Step(1);
        hud->SetUnit(views[0]);
        hud->SetControlsVisible(true, false);
        // 40 frames of 1/60 s, about 0.67 s, let the dealt cards come to rest. The input lock is
        // off after that, and tests that tap at once count on it.
        Step(40);
    }
    // Advances the world by a fixed 1/60 s per frame, so tests can count exact frames: Step(30) is
    // half a second whatever the machine's speed.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
    }
    UnitUIController* Panel() const { return hud->UnitUIController(); }
    BigCardContainer* Big() const { return Panel()->BigCardContainer(); }
    // Looks the slot up in the HUD's present order, without a range check. After a removal the
    // same index can give another container, so tests that follow one container keep its pointer
    // from before.
    SmallCardContainer* Slot(int i) const { return hud->GetCardsUI()[static_cast<size_t>(i)].get(); }
    EquipSlot* EquipPlace(int i) const { return Panel()->EquipSlotsPanel()->NormalSlots()[static_cast<size_t>(i)].get(); }
    // Asks for activeInHierarchy, so a widget that is active itself but sits under a hidden parent
    // counts as not shown. Null counts as not shown too.
    bool Shown(const engine::Component* c) const { return c && c->gameObject()->activeInHierarchy(); }
    bool Shown(const engine::GameObject* o) const { return o && o->activeInHierarchy(); }
    // Writes straight into the rules unit's equipment, with no equip request and no action points
    // spent. The HUD is not told, so tests call ResetUnitUI afterwards to make it read the new
    // state.
    void Hold(int slot, int32_t cardId, int32_t rounds) {
        auto& place = Rules(1)->GetEquipment()[static_cast<size_t>(slot)];
        place.card = CardsDB::TryGet(cardId);
        place.ammoCapacity = rounds;
    }
    // Looks for a piece of text anywhere in the play log. A bare tag such as [EquipCard] is enough
    // to check that no such request was made at all.
    static bool Logged(const std::string& text) { return PlayLogCount(text) > 0; }
    korv::client::GameUI* hud = nullptr;
};

// The HUD makes six containers whatever the hand's size. With four cards, slots 0 to 3 are shown
// and enabled, while 4 and 5 exist but stay hidden and disabled.
TEST(GameUI, MakesSixNamedSlotsAndFourCardsFillTheFirstFour) {
    HudBattle w({SHOT, STEP, SHOT, STEP});
    // This must be a fatal check, because Slot(i) below indexes the list without testing the
    // range.
    ASSERT_EQ(w.hud->GetCardsUI().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w.Slot(i)->Card()->gameObject()->name(), "SmallCard_" + std::to_string(i));
        EXPECT_EQ(w.Shown(w.Slot(i)), i < 4) << i;
        EXPECT_EQ(w.Slot(i)->IsEnabled(), i < 4) << i;
    }
    EXPECT_EQ(korv::client::GameUIWidgetHost::Scene(), w.hud);
    EXPECT_FALSE(w.hud->IsInputLocked()) << "the hand's cards have stopped moving";
}

// Follows one card from the tap to its removal. The big card takes the input lock, Use starts the
// wait for the ghost card, the current-card panel takes over two frames later, and the removal
// locks input again until the hand has settled.
TEST(GameUI, OneUseFrameByFrame) {
    HudBattle w;
    w.hud->OnCardClick(w.Slot(0));
    EXPECT_TRUE(w.Shown(w.Big()));
    EXPECT_TRUE(w.hud->IsInputLocked());
    EXPECT_FALSE(w.Shown(w.Panel()->EndTurnPanel()));
    w.Step(30);
    w.hud->OnUseClick();
    // Checked before any further frame, so the request must go out inside the click itself and not
    // wait for the animation.
    EXPECT_TRUE(HudBattle::Logged("[UseCard],uid=1,,cardIdx=0,move=0"));
    EXPECT_FALSE(w.Slot(0)->IsEnabled());
    EXPECT_TRUE(w.hud->IsWaitingGhostCard());
    EXPECT_TRUE(w.hud->CurrentCardIsVisible());
    // Exactly one frame here. A longer step would jump over the moment when the big card is still
    // shown and the current-card panel is not.
    w.Step(1);
    EXPECT_TRUE(w.Shown(w.Big())) << "one frame after Use";
    EXPECT_FALSE(w.Shown(w.Panel()->CurrentUseCardPanel())) << "the ghost card arrives in this frame";
    EXPECT_TRUE(w.hud->IsWaitingGhostCard());
    w.Step(1);
    EXPECT_FALSE(w.Shown(w.Big())) << "two frames after Use";
    EXPECT_TRUE(w.Shown(w.Panel()->CurrentUseCardPanel())) << "the frame after the ghost card arrived";
    EXPECT_FALSE(w.hud->IsWaitingGhostCard());
    EXPECT_FALSE(w.hud->IsInputLocked());
    w.hud->LogicEnded();
    w.hud->CardRemoved(0);
    EXPECT_FALSE(w.Shown(w.Panel()->CurrentUseCardPanel()));
    EXPECT_TRUE(w.hud->IsInputLocked());
    w.Step(40);
    EXPECT_FALSE(w.hud->IsInputLocked()) << "cleared once the hand stopped moving";
}

// Goes through the widgets' own click handlers, where many other tests call the HUD directly. It
// therefore fails if a slot or button is no longer wired to the controller.
TEST(GameUI, TapsOnTheWidgetsReachTheController) {
    HudBattle w;
    engine::PointerEventData tap;
    w.Slot(1)->OnPointerClick(tap);
    EXPECT_EQ(w.hud->CardIndex(), 1);
    EXPECT_TRUE(w.Shown(w.Big()));
    w.Big()->_cancelButton->OnClick();
    EXPECT_EQ(w.hud->CardIndex(), -1);
    // The tap on the card pushed a back action, and cancelling must take it away again. Otherwise
    // the back key would later act on a card that is already closed.
    EXPECT_EQ(HardwareButtonController::Instance()->backActionCount(), 0);
    w.Step(30);
    w.EquipPlace(0)->OnPointerClick(tap);
    EXPECT_EQ(w.hud->EquipmentSlotIndex(), -1) << "an empty slot only resets the slot index";
    EXPECT_FALSE(w.Shown(w.Big()));
}

// The shown index goes from 1 to 2 and then to -1: a tap on another card replaces the shown one,
// and a tap on the same card closes it.
TEST(GameUI, TappingTheShownCardAgainClosesItAndAnotherCardTakesItsPlace) {
    HudBattle w;
    w.hud->OnCardClick(w.Slot(1));
    w.hud->OnCardClick(w.Slot(2));
    EXPECT_EQ(w.hud->CardIndex(), 2);
    EXPECT_TRUE(w.Shown(w.Big()));
    w.hud->OnCardClick(w.Slot(2));
    EXPECT_EQ(w.hud->CardIndex(), -1);
    w.Step(30);
    EXPECT_FALSE(w.Shown(w.Big()));
    EXPECT_TRUE(w.Shown(w.Panel()->EndTurnPanel()));
}

TEST(GameUI, CardRemovedRetiresTheSlotToTheEnd) {
    HudBattle w;
    // Keeps the containers in their first order, since Slot(i) gives the order after the removal.
    std::vector<SmallCardContainer*> before;
    for (int i = 0; i < 6; ++i) before.push_back(w.Slot(i));
    w.views[0]->DropCardFromHand(2);  // the rules unit's hand first, as after a use
    w.hud->CardRemoved(2);
    std::vector<SmallCardContainer*> expected = {before[0], before[1], before[3], before[4], before[5], before[2]};
    // Removing index 2 from 0 1 2 3 4 5 gives 0 1 3 4 5 2. The list changes at once, while the
    // sibling index is checked only after the hand has had 40 frames to move.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.Slot(i), expected[static_cast<size_t>(i)]) << i;
    w.Step(40);
    EXPECT_EQ(before[2]->transform()->GetSiblingIndex(), 5) << "that slot is the last child";
}

class GameUIOutsideIndex : public testing::TestWithParam<int> {};
TEST_P(GameUIOutsideIndex, CardRemovedChangesNothing) {
    HudBattle w;
    std::vector<SmallCardContainer*> before;
    for (int i = 0; i < 6; ++i) before.push_back(w.Slot(i));
    w.hud->CardRemoved(GetParam());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.Slot(i), before[static_cast<size_t>(i)]);
    // A removal that does nothing must not start the wait for the hand's animation either.
    EXPECT_FALSE(w.hud->IsWaitEndCardsAnim());
}
// The two values just outside the valid indexes 0 to 5.
INSTANTIATE_TEST_SUITE_P(Indexes, GameUIOutsideIndex, testing::Values(-1, 6));

// One card in hand, the action points the unit has left, and the buttons the big card should then
// offer.
struct OfferCase {
    const char* name;
    int32_t card;
    int32_t actions;
    bool use, equip, move;
};
class GameUIOffers : public testing::TestWithParam<OfferCase> {};
TEST_P(GameUIOffers, TheBigCardOffersWhatTheUnitMay) {
    const OfferCase& c = GetParam();
    HudBattle w({c.card});
    // AddActionPoints takes a difference, so this sets an exact count: from 2 points to a target
    // of 0 it adds -2. The HUD was already filled by then, hence the refresh that follows.
    w.Rules(1)->AddActionPoints(c.actions - w.Rules(1)->GetActionsCount());
    w.hud->ResetUnitUI();
    w.hud->OnCardClick(w.Slot(0));
    EXPECT_EQ(w.Shown(w.Big()->_useButton.get()), c.use);
    EXPECT_EQ(w.Shown(w.Big()->_equipButton.get()), c.equip);
    EXPECT_EQ(w.Shown(w.Big()->_moveButton.get()), c.move);
    EXPECT_FALSE(w.Shown(w.Big()->_reloadButton.get()));
}
// Parameterized test names may hold only letters, digits and underscores, so the case name with a
// space is mapped to one without.
INSTANTIATE_TEST_SUITE_P(Cards, GameUIOffers,
                         testing::Values(OfferCase{"use", SHOT, 2, true, false, true},
                                         OfferCase{"equipment", GEAR, 2, false, true, true},
                                         OfferCase{"no actions", SHOT, 0, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name) == "no actions" ? "NoActions"
                                                       : std::string(info.param.name) == "use"    ? "Use"
                                                                                                  : "Equipment"; });

// The gun holds 1 of its 3 rounds and a CLIP is in hand. With the points brought to zero, Reload
// must still be offered while Use is not, so reloading does not depend on action points.
TEST(GameUI, AnEquippedGunWithReloadCardsOffersReloadWithoutActions) {
    HudBattle w({CLIP, STEP});
    w.Hold(0, GUN, 1);
    w.Rules(1)->AddActionPoints(-w.Rules(1)->GetActionsCount());
    w.hud->ResetUnitUI();
    w.hud->OnEquipSlotClick(w.EquipPlace(0));
    ASSERT_TRUE(w.Shown(w.Big()));
    EXPECT_TRUE(w.Shown(w.Big()->_reloadButton.get()));
    EXPECT_FALSE(w.Shown(w.Big()->_useButton.get()));
}

// The question appears only if actions are left and the option is on. With 2 actions and the
// option on it asks; with 0 actions, or with the option off, the turn passes at once.
struct EndTurnCase {
    const char* name;
    int32_t actions;
    bool askOption;
    bool asks;
};
class GameUIEndTurn : public testing::TestWithParam<EndTurnCase> {};
TEST_P(GameUIEndTurn, PassesAtOnceOrAsksFirst) {
    const EndTurnCase& c = GetParam();
    HudBattle w;
    // The setting is stored the other way round, as "don't show", so the case's askOption is
    // negated.
    KorvaneCommon::UI::SettingsUI::OnDontShowEndTurnDialogClick(!c.askOption);
    w.Rules(1)->AddActionPoints(c.actions - w.Rules(1)->GetActionsCount());
    w.hud->OnEndTurnClick();
    EXPECT_EQ(w.Shown(w.hud->_endTurnConfirmDialog.get()), c.asks);
    // Exactly one of the two happens on the click: either the dialog opens or the end of turn is
    // sent.
    EXPECT_EQ(HudBattle::Logged("[OnEndTurn]"), !c.asks);
    if (c.asks) {
        w.hud->OnEndTurnConfirmClick();
        EXPECT_FALSE(w.Shown(w.hud->_endTurnConfirmDialog.get()));
        EXPECT_TRUE(HudBattle::Logged("[OnEndTurn]"));
        EXPECT_EQ(HardwareButtonController::Instance()->backActionCount(), 0);
    }
    // The option is set through a static call and does not belong to this HUD, so it is put back
    // for the tests that expect the question.
    KorvaneCommon::UI::SettingsUI::OnDontShowEndTurnDialogClick(false);
}
INSTANTIATE_TEST_SUITE_P(Cases, GameUIEndTurn,
                         testing::Values(EndTurnCase{"ActionsLeft", 2, true, true},
                                         EndTurnCase{"NoActions", 0, true, false},
                                         EndTurnCase{"OptionOff", 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each state that opens something adds one action to the router. Escape must run that action and
// also remove it, so the count is back at zero before the next state is tried.
TEST(GameUI, TheBackKeyClosesWhatEachStateOpened) {
    HudBattle w;
    HardwareButtonController* router = HardwareButtonController::Instance();
    // A shown card.
    w.hud->OnCardClick(w.Slot(1));
    EXPECT_EQ(router->backActionCount(), 1);
    EXPECT_TRUE(router->HandleEscapeEvent());
    EXPECT_EQ(w.hud->CardIndex(), -1);
    EXPECT_EQ(router->backActionCount(), 0);
    // The end-turn question.
    w.hud->OnEndTurnClick();
    ASSERT_TRUE(w.Shown(w.hud->_endTurnConfirmDialog.get()));
    EXPECT_TRUE(router->HandleEscapeEvent());
    EXPECT_FALSE(w.Shown(w.hud->_endTurnConfirmDialog.get()));
    // Equip mode: the cancel removes exactly what the tap pushed.
    w.hud->ResetUnitUI();
    w.hud->OnCardClick(w.Slot(1));
    w.hud->OnCancelCardClick();
    EXPECT_EQ(router->backActionCount(), 0);
    // Drop mode.
    w.hud->OnDropCardsClick();
    EXPECT_EQ(router->backActionCount(), 1);
    EXPECT_TRUE(router->HandleEscapeEvent());
    EXPECT_FALSE(w.hud->IsDropCardsState());
    EXPECT_EQ(router->backActionCount(), 0);
}

// The hand covers three kinds: a Use card with damage burns, a Move card does not, and a Use card
// without damage does not. The two guns differ only in their rounds, 2 against 0.
TEST(GameUI, RageFireMarksUseCardsWithDamageAndLoadedActiveEquipment) {
    HudBattle w({SHOT, STEP, CLIP});
    w.Hold(0, GUN, 2);
    w.Hold(1, GUN, 0);
    w.Rules(1)->playerUnitType = KorvaneServer::GameData::AccountData::PlayerUnits::Hero;
    w.Rules(1)->AddRage(KorvaneServer::ServerUnit::MAX_RAGE);
    // If rage were not full, the false checks below would pass for the wrong reason, so the test
    // stops here.
    ASSERT_TRUE(w.Rules(1)->IsRageFull());
    w.hud->ResetUnitUI();
    auto fire = [](CardUI* card) { return card->_rageFire && card->_rageFire->activeSelf(); };
    EXPECT_TRUE(fire(w.Slot(0)->Card()));
    EXPECT_FALSE(fire(w.Slot(1)->Card()));
    EXPECT_FALSE(fire(w.Slot(2)->Card()));
    EXPECT_TRUE(w.EquipPlace(0)->_rageFire->activeSelf());
    EXPECT_FALSE(w.EquipPlace(1)->_rageFire->activeSelf()) << "no rounds left";
    EXPECT_TRUE(w.hud->CardNeedRageFire(CardsDB::TryGet(GUN), true, 0));
    EXPECT_FALSE(w.hud->CardNeedRageFire(CardsDB::TryGet(GUN), true, 5)) << "a slot outside the equipment has no ammo";
}

// Slot 1 holds nothing, so there is nothing to replace: the tap sends the request without a
// confirm dialog and ends with the hint hidden.
TEST(GameUIModes, EquipIntoAnEmptySlotAtOnce) {
    HudBattle w({GEAR, STEP});
    w.hud->OnCardClick(w.Slot(0));
    w.hud->OnEquipClick();
    EXPECT_TRUE(w.hud->IsEquipState());
    EXPECT_TRUE(w.Shown(w.hud->_simpleHintDialog.get()));
    w.hud->OnEquipSlotClick(w.EquipPlace(1));
    EXPECT_TRUE(HudBattle::Logged("[EquipCard],currUid=1,cardIdx=0,slotIdx=1,reload=0"));
    EXPECT_FALSE(w.Shown(w.hud->_confirmDialog.get()));
    EXPECT_FALSE(w.Shown(w.hud->_simpleHintDialog.get()));
}

// The hint and the confirm dialog take turns. The first tap on the busy slot swaps the hint for
// the question, denying swaps them back and stays in equip mode, and a second tap with a confirm
// sends the request.
TEST(GameUIModes, EquipIntoABusySlotAsksAndDenyKeepsTheHint) {
    HudBattle w({GEAR, STEP});
    w.Hold(0, GEAR, 0);
    w.hud->ResetUnitUI();
    w.hud->OnCardClick(w.Slot(0));
    w.hud->OnEquipClick();
    w.hud->OnEquipSlotClick(w.EquipPlace(0));
    EXPECT_FALSE(HudBattle::Logged("[EquipCard]"));
    EXPECT_TRUE(w.Shown(w.hud->_confirmDialog.get()));
    EXPECT_FALSE(w.Shown(w.hud->_simpleHintDialog.get()));
    w.hud->OnEquipCancelClick();
    EXPECT_FALSE(w.Shown(w.hud->_confirmDialog.get()));
    EXPECT_TRUE(w.Shown(w.hud->_simpleHintDialog.get()));
    EXPECT_TRUE(w.hud->IsEquipState());
    w.hud->OnEquipSlotClick(w.EquipPlace(0));
    w.hud->OnEquipConfirmClick();
    EXPECT_TRUE(HudBattle::Logged("[EquipCard],currUid=1,cardIdx=0,slotIdx=0,reload=0"));
}

// Slot 0 is the left hand. Both slots are empty here, so only the card's hand type can keep slot 1
// from being highlighted.
TEST(GameUIModes, ALeftHandedCardHighlightsOnlyTheLeftSlot) {
    HudBattle w({LEFT_GEAR, STEP});
    w.hud->OnCardClick(w.Slot(0));
    w.hud->OnEquipClick();
    EXPECT_TRUE(w.EquipPlace(0)->IsHighlighted());
    EXPECT_FALSE(w.EquipPlace(1)->IsHighlighted());
}

// Only slot 1 holds a gun with the same weapon as CLIP, so slot 0 with its plain gear stays dark.
// Slot 1 is busy, yet no question comes up, because a reload replaces nothing.
TEST(GameUIModes, ReloadEnablesTheSlotsTheCardReloadsAndReloadsWithoutAsking) {
    HudBattle w({CLIP, STEP});
    w.Hold(0, GEAR, 0);
    w.Hold(1, GUN, 1);
    w.hud->ResetUnitUI();
    w.hud->OnCardClick(w.Slot(0));
    ASSERT_TRUE(w.Shown(w.Big()->_reloadButton.get()));
    w.hud->OnReloadClick();
    EXPECT_TRUE(w.hud->IsReloadEquip());
    EXPECT_FALSE(w.EquipPlace(0)->IsHighlighted());
    EXPECT_TRUE(w.EquipPlace(1)->IsHighlighted());
    w.hud->OnEquipSlotClick(w.EquipPlace(1));
    EXPECT_TRUE(HudBattle::Logged("[EquipCard],currUid=1,cardIdx=0,slotIdx=1,reload=1"));
    EXPECT_FALSE(w.Shown(w.hud->_confirmDialog.get()));
}

// The reverse way into a reload: the gun is chosen first and the hand card second. CLIP at index 1
// is marked and the other two cards are dimmed. The request has the same form as from the card's
// side, here with card 1 and slot 0.
TEST(GameUIModes, ReloadWithEquipPicksTheHighlightedHandCard) {
    HudBattle w({STEP, CLIP, SHOT});
    w.Hold(0, GUN, 1);
    w.hud->ResetUnitUI();
    w.hud->OnEquipSlotClick(w.EquipPlace(0));
    ASSERT_TRUE(w.Shown(w.Big()->_reloadButton.get()));
    w.Big()->_reloadButton->OnClick();
    EXPECT_TRUE(w.hud->IsReloadWithEquipButtonState());
    EXPECT_TRUE(w.Slot(1)->Card()->IsReloadWithEquipButtonCard());
    EXPECT_TRUE(w.Slot(0)->Card()->IsDimmed());
    EXPECT_TRUE(w.Slot(2)->Card()->IsDimmed());
    w.hud->OnCardClick(w.Slot(1));
    EXPECT_TRUE(HudBattle::Logged("[EquipCard],currUid=1,cardIdx=1,slotIdx=0,reload=1"));
    EXPECT_FALSE(w.hud->IsReloadWithEquipButtonState());
    EXPECT_FALSE(w.Slot(0)->Card()->IsDimmed());
}

// With six cards in hand, the second pick completes the choice: the hint gives way to the confirm
// dialog and the cards not picked are disabled.
TEST(GameUIModes, DropSendsThePicksInTapOrderAndRetiresThoseSlots) {
    HudBattle w;
    std::vector<SmallCardContainer*> before;
    for (int i = 0; i < 6; ++i) before.push_back(w.Slot(i));
    w.hud->OnDropCardsClick();
    EXPECT_TRUE(w.Shown(w.hud->_dropCardsHintDialog.get()));
    w.hud->OnCardClick(w.Slot(3));
    EXPECT_TRUE(w.Slot(3)->Card()->IsDimmed());
    w.hud->OnCardClick(w.Slot(1));
    EXPECT_TRUE(w.Shown(w.hud->_confirmDialog.get()));
    EXPECT_FALSE(w.Shown(w.hud->_dropCardsHintDialog.get()));
    EXPECT_FALSE(w.Slot(0)->IsEnabled());
    // The same call that entered drop mode now confirms it, because the picks are complete. The
    // log must list them as tapped, 3 before 1, and not sorted.
    w.hud->OnDropCardsClick();
    EXPECT_TRUE(HudBattle::Logged("crdToDrop=3|1|"));
    EXPECT_FALSE(w.hud->IsDropCardsState());
    EXPECT_TRUE(w.hud->SelectedCards().empty());
    // Slot 3 goes last first, then the slot then at index 1.
    std::vector<SmallCardContainer*> expected = {before[0], before[2], before[4], before[5], before[3], before[1]};
    // The order goes from 0 1 2 3 4 5 to 0 1 2 4 5 3 when slot 3 retires, and then to 0 2 4 5 3 1
    // when index 1 does. Another removal order would swap the last two.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.Slot(i), expected[static_cast<size_t>(i)]) << i;
}

// Cancels at the latest point, with both picks made and the question open. Nothing may be sent,
// and both the dimmed picks and the disabled other cards must be usable again.
TEST(GameUIModes, DenyingTheDropRestoresTheHand) {
    HudBattle w;
    w.hud->OnDropCardsClick();
    w.hud->OnCardClick(w.Slot(3));
    w.hud->OnCardClick(w.Slot(1));
    w.hud->OnCancelLogicClick();
    EXPECT_FALSE(w.hud->IsDropCardsState());
    EXPECT_FALSE(w.Shown(w.hud->_confirmDialog.get()));
    EXPECT_FALSE(HudBattle::Logged("[DropCards]"));
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(w.Slot(i)->IsEnabled()) << i;
        EXPECT_FALSE(w.Slot(i)->Card()->IsDimmed()) << i;
    }
    // Leaving drop mode by the cancel must also remove its back action, just as leaving it by the
    // back key does.
    EXPECT_EQ(HardwareButtonController::Instance()->backActionCount(), 0);
}

}  // namespace
