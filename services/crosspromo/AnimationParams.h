#pragma once
// A banner's animation, read from its XML: the root element "animfile" with
// "width", "height" and "speed" (decimal numbers: the frame's size in atlas
// pixels, hundredths of a second a frame) and "framesX", "framesY" and "loop"
// (whole numbers: columns, rows, the loop value). A file that is no such XML
// is refused naming its fault; the frame counts (1 to 64 a side) and sizes are
// checked against the atlas when it is cut (Fits).

#include <cstdint>
#include <optional>
#include <string>

struct AnimationParams {
    static constexpr int32_t kMaxFramesASide = 64;

    float width = 0;
    float height = 0;
    int32_t framesX = 0;
    int32_t framesY = 0;
    float speed = 0;
    int32_t loops = 0;
    bool stopAnimationa = false;

    // The parameters of the XML text; nullopt with `error` naming the element at fault.
    static std::optional<AnimationParams> Read(const std::string& xml, std::string* error);
    // Whether the frames are 1 to 64 a side, each of a positive size, and all inside an atlas of that size.
    bool Fits(int atlasWidth, int atlasHeight) const;
    int32_t FrameCount() const { return framesX * framesY; }
};
