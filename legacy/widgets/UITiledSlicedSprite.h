#pragma once
// A widget of the older toolkit that draws one sprite of an atlas into its
// rectangle in one of six ways: the whole sprite stretched (Simple);
// nine-slice, corners at their own size and edges and centre stretched
// (Sliced); the sprite's inner part repeated from the lower left (Tiled); cut
// by a fill amount horizontally, vertically or radially (Filled); nine-slice
// with repeated edges (TiledSliced); and nine-slice cut off at a width, for
// bars (SlicedClipped). Its geometry is four corners a quad (lower left, upper
// left, upper right, lower right) with the origin at the pivot; a widget of
// no width or height has none.

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/maths/Shapes.h"
#include "engine/oldui/OldAtlas.h"
#include "engine/oldui/OldToolkit.h"

class UITiledSlicedSprite : public korv::engine::UIWidget {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, TiledSliced = 4, SlicedClipped = 5 };
    enum class FillDirection { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    template <class T>
    using List = std::vector<T>;
    using Verts = List<korv::engine::Vector3>;
    using UVs = List<korv::engine::Vector2>;
    using Cols = List<korv::engine::Color32>;
    static void RegisterType();

    // Stored with the scene.
    korv::engine::Ref<korv::engine::UIAtlas> mAtlas;
    std::string mSpriteName;
    bool mFillCenter = true;
    Type mType = Type::Simple;
    FillDirection mFillDirection = FillDirection::Radial360;
    float mFillAmount = 1;
    bool mInvert = false;
    int mClippedWidth = 0;

    virtual Type type() const { return mType; }
    virtual void SetType(Type value);
    int clippedWidth() const { return mClippedWidth; }
    void SetClippedWidth(int value);
    bool fillCenter() const { return mFillCenter; }
    void SetFillCenter(bool value);
    FillDirection fillDirection() const { return mFillDirection; }
    void SetFillDirection(FillDirection value);
    bool invert() const { return mInvert; }
    void SetInvert(bool value);
    float fillAmount() const { return mFillAmount; }
    // Limited to 0..1.
    void SetFillAmount(float value);
    korv::engine::UIAtlas* atlas() const { return mAtlas.get(); }
    void SetAtlas(korv::engine::UIAtlas* value);
    const std::string& spriteName() const { return mSpriteName; }
    void SetSpriteName(const std::string& value);
    bool isValid() { return GetAtlasSprite() != nullptr; }

    korv::engine::Material* material() const override;
    bool premultipliedColors() const override;
    void MakePixelPerfect() override;
    int minWidth() const override;
    int minHeight() const override;
    korv::engine::Vector4 border() const override;
    void OnFill(Verts& verts, UVs& uvs, Cols& cols) override;

    // The drawn rectangle of the simple and filled types: x0, y0, x1, y1.
    korv::engine::Vector4 _drawingDimensions() const;
    const korv::engine::UISpriteData* GetAtlasSprite();
    const korv::engine::Rect& outerUV() const { return mOuterUV; }
    const korv::engine::Rect& innerUV() const { return mInnerUV; }

    void SimpleFill(Verts& verts, UVs& uvs, Cols& cols);
    void SlicedFill(Verts& verts, UVs& uvs, Cols& cols);
    void TiledFill(Verts& verts, UVs& uvs, Cols& cols);
    void TiledFill(Verts& verts, UVs& uvs, Cols& cols, korv::engine::Rect uvRect, korv::engine::Rect rect);
    void FilledFill(Verts& verts, UVs& uvs, Cols& cols);
    void TiledSlicedFill(Verts& verts, UVs& uvs, Cols& cols);
    void SlicedClippedFill(Verts& verts, UVs& uvs, Cols& cols);
    // Cuts one quad's corners (and texture points) to the swept part; false when nothing of it shows.
    static bool RadialCut(korv::engine::Vector2* xy, korv::engine::Vector2* uv, float fill, bool invert, int corner);
    static void RadialCut(korv::engine::Vector2* p, float cos, float sin, bool invert, int corner);

protected:
    void SetAtlasSprite(const korv::engine::UISpriteData* sprite);

private:
    // The nine-slice fractions (0..3 each) of step 6: x, y and texture u, v.
    struct Grid {
        float x[4], y[4], u[4], v[4];
    };
    Grid SliceFractions() const;
    // The fractions as local positions, and the nine cells emitted column by column.
    void EmitCells(Grid g, Verts& verts, UVs& uvs, Cols& cols) const;
    korv::engine::Color32 VertexColor() const;
    // The tiles of step shares tx, ty from the lower left, rows then columns, the last row and
    // column cut with their texture; `place` gives the local point of a share of the tiled area.
    void Tiles(Verts& verts, UVs& uvs, Cols& cols, korv::engine::Rect uvRect, float tx, float ty,
               const std::function<korv::engine::Vector2(float, float)>& place) const;
    float PixelSize() const;

    const korv::engine::UISpriteData* mSprite = nullptr;
    bool mSpriteSet = false;
    korv::engine::Rect mOuterUV, mInnerUV;
};
