/*
 * Shows a unit's icon in one of four sprites, chosen by side and selection, and reports taps with
 * the cell's index. SetTarget stores the unit before it calls SetSelected, which reads the unit to
 * tell its side.
 */
#include "hud/TargetImage.h"

#include "battle/units/Unit.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void TargetImage::RegisterType() {
    engine::ComponentTypes::Register<TargetImage>("TargetImage")
        .Field("_image", &TargetImage::_image)
        .Field("_allySprite", &TargetImage::_allySprite)
        .Field("_enemySprite", &TargetImage::_enemySprite)
        .Field("_allySelectedSprite", &TargetImage::_allySelectedSprite)
        .Field("_enemySelectedSprite", &TargetImage::_enemySelectedSprite);
}

::Unit* TargetImage::TargetUnit() const { return _targetUnit.get(); }

void TargetImage::SetTarget(::Unit* targetUnit, int32_t targetIndex, std::function<void(int)> callback) {
    _targetUnit = targetUnit;
    _index = targetIndex;
    _onTargetClick = std::move(callback);
    if (!targetUnit) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    SetSelected(false);
}

void TargetImage::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    if (!_image) return;
    const ::Unit* unit = _targetUnit.get();
    // A unit that is missing or gone counts as an ally, so the cell falls back to the ally
    // sprites.
    const bool isEnemy = unit && unit->IsEnemy();
    if (isEnemy)
        _image->sprite = isSelected ? _enemySelectedSprite : _enemySprite;
    else
        _image->sprite = isSelected ? _allySelectedSprite : _allySprite;
}

void TargetImage::OnPointerClick(engine::PointerEventData&) {
    // The callback runs before the cell selects itself, so the tapped cell ends up selected even
    // if the callback changes the highlights of the row.
    if (_onTargetClick) _onTargetClick(_index);
    SetSelected(true);
}

}  // namespace KorvaneCommon::UI
