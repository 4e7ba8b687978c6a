#pragma once
// The unit unlock screen: a newly won hero armour or squad mate shown
// full-screen in front of its own camera, with its texts (an armour's type,
// description, hints and icon; a mate's name, description, health, weapons and
// starting deck). Several units are shown in turn; the screen calls back once
// the last one is closed, and brings back the scene objects it hid.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "shell/SceneSingleton.h"

namespace korv::engine {
class GameObject;
class Image;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon {
class ArmorIconData;
}

namespace KorvaneCommon::UI {

class DeckPreviewPanelUI;

class UnitRewardScreenUI : public SceneSingleton<UnitRewardScreenUI> {
public:
    static constexpr const char* SINGLETON_NAME = "UnitRewardScreenUI";
    // (unit data id, armour index for an armour or mate index for a mate).
    using UnitPair = std::pair<int32_t, int32_t>;
    static void RegisterType();

    // Nothing for no pairs; otherwise the pairs replace the queue and the callback.
    void ShowReward(const std::vector<UnitPair>& unitIds, std::function<void()> endCallback, bool showHeader);
    // The next unit, or the screen's close when none is left.
    void ShowNextUnit();
    void Hide();
    void ToggleScreen(bool show);
    void ShowUnit(int32_t unitDataId, int32_t unitIndex);
    bool IsHeroUnit(int32_t unitDataId);
    korv::engine::GameObject* Model() const { return _model; }

    // Set in the scene.
    korv::engine::Ref<korv::engine::GameObject> _unitCamera;
    korv::engine::Ref<korv::engine::GameObject> _unitHeader;
    korv::engine::Ref<korv::engine::Text> _unitHeaderLabel;
    korv::engine::Ref<korv::engine::GameObject> _unitNamePanel;
    korv::engine::Ref<korv::engine::Text> _unitNameLabel;
    bool _showFullNameInsteadOfLevel = false;
    korv::engine::Ref<korv::engine::Text> _unitDescriptionLabel;
    korv::engine::Ref<korv::engine::GameObject> _heroDescriptionPanel;
    korv::engine::Ref<korv::engine::Image> _heroDecriptionIcon;
    korv::engine::Ref<korv::engine::Text> _heroDescriptionHeader;
    korv::engine::Ref<korv::engine::Text> _heroDescriptionLabel;
    korv::engine::Ref<DeckPreviewPanelUI> _deckPreviewPanel;
    korv::engine::Ref<korv::engine::GameObject> _modelAnchor;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _objectsToHide;
    // The "ArmorIcons" resource when not set.
    const ArmorIconData* _armorIconData = nullptr;

private:
    void ShowArmorTexts(int32_t unitIndex);
    void ShowMateTexts(int32_t unitDataId, int32_t unitIndex);

    std::vector<UnitPair> _unitIds;
    size_t _nextUnit = 0;
    korv::engine::GameObject* _model = nullptr;
    std::function<void()> _endCallback;
    std::vector<int32_t> _heroArmorUnitIds;
    std::map<korv::engine::GameObject*, bool> _objectHidePreviousState;
};

}  // namespace KorvaneCommon::UI
