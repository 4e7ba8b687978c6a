// The sample lobby's forge, boosters and shards screens as the player sees
// them: a card crafted with the iron rune and revealed behind the forge's
// gates, a booster's four cards by rarity, and the shards of card 1005 ready
// to merge beside those of card 1101 that are not.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "decks/NewCraftScreenUI.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/CraftCardResponse.h"
#include "protocol/messages/responses/OpenBoosterResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientTypes.h"
#include "shell/SignedInShellWorld.h"
#include "shop/BoostersScreenUI.h"
#include "shop/ShardsScreen.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"

namespace korvane_forge_pictures_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::BoostersScreenUI;
using KorvaneCommon::UI::NewCraftScreenUI;
using KorvaneCommon::UI::ShardsScreen;
using KorvaneServer::Operations::CraftCardResponse;
using KorvaneServer::Operations::OpenBoosterResponse;
using KorvaneServer::Operations::OperationCodes;

// The sample lobby with its controllers off, the sample tables and English texts, for a
// signed-in account with the returning player's runes, shards and gold.
struct ForgeLobbyWorld {
    shell_test::SignedInShellWorld signedIn;
    engine::World& w = signedIn.w;
    bool registered = [] {
        RegisterClientTypes();
        return true;
    }();
    korv::testing::SampleTables tables{std::string(KORVANE_EXPORT_DIR) + "/"};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};

    ForgeLobbyWorld() {
        korv::test::LoadSampleLobbyForPictures(w.sceneManager());
        auto& account = signedIn.account;
        account.cash = {2500, 400, 20, 10, 50};
        account.runes.Set(1, 2);
        account.shards.Set(1005, 25);
        account.shards.Set(1101, 7);
    }
    ~ForgeLobbyWorld() {
        korv::Files::SetResourceFallbacks({});
        korv::LocalizationStore::ResetForTests();
        GameParameters::ResetForTests();
    }
    template <class Screen>
    Screen* Show(const std::string& name) {
        engine::Transform* place = korv::test::SampleLobbyScreen(name);
        if (!place) return nullptr;
        auto* screen = place->gameObject()->GetComponent<Screen>();
        if (!screen) return nullptr;
        place->gameObject()->SetActive(true);
        screen->CheckPrepared();
        screen->OnActivated();
        return screen;
    }
    // The booster's cards panel is up.
    static bool CardsShown() {
        engine::Transform* cards = korv::test::SampleLobbyScreen("BoostersScreen")->Find("Cards");
        return cards && cards->gameObject()->activeSelf();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) w.Step(1.0f / 60);
    }
    ::testing::AssertionResult Matches(const std::string& picture) {
        return engine::test::MatchesPicture(engine::RenderFrame(w), picture,
                                            std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/decks/pictures");
    }
};

// The warnings and errors that name the text.
std::vector<std::string> ForgeLogLinesAbout(const CapturingLogSink& log, const std::string& text) {
    std::vector<std::string> lines;
    for (const LogLevel level : {LogLevel::Warning, LogLevel::Error})
        for (const std::string& line : log.Messages(level))
            if (line.find(text) != std::string::npos) lines.push_back(line);
    return lines;
}

TEST(ForgeScreensPictures, ACardCraftedWithTheIronRuneIsRevealedBehindTheGates) {
    ForgeLobbyWorld f;
    CapturingLogSink log;  // the gates' animator is set before the forge awakes: no parameter is missing
    auto* forge = f.Show<NewCraftScreenUI>("CraftScreen");
    ASSERT_NE(forge, nullptr);
    forge->OnRuneButtonClick(1, true);
    forge->OnCraftClick();
    EXPECT_EQ(f.signedIn.Sent(OperationCodes::CraftCards), 1u);
    f.Frames(60);  // the gates close
    forge->OnCraftResponse(std::make_shared<CraftCardResponse>(1005, true));
    f.Frames(300);  // a second of real time, a second of game time, the reveal
    EXPECT_EQ(forge->State(), NewCraftScreenUI::CraftState::SUCCESS);
    EXPECT_TRUE(f.Matches("forge_success"));
    EXPECT_EQ(ForgeLogLinesAbout(log, "Animator"), std::vector<std::string>{});
}

TEST(ForgeScreensPictures, ABoostersFourCardsAreShownByRarity) {
    ForgeLobbyWorld f;
    auto* boosters = f.Show<BoostersScreenUI>("BoostersScreen");
    ASSERT_NE(boosters, nullptr);
    boosters->OpenBooster();
    EXPECT_EQ(f.signedIn.Sent(OperationCodes::OpenBooster), 1u);
    boosters->OnOpenBoosterResponse(std::make_shared<OpenBoosterResponse>(std::vector<int32_t>{1101, 1001, 1003, 1005}));
    f.Frames(30);
    EXPECT_FALSE(f.CardsShown()) << "the opening effect plays for a second";
    f.Frames(400);  // the effect's clip event shows the cards, then the reveal
    EXPECT_TRUE(f.CardsShown());
    EXPECT_TRUE(f.Matches("boosters_opened"));
}

// The opening effect's clip event reaches the screen each time a booster opens: an answer
// after the effect shows the cards at once, and the next booster's effect plays again.
TEST(ForgeScreensPictures, TheOpeningEffectsEventComesForEachBoosterAndWaitsForALateAnswer) {
    ForgeLobbyWorld f;
    CapturingLogSink log;
    auto* boosters = f.Show<BoostersScreenUI>("BoostersScreen");
    ASSERT_NE(boosters, nullptr);
    for (int booster = 0; booster < 2; ++booster) {
        SCOPED_TRACE(booster);
        if (booster == 0)
            boosters->OpenBooster();
        else
            boosters->OnContinueClick();
        EXPECT_EQ(f.signedIn.Sent(OperationCodes::OpenBooster), static_cast<size_t>(booster + 1));
        f.Frames(90);  // the effect has ended before the answer
        EXPECT_FALSE(f.CardsShown());
        boosters->OnOpenBoosterResponse(std::make_shared<OpenBoosterResponse>(std::vector<int32_t>{1001, 1003, 1005, 1101}));
        EXPECT_TRUE(f.CardsShown());
        f.Frames(120);
        EXPECT_FALSE(boosters->IsAnimationPlaying());
    }
    EXPECT_EQ(ForgeLogLinesAbout(log, "BoostersScreen"), std::vector<std::string>{});
}

TEST(ForgeScreensPictures, TheShardsOfACardReadyToMergeAndOfOneThatIsNot) {
    ForgeLobbyWorld f;
    ASSERT_NE(f.Show<ShardsScreen>("ShardsScreen"), nullptr);
    f.Frames(30);
    EXPECT_TRUE(f.Matches("shards"));
}

}  // namespace korvane_forge_pictures_test
