/*
 * Runs the end of a battle: it lists the rewards, counts the PvP rating to its new value, and
 * leads the player through further reward screens out of the level. Init prepares everything and
 * picks the campaign or PvP widgets, which later methods reach through a few member pointers. The
 * continue button appears at once or after the rating animation. From there the victory screen may
 * first ask the server for alternative rewards; otherwise ContinueAfterRewards presents won units
 * and LeaveLevel exits or restarts. Callbacks that can arrive late hold a Ref and check it, since
 * the screen may be gone by then.
 */
#include "hud/EndGameScreenUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/SessionAccount.h"
#include "battle/GameLogic.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "data/tables/CardsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/AltRewardPanels.h"
#include "hud/CardUI.h"
#include "hud/EndGameScreens.h"
#include "progression/RewardContainerUI.h"
#include "progression/UnitRewardScreenUI.h"
#include "protocol/messages/responses/CheckAlterRewardResponse.h"
#include "protocol/messages/responses/GetAlterRewardsResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/SmoothValue.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::RewardType;

namespace {

// Both overloads accept null, so callers can pass unlinked scene references without checking them
// first.
void SetShown(engine::Component* component, bool shown) {
    if (component) UIUtils::SetActive(component->gameObject(), shown);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) UIUtils::SetActive(object, shown);
}

// The rating and its change are written rounded to the nearest whole number, halves to even.
int32_t EndScreenRounded(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

// The victory and defeat screens call this before they register themselves, since each names this
// type as its base.
void EndGameScreenUI::RegisterBaseType() {
    using T = EndGameScreenUI;
    engine::ComponentTypes::Register<T>("EndGameScreenUI")
        .Field("_rewardContainers", &T::_rewardContainers)
        .Field("_rewardsContainer", &T::_rewardsContainer)
        .Field("_scrollRect", &T::_scrollRect)
        .Field("_unitRewardScreen", &T::_unitRewardScreen)
        .Field("_nextButton", &T::_nextButton)
        .Field("_missiontContinueText", &T::_missiontContinueText)
        .Field("_campaignObjects", &T::_campaignObjects)
        .Field("_pvpObjects", &T::_pvpObjects)
        .Field("_noMissionRewardLable", &T::_noMissionRewardLable)
        .Field("_pvpRewardContainers", &T::_pvpRewardContainers)
        .Field("_pvpRewardsContainer", &T::_pvpRewardsContainer)
        .Field("_pvpRatingConfig", &T::_pvpRatingConfig)
        .Field("_leagueIcon", &T::_leagueIcon)
        .Field("_deltaRatingLable", &T::_deltaRatingLable)
        .Field("_ratingLable", &T::_ratingLable)
        .Field("_ratingSmoothValue", &T::_ratingSmoothValue)
        .Field("_deltaRatingSmoothValue", &T::_deltaRatingSmoothValue)
        .Field("_noPvpRewardLable", &T::_noPvpRewardLable)
        .Field("_pvpContinueText", &T::_pvpContinueText)
        .Field("_leagueIncreaseEffect", &T::_leagueIncreaseEffect)
        .Field("_leagueDecreaseEffect", &T::_leagueDecreaseEffect);
}

void EndGameScreenUI::Awake() {
    EndScreenLeaveButtons::Bind(*this);
    if (engine::GameObject* next = _nextButton.get())
        if (auto* button = next->GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnEndClick(); });
}

// The reactions sit in the counter's event, not in the screen, so they are taken out here by their
// handles; an empty handle means none was added.
void EndGameScreenUI::OnDestroy() {
    if (SmoothValue* rating = _ratingSmoothValue.get()) {
        if (_continueReaction) rating->OnTargetValueReached.Remove(_continueReaction);
        if (_leagueReaction) rating->OnTargetValueReached.Remove(_leagueReaction);
    }
    // Only a screen that showed its rewards listens to the rewards screen.
    RewardsScreenUI* rewards = RewardsScreenUI::Instance();
    if (rewards && rewards->IsSubscribed(this)) rewards->Unsubscribe(this);
}

