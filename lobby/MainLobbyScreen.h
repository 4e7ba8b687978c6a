#pragma once
// The main lobby screen, the lobby's hub and default screen. Behind its menu
// the 3D background shows the globe of the player's current chapter, the hero
// dressed in the account's armour upgrades and, for the current mission, an
// optional character and a short conversation the player reads by tapping the
// character. The screen marks play buttons while campaign content is left,
// asks for the current tournaments once a minute while shown (the events
// button shows whether any event is on), waits for the battle-pass data to
// set up its button, and credits the offer wall's rewards.

#include <cstdint>
#include <string>
#include <vector>

#include "account/AccountTournamentData.h"
#include "account/CurrentTournamentData.h"
#include "engine/Object.h"
#include "lobby/LobbyCharacters.h"
#include "lobby/SwitchableScreen.h"
#include "shell/AssetAsyncLoader.h"
#include "services/ads/IOfferwallListener.h"
#include "shell/LobbyHubServices.h"

namespace korv::engine {
class Button;
}
namespace KorvaneServer::GameData {
class MissionData;
}
namespace KorvaneServer::Operations {
class AbstractResponse;
}
class SettingsConfig;

namespace KorvaneCommon::UI {
class BattlePassStartPosterController;
class GameButtonUI;
class GameMessageUI;
class NameDialogUI;
class SettingsDialogView;
}  // namespace KorvaneCommon::UI

class MainLobbyScreen : public KorvaneCommon::UI::SwitchableScreen,
                        public AssetAsyncLoader::IListener,
                        public IOfferwallListener {
public:
    static constexpr int32_t TOURNAMENTS_CHECK_INTERVAL_SEC = 60;
    static constexpr float INACTIVE_EVENTS_TRANSPARENCY = 0.35f;
    static constexpr const char* LAST_CURRENT_MISSION_KEY = "last_current_mission_id";
    static constexpr const char* CHARACTER_DIALOG_SEEN_KEY = "lobby_character_dialog_seen";
    static constexpr const char* DEFAULT_SEASON_POSTER_KEY = "BP_new_juggernaut";
    // The offer wall's cash array: credits, parts, energy, PvP tokens, gold.
    static constexpr int32_t CASH_SLOTS = 5;
    static constexpr int32_t GOLD_SLOT = 4;

    static void RegisterType();

    template <class T>
    using Ref = korv::engine::Ref<T>;
    using GameObject = korv::engine::GameObject;

    // ---- scene data ----
    std::string _mainHeroObjectName;
    std::string _chaptersGlobesContainerName;
    int32_t _charactersLayer = 0;
    // The resource path of the optional character's animation controller.
    std::string _optionalNpcAnimatorPrefab;
    Ref<GameObject> _offerButtonsContainer;
    Ref<KorvaneCommon::UI::NameDialogUI> _nameInputDialog;
    Ref<GameObject> _settingsDialog;
    Ref<KorvaneCommon::UI::GameMessageUI> _messageDialog;
    Ref<GameObject> _offerwallButtonObj;
    Ref<korv::engine::Button> _tournamentButton;
    Ref<GameObject> _tournamentButtonObj;
    Ref<KorvaneCommon::UI::GameButtonUI> _eventsLobbyButton;
    Ref<GameObject> _infoNewsButtonObj, _infoNewsButton;
    Ref<GameObject> _removeAdsButtonObj, _removeAdsButton;
    Ref<KorvaneCommon::UI::SettingsDialogView> _newSettingsDialog;
    // The resource path of the new settings dialog's configuration.
    std::string _settingsConfig;
    Ref<GameObject> _battlePassButton;
    // The season start poster the lobby queues once per season.
    Ref<KorvaneCommon::UI::BattlePassStartPosterController> _startSeasonPoster;
    std::vector<Ref<KorvaneCommon::UI::GameButtonUI>> playPveButtons;
    // Indexed by LobbyCharacter.
    std::vector<Ref<GameObject>> charactersButtons;
    // The game's two identifiers at the cross-promotion service.
    int32_t _promobeamGameId = 0;
    int32_t _promobeamProviderId = 0;

    MainLobbyScreen();
    ~MainLobbyScreen() override;

    // ---- the screen hooks ----
    KorvaneCommon::SwitchableScreenTypes ScreenType() const override {
        return KorvaneCommon::SwitchableScreenTypes::MAIN_LOBBY;
    }
    void Prepare() override;
    void OnActivated() override;
    void OnFadeInFinished() override;
    void OnFadeOutStarted() override;
    void Update() override;
    void OnDestroy() override;

    // An account is signed in and has completed the offers challenge (a game parameter).
    static bool CanShowSpecialButtons();
    void UpdateOfferButtons();

    // ---- events and tournaments ----
    void SetupEventsLobbyButton(bool thereIsActiveTournament);
    void SetTournamentsData(const std::vector<KorvaneServer::GameData::CurrentTournamentData>& current,
                            const std::vector<KorvaneServer::GameData::AccountTournamentData>& accountGroups);
    void ShowTournaments();
    void OnTournamentsResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply);
    void OnGetPersonalTournaments(const KorvaneServer::GameData::AccountData::PersonalTournamentList& state);
    static inline std::vector<KorvaneServer::GameData::CurrentTournamentData> CurrentTournaments;
    static inline std::vector<KorvaneServer::GameData::AccountTournamentData> AccountTournamentsData;

    // ---- buttons ----
    void OnBattlePassButtonClick();
    void OnSettingsClick();
    void OnNameConfirmClick(const std::string& userName);
    void OnLobbyCharacterClick(GameObject* sender);
    void UpdatePlayPveButtons();

    // ---- the conversation ----
    void DialogSequenceInit(GameObject* background);
    void ShowNextMessage();
    const std::vector<CharacterMessage>& Messages() const { return _messages; }

    // ---- the background's hero ----
    void OnAssetLoad(GameObject* asset) override;
    void OnAssetUnload(GameObject*) override {}

    // ---- the offer wall ----
    void OnRewardRecieved(int32_t amount, int32_t currencyIndex) override;
    void RequestCash(const std::vector<int32_t>& cash);
    void OnResponseAddCash(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply);

    const KorvaneServer::GameData::MissionData& CurrentMission() const { return *_currentMission; }
    float LastResponseTime() const { return _lastResponseTime; }

private:
    void PrepareScene(GameObject* background);
    // Marks the shop's boosters button when the account holds any lootbox.
    void TryToShowBoosterCounter();
    void ShowOnlyGlobeOfChapter(GameObject* background);
    void PlaceOptionalCharacter(GameObject* background);
    void SetCharacterButtonsVisible(bool visible);
    void WireCharacterButtons();
    bool OfferwallAllowed() const;
    void SetUpBattlePassOnceItsDataIsThere();

    std::unique_ptr<KorvaneServer::GameData::MissionData> _currentMission;
    std::vector<CharacterMessage> _messages;
    float _lastResponseTime = -static_cast<float>(TOURNAMENTS_CHECK_INTERVAL_SEC);
    // The battle-pass wait runs (the button set up once the data is there).
    bool _waitingForBattlePass = false;
};
