/*
 * Presents the rating window as one Behaviour between a controller and the smaller row, button,
 * panel and reward line views. Init hands over the assets, text keys and colours, which the window
 * keeps in its own members; the fill and update methods then take plain data on each call, and
 * four events carry clicks and the season's end back out. The Gold and Platinum tables share one
 * set of helpers, because Table bundles references to one league's members. Reward lines are held
 * separately, in a list searched by league number.
 */
#pragma once
// The lobby's PvP rating window: the Tiers section (every league's season
// reward, the last season's one collectable) and the TopPlayers section (the
// Gold and Platinum tables), the player's summary and the season countdown.
// It shows what its controller gives it and raises its clicks; table rows are
// made only when a fill needs more than the table has and are reused.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "account/CashAndCardsReward.h"
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/maths/Color.h"
#include "progression/PvpRatingConfig.h"

namespace KorvaneCommon {
class AccountPvpData;
}
namespace korv::engine {
class CanvasGroup;
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
class UIGradient;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class GameButtonUI;
class LeagueSeasonRewardItemView;
class PvpRatingSectionButtonView;
class PvpRatingSectionPanelView;
class RatingTableItemView;
class UITimer;

class PvpRatingDialogView : public korv::engine::Behaviour {
public:
    static void RegisterType();
    ~PvpRatingDialogView() override;

    korv::Event<PvpRatingSectionType> OnSectionButtonClick;
    korv::Event<> OnCloseButtonClick;
    korv::Event<int32_t> OnSeasonRewardCollectClick;
    korv::Event<> OnLeagueSeasonEnd;

    // The lists come in by value, so a caller's later change to its own lists has no effect here.
    // The prefab is different: it arrives as a pointer and is kept in a Ref, so it must stay alive
    // for as long as rows may still be made from it.
    void Init(int32_t accountId, const std::string& playerName, const RatingTableItemView* ratingTableItemPrefab,
              std::vector<LeagueIcon> leagueIcons, std::vector<LeagueGradientData> leagueGradients,
              std::vector<RankSpriteData> rankSprites, std::vector<RankGradientData> rankGradients,
              korv::engine::Color playerNameColor, korv::engine::Color standardNameColor,
              PvpRatingTextKeys pvpRatingTextKeys, float fadeAnimationDuration);
    void Show();
    void Hide();
    void SwitchToPanel(PvpRatingSectionType panelType);
    void LocalizeTexts(const std::string& languageName);
    void UpdatePlayerPvpData(int32_t league, int32_t rank, int32_t rating, int32_t wins, int32_t loses);
    // Takes the same five values as UpdatePlayerPvpData, because no member of this class keeps
    // them. After a language change the caller has to pass them in again.
    void LocalizePlayerLeagueData(int32_t playerLeague, int32_t playerRank, int32_t playerRating, int32_t playerWins,
                                  int32_t playerLoses);
    void ToggleNoGoldPlayersLable(bool isActive);
    void ToggleNoPlatinumPlayersLable(bool isActive);
    void SetupGoldRatingsTable(const std::vector<AccountPvpData>& goldLeagueData);
    void SetupPlatinumRatingsTable(const std::vector<AccountPvpData>& platinumLeagueData);
    // League number -> its season reward, in the given order.
    using LeagueRewards = std::vector<std::pair<int32_t, GameUtilsAccount::CashAndCardsRewardOrdered>>;
    // A vector of pairs does not rule out a repeated league number as a map would, so give each
    // league once if SeasonRewardItem is to have a single line to find.
    void SetupLeagueSeasonRewards(const LeagueRewards& leagueRewards, const LeagueSeasonRewardItemView* leagueRewardPrefab,
                                  const korv::engine::GameObject* rewardContainerPrefab,
                                  const korv::engine::GameObject* rewardsSeparatorPrefab);
    void ActivateSeasonRewardForLeague(int32_t league);
    void DeactivateReceivingSeasonRewardElements();
    void UpdateSeasonEndTimer(int64_t currentTimeInSec, int32_t estimatedSeasonDuration);
    void ShowSeasonEndingHint();
    void CheckSeasonRewardsRediness();

    void OnDestroy() override;

    // Rows are kept for reuse, so the size tells how many rows exist and may be larger than the
    // last list of players.
    const std::vector<korv::engine::Ref<RatingTableItemView>>& GoldRatingTableItems() const { return _goldRatingTableItems; }
    const std::vector<korv::engine::Ref<RatingTableItemView>>& PlatinumRatingTableItems() const {
        return _platinumRatingTableItems;
    }
    LeagueSeasonRewardItemView* SeasonRewardItem(int32_t league) const;
    bool SeasonIsEnding() const { return _seasonIsEnding; }

