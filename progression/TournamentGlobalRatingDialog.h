#pragma once
// The rating of all players of a tournament with its global place rewards,
// beside the information dialog: the header with its countdown and dates, the
// banner, the table and the player's own row (its claim once the tournament
// ended). Its lists and earned ids are kept apart from the information
// dialog's; a rating list is re-used for a minute of engine time.

#include <cstdint>
#include <memory>
#include <vector>

#include "account/AccountTournamentData.h"
#include "account/CurrentTournamentData.h"
#include "account/TournamentRatingData.h"
#include "core/Dictionary.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "engine/maths/Color.h"
#include "engine/Component.h"

namespace korv::engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
}  // namespace korv::engine
namespace KorvaneServer::Operations {
class AbstractResponse;
}
class WebImageLoader;

namespace KorvaneCommon::UI {

class TournamentInfoDialog;
class TournamentRatingItem;
class UITimer;

class TournamentGlobalRatingDialog : public korv::engine::Behaviour {
public:
    static constexpr float REFRESH_INTERVAL = 60.0f;
    static constexpr const char* DESCRIPTION_POSTFIX = "_description_global";
    using Tournament = std::shared_ptr<KorvaneServer::GameData::CurrentTournamentData>;
    using AccountTournament = std::shared_ptr<KorvaneServer::GameData::AccountTournamentData>;
    using Rating = std::vector<KorvaneServer::TournamentRatingData>;
    static void RegisterType();
    TournamentGlobalRatingDialog();
    ~TournamentGlobalRatingDialog() override;

    void Show(Tournament tournament, AccountTournament accountData);
    void SetupHeader(const KorvaneServer::GameData::CurrentTournamentData& tournament);
    // The banner.
    void Setup(const KorvaneServer::GameData::CurrentTournamentData& tournament);
    void FillRatingTable(const Rating& rating, bool fromCache);
    void OnRatingResponse(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& answer);
    // Back to the information dialog.
    void Hide();
    void OnRewardClick(int32_t rewardId);

    const std::vector<korv::engine::Ref<TournamentRatingItem>>& RatingItems() const { return _ratingItems; }
    int64_t StartPoints() const { return _startPoints; }

    // Set in the scene.
    korv::engine::Ref<korv::engine::Text> _headerText;
    korv::engine::Ref<korv::engine::Text> _descriptionText;
    korv::engine::Ref<korv::engine::GameObject> _keepGoingText;
    korv::engine::Ref<korv::engine::GameObject> _endTournamentText;
    korv::engine::Ref<korv::engine::GameObject> _endTournamentHeader;
    korv::engine::Ref<UITimer> _durationTimer;
    korv::engine::Ref<korv::engine::Text> _intervalText;
    korv::engine::Ref<korv::engine::Image> _bannerImage;
    korv::engine::Color _notLoadedImageColor = korv::engine::Color(0, 0, 0, 1);
    korv::engine::Color _loadedImageColor = korv::engine::Color(1, 1, 1, 1);
    korv::engine::Ref<korv::engine::ScrollRect> _ratingScroll;
    korv::engine::Ref<korv::engine::RectTransform> _ratingContainer;
    korv::engine::TemplateRef<TournamentRatingItem> _ratingItemPrefab;
    korv::engine::Ref<TournamentRatingItem> _userRatingItem;
    korv::engine::Ref<korv::engine::GameObject> _userRatingPanel;
    korv::engine::Ref<TournamentInfoDialog> _tournamentInfoDialog;
    bool _changeOffsetIfNoCurrentPlayerItem = false;
    korv::engine::Ref<korv::engine::RectTransform> _viewportRect;
    float _bottomOffset = 0;
    korv::engine::Ref<WebImageLoader> _imageLoader;
    korv::engine::Ref<korv::engine::GameObject> _progressObject;

private:
    korv::Dictionary<int32_t, Rating> _cachedRatingByTournament;
    korv::Dictionary<int32_t, float> _lastTimeRatingRequestByTournament;
    korv::Dictionary<int32_t, int64_t> _lastPlayerPointsValueByTournament;
    korv::Dictionary<int32_t, korv::List<int32_t>> _cachedTournamentRewards;
    int32_t _lastTournamentId = 0;
    Tournament _currentTournamentData;
    AccountTournament _accountTournamentData;
    std::vector<korv::engine::Ref<TournamentRatingItem>> _ratingItems;
    bool _isClaimButtonChecked = false;
    int64_t _currentPoints = 0;
    int64_t _startPoints = 0;
    std::unique_ptr<korv::engine::Sprite> _bannerSprite;
};

}  // namespace KorvaneCommon::UI
