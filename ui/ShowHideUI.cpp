/*
 * Showing and hiding happen in two stages: Toggle records the wanted state and starts an
 * animation, and the end messages finish the job later. A hidden object therefore stays active
 * until its hide animation reports its end. The callback variant adds notifications to both
 * stages; the frame variant changes only the animation names.
 */
#include "ui/ShowHideUI.h"

#include <utility>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace KorvaneCommon::UI {

using korv::engine::ComponentTypes;

void ShowHideUI::RegisterType() {
    ComponentTypes::Register<ShowHideUI>("ShowHideUI")
        .Message("OnHideAnimationEnds", &ShowHideUI::OnHideAnimationEnds)
        .Message("OnShowAnimationEnds", &ShowHideUI::OnShowAnimationEnds);
}

void ShowHideUI::Awake() {
    if (!_animator) _animator = gameObject()->GetComponent<korv::engine::Animator>();
}

void ShowHideUI::Toggle(bool show) {
    _isActivated = show;
    // Repeats the lookup made in Awake, so a Toggle that arrives before Awake still finds the
    // animator.
    if (!_animator) _animator = gameObject()->GetComponent<korv::engine::Animator>();
    if (korv::engine::Animator* animator = _animator.get()) animator->Play(show ? ShowAnimation() : HideAnimation(), -1, 0.0f);
}

void ShowHideUI::OnHideAnimationEnds() { gameObject()->SetActive(false); }

void ShowHideFrameUI::RegisterType() {
    ShowHideUI::RegisterType();
    ComponentTypes::Register<ShowHideFrameUI>("ShowHideFrameUI").Base<ShowHideUI>();
}

void ShowHideWithCallbackUI::RegisterType() {
    ShowHideUI::RegisterType();
    ComponentTypes::Register<ShowHideWithCallbackUI>("ShowHideWithCallbackUI")
        .Base<ShowHideUI>()
        .Field("_presettedCallback", &ShowHideWithCallbackUI::_presettedCallback)
        .Field("_callbackOnShow", &ShowHideWithCallbackUI::_callbackOnShow)
        .Field("_callbackOnHide", &ShowHideWithCallbackUI::_callbackOnHide)
        .Message("OnHideAnimationEnds", &ShowHideWithCallbackUI::OnHideAnimationEnds)
        .Message("OnShowAnimationEnds", &ShowHideWithCallbackUI::OnShowAnimationEnds);
}

void ShowHideWithCallbackUI::SetCallback(std::function<void()> callback, bool onlyOnce) {
    _callback = std::move(callback);
    _onlyOnceCallback = onlyOnce;
}

void ShowHideWithCallbackUI::Toggle(bool show) {
    ShowHideUI::Toggle(show);
    if (!show) OnHide.Invoke();
}

void ShowHideWithCallbackUI::OnShowAnimationEnds() {
    if (_callbackOnShow) Callback();
}

void ShowHideWithCallbackUI::OnHideAnimationEnds() {
    // Deactivates before the callback runs, so a callback that shows the object again is not
    // undone by this hide.
    ShowHideUI::OnHideAnimationEnds();
    if (_callbackOnHide) Callback();
}

void ShowHideWithCallbackUI::Callback() {
    if (_callback) {
        // Taken first: the callback may set a new one.
        std::function<void()> callback = _callback;
        // With onlyOnce set and both flags true, a show followed by a hide runs the stored
        // callback at the show's end only, while the scene's bindings run at both ends.
        if (_onlyOnceCallback) _callback = nullptr;
        callback();
    }
    if (_presettedCallback.GetPersistentEventCount() > 0) _presettedCallback.Invoke();
}

}  // namespace KorvaneCommon::UI
