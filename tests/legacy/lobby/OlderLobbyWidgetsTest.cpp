// The older chapter map's mission button looks, the gift box's letter wheel,
// the upgrade button's picture and the mate portrait's empty look.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "engine/oldui/OldTweens.h"
#include "core/GameUtilsCore.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/RewardType.h"
#include "data/economy/SkullsBoxesDB.h"
#include "data/tables/RewardsDB.h"
#include "legacy/battle/RewardUI.h"
#include "legacy/lobby/RewardContainerUI.h"
#include "legacy/lobby/SkullBoxDialog.h"
#include "legacy/lobby/SkullsBoxUI.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/RotateWidgets.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"
#include "engine/input/Input.h"
#include "legacy/lobby/CooldownUI.h"
#include "legacy/lobby/CreditsUI.h"
#include "legacy/lobby/GiftBoxButton.h"
#include "legacy/lobby/LevelUpUI.h"
#include "legacy/lobby/MissionButtonUI.h"
#include "legacy/lobby/SelectMatePortraitUI.h"
#include "legacy/lobby/UpgradeButtonUI.h"
#include "legacy/widgets/LegacyWidgetsFixture.h"

namespace {

using namespace legacy_test;
using Type = MissionButtonUI::MissionType;

// Runs one button through several kinds and states, then through two mission ids that have nothing
// to show.
TEST(OlderMissionButton, ItsLooksTellTheKindAndTheChallengesDone) {
    LegacyWorld w;
    engine::GameObject* o = Child(w.world, nullptr, "Mission");
    auto* button = o->AddComponent<MissionButtonUI>();
    // Pointers to the button's own fields, so one loop can fill them and another can read them.
    // Their order must match the columns of Case::shown.
    std::vector<engine::Ref<engine::GameObject>*> looks = {&button->imageOptional, &button->imagePrimary, &button->currentMissionGlow,
                                                           &button->imageKey,      &button->imageFinished, &button->imageFinishedAll};
    for (auto* look : looks) *look = Child(w.world, o, "Look");
    struct Case {
        Type type;
        bool completed, all;
        std::vector<bool> shown;  // optional, primary, glow, key, finished, finished all
    } cases[] = {
        {Type::Optional, true, true, {true, false, false, false, false, true}},
        {Type::Primary, false, false, {false, false, true, false, false, false}},
        {Type::Primary, true, false, {false, true, false, false, true, false}},
        {Type::Key, false, true, {false, false, false, true, false, false}},
    };
    // The same button is used for each case, so Configure has to switch off looks left on by the
    // case before. An unfinished primary mission shows just the glow; a completed one shows its
    // image and the finished mark. With all challenges done, the finished-all mark replaces the
    // finished one, but the last case shows that it stays off while the mission itself is not
    // completed.
    for (const Case& c : cases) {
        button->Configure(c.type, c.completed, c.all, true);
        std::vector<bool> shown;
        for (auto* look : looks) shown.push_back((*look)->activeSelf());
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.type) << c.completed << c.all;
    }
    KorvaneServer::GameData::AccountData account;
    button->Configure(account, 0, false);
    EXPECT_FALSE(o->activeSelf()) << "no mission";
    // Switched on again, so that the next check sees the hiding done by the second Configure and
    // not what the first one left.
    o->SetActive(true);
    button->Configure(account, 987654, false);
    EXPECT_FALSE(o->activeSelf()) << "a mission the table lacks";
}

