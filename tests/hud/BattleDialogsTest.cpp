// The battle screen's small dialogs and pop-ups on their sample templates:
// the objectives dialog and its rows, the text and reward pop-ups, the PvP
// timer label, the revive offer and the two-button confirmation.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/LocalizationStore.h"
#include "core/UtilitesCore.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "hud/BigCardContainer.h"
#include "hud/CardsPanel.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GhostCardController.h"
#include "hud/TargetsPanel.h"
#include "ui/HighlightSwappers.h"
#include "engine/ui/Text.h"
#include "hud/ConfirmDialog.h"
#include "progression/DailyRewardDialog.h"
#include "hud/GameUI.h"
#include "hud/MissionObjectivesUI.h"
#include "hud/PopupMessageUI.h"
#include "hud/PvpTimerLabel.h"
#include "hud/ReviveDialogUI.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/HardwareButtonController.h"
#include "tests/hud/HudWidgetsFixture.h"
#include "progression/RewardPreviewPanels.h"
#include "progression/RewardsScreenUI.h"

namespace battle_dialogs_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::QuestEvents::QuestCondition;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

constexpr int32_t kDialogsAccountId = 77;

struct DialogsWorld : hud_test::HudWorld {
    DialogsWorld() {
        auto account = std::make_unique<AccountData>();
        account->id = kDialogsAccountId;
        account->cash = {100, 5, 3, 0, 9};
        ServerRequest::SetAccount(std::move(account));
        korv::LocalizationStore::Texts texts;
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"popup_challenge_complete", "Challenge complete!"},
                 {"dialog_text_revive_hint_campaign", "Once in this mission"},
                 {"dialog_text_revive_hint_challenges", "After every fall"},
                 {"obj_main", "Reach the gate"},
                 {"obj_cut", "Kill the boss  & his guards"},
                 {"obj_lead", "&Keep the line"},
                 {"obj_spaces", "Stay alive   "}})
            texts.Set(key, text);
        for (int i = 1; i <= 7; ++i) texts.Set("obj_" + std::to_string(i), "Challenge " + std::to_string(i));
        korv::LocalizationStore::SetCurrent("English", std::move(texts));
    }
    ~DialogsWorld() {
        korv::LocalizationStore::ResetForTests();
        ServerRequest::SetAccount(nullptr);
        RewardsScreenUI::SetInstance(nullptr);
    }
    AccountData& Account() { return *ServerRequest::account(); }

    // The sample template, made under the canvas and shown.
    template <class T>
    T* Make(const std::string& name) {
        const auto* original = engine::Resources::Load<engine::GameObject>("Prefabs/UI/" + name);
        EXPECT_NE(original, nullptr) << name;
        if (!original) return nullptr;
        engine::GameObject* made = shell.world.Instantiate(original, canvas->transform());
        T* component = made->GetComponent<T>();
        EXPECT_NE(component, nullptr) << name;
        return component;
    }

    // ---- a mission script in code ----
    QuestEvent& Add(const std::string& textKey, int32_t challengeId, bool reusable = false, bool victory = false,
                    QuestEventManager* into = nullptr) {
        QuestEventManager& target = into ? *into : script;
        auto event = std::make_unique<QuestEvent>(textKey, static_cast<int32_t>(target.GetEvents().size()), nullptr);
        event->challengeId = challengeId;
        event->isReusable = reusable;
        auto condition = std::make_unique<QuestCondition>();
        condition->SetTextId(textKey);
        event->AddCondition(std::move(condition));
        if (victory) {
            event->isShowAsObjective = true;
            auto effect = std::make_unique<QuestEffect>();
            effect->SetType(QuestEffect::Type::WinMission);
            event->AddEffect(std::move(effect));
        }
        QuestEvent& ref = *event;
        target.AddEvent(std::move(event));
        return ref;
    }
    void CompletedBefore(int32_t challengeId) {
        AccountData::ChallengeAccountData done;
        done.challengeId = challengeId;
        Account().completedChallengesData.push_back(done);
    }

    QuestEventManager script{nullptr, nullptr};
};