// The order matters. State and cells are reset first, then the mode picks its widgets, and
// SetupReward comes last because it fills the chosen pool and label. If both flags are set, the
// PvP choice replaces the campaign one.
void EndGameScreenUI::Init(const QuestEventManager* questEventManager, bool isCampaign, bool isPvp) {
    for (const Ref<engine::GameObject>& object : _campaignObjects) SetShown(object.get(), isCampaign);
    for (const Ref<engine::GameObject>& object : _pvpObjects) SetShown(object.get(), isPvp);
    SetShown(_nextButton.get(), false);
    SetShown(_missiontContinueText.get(), false);
    SetShown(_pvpContinueText.get(), false);

    _account = SessionAccount::Get();
    _questEventManager = questEventManager;
    _reward = questEventManager ? questEventManager->GetReward() : std::nullopt;
    _isCampaign = isCampaign;
    _isPvp = isPvp;
    // Cells are handed out again from the first one, so those made by an earlier Init are reused.
    _currentContainerIndex = 0;
    // Left null when neither mode is set; AddCell and SetupReward check for that and add no cells
    // or text.
    _currentRewardContainers = nullptr;
    _curremtRewardsContent = nullptr;
    _noRewardLable = nullptr;
    _continueText = nullptr;
    for (auto* pool : {&_rewardContainers, &_pvpRewardContainers})
        for (const Ref<RewardContainerUI>& cell : *pool) SetShown(cell.get(), false);

    if (isCampaign) {
        _currentRewardContainers = &_rewardContainers;
        _curremtRewardsContent = _rewardsContainer.get();
        _noRewardLable = _noMissionRewardLable.get();
        _continueText = _missiontContinueText.get();
        // A campaign has no rating to count, so the player can go on immediately.
        ShowContinue();
    }
    if (isPvp) {
        _currentRewardContainers = &_pvpRewardContainers;
        _curremtRewardsContent = _pvpRewardsContainer.get();
        _noRewardLable = _noPvpRewardLable.get();
        _continueText = _pvpContinueText.get();
        // The format texts have to be ready before UpdateRating, because the rating labels are
        // written through them.
        if (const PvpRatingConfig* config = _pvpRatingConfig.get()) {
            _deltaRatingText = LocalizationUtils::LocalizeText(config->TextKeys().EndMatchDeltaRatingTextKey());
            _ratingText = LocalizationUtils::LocalizeText(config->TextKeys().EndMatchRatingTextKey());
        }
        // Decides whether the change can be animated; UpdateRating reads that decision right
        // after.
        SetupOldPvpData();
        UpdateRating();
    }
    SetupReward(isCampaign);
    // Centres the list horizontally and keeps its vertical position.
    if (engine::ScrollRect* scroll = _scrollRect.get())
        scroll->SetNormalizedPosition({0.5f, scroll->verticalNormalizedPosition()});
}

void EndGameScreenUI::Show() { UIUtils::SetActive(gameObject(), true); }

bool EndGameScreenUI::IsShown() const { return gameObject()->activeInHierarchy(); }

bool EndGameScreenUI::IsContinueShown() const {
    const engine::GameObject* next = _nextButton.get();
    return next && next->activeInHierarchy();
}

void EndGameScreenUI::OnRestartClick() { EndScreenLeaveButtons::Restart(*this); }
void EndGameScreenUI::OnExitClick() { EndScreenLeaveButtons::Exit(*this); }

// ---- the rewards ----

