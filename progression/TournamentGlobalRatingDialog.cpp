/*
 * Shows the global rating of one tournament and the player's own row, either from lists kept in
 * memory or from the server. Show picks the source: a recent list is reused, with the player's
 * entry corrected when the local points estimate has moved; otherwise the earned rewards are
 * requested and, after their answer, the rating. Both ways end in FillRatingTable, which fills the
 * rows and stores lists that came from the server. The caches are keyed by the running
 * tournament's id. Hide hands the same tournament and account entry back to the information
 * dialog.
 */
#include "progression/TournamentGlobalRatingDialog.h"

#include <algorithm>

#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "core/DateTime.h"
#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/RewardsScreenUI.h"
#include "progression/TournamentInfoDialog.h"
#include "progression/TournamentListElement.h"
#include "progression/TournamentRatingRows.h"
#include "progression/TournamentRewardRows.h"
#include "protocol/messages/responses/GetEarnedTournamentRewardsResponse.h"
#include "protocol/messages/responses/GlobalTournamentRatingResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/WebImageLoader.h"
#include "ui/UIUtils.h"
#include "ui/UITimer.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CurrentTournamentData;
using KorvaneServer::GameData::TournamentStatus;

namespace {

// The ticks are read as UTC, so the printed day does not depend on the player's time zone.
std::string GlobalRatingDate(int64_t ticks) {
    return korv::DateTime::FromTicks(ticks, korv::DateTimeKind::Utc).ToString("dd.MM.yyyy");
}

}  // namespace

void TournamentGlobalRatingDialog::RegisterType() {
    using D = TournamentGlobalRatingDialog;
    // The strings are the registered names of the fields and of the message; renaming a member in
    // C++ does not change them.
    engine::ComponentTypes::Register<D>("TournamentGlobalRatingDialog")
        .Field("_headerText", &D::_headerText)
        .Field("_descriptionText", &D::_descriptionText)
        .Field("_keepGoingText", &D::_keepGoingText)
        .Field("_endTournamentText", &D::_endTournamentText)
        .Field("_endTournamentHeader", &D::_endTournamentHeader)
        .Field("_durationTimer", &D::_durationTimer)
        .Field("_intervalText", &D::_intervalText)
        .Field("_bannerImage", &D::_bannerImage)
        .Field("_notLoadedImageColor", &D::_notLoadedImageColor)
        .Field("_loadedImageColor", &D::_loadedImageColor)
        .Field("_ratingScroll", &D::_ratingScroll)
        .Field("_ratingContainer", &D::_ratingContainer)
        .Field("_ratingItemPrefab", &D::_ratingItemPrefab)
        .Field("_userRatingItem", &D::_userRatingItem)
        .Field("_userRatingPanel", &D::_userRatingPanel)
        .Field("_tournamentInfoDialog", &D::_tournamentInfoDialog)
        .Field("_changeOffsetIfNoCurrentPlayerItem", &D::_changeOffsetIfNoCurrentPlayerItem)
        .Field("_viewportRect", &D::_viewportRect)
        .Field("_bottomOffset", &D::_bottomOffset)
        .Field("_imageLoader", &D::_imageLoader)
        .Field("_progressObject", &D::_progressObject)
        .Message("Hide", &D::Hide);
}

TournamentGlobalRatingDialog::TournamentGlobalRatingDialog() = default;
TournamentGlobalRatingDialog::~TournamentGlobalRatingDialog() = default;

