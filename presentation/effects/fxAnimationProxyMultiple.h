#pragma once
// Drives a material float from 0 to 1 over `time` seconds after its object is
// enabled, on every renderer of the object and its active children; with
// `retr` it runs back to 0 over the next `time` seconds and stays there.

#include <string>

#include "engine/Component.h"
#include "engine/render/Material.h"
#include "presentation/effects/RendererMaterials.h"

class fxAnimationProxyMultiple : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxAnimationProxyMultiple";

    std::string paramName;
    RendererRefs ListOfRenderer;
    float param = 0;
    float time = 1;
    bool retr = false;
    korv::engine::Ref<korv::engine::Material> m;

    static void RegisterType();

    void Start() override { CollectActiveRenderers(*gameObject(), ListOfRenderer); }
    void OnEnable() override { Restart(); }
    void OnDisable() override { Restart(); }
    void Update() override;

    float delta = 0;
    bool reverse = false;

private:
    void Restart();
};
