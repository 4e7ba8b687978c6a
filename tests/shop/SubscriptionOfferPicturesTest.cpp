// The sample lobby's subscription offers dialog as the player sees it, on the
// sample tables and English texts at a fixed time: offer 1's panel (its day's
// countdown 16 minutes in, its joint reward of credits, a card twice and parts,
// the buy button's 30 % off the struck 300, the label strip of both offers), and
// the steps of offer 1 bought an hour ago, step 1 ready to claim. The poster comes
// through the bundle loader, which this world does not run: the client run's
// pictures show it (tests/app/ClientSubscriptionRunTest.cpp).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "protocol/messages/responses/GetAccountSubsOffersResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "shop/SubscriptionOfferClientController.h"
#include "shop/SubscriptionOfferViews.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"
#include "ui/UITimer.h"

namespace {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::ServerRequest;

const std::string kSubsPictures = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/shop/pictures";
// 2026-03-02 12:00 UTC, in milliseconds since 0001-01-01.
constexpr int64_t kSubsPictureNow = 63907444800000LL;
constexpr int64_t kSubsPictureMinute = 60000;

class SubscriptionOfferPictures : public ::testing::Test {
protected:
    void SetUp() override {
        KorvaneServer::GameData::AccountData::ResetForTests();
        RegisterClientTypes();
        ServerRequest::ResetForTests();
        korv::Clock::SetServerTimeMillis(kSubsPictureNow);
        ASSERT_NO_THROW(korv::test::LoadSampleLobbyForPictures(w.sceneManager()));
        engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
        ASSERT_NE(canvas, nullptr);
        engine::Transform* dialogPlace = canvas->transform()->Find("SubscriptionOffers");
        engine::Transform* buttonPlace = canvas->transform()->Find("Screens/_MainLobbyScreen/SubsOfferButton");
        ASSERT_NE(dialogPlace, nullptr);
        ASSERT_NE(buttonPlace, nullptr);
        dialog = dialogPlace->gameObject()->GetComponent<SubscriptionOffersDialog>();
        button = buttonPlace->gameObject()->GetComponent<SubscriptionOfferLobbyButton>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(button, nullptr);
        controller = std::make_shared<SubscriptionOfferClientController>();
        controller->InitSubscriptionOffers(button, dialog);
    }
    void TearDown() override {
        controller.reset();
        ServerRequest::ResetForTests();
        korv::Files::SetResourceFallbacks({});
        KorvaneServer::GameData::AccountData::ResetForTests();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) w.Step(1.0f / 60);
    }
    // The service's answer of the two sample offers: offer 1 bought `boughtMinutesAgo` before
    // (none below 0), else shown 16 minutes before; offer 2 shown an hour before.
    void Offers(int64_t boughtMinutesAgo) {
        auto answer = std::make_shared<KorvaneServer::Operations::GetAccountSubsOffersResponse>();
        KorvaneCommon::AccountShownSubsOfferData second;
        second.Id = 2;
        second.ShowDate = kSubsPictureNow - 60 * kSubsPictureMinute;
        if (boughtMinutesAgo >= 0) {
            KorvaneCommon::AccountActiveSubsOfferData first;
            first.Id = 1;
            first.LastRecievedStep = 0;
            first.LastRecievedStepDate = kSubsPictureNow - boughtMinutesAgo * kSubsPictureMinute;
            first.IsRebuyable = true;
            answer->ActiveSubsOffers.push_back(first);
        } else {
            KorvaneCommon::AccountShownSubsOfferData first;
            first.Id = 1;
            first.ShowDate = kSubsPictureNow - 16 * kSubsPictureMinute;
            answer->AvailableSubsOffers.push_back(first);
        }
        answer->AvailableSubsOffers.push_back(second);
        controller->OnAccountSubsOffers(answer);
    }

    korv::ManualClock deviceClock{kSubsPictureNow * 10'000};
    korv::ScopedClock scopedClock{deviceClock};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    korv::testing::SampleTables tables{std::string(KORVANE_EXPORT_DIR) + "/"};
    KorvaneServer::GameData::AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    SubscriptionOffersDialog* dialog = nullptr;
    SubscriptionOfferLobbyButton* button = nullptr;
    std::shared_ptr<SubscriptionOfferClientController> controller;
};

TEST_F(SubscriptionOfferPictures, TheAvailableOffersPanel) {
    Offers(-1);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    controller->ShowAccountSubsOffers();
    Frames(40);  // past the panel's fade
    AvailableSubscriptionOfferPanel* available = dialog->AvailableSubsOfferPanel();
    ASSERT_NE(available, nullptr);
    EXPECT_TRUE(available->gameObject()->activeInHierarchy());
    EXPECT_TRUE(dialog->SubsOfferButtonsScroll->gameObject()->activeSelf()) << "two offers: the label strip";
    EXPECT_EQ(available->JointRewardContent->transform()->childCount(), 3) << "credits, the card once, parts";
    EXPECT_EQ(available->SubsOfferLifetimer->_label->text(), "23:44:00");
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "subscription_offer_available", kSubsPictures));
}

TEST_F(SubscriptionOfferPictures, TheBoughtOffersStepsWithTheFirstReady) {
    Offers(60);
    controller->ShowAccountSubsOffers();
    Frames(40);
    SubscriptionOfferStepsPanel* steps = dialog->SubsOfferStepsPanel();
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(steps->gameObject()->activeInHierarchy());
    ASSERT_EQ(controller->StepItems().size(), 3u);
    EXPECT_EQ(controller->StepItems()[1]->RewardCooldownTimer->_label->text(), "Waiting");
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "subscription_offer_steps", kSubsPictures));
}

}  // namespace
