#pragma once
// The chest sphere's fade: when it starts, the chest's screen goes and the
// sphere takes `newMaterial`, whose float "Alpha" (the material itself,
// shared by every renderer that uses it) then falls from 1 by one per
// `TimeToAlpha` seconds, on below 0 (not clamped).

#include "engine/GameObject.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class fxChestVexiteSphereBang : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxChestVexiteSphereBang";
    static constexpr float StartTime = 0.01f;

    korv::engine::Ref<korv::engine::GameObject> ChestScreen;
    korv::engine::Ref<korv::engine::SkinnedMeshRenderer> ChestSphere;
    korv::engine::Ref<korv::engine::Material> newMaterial;
    float TimeToAlpha = 0.5f;
    float TimeTostart = 0;

    static void RegisterType();

    void Start() override;
    void Update() override;
};
