#pragma once
// The survival screen's content, a controller and its view. The view lists
// one button per survival wave (ordered by wave number, buttons reused from
// one listing to the next) and previews the chance rewards of the highest
// wave open to the player. The controller knows the survival mission's
// energy cost and, for an open wave's press, checks the energy and the
// mission's content, then hands the wave to the mission set-up screen and
// switches to it.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIBases.h"

namespace KorvaneServer::GameData {
class SurvivalWaveInfoData;
}

namespace KorvaneCommon::UI {

class MissionConfigScreenUI;
class SurvivalInfoWindowView;
class SurvivalWaveSelectButton;

class SurvivalInfoWindowController : public AbstractUIController<SurvivalInfoWindowController, SurvivalInfoWindowView> {
public:
    static void RegisterType();

    korv::engine::Ref<MissionConfigScreenUI> _missionConfigScreen;

    // The view gets its controller, the cost is read and the waves are listed.
    void Init() override;
    void ResetView();
    void OnButtonClick(int32_t waveIndex);
    int32_t EnergyCost() const { return _energyCost; }

    // The energy cost of the survival mission; 0 without its row.
    static int32_t SurvivalEnergyCost();

private:
    int32_t _energyCost = 0;
};

class SurvivalInfoWindowView : public AbstractUIView<SurvivalInfoWindowController> {
public:
    static void RegisterType();
    using Waves = std::vector<const KorvaneServer::GameData::SurvivalWaveInfoData*>;

    korv::engine::Ref<SurvivalWaveSelectButton> _selectButtonPrefab;
    korv::engine::Ref<korv::engine::GameObject> _selectionButtonsContainer;
    korv::engine::Ref<korv::engine::ScrollRect> _selectionButtonsScroll;
    korv::engine::Ref<korv::engine::GameObject> _chanceRewardPanel;
    korv::engine::Ref<korv::engine::ScrollRect> _chanceRewardScroll;

    void SetupWaves(Waves waves, const std::function<void(int32_t)>& buttonClickCallback);
    // Both lists back to their top.
    void ResetView();
    const std::vector<korv::engine::Ref<SurvivalWaveSelectButton>>& WaveButtons() const { return _waveButtons; }
    // The wave whose chance rewards the panel shows (0 before the first listing).
    int32_t ChanceWave() const { return _chanceWave; }

private:
    std::vector<korv::engine::Ref<SurvivalWaveSelectButton>> _waveButtons;
    int32_t _chanceWave = 0;
};

}  // namespace KorvaneCommon::UI
