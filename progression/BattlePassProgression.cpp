/*
 * Turns the account's points and claimed levels plus the season's reward tables into the season
 * track, and sends claims back to the server. The controller passes both records to the view,
 * whose SetData fills the labels, then builds the items, then scrolls, then sets the slider. Each
 * item passes its two cells their state and a callback; a click on a cell's claim button runs
 * through that callback to the item's Claim. The answer grants the reward and adds the level to
 * the account's claimed lists, from which the next SetData draws the cells.
 */
#include "progression/BattlePassProgression.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/BattlePassAccountData.h"
#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "data/economy/BattlePassLevelsDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/RewardContainerUI.h"
#include "progression/RewardDetailsUI.h"
#include "progression/RewardsScreenUI.h"
#include "protocol/messages/responses/BattlePassData.h"
#include "protocol/messages/responses/ClaimBattlePassRewardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/UtilitesScene.h"
#include "ui/ScrollRectExtensions.h"
#include "ui/UITimer.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::BattlePassLevelsDB;

namespace {

// The 64-bit type matters where days are multiplied by it: 25 days are already 2,160,000,000 ms,
// more than an int32_t holds.
constexpr int64_t kBattlePassDayMs = 86'400'000;

void ShowBattlePassObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

bool BattlePassClaimed(const korv::List<int32_t>& levels, int32_t level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// The lowest claimed level whose next level is not claimed; -1 without claims.
int32_t EndOfFirstClaimedRun(const korv::List<int32_t>& levels) {
    // With levels 1, 2 and 4 claimed, 2 and 4 both lack a claimed successor and the lower one, 2,
    // is returned. The list may be unsorted or hold duplicates. The run need not begin at level 1:
    // a lone claim of 3 gives 3.
    int32_t end = -1;
    for (int32_t level : levels)
        if (!BattlePassClaimed(levels, level + 1) && (end < 0 || level < end)) end = level;
    return end;
}

// Gives -1 both when the season has no such reward table and when the table has no entry for the
// level; cells use the same -1 for no reward.
int32_t BattlePassRewardOf(const std::optional<korv::Dictionary<int32_t, int32_t>>& rewards, int32_t level) {
    if (!rewards) return -1;
    int32_t id = -1;
    return rewards->TryGetValue(level, id) ? id : -1;
}

}  // namespace

void ShowBattlePassRewardDetails(int32_t rewardId) {
    AccountData* account = SessionAccount::Get();
    // The reward is resolved against the session's account, so without one no window opens.
    if (!account) return;
    const GameUtilsAccount::CashAndCardsReward reward = GameUtilsAccount::GetReward(rewardId, *account, false);
    if (RewardDetailsUI::IsExists() && RewardDetailsUI::Instance()->ShowRewardDetails(reward)) return;
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance()) screen->Show(reward, "reward_localization", true);
}

// ---- one reward cell ----

void BattlePassProgressReward::RegisterType() {
    engine::ComponentTypes::Register<BattlePassProgressReward>("BattlePassProgressReward")
        .Field("_rewardContainer", &BattlePassProgressReward::_rewardContainer)
        .Field("_claimButton", &BattlePassProgressReward::_claimButton)
        .Field("_claimedObject", &BattlePassProgressReward::_claimedObject)
        .Field("_lockedObject", &BattlePassProgressReward::_lockedObject);
}

void BattlePassProgressReward::Awake() {
    engine::Button* button = _claimButton.get();
    // The flag keeps a repeated Awake from adding a second listener, which would send two claims
    // for one click. It is set only once a button was found. The listener goes through
    // OnClaimClick, which reads the current _claimCallback, so Setup can swap the callback without
    // binding again.
    if (!button || _claimBound) return;
    _claimBound = true;
    const engine::Ref<BattlePassProgressReward> self(this);
    button->onClick.AddListener([self] {
        if (BattlePassProgressReward* s = self.get()) s->OnClaimClick();
    });
}

