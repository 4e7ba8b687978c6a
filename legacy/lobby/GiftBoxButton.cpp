/*
 * Keeps a wheel of letter indexes, 0 for A to 25 for Z, and a position in it. SetRightCode fills
 * the wheel and must run before turning has an effect; every change of position goes on to
 * UpdateIcon, so the picture matches what GetCharCode returns.
 */
#include "legacy/lobby/GiftBoxButton.h"

#include <algorithm>

#include "core/GameUtilsCore.h"
#include "core/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldTweens.h"
#include "engine/oldui/OldWidgets.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void GiftBoxButton::RegisterType() {
    using G = GiftBoxButton;
    engine::ComponentTypes::Register<G>("OldToolkit.GiftBoxButton")
        .Field("icon", &G::icon)
        .Field("wrongColorAnimation", &G::wrongColorAnimation)
        .Field("wrongShakeAnimation", &G::wrongShakeAnimation)
        .Field("wrongShakeRadius", &G::wrongShakeRadius)
        .Field("codesCount", &G::codesCount)
        .Field("overflowCodeStep", &G::overflowCodeStep)
        .Message("Next", &G::Next)
        .Message("Prev", &G::Prev)
        .Message("OnWrongCode", &G::OnWrongCode);
}

// The shake runs from the resting place to wrongShakeRadius to its right. The place is read once,
// here, so a later move of the button does not carry over to the shake.
void GiftBoxButton::Start() {
    if (!wrongShakeAnimation) return;
    const engine::Vector3 at = transform()->localPosition();
    wrongShakeAnimation->from = at;
    wrongShakeAnimation->to = at + engine::Vector3(wrongShakeRadius, 0, 0);
}

void GiftBoxButton::SetRightCode(char rightCode) {
    // At least one entry, so the right letter has a place even when codesCount is zero or
    // negative.
    const int32_t count = std::max(codesCount, 1);
    _codes.assign(static_cast<size_t>(count), 0);
    _codes[0] = rightCode - 'A';
    // For 'Y' (24) with step 3 and five codes the indexes are 24, 1, 4, 7, 10, which read Y, B, E,
    // H, K.
    for (int32_t i = 1; i < count; ++i) _codes[static_cast<size_t>(i)] = (_codes[0] + overflowCodeStep * i) % _dictionaryLength;
    _currentCode = GameUtilsCore::RandomRange(0, count);
    UpdateIcon();
}

void GiftBoxButton::UpdateIcon() {
    // Sprite names count from one with two digits: index 1 (B) gives "02" and index 24 (Y) gives
    // "25".
    if (icon && !_codes.empty()) icon->spriteName = korv::Format("{0:D2}", _codes[static_cast<size_t>(_currentCode)] + 1);
}

char GiftBoxButton::GetCharCode() const {
    return _codes.empty() ? 'A' : static_cast<char>('A' + _codes[static_cast<size_t>(_currentCode)]);
}

void GiftBoxButton::Toggle(int32_t delta) {
    const int32_t count = static_cast<int32_t>(_codes.size());
    if (count == 0) return;
    _currentCode = (_currentCode + delta) % count;
    // The remainder keeps the sign in C++: from 0, one step back among five gives -1, which
    // becomes 4.
    if (_currentCode < 0) _currentCode += count;
    UpdateIcon();
}

void GiftBoxButton::OnWrongCode() {
    if (wrongColorAnimation) UIUtils::PlayTweener(wrongColorAnimation.get(), true, true);
    if (wrongShakeAnimation) UIUtils::PlayTweener(wrongShakeAnimation.get(), true, true);
}
