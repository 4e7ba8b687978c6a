#pragma once
// The older toolkit's graphics-quality panel: one button per level (greyed
// out when the device cannot use it), the current level highlighted; a pick
// is applied and stored at once and the settings panel's summary button names
// the current level.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class GameObject;
}

class GameButtonUI;

class QualityUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::GameObject> settings;
    korv::engine::Ref<GameButtonUI> buttonQuality;
    // Index: the quality level.
    std::vector<korv::engine::Ref<GameButtonUI>> buttons;
    std::vector<std::string> textKeys;

    void Init();
    void OnQualityClick(korv::engine::GameObject* sender);
    void ApplyChanges();
    void OnConfirmClick();
    void UpdateButtonQualityText();
    void Update() override;

private:
    int _newQualityLevel = 0;
};
