#pragma once
// Helpers of the material proxies: the renderers of an object and its active
// children, and one float property set on each renderer's own material
// instance (renderers without a material are skipped).

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

using RendererRefs = std::vector<korv::engine::Ref<korv::engine::Renderer>>;

// Refills `into` (keeping its storage) with the renderers of the object and its active children.
void CollectActiveRenderers(const korv::engine::GameObject& object, RendererRefs& into);
void SetFloatOnRenderers(const RendererRefs& renderers, const std::string& property, float value);
