/*
 * Builds the quads of a widget that draws one atlas sprite in one of six ways. GetAtlasSprite
 * turns the stored name into a record of the atlas, cached in mSprite while mSpriteSet holds.
 * OnFill derives mOuterUV and mInnerUV from the record and the texture size, then picks the fill
 * for the type. The fills share helpers: SliceFractions and EmitCells for the nine-part grid,
 * Tiles for repeats and RadialCut for the pie-shaped cuts.
 */
#include "legacy/widgets/UITiledSlicedSprite.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/ComponentType.h"
#include "engine/maths/Mathf.h"
#include "engine/oldui/OldAtlas.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine = korv::engine;
using engine::Rect;
using engine::Vector2;
using engine::Vector4;

namespace {

float Lerp(float a, float b, float t) { return engine::Mathf::Lerp(a, b, t); }

// Appends the quad of four corners (P0..P3) with their texture points.
void AddCorners(UITiledSlicedSprite::Verts& verts, UITiledSlicedSprite::UVs& uvs, UITiledSlicedSprite::Cols& cols,
                const Vector2* xy, const Vector2* uv, engine::Color32 c) {
    for (int i = 0; i < 4; ++i) {
        verts.emplace_back(xy[i].x, xy[i].y, 0.0f);
        uvs.push_back(uv[i]);
        cols.push_back(c);
    }
}

// A tile's share of the width and the height: a tile of less than 0.0001 of
// the area covers 0.01 x 0.01 of it, and so does one of less than 1/4096 of
// either side (past that the tiles would be too many to draw, or the steps
// too small to reach the far side). False when a share is no number (a
// rectangle and a texture part of no size): no tile.
bool TileShares(float& tx, float& ty) {
    if (std::isnan(tx) || std::isnan(ty)) return false;
    constexpr float kLeast = 1.0f / 4096;
    // The floor bounds the loops in Tiles: shares of 0.005 and 0.01 multiply to 0.00005, so both
    // become 0.01, about 100 x 100 tiles.
    if (tx * ty < 0.0001f || tx < kLeast || ty < kLeast) tx = ty = 0.01f;
    return true;
}

// The four corners of (x0, y0)-(x1, y1): lower left, upper left, upper right, lower right.
void Corners(Vector2* p, float x0, float y0, float x1, float y1) {
    p[0] = {x0, y0};
    p[1] = {x0, y1};
    p[2] = {x1, y1};
    p[3] = {x1, y0};
}

}  // namespace

void UITiledSlicedSprite::RegisterType() {
    using S = UITiledSlicedSprite;
    engine::UIWidget::RegisterType();
    engine::ComponentTypes::Register<S>("OldToolkit.UITiledSlicedSprite")
        .Base<engine::UIWidget>()
        .Field("mAtlas", &S::mAtlas)
        .Field("mSpriteName", &S::mSpriteName)
        .Field("mFillCenter", &S::mFillCenter)
        .Field("mType", &S::mType)
        .Field("mFillDirection", &S::mFillDirection)
        .Field("mFillAmount", &S::mFillAmount)
        .Field("mInvert", &S::mInvert)
        .Field("mClippedWidth", &S::mClippedWidth);
}

// ---- properties ----

void UITiledSlicedSprite::SetType(Type value) {
    if (mType == value) return;
    mType = value;
    MarkAsChanged();
}

void UITiledSlicedSprite::SetClippedWidth(int value) {
    if (mClippedWidth == value) return;
    mClippedWidth = value;
    MarkAsChanged();
}

void UITiledSlicedSprite::SetFillCenter(bool value) {
    if (mFillCenter == value) return;
    mFillCenter = value;
    MarkAsChanged();
}

void UITiledSlicedSprite::SetFillDirection(FillDirection value) {
    if (mFillDirection == value) return;
    mFillDirection = value;
    mChanged = true;
}

void UITiledSlicedSprite::SetInvert(bool value) {
    if (mInvert == value) return;
    mInvert = value;
    mChanged = true;
}

void UITiledSlicedSprite::SetFillAmount(float value) {
    // Clamping comes before the comparison, so asking for 1.5 on a full sprite changes nothing.
    const float v = engine::Mathf::Clamp01(value);
    if (mFillAmount == v) return;
    mFillAmount = v;
    mChanged = true;
}

