#pragma once
// Reference pictures: a frame is compared with tests/fixtures/engine/pictures/<name>.png
// (or <folder>/<name>.png) within a small tolerance. On a mismatch the actual frame and a difference
// picture are written to picture-failures/ in the working folder. With
// KORVANE_UPDATE_PICTURES=1 in the environment a missing or differing
// reference is written instead.

#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace korv::engine::test {

std::string PictureFixtures();
::testing::AssertionResult MatchesPicture(const PixelFrame& actual, const std::string& name);
::testing::AssertionResult MatchesPicture(const PixelFrame& actual, const std::string& name, const std::string& folder);

}  // namespace korv::engine::test
