#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AnalyticsService.h"
#include "core/DeviceInfo.h"
#include "core/Preferences.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/EULAManager.h"

namespace KorvaneServer {
namespace {

class FixedIdentifier : public korv::IDeviceInfoProvider {
public:
    korv::DeviceFacts Facts() override {
        korv::DeviceFacts facts;
        facts.deviceIdentifier = "0123456789abcdef0123456789abcdef";
        return facts;
    }
    std::vector<korv::NetworkInterfaceFacts> NetworkInterfaces() override { return {}; }
};

class EULAManagerTest : public ::testing::Test {
protected:
    EULAManagerTest()
        : scopedPreferences(preferences), scopedAnalytics(analytics), scopedTexts(services), scopedUrls(services),
          manager(view) {
        view.texts = {"eula_title", "eula_unknown"};
        services.texts.push_back({"eula_title", "User agreement"});
        korv::DeviceInfo::SetProvider(std::make_shared<FixedIdentifier>());
    }
    ~EULAManagerTest() override {
        korv::DeviceInfo::SetProvider(nullptr);
        EULAManager::webHost.clear();
    }
    void Show() {
        manager.ShowEULA([this] {
            ++accepted;
            reauthAtAccept = manager.NeedToReauth();
        });
    }

    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences;
    RecordingAnalyticsService analytics;
    ScopedAnalyticsService scopedAnalytics;
    RecordingTextsAndUrls services;
    ScopedLocalTexts scopedTexts;
    ScopedUrlOpener scopedUrls;
    RecordingEulaView view;
    EULAManager manager;
    int accepted = 0;
    bool reauthAtAccept = false;
};

TEST_F(EULAManagerTest, OpensTickedTranslatedAndReported) {
    Show();
    EXPECT_TRUE(manager.IsEulaDialogActive());
    EXPECT_TRUE(view.toggle);
    EXPECT_TRUE(view.buttonsInteractable);
    EXPECT_EQ(view.deviceIdText, "Show my id");
    EXPECT_EQ(view.texts, (std::vector<std::string>{"User agreement", "eula_unknown"}));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"hide Android", "hide Ios", "show Android", "show dialog"}));
    EXPECT_EQ(analytics.eulaActions, std::vector<EULAAction>{EULAAction::ShowScreen});
    EXPECT_EQ(accepted, 0);
    EXPECT_FALSE(manager.NeedToReauth());

    // Rebuilt now, at the end of the frame, after 0.1 s of real time and at the end of the next frame.
    EXPECT_EQ(view.layoutRebuilds, 1);
    manager.Update(0.02f);
    EXPECT_EQ(view.layoutRebuilds, 2);
    manager.Update(0.05f);
    EXPECT_EQ(view.layoutRebuilds, 2);
    manager.Update(0.06f);
    EXPECT_EQ(view.layoutRebuilds, 3);
    manager.Update(0.02f);
    manager.Update(0.02f);
    EXPECT_EQ(view.layoutRebuilds, 4);
}

TEST_F(EULAManagerTest, AcceptWithTheBoxUntickedChangesNothing) {
    Show();
    view.ClickAgree(false);
    EXPECT_FALSE(view.buttonsInteractable);
    manager.OnAcceptButtonPressed();
    EXPECT_TRUE(manager.IsEulaDialogActive());
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(preferences.GetInt("user_accepted_eula"), 0);
    view.ClickAgree(true);
    EXPECT_TRUE(view.buttonsInteractable);
    manager.OnAcceptButtonPressed();
    EXPECT_FALSE(manager.IsEulaDialogActive());
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(preferences.GetInt("user_accepted_eula"), 1);
    EXPECT_EQ(analytics.eulaActions,
              (std::vector<EULAAction>{EULAAction::ShowScreen, EULAAction::Uncheck, EULAAction::ClickButtonNotAccepted,
                                       EULAAction::Check, EULAAction::ClickButtonAccepted}));
}

TEST_F(EULAManagerTest, AlreadyAcceptedRunsTheCallbackShowingAndReportingNothing) {
    preferences.SetInt("user_accepted_eula", 1);
    Show();
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(manager.IsEulaDialogActive());
    EXPECT_TRUE(analytics.eulaActions.empty());
    EXPECT_EQ(view.layoutRebuilds, 0);
    EXPECT_EQ(view.texts, (std::vector<std::string>{"eula_title", "eula_unknown"}));
}

TEST_F(EULAManagerTest, SignInButtonsStoreTheChoiceAndAskForANewSignIn) {
    struct Case {
        bool tickedFirst;
        bool apple;
        int choice;
    };
    for (const Case c : {Case{true, false, 1}, Case{true, true, 2}, Case{false, false, 1}}) {
        preferences.DeleteAll();
        accepted = 0;
        Show();
        if (!c.tickedFirst) view.ClickAgree(false);
        c.apple ? manager.OnAppleIdButtonPressed() : manager.OnAuthButtonPressed();
        EXPECT_EQ(preferences.GetInt("should_login_to_gps", -1), c.choice);
        EXPECT_EQ(preferences.GetInt("login_to_gps_silent", -1), 0);
        EXPECT_TRUE(manager.NeedToReauth());
        EXPECT_EQ(accepted, c.tickedFirst ? 1 : 0);
        EXPECT_EQ(reauthAtAccept, c.tickedFirst);
        EXPECT_EQ(preferences.GetInt("user_accepted_eula"), c.tickedFirst ? 1 : 0);
        EXPECT_EQ(manager.IsEulaDialogActive(), !c.tickedFirst);
        reauthAtAccept = false;
    }
}

TEST_F(EULAManagerTest, DeviceIdAndPages) {
    EULAManager::webHost = "https://maker.test";
    Show();
    manager.ShowDeviceId();
    EXPECT_EQ(view.deviceIdText, "id:0123456789abcdef0123456789abcdef");
    EXPECT_EQ(preferences.GetString("device_id_login"), "0123456789abcdef0123456789abcdef");
    manager.ShowPrivacy();
    manager.ShowTerms();
    EXPECT_EQ(services.openedUrls,
              (std::vector<std::string>{"https://maker.test/privacy/", "https://maker.test/terms/"}));
    EXPECT_EQ(analytics.eulaActions, (std::vector<EULAAction>{EULAAction::ShowScreen, EULAAction::ShowMyId}));
}

TEST_F(EULAManagerTest, WithoutADialogObjectItIsNotActive) {
    view.hasDialog = false;
    Show();
    EXPECT_FALSE(manager.IsEulaDialogActive());
}

}  // namespace
}  // namespace KorvaneServer