std::string RowText(const ObjectiveUI* row) { return row && row->_textLabel ? row->_textLabel->text() : "<none>"; }

// The HUD template holds every dialog under its dialogs root, hidden, with
// its links resolved inside its own copy.
TEST(BattleDialogs, TheHudTemplateHoldsTheDialogs) {
    DialogsWorld w;
    const auto* hud = engine::Resources::Load<engine::GameObject>("Prefabs/UI/GameUI");
    ASSERT_NE(hud, nullptr);
    const engine::Transform* dialogs = hud->transform()->Find("Dialogs");
    ASSERT_NE(dialogs, nullptr);
    const auto hidden = [&](const char* name) {
        const engine::Transform* t = dialogs->Find(name);
        EXPECT_NE(t, nullptr) << name;
        if (t) {
            EXPECT_FALSE(t->gameObject()->activeSelf()) << name;
        }
        return t ? t->gameObject() : nullptr;
    };
    const auto* objectives = hidden("MissionObjectives")->GetComponent<MissionObjectivesUI>();
    ASSERT_NE(objectives, nullptr);
    EXPECT_EQ(objectives->_optionalObjectivesGrid->transform()->parent()->parent()->parent(), objectives->transform());
    EXPECT_EQ(objectives->_objectives.size(), 6u);
    const auto* revive = hidden("ReviveDialog")->GetComponent<ReviveDialogUI>();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->_confirmButton->gameObject()->name(), "OnReviveButtonClick");
    EXPECT_TRUE(revive->_priceLabel && revive->_runesCountLabel && revive->_reviveHintLabel);
    const auto* confirm = hidden("ConfirmDialog")->GetComponent<ConfirmDialog>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->_confirmButton && confirm->_denyButton && confirm->_confirmText);
    const auto* reward = hidden("PopupRewardMessage")->GetComponent<PopupRewardMessageUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->_background->gameObject(), reward->gameObject());
    EXPECT_NE(hidden("PvpTimer")->GetComponentInChildren<PvpTimerLabel>(true), nullptr);
}

// ---- the objectives dialog ----

// Seven challenges and an array of six rows (four made, two empty): the main
// objective and the first five challenges show; the two empty elements get
// copies of the last made row under the rows' parent; six rows scroll.
TEST(MissionObjectivesUI, SevenChallengesFillSixRowsAndScroll) {
    DialogsWorld w;
    w.Add("obj_main", 100, false, true);
    for (int i = 1; i <= 7; ++i) w.Add("obj_" + std::to_string(i), 100 + i);
    auto* dialog = w.Make<MissionObjectivesUI>("MissionObjectives");
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->_objectives.size(), 6u);
    EXPECT_FALSE(dialog->_objectives[4]) << "the template leaves two elements empty";
    dialog->Show(&w.script, true);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    std::vector<std::string> shown;
    for (const auto& row : dialog->_objectives) {
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->gameObject()->activeSelf());
        EXPECT_EQ(row->transform()->parent(), dialog->_optionalObjectivesGrid->transform());
        shown.push_back(RowText(row.get()));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Reach the gate", "Challenge 1", "Challenge 2", "Challenge 3", "Challenge 4",
                                               "Challenge 5"}));
    EXPECT_TRUE(dialog->_objectives[0]->_mainMissionIcon->activeSelf());
    EXPECT_FALSE(dialog->_objectives[0]->_optionalMissionIcon->activeSelf());
    EXPECT_TRUE(dialog->_objectives[5]->_optionalMissionIcon->activeSelf());
    EXPECT_FALSE(dialog->_objectives[5]->_mainMissionIcon->activeSelf());

    // Six children of height 60: placed at (0, -0.5 * 60 * 6 - 25), 60 * 6 + 50 high.
    const engine::RectTransform* rows = dialog->_optionalObjectivesGrid.get();
    EXPECT_EQ(rows->transform()->childCount(), 6);
    EXPECT_FLOAT_EQ(rows->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(rows->anchoredPosition().y, -205);
    EXPECT_FLOAT_EQ(rows->sizeDelta().y, 410);
    EXPECT_TRUE(dialog->_objectivesScroll->enabled());

    // Refilled with fewer challenges the extra rows stay made and hide.
    QuestEventManager two{nullptr, nullptr};
    w.Add("obj_1", 101, false, false, &two);
    w.Add("obj_2", 102, false, false, &two);
    dialog->UpdateObjectives(&two, true);
    EXPECT_EQ(RowText(dialog->_objectives[0].get()), "Challenge 1") << "without a main text the challenges start at row 0";
    EXPECT_TRUE(dialog->_objectives[1]->gameObject()->activeSelf());
    for (size_t i = 2; i < 6; ++i) EXPECT_FALSE(dialog->_objectives[i]->gameObject()->activeSelf()) << i;
    EXPECT_EQ(rows->transform()->childCount(), 6);
}

