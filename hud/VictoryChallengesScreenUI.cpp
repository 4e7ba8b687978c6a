/*
 * Runs the after-mission screen as a state machine: Init builds the challenge rows, keeps a copy
 * of the account's balance and takes the mission's cash out of the account, and an accepted
 * Continue moves the state on. Meanwhile the rows pay cash back one at a time, as the end of one
 * row's completion animation asks for the next. Continue writes the kept balance back, so the
 * payout only matters to what the cash panel shows. Init leaves the screen hidden or shown as it
 * found it.
 */
#include "hud/VictoryChallengesScreenUI.h"

#include <exception>
#include <utility>

#include "account/AccountData.h"
#include "account/CashOperationType.h"
#include "account/SessionAccount.h"
#include "battle/GameLogic.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/UtilitesCore.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/EndGameScreens.h"
#include "hud/VictoryChallengeUI.h"
#include "lobby/Frame.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/mission/UtilitesMission.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/SmoothValue.h"
#include "shell/UtilitesScene.h"
#include "ui/ShowHideUI.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;

namespace {

void AfterMissionShown(engine::GameObject* object, bool shown) {
    if (object) UIUtils::SetActive(object, shown);
}

void AfterMissionTutorialStart(const std::string& key) {
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnTutorialStart(key);
}

void AfterMissionTutorialComplete(const std::string& key) {
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnTutorialComplete(key);
}

}  // namespace

void VictoryChallengesScreenUI::RegisterType() {
    using V = VictoryChallengesScreenUI;
    // The strings are the names under which fields and messages are registered, so they must stay
    // the same when a member is renamed. Messages reach the payout through
    // OnChallengeAppearFinished.
    engine::ComponentTypes::Register<V>("VictoryChallengesScreenUI")
        .Field("_frame", &V::_frame)
        .Field("_challengePrefab", &V::_challengePrefab)
        .Field("_challengesParent", &V::_challengesParent)
        .Field("challengeAppearDelayIncrement", &V::challengeAppearDelayIncrement)
        .Field("challengeAppearDelayOpen", &V::challengeAppearDelayOpen)
        .Field("_xpSkullProgressController", &V::_xpSkullProgressController)
        .Field("_levelLabel", &V::_levelLabel)
        .Field("_cardPrefab", &V::_cardPrefab)
        .Field("_cardsWindow", &V::_cardsWindow)
        .Field("cardsGrid", &V::cardsGrid)
        .Field("_cardsNumLabel", &V::_cardsNumLabel)
        .Field("_skullsTutorial", &V::_skullsTutorial)
        .Field("_fadePanel", &V::_fadePanel)
        .Message("OnContinueClick", &V::OnContinueClick)
        .Message("OnFrameAnimationFinished", &V::OnFrameAnimationFinished)
        .Message("OnChallengeAppearFinished", &V::OnChallengeAppearFinished)
        .Message("OnChallengeAppearPartialComplete", &V::OnChallengeAppearPartialComplete)
        .Message("OnLevelUpAnimEnd", &V::OnLevelUpAnimEnd);
}

void VictoryChallengesScreenUI::OnEnable() {
    if (Frame* frame = _frame.get()) AfterMissionShown(frame->gameObject(), true);
}

void VictoryChallengesScreenUI::OnDestroy() {
    if (Frame* frame = _frame.get(); frame && _frameAnimationListener)
        frame->RemoveOnAnimationFinished(_frameAnimationListener);
}

void VictoryChallengesScreenUI::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnContinueClick();
}

void VictoryChallengesScreenUI::Show() {
    UIUtils::SetActive(gameObject(), true);
    if (Frame* frame = _frame.get()) UIUtils::SetActive(frame->gameObject(), true, true);
    if (korv::client::GameLogic* logic = korv::client::GameLogic::Get()) logic->SetUnitsStatsVisible(false);
}

