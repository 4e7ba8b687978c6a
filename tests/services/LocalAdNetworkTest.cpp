// The local ad network: each fill's answers to a load and a show, on the
// frames and the two seconds of real time they take.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ads/LocalAdNetwork.h"
#include "shell/ShellWorld.h"

namespace korvane_local_ad_network_test {

using KorvaneCommon::Ads::AdsErrorCode;
using KorvaneCommon::Ads::LocalAdNetwork;
using Strings = std::vector<std::string>;

// For each fill a fresh world and network run one load and one show, and handlers append a word
// per callback, so one comparison checks both which callbacks came and their order.
TEST(LocalAdNetwork, EachFillAnswersALoadOnTheNextFrameAndEndsAShowAfterTwoSeconds) {
    struct Case {
        const char* fill;
        Strings heard;
    };
    const Case cases[] = {
        {"fill", {"loaded", "displayed", "reward", "hidden"}},
        {"skip", {"loaded", "displayed", "hidden"}},
        {"fail", {"load failed", "display failed"}},
        {"fail-show", {"loaded", "display failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        shell_test::ShellWorld shell;
        LocalAdNetwork network(*LocalAdNetwork::FillOfName(c.fill));
        Strings heard;
        network.rewardedLoaded.Add([&](const std::string&) { heard.push_back("loaded"); });
        network.rewardedLoadFailed.Add([&](const std::string&, AdsErrorCode, const std::string&) { heard.push_back("load failed"); });
        network.rewardedDisplayed.Add([&](const std::string&) { heard.push_back("displayed"); });
        network.rewardedDisplayFailed.Add([&](const std::string&, AdsErrorCode) { heard.push_back("display failed"); });
        network.rewardedReceivedReward.Add([&](const std::string&) { heard.push_back("reward"); });
        network.rewardedHidden.Add([&](const std::string&) { heard.push_back("hidden"); });

        // Nothing may be heard before the Step below: an answer from inside the load call would
        // reach a caller that is still loading.
        network.LoadRewardedAd("unit");
        EXPECT_TRUE(heard.empty()) << "a load answers on the next frame";
        shell.world.Step(0.1f);
        network.ShowRewardedAd("unit", "shop_credits", "");
        for (int frame = 0; frame < 19; ++frame) shell.world.Step(0.1f);
        // 19 frames of 0.1 s are 1.9 s, just short of the two seconds. The first two entries are
        // then all that may have come; for the failing fills they are already the whole list.
        EXPECT_EQ(heard, Strings(c.heard.begin(), c.heard.begin() + 2)) << "the ad still shows";
        // Three more frames make 2.2 s, past the end of the show whatever the float sums round to.
        for (int frame = 0; frame < 3; ++frame) shell.world.Step(0.1f);
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(network.IsShowing());
        network.Reset();
    }
    // An unknown name gives an empty result, so the dereference in the loop above needs names
    // FillOfName knows.
    EXPECT_FALSE(LocalAdNetwork::FillOfName("always"));
}

}  // namespace korvane_local_ad_network_test
