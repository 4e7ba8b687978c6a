#pragma once
// Writes `param` into the material float `paramName` of every renderer of the
// object and its active children (collected when it starts), each frame.

#include <string>

#include "engine/Component.h"
#include "engine/render/Material.h"
#include "presentation/effects/RendererMaterials.h"

class fxAnimationProxyMultipleRange : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxAnimationProxyMultipleRange";

    std::string paramName;
    RendererRefs ListOfRenderer;
    float param = 0;
    korv::engine::Ref<korv::engine::Material> m;

    static void RegisterType();

    void Start() override { CollectActiveRenderers(*gameObject(), ListOfRenderer); }
    void Update() override { SetFloatOnRenderers(ListOfRenderer, paramName, param); }
};
