#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include <cairo.h>

#include "engine/render/SoftwareRenderer.h"

namespace korv::engine {

namespace {

uint8_t Unpremultiply(uint32_t channel, uint32_t alpha) {
    return alpha == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

uint32_t Premultiply(Color32 c) {
    const auto mul = [&](uint8_t v) { return static_cast<uint32_t>((v * c.a + 127) / 255); };
    return static_cast<uint32_t>(c.a) << 24 | mul(c.r) << 16 | mul(c.g) << 8 | mul(c.b);
}

Color32 FromPremultiplied(uint32_t p) {
    const uint32_t a = p >> 24;
    return {Unpremultiply((p >> 16) & 0xff, a), Unpremultiply((p >> 8) & 0xff, a), Unpremultiply(p & 0xff, a),
            static_cast<uint8_t>(a)};
}

RenderTexture* activeTarget = nullptr;

// Reads a PNG's size from its header; throws ImageError when it is no PNG or too large.
void CheckPngHeader(const std::vector<uint8_t>& png) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.size() < 24 || std::memcmp(png.data(), signature, 8) != 0 || std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        throw ImageError("not a PNG picture");
    const auto be32 = [&](size_t at) {
        return static_cast<uint32_t>(png[at]) << 24 | static_cast<uint32_t>(png[at + 1]) << 16 |
               static_cast<uint32_t>(png[at + 2]) << 8 | png[at + 3];
    };
    const uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0) throw ImageError("PNG picture of no size");
    if (w > kMaxImageSide || h > kMaxImageSide)
        throw ImageError("PNG picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels is over " +
                         std::to_string(kMaxImageSide) + " pixels a side");
}

struct PngReader {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

cairo_status_t ReadChunk(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    if (reader->bytes->size() - reader->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes->data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t WriteChunk(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Color32 PixelFrame::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    return FromPremultiplied(argb[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
}

std::vector<uint8_t> EncodePng(const PixelFrame& frame) {
    std::vector<uint8_t> out;
    if (frame.width <= 0 || frame.height <= 0) throw ImageError("cannot write a picture of no size as PNG");
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(frame.argb.data())), CAIRO_FORMAT_ARGB32, frame.width,
        frame.height, frame.width * 4);
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, WriteChunk, &out);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw ImageError(std::string("PNG writing failed: ") + cairo_status_to_string(status));
    return out;
}

PixelFrame DecodePng(const std::vector<uint8_t>& png) {
    CheckPngHeader(png);
    PngReader reader{&png};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadChunk, &reader);
    const cairo_status_t status = cairo_surface_status(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw ImageError(std::string("bad PNG picture: ") + cairo_status_to_string(status));
    }
    // Every format cairo reads PNGs into is drawn onto ARGB32.
    PixelFrame frame(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    cairo_surface_t* target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(frame.argb.data()),
                                                                  CAIRO_FORMAT_ARGB32, frame.width, frame.height,
                                                                  frame.width * 4);
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    cairo_surface_destroy(surface);
    return frame;
}

Texture2D::Texture2D(int width, int height) { Resize(width, height); }

void Texture2D::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(255, 255, 255, 255));
}

Color Texture2D::GetPixel(int x, int y) const {
    if (pixels_.empty()) return Color::clear();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)].ToColor();
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = Color32::FromColor(c);
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size())
        throw ImageError("texture '" + name + "' holds " + std::to_string(pixels_.size()) + " pixels, not " +
                         std::to_string(pixels.size()));
    pixels_ = pixels;
}

PixelFrame Texture2D::ToFrame() const {
    PixelFrame frame(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            frame.argb[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
                Premultiply(pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]);
    return frame;
}

void Texture2D::FromFrame(const PixelFrame& frame) {
    Resize(frame.width, frame.height);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = frame.GetPixel(x, y);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return EncodePng(ToFrame()); }

void Texture2D::LoadImage(const std::vector<uint8_t>& png) { FromFrame(DecodePng(png)); }

void Texture2D::ReadPixels(Rect rect, int destX, int destY) {
    const PixelFrame& source = activeTarget ? activeTarget->frame : ScreenFrame();
    const int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
    const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = x0 + x, sy = y0 + y, dx = destX + x, dy = destY + y;
            if (sx < 0 || sy < 0 || sx >= source.width || sy >= source.height) continue;
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            pixels_[static_cast<size_t>(dy) * static_cast<size_t>(width_) + static_cast<size_t>(dx)] = source.GetPixel(sx, sy);
        }
}

RenderTexture::RenderTexture(int width, int height, int depth)
    : frame(std::clamp(width, 1, kMaxImageSide), std::clamp(height, 1, kMaxImageSide)), depth_(depth) {}

RenderTexture* RenderTexture::active() { return activeTarget; }
void RenderTexture::SetActive(RenderTexture* target) { activeTarget = target; }

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, Vector4 border) {
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = texture;
    if (texture) sprite->name = texture->name;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->border = border;
    return sprite;
}

}  // namespace korv::engine