bool VictoryChallengesScreenUI::IsShown() const { return gameObject()->activeInHierarchy(); }

void VictoryChallengesScreenUI::ConnectFrame() {
    Frame* frame = _frame.get();
    // Init may run again, and a second listener on the right button would make one click count as
    // two Continues, passing over a card step. Without a frame the flag stays false, so a later
    // Init can still connect.
    if (!frame || _frameConnected) return;
    _frameConnected = true;
    if (engine::Button* left = frame->LeftButton()) AfterMissionShown(left->gameObject(), false);
    if (engine::Button* right = frame->RightButton()) {
        const Ref<VictoryChallengesScreenUI> self(this);
        right->onClick.AddListener([self] {
            if (VictoryChallengesScreenUI* screen = self.get()) screen->OnContinueClick();
        });
    }
    const Ref<VictoryChallengesScreenUI> self(this);
    _frameAnimationListener = frame->AddOnAnimationFinished([self] {
        if (VictoryChallengesScreenUI* screen = self.get()) screen->OnFrameAnimationFinished();
    });
}

void VictoryChallengesScreenUI::Init(const QuestEventManager* questEventManager, bool isMainMission) {
    _questEventManager = questEventManager;
    _isMainMission = isMainMission;
    AccountData* account = SessionAccount::Get();

    const bool wasShown = gameObject()->activeSelf();
    gameObject()->SetActive(true);

    ConnectFrame();
    if (Frame* frame = _frame.get()) {
        if (engine::Button* left = frame->LeftButton()) AfterMissionShown(left->gameObject(), false);
        frame->ShowCashPanel();
        frame->SetShopButtonVisible(false);
    }

    _challenges.clear();
    _rows.clear();
    _isAnyCompletedNow = false;
    if (questEventManager && account && _challengePrefab && _challengesParent) {
        const Ref<VictoryChallengesScreenUI> self(this);
        for (const auto* event : UtilitesMission::GrabQuestEventsWithChallenges(*questEventManager, *account, true)) {
            VictoryChallengeUI* row = engine::World::Current().Instantiate(_challengePrefab.get());
            UtilitesScene::ParentTo(row->gameObject(), _challengesParent.get());
            row->gameObject()->SetActive(true);
            row->Init(questEventManager, event, isMainMission, [self] {
                if (VictoryChallengesScreenUI* screen = self.get()) screen->OnChallengeAnimationFinished();
            });
            // Both lists get the same rows: the payout pops _challenges until it is empty, while
            // _rows keeps them all for Rows().
            _challenges.emplace_back(row);
            _rows.emplace_back(row);
            if (row->isCompleteNow) _isAnyCompletedNow = true;
        }
    }

    if (engine::RectTransform* parent = _challengesParent.get()) {
        const auto* templateRect =
            _challengePrefab ? dynamic_cast<const engine::RectTransform*>(_challengePrefab->transform()) : nullptr;
        const float h = templateRect ? templateRect->rect().height : 0.0f;
        const float n = static_cast<float>(parent->childCount());
        // The height is that of all children plus 50, and y is minus half of it: three rows of 100
        // give 350 and -175. Without a usable template the row height is 0, which leaves 50 and
        // -25.
        parent->SetAnchoredPosition({0, -(h * n * 0.5f) - 25});
        parent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h * n + 50);
    }

    if (engine::Text* level = _levelLabel.get()) {
        int32_t armorLevel = 0;
        if (account) {
            const size_t armor = static_cast<size_t>(account->selectedArmor);
            // A negative selectedArmor turns into a huge size_t and fails this check like an index
            // past the end, so the label shows level 0.
            if (armor < account->armorLevels.size()) armorLevel = account->armorLevels[armor];
        }
        level->SetText(LocalizationUtils::LocalizeText("label_victory_level", {armorLevel}));
    }

    // OnEnable shows the frame when the screen becomes active, so hiding the screen alone could
    // leave the frame visible.
    if (!wasShown) {
        gameObject()->SetActive(false);
        if (Frame* frame = _frame.get()) frame->gameObject()->SetActive(false);
    }

    if (engine::RectTransform* parent = _challengesParent.get()) {
        parent->gameObject()->SetActive(false);
        if (!_challenges.empty()) parent->gameObject()->SetActive(true);
    }

    // Counting from 1 gives even the first row a delay. With the default steps row 1 gets 0.05 and
    // 0.25 seconds, row 3 gets 0.15 and 0.75.
    int k = 1;
    for (const Ref<VictoryChallengeUI>& row : _challenges) {
        row->SetAppearDelay(static_cast<float>(k) * challengeAppearDelayIncrement);
        row->SetAppearSecondDelay(static_cast<float>(k) * challengeAppearDelayOpen);
        row->StartAppearAnimation();
        ++k;
    }

    _accountCash.clear();
    if (account) {
        // This copy has the reward already in it, so it must be taken before the charge below.
        // With 500 in the account and a reward of 120 the panel starts at 380, the rows add their
        // shares, and Continue sets 500 whatever they added up to.
        _accountCash = account->cash;
        const auto& reward = questEventManager ? questEventManager->GetReward() : std::nullopt;
        if (reward && reward->cash) {
            // The panel starts from the balance before the mission.
            try {
                account->ChargeCash(*reward->cash, false);
            } catch (const std::exception& e) {
                Log::Error("After-mission screen: the mission's cash reward is not in the account, shown as is: " +
                           std::string(e.what()));
                // Undoes whatever part of the charge was made before the exception. The rows' cash
                // then comes on top of the full balance until Continue resets it.
                account->SetCash(_accountCash);
            }
        }
    }
    RefreshCash();
    _state = VictoryChallengesScreenState::Challenges;
}

