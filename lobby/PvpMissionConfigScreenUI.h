#pragma once
// The PvP set-up screen: the mission set-up screen without a mission, with the
// player's league and rating, the league's win reward, the token cost on the
// play button, the real-opponents-only switch, the league help, the rating
// table and the PvP rules. Play checks that the deck is full and that the
// tokens cover the league's cost, then opens the search screen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/Event.h"
#include "engine/Object.h"
#include "lobby/MissionConfigScreenUI.h"

class IPvpRatingDialogController;
class WebImageLoader;
namespace korv::engine {
class Button;
class GameObject;
class Sprite;
class Text;
class Toggle;
}  // namespace korv::engine
namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class GameButtonUI;

class PvpMissionConfigScreenUI : public MissionConfigScreenUI {
public:
    using ResponsePtr = std::shared_ptr<KorvaneServer::Operations::AbstractResponse>;

    // The group the league images are downloaded under.
    static constexpr const char* LEAGUE_IMAGES_GROUP = "pvp_leagues";

    static void RegisterType();

    // ---- scene data ----
    // Rating avatars: the player's league shield and rating, in two layouts.
    korv::engine::Ref<korv::engine::GameObject> _ratingAvatar;
    korv::engine::Ref<korv::engine::GameObject> _ratingAvatarBigScreen;
    korv::engine::Ref<korv::engine::Text> _rewardLabel;
    korv::engine::Ref<korv::engine::GameObject> _levelSkull;
    korv::engine::Ref<korv::engine::GameObject> _groupsHelp;
    // The buttons that open and close the league help (wired to OnOpenGroupsHelp, OnCloseGroupsHelp).
    korv::engine::Ref<korv::engine::Button> _openGroupsHelpButton;
    korv::engine::Ref<korv::engine::Button> _closeGroupsHelpButton;
    // One rating avatar and one reward text per league in the help, lowest league first.
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _helpShields;
    std::vector<korv::engine::Ref<korv::engine::Text>> _helpRewards;
    korv::engine::Ref<GameButtonUI> _ratingTableButton;
    // The older rating table.
    korv::engine::Ref<korv::engine::GameObject> _pvpRatingDialog;
    korv::engine::Ref<WebImageLoader> _imageLoader;
    korv::engine::Ref<korv::engine::Toggle> _isOnlyRealPlayersToggle;
    korv::engine::Ref<GameButtonUI> _showPvpRulesButton;
    korv::engine::Ref<korv::engine::GameObject> _rulesPanel;
    // The rating page's address when the localised one is not a web address.
    std::string _defaultRatingURL = "https://korvane.example/#/rating/";

    PvpMissionConfigScreenUI();
    ~PvpMissionConfigScreenUI() override;

    SwitchableScreenTypes ScreenType() const override { return SwitchableScreenTypes::PVP_CONFIG; }
    void OnActivated() override;
    void Prepare() override;
    void OnDeactivated() override;
    void OnDestroy() override;
    void OnStartGame(int32_t missionId, const std::vector<PlayerUnits>& selectedMates, ArmorType selectedArmor) override;

    void OnToggleRealPlaySearch(bool isOn);
    void OnOpenGroupsHelp();
    void OnCloseGroupsHelp();
    void OnRatingClick();
    void ShowRatingTable();
    void ShowNewRatingDialog();
    void PvpDataUpdate();
    void OnRankDataResponse(ResponsePtr reply);

    // The league images fetched so far, by league.
    const korv::Dictionary<int32_t, korv::engine::Sprite*>& LeagueIcons() const { return _leagueIcons; }
    // The win reward of the league as text: each positive cash slot's price text, blank-separated.
    static std::string WinRewardText(int32_t league, KorvaneServer::GameData::AccountData& account);

private:
    void SetupGroupsHelp();
    void SetupRatingAvatars();
    void SubscribePvpData();
    void UnsubscribePvpData();
    void LoadLeagueIcons();

    IPvpRatingDialogController* _pvpRatingDialogController = nullptr;
    korv::Dictionary<int32_t, korv::engine::Sprite*> _leagueIcons;
    std::vector<std::unique_ptr<korv::engine::Sprite>> _leagueSprites;
    KorvaneServer::GameData::AccountData* _pvpDataAccount = nullptr;
    korv::ListenerId _pvpDataListener{};
};

}  // namespace KorvaneCommon::UI
