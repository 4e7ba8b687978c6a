#pragma once
// Textured faces of the world pass (for the renderer's own files): a
// material's main texture laid over a face by its corners' texture
// coordinates, through the slot's offset and scale, multiplied by the face's
// lit colour and fogged. The texture repeats outside 0..1 and is sampled
// smoothly. A face is mapped affinely from its first three corners (no
// perspective correction: the world pass draws triangles, small on the
// screen); a face whose coordinates meet in one point takes that texel's
// colour.

#include <memory>
#include <vector>

#include <cairo.h>

#include "engine/maths/Color.h"
#include "engine/maths/Vector.h"
#include "engine/render/Texture.h"

namespace korv::engine {

// The pixels of a texture as one pass draws it: premultiplied, rows from the top;
// null for a texture of no pixels.
const PixelFrame* TexturePixels(const Texture& texture, PixelFrame& scratch);

// Where a texture coordinate falls in a picture of that size: pixels from its upper
// left, after the slot's scale and offset (uv * scale + offset).
Vector2 TexelOf(Vector2 uv, Vector2 offset, Vector2 scale, int width, int height);

// The tinted and fogged pictures of one world pass, made once for each texture,
// tint and fog share it is asked for.
class TintedTextures {
public:
    TintedTextures() = default;
    ~TintedTextures();
    TintedTextures(const TintedTextures&) = delete;
    TintedTextures& operator=(const TintedTextures&) = delete;

    // The picture's index: its pixels multiplied by the tint, then carried to the fog
    // colour by 1 - ownShare (ownShare 1: no fog); -1 for a texture of no pixels.
    int Find(const Texture& texture, Color tint, float ownShare, Color fog);

    // Fills the polygon (corners in cairo space, each with its texel in the picture) with
    // the picture of that index.
    void Fill(cairo_t* cr, int index, const std::vector<Vector2>& corners, const std::vector<Vector2>& texels) const;

private:
    struct Entry {
        const Texture* texture;
        Color tint;
        float ownShare;
        Color fog;
        PixelFrame frame;
        cairo_surface_t* surface = nullptr;
    };
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace korv::engine