void EndGameScreenUI::SetupReward(bool isCampaign) {
    // Stays true without a reward or with one whose lists are all empty or zero, which is what
    // brings up the no-reward label.
    bool nothingListed = true;
    if (_reward) {
        const Reward& reward = *_reward;
        // At most five cash slots are read, and a slot's reward type is its index plus 2. Cash of
        // 0, 30 skips slot 0 and adds one cell of type 3 with the amount 30.
        if (reward.cash)
            for (size_t slot = 0; slot < reward.cash->size() && slot < 5; ++slot)
                if (const int32_t amount = (*reward.cash)[slot]; amount > 0) {
                    AddCell(amount, amount, static_cast<RewardType>(static_cast<int32_t>(slot) + 2));
                    nothingListed = false;
                }
        const std::pair<const Reward::Ints*, RewardType> lists[] = {
            {&reward.lootboxes, RewardType::Lootbox}, {&reward.cards, RewardType::SpecificCard},
            {&reward.runes, RewardType::Runes}};
        // Each list is optional, so it is tested for being present before it is tested for being
        // empty.
        for (const auto& [ids, type] : lists)
            if (*ids && !(*ids)->empty()) {
                AddCountedCells(**ids, type);
                nothingListed = false;
            }
    }
    if (engine::Text* label = _noRewardLable) {
        label->SetText(GenerateNoRewardText(isCampaign));
        UIUtils::SetActive(label->gameObject(), nothingListed);
    }
}

// Merges repeated ids into one cell with a count, in the order in which they first appear: 7, 3, 7
// gives 7 twice, then 3 once. A map sorted by id would lose that order.
void EndGameScreenUI::AddCountedCells(const std::vector<int32_t>& ids, RewardType type) {
    std::vector<std::pair<int32_t, int32_t>> counts;
    for (int32_t id : ids) {
        auto it = std::find_if(counts.begin(), counts.end(), [id](const auto& entry) { return entry.first == id; });
        if (it == counts.end())
            counts.emplace_back(id, 1);
        else
            ++it->second;
    }
    for (const auto& [id, count] : counts) AddCell(id, count, type);
}

// The pool's first cell doubles as the template for further ones, so an empty pool or a null first
// entry means that nothing can be shown.
void EndGameScreenUI::AddCell(int32_t value, int32_t amount, RewardType type) {
    if (!_currentRewardContainers || _currentRewardContainers->empty() || !_currentRewardContainers->front()) return;
    std::vector<Ref<RewardContainerUI>>& pool = *_currentRewardContainers;
    // Grows the pool only when the next index has no cell yet: with one cell and index 1, one copy
    // is made and stays in the pool for later use.
    while (static_cast<int>(pool.size()) <= _currentContainerIndex) {
        RewardContainerUI* copy = engine::World::Current().Instantiate(pool.front().get());
        UtilitesScene::ParentTo(copy->gameObject(), _curremtRewardsContent);
        pool.emplace_back(copy);
    }
    RewardContainerUI* cell = pool[static_cast<size_t>(_currentContainerIndex)].get();
    cell->SetupByReward(value, amount, type);
    if (engine::Button* button = cell->Button()) {
        // The cell may have been set up before, and its old listener would otherwise open the
        // details a second time.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([cell] { cell->ShowDetails(); });
    }
    UIUtils::SetActive(cell->gameObject(), true);
    ++_currentContainerIndex;
}

// ---- the PvP rating ----

void EndGameScreenUI::SetupOldPvpData() {
    // Set again only at the very end, so every early way out leaves UpdateRating to write the
    // final values without animation.
    _oldPvpDataIsSetupped = false;
    const PvpRatingConfig* config = _pvpRatingConfig.get();
    SmoothValue* rating = _ratingSmoothValue.get();
    if (!_account || !_reward || _reward->ratingChange == 0 || !config ||
        config->RatingChangeAnimationDuration() <= 0 || !rating)
        return;
    // The account already holds the new rating, so the old one is found by going back: 1200 after
    // a change of 25 starts at 1175, and after a change of -25 at 1225.
    const float oldRating = static_cast<float>(_account->pvpRating - _reward->ratingChange);
    rating->SetStartValue(oldRating);
    if (SmoothValue* change = _deltaRatingSmoothValue.get()) change->SetStartValue(0);
    // The animation starts from the league cached before the update; if its icon can't be shown,
    // the animation is given up.
    if (SetupLeagueIconIfPossible(_account->cachedLeague)) {
        SetDeltaRatingLabel(0);
        SetRatingLabel(oldRating);
        _oldPvpDataIsSetupped = true;
    }
}