void VictoryChallengesScreenUI::RefreshCash() {
    if (Frame* frame = _frame.get()) frame->UpdateCash();
}

void VictoryChallengesScreenUI::OnFrameAnimationFinished() {
    if (engine::RectTransform* parent = _challengesParent.get()) parent->gameObject()->SetActive(true);
}

void VictoryChallengesScreenUI::OnLevelUpAnimEnd() {
    if (SmoothValue* progress = _xpSkullProgressController.get()) progress->SetEnabled(true);
}

// ---- paying out the challenges ----

void VictoryChallengesScreenUI::OnChallengeAnimationFinished() {
    while (!_challenges.empty() && !(_challenges.front() && _challenges.front()->isCompleteNow)) _challenges.pop_front();
    // Rows not completed in this battle, and rows that no longer exist, are gone from the front by
    // now. With rows A, B and C, of which B and C were completed now, the first call pays B, the
    // second C, and the third finds the queue empty and ends the payout.
    if (!_challenges.empty()) {
        const Ref<VictoryChallengeUI> row = _challenges.front();
        // Taken off before its animation starts, since the end of that animation calls this method
        // again and would pay the same row twice. The Ref is copied first because pop_front
        // destroys the element.
        _challenges.pop_front();
        if (_questEventManager && row->questEvent)
            if (const auto cash = _questEventManager->GetCashRewardForQuestEvent(*row->questEvent))
                if (AccountData* account = SessionAccount::Get()) {
                    account->AddCash(std::vector<int32_t>(cash->begin(), cash->end()),
                                     KorvaneServer::GameData::CashOperationType::CompleteMission, -1);
                    RefreshCash();
                }
        row->StartCompleteAnimation();
        return;
    }
    if (SmoothValue* progress = _xpSkullProgressController.get()) progress->SetEnabled(true);
    if (NeedCompleteTutorial(SKULLS_TUTORIAL_ID)) {
        AfterMissionShown(_skullsTutorial.get(), true);
        AfterMissionTutorialStart(GetTutorialMessage(SKULLS_TUTORIAL_ID));
        // Online play drops the flag now, so a further call does not open the tutorial again;
        // offline it stays set until the fade ends. OnContinueClick can still close the tutorial,
        // as it looks at the object first.
        if (!ServerRequest::isOfflinePlay) ServerRequest::isTutorial = false;
    }
}