void TournamentGlobalRatingDialog::Show(Tournament tournament, AccountTournament accountData) {
    UIUtils::SetActive(gameObject(), true);
    // Until the earned ids are known again, FillRatingTable passes this false on to the player's
    // row.
    _isClaimButtonChecked = false;
    _currentTournamentData = std::move(tournament);
    _accountTournamentData = std::move(accountData);
    if (_progressObject) UIUtils::SetActive(_progressObject.get(), true);
    if (!_currentTournamentData) return;
    const CurrentTournamentData& t = *_currentTournamentData;
    const bool ended = t.Status == TournamentStatus::ENDED;
    // Statuses are compared by their order: anything below ENDED shows the description and the
    // encouragement, while the closing texts need exactly ENDED.
    if (_descriptionText) UIUtils::SetActive(_descriptionText->gameObject(), t.Status < TournamentStatus::ENDED);
    if (_keepGoingText) UIUtils::SetActive(_keepGoingText.get(), t.Status < TournamentStatus::ENDED);
    if (_endTournamentText) UIUtils::SetActive(_endTournamentText.get(), ended);
    if (_endTournamentHeader) UIUtils::SetActive(_endTournamentHeader.get(), ended);
    SetupHeader(t);
    Setup(t);
    const AccountData* account = SessionAccount::Get();
    // The estimate comes from the local account, so points gained since the last server list can
    // be noticed without a request. It is 0 without an account.
    _currentPoints = account ? TournamentInfoDialog::EstimatePoints(t, *account) : 0;
    if (_ratingContainer) UIUtils::SetActive(_ratingContainer->gameObject(), false);
    // Remembered before the panel is hidden, because the shortcut below that keeps the existing
    // rows has to put the panel back as it was.
    const bool userPanelWasShown = _userRatingPanel && _userRatingPanel->activeSelf();
    if (_userRatingPanel) UIUtils::SetActive(_userRatingPanel.get(), false);
    if (!_accountTournamentData) return;
    KorvaneServer::GameData::AccountTournamentData& a = *_accountTournamentData;
    // The dialog's own list of earned ids replaces the one in the account entry. The first time a
    // tournament is opened, an empty list is stored under its id instead and the entry keeps its
    // ids.
    if (const korv::List<int32_t>* earned = _cachedTournamentRewards.Find(t.Id)) a.EarnedRewards = *earned;
    else _cachedTournamentRewards.Set(t.Id, {});
    // A tournament that has not reached ACTIVE has no rating to ask for.
    if (t.Status < TournamentStatus::ACTIVE) return;
    // Non-const, since the player's entry may be corrected inside the cached list itself.
    Rating* cached = _cachedRatingByTournament.Find(t.Id);
    const float* cachedAt = _lastTimeRatingRequestByTournament.Find(t.Id);
    // The age must be below 60 seconds: a list stored at time 100 is reused at 159.9, while at 160
    // the difference is 60 and a new request goes out.
    if (cached && cachedAt && engine::Time::time() - *cachedAt < REFRESH_INTERVAL) {
        const int64_t* lastPoints = _lastPlayerPointsValueByTournament.Find(t.Id);
        if (lastPoints && *lastPoints == _currentPoints) {
            // Same points and same tournament as the last fill: the rows already hold this list,
            // so they are only made visible again. If another tournament was shown in between,
            // they must be filled anew.
            if (t.Id == _lastTournamentId) {
                if (_ratingContainer) UIUtils::SetActive(_ratingContainer->gameObject(), true);
                if (_userRatingPanel) UIUtils::SetActive(_userRatingPanel.get(), userPanelWasShown);
                if (_progressObject) UIUtils::SetActive(_progressObject.get(), false);
            } else {
                FillRatingTable(*cached, true);
            }
        } else {
            _lastPlayerPointsValueByTournament.Set(t.Id, _currentPoints);
            // The entry gets the server's points plus what was gained locally since. If the
            // estimate was 1200 when the server said 300, _startPoints is 900; an estimate of 1250
            // now gives 350.
            TournamentInfoDialog::SetOwnEntry(*cached, account, _currentPoints - _startPoints);
            FillRatingTable(*cached, true);
        }
        if (const korv::List<int32_t>* earned = _cachedTournamentRewards.Find(a.tournamentId)) a.EarnedRewards = *earned;
        if (_userRatingItem) _userRatingItem->CheckClaimButton();
        // Set last, so that later fills of the player's row know the claim state has been settled.
        _isClaimButtonChecked = true;
        return;
    }
    // Stored with the request, so a reopening within the refresh interval can tell whether the
    // estimate has changed since.
    _lastPlayerPointsValueByTournament.Set(t.Id, _currentPoints);
    const engine::Ref<TournamentGlobalRatingDialog> self(this);
    const int32_t runningId = t.Id;
    const int32_t dataId = t.Data ? t.Data->id : 0;
    // A shared copy of the entry the request is made for. The answer is written to that entry even
    // if the dialog has meanwhile been opened with another one.
    const AccountTournament requested = _accountTournamentData;
    // The requests are chained, so the claim state is settled before the rating fills the player's
    // row. The rating is requested whatever the first answer was.
    ServerRequest::GetEarnedTournamentRewards(runningId, [self, runningId, dataId, requested](auto answer) {
        TournamentGlobalRatingDialog* s = self.get();
        if (!s) return;
        // An answer of another type, or none, makes the cast null; the cached ids and the entry
        // then stay as they were.
        if (auto* earned = dynamic_cast<KorvaneServer::Operations::GetEarnedTournamentRewardsResponse*>(answer.get())) {
            s->_cachedTournamentRewards.Set(runningId, earned->earnedRewards);
            requested->EarnedRewards = earned->earnedRewards;
        }
        if (s->_userRatingItem) s->_userRatingItem->CheckClaimButton();
        s->_isClaimButtonChecked = true;
        ServerRequest::RequestGlobalTournamentRating(dataId, runningId, [self](auto rating) {
            if (TournamentGlobalRatingDialog* d = self.get()) d->OnRatingResponse(rating);
        });
    });
}

