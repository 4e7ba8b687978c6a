#pragma once
// Fades an object in or out through a float of its renderers' own materials:
// Play starts from fully shown (show) or hidden and moves the value by 0.01
// a frame, unclamped.

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/effects/fxBaseAnimation.h"

class fxShowHideObjectExample : public fxBaseAnimation {
public:
    static constexpr const char* TYPE_NAME = "fxShowHideObjectExample";

    korv::engine::Ref<korv::engine::GameObject> showHideObj;
    // The material float the value goes to.
    std::string paramName;
    bool show = true;
    std::vector<korv::engine::Ref<korv::engine::Renderer>> ListOfRenderer;
    float param = 0;
    // Added to param each frame.
    float increment = 0;
    bool isInit = false;
    korv::engine::Ref<korv::engine::Material> m;

    static void RegisterType();

    void Play() override;
    void Hide() override;

    void Start() override;
    void Update() override;

private:
    void SetUp();
    void Apply();
};
