// Spacing of full-screen offers.

#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Clock.h"
#include "data/tables/GameParameters.h"
#include "shell/FullScreenOffersHelper.h"
#include "shell/ShellWorld.h"

namespace {

using KorvaneServer::GameData::AccountData;

// Adds the completed challenge that the offer check looks for. With it the first check below
// answers true; after the list is cleared the check answers false although the 30 minutes have
// passed.
void CompleteOffersChallenge(AccountData& account) {
    account.completedChallengesData.push_back({GameParameters::showOffersChallengeId, {}, 0});
}

TEST(FullScreenOffersHelperTest, ThirtyMinutesBetweenOffersThenTheSpecialButtonsRule) {
    korv::ManualClock clock(63'800'000'000LL * 10'000'000);
    korv::ScopedClock scopedClock(clock);
    shell_test::ShellWorld shell;
    AccountData account;
    CompleteOffersChallenge(account);
    FixedSessionAccount provider(&account);
    ScopedSessionAccount scoped(provider);

    FullScreenOffersHelper* offers = FullScreenOffersHelper::Instance();
    EXPECT_TRUE(offers->CanShowFullScreenOffer());
    offers->OnFullScreenOfferShown();
    EXPECT_FALSE(offers->CanShowFullScreenOffer());
    // The limit is inclusive: at 1,799,999 ms after the last offer a new one is still refused, and
    // the one further millisecond, 1,800,000 in all, allows it.
    clock.AdvanceMillis(30 * 60'000 - 1);
    EXPECT_FALSE(offers->CanShowFullScreenOffer());
    clock.AdvanceMillis(1);
    EXPECT_TRUE(offers->CanShowFullScreenOffer());
    account.completedChallengesData.clear();
    EXPECT_FALSE(offers->CanShowFullScreenOffer()) << "the special-buttons rule again";
}

}  // namespace
