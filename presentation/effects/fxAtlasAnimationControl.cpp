/*
 * Steps `index` through the atlas on a timer and turns it into a texture offset and scale. Start
 * and Update both pass TilesUsable before they divide by the tile counts, and StopAnimation ends
 * the stepping until the object is enabled again.
 */
#include "presentation/effects/fxAtlasAnimationControl.h"

#include <cstdint>

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/maths/Random.h"

namespace engine = korv::engine;

void fxAtlasAnimationControl::RegisterType() {
    engine::ComponentTypes::Register<fxAtlasAnimationControl>(TYPE_NAME)
        .Field("uvAnimationTileX", &fxAtlasAnimationControl::uvAnimationTileX)
        .Field("uvAnimationTileY", &fxAtlasAnimationControl::uvAnimationTileY)
        .Field("useRandomFrame", &fxAtlasAnimationControl::useRandomFrame)
        .Field("LoopAnimation", &fxAtlasAnimationControl::LoopAnimation)
        .Field("NameMat", &fxAtlasAnimationControl::NameMat)
        .Field("framePerSecond", &fxAtlasAnimationControl::framePerSecond);
}

void FXLineRendererAnimTex::RegisterType() {
    fxAtlasAnimationControl::RegisterType();
    engine::ComponentTypes::Register<FXLineRendererAnimTex>(TYPE_NAME).Base<fxAtlasAnimationControl>();
}

// Multiplies in 64 bits, since 65536 x 65536 would overflow an int. Setting StopAnimation makes
// Update return early, so the error is not logged every frame; enabling the object clears the flag
// and the check runs again.
bool fxAtlasAnimationControl::TilesUsable() {
    const int64_t count = int64_t{uvAnimationTileX} * uvAnimationTileY;
    if (uvAnimationTileX >= 1 && uvAnimationTileY >= 1 && count <= INT32_MAX) return true;
    Log::Error("Flip-book on '" + gameObject()->Path() + "': the atlas has " +
               std::to_string(uvAnimationTileX) + " x " + std::to_string(uvAnimationTileY) +
               " tiles; the texture is left as it is");
    StopAnimation = true;
    return false;
}

int fxAtlasAnimationControl::TileCount() const { return uvAnimationTileX * uvAnimationTileY; }

// In order, the last tile wraps to 0: 63 becomes 0 in an 8 x 8 atlas. A random pick may repeat the
// current tile.
int fxAtlasAnimationControl::NextFrame() const {
    const int count = TileCount();
    return useRandomFrame ? engine::Random::Range(0, count) : (index + 1) % count;
}

void fxAtlasAnimationControl::ShowFrame() {
    engine::Renderer* renderer = r.get();
    if (!renderer || !renderer->sharedMaterial()) return;
    const float x = static_cast<float>(uvAnimationTileX);
    const float y = static_cast<float>(uvAnimationTileY);
    const int column = index % uvAnimationTileX;
    const int row = index / uvAnimationTileX;
    engine::Material* material = renderer->material();
    // Texture v runs from the bottom, so row 0 sits at 1 - 1/y. In an 8 x 8 atlas index 10 is
    // column 2, row 1, with offset (0.25, 0.75) and scale 0.125.
    material->SetTextureOffset(NameMat, {column / x, 1 - 1 / y - row / y});
    material->SetTextureScale(NameMat, {1 / x, 1 / y});
}

void fxAtlasAnimationControl::Start() {
    r = GetComponent<engine::Renderer>();
    if (!TilesUsable()) return;
    index = useRandomFrame ? engine::Random::Range(0, TileCount()) : 0;
    // Computed once; a later change of framePerSecond has no effect on the step time.
    FrameTime = 1 / framePerSecond;
    ShowFrame();
}

void fxAtlasAnimationControl::OnEnable() {
    StopAnimation = false;
    index = 0;
}

void fxAtlasAnimationControl::Update() {
    if (StopAnimation || !TilesUsable()) return;
    LocalTime += engine::Time::deltaTime();
    if (LocalTime < FrameTime) return;
    // Time beyond the step is dropped, so one Update changes at most one tile, however long the
    // frame.
    LocalTime = 0;
    index = NextFrame();
    ShowFrame();
    if (index == TileCount() - 1 && !LoopAnimation) StopAnimation = true;
}
