#pragma once
// Pictures: textures with pixels (read from and written to PNG), render
// targets that cameras draw into, and sprites cut from textures.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "engine/maths/Shapes.h"

namespace korv::engine {

// A picture could not be read or written; the text says which and why.
class ImageError : public std::runtime_error {
public:
    explicit ImageError(const std::string& what) : std::runtime_error(what) {}
};

// The largest side of a picture read from outside.
constexpr int kMaxImageSide = 8192;
// The most pixels a picture read from outside has by default (4096 x 4096, 64 MB
// of pixels); the project settings may give another limit.
constexpr int64_t kDefaultMaxImagePixels = int64_t{4096} * 4096;

// A frame's pixels as the renderer draws them: 32-bit premultiplied ARGB in
// native byte order, rows from the top, no padding.
struct PixelFrame {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;

    PixelFrame() = default;
    PixelFrame(int w, int h) : width(w), height(h), argb(static_cast<size_t>(w) * static_cast<size_t>(h), 0) {}
    // The pixel at (x, y) from the lower left, unpremultiplied.
    Color32 GetPixel(int x, int y) const;
    bool operator==(const PixelFrame&) const = default;
};

class Texture : public Object {
public:
    std::string name;
    // Added to the mip level the sampler would choose; kept for the quality settings.
    float mipMapBias = 0;

    virtual int width() const = 0;
    virtual int height() const = 0;
};

class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }

    // (x, y) from the lower left; outside the texture the nearest edge pixel.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Rows from the bottom.
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void SetPixels32(const std::vector<Color32>& pixels);
    void Resize(int width, int height);

    // The PNG of the pixels.
    std::vector<uint8_t> EncodeToPNG() const;
    // Replaces size and pixels with the PNG's, decoded straight into the
    // texture's pixels; throws ImageError for a bad PNG, or one over
    // kMaxImageSide pixels a side or over maxPixels in all, refused before it
    // is decoded (the texture is then unchanged).
    void LoadImage(const std::vector<uint8_t>& png, int64_t maxPixels = kDefaultMaxImagePixels);
    // Copies the active render target's pixels of rect (pixels from the lower
    // left) to (destX, destY); the part outside either picture is skipped.
    void ReadPixels(Rect rect, int destX, int destY);

    // The pixels as a frame (premultiplied) and back.
    PixelFrame ToFrame() const;
    void FromFrame(const PixelFrame& frame);

private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
};

// A picture a camera draws into; the active one is what ReadPixels reads.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 24);

    int width() const override { return frame.width; }
    int height() const override { return frame.height; }
    int depth() const { return depth_; }

    PixelFrame frame;

    // Null: the screen (the application's last frame).
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);

private:
    int depth_;
};

// A frame as PNG (cairo's writer) and a PNG as a frame; ImageError for a bad
// PNG, or one over kMaxImageSide pixels a side or over maxPixels in all.
std::vector<uint8_t> EncodePng(const PixelFrame& frame);
// The pixels of a PNG by its header alone; ImageError for no PNG, or one of no
// size or over kMaxImageSide pixels a side.
int64_t PngPixels(const std::vector<uint8_t>& png);
PixelFrame DecodePng(const std::vector<uint8_t>& png, int64_t maxPixels = kDefaultMaxImagePixels);

class Sprite : public Object {
public:
    // A part of a texture; the sprite takes the texture's name.
    static std::unique_ptr<Sprite> Create(Texture2D* texture, Rect rect, Vector2 pivot, Vector4 border = {});

    std::string name;
    Ref<Texture2D> texture;
    // In texture pixels from the lower left.
    Rect rect;
    // Relative to the rect (0..1).
    Vector2 pivot;
    // Left, bottom, right, top borders in pixels (for sliced drawing).
    Vector4 border;
};

}  // namespace korv::engine
