/*
 * Switches a rage button between a tappable state and a state that shows its result. Reset makes
 * it ready, SetValue replaces the back with an icon or a percentage, and Hide makes it
 * transparent; the last two also stop taps through _enabled. A tap goes to the listener first and
 * then plays the click effect.
 */
#include "hud/RageButtonUI.h"

#include "core/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "presentation/effects/AnimationPlayer.h"

namespace engine = korv::engine;

void RageButtonUI::RegisterType() {
    engine::ComponentTypes::Register<RageButtonUI>(TYPE_NAME)
        .Field("back", &RageButtonUI::back)
        .Field("attackIcon", &RageButtonUI::attackIcon)
        .Field("valueLabel", &RageButtonUI::valueLabel)
        .Field("onClickEffectPrefab", &RageButtonUI::onClickEffectPrefab)
        .Field("_canvasGroup", &RageButtonUI::_canvasGroup);
}

void RageButtonUI::Awake() {
    if (!_canvasGroup) _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

void RageButtonUI::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = alpha;
}

void RageButtonUI::Reset() {
    gameObject()->SetActive(true);
    if (back) back->SetActive(true);
    if (attackIcon) attackIcon->SetActive(false);
    if (valueLabel) valueLabel->gameObject()->SetActive(false);
    // The effect is created on the first Reset and reused by later ones.
    if (!_onClickEffect && onClickEffectPrefab) {
        engine::GameObject* effect = gameObject()->world().Instantiate(onClickEffectPrefab.get(), transform());
        effect->transform()->SetLocalPosition({0, 0, 0});
        _onClickEffect = effect;
    }
    if (_onClickEffect) _onClickEffect->SetActive(false);
    SetAlpha(1);
    _enabled = true;
}

// Shows one part without hiding the other, so Reset has to run between two results. SetValue(25,
// false) shows "25%"; with the icon, the number is not shown.
void RageButtonUI::SetValue(int value, bool showAttackIcon) {
    if (back) back->SetActive(false);
    if (showAttackIcon) {
        if (attackIcon) attackIcon->SetActive(true);
    } else if (valueLabel) {
        valueLabel->gameObject()->SetActive(true);
        valueLabel->SetText(korv::Format("{0}%", value));
    }
    _enabled = false;
}

void RageButtonUI::Hide() {
    // The object stays active and is only transparent; Reset brings the alpha back to 1.
    _enabled = false;
    SetAlpha(0);
}

void RageButtonUI::OnRageButtonClick() {
    if (_listener && _enabled) _listener->OnRageButtonClick(this);
    // _enabled is tested again because the listener may have called SetValue or Hide, and then no
    // effect is played.
    if (!_onClickEffect || !_enabled) return;
    _onClickEffect->SetActive(true);
    if (auto* player = _onClickEffect->GetComponent<AnimationPlayer>()) player->PlayAnimation(0);
}
