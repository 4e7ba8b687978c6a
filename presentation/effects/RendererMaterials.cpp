/*
 * Splits the work in two, so that a caller can collect the renderers once and then write a
 * property to them repeatedly without searching the hierarchy again.
 */
#include "presentation/effects/RendererMaterials.h"

namespace engine = korv::engine;

void CollectActiveRenderers(const engine::GameObject& object, RendererRefs& into) {
    into.clear();
    for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) into.emplace_back(renderer);
}

void SetFloatOnRenderers(const RendererRefs& renderers, const std::string& property, float value) {
    for (const auto& ref : renderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer || !renderer->sharedMaterial()) continue;
        renderer->material()->SetFloat(property, value);
    }
}