// Without a row completed in this battle this is false, so Continue is not held up by the skulls
// tutorial. _isAnyCompletedNow covers the whole set of rows and does not change as they are paid.
bool VictoryChallengesScreenUI::NeedCompleteTutorial(const std::string& id) const {
    return ServerRequest::isTutorial && !UtilitesCore::IsTutorialComplete(id) && _isAnyCompletedNow;
}

// ---- the steps ----

void VictoryChallengesScreenUI::OnCardClick(CardUI*) { OnContinueClick(); }

void VictoryChallengesScreenUI::OnContinueClick() {
    // While the skulls tutorial is open a Continue only closes it and stores its completion; the
    // state stays, so it takes another Continue to reach the cards.
    if (engine::GameObject* tutorial = _skullsTutorial.get(); tutorial && tutorial->activeSelf()) {
        AfterMissionShown(tutorial, false);
        AfterMissionTutorialComplete(GetTutorialMessage(SKULLS_TUTORIAL_ID));
        AfterMissionTutorialStart(GetTutorialMessage(CHALLENGES_TUTORIAL_ID));
        UtilitesCore::SetTutorialComplete(SKULLS_TUTORIAL_ID, true);
        AnalyticsHelper::OnVictoryScreenClick("Skulls_Tutor");
        return;
    }
    // The tutorial is due but not open yet, as while rows are still being paid. The click is
    // dropped, since moving on would skip the tutorial.
    if (NeedCompleteTutorial(SKULLS_TUTORIAL_ID)) {
        AnalyticsHelper::OnVictoryScreenClick("Empty_Click");
        return;
    }
    // Runs on each accepted Continue, so cash that a late row adds between two clicks is
    // overwritten too. An empty copy means Init had no balance to keep, and the account is left
    // alone.
    if (AccountData* account = SessionAccount::Get(); account && !_accountCash.empty()) account->SetCash(_accountCash);

    switch (_state) {
        case VictoryChallengesScreenState::Challenges:
            _rewardCards.clear();
            _randomRewardCards.clear();
            // One call fills both lists; the random cards wait for the next step. Without a
            // manager both stay empty and a single Continue runs through to the exit.
            if (_questEventManager) _questEventManager->GetRewardCards(_rewardCards, _randomRewardCards);
            // Must be set before InitCardsScreen, which calls OnContinueClick again when there are
            // no cards: with the old state that call would enter this case again without end.
            _state = VictoryChallengesScreenState::Cards;
            InitCardsScreen(_rewardCards, false);
            if (!UtilitesCore::IsTutorialComplete(CHALLENGES_TUTORIAL_ID)) {
                AfterMissionTutorialComplete(GetTutorialMessage(CHALLENGES_TUTORIAL_ID));
                AfterMissionTutorialStart(GetTutorialMessage(CARDS_TUTORIAL_ID));
                UtilitesCore::SetTutorialComplete(CHALLENGES_TUTORIAL_ID, true);
            }
            AnalyticsHelper::OnVictoryScreenClick("Close_Challenges");
            break;
        case VictoryChallengesScreenState::Cards:
            _state = VictoryChallengesScreenState::SpecialCards;
            InitCardsScreen(_randomRewardCards, true);
            if (!UtilitesCore::IsTutorialComplete(CARDS_TUTORIAL_ID)) {
                AfterMissionTutorialComplete(GetTutorialMessage(CARDS_TUTORIAL_ID));
                UtilitesCore::SetTutorialComplete(CARDS_TUTORIAL_ID, true);
            }
            AnalyticsHelper::OnVictoryScreenClick("Close_Cards");
            break;
        case VictoryChallengesScreenState::SpecialCards:
        case VictoryChallengesScreenState::Exit:
            _state = VictoryChallengesScreenState::Exit;
            if (ShowHideWithCallbackUI* fade = _fadePanel.get()) {
                const Ref<VictoryChallengesScreenUI> self(this);
                fade->SetCallback([self] {
                    if (VictoryChallengesScreenUI* screen = self.get()) screen->OnFadeAnimationFinished();
                }, true);
                UIUtils::SetActive(fade->gameObject(), true, true);
            } else {
                OnFadeAnimationFinished();
            }
            break;
    }
}

