// The offer wall's wrapper on the local wall: a positive balance spent and
// paid to its currency's slot, nothing else paid, the balance asked when
// enabled, the content shown as a native dialog and its opening reported; the wall's option.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/platform/NativeDialogs.h"
#include "services/ads/LocalOfferwall.h"
#include "services/FacadeEvents.h"
#include "services/ads/OfferwallHelper.h"
#include "shell/ShellWorld.h"

namespace korvane_offerwall_test {

using KorvaneCommon::Ads::LocalOfferwall;
using KorvaneCommon::Ads::ScopedOfferwallSdk;

// Stands in for the game's side of the wall: each payment is kept as an (amount, slot) pair in the
// order it came, so a test can check amounts, slots and order in one comparison.
class RecordingListener : public IOfferwallListener {
public:
    void OnRewardRecieved(int32_t amount, int32_t currencyIndex) override { paid.emplace_back(amount, currencyIndex); }
    std::vector<std::pair<int32_t, int32_t>> paid;
};

using Paid = std::vector<std::pair<int32_t, int32_t>>;

class OfferwallHelperTest : public ::testing::Test {
protected:
    // The open dialogs are static state shared by all tests, so they are dropped before and after
    // each one; otherwise the dialog count in the show test would depend on what ran earlier.
    OfferwallHelperTest() { korv::engine::NativeDialogs::ResetForTests(); }
    ~OfferwallHelperTest() override { korv::engine::NativeDialogs::ResetForTests(); }

    OfferwallHelper* Make(bool withListener = true) {
        korv::engine::GameObject* object = shell.world.CreateGameObject("OfferwallHelper");
        // The object is inactive while the helper is added, so that its enabling, which connects
        // or asks the balance, happens only at SetActive(true), with the listener already in
        // place.
        object->SetActive(false);
        OfferwallHelper* helper = object->AddComponent<OfferwallHelper>();
        if (withListener) helper->SetListener(&listener);
        object->SetActive(true);
        return helper;
    }

    // Frames until the wall's balance answers have come.
    void Answered() {
        // 11 frames of 0.1 s are 1.1 s, just past the one second a balance answer takes.
        for (int frame = 0; frame < 11; ++frame) shell.world.Step(0.1f);
    }

    // The wall and the listener outlive the world, whose helper leaves them as it goes.
    LocalOfferwall wall;
    ScopedOfferwallSdk scoped{wall};
    RecordingListener listener;
    shell_test::ShellWorld shell;
};

TEST_F(OfferwallHelperTest, APositiveBalanceIsSpentWholeAndPaidToItsCurrencysSlot) {
    // The name is matched without regard to case: "Gold" here and "gold" in the tests below both
    // go to slot 4. The zero balance of credits pays nothing, so only two payments follow.
    wall.SetBalances({{"Gold", 25}, {"credits", 0}, {"tickets", 3}});
    Make();
    EXPECT_TRUE(wall.IsConnected()) << "enabling connects the wall";
    EXPECT_TRUE(listener.paid.empty()) << "the balance answers a second later";
    Answered();
    EXPECT_EQ(listener.paid, (Paid{{25, 4}, {3, 0}})) << "gold to slot 4; a name it does not know pays credits";
    EXPECT_EQ(wall.GetBalances(), (LocalOfferwall::Balances{{"Gold", 0}, {"credits", 0}, {"tickets", 0}}));
}

TEST_F(OfferwallHelperTest, NothingIsPaidForNoBalanceANegativeOneOrWithoutAListener) {
    OfferwallHelper* helper = Make();
    // Invoking the answer directly skips the wall's one second wait and hands the helper amounts
    // the wall itself does not hold.
    wall.balanceAnswer.Invoke("gold", 0);
    wall.balanceAnswer.Invoke("gold", -3);
    EXPECT_TRUE(listener.paid.empty());
    helper->SetListener(nullptr);
    wall.SetBalances({{"gold", 25}});
    wall.GetBalance();
    Answered();
    EXPECT_EQ(wall.GetBalances().at("gold"), 25) << "nothing spent without a listener";
}

TEST_F(OfferwallHelperTest, TheWallPaysBeforeItsSpendAnswersAndAFailedSpendIsOnlyLogged) {
    Make();
    // The payment does not wait for the spend's result: 7 parts go to slot 1 although the wall had
    // none to take.
    wall.balanceAnswer.Invoke("parts", 7);  // the wall holds no parts: the spend fails
    EXPECT_EQ(listener.paid, (Paid{{7, 1}}));
}

TEST_F(OfferwallHelperTest, EnabledWhileConnectedItAsksTheBalanceAtOnceAndStopsListeningWhenDisabled) {
    // Connecting first makes the helper find a connected wall when it is enabled, so it has no
    // connection to wait for.
    wall.Connect("");
    OfferwallHelper* helper = Make();
    EXPECT_FALSE(helper->IsTryingToConnect());
    helper->gameObject()->SetActive(false);
    wall.SetBalances({{"gold", 4}});
    // This answer comes while the helper is disabled. The 4 gold stay unspent on the wall, which
    // is why enabling it again finds and pays them.
    wall.GetBalance();
    Answered();
    EXPECT_TRUE(listener.paid.empty());
    helper->gameObject()->SetActive(true);
    Answered();
    EXPECT_EQ(listener.paid, (Paid{{4, 4}}));
}

TEST_F(OfferwallHelperTest, ShowingTheWallReportsItsOpeningAndOpensItsContentAsANativeDialog) {
    // Made before the helper, so that the opening is written to the recorder's own log folder.
    analytics_test::FacadeRecorder analytics;
    wall.SetBalances({{"gold", 0}});
    OfferwallHelper* helper = Make();
    helper->ShowOfferwall();
    EXPECT_EQ(analytics.Events("progress"), std::vector<std::string>{"Offerwall_Open"});
    const auto& open = korv::engine::NativeDialogs::openDialogs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].title, "Offer wall");
    EXPECT_EQ(open[0].message, "gold: 0");
}

TEST(LocalOfferwall, ReadsItsBalancesFromTheOption) {
    EXPECT_EQ(LocalOfferwall::BalancesOfOption("credits=25"), (LocalOfferwall::Balances{{"credits", 25}}));
    EXPECT_EQ(LocalOfferwall::BalancesOfOption("credits=25,gold=0"),
              (LocalOfferwall::Balances{{"credits", 25}, {"gold", 0}}));
    // One bad entry refuses the whole option: "credits=1," fails for its empty last entry although
    // the first is good, and 99999999999 is above the 2147483647 an int32_t holds.
    for (const char* bad : {"", "credits", "=3", "credits=-1", "credits=x", "credits=1,credits=2", "credits=1,",
                            "credits=99999999999"})
        EXPECT_FALSE(LocalOfferwall::BalancesOfOption(bad)) << bad;
}

}  // namespace korvane_offerwall_test
