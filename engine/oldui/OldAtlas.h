#pragma once
// The older toolkit's sprite atlas: one picture, "<path>.png", and beside it
// its sprite records, "<path>.atlas.json":
//
//   {"pixelSize": 1, "premultipliedAlpha": false,
//    "sprites": [{"name": "button", "x": 0, "y": 0, "width": 64, "height": 32,
//                 "borderLeft": 8, "borderRight": 8, "borderTop": 8, "borderBottom": 8,
//                 "paddingLeft": 0, "paddingRight": 0, "paddingTop": 0, "paddingBottom": 0}]}
//
// A sprite's rectangle is in the picture's pixels with y measured downwards
// from its top; borders (the nine-slice margins) and paddings (transparent
// space trimmed from the sprite) are pixels too and default to 0. The pixel
// size is widget units per atlas pixel (default 1). The sprites keep the
// file's order. `Resources::Load<UIAtlas>(path)` gives the one shared atlas
// of a path; a field holding one is written as its path.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/render/AssetFields.h"

namespace korv::engine {

class Material;
class Texture2D;

// One sprite of an atlas.
struct UISpriteData {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;

    bool hasBorder() const { return (borderLeft | borderRight | borderTop | borderBottom) != 0; }
    bool hasPadding() const { return (paddingLeft | paddingRight | paddingTop | paddingBottom) != 0; }
};

class UIAtlas : public Object {
public:
    UIAtlas();
    ~UIAtlas() override;

    std::string name;
    std::vector<UISpriteData> spriteList;
    float pixelSize = 1;
    bool premultipliedAlpha = false;

    // The material the atlas's widgets draw with: its main texture is the atlas picture.
    Material* spriteMaterial() const { return material_.get(); }
    Texture2D* texture() const;
    void SetTexture(Texture2D* texture);
    // The first sprite of that name, or null.
    const UISpriteData* GetSprite(const std::string& spriteName) const;

    // Reads the records of an atlas file; throws InvalidDataException naming the
    // file and the field (a sprite of no name, a negative size, borders wider
    // than the sprite, a pixel size that is not a positive number).
    void ReadRecords(std::string_view json, const std::string& file);
    // Checks that every sprite lies inside a picture of that size; throws InvalidDataException.
    void CheckInside(int textureWidth, int textureHeight, const std::string& file) const;

    // Loads "<path>.atlas.json" with the picture "<path>.png".
    static void RegisterLoader();

private:
    std::unique_ptr<Material> material_;
    Ref<Texture2D> texture_;
};

template <>
struct FieldCodec<Ref<UIAtlas>> : ResourceRefCodec<UIAtlas> {};

}  // namespace korv::engine
