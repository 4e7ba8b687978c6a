// The battle controller and its logics driving the HUD: the unit made
// current, the controls shown and hidden, the end of a command (the used
// card's slot retired), the cards drawn after a drop, the input lock, the
// unit selection's targets panel, the used-card strips and their wait, the
// grid's forced switch-off and the quick-time screen under the HUD's root.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudBattleWorld.h"
#include "battle/logic/QuickTimeEventManager.h"
#include "battle/logic/UIQuickTimeEvent.h"
#include "battle/units/CellMap.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "core/Preferences.h"
#include "hud/CardsPanel.h"
#include "hud/SmallCardContainer.h"
#include "hud/TargetImage.h"
#include "hud/TargetsPanel.h"
#include "hud/UsedCardsUI.h"
#include "protocol/messages/events/TurnTimeEndedEvent.h"
#include "protocol/session/ClientServices.h"
#include "ui/DialogServices.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"
#include "protocol/messages/responses/DropCardsResponse.h"

namespace hud_battle_test {
namespace game_logic_hud_test {

using CardData = KorvaneServer::GameData::CardData;
using Materials = Cell::Materials;

// The card is built by value and is not put into the card table. Selections are given its address,
// so the caller keeps it alive as long as the selection uses it.
CardData Card(int32_t id, CardData::SelectionType selection, CardData::TargetType target, int32_t range) {
    CardData card = logic_test::MakeCard(id, CardData::Type::Use, CardData::ActionType::None);
    card.selectionType = selection;
    card.targetType = target;
    card.areaType = CardData::AreaType::Round;
    card.range = range;
    return card;
}

// An empty slot is written as "null" instead of being skipped, so an index in the result is also
// the slot's index in the hand.
std::vector<std::string> SlotNames(const GameUI& hud) {
    std::vector<std::string> names;
    for (const auto& slot : hud.GetCardsUI()) names.push_back(slot ? slot->gameObject()->name() : "null");
    return names;
}

// Our soldier, current with two actions and four use cards, and an enemy soldier.
struct TurnHud : HudBattleWorld {
    // The unit has its actions and cards before it is made current, and the two frames let the
    // controller and the HUD settle before a test issues a command.
    TurnHud() : HudBattleWorld({{1, 1, 2, 4}}) {
        c.Rules(1)->AddActionPoints(2);
        Us()->AddCards({logic_test::USE_CARD, logic_test::USE_CARD, logic_test::USE_CARD, logic_test::USE_CARD});
        c.logic->SetCurrentUnit(1);
        Frames(2);
    }
    // The returned logic is the newest one the factory made, so the call has to start a command:
    // the unit must be current, with an action left and a card at the index.
    logic_test::ScriptedLogic& Use(int32_t index) {
        c.logic->UseCard(index, false);
        return *c.factory.otherLogics.back();
    }
};

TEST(GameLogicHud, TheControllerFindsTheScenesHudAndShowsItAgainAfterItsStart) {
    HudBattleWorld w;
    ASSERT_NE(w.hud, nullptr);
    EXPECT_EQ(w.c.logic->GetGameUI(), w.hud);
    EXPECT_TRUE(w.hud->gameObject()->activeSelf()) << "hidden at creation, shown by the start routine";
    EXPECT_FALSE(w.hud->IsUnitControlsVisible()) << "waiting for a turn: the controls hide";
    // The second argument leaves the HUD out, which shows that the controller works without one:
    // its pointer stays null and the request to show the controls is answered with false.
    HudBattleWorld bare({}, false);
    EXPECT_EQ(bare.c.logic->GetGameUI(), nullptr);
    EXPECT_FALSE(bare.c.logic->SetUnitControlsVisible(true, false)) << "no HUD: false";
}

TEST(GameLogicHud, OnlyAnOwnPlayerUnitGoesToTheHudAndTheControlsShowOnlyForIt) {
    struct Case {
        int32_t current;
        bool toHud;
    };
    // A new world for each case, so the HUD starts without a unit and a null in the enemy's case
    // cannot be a leftover.
    for (const Case& k : {Case{1, true}, Case{2, false}}) {
        HudBattleWorld w({{1, 1, 2, 4}});
        w.c.logic->SetCurrentUnit(k.current);
        EXPECT_EQ(w.hud->GetUnit(), k.toHud ? w.Us() : nullptr) << k.current;
        // The result is the visibility before the call, not the new one. It is therefore false in
        // both cases, and whether the controls really show has to be asked of the HUD itself.
        EXPECT_EQ(w.c.logic->SetUnitControlsVisible(true, false), false) << "the panel was hidden before";
        EXPECT_EQ(w.hud->IsUnitControlsVisible(), k.toHud) << "an enemy's turn never shows them";
        if (k.toHud) {
            // Hiding returns true here because the call above had shown them.
            EXPECT_TRUE(w.c.logic->SetUnitControlsVisible(false, false)) << "the HUD's answer: shown before";
        }
    }
}

TEST(GameLogicHud, ACommandsEndRetiresItsHandSlotAndShowsTheControlsUnlessCancelledOrPassed) {
    struct Case {
        const char* name;
        bool cancel;
        int32_t actionsLeft;
        bool controlsShown;
        bool slotRetired;
    };
    for (const Case& k : {Case{"actions left", false, 1, true, true}, Case{"cancelled", true, 1, true, false},
                          Case{"last action: the turn passes", false, 0, false, false}}) {
        TurnHud w;
        ASSERT_TRUE(w.hud->IsUnitControlsVisible()) << k.name;
        // Taken before the command, so the order afterwards can be compared with it.
        const std::vector<std::string> before = SlotNames(*w.hud);
        // The command uses the second card, so index 1 is the slot that may be retired.
        logic_test::ScriptedLogic& use = w.Use(1);
        if (k.cancel) {
            // Cancelled before the card is marked as used, so the hand keeps its order although
            // the command ends.
            ASSERT_TRUE(w.c.logic->CancelCurrentLogic());
        } else {
            w.Us()->CardUsed(1, 2);
            // Adding the difference sets the count exactly, whatever it is at this point: with 2
            // actions and a case that wants 0, it adds -2.
            w.c.Rules(1)->AddActionPoints(k.actionsLeft - w.c.Rules(1)->GetActionsCount());
            // The end is set last, so that the logic finishes in the frame below, when the unit's
            // cards and actions already show the result of the use.
            use.endAtStep = use.steps + 1;
        }
        w.Frames(1);
        EXPECT_EQ(w.hud->IsUnitControlsVisible(), k.controlsShown) << k.name;
        std::vector<std::string> expected = before;
        if (k.slotRetired) {
            // The retired slot is not destroyed but moves to the end while those behind it close
            // up: slots a, b, c, d become a, c, d, b. The name is read from the untouched copy,
            // because the erase has already removed it from this list.
            expected.erase(expected.begin() + 1);
            expected.push_back(before[1]);
            EXPECT_TRUE(w.hud->IsInputLocked()) << "locked until the hand's cards settle";
        }
        EXPECT_EQ(SlotNames(*w.hud), expected) << k.name;
        // -1 means that no card is in use, and it must be reached after a cancelled command as
        // well as after a finished one.
        EXPECT_EQ(w.c.logic->CardIndex(), -1) << k.name;
    }
}

TEST(GameLogicHud, CardsDrawnAfterADropRefillTheHandAndShowEndTurn) {
    TurnHud w;
    w.c.logic->DropCards({0, 1});
    // Four cards less the two dropped. With the three that the answer brings, the hand comes to
    // the five slots counted below.
    ASSERT_EQ(w.Us()->GetHandSize(), 2);
    auto answer = std::make_shared<KorvaneServer::Operations::DropCardsResponse>(
        1, std::vector<int32_t>{logic_test::USE_CARD, logic_test::USE_CARD, logic_test::USE_CARD});
    w.c.logic->OnServerResponse(answer);
    // A slot may be empty or switched off, so those that are active are counted instead of taking
    // the size of the list.
    int shown = 0;
    for (const auto& slot : w.hud->GetCardsUI())
        if (slot && slot->gameObject()->activeSelf()) ++shown;
    EXPECT_EQ(shown, 5) << "the refreshed hand";
    EXPECT_TRUE(w.hud->IsInputLocked()) << "the drawn cards fly in first";
    EXPECT_TRUE(w.hud->IsWaitEndCardsAnim());
}

TEST(GameLogicHud, TheTurnTimesEndLocksTheHudsInput) {
    TurnHud w;
    w.Frames(30);
    // Unlocked by hand, so a lock seen after the event can come only from the event.
    w.hud->SetLockInput(false);
    auto ended = std::make_shared<KorvaneServer::Events::TurnTimeEndedEvent>();
    // The second argument dispatches the event at once, past the gate, so no frames are needed
    // before the check.
    w.c.logic->OnServerEvent(ended, true);
    EXPECT_TRUE(w.hud->IsInputLocked());
    w.c.logic->SetLockUIInput(false);
    EXPECT_FALSE(w.hud->IsInputLocked());
}

// The unit selection hands its offered units to the targets panel, marks the
// chosen portrait (all of them for an affect-all card), and a portrait tap
// chooses, a second one on it confirms.
TEST(GameLogicHud, TheUnitSelectionFillsTheTargetsPanelAndTakesPortraitTaps) {
    HudBattleWorld w({{1, 1, 2, 4}, {1, 1, 3, 3}});
    w.c.logic->SetCurrentUnit(1);
    // The targets panel belongs to the unit controls, so they are shown before the selection fills
    // it.
    w.c.logic->SetUnitControlsVisible(true, false);
    CardData card = Card(904, CardData::SelectionType::Unit, CardData::TargetType::Enemy, 2);
    // Held by pointer because the test ends the selection early, while the HUD is still there to
    // be checked.
    auto select = std::make_unique<UnitSelectLogic>();
    select->Init(w.Us());
    select->PrepareCellMaterials(Materials::TargetNormal, Materials::TargetSelected, Materials::TargetRange,
                                 Materials::TargetRadius);
    select->PrepareShowRange(&card, 0, 2, true, true, false, true);
    // Both enemies must be offered, as the taps below use the indexes 0 and 1.
    ASSERT_EQ(select->targets().size(), 2u);
    KorvaneCommon::UI::TargetsPanel* panel = w.Panel()->TargetsPanel();
    ASSERT_NE(panel, nullptr);
    // The panel is read anew at each call, and images without a unit are skipped, so the result is
    // empty once the selection has taken its targets back.
    auto shownUnits = [&] {
        std::vector<Unit*> units;
        for (const auto& image : panel->TargetImages())
            if (image && image->TargetUnit()) units.push_back(image->TargetUnit());
        return units;
    };
    // It skips the same images as shownUnits, so the marks stand in the same order as the units.
    auto selected = [&] {
        std::vector<bool> marks;
        for (const auto& image : panel->TargetImages())
            if (image && image->TargetUnit()) marks.push_back(image->IsSelected());
        return marks;
    };
    EXPECT_EQ(shownUnits(), (std::vector<Unit*>{select->targets()[0].get(), select->targets()[1].get()}));
    EXPECT_EQ(selected(), (std::vector<bool>{false, false}));
    // The first tap on a portrait chooses. Tapping 1 and then 0 moves the mark without confirming,
    // because neither tap falls on the portrait chosen at that moment.
    w.hud->OnTargetClick(1);
    EXPECT_EQ(select->target(), select->targets()[1].get());
    EXPECT_EQ(selected(), (std::vector<bool>{false, true}));
    w.hud->OnTargetClick(0);
    EXPECT_EQ(selected(), (std::vector<bool>{true, false}));
    // Update returns true while the selection is open and false once it is confirmed.
    EXPECT_TRUE(select->Update()) << "still open";
    w.hud->OnTargetClick(0);
    EXPECT_FALSE(select->Update()) << "a second tap on the chosen portrait confirms";
    // The result is the cell of the chosen unit, not the unit itself.
    EXPECT_EQ(select->GetTarget(), select->targets()[0]->cell());
    select.reset();
    EXPECT_TRUE(shownUnits().empty()) << "a selection that goes takes its targets back";
    // The portrait's callback must be gone with the selection; a call left behind would reach a
    // destroyed object.
    w.hud->OnTargetClick(0);  // nothing left to call
}

// Taps through the touch input: a tap on a portrait chooses its unit and does
// not reach the board behind the targets panel, and the next tap on the board
// still lands there.
TEST(GameLogicHud, APortraitTapChoosesAndTheNextBoardTapStillLands) {
    HudBattleWorld w({{1, 1, 2, 4}, {1, 1, 3, 3}});
    w.c.logic->SetCurrentUnit(1);
    w.c.logic->SetUnitControlsVisible(true, false);
    w.Frames(2);  // the panel's blocker takes its place in the touch input
    CardData card = Card(904, CardData::SelectionType::Unit, CardData::TargetType::Enemy, 2);
    // Declared after the world and the card, so it is destroyed before both and can still take its
    // targets back from the panel.
    UnitSelectLogic select;
    select.Init(w.Us());
    select.PrepareCellMaterials(Materials::TargetNormal, Materials::TargetSelected, Materials::TargetRange,
                                Materials::TargetRadius);
    select.PrepareShowRange(&card, 0, 2, true, true, false, true);
    ASSERT_EQ(select.targets().size(), 2u);
    w.Frames(1);  // the portraits take their places in the row
    // Queues one tap and gives it up to three frames to arrive, asking the selection after each.
    // False means that the tap confirmed; the early return keeps a closed selection from being
    // updated again.
    auto tap = [&](korv::engine::Vector2 at) {
        w.c.world.Service<korv::engine::InputState>().queue.Tap(0, at);
        for (int frame = 0; frame < 3; ++frame) {
            w.Frames(1);
            if (!select.Update()) return false;
        }
        return true;
    };
    // The middle of the portrait's rectangle is used as the tap's screen position. It is worked
    // out at each call, so it follows the current layout.
    auto portrait = [&](size_t k) {
        const auto& image = w.Panel()->TargetsPanel()->TargetImages()[k];
        return image->GetComponent<korv::engine::RectTransform>()->WorldRect().center();
    };
    // The camera projects the cell's position onto the screen; the depth is dropped, as a tap
    // needs just x and y.
    auto cellOf = [&](size_t k) {
        const korv::engine::Vector3 at = w.c.logic->MainCamera()->WorldToScreenPoint(select.targets()[k]->cell()->position);
        return korv::engine::Vector2{at.x, at.y};
    };
    ASSERT_TRUE(tap(portrait(1)));
    EXPECT_EQ(select.target(), select.targets()[1].get()) << "the board behind the portrait took no tap";
    // This tap must pass the input left from the portrait's tap: a finger still held back by the
    // panel would keep the board from getting it.
    ASSERT_TRUE(tap(cellOf(0)));
    EXPECT_EQ(select.target(), select.targets()[0].get()) << "the board tap after the portrait's";
    // Target 1 was chosen before, but the board tap has moved the choice to target 0, so this tap
    // chooses again and does not confirm. The one after it is the second in a row and does.
    ASSERT_TRUE(tap(portrait(1)));
    EXPECT_EQ(select.target(), select.targets()[1].get());
    EXPECT_FALSE(tap(portrait(1))) << "a second tap on the chosen portrait confirms";
    EXPECT_EQ(select.GetTarget(), select.targets()[1]->cell());
}

TEST(GameLogicHud, AnAffectAllSelectionMarksEveryPortrait) {
    HudBattleWorld w({{1, 1, 2, 4}, {1, 1, 3, 3}});
    w.c.logic->SetCurrentUnit(1);
    w.c.logic->SetUnitControlsVisible(true, false);
    CardData card = Card(903, CardData::SelectionType::Unit, CardData::TargetType::Enemy, 2);
    // Set before PrepareShowRange, which is given the card and sets up the selection from it.
    card.targetsNum = CardData::TargetsNum::All;
    UnitSelectLogic select;
    select.Init(w.Us());
    select.PrepareCellMaterials(Materials::TargetNormal, Materials::TargetSelected, Materials::TargetRange,
                                Materials::TargetRadius);
    select.PrepareShowRange(&card, 0, 2, true, true, false, true);
    // One tap on one portrait is enough; the count below expects both marks from it.
    w.hud->OnTargetClick(1);
    int marked = 0;
    for (const auto& image : w.Panel()->TargetsPanel()->TargetImages())
        if (image && image->TargetUnit() && image->IsSelected()) ++marked;
    EXPECT_EQ(marked, 2);
}

// A logic's used cards go to our strip or the enemy's, both strips play (and
// end), and they leave both strips when the logic is cleared; a logic that
// added none leaves them alone.
struct StripLogic : logic_test::ScriptedLogic {
    using logic_test::ScriptedLogic::ScriptedLogic;
    using AbstractLogic::AddUsedCard;
    using AbstractLogic::StartUsedCardsAnimation;
};

TEST(GameLogicHud, ALogicsUsedCardsFillTheStripsAnimateAndLeaveWithTheLogic) {
    HudBattleWorld w;
    logic_test::CallLog log;
    const CardData* card = KorvaneServer::GameData::CardsDB::Get(logic_test::USE_CARD);
    auto own = std::make_shared<StripLogic>("use", &log);
    own->Prepare(UnitHandle(w.Us()), card, 0, true);
    KorvaneCommon::UI::UsedCardsUI* ours = w.hud->UsedCards();
    KorvaneCommon::UI::UsedCardsUI* theirs = w.hud->EnemyUsedCards();
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    // Without a card nothing may be queued, or the HUD would report an animation that is still to
    // be played.
    own->AddUsedCard(nullptr, false, false, true);
    EXPECT_TRUE(w.hud->IsUsedCardsAnimationEnd()) << "no card: nothing";
    own->AddUsedCard(card, false, false, false);
    // The same card again with both leading flags set, which sends it to the enemy's strip; the
    // call before, with them cleared, filled ours. Each strip therefore ends up with exactly one
    // card.
    own->AddUsedCard(card, true, true, false);
    EXPECT_EQ(ours->UsedCards(), (std::vector<const CardData*>{card}));
    EXPECT_EQ(theirs->UsedCards(), (std::vector<const CardData*>{card}));
    // Static, so it belongs to no single logic: it starts what the strips hold at this moment and
    // has to follow the calls that add the cards.
    StripLogic::StartUsedCardsAnimation(false);
    w.Frames(1);
    EXPECT_FALSE(w.hud->IsUsedCardsAnimationEnd()) << "the strips play";
    int frames = 0;
    // The limit makes an animation that does not end fail at the check below instead of hanging
    // the run.
    while (!w.hud->IsUsedCardsAnimationEnd() && frames < 600) {
        w.Frames(1);
        ++frames;
    }
    EXPECT_TRUE(w.hud->IsUsedCardsAnimationEnd());
    auto other = std::make_shared<StripLogic>("use", &log);
    other->Prepare(UnitHandle(w.Us()), card, 0, true);
    // This logic has added no cards, so its clearing must not take away those that the first logic
    // still shows.
    other->Clear();
    EXPECT_FALSE(ours->UsedCards().empty()) << "a logic without used cards leaves the strips alone";
    own->Clear();
    EXPECT_TRUE(ours->UsedCards().empty());
    EXPECT_TRUE(theirs->UsedCards().empty());
    // Cards still queued count as well as those displayed, so nothing can appear after the logic
    // has gone.
    EXPECT_EQ(ours->QueuedCount() + theirs->QueuedCount(), 0u);
}

TEST(GameLogicHud, TheForcedGridSwitchOffHidesTheGridThatThePreferenceShows) {
    struct Case {
        bool hud, forced, visible;
    };
    // The preference is on in all three cases. Only the forced switch-off overrides it, and
    // without a HUD there is nothing to force it, so the grid shows.
    for (const Case& k : {Case{true, false, true}, Case{true, true, false}, Case{false, false, true}}) {
        HudBattleWorld w({}, k.hud);
        korv::Preferences::Current().SetInt("visible_grid", 1);
        // Skipped without a HUD, where the pointer is null.
        if (k.hud) w.hud->SetIsForcedGridTurnOff(k.forced);
        w.c.logic->Map()->UpdateGrid();
        EXPECT_EQ(w.c.logic->Map()->GetCell(0, 0)->visibleGrid, k.visible) << k.hud << k.forced;
        // The preferences outlive this world, so the key is removed before the next case or test
        // can read it.
        korv::Preferences::Current().DeleteKey("visible_grid");
    }
}

TEST(GameLogicHud, TheQuickTimeScreenIsMadeUnderTheHudsRootAndKeptHidden) {
    HudBattleWorld w;
    GameObject* screenTemplate = w.c.world.CreateTemplate("QuickTimeEvent");
    auto* screen = screenTemplate->AddComponent<UIQuickTimeEvent>();
    GameObject* managerTemplate = w.c.world.CreateTemplate("QTEManager");
    // The manager's template refers to the screen's template; the copy made below must end up with
    // a screen of its own.
    managerTemplate->AddComponent<QuickTimeEventManager>()->qteScreenPrefab = screen;
    QuickTimeEventManager* manager = w.c.world.Instantiate(managerTemplate)->GetComponent<QuickTimeEventManager>();
    ASSERT_TRUE(manager->qteScreenPrefab);
    UIQuickTimeEvent* made = manager->qteScreenPrefab.get();
    // On the instance the field no longer names the template but the screen made from it, so code
    // that reads it gets the one in the scene.
    EXPECT_NE(made, screen) << "a copy of the template";
    EXPECT_EQ(made->transform()->parent(), w.qteRoot);
    EXPECT_FALSE(made->gameObject()->activeSelf());
    EXPECT_EQ(manager->screen(), made);
}

// The session's box and spinner in a battle are the ones the HUD made and registered.
TEST(GameLogicHud, TheSessionsBoxAndSpinnerAreTheHuds) {
    HudBattleWorld w;
    KorvaneCommon::UI::MessageBoxService box;
    KorvaneCommon::UI::ProgressDialogService spinner;
    // The scopes are declared after the two services and so end before them, which keeps the
    // session from holding a service that is gone.
    KorvaneServer::ScopedMessageBox boxScope(box);
    KorvaneServer::ScopedProgressDialog spinnerScope(spinner);
    KorvaneCommon::UI::ProgressDialogUI* dialog = KorvaneCommon::UI::ProgressDialogUI::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->transform()->IsChildOf(w.hud->transform()));
    // Called through the session's interface, while the check looks at the HUD's own object: the
    // two are joined by the service registered above.
    KorvaneServer::ClientServices::ProgressDialog().Show("label_status_connecting");
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    // Asserted, because the lines after it use the box's instance.
    ASSERT_TRUE(KorvaneServer::ClientServices::MessageBox().Exists());
    EXPECT_TRUE(KorvaneCommon::UI::MessageBox::Instance()->transform()->IsChildOf(w.hud->transform()));
    KorvaneServer::ClientServices::MessageBox().Show("Connection lost", "OK");
    EXPECT_TRUE(KorvaneServer::ClientServices::MessageBox().IsShowing());
}

}  // namespace game_logic_hud_test
}  // namespace hud_battle_test
