#pragma once
// The older mate portrait of the mate choice: the portrait and class icon, or
// the empty slot's look.

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class GameObject;
class UILabel;
}  // namespace korv::engine

class SelectMatePortraitUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();
    Ref<korv::engine::UILabel> levelLabel;
    Ref<korv::engine::GameObject> portrait, icon, levelPanel, noPortraitVisual;
    void SetNoPortrait(bool isNoPortrait);
};
