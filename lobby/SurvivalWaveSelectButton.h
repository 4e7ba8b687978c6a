#pragma once
// One wave of the survival screen's list: its number, its reward preview and
// a play button with the energy cost. A wave whose challenge the player has
// not completed is locked: its locked-state objects show and a press does
// nothing; an open wave's press hands its number to the screen.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace KorvaneServer::GameData {
class SurvivalWaveInfoData;
}

namespace KorvaneCommon::UI {

class SurvivalWaveSelectButton : public korv::engine::Behaviour {
public:
    static constexpr const char* WAVE_NUMBER_KEY = "label_arena_wave_number";
    // Before the cost on the play label: a space and the game font's energy glyph.
    static constexpr const char* ENERGY_COST_PREFIX = " \xC2\xAC";
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _waveLabel;
    // The reward preview panel of the wave's reward group.
    korv::engine::Ref<korv::engine::GameObject> _rewardPanel;
    korv::engine::Ref<korv::engine::Button> _startButton;
    korv::engine::Ref<korv::engine::Text> _playLabel;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _objectsToHideWhenLocked;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _objectsToShowWhenLocked;

    void Setup(const KorvaneServer::GameData::SurvivalWaveInfoData& survivalInfo, std::function<void(int32_t)> clickCallback,
               int32_t energyCost);
    // The reward panel previews the group when the id is above 0.
    void SetupRewardItems(int32_t rewardId);
    void OnClick();
    // The wave's rewards for the player, on the rewards screen.
    void OnInfoCallback();

    bool IsLocked() const { return _isLocked; }
    int32_t WaveIndex() const { return _waveIndex; }
    int32_t RewardId() const { return _rewardId; }

private:
    int32_t _waveIndex = 0;
    bool _isLocked = false;
    int32_t _rewardId = 0;
    std::function<void(int32_t)> _clickCallback;
};

}  // namespace KorvaneCommon::UI