// Covers the wheel's five letters, its sprite names, turning in both directions and the shake on a
// wrong letter.
TEST(OlderGiftBoxWheel, ItHoldsTheRightLetterAndFourStepsAfterItWrappingAfterZ) {
    LegacyWorld w;
    engine::GameObject* o = Child(w.world, nullptr, "Wheel");
    // Inactive until the icon and the tween are assigned, since activation and the first step set
    // up the tween from them.
    o->SetActive(false);
    o->transform()->SetLocalPosition({30, 5, 0});
    auto* wheel = o->AddComponent<GiftBoxButton>();
    wheel->icon = Child(w.world, o, "Icon")->AddComponent<engine::UISprite>();
    wheel->wrongShakeAnimation = o->AddComponent<engine::TweenPosition>();
    o->SetActive(true);
    w.world.Step(0.02f);
    // The shake's end is worked out from the wheel's own place: x goes from 30 to 50, while y and
    // z are kept.
    EXPECT_EQ(wheel->wrongShakeAnimation->to, engine::Vector3(50, 5, 0));
    wheel->SetRightCode('X');
    // Letters count from A as 0, so X is 23. Each following slot adds 3 and wraps at 26: 23 + 3 =
    // 26 gives 0, then 3, 6 and 9.
    EXPECT_EQ(wheel->Codes(), (std::vector<int32_t>{23, 0, 3, 6, 9}));
    while (wheel->CurrentCode() != 0) wheel->Next();
    // CurrentCode is a position among the five slots, not a letter. The loop above turns the wheel
    // to slot 0, so the test does not rely on where it starts.
    std::vector<std::string> icons;
    std::string letters;
    for (int i = 0; i < 5; ++i) {
        icons.push_back(wheel->icon->spriteName);
        letters += wheel->GetCharCode();
        // Five turns make one full round, which leaves the wheel on slot 0 again for the Prev
        // check below.
        wheel->Next();
    }
    // Sprite names count from 1 and have two digits, so letter 23 shows "24" and letter 0 shows
    // "01".
    EXPECT_EQ(icons, (std::vector<std::string>{"24", "01", "04", "07", "10"}));
    EXPECT_EQ(letters, "XADGJ");
    wheel->Prev();
    EXPECT_EQ(wheel->CurrentCode(), 4) << "back from the first wraps to the last";
    // From slot 4, seven back is -3, which wraps to 2. A plain C++ remainder would stay negative
    // here.
    wheel->Toggle(-7);
    EXPECT_EQ(wheel->CurrentCode(), 2);
    wheel->OnWrongCode();
    EXPECT_TRUE(wheel->wrongShakeAnimation->enabled());
}

TEST(OlderSmallLobbyWidgets, TheUpgradeButtonsSpritesTakeOnePictureAndAnEmptyPortraitShowsItsLook) {
    LegacyWorld w;
    engine::GameObject* o = Child(w.world, nullptr, "Upgrade");
    auto* upgrade = o->AddComponent<UpgradeButtonUI>();
    for (int i = 0; i < 2; ++i) upgrade->sprites.emplace_back(Child(w.world, o, "Sprite")->AddComponent<engine::UISprite>());
    // An empty entry in the list must be passed over without stopping the others from getting
    // their picture.
    upgrade->sprites.emplace_back(nullptr);
    upgrade->SetImage("button_highlight");
    EXPECT_EQ(upgrade->sprites[0]->spriteName, "button_highlight");
    EXPECT_EQ(upgrade->sprites[1]->spriteName, "button_highlight");
    engine::GameObject* p = Child(w.world, nullptr, "Mate");
    auto* mate = p->AddComponent<SelectMatePortraitUI>();
    mate->portrait = Child(w.world, p, "Portrait");
    mate->icon = Child(w.world, p, "Icon");
    mate->noPortraitVisual = Child(w.world, p, "Empty");
    // Empty comes first and filled second on the same portrait, so each of the three objects is
    // seen to change both ways.
    for (bool empty : {true, false}) {
        mate->SetNoPortrait(empty);
        EXPECT_EQ(mate->portrait->activeSelf(), !empty);
        EXPECT_EQ(mate->icon->activeSelf(), !empty);
        EXPECT_EQ(mate->noPortraitVisual->activeSelf(), empty);
    }
}