// Four rows or fewer do not scroll, and the rows' parent keeps its place.
TEST(MissionObjectivesUI, FourRowsDoNotScroll) {
    DialogsWorld w;
    w.Add("obj_1", 101);
    auto* dialog = w.Make<MissionObjectivesUI>("MissionObjectives");
    ASSERT_NE(dialog, nullptr);
    const engine::Vector2 before = dialog->_optionalObjectivesGrid->anchoredPosition();
    dialog->Show(&w.script, false);
    EXPECT_EQ(dialog->_optionalObjectivesGrid->transform()->childCount(), 4);
    EXPECT_FALSE(dialog->_objectivesScroll->enabled());
    EXPECT_EQ(dialog->_optionalObjectivesGrid->anchoredPosition(), before);
    EXPECT_FALSE(dialog->_objectives[4]) << "no copy is made while the rows suffice";
}

// Completion of a challenge row and of its rewards: complete here, or
// completed by the account before, for reusable and non-reusable challenges.
TEST(MissionObjectivesUI, ChallengeRowsAreCompleteByTheirKind) {
    struct Case {
        const char* name;
        bool reusable, completeHere, completedBefore;
        bool rowComplete, rewardsComplete;
    } cases[] = {
        {"fresh", false, false, false, false, false},
        {"non-reusable done before", false, false, true, true, true},
        {"non-reusable done here", false, true, false, true, false},
        {"reusable done before only", true, false, true, false, false},
        {"reusable done here", true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogsWorld w;
        QuestEvent& event = w.Add("obj_1", 101, c.reusable);
        event._isComplete = c.completeHere;
        if (c.completedBefore) w.CompletedBefore(101);
        QuestEventManager::RewardsByKey precalc;
        RewardItemData energy;
        energy.type = KorvaneServer::GameData::RewardType::ReviveRunes;
        energy.value = 40;
        precalc.Set(101, QuestEventManager::Rows{});
        precalc[101].push_back(energy);
        w.script.SetCalculatedRewarsdForUser(kDialogsAccountId, precalc, QuestEventManager::CalculatedRewardsType::Challenges);
        auto* dialog = w.Make<MissionObjectivesUI>("MissionObjectives");
        ASSERT_NE(dialog, nullptr);
        dialog->_objectives[0]->rewardsUI.at(0)->_type = RewardElement::RewardType::ReviveRunes;
        dialog->Show(&w.script, true);
        const ObjectiveUI& row = *dialog->_objectives[0];
        EXPECT_EQ(row._optionalMissionCompleteIcon->activeSelf(), c.rowComplete);
        EXPECT_EQ(row._disabledObject->activeSelf(), !c.rowComplete);
        EXPECT_TRUE(row._optionalMissionIcon->activeSelf());
        EXPECT_TRUE(row._rewardsContainer->gameObject()->activeSelf());
        // The challenge grants no rows of its own: only complete rewards show the drawn energy.
        EXPECT_EQ(row.rewardsUI.at(0)->gameObject()->activeSelf(), c.rewardsComplete);
    }
}

// The main row takes the victory quest's rewards, complete once the account
// has its (non-reusable) challenge; a script whose main objective is not a
// victory quest leaves the main row without rewards.
TEST(MissionObjectivesUI, MainRowRewardsComeFromTheVictoryQuest) {
    {
        DialogsWorld w;
        w.Add("obj_main", 100, false, true);
        w.CompletedBefore(100);
        auto* dialog = w.Make<MissionObjectivesUI>("MissionObjectives");
        ASSERT_NE(dialog, nullptr);
        dialog->Show(&w.script, true);
        const ObjectiveUI& main = *dialog->_objectives[0];
        EXPECT_EQ(RowText(&main), "Reach the gate");
        EXPECT_TRUE(main._mainMissionIcon->activeSelf()) << "the main row itself shows as not complete";
        EXPECT_TRUE(main._rewardsContainer->gameObject()->activeSelf());
        EXPECT_FALSE(main.rewardsUI.at(0)->gameObject()->activeSelf()) << "the victory quest grants no rows";
        EXPECT_FALSE(dialog->_objectives[1]->gameObject()->activeSelf()) << "the victory quest is no challenge row";
    }
    {
        DialogsWorld w;
        QuestEvent& objective = w.Add("obj_main", 0);
        objective.isShowAsObjective = true;
        w.Add("obj_1", 101);
        auto* dialog = w.Make<MissionObjectivesUI>("MissionObjectives");
        ASSERT_NE(dialog, nullptr);
        dialog->Show(&w.script, true);
        const ObjectiveUI& main = *dialog->_objectives[0];
        EXPECT_EQ(RowText(&main), "Reach the gate");
        EXPECT_FALSE(main._rewardsContainer->gameObject()->activeSelf());
        EXPECT_EQ(RowText(dialog->_objectives[1].get()), "Challenge 1");
    }
}

// Localised row texts are cut before an '&' that is not the first character
// and lose their trailing spaces; without localisation the text stays as given.
TEST(ObjectiveUI, LocalisedTextIsCutAtTheAmpersand) {
    struct Case {
        const char* text;
        bool localize;
        const char* shown;
    } cases[] = {{"obj_cut", true, "Kill the boss"},
                 {"obj_lead", true, "&Keep the line"},
                 {"obj_spaces", true, "Stay alive"},
                 {"Kill the boss  & his guards", false, "Kill the boss  & his guards"}};
    DialogsWorld w;
    auto* dialog = w.Make<MissionObjectivesUI>("MissionObjectives");
    ASSERT_NE(dialog, nullptr);
    ObjectiveUI& row = *dialog->_objectives[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        row.Setup(c.text, false, true, c.localize);
        EXPECT_EQ(RowText(&row), c.shown);
    }
    // The complete colour, then the normal one.
    EXPECT_EQ(row._textLabel->color, row.completeWidgetsColors.at(0).color);
    row.Setup("obj_1", false, false, true);
    EXPECT_EQ(row._textLabel->color, row.widgetColors.at(0).color);
}

// The back key closes the dialog once and leaves the battle screen's input
// lock alone; the close button's Hide clears the lock and leaves the back key
// too, so the next press goes on.
TEST(MissionObjectivesUI, BackKeyAndHide) {
    DialogsWorld w;
    w.Add("obj_1", 101);
    auto* gameUI = w.Child("Hud")->AddComponent<korv::client::GameUI>();
    auto* dialog = w.Make<MissionObjectivesUI>("MissionObjectives");
    ASSERT_NE(dialog, nullptr);
    HardwareButtonController* router = HardwareButtonController::Instance();
    const int before = router->backActionCount();
    gameUI->SetIsInputLocked(true);
    dialog->Show(&w.script, true);
    dialog->Show(&w.script, true);
    EXPECT_EQ(router->backActionCount(), before + 1) << "listed once";
    EXPECT_TRUE(router->HandleEscapeEvent());
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(router->backActionCount(), before);
    EXPECT_TRUE(gameUI->IsInputLocked()) << "the back key keeps the lock";

    dialog->Show(&w.script, true);
    EXPECT_EQ(router->backActionCount(), before + 1);
    engine::Transform* hide = dialog->transform()->Find("Window/Hide");
    ASSERT_NE(hide, nullptr);
    hide->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(router->backActionCount(), before) << "a closed dialog leaves no back action behind";
    EXPECT_FALSE(gameUI->IsInputLocked());
    dialog->Show(nullptr, true);
    EXPECT_FALSE(dialog->gameObject()->activeSelf()) << "nothing without a script";
}

// ---- pop-ups ----

// Shown twice within 1.5 s of real time (the game paused), the pop-up stays
// up 1.5 s after the second show.
TEST(PopupMessageUI, ASecondShowRestartsTheCloseDelay) {
    DialogsWorld w;
    auto* popup = w.Make<PopupMessageUI>("PopupMessage");
    ASSERT_NE(popup, nullptr);
    engine::Time::SetTimeScale(0);
    popup->ShowDialog(true, "", true);
    EXPECT_EQ(popup->_textLabel->text(), "Challenge complete!");
    w.Frames(25, 0.04f);  // 1.0 s
    popup->ShowDialog(false, "+1 revive rune", true);
    EXPECT_EQ(popup->_textLabel->text(), "+1 revive rune");
    w.Frames(36, 0.04f);  // 1.44 s after the second show
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    w.Frames(3, 0.04f);  // 1.56 s
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popup->IsClosing());
    engine::Time::SetTimeScale(1);

    // Without auto-hide it stays; under a hidden parent an auto-hiding one hides at once.
    popup->ShowDialog(true, "popup_challenge_complete", false);
    w.Frames(60, 0.04f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    popup->Close(true);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    engine::GameObject* hidden = w.Child("Hidden");
    hidden->SetActive(false);
    popup->transform()->SetParent(hidden->transform(), false);
    popup->ShowDialog(true, "", true);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popup->IsClosing());
}

