#include "ui/ShowHideUI.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace KorvaneCommon::UI {

void ShowHideUI::RegisterType() {
    korv::engine::ComponentTypes::Register<ShowHideUI>("ShowHideUI")
        .Message("OnHideAnimationEnds", &ShowHideUI::OnHideAnimationEnds)
        .Message("OnShowAnimationEnds", &ShowHideUI::OnShowAnimationEnds);
}

void ShowHideUI::Awake() {
    if (!_animator) _animator = gameObject()->GetComponent<korv::engine::Animator>();
}

void ShowHideUI::Toggle(bool show) {
    _isActivated = show;
    if (!_animator) _animator = gameObject()->GetComponent<korv::engine::Animator>();
    if (_animator) _animator->Play(show ? ShowAnimation() : HideAnimation(), -1, 0.0f);
}

void ShowHideUI::OnHideAnimationEnds() { gameObject()->SetActive(false); }

}  // namespace KorvaneCommon::UI
