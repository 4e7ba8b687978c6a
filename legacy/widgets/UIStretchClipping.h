#pragma once
// Stretches its panel's clip region to the screen (or a share of it) in the
// toolkit's units, horizontally, vertically or both; once unless told to
// follow the screen every frame. Not while its animation plays.

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Shapes.h"

namespace korv::engine {
class Animation;
class Camera;
class Transform;
class UIPanel;
class UIRoot;
}  // namespace korv::engine

class UIStretchClipping : public korv::engine::Behaviour {
public:
    enum class Style { Horizontal = 0, Vertical = 1, Both = 2 };
    static void RegisterType();

    Style style = Style::Horizontal;
    korv::engine::Ref<korv::engine::Camera> uiCamera;
    bool runOnlyOnce = true;
    korv::engine::Vector2 relativeSize{1, 1};
    bool runOnAwake = false;

    void Init();
    void ScreenSizeChanged();

    void Awake() override;
    void Start() override { Init(); }
    void Update() override { Stretch(); }
    void OnDestroy() override;

private:
    void Stretch();

    korv::engine::Ref<korv::engine::Transform> _trans;
    korv::engine::Ref<korv::engine::UIPanel> _panel;
    korv::engine::Ref<korv::engine::UIRoot> _root;
    korv::engine::Ref<korv::engine::Animation> _anim;
    korv::engine::Rect _rect;
    bool _started = false;
    korv::ListenerId _resizeListener{};
};