// The reward pop-up opens the scene's rewards screen with the list and title,
// and hides when the screen closes (its background tap closes the screen).
TEST(PopupRewardMessageUI, HidesWhenTheRewardsScreenCloses) {
    DialogsWorld w;
    auto* screen = w.Child("Rewards")->AddComponent<RewardsScreenUI>();
    RewardsScreenUI::SetInstance(screen);
    auto* popup = w.Make<PopupRewardMessageUI>("PopupRewardMessage");
    ASSERT_NE(popup, nullptr);
    popup->ShowDialog(true, "", false);
    EXPECT_EQ(popup->_textLabel->text(), "Challenge complete!");
    RewardItemData gold;
    gold.value = 3;
    const std::vector<RewardItemData> rewards{gold};
    popup->ShowRewards(rewards, "label_promo_rewards_cash");
    EXPECT_TRUE(screen->IsShown());
    EXPECT_TRUE(screen->IsSubscribed(popup));
    w.Frames(120, 0.04f);
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "it waits for the rewards screen";

    popup->_background->onClick.Invoke();
    EXPECT_FALSE(screen->IsShown());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(screen->IsSubscribed(popup));
}

// ---- the PvP timer, the revive offer, the confirmation ----

TEST(PvpTimerLabel, TakesTheAlarmOrTheMainColour) {
    DialogsWorld w;
    auto* panel = w.Make<engine::Transform>("PvpTimer");
    ASSERT_NE(panel, nullptr);
    auto* timer = panel->gameObject()->GetComponentInChildren<PvpTimerLabel>(true);
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(timer->_mainColor, timer->_alarmColor);
    timer->SetTimer("00:07");
    EXPECT_EQ(timer->_timerText->text(), "00:07");
    for (bool alarm : {true, false, true}) {
        timer->SetColor(alarm);
        EXPECT_EQ(timer->_timerText->color, alarm ? timer->_alarmColor : timer->_mainColor) << alarm;
    }
}