void UITiledSlicedSprite::SetAtlas(engine::UIAtlas* value) {
    if (mAtlas.get() == value) return;
    // The toolkit keeps no per-panel buffers: the next geometry is drawn with the new atlas.
    mAtlas = value;
    mSpriteSet = false;
    mSprite = nullptr;
    if (mSpriteName.empty() && value && !value->spriteList.empty()) SetAtlasSprite(&value->spriteList.front());
    if (!mSpriteName.empty()) {
        // SetSpriteName ignores a name equal to the stored one, so the stored one is emptied first
        // to force a new lookup. The copy is needed because the argument is taken by reference and
        // would be emptied with it. With a null atlas the name survives for the next atlas.
        const std::string name = mSpriteName;
        mSpriteName.clear();
        SetSpriteName(name);
        MarkAsChanged();
    }
}

void UITiledSlicedSprite::SetSpriteName(const std::string& value) {
    if (value.empty()) {
        if (mSpriteName.empty()) return;
        mSprite = nullptr;
        mChanged = true;
        mSpriteName.clear();
        mSpriteSet = false;
    } else if (mSpriteName != value) {
        mSpriteName = value;
        // Just the name is stored here; the record is found when GetAtlasSprite or OnFill next
        // needs it.
        mSprite = nullptr;
        mChanged = true;
        mSpriteSet = false;
    }
}

engine::Material* UITiledSlicedSprite::material() const { return mAtlas ? mAtlas->spriteMaterial() : nullptr; }

bool UITiledSlicedSprite::premultipliedColors() const { return mAtlas && mAtlas->premultipliedAlpha; }

float UITiledSlicedSprite::PixelSize() const { return mAtlas ? mAtlas->pixelSize : 1.0f; }

Vector4 UITiledSlicedSprite::border() const {
    const Type t = type();
    if (t != Type::Sliced && t != Type::TiledSliced && t != Type::SlicedClipped) return UIWidget::border();
    // The lookup may cache the record and raise mChanged, hence the cast in a const getter.
    const engine::UISpriteData* sprite = const_cast<UITiledSlicedSprite*>(this)->GetAtlasSprite();
    if (!sprite) return {};
    // The order is left, bottom, right, top, in sprite pixels; SliceFractions applies the pixel
    // size.
    return {static_cast<float>(sprite->borderLeft), static_cast<float>(sprite->borderBottom),
            static_cast<float>(sprite->borderRight), static_cast<float>(sprite->borderTop)};
}

int UITiledSlicedSprite::minWidth() const {
    const Type t = type();
    if (t != Type::Sliced && t != Type::TiledSliced) return UIWidget::minWidth();
    const Vector4 b = border();
    return engine::Mathf::RoundToInt(b.x + b.z);
}

int UITiledSlicedSprite::minHeight() const {
    const Type t = type();
    if (t != Type::Sliced && t != Type::TiledSliced) return UIWidget::minHeight();
    const Vector4 b = border();
    return engine::Mathf::RoundToInt(b.y + b.w);
}

// ---- the sprite ----

void UITiledSlicedSprite::SetAtlasSprite(const engine::UISpriteData* sprite) {
    mChanged = true;
    mSpriteSet = true;
    if (sprite) {
        mSprite = sprite;
        mSpriteName = sprite->name;
    } else {
        // A null sprite keeps the current record's name, which has to be read before the pointer
        // is dropped; with no record the name becomes empty.
        mSpriteName = mSprite ? mSprite->name : std::string();
        mSprite = nullptr;
    }
}

const engine::UISpriteData* UITiledSlicedSprite::GetAtlasSprite() {
    // A sprite is a record of the atlas: without the atlas there is none.
    if (!mSpriteSet || !mAtlas) mSprite = nullptr;
    if (!mSprite && mAtlas) {
        if (!mSpriteName.empty()) {
            const engine::UISpriteData* named = mAtlas->GetSprite(mSpriteName);
            // A name the atlas lacks yields no sprite. The fallback to the first sprite below
            // serves an empty name, and stores that sprite's name too.
            if (!named) return nullptr;
            SetAtlasSprite(named);
        }
        if (!mSprite && !mAtlas->spriteList.empty()) SetAtlasSprite(&mAtlas->spriteList.front());
    }
    return mSprite;
}

