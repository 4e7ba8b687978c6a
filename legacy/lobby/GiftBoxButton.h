#pragma once
// One wheel of the older gift box's letter code: it holds the right letter
// and the letters a fixed step after it (wrapping after Z), starts on a random
// one, turns either way, and shakes and flashes at a wrong code.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class TweenColor;
class TweenPosition;
class UISprite;
}  // namespace korv::engine

class GiftBoxButton : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    Ref<korv::engine::UISprite> icon;
    Ref<korv::engine::TweenColor> wrongColorAnimation;
    Ref<korv::engine::TweenPosition> wrongShakeAnimation;
    float wrongShakeRadius = 20;
    int32_t codesCount = 5;
    int32_t overflowCodeStep = 3;

    void Start() override;
    // A letter from 'A'.
    void SetRightCode(char rightCode);
    void UpdateIcon();
    char GetCharCode() const;
    void Next() { Toggle(1); }
    void Prev() { Toggle(-1); }
    void Toggle(int32_t delta);
    void OnWrongCode();
    const std::vector<int32_t>& Codes() const { return _codes; }
    int32_t CurrentCode() const { return _currentCode; }

private:
    int32_t _currentCode = 0;
    std::vector<int32_t> _codes;
    int32_t _dictionaryLength = 26;
};