// The revive offer shows its price (one revive rune), the player's runes and
// the hint of its kind, and is listed with the back key, which closes it.
TEST(ReviveDialogUI, ShowsCostRunesAndTheHintOfItsKind) {
    struct Case {
        bool singleUse;
        const char* hint;
    } cases[] = {{true, "Once in this mission"}, {false, "After every fall"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        DialogsWorld w;
        auto* dialog = w.Make<ReviveDialogUI>("ReviveDialog");
        ASSERT_NE(dialog, nullptr);
        HardwareButtonController* router = HardwareButtonController::Instance();
        dialog->Show(c.singleUse);
        EXPECT_TRUE(dialog->gameObject()->activeSelf());
        EXPECT_EQ(dialog->_priceLabel->text(), UtilitesCore::CashToString(1, 2));
        EXPECT_EQ(dialog->_runesCountLabel->text(), "3");
        EXPECT_EQ(dialog->_reviveHintLabel->text(), c.hint);
        EXPECT_EQ(router->popupCount(), 1);
        EXPECT_TRUE(router->HandleEscapeEvent());
        EXPECT_FALSE(dialog->gameObject()->activeSelf());
    }
}

// The confirmation hands its taps to the set actions, shows the texts as
// given and never hides itself.
TEST(ConfirmDialog, HandsTheTapsOnAndStaysUp) {
    DialogsWorld w;
    auto* dialog = w.Make<ConfirmDialog>("ConfirmDialog");
    ASSERT_NE(dialog, nullptr);
    dialog->_confirmButton->onClick.Invoke();  // nothing set yet: nothing happens
    dialog->gameObject()->SetActive(true);
    std::vector<std::string> calls;
    dialog->SetupConfirmDialog([&] { calls.push_back("confirm"); }, [&] { calls.push_back("deny"); }, "Drop these cards?",
                               "Drop", "popup_challenge_complete");
    EXPECT_EQ(dialog->_confirmText->text(), "Drop these cards?");
    EXPECT_EQ(dialog->_confirmButtonText->text(), "Drop");
    EXPECT_EQ(dialog->_denyButtonText->text(), "popup_challenge_complete") << "shown unchanged";
    dialog->_confirmButton->onClick.Invoke();
    dialog->_denyButton->onClick.Invoke();
    dialog->OnConfirmClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "deny", "confirm"}));
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    dialog->SetupConfirmDialog([&] { calls.push_back("equip"); }, nullptr, "", "", "");
    dialog->OnConfirmClick();
    dialog->OnDenyClick();
    EXPECT_EQ(calls.back(), "equip");
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
}

// Opened from the battle screen, the daily-reward dialog unlocks its input
// when it closes; opened from the lobby it touches no lock.
TEST(DailyRewardDialog, ClosingUnlocksTheBattleScreenItWasOpenedFor) {
    DialogsWorld w;
    auto* gameUI = w.Child("Hud")->AddComponent<korv::client::GameUI>();
    auto* dialog = w.Child("Daily")->AddComponent<DailyRewardDialog>();
    gameUI->SetLockInput(true);
    dialog->Activate(nullptr);
    dialog->Close();
    EXPECT_TRUE(gameUI->IsInputLocked());
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    dialog->gameObject()->SetActive(true);
    dialog->Activate(gameUI);
    EXPECT_EQ(dialog->ActivatedFor(), gameUI);
    dialog->Close();
    EXPECT_FALSE(gameUI->IsInputLocked());
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

}  // namespace battle_dialogs_test
