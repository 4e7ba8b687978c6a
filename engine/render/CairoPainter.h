#pragma once
// A painter over a frame's pixels through cairo (for the renderer's own files).

#include <cairo.h>

#include "engine/render/FramePainter.h"
#include "engine/render/Texture.h"

namespace korv::engine {

// A cairo surface over the frame's pixels (the frame outlives it).
cairo_surface_t* SurfaceOf(PixelFrame& frame);
// Pixels from the lower left onto cairo's top-left space.
void SetRectPath(cairo_t* cr, int frameHeight, Rect pixels);

class CairoPainter : public FramePainter {
public:
    explicit CairoPainter(PixelFrame& frame);
    ~CairoPainter() override;
    CairoPainter(const CairoPainter&) = delete;
    CairoPainter& operator=(const CairoPainter&) = delete;

    int width() const override { return frame_.width; }
    int height() const override { return frame_.height; }
    void FillRect(Rect pixels, Color color) override;
    void DrawTexture(const Texture2D& texture, Rect pixels, Color tint = Color::white()) override;
    void DrawFrame(const PixelFrame& frame, Rect pixels, float alpha = 1) override;
    void DrawText(const std::string& text, Rect pixels, int fontSize, Color color) override;

    cairo_t* context() const { return cr_; }

private:
    PixelFrame& frame_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace korv::engine
