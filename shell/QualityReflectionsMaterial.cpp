/*
 * Swaps the materials of the skinned meshes under an object between the originals and copies
 * without a metallic-gloss map. The first quality change collects both sets, and each later one
 * only assigns from them. The three lists run in parallel, so one index names a renderer, its
 * original and its copy.
 */
#include "shell/QualityReflectionsMaterial.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "shell/Quality.h"

namespace engine = korv::engine;

void QualityReflectionsMaterial::RegisterType() {
    engine::ComponentTypes::Register<QualityReflectionsMaterial>("QualityReflectionsMaterial");
}

void QualityReflectionsMaterial::Collect() {
    // Must happen only once: after a swap to the plain set, a second pass would record the plain
    // copies as the reflective originals.
    _collected = true;
    for (engine::SkinnedMeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        engine::Material* reflective = renderer->material();
        // Skipped before anything is stored, so the three lists stay the same length.
        if (reflective == nullptr) continue;
        // This component owns the copy while renderers are given a bare pointer to it. A material
        // without the gloss map is copied too, so each index has both variants.
        auto plain = std::make_unique<engine::Material>(*reflective);
        if (plain->HasProperty("_MetallicGlossMap")) {
            plain->SetTexture("_MetallicGlossMap", nullptr);
            plain->DisableKeyword("_METALLICGLOSSMAP");
        }
        _meshRenderers.emplace_back(renderer);
        _reflectionsMaterials.push_back(reflective);
        _noReflectionsMaterials.push_back(std::move(plain));
    }
}

void QualityReflectionsMaterial::OnQualityLevelChange() {
    if (!Quality::IsExists()) return;
    if (!_collected) Collect();
    bool inside = false;
    // Unlike the base class, the inside result is not used: a preset beyond the flags counts as
    // off and gives the plain materials. The object's active state is not touched.
    const bool on = CurrentPresetFlag(inside);
    for (size_t i = 0; i < _meshRenderers.size(); ++i) {
        engine::SkinnedMeshRenderer* renderer = _meshRenderers[i].get();
        // A renderer destroyed since the collection is passed over; its entries stay so that the
        // indexes still match.
        if (renderer == nullptr) continue;
        renderer->SetMaterial(on ? _reflectionsMaterials[i] : _noReflectionsMaterials[i].get());
    }
}