    // Refs to parts of the window. A Ref can be empty, so test it before use, as the row and
    // reward line views do with theirs.
    std::vector<korv::engine::Ref<PvpRatingSectionButtonView>> _sectionButtons;
    std::vector<korv::engine::Ref<PvpRatingSectionPanelView>> _sectionPanels;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;
    korv::engine::Ref<korv::engine::Text> _estimatedSeasonPeriodHint;
    korv::engine::Ref<UITimer> _estimatedSeasonPeriodTimer;
    std::vector<korv::engine::Ref<GameButtonUI>> _closeButtons;
    korv::engine::Ref<korv::engine::Text> _playerNameLable;
    korv::engine::Ref<korv::engine::Image> _playerLeagueIcon;
    korv::engine::Ref<korv::engine::Text> _playerLeagueLable;
    korv::engine::Ref<korv::engine::Text> _playerRankLable;
    korv::engine::Ref<korv::engine::Text> _playerRatingLable;
    korv::engine::Ref<korv::engine::Text> _playerWinsLable;
    korv::engine::Ref<korv::engine::Text> _playerLosesLable;
    korv::engine::Ref<korv::engine::UIGradient> _playerLeagueGradient;
    korv::engine::Ref<korv::engine::Text> _goldRatingTableHeader;
    korv::engine::Ref<korv::engine::Text> _platinumRatingTableHeader;
    korv::engine::Ref<korv::engine::ScrollRect> _goldRatingTableScroll;
    korv::engine::Ref<korv::engine::ScrollRect> _platinumRatingTableScroll;
    korv::engine::Ref<korv::engine::GameObject> _goldScrollBottomFader;
    korv::engine::Ref<korv::engine::GameObject> _goldScrollTopFader;
    korv::engine::Ref<korv::engine::GameObject> _platinumScrollBottomFader;
    korv::engine::Ref<korv::engine::GameObject> _platinumScrollTopFader;
    korv::engine::Ref<korv::engine::Text> _noGoldPlayersLable;
    korv::engine::Ref<korv::engine::Text> _noPlatinumPlayersLable;
    korv::engine::Ref<korv::engine::Transform> _leagueSeasonRewardItemsContent;

private:
    // One of the two tables: its rows, scroll area, faders and faders-required flag.
    struct Table {
        // A reference, so rows added through a Table land in the dialog's own vector although the
        // Table itself is passed by value.
        std::vector<korv::engine::Ref<RatingTableItemView>>& items;
        // The scroll area and faders are raw pointers, good only while those objects live. Build a
        // new Table when one is needed rather than keeping an old one.
        korv::engine::ScrollRect* scroll;
        korv::engine::GameObject* topFader;
        korv::engine::GameObject* bottomFader;
        // Also a reference: a value set through one Table is seen by the next Table built for the
        // same league.
        bool& fadersAreRequired;
    };
    Table GoldTable();
    Table PlatinumTable();
    // On the lobby's controller when there is one, so it survives the window being hidden.
    void StartOnLobbyUI(korv::engine::Routine routine);
    void SetupRatingsTable(Table table, const std::vector<AccountPvpData>& data);
    // Static, so it works only from the Table and y and cannot depend on other state of the
    // window.
    static void ApplyFaders(const Table& table, float y);
    // Takes a flag instead of a Table, so the routine is not handed raw scroll and fader pointers
    // that could go stale between its steps.
    korv::engine::Routine FadersStep(bool gold);
    void ClearSeasonRewardItems();
    void LocalizeHint();

    std::vector<LeagueIcon> _leagueIcons;
    float _fadeAnimationDuration = 0;
    PvpRatingTextKeys _pvpRatingTextKeys;
    korv::engine::Ref<RatingTableItemView> _ratingTableItemPrefab;
    std::vector<RankSpriteData> _rankIcons;
    int32_t _accountId = 0;
    std::vector<RankGradientData> _rankGradients;
    std::vector<LeagueGradientData> _leagueGradients;
    korv::engine::Color _playerNameColor = korv::engine::Color::white();
    korv::engine::Color _standardNameColor = korv::engine::Color::white();
    std::vector<korv::engine::Ref<RatingTableItemView>> _goldRatingTableItems;
    std::vector<korv::engine::Ref<RatingTableItemView>> _platinumRatingTableItems;
    bool _platinumFadersAreRequired = false;
    bool _goldFadersAreRequired = false;
    // In insertion order.
    std::vector<std::pair<int32_t, korv::engine::Ref<LeagueSeasonRewardItemView>>> _seasonRewardItems;
    bool _seasonIsEnding = false;
};

}  // namespace KorvaneCommon::UI
