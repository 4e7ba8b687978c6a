#pragma once
// One tournament's information: its header and countdown, a button to the
// lobby place where it scores, the group rewards table and the subgroup's
// rating with the player's own row apart. Rating lists are kept per group for
// a minute of engine time (reopening within it re-uses the list, the player's
// entry moved to the points estimate), earned reward ids per running
// tournament for the whole scene.

#include <cstdint>
#include <memory>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountTournamentData.h"
#include "account/CurrentTournamentData.h"
#include "account/TournamentRatingData.h"
#include "core/Dictionary.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "shell/SceneSingleton.h"

namespace korv::engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace korv::engine
namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class TournamentGlobalRatingDialog;
class TournamentGroupRewardItem;
class TournamentRatingItem;
class TournamentRulesDialog;
class TournamentsListDialog;
class UITimer;

class TournamentInfoDialog : public SceneSingleton<TournamentInfoDialog> {
public:
    static constexpr const char* SINGLETON_NAME = "KorvaneCommon.UI.TournamentInfoDialog";
    static constexpr float REFRESH_INTERVAL = 60.0f;
    using Tournament = std::shared_ptr<KorvaneServer::GameData::CurrentTournamentData>;
    using AccountTournament = std::shared_ptr<KorvaneServer::GameData::AccountTournamentData>;
    using Rating = std::vector<KorvaneServer::TournamentRatingData>;
    static void RegisterType();

    // The account's points by the tournament's rules: each rule's counter times its coefficient, the
    // coefficient's thousandths dropped first (2500 on 7 adds 14).
    static int64_t EstimatePoints(const KorvaneServer::GameData::CurrentTournamentData& tournament,
                                  const KorvaneServer::GameData::AccountData& account);

    // The signed-in account's entry of a kept list set to the points, appended at the end when absent.
    static void SetOwnEntry(Rating& rating, const KorvaneServer::GameData::AccountData* account, int64_t points);

    // Without account data only the target button is set up.
    void Show(Tournament tournament, AccountTournament accountData);
    void SetupTargetButton(KorvaneServer::GameData::TournamentType kind);
    void SetupHeader(const KorvaneServer::GameData::CurrentTournamentData& tournament);
    void FillRewardsTable();
    void FillRatingTable(const Rating& rating, bool fromCache);
    void OnLocalRatingRecieved(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& answer);
    // Back to the list.
    void Hide();
    void OnGlobalRatingClick();
    void OnRulesClick();
    void OnRewardClick(int32_t rewardId);

    const std::vector<korv::engine::Ref<TournamentRatingItem>>& RatingItems() const { return _ratingItems; }
    const std::vector<korv::engine::Ref<TournamentGroupRewardItem>>& RewardItems() const { return _rewardItems; }
    const AccountTournament& AccountTournamentData() const { return _accountTournamentData; }
    int64_t StartPoints() const { return _startPoints; }
    int64_t CurrentPoints() const { return _currentPoints; }
    // The earned ids kept for a running tournament, or null.
    const korv::List<int32_t>* CachedEarnedRewards(int32_t runningId) const;

    // Set in the scene.
    korv::engine::Ref<korv::engine::Text> _headerText;
    korv::engine::Ref<korv::engine::Text> _descriptionText;
    korv::engine::Ref<UITimer> _durationTimer;
    korv::engine::Ref<korv::engine::Button> _targetButton;
    korv::engine::Ref<korv::engine::Text> _targetButtonText;
    korv::engine::Ref<korv::engine::ScrollRect> _rewardScroll;
    korv::engine::Ref<korv::engine::RectTransform> _rewardsContainer;
    korv::engine::Ref<korv::engine::ScrollRect> _ratingTableScroll;
    korv::engine::Ref<korv::engine::RectTransform> _ratingContainer;
    korv::engine::TemplateRef<TournamentRatingItem> _ratingItemPrefab;
    korv::engine::TemplateRef<TournamentGroupRewardItem> _rewardItemPrefab;
    korv::engine::Ref<TournamentRatingItem> _userRatingItem;
    korv::engine::Ref<korv::engine::GameObject> _userRatingPanel;
    korv::engine::Ref<TournamentsListDialog> _tournamentListDialog;
    korv::engine::Ref<TournamentGlobalRatingDialog> _tournamentGlobalRating;
    korv::engine::Ref<TournamentRulesDialog> _tournamentRulesDialog;
    korv::engine::Ref<korv::engine::GameObject> _progressObject;

private:
    // Adds each earned id of the account data the cache of the tournament lacks.
    void MergeEarnedRewards();
    // The rewards table, the player's claim button, the claim check done.
    void FinishClaimCheck();

    std::vector<korv::engine::Ref<TournamentRatingItem>> _ratingItems;
    std::vector<korv::engine::Ref<TournamentGroupRewardItem>> _rewardItems;
    korv::Dictionary<int32_t, Rating> _cachedRatingByGroup;
    korv::Dictionary<int32_t, float> _lastTimeRatingRequestByGroup;
    korv::Dictionary<int32_t, int64_t> _lastPlayerPointsValueByGroup;
    korv::Dictionary<int32_t, korv::List<int32_t>> _cachedTournamentRewards;
    int32_t _lastGroupId = 0;
    AccountTournament _accountTournamentData;
    Tournament _currentTournamentData;
    int64_t _playerPoints = 0;
    int64_t _startPoints = 0;
    int64_t _currentPoints = 0;
    bool _isClaimButtonChecked = false;
};

}  // namespace KorvaneCommon::UI
