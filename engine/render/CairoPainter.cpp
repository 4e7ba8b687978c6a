/*
 * Draws rectangles, textures, frames and text into a PixelFrame's own pixels through one cairo
 * context kept for the painter's lifetime. Callers give rects in pixels from the lower left, and
 * the frame's height flips them into cairo's space. Textures and frames both end in PaintFrame,
 * which stretches a source frame over a rect.
 */
#include "engine/render/CairoPainter.h"

#include <algorithm>

#include "engine/ui/TextLayout.h"

namespace korv::engine {

// Nothing is copied: the surface points at argb, four bytes a pixel, so argb must not be
// reallocated while it lives. The caller destroys it.
cairo_surface_t* SurfaceOf(PixelFrame& frame) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(frame.argb.data()), CAIRO_FORMAT_ARGB32,
                                               frame.width, frame.height, frame.width * 4);
}

// The rect's top edge becomes cairo's y: in a frame 100 high, y 10 and height 20 start at 100 - 30
// = 70.
void SetRectPath(cairo_t* cr, int frameHeight, Rect pixels) {
    cairo_rectangle(cr, pixels.x, frameHeight - pixels.yMax(), pixels.width, pixels.height);
}

CairoPainter::CairoPainter(PixelFrame& frame) : frame_(frame), surface_(SurfaceOf(frame)), cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

CairoPainter::~CairoPainter() {
    cairo_destroy(cr_);
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
}

void CairoPainter::FillRect(Rect pixels, Color color) {
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
    SetRectPath(cr_, frame_.height, pixels);
    cairo_fill(cr_);
}

namespace {

// Paints the frame stretched over the rect, at the alpha.
void PaintFrame(cairo_t* cr, int frameHeight, PixelFrame& source, Rect pixels, float alpha) {
    // Empty sizes leave before the scale below divides by them.
    if (source.width <= 0 || source.height <= 0 || pixels.width <= 0 || pixels.height <= 0) return;
    cairo_surface_t* surface = SurfaceOf(source);
    cairo_save(cr);
    SetRectPath(cr, frameHeight, pixels);
    cairo_clip(cr);
    cairo_translate(cr, pixels.x, frameHeight - pixels.yMax());
    cairo_scale(cr, pixels.width / source.width, pixels.height / source.height);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, std::clamp(alpha, 0.0f, 1.0f));
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

}  // namespace

void CairoPainter::DrawTexture(const Texture2D& texture, Rect pixels, Color tint) {
    PixelFrame source = texture.ToFrame();
    // Only colour is scaled here, on a local frame; tint.a is applied when painting. A channel of
    // 200 at 0.5 gives 100.
    if (tint.r != 1 || tint.g != 1 || tint.b != 1) {
        for (uint32_t& p : source.argb) {
            const auto scale = [](uint32_t v, float f) { return static_cast<uint32_t>(v * std::clamp(f, 0.0f, 1.0f) + 0.5f); };
            p = (p & 0xff000000u) | scale((p >> 16) & 0xff, tint.r) << 16 | scale((p >> 8) & 0xff, tint.g) << 8 |
                scale(p & 0xff, tint.b);
        }
    }
    PaintFrame(cr_, frame_.height, source, pixels, tint.a);
}

void CairoPainter::DrawFrame(const PixelFrame& frame, Rect pixels, float alpha) {
    PixelFrame copy = frame;
    PaintFrame(cr_, frame_.height, copy, pixels, alpha);
}

void CairoPainter::DrawText(const std::string& text, Rect pixels, int fontSize, Color color) {
    TextSettings settings;
    settings.text = text;
    settings.fontSize = fontSize;
    settings.richText = false;
    const TextMetrics m = TextLayoutEngine::Instance().Measure(settings);
    cairo_save(cr_);
    SetRectPath(cr_, frame_.height, pixels);
    cairo_clip(cr_);
    // Centres the text block; whatever exceeds the rect is clipped.
    cairo_move_to(cr_, pixels.center().x - m.width / 2, frame_.height - pixels.center().y - m.height / 2);
    TextLayoutEngine::Instance().Draw(settings, cr_, color);
    cairo_restore(cr_);
}

}  // namespace korv::engine