void TournamentGlobalRatingDialog::OnRatingResponse(
    const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& answer) {
    // Only a proper rating answer fills the table; any other leaves the dialog as it is.
    if (auto* rating = dynamic_cast<KorvaneServer::Operations::GlobalTournamentRatingResponse*>(answer.get()))
        FillRatingTable(rating->ratingTable, false);
}

void TournamentGlobalRatingDialog::SetupHeader(const CurrentTournamentData& tournament) {
    // Without a countdown the timer is hidden and the header, description and dates are not
    // touched.
    if (!TournamentListElement::ShowCountdown(_durationTimer.get(), tournament, nullptr)) {
        if (_durationTimer) UIUtils::SetActive(_durationTimer->gameObject(), false);
        return;
    }
    if (_durationTimer) UIUtils::SetActive(_durationTimer->gameObject(), true);
    if (!tournament.Data) return;
    const std::string& name = tournament.Data->tournamentName;
    if (_headerText) _headerText->SetText(LocalizationUtils::LocalizeText(name + TournamentListElement::HEADER_POSTFIX));
    // The key is built from the tournament's name: "spring" looks up "spring_description_global".
    if (_descriptionText) _descriptionText->SetText(LocalizationUtils::LocalizeText(name + DESCRIPTION_POSTFIX));
    if (_intervalText)
        _intervalText->SetText(LocalizationUtils::LocalizeText("tournament_actual_duration") + " " +
                               GlobalRatingDate(tournament.DateBegin) + " - " + GlobalRatingDate(tournament.DateEnd));
}

void TournamentGlobalRatingDialog::Setup(const CurrentTournamentData& tournament) {
    // Set before loading, so the banner keeps the placeholder colour while the texture is on its
    // way, and also if it never arrives.
    if (_bannerImage) _bannerImage->color = _notLoadedImageColor;
    WebImageLoader* loader = _imageLoader.get();
    // The coroutine runs on the loader, so nothing is started unless the loader's object is active
    // in the hierarchy.
    if (!tournament.Data || !loader || !loader->gameObject()->activeInHierarchy()) return;
    const std::string& image = tournament.Data->imageName;
    // A tournament without an image name gets the default banner; the postfix is added in both
    // cases.
    const std::string banner = (image.empty() ? std::string(TournamentListElement::DEFAULT_TOURNAMENT_BANNER) : image) +
                               TournamentListElement::BANNER_POSTFIX;
    const engine::Ref<TournamentGlobalRatingDialog> self(this);
    loader->StartCoroutine(loader->GetTexture(
        banner,
        [self](engine::Texture2D* texture) {
            TournamentGlobalRatingDialog* s = self.get();
            if (!s || !texture || !s->_bannerImage) return;
            // The sprite covers the whole texture, so 512 by 256 pixels give the rectangle {0, 0,
            // 512, 256}, with the pivot in the middle. The dialog owns it through _bannerSprite
            // and the image receives a plain pointer, so the sprite has to live as long as the
            // image uses it.
            s->_bannerSprite = engine::Sprite::Create(
                texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0.5f, 0.5f});
            s->_bannerImage->overrideSprite = s->_bannerSprite.get();
            s->_bannerImage->color = s->_loadedImageColor;
        },
        "tournaments"));
}

