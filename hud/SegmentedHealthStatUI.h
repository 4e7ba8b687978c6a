#pragma once
// The health number of a unit's overlay with a segmented bar: the bar's
// material (a copy of the segment material of its own) gets the number of
// segments from the unit's maximum health ("_Steps": one per
// segmentedHealthStep, one alone above segmentedMaxHealth, at most
// _maxSegments) and the shown share of it ("_Percent"; 0 for a maximum of 0).
// It follows its unit's stats while it lives and leaves them when destroyed.

#include <string>

#include "battle/units/Unit.h"
#include "engine/Object.h"
#include "hud/UnitStatValue.h"

namespace korv::engine {
class Image;
class Material;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class SegmentedHealthStatUI : public UnitStatValue, public ::Unit::IUnitListener {
public:
    static void RegisterType();

    Ref<korv::engine::Image> _fillImage;
    Ref<korv::engine::Image> _staticBg;
    // Sprite resource paths.
    std::string _allyFillSprite;
    std::string _enemyFillSprite;
    Ref<korv::engine::Material> _segmentMaterial;
    // At most this many segments; none below 1.
    int32_t _maxSegments = 11;

    void Init(Unit* owner, float valueChangeDuration) override;
    void SetColor(Color color, Color healthColor, Color colorSliderBg) override;
    void OnValueChange(float val) override;
    void SetIsEnemy(bool isEnemy) override;
    void OnUnitSetStats(Unit* unit) override;

    // The segments of a maximum health by the game parameters, within 1 and maxSegments (when that is 1 or more).
    static int32_t SegmentsFor(int32_t maxHealth, int32_t maxSegments);

    void OnDestroy() override;

private:
    Ref<Unit> _listenedUnit;
};

}  // namespace KorvaneCommon::UI
