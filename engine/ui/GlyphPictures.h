#pragma once
// The pictures a font draws in place of some of its characters (the game
// font's currency icons). A table holds each picture's pixels, so that the
// text layout, which serves every world, draws them whatever the world does
// with its textures. A world's table comes from its resources: the
// configuration asset "Fonts/GlyphPictures" ({"type": "GlyphPictures",
// "fields": {"glyphs": [{"character": "¾", "picture": "UI/Images/Cash/credits"},
// ...]}}, each picture a texture's resource path), read at the first text
// that asks; without that asset the world's texts draw the characters
// themselves.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/render/Texture.h"

namespace korv::engine {

class World;

class GlyphPictureTable {
public:
    GlyphPictureTable();
    // The picture stands for the character from now on (in place of an earlier
    // one); an empty picture is left out.
    void Add(uint32_t codePoint, PixelFrame picture);
    // The character's picture, or null.
    const PixelFrame* Find(uint32_t codePoint) const;
    bool empty() const { return glyphs_.empty(); }
    // Tells tables apart for the layout's cache: never the same for two tables.
    uint64_t id() const { return id_; }

private:
    struct Glyph {
        uint32_t codePoint;
        PixelFrame picture;
    };
    std::vector<Glyph> glyphs_;
    uint64_t id_;
};

// The configuration asset: characters (one each, UTF-8) and their pictures.
class GlyphPictures : public ConfigAsset {
public:
    struct Glyph {
        std::string character;
        std::string picture;
    };
    static void RegisterType();
    std::vector<Glyph> glyphs;
};

// The resource path of a world's glyph pictures.
inline constexpr const char* kGlyphPicturesPath = "Fonts/GlyphPictures";

// The world's table, read from its resources once; none without the asset. An
// entry that is not one character, or whose picture cannot be read, is logged
// and left out.
std::shared_ptr<const GlyphPictureTable> GlyphPicturesOf(World& world);

}  // namespace korv::engine
