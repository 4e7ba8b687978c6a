/*
 * Moves pictures between three forms: PNG bytes, frames of premultiplied ARGB with the top row
 * first, and textures of plain RGBA with the bottom row first. Decoding checks the header's size
 * against the limits before pixel memory is taken, then lets libpng write straight into the
 * destination's rows. Encoding goes through a frame and cairo's writer. ReadPixels copies from the
 * one shared active target, or from the screen frame while none is set.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <cairo.h>
#include <png.h>

#include "engine/render/SoftwareRenderer.h"

namespace korv::engine {

namespace {

// Adding alpha / 2 rounds to the nearest value: channel 64 at alpha 128 gives 16384 / 128 = 128.
// The cap holds a channel larger than its alpha at 255, and alpha 0 gives 0 instead of a division
// by zero.
uint8_t Unpremultiply(uint32_t channel, uint32_t alpha) {
    return alpha == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

// The 127 rounds to nearest: 128 at alpha 128 gives 16511 / 255 = 64, which Unpremultiply turns
// back into 128. At low alpha colour is lost: 100 at alpha 1 becomes 0.
uint32_t Premultiply(Color32 c) {
    const auto mul = [&](uint8_t v) { return static_cast<uint32_t>((v * c.a + 127) / 255); };
    return static_cast<uint32_t>(c.a) << 24 | mul(c.r) << 16 | mul(c.g) << 8 | mul(c.b);
}

Color32 FromPremultiplied(uint32_t p) {
    const uint32_t a = p >> 24;
    return {Unpremultiply((p >> 16) & 0xff, a), Unpremultiply((p >> 8) & 0xff, a), Unpremultiply(p & 0xff, a),
            static_cast<uint8_t>(a)};
}

// Borrowed, not owned: a target has to stay alive until another one or null is set here.
RenderTexture* activeTarget = nullptr;

struct PngSize {
    int width = 0, height = 0;
};

// Reads a PNG's size from its header; throws ImageError when it is no PNG, or
// too large a side or in all.
PngSize CheckPngHeader(const std::vector<uint8_t>& png, int64_t maxPixels) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the signature (8), the first chunk's length (4), its type (4), the width
    // (4) and the height (4), so the reads at 16 and 20 below stay inside the data.
    if (png.size() < 24 || std::memcmp(png.data(), signature, 8) != 0 || std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        throw ImageError("not a PNG picture");
    // PNG stores numbers with the high byte first. The casts to unsigned keep a byte of 0x80 or
    // more from being shifted into a sign bit.
    const auto be32 = [&](size_t at) {
        return static_cast<uint32_t>(png[at]) << 24 | static_cast<uint32_t>(png[at + 1]) << 16 |
               static_cast<uint32_t>(png[at + 2]) << 8 | png[at + 3];
    };
    const uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0) throw ImageError("PNG picture of no size");
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    // The comparison is unsigned, so a width of 0xffffffff counts as huge, not as -1. Past this
    // test both sides fit an int and the product below is at most 8192 * 8192.
    if (w > kMaxImageSide || h > kMaxImageSide)
        throw ImageError("PNG picture of " + size + " pixels is over " + std::to_string(kMaxImageSide) +
                         " pixels a side");
    const int64_t pixels = static_cast<int64_t>(w) * static_cast<int64_t>(h);
    // With the default limit of 16777216 pixels, 8192x2048 just passes and 8192x2049 is refused.
    if (pixels > maxPixels)
        throw ImageError("PNG picture of " + size + " pixels (" + std::to_string(pixels) +
                         ") is over the limit of " + std::to_string(maxPixels) + " pixels");
    return {static_cast<int>(w), static_cast<int>(h)};
}

// libpng's input and the reason it stopped. Its errors return by longjmp to the
// reading function, whose frame therefore holds nothing to destroy. A warning
// (a damaged ancillary chunk, data past the image) fails the picture too.
struct PngInput {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
    bool warned = false;
    // Lies in the caller's struct, not in the reading function's frame, so the text is still there
    // after the jump.
    char error[160] = "";
};

void ReadPngData(png_structp png, png_bytep data, size_t length) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    // Since at never passes the size, the subtraction cannot wrap, while at + length could.
    // png_error does not return, so the copy runs only when enough bytes are left.
    if (input->bytes->size() - input->at < length) png_error(png, "the picture ends early");
    std::memcpy(data, input->bytes->data() + input->at, length);
    input->at += length;
}

[[noreturn]] void PngFailed(png_structp png, png_const_charp message) {
    auto* input = static_cast<PngInput*>(png_get_error_ptr(png));
    // ReadPngRows passes input.error itself when it turns a warning into a failure; printing a
    // buffer onto itself would be undefined.
    if (message != input->error) std::snprintf(input->error, sizeof input->error, "%s", message);
    // libpng requires that its error handler never returns; this lands at the setjmp in
    // ReadPngRows.
    png_longjmp(png, 1);
}

void PngWarning(png_structp png, png_const_charp message) {
    auto* input = static_cast<PngInput*>(png_get_error_ptr(png));
    // Only the first warning's text is kept. Returning lets libpng go on, so ReadPngRows has to
    // look at the flag itself.
    if (!input->warned) std::snprintf(input->error, sizeof input->error, "%s", message);
    input->warned = true;
}

// Decodes the PNG of that size into rows[0] (the top row) to rows[height - 1],
// 4 bytes a pixel: red, green, blue and alpha, not premultiplied, as cairo
// reads pictures (16-bit channels cut to 8, no gamma, a warning is a failure).
// False with the reason in input.error.
bool ReadPngRows(PngInput& input, PngSize size, unsigned char* const* rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, PngFailed, PngWarning);
    if (!png) {
        std::snprintf(input.error, sizeof input.error, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Every png_error from here on comes back to this branch, which frees libpng's structures. png
    // and info are set before setjmp and not changed after it, so their values are still defined
    // after a jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Tested only after setjmp, so that this failure takes the same cleanup path.
    if (!info) png_error(png, "out of memory");
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_set_read_fn(png, &input, ReadPngData);
    png_read_info(png, info);
    if (input.warned) png_error(png, input.error);
    // The rows were laid out for the size CheckPngHeader read; any other size here would let
    // libpng write outside them.
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(size.width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(size.height))
        png_error(png, "the header's size changed");
    const int depth = png_get_bit_depth(png, info);
    const int color = png_get_color_type(png, info);
    // These conversions bring each kind of PNG to 8-bit RGBA. They must be requested before
    // png_read_update_info, which works out the resulting row size.
    if (color == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (color == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (depth < 8) png_set_packing(png);
    if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
    // Adds an alpha of 255 only where the picture has none; real alpha and alpha made from tRNS
    // stay as they are.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // The last guard before pixels are written: a longer row would run over into the next one or
    // past the buffer.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(size.width) * 4) png_error(png, "unexpected pixel format");
    png_read_image(png, const_cast<png_bytepp>(rows));
    // Reads the chunks after the image data, so a warning raised there is caught by the check
    // below.
    png_read_end(png, nullptr);
    if (input.warned) png_error(png, input.error);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// The rows of a picture held in pixels of 4 bytes, from the top or from the bottom.
std::vector<unsigned char*> Rows(void* pixels, PngSize size, bool fromBottom) {
    // For a 2x3 picture the stride is 8 bytes; from the bottom, row 0 starts at byte 16 and row 2
    // at byte 0. The pointers alone flip the picture, with no second pass.
    std::vector<unsigned char*> rows(static_cast<size_t>(size.height));
    auto* first = static_cast<unsigned char*>(pixels);
    const size_t stride = static_cast<size_t>(size.width) * 4;
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = first + stride * (fromBottom ? rows.size() - 1 - y : y);
    return rows;
}

// Decodes a PNG into the pixels that make(size) gives (4 bytes each), rows as
// Rows lays them out; ImageError for a bad PNG or one over the limits.
template <class Make>
void DecodePngInto(const std::vector<uint8_t>& png, int64_t maxPixels, bool fromBottom, Make make) {
    // The check comes before make, so a refused picture allocates no pixels. The row vector lives
    // here because a longjmp out of ReadPngRows would skip its destructor.
    const PngSize size = CheckPngHeader(png, maxPixels);
    void* pixels = make(size);
    const std::vector<unsigned char*> rows = Rows(pixels, size, fromBottom);
    PngInput input{&png};
    if (!ReadPngRows(input, size, rows.data())) throw ImageError(std::string("bad PNG picture: ") + input.error);
}

// cairo calls this once for each piece of output; closure is the vector that EncodePng returns.
cairo_status_t WriteChunk(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Outside the frame the result is transparent black. Rows are stored from the top, so in a frame
// of height 4, y = 0 reads row 3.
Color32 PixelFrame::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    return FromPremultiplied(argb[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
}

std::vector<uint8_t> EncodePng(const PixelFrame& frame) {
    std::vector<uint8_t> out;
    if (frame.width <= 0 || frame.height <= 0) throw ImageError("cannot write a picture of no size as PNG");
    // The surface uses the frame's memory without copying it, and writing a PNG only reads it,
    // hence the const_cast. The stride is width * 4 because frames have no padding.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(frame.argb.data())), CAIRO_FORMAT_ARGB32, frame.width,
        frame.height, frame.width * 4);
    // If the surface could not be created, cairo reports that through this status too, so one
    // check is enough.
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, WriteChunk, &out);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw ImageError(std::string("PNG writing failed: ") + cairo_status_to_string(status));
    return out;
}

int64_t PngPixels(const std::vector<uint8_t>& png) {
    // INT64_MAX leaves only the limit on each side in force.
    const PngSize size = CheckPngHeader(png, INT64_MAX);
    return int64_t{size.width} * size.height;
}

PixelFrame DecodePng(const std::vector<uint8_t>& png, int64_t maxPixels) {
    PixelFrame frame;
    DecodePngInto(png, maxPixels, false, [&frame](PngSize size) {
        frame = PixelFrame(size.width, size.height);
        return frame.argb.data();
    });
    // Each pixel's bytes, red to alpha, become its premultiplied ARGB in place.
    for (uint32_t& pixel : frame.argb) {
        // The bytes are copied into a Color32 before the pixel is overwritten, which is what makes
        // the change in place work.
        const auto* rgba = reinterpret_cast<const uint8_t*>(&pixel);
        pixel = Premultiply(Color32(rgba[0], rgba[1], rgba[2], rgba[3]));
    }
    return frame;
}

Texture2D::Texture2D(int width, int height) { Resize(width, height); }

void Texture2D::Resize(int width, int height) {
    // Negative sizes become 0. Old pixels are not kept or scaled: the whole texture turns opaque
    // white.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(255, 255, 255, 255));
}

Color Texture2D::GetPixel(int x, int y) const {
    // Must come first: with a width of 0, clamp would get an upper bound of -1 below its lower
    // bound, which is undefined.
    if (pixels_.empty()) return Color::clear();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)].ToColor();
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // Unlike GetPixel, which clamps to the edge, a write outside is dropped.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = Color32::FromColor(c);
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size())
        throw ImageError("texture '" + name + "' holds " + std::to_string(pixels_.size()) + " pixels, not " +
                         std::to_string(pixels.size()));
    pixels_ = pixels;
}

// Flips the rows and premultiplies. Going back through FromFrame may not restore colours exactly
// where alpha is low, and a pixel of alpha 0 comes back as black.
PixelFrame Texture2D::ToFrame() const {
    PixelFrame frame(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            frame.argb[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
                Premultiply(pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]);
    return frame;
}

// No flip is written out here, because PixelFrame::GetPixel already counts from the lower left and
// divides the alpha out.
void Texture2D::FromFrame(const PixelFrame& frame) {
    Resize(frame.width, frame.height);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = frame.GetPixel(x, y);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return EncodePng(ToFrame()); }

void Texture2D::LoadImage(const std::vector<uint8_t>& png, int64_t maxPixels) {
    // Decoded into a local vector and moved in only after success, so an exception leaves the
    // texture as it was. The bytes land directly in Color32, which therefore has to be four bytes
    // in the order red, green, blue, alpha.
    std::vector<Color32> pixels;
    PngSize read;
    DecodePngInto(png, maxPixels, true, [&](PngSize size) {
        read = size;
        pixels.resize(static_cast<size_t>(size.width) * static_cast<size_t>(size.height));
        return pixels.data();
    });
    width_ = read.width;
    height_ = read.height;
    pixels_ = std::move(pixels);
}

void Texture2D::ReadPixels(Rect rect, int destX, int destY) {
    const PixelFrame& source = activeTarget ? activeTarget->frame : ScreenFrame();
    // The casts cut towards zero: a rect starting at 2.7 reads from 2, and one at -0.5 from 0.
    const int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
    const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = x0 + x, sy = y0 + y, dx = destX + x, dy = destY + y;
            // Skipping pixel by pixel keeps the rest in place: with x0 = -1, source column 0 still
            // goes to destX + 1.
            if (sx < 0 || sy < 0 || sx >= source.width || sy >= source.height) continue;
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            pixels_[static_cast<size_t>(dy) * static_cast<size_t>(width_) + static_cast<size_t>(dx)] = source.GetPixel(sx, sy);
        }
}

// At least one pixel a side, so a render target's frame is never empty at creation.
RenderTexture::RenderTexture(int width, int height, int depth)
    : frame(std::clamp(width, 1, kMaxImageSide), std::clamp(height, 1, kMaxImageSide)), depth_(depth) {}

RenderTexture* RenderTexture::active() { return activeTarget; }
void RenderTexture::SetActive(RenderTexture* target) { activeTarget = target; }

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, Vector4 border) {
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = texture;
    // The name is copied now; renaming the texture later does not rename the sprite.
    if (texture) sprite->name = texture->name;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->border = border;
    return sprite;
}

}  // namespace korv::engine
