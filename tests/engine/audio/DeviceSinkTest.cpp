// The window's sound device plays exactly the blocks it is given: SDL's disk
// driver (which writes what the device plays to a file, as fast as it gets
// it) shows that nothing comes before the first block, between two blocks or
// after the last one but the rest of the device's last buffer.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Stream.h"
#include "engine/audio/AudioSinks.h"
#include "support/TempDir.h"

namespace device_sink_test {

using korv::engine::SdlDeviceSink;

// One frame's block of a 440 Hz tone that starts at sample `first`.
std::vector<float> ToneBlock(int first, int frames) {
    std::vector<float> block;
    for (int i = first; i < first + frames; ++i) {
        const float v = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / 48000.0f);
        block.push_back(v);
        block.push_back(-v);
    }
    return block;
}

std::vector<float> ReadFloats(const std::string& file) {
    const korv::Bytes bytes = korv::ReadAllBytes(file);
    std::vector<float> out(bytes.size() / sizeof(float));
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

struct DiskDevice {
    korv::test::TempDir dir;
    std::string file = dir.File("device.raw");
    DiskDevice() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        // The driver writes each buffer at once instead of at the pace of real time.
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    }
    ~DiskDevice() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }
};

TEST(SdlDeviceSink, PlaysTheBlocksFromTheFirstSampleWithNothingBetweenThem) {
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
    DiskDevice disk;
    std::vector<float> given;
    {
        SdlDeviceSink sink;
        // The device waits for the first block.
        EXPECT_FALSE(sink.isOpen());
        // Sixty frames of 800 samples: more than the 0.2 s the sink lets wait, so Write waits for the device too.
        for (int frame = 0; frame < 60; ++frame) {
            const std::vector<float> block = ToneBlock(frame * 800, 800);
            sink.Write(block);
            ASSERT_TRUE(sink.isOpen());
            given.insert(given.end(), block.begin(), block.end());
        }
    }
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
    const std::vector<float> played = ReadFloats(disk.file);
    ASSERT_GE(played.size(), given.size());
    EXPECT_TRUE(std::equal(given.begin(), given.end(), played.begin()));
    // Only silence follows. How much depends on the threads' turns, not on the sink: the disk
    // driver, paced at no delay, writes a silent buffer each time its thread runs between the
    // close's start and the device's end (a dozen on a loaded machine, one when idle).
    for (size_t i = given.size(); i < played.size(); ++i) ASSERT_EQ(played[i], 0.0f) << i;
}

TEST(SdlDeviceSink, ASinkGivenNothingOpensNoDevice) {
    DiskDevice disk;
    {
        SdlDeviceSink sink;
        sink.Write({});
        EXPECT_FALSE(sink.isOpen());
    }
    EXPECT_FALSE(korv::FileExists(disk.file));
}

}  // namespace device_sink_test
