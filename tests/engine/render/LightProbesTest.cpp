// The scene's light-probe set: none unless assigned, 27 coefficients a probe.

#include <gtest/gtest.h>

#include <memory>

#include "engine/World.h"
#include "engine/render/LightProbes.h"

namespace korv::engine {
namespace light_probes_test {

TEST(LightProbeSets, ASceneHasNoneUntilOneIsAssignedAndEachWorldHasItsOwn) {
    auto world = std::make_unique<World>();
    EXPECT_EQ(LightmapSettings::lightProbes(), nullptr);
    auto probes = std::make_unique<LightProbes>();
    // Each coefficient equals its index, so a shifted copy would be noticed.
    std::vector<float> baked(LightProbes::kCoefficientsPerProbe);
    for (size_t i = 0; i < baked.size(); ++i) baked[i] = static_cast<float>(i);
    probes->AddProbe({1, 2, 3}, baked);
    // Without coefficients a probe gets 27 zeros, which keeps the array at 27 a probe: 54 for two,
    // the second starting at index 27.
    probes->AddProbe({4, 5, 6});
    LightmapSettings::SetLightProbes(std::move(probes));
    ASSERT_NE(LightmapSettings::lightProbes(), nullptr);
    LightProbes& set = *LightmapSettings::lightProbes();
    EXPECT_EQ(set.count(), 2);
    ASSERT_EQ(set.coefficients().size(), 54u);
    EXPECT_EQ(set.coefficients()[26], 26.0f);
    EXPECT_EQ(set.coefficients()[27], 0.0f) << "the second probe's were not given";

    EXPECT_FALSE(set.SetCoefficients(std::vector<float>(53, 1.0f))) << "not 27 a probe";
    // A refused array changes nothing: this is still the first baked value.
    EXPECT_EQ(set.coefficients()[0], 0.0f);
    EXPECT_TRUE(set.SetCoefficients(std::vector<float>(54, 1.0f)));
    EXPECT_EQ(set.coefficients()[0], 1.0f);

    {
        World other;  // the world made last is the current one
        // The static accessor follows the current world, so the outer world's set is not seen
        // here.
        EXPECT_EQ(LightmapSettings::lightProbes(), nullptr);
    }
    // Once the inner world is gone the outer one is current again, with its set intact.
    EXPECT_EQ(LightmapSettings::lightProbes()->count(), 2);
}

}  // namespace light_probes_test
}  // namespace korv::engine