// With fromCache set, rating refers to the list inside the cache itself. It is then neither stored
// again nor used to work out _startPoints, because its own entry may hold locally corrected
// points.
void TournamentGlobalRatingDialog::FillRatingTable(const Rating& rating, bool fromCache) {
    if (!_currentTournamentData || !_accountTournamentData) return;
    const CurrentTournamentData& t = *_currentTournamentData;
    // Records whose rows the table now holds; Show relies on it when deciding whether they can be
    // kept.
    _lastTournamentId = t.Id;
    if (_ratingContainer) UIUtils::SetActive(_ratingContainer->gameObject(), true);
    const int32_t dataId = t.Data ? t.Data->id : 0;
    const engine::Ref<TournamentGlobalRatingDialog> self(this);
    const auto onReward = [self](int32_t id) {
        if (TournamentGlobalRatingDialog* s = self.get()) s->OnRewardClick(id);
    };
    FillTournamentRatingRows(_ratingItems, _ratingItemPrefab, _ratingContainer.get(), rating, _accountTournamentData, true,
                             dataId, onReward);
    const auto own = OwnRatingEntry(rating);
    const bool present = own != rating.end();
    if (present) {
        // The difference between the local estimate and the server's count, taken only from a
        // server list and only while it is still 0.
        if (!fromCache && _startPoints == 0) _startPoints = _currentPoints - own->points;
        if (_userRatingPanel) UIUtils::SetActive(_userRatingPanel.get(), true);
        if (TournamentRatingItem* user = _userRatingItem.get())
            SetupOwnRatingRow(*user, rating, own, _accountTournamentData, true, t.Status == TournamentStatus::ENDED,
                              dataId, onReward, _isClaimButtonChecked);
    } else if (_userRatingPanel) {
        UIUtils::SetActive(_userRatingPanel.get(), false);
    }
    // Lifts the lower edge of the list to make room for the player's row. With an offset of 120
    // the edge is at 120 when the player is in the rating and at 0 when not.
    if (_changeOffsetIfNoCurrentPlayerItem && _viewportRect)
        _viewportRect->SetOffsetMin({0, present ? _bottomOffset : 0.0f});
    // The time is renewed only by server lists, so repeated openings from the cache do not prolong
    // the life of an old list.
    if (!fromCache) {
        _cachedRatingByTournament.Set(t.Id, rating);
        _lastTimeRatingRequestByTournament.Set(t.Id, engine::Time::time());
    }
    if (_ratingScroll) _ratingScroll->SetVerticalNormalizedPosition(1);
    if (_progressObject) UIUtils::SetActive(_progressObject.get(), false);
}

void TournamentGlobalRatingDialog::Hide() {
    UIUtils::SetActive(gameObject(), false);
    if (TournamentInfoDialog* info = _tournamentInfoDialog.get()) info->Show(_currentTournamentData, _accountTournamentData);
    if (!_currentTournamentData || !_accountTournamentData) return;
    korv::List<int32_t>& cached = _cachedTournamentRewards[_currentTournamentData->Id];
    // Adds ids the entry has and the cache lacks, so rewards claimed while the dialog was open are
    // known at the next Show. A cache of {11, 12} and an entry of {12, 15} give {11, 12, 15}.
    for (int32_t id : _accountTournamentData->EarnedRewards)
        if (std::find(cached.begin(), cached.end(), id) == cached.end()) cached.push_back(id);
}

void TournamentGlobalRatingDialog::OnRewardClick(int32_t rewardId) {
    AccountData* account = SessionAccount::Get();
    if (!account) return;
    // The reward is only displayed here; without an account or a registered overlay the click does
    // nothing.
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance())
        screen->Show(GameUtilsAccount::GetReward(rewardId, *account, false), "reward_localization", true);
}

}  // namespace KorvaneCommon::UI