void EndGameScreenUI::UpdateRating() {
    if (_oldPvpDataIsSetupped) {
        // The routine gets a Ref because it may run on the battle object, which need not end
        // together with this screen.
        const Ref<EndGameScreenUI> self(this);
        engine::Behaviour* host = korv::client::GameLogic::Get();
        (host ? host : this)->StartCoroutine(RatingAnimation(self));
        return;
    }
    // Nothing will be counted, so the continue button can't wait for the counter and is shown
    // here, with the final rating, league and change.
    ShowContinue();
    if (!_account) return;
    SetRatingLabel(static_cast<float>(_account->pvpRating));
    SetupLeagueIconIfPossible(_account->league);
    if (_reward) SetDeltaRatingLabel(static_cast<float>(_reward->ratingChange));
}

// Prepares both counters and their reactions, waits for the configured delay, then sets the
// targets. With an old rating of 1175 and a change of 25, the rating runs to 1200 while the change
// runs from 0 to 25 over the same duration.
engine::Routine EndGameScreenUI::RatingAnimation(Ref<EndGameScreenUI> screen) {
    EndGameScreenUI* s = screen.get();
    if (!s || !s->_account || !s->_reward) co_return;
    SmoothValue* rating = s->_ratingSmoothValue.get();
    SmoothValue* change = s->_deltaRatingSmoothValue.get();
    // The config and the rating counter are used unchecked because SetupOldPvpData required both
    // before this routine could be started; the change counter is optional.
    const float duration = s->_pvpRatingConfig->RatingChangeAnimationDuration();
    const float delay = s->_pvpRatingConfig->RatingChangeAnimationDelay();
    rating->duration = duration;
    rating->Init([screen](float value) {
        if (EndGameScreenUI* shown = screen.get()) shown->SetRatingLabel(value);
    });
    if (change) {
        change->duration = duration;
        change->Init([screen](float value) {
            if (EndGameScreenUI* shown = screen.get()) shown->SetDeltaRatingLabel(value);
        });
    }
    // Dropping an earlier handle first keeps a repeated animation from leaving two continue
    // reactions on the counter.
    if (s->_continueReaction) rating->OnTargetValueReached.Remove(s->_continueReaction);
    s->_continueReaction = rating->OnTargetValueReached.Add([screen] {
        if (EndGameScreenUI* shown = screen.get()) shown->ShowContinue();
    });
    const int32_t oldLeague = s->_account->cachedLeague;
    const int32_t newLeague = s->_account->league;
    // A higher league number counts as a rise: going from 2 to 3 picks the increase effect, from 3
    // to 2 the decrease effect. The new icon and the effect wait until the rating reaches its
    // target.
    if (oldLeague != newLeague) {
        s->_leagueChangeEffect = oldLeague < newLeague ? s->_leagueIncreaseEffect : s->_leagueDecreaseEffect;
        if (s->_leagueReaction) rating->OnTargetValueReached.Remove(s->_leagueReaction);
        s->_leagueReaction = rating->OnTargetValueReached.Add([screen, newLeague] {
            EndGameScreenUI* shown = screen.get();
            if (!shown) return;
            if (SmoothValue* animator = shown->_ratingSmoothValue.get())
                animator->OnTargetValueReached.Remove(shown->_leagueReaction);
            shown->_leagueReaction = {};
            if (shown->SetupLeagueIconIfPossible(newLeague) && shown->_leagueChangeEffect)
                UIUtils::SetActive(shown->_leagueChangeEffect.get(), true);
        });
    }
    co_await engine::WaitForSeconds{delay};
    // The screen can be destroyed or set up anew during the wait, so the pointer is fetched again
    // and the data checked again.
    s = screen.get();
    if (!s || !s->_account || !s->_reward) co_return;
    // Targets are set last, after the callbacks and reactions are in place, so that no step of the
    // count is missed.
    if (SmoothValue* animator = s->_deltaRatingSmoothValue.get(); animator && s->_reward->ratingChange != 0)
        animator->SetTargetValue(static_cast<float>(s->_reward->ratingChange));
    if (SmoothValue* animator = s->_ratingSmoothValue.get())
        animator->SetTargetValue(static_cast<float>(s->_account->pvpRating));
}