void UITiledSlicedSprite::MakePixelPerfect() {
    const engine::UISpriteData* sprite = GetAtlasSprite();
    if (!sprite) return;
    UIWidget::MakePixelPerfect();
    const Type t = type();
    if ((t != Type::Simple && t != Type::Filled) || !mainTexture()) return;
    const auto even = [](int v) { return (v & 1) == 1 ? v + 1 : v; };
    const float size = PixelSize();
    // Padding counts towards the size, and odd results go up by one: 60 pixels with padding 2 and
    // 1 at pixel size 1 make 63, hence 64. A centred pivot then falls on a whole unit.
    width = even(engine::Mathf::RoundToInt(size * static_cast<float>(sprite->width + sprite->paddingLeft + sprite->paddingRight)));
    height = even(engine::Mathf::RoundToInt(size * static_cast<float>(sprite->height + sprite->paddingTop + sprite->paddingBottom)));
    MarkAsChanged();
}

Vector4 UITiledSlicedSprite::_drawingDimensions() const {
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    if (!mSprite) return {0, 0, W, H};
    const Vector2 p = pivotOffset();
    const int w = mSprite->width + mSprite->paddingLeft + mSprite->paddingRight;
    const int h = mSprite->height + mSprite->paddingBottom + mSprite->paddingTop;
    // An odd total gains one pixel of padding on the right, as on the top: a width of 60 with
    // padding 2 and 1 makes w 63 and pr 2, so the sprite spans 2/63 to 61/63 of the widget.
    const int pr = mSprite->paddingRight + ((w & 1) == 1 ? 1 : 0);
    const int pt = mSprite->paddingTop + ((h & 1) == 1 ? 1 : 0);
    // A sprite of no pixels spans the whole widget.
    const float fw = w > 0 ? static_cast<float>(w) : 1.0f, fh = h > 0 ? static_cast<float>(h) : 1.0f;
    const float left = w > 0 ? static_cast<float>(mSprite->paddingLeft) / fw : 0.0f;
    const float bottom = h > 0 ? static_cast<float>(mSprite->paddingBottom) / fh : 0.0f;
    const float right = w > 0 ? static_cast<float>(w - pr) / fw : 1.0f;
    const float top = h > 0 ? static_cast<float>(h - pt) / fh : 1.0f;
    return {(left - p.x) * W, (bottom - p.y) * H, (right - p.x) * W, (top - p.y) * H};
}

engine::Color32 UITiledSlicedSprite::VertexColor() const { return engine::WidgetVertexColor(finalColor(), premultipliedColors()); }

// ---- geometry ----

void UITiledSlicedSprite::OnFill(Verts& verts, UVs& uvs, Cols& cols) {
    if (!mAtlas) mSprite = nullptr;
    // The fills divide by width and height, so empty widgets stop here.
    if (width <= 0 || height <= 0) return;
    if (const engine::Texture* texture = mainTexture()) {
        if (!mSprite) mSprite = mAtlas ? mAtlas->GetSprite(mSpriteName) : nullptr;
        if (!mSprite) return;
        const engine::SpriteUVs uv = engine::SpriteUVs::Of(*mSprite, texture->width(), texture->height());
        mOuterUV = uv.outer;
        mInnerUV = uv.inner;
    }
    switch (type()) {
        case Type::Simple: SimpleFill(verts, uvs, cols); break;
        case Type::Sliced: SlicedFill(verts, uvs, cols); break;
        case Type::Tiled: TiledFill(verts, uvs, cols); break;
        case Type::Filled: FilledFill(verts, uvs, cols); break;
        case Type::TiledSliced: TiledSlicedFill(verts, uvs, cols); break;
        case Type::SlicedClipped: SlicedClippedFill(verts, uvs, cols); break;
    }
}

void UITiledSlicedSprite::SimpleFill(Verts& verts, UVs& uvs, Cols& cols) {
    const Vector4 d = _drawingDimensions();
    engine::AddWidgetQuad(verts, uvs, cols, {d.x, d.y}, {d.z, d.w}, {mOuterUV.xMin(), mOuterUV.yMin()},
                          {mOuterUV.xMax(), mOuterUV.yMax()}, VertexColor());
}

