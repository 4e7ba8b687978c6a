#pragma once
// The older level-up notice: shows the new level with its effect and, at the
// end of its animation, runs its end action and hides again.

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"

namespace korv::engine {
class GameObject;
class UILabel;
}  // namespace korv::engine

class LevelUpUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    Ref<korv::engine::UILabel> levelLabel;
    Ref<korv::engine::GameObject> panel;
    korv::engine::TemplateRef<korv::engine::GameObject> effectPrefab;

    void Awake() override;
    void Show(int32_t level, std::function<void()> onAnimationEnd);
    // The end of its animation; ignored while Show runs.
    void OnEnd();
    korv::engine::GameObject* Effect() const { return _effect.get(); }

private:
    std::function<void()> _onAnimationEnd;
    bool _init = false;
    Ref<korv::engine::GameObject> _effect;
};
