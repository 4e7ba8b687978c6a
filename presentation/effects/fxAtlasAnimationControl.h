#pragma once
// A flip-book: steps its renderer's texture through the tiles of an atlas of
// uvAnimationTileX × uvAnimationTileY frames at framePerSecond, frame 0 the
// top-left tile, left to right and then downwards (or a random tile each
// change with useRandomFrame). Without LoopAnimation it stops on the last
// frame; enabling the object runs it again from frame 0. An atlas with fewer
// than one tile across or down, or with more tiles in all than an int counts,
// is left alone, with an error.

#include <string>

#include "engine/Component.h"
#include "engine/render/Renderer.h"

class fxAtlasAnimationControl : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxAtlasAnimationControl";

    korv::engine::Ref<korv::engine::Renderer> r;
    int uvAnimationTileX = 8;
    int uvAnimationTileY = 8;
    bool useRandomFrame = false;
    bool LoopAnimation = true;
    std::string NameMat = "_MainTex";
    int index = 0;
    float framePerSecond = 30;
    bool StopAnimation = false;
    float LocalTime = 0;
    float FrameTime = 0;

    static void RegisterType();

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    // False (with an error, and the animation stopped) for an atlas of no tiles or
    // of more than INT32_MAX.
    bool TilesUsable();
    // X × Y, once TilesUsable() said so.
    int TileCount() const;
    int NextFrame() const;
    void ShowFrame();
};

// The same flip-book, put on line renderers.
class FXLineRendererAnimTex : public fxAtlasAnimationControl {
public:
    static constexpr const char* TYPE_NAME = "FXLineRendererAnimTex";
    static void RegisterType();
};
