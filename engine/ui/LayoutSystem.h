#pragma once
// The world's canvases and their layout: in the frame's canvas phase (after
// LateUpdate), root canvases are fitted to the screen (at the scale of their
// canvas scaler, when they have one) and every rect tree whose layout was
// marked is laid out again. A forced rebuild runs the same pass at once.

#include <vector>

#include "engine/World.h"

namespace korv::engine {

class Canvas;
class RectTransform;

class LayoutSystem : public WorldService {
public:
    explicit LayoutSystem(World& world);
    ~LayoutSystem() override;

    // Marks the layout of the rect's tree for the next pass (ignored while a pass runs).
    void MarkDirty(RectTransform& rect);
    // The canvas phase's work: fits root canvases to the screen and lays out what was marked.
    void Update();
    // Lays out the tree holding the rect now.
    void Rebuild(RectTransform& rect);
    bool IsDirty(const RectTransform& rect) const;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Enabled canvases, highest sorting order first (later enabled first among equals).
    std::vector<Canvas*> CanvasesTopFirst() const;

private:
    void FitCanvases();
    void LayOut(RectTransform& root);

    World& world_;
    std::vector<Ref<RectTransform>> dirty_;
    std::vector<Ref<Canvas>> canvases_;
    bool rebuilding_ = false;
    korv::ListenerId hierarchyListener_, resizeListener_;
};

struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace korv::engine