// Computes four grid lines per axis as fractions of the widget, with the texture coordinate at
// each. A width of 100 with side borders of 10, no padding and pixel size 1 gives 0, 0.1, 0.9 and
// 1. Fractions let SlicedClippedFill compare the lines with its clipped share before EmitCells
// turns them into positions. mSprite must be set.
UITiledSlicedSprite::Grid UITiledSlicedSprite::SliceFractions() const {
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const Vector4 b = border() * PixelSize();
    Grid g{};
    g.x[0] = static_cast<float>(mSprite->paddingLeft) / W;
    g.y[0] = static_cast<float>(mSprite->paddingBottom) / H;
    g.x[3] = 1 - static_cast<float>(mSprite->paddingRight) / W;
    g.y[3] = 1 - static_cast<float>(mSprite->paddingTop) / H;
    g.x[1] = g.x[0] + b.x / W;
    g.y[1] = g.y[0] + b.y / H;
    g.x[2] = g.x[3] - b.z / W;
    g.y[2] = g.y[3] - b.w / H;
    g.u[0] = mOuterUV.xMin();
    g.v[0] = mOuterUV.yMin();
    g.u[1] = mInnerUV.xMin();
    g.v[1] = mInnerUV.yMin();
    g.u[2] = mInnerUV.xMax();
    g.v[2] = mInnerUV.yMax();
    g.u[3] = mOuterUV.xMax();
    g.v[3] = mOuterUV.yMax();
    return g;
}

void UITiledSlicedSprite::EmitCells(Grid g, Verts& verts, UVs& uvs, Cols& cols) const {
    const Vector2 p = pivotOffset();
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    for (int i = 0; i < 4; ++i) {
        g.x[i] = (g.x[i] - p.x) * W;
        g.y[i] = (g.y[i] - p.y) * H;
    }
    const engine::Color32 c = VertexColor();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (mFillCenter || i != 1 || j != 1)
                engine::AddWidgetQuad(verts, uvs, cols, {g.x[i], g.y[j]}, {g.x[i + 1], g.y[j + 1]}, {g.u[i], g.v[j]},
                                      {g.u[i + 1], g.v[j + 1]}, c);
}

void UITiledSlicedSprite::SlicedFill(Verts& verts, UVs& uvs, Cols& cols) {
    if (!mSprite) return;
    if (!mSprite->hasBorder()) return SimpleFill(verts, uvs, cols);
    EmitCells(SliceFractions(), verts, uvs, cols);
}

void UITiledSlicedSprite::TiledFill(Verts& verts, UVs& uvs, Cols& cols) {
    const engine::Texture* texture = mainTexture();
    if (!texture) return;
    const Vector2 p = pivotOffset();
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float size = PixelSize();
    // The tile's size over the widget's: 32 pixels of a 512-wide texture are 0.0625 in UV, and in
    // a widget 128 wide at pixel size 1 that makes tx 0.25, four tiles a row.
    float tx = std::fabs(mInnerUV.width * static_cast<float>(texture->width()) * size / W);
    float ty = std::fabs(mInnerUV.height * static_cast<float>(texture->height()) * size / H);
    if (!TileShares(tx, ty)) return;
    Tiles(verts, uvs, cols, mInnerUV, tx, ty, [&](float x, float y) { return Vector2((x - p.x) * W, (y - p.y) * H); });
}

// Tiles one strip of the bordered fill. rect is already pivot-relative, so the mapping merely
// scales into it. A strip with no thickness in both texture and widget gives 0 / 0, which
// TileShares turns away.
void UITiledSlicedSprite::TiledFill(Verts& verts, UVs& uvs, Cols& cols, Rect uvRect, Rect rect) {
    const engine::Texture* texture = mainTexture();
    if (!texture) return;
    const float size = PixelSize();
    float tx = std::fabs(uvRect.width * static_cast<float>(texture->width()) * size / rect.width);
    float ty = std::fabs(uvRect.height * static_cast<float>(texture->height()) * size / rect.height);
    if (!TileShares(tx, ty)) return;
    Tiles(verts, uvs, cols, uvRect, tx, ty,
          [&](float x, float y) { return Vector2(rect.xMin() + x * rect.width, rect.yMin() + y * rect.height); });
}

