/*
 * Paints polygons with tinted, fogged and repeating textures through cairo. Find gives the index
 * of a prepared picture, making it on first request; TexelOf turns a corner's texture coordinate
 * into a position in that picture; Fill lays the picture over the polygon with an affine matrix
 * taken from three corners. Entries are only ever appended, so an index stays good for the life of
 * its TintedTextures. Each entry holds its own copy of the pixels, so later changes to a texture
 * do not show in it.
 */
#include "engine/render/TexturedFaces.h"

#include <algorithm>
#include <cmath>

#include "engine/render/CairoPainter.h"

namespace korv::engine {

// A render target's frame already has the right layout and is returned without a copy; a Texture2D
// is converted into scratch. The result therefore lives only as long as the target or the caller's
// scratch.
const PixelFrame* TexturePixels(const Texture& texture, PixelFrame& scratch) {
    const PixelFrame* pixels = nullptr;
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        pixels = &target->frame;
    } else if (const auto* picture = dynamic_cast<const Texture2D*>(&texture)) {
        scratch = picture->ToFrame();
        pixels = &scratch;
    }
    return pixels && pixels->width > 0 && pixels->height > 0 ? pixels : nullptr;
}

// Texture v runs upwards and picture rows run downwards, hence 1 - v: with no offset and scale 1,
// uv (0.25, 0.75) in a 64x32 picture gives (16, 8). Nothing is wrapped here; u = 1.5 gives 96, and
// Fill does the repeating.
Vector2 TexelOf(Vector2 uv, Vector2 offset, Vector2 scale, int width, int height) {
    const float u = uv.x * scale.x + offset.x, v = uv.y * scale.y + offset.y;
    return {u * static_cast<float>(width), (1 - v) * static_cast<float>(height)};
}

// This body runs before entries_ is destroyed, so each surface is released while its frame still
// exists.
TintedTextures::~TintedTextures() {
    for (const auto& e : entries_)
        if (e->surface) cairo_surface_destroy(e->surface);
}

namespace {

// A premultiplied pixel multiplied by the tint and carried towards the fog colour.
uint32_t TintPixel(uint32_t p, const float tint[4], float ownShare, const float fog[3]) {
    // The pixel's channels already contain its alpha, so the fog is multiplied by a to match.
    // Opaque red 255 with tint 1, ownShare 0.75 and fog 0 gives 191.25, stored as 191.
    const float a = static_cast<float>(p >> 24);
    const auto channel = [&](int shift, int i) {
        const float own = static_cast<float>((p >> shift) & 0xff) * tint[i] * ownShare;
        const float v = tint[3] * (own + a * fog[i] * (1 - ownShare));
        return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
    };
    // Fog leaves alpha alone; only the tint's alpha scales it. Each channel is capped at alpha to
    // keep the pixel validly premultiplied.
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(a * tint[3], 0.0f, 255.0f) + 0.5f);
    return alpha << 24 | std::min(channel(16, 0), alpha) << 16 | std::min(channel(8, 1), alpha) << 8 | std::min(channel(0, 2), alpha);
}

// The whole texel of a picture of n texels that v falls in, the picture repeating.
int Wrapped(double v, int n) {
    // fmod keeps the sign: for n = 4, -1.5 stays -1.5, becomes 2.5 and gives texel 2. The clamp
    // catches a tiny negative that rounds up to n itself when n is added.
    double r = std::fmod(v, static_cast<double>(n));
    if (r < 0) r += n;
    return std::clamp(static_cast<int>(r), 0, n - 1);
}

}  // namespace

int TintedTextures::Find(const Texture& texture, Color tint, float ownShare, Color fog) {
    // Textures are matched by address and the other values exactly and before clamping, so tints
    // of 1 and 1.5 get separate entries although their pictures are equal.
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = *entries_[i];
        if (e.texture == &texture && e.tint == tint && e.ownShare == ownShare && e.fog == fog) return static_cast<int>(i);
    }
    PixelFrame scratch;
    const PixelFrame* pixels = TexturePixels(texture, scratch);
    // Fill ignores a negative index, so a caller may pass this result straight on.
    if (!pixels) return -1;
    // Held by pointer so that the frame keeps its address when entries_ grows.
    auto entry = std::make_unique<Entry>(Entry{&texture, tint, ownShare, fog, *pixels, nullptr});
    const float t[4] = {std::clamp(tint.r, 0.0f, 1.0f), std::clamp(tint.g, 0.0f, 1.0f), std::clamp(tint.b, 0.0f, 1.0f),
                        std::clamp(tint.a, 0.0f, 1.0f)};
    const float f[3] = {std::clamp(fog.r, 0.0f, 1.0f), std::clamp(fog.g, 0.0f, 1.0f), std::clamp(fog.b, 0.0f, 1.0f)};
    const float share = std::clamp(ownShare, 0.0f, 1.0f);
    if (t[0] != 1 || t[1] != 1 || t[2] != 1 || t[3] != 1 || share != 1)
        for (uint32_t& p : entry->frame.argb) p = TintPixel(p, t, share, f);
    // Made after the tinting, from the entry's own frame rather than from scratch, which ends with
    // this call.
    entry->surface = SurfaceOf(entry->frame);
    entries_.push_back(std::move(entry));
    return static_cast<int>(entries_.size() - 1);
}

