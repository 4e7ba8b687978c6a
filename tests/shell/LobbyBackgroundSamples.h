#pragma once
// The sample lobby's background as a frame shows it once loaded from its
// bundle: sky, sun, tower and ground where they belong (the camera's own
// colour everywhere without it).

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace shell_test {

inline void ExpectLobbyBackground(const korv::engine::PixelFrame& frame) {
    struct Sample {
        const char* part;
        float x, y;  // shares of the screen from the lower left
        uint8_t r, g, b;
    };
    const std::vector<Sample> samples = {
        {"sky", 0.5f, 0.95f, 0x3F, 0xA7, 0xD6},
        {"sun", 0.775f, 0.8f, 0xF9, 0xC8, 0x0E},
        {"tower", 0.225f, 0.55f, 0xE7, 0x6F, 0x51},
        {"ground", 0.5f, 0.2f, 0x6A, 0x4C, 0x93},
    };
    ASSERT_GT(frame.width, 0);
    for (const Sample& s : samples) {
        const korv::engine::Color32 pixel = frame.GetPixel(static_cast<int>(s.x * static_cast<float>(frame.width)),
                                                           static_cast<int>(s.y * static_cast<float>(frame.height)));
        EXPECT_EQ(pixel.r, s.r) << s.part;
        EXPECT_EQ(pixel.g, s.g) << s.part;
        EXPECT_EQ(pixel.b, s.b) << s.part;
    }
}

}  // namespace shell_test