void VictoryChallengesScreenUI::InitCardsScreen(const std::vector<const CardData*>& cards, bool isSpecial) {
    if (cards.empty()) {
        OnContinueClick();
        return;
    }
    if (engine::RectTransform* parent = _challengesParent.get()) parent->gameObject()->SetActive(false);
    AfterMissionShown(_cardsWindow.get(), true);

    KillCardsGrid(cardsGrid.get());
    rewardCardsVisual.clear();
    _cardRecords.clear();
    float revealTime = REVEAL_TIME_STEP;
    const Ref<VictoryChallengesScreenUI> self(this);
    for (const CardData* card : cards) {
        if (!_cardPrefab) break;
        CardUI* view = engine::World::Current().Instantiate(_cardPrefab.get());
        UtilitesScene::ParentTo(view->gameObject(), cardsGrid ? cardsGrid.get() : transform());
        view->gameObject()->SetActive(true);
        view->SetCard(card, true, true);
        view->SetListener(this);
        rewardCardsVisual.emplace_back(view);
        // What a one-by-one reveal would use; every card of a step shows at once.
        _cardRecords.emplace_back(view, isSpecial, revealTime, [self] {
            if (VictoryChallengesScreenUI* screen = self.get()) screen->OnCardAnimationFinished();
        });
        // Raised after the record is made: three special cards get 0.5, 1.0 and 1.5, while
        // ordinary cards all get 0.5.
        if (isSpecial) revealTime += REVEAL_TIME_STEP;
    }
    if (engine::Text* label = _cardsNumLabel.get())
        label->SetText(LocalizationUtils::LocalizeText("label_victory_receive_cards", {static_cast<int32_t>(cards.size())}));
    OnCardAnimationFinished();
}

void VictoryChallengesScreenUI::OnCardAnimationFinished() {
    if (_cards.empty()) return;
    RewardCardData next = std::move(_cards.front());
    _cards.pop_front();
    if (CardUI* card = next.Card.get()) card->gameObject()->SetActive(true);
}

void VictoryChallengesScreenUI::KillCardsGrid(engine::Transform* parent) {
    if (!parent) return;
    // The children are collected first, because detaching one while walking by index would shift
    // the rest and leave some out. Detaching before Destroy empties the grid at once, so new cards
    // do not share it with old ones.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i)->gameObject());
    for (engine::GameObject* child : children) {
        child->transform()->SetParent(nullptr);
        engine::World::Current().Destroy(child);
    }
}

// ---- leaving ----

void VictoryChallengesScreenUI::OnFadeAnimationFinished() {
    AnalyticsHelper::OnVictoryScreenClick("Leave_Level");
    if (Frame* frame = _frame.get()) AfterMissionShown(frame->gameObject(), false);
    // The flag is static and outlives the screen, so it is cleared before the level is left; after
    // an offline tutorial it is still set at this point.
    ServerRequest::isTutorial = false;
    LeaveLevel();
}

void VictoryChallengesScreenUI::LeaveLevel() {
    if (ServerRequest::isPlayingFromLobby)
        EndScreenLeaveButtons::Exit(*this);
    else
        EndScreenLeaveButtons::Restart(*this);
}

}  // namespace KorvaneCommon::UI
