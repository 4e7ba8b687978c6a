#pragma once
// The model stage of one roster slot: shows the slotted mate's 3D model under
// its anchor, lit in the normal colour or, for a locked mate, the locked one,
// with the unlock offer and a button that empties the slot. The model's
// animation is frozen on its first pose whenever the stage is enabled.

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/maths/Color.h"
#include "engine/ui/Selectable.h"
#include "lobby/SelectMateData.h"

namespace korv::engine {
class Light;
class Transform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class RosterUI;

class RosterMateHelperUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::GameObject> _modelInterface;
    korv::engine::Ref<korv::engine::GameObject> _modelCamera;
    bool _disableCameraOnDeselection = false;
    korv::engine::Ref<korv::engine::Light> _modelLight;
    korv::engine::Color _normalLightColor = korv::engine::Color::white();
    korv::engine::Color _lockedLightColor = korv::engine::Color::white();
    korv::engine::Ref<korv::engine::Button> _unlockButton;
    korv::engine::Ref<korv::engine::Button> _slotButton;
    korv::engine::Ref<korv::engine::GameObject> _selectMateHint;
    korv::engine::Ref<korv::engine::Transform> _modelsAnchor;

    // The mate shown; none while the stage is empty.
    std::optional<SelectMateData> CurrentMate;

    korv::engine::GameObject* ModelCamera() const { return _modelCamera.get(); }
    korv::engine::Transform* ModelsAnchor() const { return _modelsAnchor.get(); }
    korv::engine::Animator* AnimatorToStop() const { return _animatorToStop.get(); }

    void Setup(RosterUI* roster) { _roster = roster; }
    void SetMate(const std::optional<SelectMateData>& data);
    void SetVisible(bool visible);
    // Clicks the shown mate's cell again, without a key: the slot empties.
    void Deselect();
    // Hands the shown mate to the roster's unlock offer.
    void OnUnlockClick();
    // The offer was declined: a stage without an unlock button empties its slot.
    void UnlockDeclined();
    void AnimateUnlock();
    static void AnimateColor(korv::engine::Light* light, korv::engine::Color color);
    // The cached screen model of the unit on the camera's layer at the mate's level; null without one.
    korv::engine::GameObject* GetCurrentModel(int32_t unitDataId);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetModelVisible(const SelectMateData& mate, bool visible);
    void ApplyLockLook();
    int32_t CameraLayer() const;

    korv::engine::Ref<RosterUI> _roster;
    korv::engine::Ref<korv::engine::Animator> _animatorToStop;
};

}  // namespace KorvaneCommon::UI
