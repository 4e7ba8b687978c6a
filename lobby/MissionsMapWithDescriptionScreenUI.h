#pragma once
// The campaign map: one chapter's drawn map at a time, with its main
// missions joined by roads (filled up to the mission in focus), its random
// missions, a row of chapter buttons with roman numerals, the description of
// the mission in focus and a start button that shows the mission's energy
// cost. While the early phase lasts the back button does nothing.

#include <cstdint>
#include <vector>

#include "core/Dictionary.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "engine/maths/Color.h"
#include "lobby/MapPathLine.h"
#include "lobby/MissionDescriptionPanel.h"
#include "lobby/MissionsMapScreenUI.h"
#include "lobby/NewMissionButtonUI.h"
#include "shell/LobbyControllers.h"
#include "ui/GameButtonUI.h"

namespace KorvaneCommon::UI {

class MissionsMapWithDescriptionScreenUI : public MissionsMapScreenUI, public IEnergyListener {
public:
    static void RegisterType();
    // The energy glyph of the game font, then a no-break space.
    static inline const std::string ENERGY_COST_PREFIX = "\xC2\xAC\xC2\xA0";

    korv::engine::Ref<MissionDescriptionPanel> _missionDescriptionPanel;
    korv::engine::Ref<GameButtonUI> _startButton;
    korv::engine::TemplateRef<MapPathLine> _pathLineRendererPrefab;
    korv::engine::Ref<korv::engine::Transform> _pathLineRendererContent;
    korv::engine::Color _pathLineRendererFilledColor = korv::engine::Color::white();
    korv::engine::Color _pathLineRendererEmptyColor = korv::engine::Color::white();
    korv::engine::Color _deficitEnergyColor = korv::engine::Color::white();
    korv::engine::Color _normalEnergyColor = korv::engine::Color::white();
    korv::engine::Ref<korv::engine::GameObject> _chapterButtonsPanel;
    korv::engine::Ref<korv::engine::Transform> _chapterButtonsContent;
    korv::engine::TemplateRef<GameButtonUI> _chapterButtonPrefab;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _objectsToHideWhileMissionsLocked;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _objectsToShowWhileMissionsLocked;

    void Prepare() override;
    void OnActivated() override;
    void BeginDeactivation() override;
    void OnDeactivated() override;
    void OnBackClick() override;

    void OnMissionClick(MissionButtonUI* levelButton) override;
    void OnMissionSelectClick() override;
    void OnEnergyChanged(int32_t currentEnergy) override;
    void OnEnergyInitialized() override;

    void ActivateChapterOnMap(int32_t chapterDataIndex);
    void ShowChapterUnavailableMessage(int32_t chapterDataIndex);
    void ShowMissionDescription(int32_t missionId);
    void SetupEnergyCostLable(int32_t currentEnergy);
    void HideCurrentChapterMissionButtonsGlow();

    int32_t ChosenMission() const { return _chosenMission; }
    int32_t LastAvailableMissionId() const { return _lastAvailableMissionId; }
    bool IsMissionStarting() const { return _isMissionStarting; }
    const std::vector<korv::engine::Ref<GameButtonUI>>& ChapterButtons() const { return _chapterButtons; }
    const std::vector<korv::engine::Ref<MapPathLine>>& Paths() const { return _paths; }
    NewMissionButtonUI* MissionButtonById(int32_t missionId) const;

private:
    void InitFields();
    void SetupButtonsListeners();
    void SetupMissionsMapButtons();
    void SetupMissionObjectivesText(NewMissionButtonUI& button);
    void SetupChapterButtons();
    void DrawMissionMapRoads();
    bool IsEarlyPhaseOver() const;
    int32_t AccountEnergy() const;

    korv::Dictionary<int32_t, korv::engine::Ref<NewMissionButtonUI>> _missionButtonsById;
    bool _hasMissionButtonsById = false;
    int32_t _lastAvailableMissionId = 0;
    int32_t _chosenMission = 0;
    std::vector<korv::engine::Ref<GameButtonUI>> _chapterButtons;
    std::vector<korv::engine::Ref<MapPathLine>> _paths;
    std::vector<korv::engine::Ref<NewMissionButtonUI>> _currentChapterMainMissionButtons;
    bool _isMissionStarting = false;
};

}  // namespace KorvaneCommon::UI
