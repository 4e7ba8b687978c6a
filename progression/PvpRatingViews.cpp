/*
 * Fills the parts of the rating window: table rows and season reward lines, plus section buttons
 * and panels that just carry their type and references. A row or line gets assets and keys in
 * Init, data in Setup and wording in LocalizeTexts. Setup only stores the rating numbers and the
 * league's text key, so LocalizeTexts has to run after it for them to appear. A reward line also
 * creates cells and separators in the world, tracks them in _rewardObjects and destroys them on
 * the next Setup or on ClearData.
 */
#include "progression/PvpRatingViews.h"

#include <utility>

#include "core/LocalizationUtils.h"
#include "data/economy/PvpLeaguesDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "progression/RewardContainerUI.h"
#include "ui/GameButtonUI.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::PvpLeaguesDB;

void PvpRatingSectionButtonView::RegisterType() {
    using V = PvpRatingSectionButtonView;
    // These three members are declared in the SectionButtonView base, so a plain &V::_sectionType
    // is a pointer to a base member. The casts turn each into a pointer to a member of V, the
    // class being registered.
    engine::ComponentTypes::Register<V>("PvpRatingSectionButtonView")
        .Field("_sectionType", static_cast<PvpRatingSectionType V::*>(&V::_sectionType))
        .Field("_gameButton", static_cast<engine::Ref<GameButtonUI> V::*>(&V::_gameButton))
        .Field("_labelText", static_cast<engine::Ref<engine::Text> V::*>(&V::_labelText));
}

void PvpRatingSectionPanelView::RegisterType() {
    engine::ComponentTypes::Register<PvpRatingSectionPanelView>("PvpRatingSectionPanelView")
        .Field("_sectionType", &PvpRatingSectionPanelView::_sectionType);
}

// ---- a table row ----

void RatingTableItemView::RegisterType() {
    using V = RatingTableItemView;
    engine::ComponentTypes::Register<V>("RatingTableItemView")
        .Field("_rankIcon", &V::_rankIcon)
        .Field("_rankText", &V::_rankText)
        .Field("_rankGradient", &V::_rankGradient)
        .Field("_accountName", &V::_accountName)
        .Field("_nameGradient", &V::_nameGradient)
        .Field("_ratingLable", &V::_ratingLable)
        .Field("_highlight", &V::_highlight)
        .Field("_separator", &V::_separator);
}

// Must run before Setup, which searches these lists. While they are empty no rank finds a picture,
// and the row falls back to a plain number.
void RatingTableItemView::Init(std::vector<RankSpriteData> rankSprites, std::vector<RankGradientData> rankGradients,
                               std::string ratingLableTextKey, std::string ratingWinLosesLableTextKey,
                               engine::Color playerNameColor, engine::Color standardNameColor) {
    _rankSprites = std::move(rankSprites);
    _rankGradients = std::move(rankGradients);
    _ratingLableTextKey = std::move(ratingLableTextKey);
    _ratingWinLosesLableTextKey = std::move(ratingWinLosesLableTextKey);
    _playerNameColor = playerNameColor;
    _standardNameColor = standardNameColor;
}

// Looks the rank's gradient up once and passes it to both the rank and the name, so the two match.
// It is null when useRankTextures is false or the rank has no entry.
void RatingTableItemView::Setup(int32_t rank, const std::string& accountName, int32_t rating, int32_t wins,
                                int32_t loses, bool isPlayerItem, bool isAfterPlayerItem, bool useRankTextures) {
    const RankGradientData* gradient =
        useRankTextures ? FindPvpEntry(_rankGradients, &RankGradientData::Rank, rank) : nullptr;
    SetRank(rank, useRankTextures, gradient);
    SetName(accountName, isPlayerItem, gradient);
    _rating = rating;
    _wins = wins;
    _loses = loses;
    UIUtils::SetActive(_highlight.get(), isPlayerItem);
    // With the player at rank 4, row 4 (isPlayerItem) and row 5 (isAfterPlayerItem) lose the
    // separator, while rows 3 and 6 keep it.
    UIUtils::SetActive(_separator.get(), IsSeparatedItem(rank, isPlayerItem || isAfterPlayerItem));
}

