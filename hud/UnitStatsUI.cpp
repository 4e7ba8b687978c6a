/*
 * Sends a unit's numbers to the stat widgets, tints and fades them together, and moves the panel
 * over the unit late in the frame. Init must come first, as it captures the camera, the canvas,
 * the rect and the original background alpha. The Update methods read the owner's current values
 * when called, so a change shows only after the matching call. The component's enabled flag
 * controls placement: SetOwner sets it from the owner, and Place clears it when something it needs
 * is gone.
 */
#include "hud/UnitStatsUI.h"

#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/UnitStatValue.h"
#include "hud/UnitStatusBar.h"
#include "rules/units/ServerUnit.h"
#include "shell/DeviceInfo.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void UnitStatsUI::RegisterType() {
    engine::ComponentTypes::Register<UnitStatsUI>("UnitStatsUI")
        .Field("Offset", &UnitStatsUI::Offset)
        .Field("_allyColor", &UnitStatsUI::_allyColor)
        .Field("_allyBgColor", &UnitStatsUI::_allyBgColor)
        .Field("_enemyColor", &UnitStatsUI::_enemyColor)
        .Field("_enemyBgColor", &UnitStatsUI::_enemyBgColor)
        .Field("_healthColor", &UnitStatsUI::_healthColor)
        .Field("_backgroundImage", &UnitStatsUI::_backgroundImage)
        .Field("_healthStat", &UnitStatsUI::_healthStat)
        .Field("_effortStat", &UnitStatsUI::_effortStat)
        .Field("_defenseStat", &UnitStatsUI::_defenseStat)
        .Field("_cardsStat", &UnitStatsUI::_cardsStat)
        .Field("_hideArmorWhenNone", &UnitStatsUI::_hideArmorWhenNone)
        .Field("_unitId", &UnitStatsUI::_unitId)
        .Field("_valueChangeDuration", &UnitStatsUI::_valueChangeDuration)
        .Field("_disabledAlpha", &UnitStatsUI::_disabledAlpha)
        .Field("_minScale", &UnitStatsUI::_minScale)
        .Field("_maxScale", &UnitStatsUI::_maxScale)
        .Field("_worldPosition", &UnitStatsUI::_worldPosition)
        .Field("_highDpiScaleMul", &UnitStatsUI::_highDpiScaleMul)
        .Field("_statusBar", &UnitStatsUI::_statusBar)
        .Field("_statusBarOffset", &UnitStatsUI::_statusBarOffset)
        .Field("_defaultScale", &UnitStatsUI::_defaultScale);
}

void UnitStatsUI::Init(Unit* owner, engine::RectTransform* canvasRect) {
    SetOwner(owner);
    _canvasRect = canvasRect;
    _mainCamera = engine::Camera::main();
    if (_healthStat) _healthStat->Init(owner, _valueChangeDuration);
    for (UnitStatValue* stat : {_effortStat.get(), _defenseStat.get(), _cardsStat.get()})
        if (stat) stat->Init(owner, _valueChangeDuration);
    // Kept as the base that SetAlpha multiplies; running Init on a faded panel would store the
    // faded alpha as the base.
    _backgroundAlpha = _backgroundImage ? _backgroundImage->color.a : 1.0f;
    _rectTransform = engine::AsRect(transform());
}

void UnitStatsUI::SetOwner(Unit* owner) {
    _owner = owner;
    // A null owner stops LateUpdate, which runs only while the component is enabled; a later unit
    // starts placement again.
    SetEnabled(owner != nullptr);
}

void UnitStatsUI::SetIsEnemy(bool val) {
    const Color color = val ? _enemyColor : _allyColor;
    const Color background = val ? _enemyBgColor : _allyBgColor;
    // Only stored, for callers to read through enabledAlpha; the panel does not fade until
    // SetAlpha is called.
    _enabledAlpha = val ? 0.9f : 1.0f;
    SetColor(color, _healthColor, background);
    if (UnitStatValue* health = _healthStat.get()) {
        health->SetColor(color, _healthColor, background);
        health->SetIsEnemy(val);
    }
}

void UnitStatsUI::SetColor(Color color, Color newColor, Color colorSliderBg) {
    for (UnitStatValue* stat : {_healthStat.get(), _effortStat.get(), _defenseStat.get(), _cardsStat.get()})
        if (stat) stat->SetColor(color, newColor, colorSliderBg);
    // Only red, green and blue are replaced, so the current fade survives a change of side.
    if (_backgroundImage) _backgroundImage->color = Color(color.r, color.g, color.b, _backgroundImage->color.a);
    if (_statusBar) _statusBar->SetColor(color);
}

