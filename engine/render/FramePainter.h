#pragma once
// Drawing on a picture while it is rendered: rectangles, textures and text in
// pixels from the lower left of the picture. The renderer hands one to the
// work hooked into a camera's drawing.

#include <string>

#include "engine/maths/Color.h"
#include "engine/maths/Shapes.h"

namespace korv::engine {

class Texture2D;
struct PixelFrame;

class FramePainter {
public:
    virtual ~FramePainter() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void FillRect(Rect pixels, Color color) = 0;
    // The whole texture stretched over the rect, tinted (multiplied) by the colour.
    virtual void DrawTexture(const Texture2D& texture, Rect pixels, Color tint = Color::white()) = 0;
    // A frame's pixels stretched over the rect at the given opacity.
    virtual void DrawFrame(const PixelFrame& frame, Rect pixels, float alpha = 1) = 0;
    // One line of text centred in the rect, in the project's font.
    virtual void DrawText(const std::string& text, Rect pixels, int fontSize, Color color) = 0;
};

}  // namespace korv::engine