void BattlePassProgressReward::Setup(int32_t rewardId, bool isClaimed, bool canClaim, bool isLocked,
                                     std::function<void()> claimCallback) {
    _rewardId = rewardId;
    RewardContainerUI* container = _rewardContainer.get();
    if (container) container->SetupByRewardId(rewardId);
    // A claimed cell hides its button whatever canClaim says. The common cell relies on this,
    // since its item passes canClaim true for every completed level, claimed or not.
    if (engine::Button* button = _claimButton.get()) button->gameObject()->SetActive(canClaim && !isClaimed);
    ShowBattlePassObject(_claimedObject, isClaimed);
    ShowBattlePassObject(_lockedObject, isLocked);
    _claimCallback = std::move(claimCallback);
    if (engine::Button* cellButton = container ? container->Button() : nullptr) {
        // Setup runs again on each refresh of the track. Without the clearing, one tap would open
        // the details once for every earlier Setup, each with the reward id captured back then.
        cellButton->onClick.RemoveAllListeners();
        cellButton->onClick.AddListener([rewardId] { ShowBattlePassRewardDetails(rewardId); });
    }
}

// The cell changes before the server has answered, and hiding the button first stops a second
// click while the request is under way. This look holds until the next Setup redraws the cell from
// its arguments.
void BattlePassProgressReward::OnClaimClick() {
    ShowBattlePassObject(_claimedObject, true);
    if (engine::Button* button = _claimButton.get()) button->gameObject()->SetActive(false);
    if (_claimCallback) _claimCallback();
}

// ---- one level ----

void BattlePassProgressionItem::RegisterType() {
    engine::ComponentTypes::Register<BattlePassProgressionItem>("BattlePassProgressionItem")
        .Field("_numberLabel", &BattlePassProgressionItem::_numberLabel)
        .Field("_commonReward", &BattlePassProgressionItem::_commonReward)
        .Field("_premiumReward", &BattlePassProgressionItem::_premiumReward);
}

void BattlePassProgressionItem::Setup(int32_t level, const Cells& cells) {
    _level = level;
    if (engine::Text* label = _numberLabel.get()) label->SetText(std::to_string(level));
    const engine::Ref<BattlePassProgressionItem> self(this);
    // The common cell is never locked and depends only on the level being complete. The premium
    // cell also needs premium, and its lock shows exactly when premium is missing, whatever the
    // level. So for a completed level without premium, the common reward can be claimed while the
    // premium one shows a lock and no button.
    if (BattlePassProgressReward* common = _commonReward.get())
        common->Setup(cells.commonRewardId, cells.commonClaimed, !cells.disabled, false, [self] {
            if (BattlePassProgressionItem* s = self.get()) s->Claim(false);
        });
    if (BattlePassProgressReward* premium = _premiumReward.get())
        premium->Setup(cells.premiumRewardId, cells.premiumClaimed,
                       !cells.disabled && cells.premiumAvailable && !cells.premiumClaimed, !cells.premiumAvailable,
                       [self] {
                           if (BattlePassProgressionItem* s = self.get()) s->Claim(true);
                       });
}

void BattlePassProgressionItem::Claim(bool isPremium) {
    // Level and name are copied and the item itself is not captured, so the answer is handled in
    // full even if the item has been destroyed or set up for another level meanwhile.
    const int32_t level = _level;
    const std::string name = gameObject()->name();
    ServerRequest::ClaimBattlePassReward(level, isPremium, [level, isPremium, name](auto response) {
        // The cast yields null for an empty response as well as for one of another type, so both
        // end in the log entry and nothing is granted.
        auto* answer = dynamic_cast<KorvaneServer::Operations::ClaimBattlePassRewardResponse*>(response.get());
        if (!answer) {
            Log::Error(name + ": wrong response recieved");
            return;
        }
        // The account is looked up when the answer arrives rather than captured at the click, so
        // no pointer is held across the request.
        AccountData* account = SessionAccount::Get();
        if (!account) return;
        KorvaneServer::GameData::AccountUtils::GrantReward(*account, &answer->reward);
        UtilitesAccount::SaveAccount(false);
        if (RewardsScreenUI* screen = RewardsScreenUI::Instance()) screen->Show(answer->reward, "", false);
        // Recording the level in the local lists lets the next SetupItems draw the cell as claimed
        // and moves the scroll target along.
        BattlePassAccountData& record = KorvaneServer::GameData::AccountUtils::GetOrCreateBattlePass(*account);
        if (isPremium)
            record.AddPremiumClaimedReward(level);
        else
            record.AddCommonClaimedReward(level);
    });
}

// ---- the controller ----

void BattlePassProgressionController::RegisterType() {
    // The cast is needed because _view belongs to a base class, which gives its member pointer the
    // base's type.
    engine::ComponentTypes::Register<BattlePassProgressionController>("BattlePassProgressionController")
        .Field("_view", static_cast<engine::Ref<AbstractBattlePassProgressionView> BattlePassProgressionController::*>(
                            &BattlePassProgressionController::_view));
}