// Two small widgets in one world: the notice is opened and ended by hand, and the cooldown is
// driven through UpdateTime without waiting for real time.
TEST(OlderSmallLobbyWidgets, TheLevelUpNoticeEndsOnceItsAnimationEndsAndTheCooldownHidesWhenOver) {
    LegacyWorld w;
    korv::LocalizationStore::SetCurrent("English", {{"label_levelup_level", "Level {0}"}});
    engine::GameObject* effect = w.world.CreateTemplate("Stars");
    engine::GameObject* o = Child(w.world, nullptr, "LevelUp");
    // The prefab and the panel must be assigned before activation, because the notice has its own
    // copy of the effect, hidden under the panel, as soon as it is active.
    o->SetActive(false);
    auto* notice = o->AddComponent<LevelUpUI>();
    notice->levelLabel = Child(w.world, o, "Level")->AddComponent<engine::UILabel>();
    notice->panel = Child(w.world, o, "Panel");
    notice->effectPrefab = effect;
    o->SetActive(true);
    ASSERT_NE(notice->Effect(), nullptr);
    EXPECT_EQ(notice->Effect()->transform()->parent(), notice->panel->transform());
    EXPECT_FALSE(notice->Effect()->activeSelf());
    int ended = 0;
    // Closed again, so that Show itself has to open the notice and its effect.
    o->SetActive(false);
    notice->Show(7, [&] { ++ended; });
    EXPECT_EQ(notice->levelLabel->text, "Level 7");
    EXPECT_TRUE(o->activeSelf());
    EXPECT_TRUE(notice->Effect()->activeSelf());
    // Called directly in place of waiting for the animation; it runs the callback given to Show
    // and hides the notice.
    notice->OnEnd();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(o->activeSelf());

    engine::GameObject* c = Child(w.world, nullptr, "Cooldown");
    auto* cooldown = c->AddComponent<CooldownUI>();
    cooldown->timeContainer = Child(w.world, c, "Time");
    cooldown->timeLabel = Child(w.world, cooldown->timeContainer.get(), "Label")->AddComponent<engine::UILabel>();
    // Times are in milliseconds. The extra 5000 keep the remaining time above three hours even if
    // a moment passes before the label is written.
    cooldown->SetTimeWhenIsOver(GameUtilsCore::CurrentServerTime() + 3 * 3600 * 1000 + 5000);
    cooldown->UpdateTime(false);
    EXPECT_TRUE(cooldown->timeLabel->text.empty()) << "neither forced nor updating";
    cooldown->UpdateTime(true);
    EXPECT_TRUE(cooldown->timeContainer->activeSelf());
    // Just the hours are compared, since the rest depends on the clock at the moment of the call.
    EXPECT_EQ(cooldown->timeLabel->text.substr(0, 3), "03:") << cooldown->timeLabel->text;
    EXPECT_TRUE(cooldown->IsUpdatingRestTime());
    cooldown->SetTimeWhenIsOver(GameUtilsCore::CurrentServerTime() - 1);
    // Unforced, yet it takes effect this time, because the forced call above left the cooldown
    // updating. Finding the time over, it hides the container and stops updating.
    cooldown->UpdateTime(false);
    EXPECT_FALSE(cooldown->timeContainer->activeSelf());
    EXPECT_FALSE(cooldown->IsUpdatingRestTime());
}

// One cell takes several rewards in turn, so each setup also has to clear away what the one before
// it showed.
TEST(OlderRewardContainer, EachKindShowsItsIconAndNumberBadgeOrCard) {
    LegacyWorld w;
    using namespace KorvaneServer::GameData;
    // A random card's value is the id of a row here. Row 3 gives a chance to rarity 1 alone, which
    // is why the badge below becomes "rarity_1".
    korv::testing::FillTable<CraftChancesDB>({korv::testing::RowOf<CraftChanceData>(
        {{"id", 3}, {"rarity0_chance", 0}, {"rarity1_chance", 10}, {"rarity2_chance", 0}, {"rarity3_chance", 0},
         {"rarity4_chance", 0}, {"fail_chance", 0}, {"armor", -1}, {"craft_group", -2}, {"card_group", 0}})});
    CardData rage;
    rage.id = 40;
    rage.type = CardData::Type::Use;
    rage.actionType = CardData::ActionType::None;
    rage.triggerAction = CardData::ActionType::None;
    rage.armorCompatibility = {true};
    rage.craftGroup = 6;
    CardsDB::SetItems({rage});
    engine::GameObject* cardTemplate = w.world.CreateTemplate("RewardCard");
    cardTemplate->AddComponent<UIFixedRotate>();
    auto* view = cardTemplate->AddComponent<CardUI>();
    view->rageFire = Child(w.world, cardTemplate, "Fire");
    engine::GameObject* o = Child(w.world, nullptr, "Reward");
    auto* cell = o->AddComponent<RewardContainerUI>();
    cell->cardPrefab = view;
    cell->rewardText = Child(w.world, o, "Text")->AddComponent<engine::UILabel>();
    for (auto& icon : cell->rewardIcons) icon = Child(w.world, o, "Icon");
    // The first icon is the one used for random cards, and its sprite carries the rarity badge, so
    // it needs a sprite component.
    cell->rewardIcons[0]->AddComponent<engine::UISprite>();
    // For credits the value is the amount, shown as it is beside the third icon.
    cell->SetupByReward(5, static_cast<int32_t>(RewardType::Credits));
    EXPECT_TRUE(cell->rewardIcons[2]->activeSelf());
    EXPECT_EQ(cell->rewardText->text, "5");
    cell->SetupByReward(3, static_cast<int32_t>(RewardType::RandomCard));
    EXPECT_FALSE(cell->rewardIcons[2]->activeSelf());
    EXPECT_TRUE(cell->rewardIcons[0]->activeSelf());
    EXPECT_EQ(cell->rewardText->text, "?");
    EXPECT_EQ(cell->rewardIcons[0]->GetComponent<engine::UISprite>()->spriteName, "rarity_1");
    // For a specific card the value is the card's id. The cell makes a view from cardPrefab and
    // puts it under the second icon.
    cell->SetupByReward(40, static_cast<int32_t>(RewardType::SpecificCard));
    ASSERT_NE(cell->Card(), nullptr);
    EXPECT_EQ(cell->Card()->transform()->parent(), cell->rewardIcons[1]->transform());
    EXPECT_NE(cell->Card()->GetComponent<engine::UIDragScrollView>(), nullptr) << "dragging the card scrolls the list";
    EXPECT_EQ(cell->Card()->GetCard(), CardsDB::Get(40));
    EXPECT_TRUE(cell->Card()->rageFire->activeSelf());
    // The "?" left by the random card must be gone, as the card speaks for itself.
    EXPECT_TRUE(cell->rewardText->text.empty());
    cell->SetupByRewardId(123456);
    EXPECT_TRUE(cell->rewardIcons[1]->activeSelf()) << "a reward without rows changes nothing";
    // Both tables are shared by the whole program, so they are emptied for the tests that follow.
    CardsDB::SetItems({});
    CraftChancesDB::Instance().Clear();
}

