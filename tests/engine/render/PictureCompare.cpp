/*
 * Compares a rendered frame with a stored PNG, channel by channel, and answers with a gtest result
 * that carries the reason for a mismatch. The overload without a folder passes PictureFixtures()
 * on to the one that does the work: it reads the reference, counts the pixels over the tolerance,
 * then accepts the frame, rewrites the reference or leaves pictures of the failure. The
 * environment variable is read on each call and decides whether a missing or differing reference
 * fails.
 */
#include "engine/render/PictureCompare.h"

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace korv::engine::test {

namespace {

// A channel may differ this much; at most this share of pixels may differ more.
constexpr int kChannelTolerance = 24;
// A share rather than a count, so the allowance grows with the frame: at 160x100 it is 32 of 16000
// pixels.
constexpr double kPixelShare = 0.002;

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::string PictureFixtures() { return std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/engine/pictures"; }

::testing::AssertionResult MatchesPicture(const PixelFrame& actual, const std::string& name) {
    return MatchesPicture(actual, name, PictureFixtures());
}

::testing::AssertionResult MatchesPicture(const PixelFrame& actual, const std::string& name, const std::string& folder) {
    const std::string reference = folder + "/" + name + ".png";
    const char* update = std::getenv("KORVANE_UPDATE_PICTURES");
    const bool updating = update && std::string(update) == "1";
    std::ifstream in(reference, std::ios::binary);
    PixelFrame expected;
    if (in) {
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        expected = DecodePng(bytes);
    } else if (!updating) {
        return ::testing::AssertionFailure() << "no reference picture " << reference;
    }
    int differing = 0;
    PixelFrame diff(actual.width, actual.height);
    const bool sameSize = expected.width == actual.width && expected.height == actual.height;
    if (sameSize) {
        for (int y = 0; y < actual.height; ++y)
            for (int x = 0; x < actual.width; ++x) {
                const Color32 a = actual.GetPixel(x, y), e = expected.GetPixel(x, y);
                const int d = std::max({std::abs(a.r - e.r), std::abs(a.g - e.g), std::abs(a.b - e.b), std::abs(a.a - e.a)});
                if (d > kChannelTolerance) ++differing;
                // Red is four times the difference, full from 64 up. Within the tolerance green is
                // added at half that level: a difference of 10 gives red 40 and green 20, one of
                // 25 gives red 100 and no green. The row is flipped because GetPixel counts y from
                // the bottom while argb starts with the top row.
                const uint32_t level = static_cast<uint32_t>(std::min(255, d * 4));
                diff.argb[static_cast<size_t>(actual.height - 1 - y) * static_cast<size_t>(actual.width) + static_cast<size_t>(x)] =
                    0xff000000u | level << 16 | (d > kChannelTolerance ? 0 : level / 2) << 8;
            }
    }
    const double share = actual.width * actual.height > 0 ? static_cast<double>(differing) / (actual.width * actual.height) : 0;
    // Tested before updating, so a reference still within the tolerance is not rewritten in update
    // mode either.
    if (sameSize && share <= kPixelShare) return ::testing::AssertionSuccess();
    if (updating) {
        WriteFile(reference, EncodePng(actual));
        return ::testing::AssertionSuccess() << "wrote " << reference;
    }
    std::filesystem::create_directories("picture-failures");
    WriteFile("picture-failures/" + name + ".actual.png", EncodePng(actual));
    if (sameSize) WriteFile("picture-failures/" + name + ".diff.png", EncodePng(diff));
    auto failure = ::testing::AssertionFailure();
    if (!sameSize)
        failure << name << ": size " << actual.width << "x" << actual.height << ", reference " << expected.width << "x"
                << expected.height;
    else
        failure << name << ": " << differing << " pixels differ by more than " << kChannelTolerance;
    return failure << " (actual and difference in " << std::filesystem::absolute("picture-failures").string() << ")";
}

}  // namespace korv::engine::test