void RatingTableItemView::SetRank(int32_t rank, bool useRankTextures, const RankGradientData* gradient) {
    const RankSpriteData* picture =
        useRankTextures ? FindPvpEntry(_rankSprites, &RankSpriteData::Rank, rank) : nullptr;
    // Rows are reused, so both branches set the icon and the number to opposite states instead of
    // relying on the previous fill. Rank 2 with a picture shows the icon; with useRankTextures
    // false it shows the text 2.
    if (!picture) {
        if (_rankIcon) UIUtils::SetActive(_rankIcon->gameObject(), false);
        if (_rankText) {
            UIUtils::SetActive(_rankText->gameObject(), true);
            _rankText->SetText(std::to_string(rank));
        }
        return;
    }
    if (_rankIcon) {
        _rankIcon->sprite = picture->_sprite;
        UIUtils::SetActive(_rankIcon->gameObject(), true);
    }
    if (_rankText) UIUtils::SetActive(_rankText->gameObject(), false);
    ApplyPvpGradient(_rankGradient.get(), gradient);
}

void RatingTableItemView::SetName(const std::string& accountName, bool isPlayerItem, const RankGradientData* gradient) {
    ApplyPvpGradient(_nameGradient.get(), gradient);
    if (!_accountName) return;
    _accountName->SetText(accountName);
    _accountName->color = isPlayerItem ? _playerNameColor : _standardNameColor;
}

void RatingTableItemView::LocalizeTexts(const std::string&) {
    // The values go in as rating, wins, losses, so a row with 1500, 30 and 12 passes them in that
    // order and the localized text must expect it. Before the first Setup all three are zero.
    if (_ratingLable)
        _ratingLable->SetText(LocalizationUtils::LocalizeText(_ratingWinLosesLableTextKey, {_rating, _wins, _loses}));
}

bool RatingTableItemView::IsSeparatedItem(int32_t rank, bool isHiddenByHighlight) {
    return rank != 1 && !isHiddenByHighlight;
}

// ---- a league's season reward line ----

void LeagueSeasonRewardItemView::RegisterType() {
    using V = LeagueSeasonRewardItemView;
    engine::ComponentTypes::Register<V>("LeagueSeasonRewardItemView")
        .Field("_leagueIcon", &V::_leagueIcon)
        .Field("_leagueLable", &V::_leagueLable)
        .Field("_leagueLableGradient", &V::_leagueLableGradient)
        .Field("_rankingRewardText", &V::_rankingRewardText)
        .Field("_collectButton", &V::_collectButton)
        .Field("_highlight", &V::_highlight)
        .Field("_rewardsContent", &V::_rewardsContent);
}

// Destruction does not go through DestroyRewardObjects; the cells are removed by ClearData or a
// new Setup.
LeagueSeasonRewardItemView::~LeagueSeasonRewardItemView() = default;

void LeagueSeasonRewardItemView::Init(std::string rankingRewardKey, std::string collectButtonKey) {
    _rankingRewardKey = std::move(rankingRewardKey);
    _collectButtonKey = std::move(collectButtonKey);
    // Setup leaves this state alone, so a line stays uncollectable until
    // ToggleRewardActivation(true) is called.
    ToggleRewardActivation(false);
}

