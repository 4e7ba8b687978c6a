/*
 * Registers the rendering component types, the image and material loaders and the effect types.
 * The work is done on the first call, and later calls return at once.
 */
#include "engine/render/RenderTypes.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageAssets.h"
#include "engine/render/Light.h"
#include "engine/render/Projector.h"
#include "engine/decals/SkinnedDecals.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Renderer.h"

namespace korv::engine {

void RegisterRenderTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a nested call would return instead of starting them again.
    done = true;
    Camera::RegisterType();
    // Comes ahead of the mesh renderers, which name Renderer as their base.
    Renderer::RegisterType();
    MeshFilter::RegisterType();
    MeshRenderer::RegisterType();
    SkinnedMeshRenderer::RegisterType();
    LineRenderer::RegisterType();
    Light::RegisterType();
    Projector::RegisterType();
    SkinnedDecals::RegisterType();
    ImageEffect::RegisterType();
    GrayscaleEffect::RegisterType();
    RegisterImageLoaders();
    RegisterMaterialAssets();
    RegisterEffectTypes();
}

}  // namespace korv::engine
