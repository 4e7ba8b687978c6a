#pragma once
// Names the renderers that belong to one model part, so that other components
// can switch them together (the X-ray skull shows and hides its own).

#include <vector>

#include "engine/Component.h"
#include "engine/render/Renderer.h"

class RenderersList : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "RenderersList";

    std::vector<korv::engine::Ref<korv::engine::Renderer>> renderers;

    static void RegisterType();
};