// Records the ids it is told of, in order, so the tests can check both which box was clicked and
// how often.
struct BoxClicks : SkullsBoxUI::IListener {
    void OnSkullsBoxClick(int32_t boxId) override { clicked.push_back(boxId); }
    std::vector<int32_t> clicked;
};

TEST(OlderSkullsBox, TheBoxShowsItsStateAndSkullsAndItsDialogRunsItsActionOnce) {
    LegacyWorld w;
    using namespace KorvaneServer::GameData;
    // The box names two rewards, 7 and 8, and just 8 has a row in the rewards table below. The 250
    // seen in the dialog can therefore come from fake_reward_id alone.
    korv::testing::FillTable<SkullsBoxesDB>({korv::testing::RowOf<SkullsBoxData>(
        {{"id", 2}, {"skulls", 30}, {"reward_id", 7}, {"inapp_id", 0}, {"fake_reward_id", 8}})});
    korv::testing::FillTable<RewardsDB>({korv::testing::RowOf<RewardItemData>(
        {{"id", 1}, {"reward_name", "box"}, {"reward_id", 8}, {"type", 2}, {"value", 250}, {"value_max", -1}, {"probability", -1}})});
    engine::GameObject* o = Child(w.world, nullptr, "Box");
    auto* box = o->AddComponent<SkullsBoxUI>();
    box->skullsCountLabel = Child(w.world, o, "Skulls")->AddComponent<engine::UILabel>();
    // The states are found by position: Available lights index 1 and turns index 0 off.
    for (int i = 0; i < 3; ++i) box->states.emplace_back(Child(w.world, o, "State"));
    BoxClicks clicks;
    box->Init(2, &clicks);
    EXPECT_EQ(box->skullsCountLabel->text, "30");
    // Names are Roman numerals counted from one, so id 2 becomes "III".
    EXPECT_EQ(box->GetBoxName(), "III");
    box->SetState(SkullsBoxUI::SkullBoxState::Available);
    EXPECT_FALSE(box->states[0]->activeSelf());
    EXPECT_TRUE(box->states[1]->activeSelf());
    EXPECT_FALSE(box->IsLocked());
    box->OnButtonClick();
    EXPECT_EQ(clicks.clicked, (std::vector<int32_t>{2}));

    engine::GameObject* d = Child(w.world, nullptr, "BoxDialog");
    auto* dialog = d->AddComponent<SkullBoxDialog>();
    dialog->title = Child(w.world, d, "Title")->AddComponent<engine::UILabel>();
    engine::GameObject* panelObject = Child(w.world, d, "Rewards");
    auto* panel = panelObject->AddComponent<SmallRewardsPanel>();
    auto* cell = Child(w.world, panelObject, "Credits")->AddComponent<RewardUI>();
    // The value label sits under the cell's root, and the panel reaches the cell through
    // rewardsUI, which has to be filled before Show.
    cell->root = Child(w.world, cell->gameObject(), "Root");
    cell->valueLabel = Child(w.world, cell->root.get(), "Value")->AddComponent<engine::UILabel>();
    panel->rewardsUI = {cell};
    dialog->rewardsPanel = panel;
    // Hidden first, so the active check below proves that Show opened it.
    d->SetActive(false);
    int runs = 0;
    dialog->Show(*box, [&] { ++runs; }, "button_ok");
    EXPECT_TRUE(d->activeSelf());
    EXPECT_EQ(dialog->title->text, "III");
    EXPECT_EQ(cell->valueLabel->text, "250") << "the box's shown reward";
    dialog->OnButtonClick();
    // The first click runs the action and closes the dialog. The second must do nothing, or a
    // quick double press would run the action twice.
    dialog->OnButtonClick();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(d->activeSelf());

    // The listener is passed again, but with no row for 99 the box does not keep it, so the
    // recorded clicks stay at one.
    box->Init(99, &clicks);
    box->OnButtonClick();
    EXPECT_EQ(clicks.clicked.size(), 1u) << "a box the table lacks has no listener";
    SkullsBoxesDB::Instance().Clear();
    RewardsDB::Instance().Clear();
}

