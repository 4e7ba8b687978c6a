#pragma once
// Forwards an animated value into a material float: each frame `param` is
// written to `paramName` of its renderer's own material, or with Recursive of
// every renderer of the object and its active children (collected on Init).

#include <string>

#include "engine/Component.h"
#include "engine/render/Material.h"
#include "presentation/effects/RendererMaterials.h"

class fxAnimationProxy : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxAnimationProxy";

    std::string paramName;
    float param = 0;
    float paramDefault = 0;
    bool Recursive = false;
    korv::engine::Ref<korv::engine::Material> m;
    RendererRefs ListOfRenderer;

    static void RegisterType();

    // Back to the default value, the materials looked up again and the value applied once.
    void Init();
    void Start() override { Init(); }
    void Update() override { Apply(); }

private:
    void Apply();
};