// Walks the unit square from the lower left in steps of tx and ty, and lets place map the points
// to positions. A tile that runs past 1 is cut together with its texture part: with tx 0.4 the
// third tile starts at 0.8 and would end at 1.2, so it stops at 1 and uses half the texture width.
void UITiledSlicedSprite::Tiles(Verts& verts, UVs& uvs, Cols& cols, Rect uvRect, float tx, float ty,
                                const std::function<Vector2(float, float)>& place) const {
    const float uMin = uvRect.xMin(), vMin = uvRect.yMin(), uMax = uvRect.xMax();
    float vMax = uvRect.yMax();
    const engine::Color32 c = VertexColor();
    for (float y = 0; y < 1; y += ty) {
        float y2 = y + ty;
        if (y2 > 1) {
            // vMax can be overwritten because a cut row is the last one.
            vMax = vMin + (vMax - vMin) * (1 - y) / (y2 - y);
            y2 = 1;
        }
        for (float x = 0; x < 1; x += tx) {
            float x2 = x + tx;
            float u = uMax;
            if (x2 > 1) {
                u = uMin + (uMax - uMin) * (1 - x) / (x2 - x);
                x2 = 1;
            }
            engine::AddWidgetQuad(verts, uvs, cols, place(x, y), place(x2, y2), {uMin, vMin}, {u, vMax}, c);
        }
    }
}

void UITiledSlicedSprite::TiledSlicedFill(Verts& verts, UVs& uvs, Cols& cols) {
    if (!mSprite) return;
    if (!mSprite->hasBorder()) return SimpleFill(verts, uvs, cols);
    Grid g = SliceFractions();
    const Vector2 p = pivotOffset();
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    float* X = g.x;
    float* Y = g.y;
    const float* U = g.u;
    const float* V = g.v;
    for (int i = 0; i < 4; ++i) {
        X[i] = (X[i] - p.x) * W;
        Y[i] = (Y[i] - p.y) * H;
    }
    const engine::Color32 c = VertexColor();
    const auto cell = [&](int i, int j) {
        engine::AddWidgetQuad(verts, uvs, cols, {X[i], Y[j]}, {X[i + 1], Y[j + 1]}, {U[i], V[j]}, {U[i + 1], V[j + 1]}, c);
    };
    cell(0, 0);
    cell(0, 2);
    if (mFillCenter) cell(1, 1);
    cell(2, 0);
    cell(2, 2);
    // The indices name grid lines: the first four bound the texture part, the last four the strip,
    // low corner before high corner. Rect is given sizes, hence the differences.
    const auto edge = [&](int ua, int va, int ub, int vb, int xa, int ya, int xb, int yb) {
        TiledFill(verts, uvs, cols, Rect(U[ua], V[va], U[ub] - U[ua], V[vb] - V[va]), Rect(X[xa], Y[ya], X[xb] - X[xa], Y[yb] - Y[ya]));
    };
    edge(0, 1, 1, 2, 0, 1, 1, 2);  // left
    edge(2, 1, 3, 2, 2, 1, 3, 2);  // right
    edge(1, 0, 2, 1, 1, 0, 2, 1);  // bottom
    edge(1, 2, 2, 3, 1, 2, 2, 3);  // top
}

void UITiledSlicedSprite::SlicedClippedFill(Verts& verts, UVs& uvs, Cols& cols) {
    if (!mSprite) return;
    if (!mSprite->hasBorder()) return SimpleFill(verts, uvs, cols);
    Grid g = SliceFractions();
    const float W = static_cast<float>(width);
    const float d = std::min(static_cast<float>(mClippedWidth), W) / W;
    for (int i = 1; i <= 3; ++i) {
        if (d >= g.x[i]) continue;
        // The texture is cut where the clip line falls. With lines at 0, 0.1, 0.9 and 1 and d 0.5,
        // u[2] moves halfway back to u[1], and u[3], lying beyond, takes the new u[2]. The
        // division is reached only when x[i - 1] <= d < x[i], so the divisor is positive.
        g.u[i] = d < g.x[i - 1] ? g.u[i - 1] : g.u[i - 1] + (d - g.x[i - 1]) / (g.x[i] - g.x[i - 1]) * (g.u[i] - g.u[i - 1]);
    }
    // The lines are clamped after the loop above, which needs their unclipped places; cells beyond
    // d end up with no width.
    for (int i = 1; i <= 3; ++i) g.x[i] = std::min(g.x[i], d);
    EmitCells(g, verts, uvs, cols);
}