// Follows the roll through free scrolling, a drag, the pause after it and the way back to the
// settings.
TEST(OlderCreditsRoll, ItScrollsAFixedStepAFrameAndADragNeverTakesItBelowItsStart) {
    LegacyWorld w;
    // Outside the credits object and hidden, so it can be seen to open when the credits close.
    engine::GameObject* settings = Child(w.world, nullptr, "Settings");
    settings->SetActive(false);
    engine::GameObject* o = Child(w.world, nullptr, "Credits");
    auto* roll = o->AddComponent<CreditsUI>();
    roll->text = Child(w.world, o, "Text")->AddComponent<engine::UILabel>();
    roll->text->height = 100;
    roll->scrollSpeed = 2;
    roll->waitAfterMoving = 0.1f;
    roll->settings = settings;
    engine::Transform* text = roll->text->transform();
    for (int i = 0; i < 3; ++i) w.world.Step(0.05f);
    // Three frames at speed 2 make 6. The frames last 0.05 s and the later ones 0.02 s, yet each
    // free frame adds the same 2.
    EXPECT_EQ(text->localPosition().y, 6) << "per frame, whatever its time";
    auto& input = w.world.Service<engine::InputState>().queue;
    // The pointer is placed before the drag starts, so 300 is the height the drag is measured
    // from. The step also scrolls the text once more, to 8, which becomes the drag's starting
    // place.
    input.MoveMouse({100, 300});
    w.world.Step(0.02f);
    roll->StartMovie();
    input.MoveMouse({100, 200});
    w.world.Step(0.02f);
    // Moving down by 100 would take the text to -92, so it is held at 8. It also gains no
    // automatic 2 while dragged.
    EXPECT_EQ(text->localPosition().y, 8) << "not dragged below its start";
    input.MoveMouse({100, 340});
    w.world.Step(0.02f);
    // Measured from the start of the drag and not from the last frame: 340 - 300 = 40, and 8 + 40
    // = 48. The move cut off before leaves no trace.
    EXPECT_EQ(text->localPosition().y, 48);
    roll->EndMovie();
    EXPECT_TRUE(roll->IsFrozen());
    // Three steps are 0.06 s, still inside the 0.1 s wait. The five after them bring it to 0.16 s,
    // past its end.
    for (int i = 0; i < 3; ++i) w.world.Step(0.02f);
    EXPECT_EQ(text->localPosition().y, 48) << "frozen after the release";
    for (int i = 0; i < 5; ++i) w.world.Step(0.02f);
    EXPECT_FALSE(roll->IsFrozen());
    // A plain "greater than" is enough here, so the check does not depend on the exact frame in
    // which scrolling resumes.
    EXPECT_GT(text->localPosition().y, 48);
    input.KeyPress(engine::KeyCode::Escape);
    // The key is only queued above; the roll reacts to it in this step. Leaving also puts the text
    // back at its origin, so the next showing does not begin halfway.
    w.world.Step(0.02f);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_EQ(text->localPosition(), engine::Vector3(0, 0, 0));
}

}  // namespace
