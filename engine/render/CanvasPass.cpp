#include "engine/render/CanvasPass.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/render/CairoPainter.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturedFaces.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIPolyline.h"

namespace korv::engine {

namespace {

// Surfaces of the textures drawn in one pass, tinted by colour (a lookup cache only).
class SurfaceCache {
public:
    ~SurfaceCache() {
        for (auto& [key, entry] : entries_) cairo_surface_destroy(entry.surface);
    }
    cairo_surface_t* Get(const Texture2D& texture, Color tint) {
        const Color32 c = Color32::FromColor(tint);
        const Key key{&texture, static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b};
        auto it = entries_.find(key);
        if (it != entries_.end()) return it->second.surface;
        Entry entry;
        entry.frame = texture.ToFrame();
        if (c.r != 255 || c.g != 255 || c.b != 255)
            for (uint32_t& p : entry.frame.argb) {
                const auto scale = [](uint32_t v, uint8_t f) { return (v * f + 127) / 255; };
                p = (p & 0xff000000u) | scale((p >> 16) & 0xff, c.r) << 16 | scale((p >> 8) & 0xff, c.g) << 8 | scale(p & 0xff, c.b);
            }
        auto& stored = entries_.emplace(key, std::move(entry)).first->second;
        stored.surface = SurfaceOf(stored.frame);
        return stored.surface;
    }

private:
    struct Key {
        const Texture2D* texture;
        uint32_t tint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<const void*>()(k.texture) ^ (std::hash<uint32_t>()(k.tint) << 1); }
    };
    struct Entry {
        PixelFrame frame;
        cairo_surface_t* surface = nullptr;
    };
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

struct Pass {
    cairo_t* cr;
    int frameHeight;
    SurfaceCache surfaces;
    // The older toolkit's textures, tinted by the quads' colours.
    TintedTextures widgetTextures;
    // The geometry of the widget drawn now (kept to reuse its room).
    std::vector<Vector3> verts;
    std::vector<Vector2> uvs;
    std::vector<Color32> cols;
};

// Sets cairo's matrix to the transform's local units (y up); false when the transform is degenerate.
bool SetLocalSpace(const Pass& pass, const Transform& t, bool yDown = false) {
    const Vector3 o = t.TransformPoint({0, 0, 0});
    const Vector3 x = t.TransformPoint({1, 0, 0}) - o, y = t.TransformPoint({0, yDown ? -1.0f : 1.0f, 0}) - o;
    if (std::fabs(x.x * y.y - x.y * y.x) < 1e-9f) return false;
    cairo_matrix_t m;
    cairo_matrix_init(&m, x.x, -x.y, y.x, -y.y, o.x, static_cast<double>(pass.frameHeight) - o.y);
    cairo_set_matrix(pass.cr, &m);
    return true;
}

bool IsFinite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// The part of the source (texture pixels from its lower left) that lies on a texture of that size, and the
// part of the destination it is drawn over, the rest of it left as it is; false when no part of a
// non-empty source lies on the texture, or the destination is empty.
bool ClipToTexture(float textureWidth, float textureHeight, Rect& source, Rect& dest) {
    if (!IsFinite(source) || !IsFinite(dest) || source.width <= 0 || source.height <= 0 || dest.width <= 0 ||
        dest.height <= 0)
        return false;
    const float left = std::max(source.x, 0.0f), right = std::min(source.xMax(), textureWidth);
    const float bottom = std::max(source.y, 0.0f), top = std::min(source.yMax(), textureHeight);
    if (right <= left || top <= bottom) return false;
    const float kx = dest.width / source.width, ky = dest.height / source.height;
    dest = Rect(dest.x + (left - source.x) * kx, dest.y + (bottom - source.y) * ky, (right - left) * kx,
                (top - bottom) * ky);
    source = Rect(left, bottom, right - left, top - bottom);
    return IsFinite(dest) && dest.width > 0 && dest.height > 0;
}

// Paints the texture's region (pixels from its lower left) over the local rect (y up); the region's part
// off the texture paints nothing.
void PaintRegion(cairo_t* cr, cairo_surface_t* surface, Rect source, Rect dest, double alpha) {
    const int textureHeight = cairo_image_surface_get_height(surface);
    if (!ClipToTexture(static_cast<float>(cairo_image_surface_get_width(surface)), static_cast<float>(textureHeight),
                       source, dest))
        return;
    cairo_save(cr);
    cairo_rectangle(cr, dest.x, dest.y, dest.width, dest.height);
    cairo_clip(cr);
    cairo_translate(cr, dest.x, dest.yMax());
    cairo_scale(cr, dest.width / source.width, -dest.height / source.height);
    // The region alone, so that sampling at its edges repeats its own edge pixels.
    cairo_surface_t* region =
        cairo_surface_create_for_rectangle(surface, source.x, textureHeight - source.yMax(), source.width, source.height);
    cairo_set_source_surface(cr, region, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(region);
}

void PolygonPath(cairo_t* cr, const std::vector<Vector2>& points) {
    for (size_t i = 0; i < points.size(); ++i)
        i == 0 ? cairo_move_to(cr, points[i].x, points[i].y) : cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
}

// The rect shrunk to the aspect of width over height, centred.
Rect Fitted(Rect r, float width, float height) {
    if (width <= 0 || height <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float s = std::min(r.width / width, r.height / height);
    const float w = width * s, h = height * s;
    return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

// Two borders wider together than the room between them shrink in proportion.
void FitBorders(float& first, float& second, float room) {
    if (first + second > room && first + second > 0) {
        const float k = std::max(room, 0.0f) / (first + second);
        first *= k, second *= k;
    }
}

void DrawSliced(cairo_t* cr, cairo_surface_t* surface, const Sprite& sprite, Rect r, double alpha) {
    const Rect s = sprite.rect;
    // The borders (none below 0) shrink to fit the rect, and the picture's slices to fit the picture.
    float dl = std::max(sprite.border.x, 0.0f), db = std::max(sprite.border.y, 0.0f);
    float dr = std::max(sprite.border.z, 0.0f), dt = std::max(sprite.border.w, 0.0f);
    float l = dl, b = db, rt = dr, t = dt;
    FitBorders(dl, dr, r.width);
    FitBorders(db, dt, r.height);
    FitBorders(l, rt, s.width);
    FitBorders(b, t, s.height);
    const float sx[4] = {s.x, s.x + l, s.xMax() - rt, s.xMax()}, sy[4] = {s.y, s.y + b, s.yMax() - t, s.yMax()};
    const float dx[4] = {r.x, r.x + dl, r.xMax() - dr, r.xMax()}, dy[4] = {r.y, r.y + db, r.yMax() - dt, r.yMax()};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            PaintRegion(cr, surface, Rect(sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]),
                        Rect(dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]), alpha);
}

// The sprite at its own size (its part on the texture), repeated from the rect's lower left corner.
void DrawTiled(cairo_t* cr, cairo_surface_t* surface, const Sprite& sprite, Rect r, double alpha) {
    Rect s = sprite.rect, shown = r;
    const float textureHeight = static_cast<float>(cairo_image_surface_get_height(surface));
    if (!ClipToTexture(static_cast<float>(cairo_image_surface_get_width(surface)), textureHeight, s, shown) ||
        s.width < 1 || s.height < 1)
        return;
    cairo_surface_t* region = cairo_surface_create_for_rectangle(surface, s.x, textureHeight - s.yMax(), s.width, s.height);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(region);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    // Pattern space: x from the rect's left, y down from one tile above its bottom.
    cairo_matrix_t m;
    cairo_matrix_init(&m, 1, 0, 0, -1, -r.x, r.y + s.height);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    cairo_set_source(cr, pattern);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(region);
}

// A material whose shader declares "_Steps" and "_Percent" draws its image as
// that many equal segments side by side (apart by "_Gap" local units when the
// shader declares it), shown from the left up to that share of the width.
// Adds the shown parts to the path; false when the material is no such one.
bool SegmentsPath(cairo_t* cr, const Material* material, Rect r) {
    if (!material || !material->HasProperty("_Steps") || !material->HasProperty("_Percent")) return false;
    const float stepsValue = material->GetFloat("_Steps");
    const int steps = std::isfinite(stepsValue) ? static_cast<int>(std::clamp(std::round(stepsValue), 1.0f, 1000.0f)) : 1;
    const float percentValue = material->GetFloat("_Percent");
    const float percent = std::isfinite(percentValue) ? std::clamp(percentValue, 0.0f, 1.0f) : 0.0f;
    float gap = material->HasProperty("_Gap") ? material->GetFloat("_Gap") : 0.0f;
    if (!std::isfinite(gap) || gap < 0) gap = 0;
    float width = (r.width - gap * static_cast<float>(steps - 1)) / static_cast<float>(steps);
    if (width <= 0) {
        gap = 0;
        width = r.width / static_cast<float>(steps);
    }
    const float filledTo = r.x + r.width * percent;
    for (int i = 0; i < steps; ++i) {
        const float left = r.x + static_cast<float>(i) * (width + gap);
        const float right = std::min(left + width, filledTo);
        if (right > left) cairo_rectangle(cr, left, r.y, right - left, r.height);
    }
    return true;
}

void DrawImage(Pass& pass, const Image& image, const RectTransform& rect) {
    const double alpha = image.EffectiveAlpha();
    if (alpha <= 0 || !SetLocalSpace(pass, rect)) return;
    cairo_t* cr = pass.cr;
    const Rect r = rect.rect();
    cairo_save(cr);
    cairo_new_path(cr);
    if (SegmentsPath(cr, image.material(), r)) {
        // With no share filled the image shows nothing.
        double x1, y1, x2, y2;
        cairo_path_extents(cr, &x1, &y1, &x2, &y2);
        if (x2 <= x1 || y2 <= y1) {
            cairo_new_path(cr);
            cairo_restore(cr);
            return;
        }
        cairo_clip(cr);
    }
    if (image.type == Image::Type::Filled) {
        const std::vector<Vector2> shown = image.FilledPolygon();
        if (shown.size() < 3) {
            cairo_restore(cr);
            return;
        }
        PolygonPath(cr, shown);
        cairo_clip(cr);
    }
    const Sprite* sprite = image.overrideSprite ? image.overrideSprite.get()
                           : image.sprite.empty() ? nullptr
                                                  : Resources::Load<Sprite>(image.sprite);
    if (!sprite || !sprite->texture) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_set_source_rgba(cr, image.color.r, image.color.g, image.color.b, alpha);
        cairo_fill(cr);
    } else {
        cairo_surface_t* surface = pass.surfaces.Get(*sprite->texture, image.color);
        const bool sliced = image.type == Image::Type::Sliced && Vector4::Dot(sprite->border, sprite->border) > 0;
        if (sliced) {
            DrawSliced(cr, surface, *sprite, r, alpha);
        } else if (image.type == Image::Type::Tiled) {
            DrawTiled(cr, surface, *sprite, r, alpha);
        } else {
            const Rect dest = image.preserveAspect ? Fitted(r, sprite->rect.width, sprite->rect.height) : r;
            PaintRegion(cr, surface, sprite->rect, dest, alpha);
        }
    }
    cairo_restore(cr);
}

void DrawRawImage(Pass& pass, const RawImage& image, const RectTransform& rect) {
    const double alpha = image.EffectiveAlpha();
    if (alpha <= 0 || !SetLocalSpace(pass, rect)) return;
    const Rect r = rect.rect();
    const Texture2D* texture = image.texture.empty() ? nullptr : Resources::Load<Texture2D>(image.texture);
    if (!texture) {
        cairo_rectangle(pass.cr, r.x, r.y, r.width, r.height);
        cairo_set_source_rgba(pass.cr, image.color.r, image.color.g, image.color.b, alpha);
        cairo_fill(pass.cr);
        return;
    }
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const Rect source(image.uvPosition.x * w, image.uvPosition.y * h, image.uvSize.x * w, image.uvSize.y * h);
    PaintRegion(pass.cr, pass.surfaces.Get(*texture, image.color), source, r, alpha);
}

void DrawText(Pass& pass, const Text& text, const RectTransform& rect) {
    const double alpha = text.EffectiveAlpha();
    if (alpha <= 0 || text.text().empty() || !SetLocalSpace(pass, rect, true)) return;
    cairo_t* cr = pass.cr;
    const Rect r = rect.rect();
    const TextSettings settings = text.DrawSettings();
    const TextMetrics m = TextLayoutEngine::Instance().Measure(settings);
    const int row = static_cast<int>(text.alignment) / 3, column = static_cast<int>(text.alignment) % 3;
    // Truncated, the lines that fit are what is placed in the rect; overflowing, all of them.
    const bool truncated = text.verticalOverflow == VerticalWrapMode::Truncate;
    float shown = m.height;
    if (truncated) {
        shown = 0;
        const int visible = std::min(text.visibleLineCount(), m.lineCount());
        for (int i = 0; i < visible; ++i) shown += m.lineHeights[static_cast<size_t>(i)];
    }
    // Local space with y down: the rect's top is at -yMax.
    float top = -r.yMax() + (r.height - shown) * (row == 0 ? 0.0f : row == 1 ? 0.5f : 1.0f);
    float left = r.x;
    if (settings.wrapWidth <= 0) left += (r.width - m.width) * (column == 0 ? 0.0f : column == 1 ? 0.5f : 1.0f);
    cairo_save(cr);
    if (truncated) {
        cairo_rectangle(cr, -1e6, top, 2e6, shown);
        cairo_clip(cr);
    }
    // The group covers the laid-out text with a margin of a line for the glyphs' overhang, not the whole frame.
    const double margin = std::max(8.0, static_cast<double>(settings.fontSize) * 2);
    const double wide = settings.wrapWidth > 0 ? std::max<double>(settings.wrapWidth, m.width) : m.width;
    cairo_rectangle(cr, left - margin, top - margin, wide + 2 * margin, m.height + 2 * margin);
    cairo_clip(cr);
    cairo_push_group(cr);
    cairo_move_to(cr, left, top);
    TextLayoutEngine::Instance().Draw(settings, cr, Color(text.color.r, text.color.g, text.color.b, 1));
    cairo_pop_group_to_source(cr);
    cairo_identity_matrix(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// The polylines drawn since the line's last redraw, in its local units (y up), with round joins and caps.
void DrawPolyline(Pass& pass, const UIPolyline& line, const RectTransform& rect) {
    const double alpha = line.EffectiveAlpha();
    if (alpha <= 0 || !(line.lineWidth > 0) || !SetLocalSpace(pass, rect)) return;
    cairo_t* cr = pass.cr;
    cairo_set_line_width(cr, line.lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, line.color.r, line.color.g, line.color.b, alpha);
    for (const std::vector<Vector2>& points : line.DrawnPolylines()) {
        if (points.size() < 2) continue;
        for (size_t i = 0; i < points.size(); ++i)
            i == 0 ? cairo_move_to(cr, points[i].x, points[i].y) : cairo_line_to(cr, points[i].x, points[i].y);
        cairo_stroke(cr);
    }
}

// A linear pattern over the rect along the effect's axis (local space, y up),
// placed for the user space in effect now: the gradient's colours opaque, or
// its alphas alone.
cairo_pattern_t* GradientPattern(const Pass& pass, const RectTransform& rect, const UIGradient& effect, bool alphas) {
    cairo_matrix_t outer, local;
    cairo_get_matrix(pass.cr, &outer);
    cairo_save(pass.cr);
    const bool placed = SetLocalSpace(pass, rect);
    cairo_get_matrix(pass.cr, &local);
    cairo_restore(pass.cr);
    if (!placed || cairo_matrix_invert(&local) != CAIRO_STATUS_SUCCESS) return nullptr;
    const Rect r = rect.rect();
    const bool horizontal = effect.direction == UIGradient::Direction::Horizontal;
    cairo_pattern_t* pattern = horizontal ? cairo_pattern_create_linear(r.x, 0, r.xMax(), 0)
                                          : cairo_pattern_create_linear(0, r.y, 0, r.yMax());
    // Sampled finely enough that a fixed gradient keeps its steps.
    constexpr int kSamples = 64;
    for (int i = 0; i <= kSamples; ++i) {
        const float t = static_cast<float>(i) / kSamples;
        const Color c = effect.TintAt(t);
        if (alphas) cairo_pattern_add_color_stop_rgba(pattern, t, 0, 0, 0, c.a);
        else cairo_pattern_add_color_stop_rgb(pattern, t, c.r, c.g, c.b);
    }
    cairo_matrix_t placement;
    cairo_matrix_multiply(&placement, &outer, &local);
    cairo_pattern_set_matrix(pattern, &placement);
    return pattern;
}

// Paints what was drawn (a group pattern) tinted by the gradient: its colour
// multiplied by the gradient's, its alpha by the gradient's alpha.
// Clips further to the rect; false when the rect cannot be drawn (a flattened transform).
bool ClipToRect(const Pass& pass, const RectTransform& rect) {
    if (!SetLocalSpace(pass, rect)) return false;
    const Rect r = rect.rect();
    cairo_rectangle(pass.cr, r.x, r.y, r.width, r.height);
    cairo_identity_matrix(pass.cr);
    cairo_clip(pass.cr);
    return true;
}

void PaintTinted(const Pass& pass, const RectTransform& rect, const UIGradient& effect, cairo_pattern_t* drawn) {
    cairo_t* cr = pass.cr;
    cairo_pattern_t* tint = GradientPattern(pass, rect, effect, false);
    cairo_pattern_t* alpha = GradientPattern(pass, rect, effect, true);
    if (!tint || !alpha) {
        cairo_set_source(cr, drawn);
        cairo_paint(cr);
    } else {
        cairo_push_group(cr);
        cairo_set_source(cr, drawn);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source(cr, tint);
        cairo_paint(cr);
        cairo_pattern_t* coloured = cairo_pop_group(cr);
        cairo_push_group(cr);
        cairo_set_source(cr, drawn);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source(cr, alpha);
        cairo_paint(cr);
        cairo_pattern_t* coverage = cairo_pop_group(cr);
        cairo_set_source(cr, coloured);
        cairo_mask(cr, coverage);
        cairo_pattern_destroy(coverage);
        cairo_pattern_destroy(coloured);
    }
    if (tint) cairo_pattern_destroy(tint);
    if (alpha) cairo_pattern_destroy(alpha);
}

bool ClipsChildren(const GameObject& o) {
    const Mask* mask = o.GetComponent<Mask>();
    const RectMask2D* rectMask = o.GetComponent<RectMask2D>();
    return (mask && mask->enabled()) || (rectMask && rectMask->enabled());
}

void DrawTree(Pass& pass, const GameObject& o) {
    if (!o.activeInHierarchy()) return;
    const RectTransform* rect = AsRect(o.transform());
    if (rect) {
        const Mask* mask = o.GetComponent<Mask>();
        const bool hidden = mask && mask->enabled() && !mask->showMaskGraphic;
        const UIGradient* effect = o.GetComponent<UIGradient>();
        if (effect && !effect->enabled()) effect = nullptr;
        for (const auto& c : o.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(c.get());
            if (hidden || !graphic || !c->IsAlive() || !graphic->enabled()) continue;
            cairo_save(pass.cr);
            if (effect) {
                // An image never paints outside its rect: its tint groups are made the rect's size, not the
                // frame's (a text may overflow its rect, so its groups keep the frame's size).
                if (!dynamic_cast<const Text*>(graphic) && !ClipToRect(pass, *rect)) {
                    cairo_restore(pass.cr);
                    continue;
                }
                cairo_push_group(pass.cr);
            }
            if (const auto* image = dynamic_cast<const Image*>(graphic)) DrawImage(pass, *image, *rect);
            else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) DrawRawImage(pass, *raw, *rect);
            else if (const auto* label = dynamic_cast<const Text*>(graphic)) DrawText(pass, *label, *rect);
            else if (const auto* polyline = dynamic_cast<const UIPolyline*>(graphic)) DrawPolyline(pass, *polyline, *rect);
            if (effect) {
                cairo_pattern_t* drawn = cairo_pop_group(pass.cr);
                PaintTinted(pass, *rect, *effect, drawn);
                cairo_pattern_destroy(drawn);
            }
            cairo_restore(pass.cr);
        }
    }
    const bool clips = rect && ClipsChildren(o);
    cairo_save(pass.cr);
    if (clips && !ClipToRect(pass, *rect)) {
        cairo_restore(pass.cr);
        return;
    }
    for (const Transform* child : o.transform()->children()) DrawTree(pass, *child->gameObject());
    cairo_restore(pass.cr);
}

// Clips to the regions of the clipping panels above the widget; false when
// one of them cannot be drawn. Gives the product of the panels' alphas and of
// the alphas of the widgets above it (a widget takes on its parents' alpha).
bool ClipToPanels(Pass& pass, const UIWidget& widget, float& alpha) {
    for (const Transform* t = widget.transform(); t; t = t->parent()) {
        if (t != widget.transform())
            if (const auto* parentWidget = t->gameObject()->GetComponent<UIWidget>()) alpha *= parentWidget->alpha;
        const auto* panel = t->gameObject()->GetComponent<UIPanel>();
        if (!panel || !panel->enabled()) continue;
        alpha *= panel->alpha;
        if (!panel->hasClipping()) continue;
        if (!SetLocalSpace(pass, *panel->transform())) return false;
        const Vector4 r = panel->finalClipRegion();
        cairo_rectangle(pass.cr, r.x - r.z * 0.5, r.y - r.w * 0.5, r.z, r.w);
        cairo_identity_matrix(pass.cr);
        cairo_clip(pass.cr);
    }
    return true;
}

// Draws the widget's quads, each textured by its main texture (or filled with
// its colour without one); false when the widget gives no geometry.
bool DrawGeometry(Pass& pass, UIWidget& widget, float panelAlpha) {
    widget.FillGeometry(pass.verts, pass.uvs, pass.cols);
    if (pass.verts.size() < 4 || pass.uvs.size() != pass.verts.size() || pass.cols.size() != pass.verts.size()) return false;
    const Transform* t = widget.transform();
    const Texture* texture = widget.mainTexture();
    const bool premultiplied = widget.premultipliedColors();
    std::vector<Vector2> corners(4), texels(4);
    for (size_t q = 0; q + 4 <= pass.verts.size(); q += 4) {
        Color tint = pass.cols[q].ToColor();
        if (premultiplied && tint.a > 0) tint = {tint.r / tint.a, tint.g / tint.a, tint.b / tint.a, tint.a};
        tint.a *= panelAlpha;
        if (tint.a <= 0) continue;
        bool finite = true;
        for (size_t k = 0; k < 4; ++k) {
            const Vector3 p = t->TransformPoint(pass.verts[q + k]);
            corners[k] = {p.x, static_cast<float>(pass.frameHeight) - p.y};
            finite = finite && std::isfinite(corners[k].x) && std::isfinite(corners[k].y);
            if (texture) texels[k] = TexelOf(pass.uvs[q + k], {0, 0}, {1, 1}, texture->width(), texture->height());
        }
        if (!finite) continue;
        if (!texture) {
            PolygonPath(pass.cr, corners);
            cairo_set_source_rgba(pass.cr, tint.r, tint.g, tint.b, std::clamp(tint.a, 0.0f, 1.0f));
            cairo_fill(pass.cr);
            continue;
        }
        pass.widgetTextures.Fill(pass.cr, pass.widgetTextures.Find(*texture, tint, 1, Color::clear()), corners, texels);
    }
    return true;
}

void DrawWidget(Pass& pass, UIWidget& widget) {
    float panelAlpha = 1;
    if (!ClipToPanels(pass, widget, panelAlpha)) return;
    if (DrawGeometry(pass, widget, panelAlpha)) return;
    const double alpha = std::clamp(widget.alpha * widget.color.a * panelAlpha, 0.0f, 1.0f);
    if (alpha <= 0 || !SetLocalSpace(pass, *widget.transform(), true)) return;
    cairo_t* cr = pass.cr;
    const float w = static_cast<float>(widget.width), h = static_cast<float>(widget.height);
    const Color c = widget.color;
    // The plain looks are drawn centred: moved by the pivot's distance from the centre (y down).
    const Vector2 pivot = widget.pivotOffset();
    cairo_translate(cr, (0.5f - pivot.x) * w, (pivot.y - 0.5f) * h);
    if (const auto* slider = dynamic_cast<const UISlider*>(&widget)) {
        cairo_rectangle(cr, -w / 2, -h / 2, w, h);
        cairo_set_source_rgba(cr, c.r * 0.3, c.g * 0.3, c.b * 0.3, alpha);
        cairo_fill(cr);
        cairo_rectangle(cr, -w / 2, -h / 2, w * slider->value(), h);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
        cairo_fill(cr);
    } else if (dynamic_cast<const UISprite*>(&widget)) {
        cairo_rectangle(cr, -w / 2, -h / 2, w, h);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
        cairo_fill(cr);
    } else if (const auto* label = dynamic_cast<const UILabel*>(&widget)) {
        TextSettings s;
        s.text = UILabel::DrawnText(label->text);
        s.fontSize = static_cast<int>(std::clamp(label->fontSize * label->fixedFontScale, 1.0f, 1000.0f) + 0.5f);
        s.wrapWidth = w;
        s.alignment = TextAlignment::Center;
        TextMetrics m = TextLayoutEngine::Instance().Measure(s);
        // A shrinking label's text gets smaller until it fits.
        while (label->overflowMethod == UILabel::Overflow::ShrinkContent && (m.height > h || m.width > w) && s.fontSize > 1) {
            --s.fontSize;
            m = TextLayoutEngine::Instance().Measure(s);
        }
        cairo_push_group(cr);
        cairo_move_to(cr, -w / 2, -m.height / 2);
        TextLayoutEngine::Instance().Draw(s, cr, Color(c.r, c.g, c.b, 1));
        cairo_pop_group_to_source(cr);
        cairo_identity_matrix(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
}

}  // namespace

void DrawCanvases(World& world, cairo_t* cr, int frameHeight) {
    Pass pass{cr, frameHeight, {}, {}, {}, {}, {}};
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    std::vector<Canvas*> roots;
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas() && canvas->renderMode != RenderMode::WorldSpace)
            roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (const Canvas* canvas : roots) {
        cairo_save(cr);
        DrawTree(pass, *canvas->gameObject());
        cairo_restore(cr);
    }
    std::vector<UIWidget*> widgets;
    for (UIWidget* w : world.FindObjectsOfType<UIWidget>())
        if (w->isActiveAndEnabled()) widgets.push_back(w);
    std::stable_sort(widgets.begin(), widgets.end(), [](const UIWidget* a, const UIWidget* b) { return a->depth < b->depth; });
    for (UIWidget* w : widgets) {
        cairo_save(cr);
        DrawWidget(pass, *w);
        cairo_restore(cr);
    }
}

}  // namespace korv::engine
