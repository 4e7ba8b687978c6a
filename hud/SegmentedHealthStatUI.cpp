/*
 * Drives a segmented health bar through two numbers of its material, the segment count and the
 * filled share. Init gives the fill image its material, subscribes to the unit and sets the count
 * at once; later stat notices refresh the count, while value changes move the share and the
 * printed number. _listenedUnit remembers where this object is subscribed, so that it can be taken
 * off again.
 */
#include "hud/SegmentedHealthStatUI.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/units/Health.h"
#include "core/Numbers.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "hud/HealthStatValue.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void SegmentedHealthStatUI::RegisterType() {
    engine::ComponentTypes::Register<SegmentedHealthStatUI>("SegmentedHealthStatUI")
        .Base<UnitStatValue>()
        .Field("_fillImage", &SegmentedHealthStatUI::_fillImage)
        .Field("_staticBg", &SegmentedHealthStatUI::_staticBg)
        .Field("_allyFillSprite", &SegmentedHealthStatUI::_allyFillSprite)
        .Field("_enemyFillSprite", &SegmentedHealthStatUI::_enemyFillSprite)
        .Field("_segmentMaterial", &SegmentedHealthStatUI::_segmentMaterial)
        .Field("_maxSegments", &SegmentedHealthStatUI::_maxSegments);
}

void SegmentedHealthStatUI::Init(Unit* owner, float valueChangeDuration) {
    UnitStatValue::Init(owner, valueChangeDuration);
    // With a copy for each bar, setting "_Steps" or "_Percent" here does not change other bars
    // made from the same segment material.
    if (_fillImage && _segmentMaterial) _fillImage->SetOwnMaterial(std::make_unique<engine::Material>(*_segmentMaterial));
    if (!owner) return;
    if (Unit* previous = _listenedUnit.get(); previous && previous != owner) previous->RemoveUnitListener(this);
    owner->AddUnitListener(this);
    _listenedUnit = owner;
    // Stats set before the subscription brought no notice, so the count is worked out once here.
    OnUnitSetStats(owner);
}

void SegmentedHealthStatUI::OnDestroy() {
    // Without this the unit would keep a pointer to a destroyed listener.
    if (Unit* unit = _listenedUnit.get()) unit->RemoveUnitListener(this);
    _listenedUnit = nullptr;
}

// If the step were 100, the limit 1000 and maxSegments 11, a maximum of 250 would give 2.5,
// rounded up to 3; 1500 is over the limit and gives 1; 0 gives 0, raised to 1. With maxSegments
// below 1 there is no upper bound.
int32_t SegmentedHealthStatUI::SegmentsFor(int32_t maxHealth, int32_t maxSegments) {
    int32_t steps = 1;
    if (maxHealth <= GameParameters::segmentedMaxHealth)
        steps = korv::ToInt32(std::ceil(static_cast<double>(static_cast<float>(maxHealth) /
                                                            static_cast<float>(GameParameters::segmentedHealthStep))));
    steps = std::max(steps, 1);
    if (maxSegments >= 1) steps = std::min(steps, maxSegments);
    return steps;
}

void SegmentedHealthStatUI::OnUnitSetStats(Unit* unit) {
    // A missing unit or health counts as a maximum of 0, which gives one segment.
    const Health* health = unit ? unit->GetHealth() : nullptr;
    const int32_t steps = SegmentsFor(health ? health->maxHealth : 0, _maxSegments);
    if (engine::Material* material = _fillImage ? _fillImage->material() : nullptr)
        material->SetFloat("_Steps", static_cast<float>(steps));
}

void SegmentedHealthStatUI::OnValueChange(float val) {
    Unit* owner = _owner.get();
    if (!owner) return;
    // The number and the bar's share both come from this one whole value, so they agree while the
    // value is changing.
    const int32_t value = korv::ToInt32(val);
    ShowNumber(value);
    if (engine::Material* material = _fillImage ? _fillImage->material() : nullptr)
        material->SetFloat("_Percent", HealthStatValue::ShareOfMaximum(value, owner));
    PlayAnimation();
}

// Only the first colour is used, for the static background; the fill's look comes from the sprite
// chosen in SetIsEnemy.
void SegmentedHealthStatUI::SetColor(Color color, Color, Color) {
    if (_staticBg) _staticBg->color = color;
}

void SegmentedHealthStatUI::SetIsEnemy(bool isEnemy) {
    if (_fillImage) _fillImage->sprite = isEnemy ? _enemyFillSprite : _allyFillSprite;
}

}  // namespace KorvaneCommon::UI
