#pragma once
// One cell of the targets row: a unit's icon, in the ally or enemy look,
// plain or selected; a tap tells the HUD the target's index.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

class Unit;

namespace korv::engine {
class Image;
}

namespace KorvaneCommon::UI {

class TargetImage : public korv::engine::UIBehaviour, public korv::engine::IPointerClickHandler {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Image> _image;
    // Sprite resource paths.
    std::string _allySprite, _enemySprite, _allySelectedSprite, _enemySelectedSprite;

    // Without a unit the cell is deactivated; otherwise active and unselected.
    void SetTarget(::Unit* targetUnit, int32_t targetIndex, std::function<void(int)> callback);
    void SetSelected(bool isSelected);
    void OnPointerClick(korv::engine::PointerEventData& data) override;

    int32_t Index() const { return _index; }
    ::Unit* TargetUnit() const;
    bool IsSelected() const { return _isSelected; }

private:
    korv::engine::Ref<::Unit> _targetUnit;
    std::function<void(int)> _onTargetClick;
    int32_t _index = -1;
    bool _isSelected = false;
};

}  // namespace KorvaneCommon::UI
