#pragma once
// Fades a mesh's material colour in (show) or out over showTime seconds from
// each enable, keeping the stored red, green and blue. A show time of 0 leaves
// the material untouched.

#include "engine/Component.h"
#include "engine/maths/Color.h"
#include "engine/render/Renderer.h"

class ShowHideObject : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "ShowHideObject";

    korv::engine::Ref<korv::engine::MeshRenderer> renderer;
    bool show = true;
    float showTime = 1;
    korv::engine::Color cachedColor{0, 0, 0, 1};

    static void RegisterType();

    void OnEnable() override;
    void Update() override;

private:
    float _time = 0;
};