void UITiledSlicedSprite::FilledFill(Verts& verts, UVs& uvs, Cols& cols) {
    const float f = mFillAmount;
    if (f < 0.001f) return;
    const Vector4 dims = _drawingDimensions();
    float x0 = dims.x, y0 = dims.y, x1 = dims.z, y1 = dims.w;
    float uMin = mOuterUV.xMin(), vMin = mOuterUV.yMin(), uMax = mOuterUV.xMax(), vMax = mOuterUV.yMax();
    if (mFillDirection == FillDirection::Horizontal) {
        if (mInvert) {
            // Position and texture shrink by the same share, so the picture is cut, not squeezed:
            // from 0 to 100 with f 0.25, the inverted case keeps 75 to 100 and the other 0 to 25.
            x0 = x1 - (x1 - x0) * f;
            uMin = uMax - (uMax - uMin) * f;
        } else {
            x1 = x0 + (x1 - x0) * f;
            uMax = uMin + (uMax - uMin) * f;
        }
    } else if (mFillDirection == FillDirection::Vertical) {
        if (mInvert) {
            y0 = y1 - (y1 - y0) * f;
            vMin = vMax - (vMax - vMin) * f;
        } else {
            y1 = y0 + (y1 - y0) * f;
            vMax = vMin + (vMax - vMin) * f;
        }
    }
    Vector2 xy[4], uv[4];
    const engine::Color32 c = VertexColor();
    const bool radial = mFillDirection == FillDirection::Radial90 || mFillDirection == FillDirection::Radial180 ||
                        mFillDirection == FillDirection::Radial360;
    // A full radial sprite needs no cut and falls through to the single quad at the end.
    if (f < 1 && radial) {
        if (mFillDirection == FillDirection::Radial90) {
            Corners(xy, x0, y0, x1, y1);
            Corners(uv, uMin, vMin, uMax, vMax);
            if (RadialCut(xy, uv, f, mInvert, 0)) AddCorners(verts, uvs, cols, xy, uv, c);
        } else if (mFillDirection == FillDirection::Radial180) {
            for (int s = 0; s < 2; ++s) {
                const float from = 0.5f * static_cast<float>(s), to = from + 0.5f;
                Corners(xy, Lerp(x0, x1, from), y0, Lerp(x0, x1, to), y1);
                Corners(uv, Lerp(uMin, uMax, from), vMin, Lerp(uMin, uMax, to), vMax);
                // The halves fill in turn about the middle of the bottom edge, which is corner 3
                // of the left half and corner 0 of the right. At f 0.75 the left half gets 1.5,
                // clamped to 1, and the right 0.5; inverted, the right half goes first.
                const float value = mInvert ? f * 2 - static_cast<float>(1 - s) : f * 2 - static_cast<float>(s);
                if (RadialCut(xy, uv, engine::Mathf::Clamp01(value), !mInvert, (s + 3) % 4)) AddCorners(verts, uvs, cols, xy, uv, c);
            }
        } else {
            for (int k = 0; k < 4; ++k) {
                const float fx0 = k < 2 ? 0.0f : 0.5f, fy0 = k == 0 || k == 3 ? 0.0f : 0.5f;
                Corners(xy, Lerp(x0, x1, fx0), Lerp(y0, y1, fy0), Lerp(x0, x1, fx0 + 0.5f), Lerp(y0, y1, fy0 + 0.5f));
                Corners(uv, Lerp(uMin, uMax, fx0), Lerp(vMin, vMax, fy0), Lerp(uMin, uMax, fx0 + 0.5f), Lerp(vMin, vMax, fy0 + 0.5f));
                // k runs lower left, upper left, upper right, lower right, and corner picks the
                // quadrant's corner at the centre of the whole: 2, 3, 0, 1.
                const int corner = (k + 2) % 4;
                // The quadrants fill in turn, counterclockwise from the top, or clockwise when
                // inverted. At f 0.3 uninverted, the upper left gets 1.2, clamped to 1, the lower
                // left 0.2, and the other two fall below 0 and are not drawn.
                const float value = mInvert ? f * 4 - static_cast<float>(corner) : f * 4 - static_cast<float>(3 - corner);
                if (RadialCut(xy, uv, engine::Mathf::Clamp01(value), mInvert, corner)) AddCorners(verts, uvs, cols, xy, uv, c);
            }
        }
        return;
    }
    Corners(xy, x0, y0, x1, y1);
    Corners(uv, uMin, vMin, uMax, vMax);
    AddCorners(verts, uvs, cols, xy, uv, c);
}