void BattlePassProgressionController::SetData(BattlePassAccountData& account, const BattlePassData& season) {
    if (AbstractBattlePassProgressionView* view = _view.get()) view->SetData(account, season);
}

// ---- the track ----

void BattlePassProgressionView::RegisterType() {
    engine::ComponentTypes::Register<BattlePassProgressionView>("BattlePassProgressionView")
        .Field("_timer", &BattlePassProgressionView::_timer)
        .Field("_seasonLabel", &BattlePassProgressionView::_seasonLabel)
        .Field("_currentLevelLabel", &BattlePassProgressionView::_currentLevelLabel)
        .Field("_currentLevelProgressionLabel", &BattlePassProgressionView::_currentLevelProgressionLabel)
        .Field("_itemsContainer", &BattlePassProgressionView::_itemsContainer)
        .Field("_progressionItemPrefab", &BattlePassProgressionView::_progressionItemPrefab)
        .Field("_progressionScroll", &BattlePassProgressionView::_progressionScroll)
        .Field("_currentLevelProgressionSlider", &BattlePassProgressionView::_currentLevelProgressionSlider);
}

void BattlePassProgressionView::SetData(BattlePassAccountData& account, const BattlePassData& season) {
    const int64_t now = GameUtilsCore::CurrentServerTime();
    if (UITimer* timer = _timer.get()) {
        // The last day counts in full: whole days up to it, plus what remains of today. With
        // lastDay 12, today 10 and one hour to the next day, that is 2 * 86,400,000 + 3,600,000
        // ms, or 176,400 seconds. After the season the value turns negative. The clamp comes
        // before the cast so that a far-off last day cannot wrap around.
        const int64_t left =
            ((season.lastDay - GameUtilsCore::CurrentServerDay()) * kBattlePassDayMs + GameUtilsCore::TimeTillNextServerDay()) /
            1000;
        timer->Show(now / 1000, static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX)), nullptr,
                    LocalizationUtils::LocalizeText("sale_days_left"));
    }
    if (engine::Text* label = _seasonLabel.get())
        label->SetText(LocalizationUtils::LocalizeText("battle_pass_season_label", {season.seasonNumber}));
    BattlePassLevelsDB& levels = BattlePassLevelsDB::Instance();
    if (engine::Text* label = _currentLevelLabel.get()) {
        // The displayed level can exceed the highest one in the table, and that is what marks a
        // finished pass: the label then shows the maximum text instead of a number.
        const int32_t shown = levels.GetBattlePassLevelDisplayedForUser(account.currentBattlePassPoints);
        label->SetText(shown > levels.GetMaxBattlePassLevel()
                           ? LocalizationUtils::LocalizeText("max_battle_pass_level")
                           : LocalizationUtils::LocalizeText("battle_pass_level", {shown}));
    }
    const size_t common = season.commonRewardsByLevel ? season.commonRewardsByLevel->Count() : 0;
    const size_t premium = season.premiumRewardsByLevel ? season.premiumRewardsByLevel->Count() : 0;
    // The longer table sets the track's length, and items are numbered 1 to count. The reward
    // tables are therefore expected to be keyed from 1 without gaps: keys 1, 2 and 5 alone would
    // give three items and none for level 5.
    const int32_t count = static_cast<int32_t>(std::max(common, premium));
    SetupItems(account, season, count);
    // Must follow SetupItems, because it looks up its target among the items created there.
    ScrollToFirstUnopenedReward(account, count);
    SetupSlider(account);
}

