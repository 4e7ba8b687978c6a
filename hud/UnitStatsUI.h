#pragma once
// The small stats panel that floats over a unit on the HUD canvas: health
// (with a bar or a segmented bar), effort, defence and hand size, the status
// icons, all in the ally or the enemy colours. Late in every frame, while it
// has its unit, it is placed over the unit's point (the unit's position plus
// Offset turned by the camera) and scaled down towards the top of the screen.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "engine/maths/Vector.h"

class Unit;

namespace korv::engine {
class Camera;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class UnitStatValue;
class UnitStatusBar;

class UnitStatsUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using Color = korv::engine::Color;
    using Vector3 = korv::engine::Vector3;

    static void RegisterType();

    // World offset from the unit, turned by the camera's rotation.
    Vector3 Offset;
    Color _allyColor = Color::white();
    Color _allyBgColor = Color::white();
    Color _enemyColor = Color::white();
    Color _enemyBgColor = Color::white();
    Color _healthColor = Color::white();
    Ref<korv::engine::Image> _backgroundImage;
    // Required.
    Ref<UnitStatValue> _healthStat;
    Ref<UnitStatValue> _effortStat;
    Ref<UnitStatValue> _defenseStat;
    Ref<UnitStatValue> _cardsStat;
    bool _hideArmorWhenNone = false;
    Ref<korv::engine::Text> _unitId;
    float _valueChangeDuration = 0.5f;
    float _disabledAlpha = 0.3f;
    float _minScale = 0.5f;
    float _maxScale = 1.2f;
    bool _worldPosition = false;
    float _highDpiScaleMul = 1;
    Ref<UnitStatusBar> _statusBar;
    Vector3 _statusBarOffset;
    Vector3 _defaultScale{1, 1, 1};

    // canvasRect: the HUD canvas's rect transform, in which the panel is placed.
    void Init(Unit* owner, korv::engine::RectTransform* canvasRect);
    void SetOwner(Unit* owner);
    bool HasOwner() const { return static_cast<bool>(_owner); }
    void SetIsEnemy(bool val);
    void SetColor(Color color, Color newColor, Color colorSliderBg);
    void SetAlpha(float alpha);
    void SetVisible(bool visible);
    void UpdateHealth();
    void UpdateEffort();
    void UpdateCards();
    void UpdateDefence();
    void UpdateEffects();

    std::string HealthCurrentValue() const;
    UnitStatValue* EffortStats() const;
    korv::engine::Transform* HealthStatIcon() const;
    korv::engine::Transform* EffortStatIcon() const;
    korv::engine::Transform* DefenceStatIcon() const;
    Unit* owner() const { return _owner.get(); }
    float enabledAlpha() const { return _enabledAlpha; }

    void LateUpdate() override;
    // Places the panel over its unit now; false (and the placement switched off) without unit, camera or rect.
    bool Place();

private:
    Ref<Unit> _owner;
    Ref<korv::engine::Camera> _mainCamera;
    Ref<korv::engine::RectTransform> _rectTransform;
    Ref<korv::engine::RectTransform> _canvasRect;
    float _enabledAlpha = 1;
    float _backgroundAlpha = 1;
};

}  // namespace KorvaneCommon::UI