void EndGameScreenUI::ShowContinue() {
    SetShown(_nextButton.get(), true);
    // The text is the one chosen in Init for the mode, and null when none was chosen.
    SetShown(_continueText, true);
}

void EndGameScreenUI::SetRatingLabel(float rating) {
    // Called for every step of the count, so intermediate values are shown as whole numbers as
    // well.
    if (engine::Text* label = _ratingLable.get()) label->SetText(korv::Format(_ratingText, EndScreenRounded(rating)));
}

void EndGameScreenUI::SetDeltaRatingLabel(float change) {
    engine::Text* label = _deltaRatingLable.get();
    if (!label) return;
    // The number is rounded but the colour below follows the exact change: 0.4 is written as 0 in
    // the positive colour. At exactly 0 the label's own colour is kept.
    const int32_t rounded = EndScreenRounded(change);
    engine::Color color = label->color;
    if (const PvpRatingConfig* config = _pvpRatingConfig.get()) {
        if (change > 0) color = config->EndMatchPositiveDeltaRatingColor();
        if (change < 0) color = config->EndMatchNegativeDeltaRatingColor();
    }
    // The sign is always written except for zero: 25 becomes +25, -8 stays -8 and 0 stays 0.
    // Colouring inside the text leaves the label's own colour untouched for the next call.
    const std::string text = "<color=#" + engine::ColorUtility::ToHtmlStringRGB(color) + ">" +
                             korv::FormatValue(rounded, "+#;-#;0") + "</color>";
    label->SetText(korv::Format(_deltaRatingText, text));
}

// Returns true only if a sprite was found and shown. A league without one hides the icon, so no
// stale league stays visible.
bool EndGameScreenUI::SetupLeagueIconIfPossible(int32_t league) {
    engine::Image* icon = _leagueIcon.get();
    if (!icon) return false;
    const PvpRatingConfig* config = _pvpRatingConfig.get();
    const std::string* sprite = config ? config->LeagueSprite(league) : nullptr;
    if (!sprite) {
        UIUtils::SetActive(icon->gameObject(), false);
        return false;
    }
    icon->sprite = *sprite;
    UIUtils::SetActive(icon->gameObject(), true);
    return true;
}

// ---- continue and leaving ----

void EndGameScreenUI::OnEndClick() { ContinueAfterRewards(); }

// Reacts only to the rewards screen closing. It unsubscribes first, so a later closing of that
// shared screen doesn't continue from here again.
void EndGameScreenUI::OnRewardsScreenShow(bool show) {
    if (show) return;
    if (RewardsScreenUI* rewards = RewardsScreenUI::Instance()) rewards->Unsubscribe(this);
    ContinueAfterRewards();
}

// Gathers the won armor and mates as pairs of unit id and index, and leaves the level once they
// have been presented.
void EndGameScreenUI::ContinueAfterRewards() {
    std::vector<UnitRewardScreenUI::UnitPair> units;
    if (_reward && _account) {
        if (_reward->armor)
            for (int32_t index : *_reward->armor) units.emplace_back(AccountData::GetArmorUnitDataId(index), index);
        // Mate indexes start one below their PlayerUnits value, so index 0 asks for value 1.
        if (_reward->mates)
            for (int32_t index : *_reward->mates)
                units.emplace_back(
                    _account->GetPlayerUnitDataId(static_cast<AccountData::PlayerUnits>(index + 1)), index);
    }
    UnitRewardScreenUI* presentation = _unitRewardScreen.get();
    // With nothing to present, or nowhere to present it, the callback would never come, so the
    // level is left directly.
    if (units.empty() || !presentation) {
        LeaveLevel();
        return;
    }
    const Ref<EndGameScreenUI> self(this);
    presentation->ShowReward(units, [self] {
        if (EndGameScreenUI* screen = self.get()) screen->LeaveLevel();
    }, true);
}

