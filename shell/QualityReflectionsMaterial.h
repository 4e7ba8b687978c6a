#pragma once
// A character whose reflective materials give way to plain copies (without
// the metallic-gloss map) at the presets where its flag is off.

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "shell/QualityDependedObject.h"

class QualityReflectionsMaterial : public QualityDependedObject {
public:
    static void RegisterType();

    void OnQualityLevelChange() override;

private:
    void Collect();

    bool _collected = false;
    std::vector<korv::engine::Ref<korv::engine::SkinnedMeshRenderer>> _meshRenderers;
    std::vector<korv::engine::Material*> _reflectionsMaterials;
    std::vector<std::unique_ptr<korv::engine::Material>> _noReflectionsMaterials;
};