bool UITiledSlicedSprite::RadialCut(Vector2* xy, Vector2* uv, float fill, bool invert, int corner) {
    if (fill < 0.001f) return false;
    // Neighbouring corners are mirror images, so the sense of the sweep flips at the odd ones.
    if ((corner & 1) == 1) invert = !invert;
    if (!invert && fill > 0.999f) return true;
    float angle = engine::Mathf::Clamp01(fill);
    // An inverted cut measures from the other side: fill 0.25 becomes 0.75 of a quarter turn, or
    // 67.5 degrees. A full inverted fill gives angle 0, which moves no corner.
    if (invert) angle = 1 - angle;
    angle *= 1.5707964f;
    const float cos = std::cos(angle), sin = std::sin(angle);
    // The same angle cuts positions and texture points, so the picture stays in place.
    RadialCut(xy, cos, sin, invert, corner);
    RadialCut(uv, cos, sin, invert, corner);
    return true;
}

// Cuts the quad along a ray from the pivot corner p[i0]; p[i2] is opposite. The larger of cos and
// sin is scaled to 1, which puts the ray's end on a far side, and the other becomes the share
// along that side. At 30 degrees from corner 0, sin / cos is 0.577, and the uninverted cut brings
// p[i1] and p[i2] together at that height, leaving a triangle.
void UITiledSlicedSprite::RadialCut(Vector2* p, float cos, float sin, bool invert, int corner) {
    const int i0 = corner, i1 = (corner + 1) % 4, i2 = (corner + 2) % 4, i3 = (corner + 3) % 4;
    // At an odd corner p[i1] is the horizontal neighbour of p[i0], at an even one the vertical
    // neighbour, so the two branches swap roles.
    if ((corner & 1) == 1) {
        if (sin > cos) {
            cos /= sin;
            sin = 1;
            if (invert) {
                p[i1].x = Lerp(p[i0].x, p[i2].x, cos);
                p[i2].x = p[i1].x;
            }
        } else if (cos > sin) {
            sin /= cos;
            cos = 1;
            if (!invert) {
                p[i2].y = Lerp(p[i0].y, p[i2].y, sin);
                p[i3].y = p[i2].y;
            }
        } else {
            cos = 1;
            sin = 1;
        }
        if (!invert) p[i3].x = Lerp(p[i0].x, p[i2].x, cos);
        else p[i1].y = Lerp(p[i0].y, p[i2].y, sin);
    } else {
        if (cos > sin) {
            sin /= cos;
            cos = 1;
            if (!invert) {
                // p[i1] is computed first, while p[i2] still holds the quad's full height.
                p[i1].y = Lerp(p[i0].y, p[i2].y, sin);
                p[i2].y = p[i1].y;
            }
        } else if (sin > cos) {
            cos /= sin;
            sin = 1;
            if (invert) {
                p[i2].x = Lerp(p[i0].x, p[i2].x, cos);
                p[i3].x = p[i2].x;
            }
        } else {
            // At 45 degrees the ray ends in the opposite corner.
            cos = 1;
            sin = 1;
        }
        if (invert) p[i3].y = Lerp(p[i0].y, p[i2].y, sin);
        else p[i1].x = Lerp(p[i0].x, p[i2].x, cos);
    }
}