void BattlePassProgressionView::SetupItems(const BattlePassAccountData& account, const BattlePassData& season,
                                           int32_t count) {
    const BattlePassProgressionItem* prefab = _progressionItemPrefab.get();
    // Items are only ever added and are reused on later calls, so a shorter season leaves spare
    // ones, which the loop below hides. Without a prefab no item is created.
    while (prefab && static_cast<int32_t>(_progressionItems.size()) < count) {
        BattlePassProgressionItem* item = engine::World::Current().Instantiate(prefab);
        engine::RectTransform* container = _itemsContainer.get();
        // With no container assigned, the items go under the view's own transform.
        UtilitesScene::ParentTo(item->gameObject(), container ? container->transform() : transform());
        _progressionItems.emplace_back(item);
    }
    const int32_t inProgress = BattlePassLevelsDB::Instance().GetBattlePassLevel(account.currentBattlePassPoints);
    // Premium still holds on its last day itself.
    const bool premiumAvailable = account.premiumBattlePassLastDay >= GameUtilsCore::CurrentServerDay();
    for (size_t i = 0; i < _progressionItems.size(); ++i) {
        BattlePassProgressionItem* item = _progressionItems[i].get();
        if (!item) continue;
        const int32_t level = static_cast<int32_t>(i) + 1;
        item->gameObject()->SetActive(level <= count);
        // Hidden spares are not set up; they keep their old cells until a longer season needs them
        // again.
        if (level > count) continue;
        BattlePassProgressionItem::Cells cells;
        cells.commonRewardId = BattlePassRewardOf(season.commonRewardsByLevel, level);
        cells.premiumRewardId = BattlePassRewardOf(season.premiumRewardsByLevel, level);
        // The level in progress is not complete yet, so it is disabled too: with level 4 in
        // progress, levels 1 to 3 can be claimed and 4 onwards cannot.
        cells.disabled = level >= inProgress;
        cells.premiumAvailable = premiumAvailable;
        cells.commonClaimed = BattlePassClaimed(account.commonRewardClaimedLevels, level);
        cells.premiumClaimed = BattlePassClaimed(account.premiumRewardClaimedLevels, level);
        item->Setup(level, cells);
    }
}

// Works on zero-based item indexes while the claimed lists hold levels from 1, so the end of a
// claimed run, taken as an index, already points at the level after it.
int32_t BattlePassProgressionView::FirstUnopenedIndex(const BattlePassAccountData& account, int32_t itemCount) {
    if (account.commonRewardClaimedLevels.empty() && account.premiumRewardClaimedLevels.empty()) return -1;
    // A track without items has no item to bring into view: it stays at its start.
    if (itemCount < 1) return -1;
    // With common levels 1 to 3 and premium level 1 claimed, the ends are 3 and 1; the smaller, 1,
    // is the index of level 2. If just one list is empty, its -1 wins and is clamped to 0, the
    // first item. With all 10 of 10 levels claimed in both, 10 is clamped to 9, the last item. The
    // clamp needs itemCount of at least 1, which the check above ensures.
    const int32_t target = std::min(EndOfFirstClaimedRun(account.commonRewardClaimedLevels),
                                    EndOfFirstClaimedRun(account.premiumRewardClaimedLevels));
    return std::clamp(target, 0, itemCount - 1);
}

void BattlePassProgressionView::ScrollToFirstUnopenedReward(const BattlePassAccountData& account, int32_t count) {
    engine::ScrollRect* scroll = _progressionScroll.get();
    if (!scroll) return;
    const int32_t index = FirstUnopenedIndex(account, count);
    // The negative test comes first, as -1 cast to size_t would be a huge number. The size test
    // covers a track with fewer items than the season's count, as happens without a prefab.
    BattlePassProgressionItem* item =
        index < 0 || static_cast<size_t>(index) >= _progressionItems.size() ? nullptr : _progressionItems[index].get();
    engine::RectTransform* child = item ? item->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* content = scroll->content.get();
    // No target, a destroyed item or a scroll without content all lead to the start of the track.
    if (!child || !content) {
        scroll->SetHorizontalNormalizedPosition(0);
        return;
    }
    engine::Vector2 position = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(scroll, child);
    // Adds half the item's width to the snap position: for an item 200 wide, the content is placed
    // 100 further along x.
    position.x += child->rect().width * 0.5f;
    content->SetAnchoredPosition(position);
}

void BattlePassProgressionView::SetupSlider(const BattlePassAccountData& account) {
    BattlePassLevelsDB& levels = BattlePassLevelsDB::Instance();
    // Capped at the highest level, so that a finished pass asks for the points of the last level
    // rather than of one beyond the table.
    const int32_t level =
        std::min(levels.GetBattlePassLevel(account.currentBattlePassPoints), levels.GetMaxBattlePassLevel());
    const int32_t value = levels.GetCurrentLevelPoints(account.currentBattlePassPoints);
    const int32_t maximum = levels.GetRequiredPointsToCompleteLevelFromPrevious(level);
    if (engine::Slider* slider = _currentLevelProgressionSlider.get()) {
        // The range is set before the value, so the value is placed against the current level's
        // maximum and not the one left from an earlier call.
        slider->maxValue = static_cast<float>(maximum);
        slider->SetValueWithoutNotify(static_cast<float>(value));
    }
    if (engine::Text* label = _currentLevelProgressionLabel.get())
        label->SetText(korv::Format("{0}/{1}", value, maximum));
}

}  // namespace KorvaneCommon::UI