void EndGameScreenUI::LeaveLevel() {
    AnalyticsHelper::OnVictoryScreenClick("Leave_Level");
    // The flag is static and outlives this screen, so it is cleared before leaving.
    if (ServerRequest::isTutorial) ServerRequest::isTutorial = false;
    // A battle started from the lobby goes to the exit; any other is restarted.
    if (ServerRequest::isPlayingFromLobby)
        OnExitClick();
    else
        OnRestartClick();
}

// ---- the victory screen ----

void NewVictoryScreenUI::RegisterType() {
    RegisterBaseType();
    engine::ComponentTypes::Register<NewVictoryScreenUI>("NewVictoryScreenUI")
        .Base<EndGameScreenUI>()
        .Field("_altRewardPanel", &NewVictoryScreenUI::_altRewardPanel)
        .Field("_altRewardWinPanel", &NewVictoryScreenUI::_altRewardWinPanel)
        .Field("_loadingPanel", &NewVictoryScreenUI::_loadingPanel)
        .Field("_bigCard", &NewVictoryScreenUI::_bigCard)
        .Field("_bigCardPanel", &NewVictoryScreenUI::_bigCardPanel)
        .Field("_xpSkullContainer", &NewVictoryScreenUI::_xpSkullContainer)
        .Field("_xpSkullPrefab", &NewVictoryScreenUI::_xpSkullPrefab)
        .Field("_xpSkullProgressController", &NewVictoryScreenUI::_xpSkullProgressController)
        .Field("_mainQuestEffect", &NewVictoryScreenUI::_mainQuestEffect)
        .Field("_levelUp", &NewVictoryScreenUI::_levelUp)
        .Field("_needTriggerEndSkullsAnim", &NewVictoryScreenUI::_needTriggerEndSkullsAnim);
}

// The text is the same for campaign and PvP, so the flag is not used.
std::string NewVictoryScreenUI::GenerateNoRewardText(bool) {
    const PvpRatingConfig* config = _pvpRatingConfig.get();
    return LocalizationUtils::LocalizeText(config ? config->TextKeys().EndMissionNoRewardTextKey() : std::string());
}

void NewVictoryScreenUI::ShowBigCard(int32_t cardId) {
    // The card is filled before its panel is shown, so the panel doesn't open on the previous
    // card.
    if (CardUI* card = _bigCard.get()) card->SetCard(KorvaneServer::GameData::CardsDB::Get(cardId), true, true);
    SetShown(_bigCardPanel.get(), true);
}

// Takes the detour through the server only when the reward names alternatives; otherwise the usual
// way out is used.
void NewVictoryScreenUI::OnEndClick() {
    const std::optional<Reward>& reward = CurrentReward();
    if (!reward || !reward->alternateRewards || reward->alternateRewards->empty()) {
        ContinueAfterRewards();
        return;
    }
    const Ref<NewVictoryScreenUI> self(this);
    ServerRequest::GetAlterRewards(true, [self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
        if (NewVictoryScreenUI* screen = self.get()) screen->OnAltRewardsReceived(std::move(reply));
    });
}