void UnitStatsUI::SetAlpha(float alpha) {
    // The stored base keeps repeated fades from compounding: base 0.8 at 0.3 gives 0.24 however
    // often it is called.
    if (_backgroundImage) _backgroundImage->color.a = _backgroundAlpha * alpha;
    for (UnitStatValue* stat : {_healthStat.get(), _effortStat.get(), _defenseStat.get(), _cardsStat.get()})
        if (stat) stat->SetAlpha(alpha);
}

void UnitStatsUI::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
    // Placed at once, since the unit or the camera may have moved while the object was inactive
    // and LateUpdate did not run.
    if (visible) Place();
}

// A health change also refreshes the status icons; without an owner, its health or the health
// widget, neither happens.
void UnitStatsUI::UpdateHealth() {
    Unit* owner = _owner.get();
    const Health* health = owner ? owner->GetHealth() : nullptr;
    if (!health || !_healthStat) return;
    _healthStat->SetSmoothValue(static_cast<float>(health->health));
    UpdateEffects();
}

void UnitStatsUI::UpdateEffort() {
    if (Unit* owner = _owner.get(); owner && _effortStat) _effortStat->SetSmoothValue(static_cast<float>(owner->GetEffort()));
}

void UnitStatsUI::UpdateCards() {
    if (Unit* owner = _owner.get(); owner && _cardsStat) _cardsStat->SetSmoothValue(static_cast<float>(owner->GetHandSize()));
}

void UnitStatsUI::UpdateDefence() {
    if (Unit* owner = _owner.get(); owner && _defenseStat)
        _defenseStat->SetSmoothValue(static_cast<float>(owner->defencePoints()));
}

// Statuses come from the rules unit behind the scene unit. Without one the status bar is hidden
// and the id label is left as it is; with one the id label is hidden.
void UnitStatsUI::UpdateEffects() {
    Unit* owner = _owner.get();
    const KorvaneServer::ServerUnit* rulesUnit = owner ? owner->GetServerUnit() : nullptr;
    if (!rulesUnit) {
        if (_statusBar) _statusBar->gameObject()->SetActive(false);
        return;
    }
    if (_statusBar) _statusBar->RefreshEffects(&rulesUnit->GetStatuses());
    if (_unitId) _unitId->gameObject()->SetActive(false);
}

UnitStatValue* UnitStatsUI::EffortStats() const { return _effortStat.get(); }

std::string UnitStatsUI::HealthCurrentValue() const { return _healthStat ? _healthStat->CurrentStringValue() : std::string(); }

engine::Transform* UnitStatsUI::HealthStatIcon() const { return _healthStat ? _healthStat->IconTransform() : nullptr; }
engine::Transform* UnitStatsUI::EffortStatIcon() const { return _effortStat ? _effortStat->IconTransform() : nullptr; }
engine::Transform* UnitStatsUI::DefenceStatIcon() const { return _defenseStat ? _defenseStat->IconTransform() : nullptr; }

void UnitStatsUI::LateUpdate() { Place(); }

bool UnitStatsUI::Place() {
    Unit* owner = _owner.get();
    engine::Camera* camera = _mainCamera.get();
    engine::RectTransform* rect = _rectTransform.get();
    engine::Transform* unitTransform = owner ? owner->GetTransform() : nullptr;
    if (!owner || !camera || !rect || !unitTransform) {
        // Stops LateUpdate from trying again in later frames. Placement resumes when SetOwner is
        // given a unit, not when the missing part returns.
        SetEnabled(false);
        return false;
    }
    // Turning Offset by the camera's rotation keeps it aligned with the view, so an upward offset
    // stays up on screen however the camera is turned.
    const Vector3 point = unitTransform->position() + camera->transform()->rotation() * Offset;
    const Vector3 v = camera->WorldToViewportPoint(point);
    float minS = _minScale, maxS = _maxScale;
    if (DeviceInfo::NeedIncreaseUiSize()) {
        minS *= _highDpiScaleMul;
        maxS *= _highDpiScaleMul;
    }
    const engine::RectTransform* canvas = _canvasRect.get();
    const float width = canvas ? canvas->rect().width : 0.0f, height = canvas ? canvas->rect().height : 0.0f;
    // Viewport coordinates run from 0 to 1 across the view, and taking off half the size puts 0 in
    // the middle: at width 1000, a v.x of 0.75 gives 250 and 0.5 gives 0. Without a canvas both
    // sizes are 0, and so is the position.
    rect->SetAnchoredPosition({v.x * width - width * 0.5f, v.y * height - height * 0.5f});
    // With the default 1.2 and 0.5, s is 1.2 at the bottom edge, 0.95 half way up and 0.7 at the
    // top. The high-DPI factor multiplies both limits and so the whole range: a factor of 2 gives
    // 2.4 down to 1.4.
    const float s = maxS - v.y * minS;
    const Vector3 scale = rect->localScale();
    rect->SetLocalScale({s, s, scale.z});
    return true;
}

}  // namespace KorvaneCommon::UI