void TintedTextures::Fill(cairo_t* cr, int index, const std::vector<Vector2>& corners, const std::vector<Vector2>& texels) const {
    if (index < 0 || static_cast<size_t>(index) >= entries_.size() || corners.size() < 3 || texels.size() != corners.size()) return;
    for (const Vector2& t : texels)
        if (!std::isfinite(t.x) || !std::isfinite(t.y)) return;  // no texel to show
    const Entry& e = *entries_[static_cast<size_t>(index)];
    // The corners 0, i, i + 1 that span the widest triangle on the screen.
    size_t best = 1;
    double bestArea = 0;
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        // Twice the triangle's area. A quad tries corners 0, 1, 2 and 0, 2, 3, so three corners in
        // a line do not spoil the mapping if another triple has area.
        const double area = std::fabs(static_cast<double>(corners[i].x - corners[0].x) * (corners[i + 1].y - corners[0].y) -
                                      static_cast<double>(corners[i + 1].x - corners[0].x) * (corners[i].y - corners[0].y));
        if (area > bestArea) bestArea = area, best = i;
    }
    if (bestArea < 1e-9) return;  // nothing on the screen
    const Vector2 p0 = corners[0], p1 = corners[best], p2 = corners[best + 1];
    const Vector2 t0 = texels[0], t1 = texels[best], t2 = texels[best + 1];
    const double s1x = p1.x - p0.x, s1y = p1.y - p0.y, s2x = p2.x - p0.x, s2y = p2.y - p0.y;
    const double d1x = t1.x - t0.x, d1y = t1.y - t0.y, d2x = t2.x - t0.x, d2y = t2.y - t0.y;
    // From here on each way out must fill or clear the path, or this polygon would be drawn again
    // with the next one.
    cairo_move_to(cr, corners[0].x, corners[0].y);
    for (size_t i = 1; i < corners.size(); ++i) cairo_line_to(cr, corners[i].x, corners[i].y);
    cairo_close_path(cr);
    // Coordinates that span no area would give a matrix without an inverse. This also takes in
    // coordinates along one line; the first corner's texel then stands for the whole face.
    if (std::fabs(d1x * d2y - d2x * d1y) < 1e-9) {
        // The coordinates meet in one texel: its colour over the whole face.
        const int w = e.frame.width, h = e.frame.height;
        // Counted from the lower left, as texture coordinates are: (0, 0) is the lower left texel.
        const int x = Wrapped(t0.x, w), y = h - 1 - Wrapped(static_cast<double>(h) - t0.y, h);
        // For h = 4, a lower edge at t0.y = 4 gives y = 3, the bottom row; wrapping 4 directly
        // would give row 0, the top.
        const uint32_t p = e.frame.argb[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
        const double a = (p >> 24) / 255.0;
        if (a <= 0) {
            cairo_new_path(cr);
            return;
        }
        // cairo expects colour that is not premultiplied, so alpha is divided out; the exit above
        // keeps a from being 0.
        cairo_set_source_rgba(cr, ((p >> 16) & 0xff) / 255.0 / a, ((p >> 8) & 0xff) / 255.0 / a, (p & 0xff) / 255.0 / a, a);
        cairo_fill(cr);
        return;
    }
    // Screen to texel: the linear part carries the screen's edges onto the texels' edges.
    const double det = s1x * s2y - s2x * s1y;
    // Solves for the matrix that takes the screen edges s1 and s2 to the texel edges d1 and d2.
    // Edges (10, 0) and (0, 10) with texel edges (20, 0) and (0, 20) give det 100 and xx = yy = 2,
    // two texels for each screen unit. The area test above keeps det away from 0.
    const double xx = (d1x * s2y - d2x * s1y) / det, xy = (d2x * s1x - d1x * s2x) / det;
    const double yx = (d1y * s2y - d2y * s1y) / det, yy = (d2y * s1x - d1y * s2x) / det;
    cairo_matrix_t m;
    // The last two values shift the result so that p0 lands exactly on t0.
    cairo_matrix_init(&m, xx, yx, xy, yy, t0.x - (xx * p0.x + xy * p0.y), t0.y - (yx * p0.x + yy * p0.y));
    // Inverting works in place, so a copy is tested. A matrix with no inverse would put cairo into
    // an error state that stops later drawing.
    cairo_matrix_t check = m;
    if (cairo_matrix_invert(&check) != CAIRO_STATUS_SUCCESS) {
        cairo_new_path(cr);
        return;
    }
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(e.surface);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    // Drops only this function's reference; the context keeps its own while the pattern is its
    // source.
    cairo_pattern_destroy(pattern);
}

}  // namespace korv::engine