// Chooses between three ways on: the win panel for a completed challenge, the choice between two
// offers, or simply continuing.
void NewVictoryScreenUI::OnAltRewardsReceived(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
    using Offers = KorvaneServer::Operations::GetAlterRewardsResponse;
    // The cast gives null for a missing reply as well as for one of another type, and both then
    // end in continuing.
    const auto* offers = dynamic_cast<const Offers*>(reply.get());
    // Points into the reply, which the by-value parameter keeps alive until this method returns.
    const korv::List<Offers::AlterRewardInfo>* list = nullptr;
    if (offers)
        for (const auto& [challengeId, entries] : offers->AltRewards)
            if (entries.size() > 1) {
                list = &entries;
                break;
            }
    if (!list) {
        ContinueAfterRewards();
        return;
    }
    const Ref<NewVictoryScreenUI> self(this);
    const AccountData* account = Account();
    const int32_t challengeId = (*list)[0].challengeId;
    // A completed challenge has nothing left to choose. The win panel is shown first if linked,
    // and its callback makes the same check that is otherwise made at once.
    if (account && account->IsChallengeCompleted(challengeId)) {
        if (AltRewardWinPanelUI* panel = _altRewardWinPanel.get()) {
            panel->Show(challengeId, [self] {
                if (NewVictoryScreenUI* screen = self.get()) screen->CheckCompletedAltReward();
            });
            return;
        }
        CheckCompletedAltReward();
        return;
    }
    AltRewardChoosePanelUI* panel = _altRewardPanel.get();
    if (!panel) {
        Log::Error(gameObject()->name() + ": no alternative reward panel");
        // Going on without the choice keeps the player from being stuck on this screen.
        ContinueAfterRewards();
        return;
    }
    // Only the first two entries are offered, even if the challenge has more.
    panel->Show((*list)[0].rewardItemId, (*list)[1].rewardItemId, (*list)[0].id, (*list)[1].id, [self] {
        if (NewVictoryScreenUI* screen = self.get()) screen->OnAltRewardChoosen();
    });
}

void NewVictoryScreenUI::CheckCompletedAltReward() {
    // Stays up until OnCompletedAltRewardChecked hides it when the reply arrives.
    SetShown(_loadingPanel.get(), true);
    if (AltRewardWinPanelUI* panel = _altRewardWinPanel.get()) panel->Hide();
    const Ref<NewVictoryScreenUI> self(this);
    ServerRequest::CheckCompletedAlterRewards([self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
        if (NewVictoryScreenUI* screen = self.get()) screen->OnCompletedAltRewardChecked(std::move(reply));
    });
}

void NewVictoryScreenUI::OnCompletedAltRewardChecked(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
    // Hidden before anything is checked, so a failed reply doesn't leave it on screen.
    SetShown(_loadingPanel.get(), false);
    const auto* checked = dynamic_cast<const KorvaneServer::Operations::CheckAlterRewardResponse*>(reply.get());
    RewardsScreenUI* rewards = RewardsScreenUI::Instance();
    AccountData* account = Account();
    // All four are needed to grant and show the reward; if one is missing, nothing is granted here
    // and the player goes on.
    if (!checked || !checked->reward || !rewards || !account) {
        ContinueAfterRewards();
        return;
    }
    // A local copy, because GrantReward takes a pointer to it and the reply itself is only read.
    GameUtilsAccount::CashAndCardsReward reward = *checked->reward;
    // Subscribing before Show means that the closing of the rewards screen reaches
    // OnRewardsScreenShow, which continues from there.
    rewards->Subscribe(this);
    KorvaneServer::GameData::AccountUtils::GrantReward(*account, &reward);
    rewards->Show(reward, "label_alt_reward_recieved", true);
}

// ---- the defeat screen ----

void DefeatScreenUI::RegisterType() {
    RegisterBaseType();
    engine::ComponentTypes::Register<DefeatScreenUI>("DefeatScreenUI").Base<EndGameScreenUI>();
}

// A lost campaign battle has its own text, while PvP shares the configured one with the victory
// screen.
std::string DefeatScreenUI::GenerateNoRewardText(bool isCampaign) {
    if (isCampaign) return LocalizationUtils::LocalizeText("defeat_subheader");
    const PvpRatingConfig* config = _pvpRatingConfig.get();
    return LocalizationUtils::LocalizeText(config ? config->TextKeys().EndMissionNoRewardTextKey() : std::string());
}

// Registered by name alone, with no base or fields.
void DefeatDialog::RegisterType() { engine::ComponentTypes::Register<DefeatDialog>("DefeatDialog"); }

}  // namespace KorvaneCommon::UI
