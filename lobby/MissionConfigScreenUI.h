#pragma once
// The mission set-up screen, the last lobby screen before a battle against the
// computer: the hero model in the chosen armour, one button per armour, the
// deck choice of that armour and the mates roster. Play checks the squad and
// asks the server to start the game; once the server reports the game ready
// the mission's level scene loads. The PvP set-up screen derives from it and
// replaces only the start.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "data/tables/MissionsDB.h"
#include "lobby/ArmorClassButtonUI.h"
#include "lobby/MissionArmorRestrictions.h"
#include "lobby/MissionConfigInfo.h"
#include "lobby/RosterMateHelperUI.h"
#include "lobby/RosterUI.h"
#include "lobby/SelectDeckPanelUI.h"
#include "lobby/SwitchableScreen.h"
#include "ui/GameButtonUI.h"

namespace korv::engine {
class Button;
}  // namespace korv::engine
namespace KorvaneServer::Events {
class GameReadyEvent;
}
namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class MissionConfigScreenUI : public SwitchableScreen {
public:
    using AccountData = KorvaneServer::GameData::AccountData;
    using ArmorType = AccountData::ArmorType;
    using PlayerUnits = AccountData::PlayerUnits;

    // The child of an armour button shown while that armour's deck cannot be played.
    static inline const std::string disableName = "Disable";
    static constexpr const char* LAST_DECK_KEY = "last_deck";
    static constexpr const char* LAST_MATE_KEY = "last_id_mate_";
    static constexpr const char* LAST_LOBBY_TIME_KEY = "LastLobbyTime";
    static constexpr const char* NO_REPLY_TEXT = "Something went wrong on server side";
    // The longest wait for the hero's next pose, in seconds of frame time.
    static constexpr float FREEZE_WAIT_SECONDS = 0.25f;

    static void RegisterType();

    korv::engine::Ref<korv::engine::Camera> _heroCamera;
    float _baseFOV = 35;
    float _noMatesFOV = 26;
    korv::engine::Ref<MissionConfigInfo> _missionConfigInfo;
    korv::engine::Ref<RosterUI> _roster;
    std::vector<korv::engine::Ref<ArmorClassButtonUI>> _armorButtons;
    korv::engine::Ref<korv::engine::Text> _playerName;
    korv::engine::Ref<korv::engine::Text> _playerLevel;
    korv::engine::Ref<korv::engine::GameObject> _loadingScreen;
    bool _useRestTimer = true;
    bool _allowNoneMate = true;
    korv::engine::Ref<RosterMateHelperUI> _forcedMateHelper;
    std::vector<MissionArmorRestrictions> _missionArmorRestrictions;
    korv::engine::Ref<korv::engine::Transform> _modelsAnchor;
    korv::engine::Ref<korv::engine::ScrollRect> _matesScroll;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _objectsToHideWhileMissionsLocked;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _objectsToShowWhileMissionsLocked;
    korv::engine::Ref<korv::engine::Button> _noRosterContinueButton;
    korv::engine::Ref<korv::engine::Text> _playLabel;
    korv::engine::Ref<korv::engine::GameObject> _armorBlockPanel;
    korv::engine::Ref<korv::engine::GameObject> _matesBlockPanel;
    korv::engine::Ref<GameButtonUI> _selectDeckButton;
    korv::engine::Ref<SelectDeckPanelUI> _selectDeckPanel;

    // ---- the hooks ----
    SwitchableScreenTypes ScreenType() const override { return SwitchableScreenTypes::MISSION_CONFIG; }
    void OnActivated() override;
    void Prepare() override;
    void OnDeactivated() override;
    void OnDestroy() override;
    virtual const std::vector<korv::engine::Ref<ArmorClassButtonUI>>& ArmorButtons() const { return _armorButtons; }
    virtual void Setup(int32_t missionId);
    virtual void OnStartGame(int32_t missionId, const std::vector<PlayerUnits>& selectedMates, ArmorType selectedArmor);

    // ---- what openers use ----
    int32_t SelectedWave() const { return _selectedWave; }
    void SetSelectedWave(int32_t wave) { _selectedWave = wave; }
    // The armours the mission allows: its first restriction's list, else every armour in order.
    std::vector<ArmorType> GetArmorForMission(int32_t missionId) const;
    // Starts a game without the screen being shown.
    void StartGameExternal(int32_t missionId, const std::vector<PlayerUnits>& selectedMates, ArmorType selectedArmor);
    void SetPvPMissionConfig(bool isPvp) { _isPvPMissionConfig = isPvp; }

    // ---- controls ----
    void OnPlayClick();
    void OnPowerArmor() { OnArmorTypeClick(ArmorType::PowerArmor); }
    void OnJuggernaut() { OnArmorTypeClick(ArmorType::Juggernaut); }
    void OnScout() { OnArmorTypeClick(ArmorType::Scout); }
    void OnSkyleader() { OnArmorTypeClick(ArmorType::Skyleader); }
    void OnArmorTypeClick(ArmorType type);
    void ShowSelectDeckPanel();
    void OnGameReadyEvent(const KorvaneServer::Events::GameReadyEvent& e);
    // Fills the roster's slots: each slot's remembered mate when it is free to play, else the best one left.
    void ChooseMates(const std::string& playerPrefsMatesKey);
    // A deck id without a deck of the account counts as an incomplete deck.
    bool IsDeckPlayable(int32_t deckId) const;
    void CheckCurrentDeckPlayability(ArmorType type);
    bool IsHeroBigCamera() const;
    void ShowSelectDeckButton(bool animated);
    void ToggleSelectDeckButtonActivation(bool active, bool animated);
    void UpdateSelectDeckElements(bool isInit);
    void LocalizeDeckSelectionTexts(const std::string& language);
    void AbortMatchMaking();
    void PlayWithBot();
    // The mate picker's hook; nothing to do here.
    void MateSelected(int32_t slotIndex, int32_t mateIndex);
    void SetArmorHighlight(ArmorType type, bool on);

    // ---- state, for the screens that derive and for tests ----
    int32_t MissionId() const { return _missionId; }
    const KorvaneServer::GameData::MissionData* MissionData() const { return _missionData ? &*_missionData : nullptr; }
    ArmorType SelectedArmor() const { return _selectedArmor; }
    AccountData* Account() const { return _account; }
    bool IsPvPMissionConfig() const { return _isPvPMissionConfig; }
    korv::engine::GameObject* HeroModel() const { return _heroModel.get(); }

protected:
    void OnStartGameResponse(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& reply);
    // The incomplete-deck dialog when the selected armour's deck cannot be played; false then.
    bool CheckSelectedDeck();
    // The id of the armour's current deck; 0 when it has none.
    int32_t CurrentDeckId(ArmorType type) const;

private:
    void PrepareDeckSelection();
    void SetupPlayerNameAndLevel();
    void ShowMissionsLockedObjects();
    void SetupPlayLabel();
    // The checked mates of the roster's slots, in slot order; false (a message shown) when one may not play.
    bool CollectSelectedMates(std::vector<PlayerUnits>& mates) const;
    bool IsMateRested(int32_t mateIndex) const;
    ArmorClassButtonUI* ArmorButton(ArmorType type) const;
    static korv::engine::Routine FreezeModel(korv::engine::Ref<korv::engine::Animator> animator);

    int32_t _missionId = 0;
    std::optional<KorvaneServer::GameData::MissionData> _missionData;
    ArmorType _selectedArmor = ArmorType::PowerArmor;
    AccountData* _account = nullptr;
    bool _isPvPMissionConfig = false;
    int32_t _selectedWave = 0;
    korv::engine::Ref<korv::engine::GameObject> _heroModel;
    korv::ListenerId _languageListener;
};

}  // namespace KorvaneCommon::UI
