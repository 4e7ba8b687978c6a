// The class-wide special-buttons rule of the main lobby.

#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "data/tables/GameParameters.h"
#include "lobby/MainLobbyScreen.h"

namespace {

using KorvaneServer::GameData::AccountData;

void CompleteOffersChallenge(AccountData& account) {
    account.completedChallengesData.push_back({GameParameters::showOffersChallengeId, {}, 0});
}

TEST(MainLobbyScreenTest, SpecialButtonsNeedAnAccountThatCompletedTheOffersChallenge) {
    EXPECT_FALSE(MainLobbyScreen::CanShowSpecialButtons()) << "no account";
    AccountData account;
    FixedSessionAccount provider(&account);
    ScopedSessionAccount scoped(provider);
    EXPECT_FALSE(MainLobbyScreen::CanShowSpecialButtons());
    CompleteOffersChallenge(account);
    EXPECT_TRUE(MainLobbyScreen::CanShowSpecialButtons());
}

}  // namespace