void LeagueSeasonRewardItemView::Setup(int32_t league, const GameUtilsAccount::CashAndCardsRewardOrdered& leagueReward,
                                       const std::string* leagueIcon, const LeagueGradientData* leagueGradientData,
                                       const engine::GameObject* rewardContainerPrefab,
                                       const engine::GameObject* rewardsSeparatorPrefab) {
    // A null leagueIcon hides the image, so a picture from an earlier Setup does not stay on show
    // for another league.
    if (_leagueIcon) {
        UIUtils::SetActive(_leagueIcon->gameObject(), leagueIcon != nullptr);
        if (leagueIcon) _leagueIcon->sprite = *leagueIcon;
    }
    _leagueTextKey = PvpLeaguesDB::Instance().GetLeagueTextKey(league).value_or("");
    ApplyPvpGradient(_leagueLableGradient.get(), leagueGradientData);
    SetupRewards(leagueReward, rewardContainerPrefab, rewardsSeparatorPrefab);
    // Each Setup adds one more listener. Call ClearData before setting a line up again, or one
    // click raises the event twice.
    if (GameButtonUI* button = _collectButton.get(); button && button->Button()) {
        // The listener holds a Ref instead of a bare this and tests it at click time, so a click
        // after the view is gone does nothing.
        const engine::Ref<LeagueSeasonRewardItemView> self(this);
        button->Button()->onClick.AddListener([self, league] {
            if (LeagueSeasonRewardItemView* s = self.get()) s->OnSeasonRewardCollectClick.Invoke(league);
        });
    }
}

void LeagueSeasonRewardItemView::SetupRewards(const GameUtilsAccount::CashAndCardsRewardOrdered& leagueReward,
                                              const engine::GameObject* rewardContainerPrefab,
                                              const engine::GameObject* rewardsSeparatorPrefab) {
    DestroyRewardObjects();
    engine::World& world = engine::World::Current();
    for (const RewardData& reward : leagueReward.OrderedRewards) {
        // Testing _rewardObjects puts a separator before each cell but the first: three rewards
        // give cell, separator, cell, separator, cell. Without a container prefab the list stays
        // empty, so no separators are made either.
        if (!_rewardObjects.empty() && rewardsSeparatorPrefab)
            _rewardObjects.emplace_back(world.Instantiate(rewardsSeparatorPrefab, _rewardsContent.get()));
        if (!rewardContainerPrefab) continue;
        engine::GameObject* cell = world.Instantiate(rewardContainerPrefab, _rewardsContent.get());
        // Recorded before the component check, so a cell without RewardContainerUI is still
        // destroyed later.
        _rewardObjects.emplace_back(cell);
        auto* container = cell->GetComponent<RewardContainerUI>();
        if (!container) continue;
        container->SetupByReward(reward.Value, reward.Amount, reward.RewardType);
        if (engine::Button* button = container->Button()) {
            const engine::Ref<RewardContainerUI> shown(container);
            button->onClick.AddListener([shown] {
                if (RewardContainerUI* c = shown.get()) c->ShowDetails();
            });
        }
    }
}

void LeagueSeasonRewardItemView::LocalizeTexts() {
    if (_leagueLable) _leagueLable->SetText(LocalizationUtils::LocalizeText(_leagueTextKey));
    if (_rankingRewardText) _rankingRewardText->SetText(LocalizationUtils::LocalizeText(_rankingRewardKey));
    if (_collectButton) _collectButton->SetText(_collectButtonKey, true);
}

void LeagueSeasonRewardItemView::ToggleRewardActivation(bool isActive) {
    if (_collectButton) UIUtils::SetActive(_collectButton->gameObject(), isActive);
    UIUtils::SetActive(_highlight.get(), isActive);
}

void LeagueSeasonRewardItemView::ClearData() {
    if (GameButtonUI* button = _collectButton.get(); button && button->Button())
        button->Button()->onClick.RemoveAllListeners();
    DestroyRewardObjects();
}

void LeagueSeasonRewardItemView::DestroyRewardObjects() {
    for (const engine::Ref<engine::GameObject>& object : _rewardObjects)
        if (object) engine::World::Current().Destroy(object.get());
    // Emptying the list also resets the separator rule in SetupRewards, which takes an empty list
    // to mean the first cell.
    _rewardObjects.clear();
}

}  // namespace KorvaneCommon::UI
