#pragma once
// Widens a camera's viewport on screens wider than 4:3 (the authored rect grows
// by the share of the screen beyond a 4:3 width), on its first frame and on
// every screen resize.

#include "core/EnumNames.h"
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/maths/Shapes.h"

class ViewportRectAnchor : public korv::engine::Behaviour {
public:
    KORV_NESTED_ENUM(Side, int, Center = 0)

    Side side = Side::Center;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // Lays the viewport out for the current screen.
    void UpdateViewport();

private:
    korv::engine::Rect _initialRect{0, 0, 1, 1};
    bool _hasCamera = false;
    korv::ListenerId _resizeListener;
};
