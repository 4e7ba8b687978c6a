#pragma once
// One button of the rage attack-strength screen: face down until tapped, then
// showing the rage value it stands for ("25%") or the attack icon. A tap is
// reported to the owner while the button is fresh, and plays the button's
// click effect. Parts left unset on the template are skipped.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"

namespace korv::engine {
class CanvasGroup;
class Text;
}  // namespace korv::engine

class RageButtonUI : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "RageButtonUI";

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnRageButtonClick(RageButtonUI* sender) = 0;
    };

    static void RegisterType();

    // ---- set on the template ----
    korv::engine::Ref<korv::engine::GameObject> back;
    korv::engine::Ref<korv::engine::GameObject> attackIcon;
    korv::engine::Ref<korv::engine::Text> valueLabel;
    // Made under the button once, at its local origin; its AnimationPlayer plays the click.
    korv::engine::TemplateRef<korv::engine::GameObject> onClickEffectPrefab;

    void SetListener(IListener* listener) { _listener = listener; }
    // Fresh: shown, face down, enabled, opaque; the click effect made (once) and hidden.
    void Reset();
    bool IsActive() const { return _enabled; }
    // Disabled and transparent.
    void Hide();
    // Opened: face up with the attack icon or "{0}%" of the value; it takes no more taps.
    void SetValue(int value, bool showAttackIcon);
    // The button's tap.
    void OnRageButtonClick();

    korv::engine::GameObject* onClickEffect() const { return _onClickEffect.get(); }

    void Awake() override;

private:
    void SetAlpha(float alpha);

    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;
    korv::engine::Ref<korv::engine::GameObject> _onClickEffect;
    bool _enabled = false;
    IListener* _listener = nullptr;
};
