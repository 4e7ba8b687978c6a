// The sample lobby scene takes the player's taps: the lobby is loaded on its
// own (the scenes before it are gone), so it brings the event system that
// routes touches to its buttons. A tap through the input queue on the news
// box's action button runs the box's link and closes the box. Every entry of
// the play and survival dialogs has its caption in both languages, and a
// locked one shows its lock and, tapped, the mission that opens it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/ContentBlocker.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyHubServices.h"
#include "shell/ShellWorld.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"
#include "ui/InfoEventLinks.h"
#include "ui/MessageBox.h"
#include "ui/SmallDialogs.h"

namespace korvane_sample_lobby_taps_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::NewEventMessageBox;
using KorvaneServer::GameData::AccountData;

struct SampleLobby {
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    bool registered = [] {
        RegisterClientTypes();
        return true;
    }();
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    RecordingLobbyHubServices hub;
    ScopedLobbyHubServices scopedHub{hub};
    // The box's links go to this stand-in of the lobby controller (installed once the scene's is).
    KorvaneCommon::UI::RecordingLobbyLinks links;
    KorvaneCommon::UI::ILobbyLinks* previousLinks = nullptr;

    SampleLobby() {
        // The lobby's screens name templates of the shipped resources.
        korv::Files::SetResourceFallbacks({std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources"});
        engine::Screen::SetResolution(1280, 720);
        korv::test::LoadSampleLobbyScene(w.sceneManager());
        previousLinks = KorvaneCommon::UI::LobbyLinks::SetCurrent(&links);
    }
    ~SampleLobby() {
        KorvaneCommon::UI::LobbyLinks::SetCurrent(previousLinks);
        korv::Files::SetResourceFallbacks({});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) w.Step(1.0f / 60);
    }
    // A finger's tap on the centre of the object, as the player (or a script's tap-object) gives it.
    void Tap(engine::GameObject& object) {
        const engine::RectTransform* rect = engine::AsRect(object.transform());
        ASSERT_NE(rect, nullptr) << object.name();
        engine::Input::queue().Tap(0, rect->WorldRect().center());
        Frames(3);
    }
    engine::GameObject* Placed(const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
        engine::Transform* placed = canvas ? canvas->transform()->Find(path) : nullptr;
        return placed ? placed->gameObject() : nullptr;
    }
};

TEST(SampleLobbyTaps, TheNewsBoxsActionButtonRunsItsLinkAndClosesTheBox) {
    SampleLobby lobby;
    ASSERT_NE(engine::EventSystem::current(), nullptr) << "the lobby routes taps itself";
    engine::GameObject* boxObject = lobby.Placed("NewEventMessageBox");
    ASSERT_NE(boxObject, nullptr);
    auto* box = boxObject->GetComponent<NewEventMessageBox>();
    ASSERT_NE(box, nullptr);
    box->Show(false, "News", "New supplies", "", "OnShopScreenClick", "Store", true, false, false, true, 0, nullptr);
    lobby.Frames(30);
    ASSERT_TRUE(boxObject->activeInHierarchy());
    engine::GameObject* action = lobby.Placed("NewEventMessageBox/Panel/Action");
    ASSERT_NE(action, nullptr);
    lobby.Tap(*action);
    EXPECT_EQ(lobby.links.invoked, std::vector<std::string>{"OnShopScreenClick"});
    EXPECT_FALSE(boxObject->activeInHierarchy());
}

class SampleLobbyPlayDialogs : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleLobbyPlayDialogs, EveryEntryHasItsCaptionAndALockedOneTellsWhatOpensIt) {
    using Content = ContentBlocker::BlockableContent;
    SampleLobby lobby;
    korv::testing::SampleTables tables(std::string(KORVANE_EXPORT_DIR) + "/");
    korv::test::UseSampleTexts(GetParam());
    auto* box = lobby.Placed("MessageBox")->GetComponent<KorvaneCommon::UI::MessageBox>();
    KorvaneCommon::UI::MessageBox::SetInstance(box);
    struct Entry {
        const char* path;
        const char* key;
        std::optional<Content> gate;  // none: always open
    };
    const Entry entries[] = {{"PlayDialog/Panel/Missions", "button_campaign_missions", std::nullopt},
                             {"PlayDialog/Panel/PvP", "pvp_config_title", Content::PvP},
                             {"PlayDialog/Panel/Survival", "survival_mode_title", Content::SurvivalMode},
                             {"SurvivalDialog/Panel/Skulls", "skulls_mode_title", Content::SkullsMode},
                             {"SurvivalDialog/Panel/Survival", "survival_mode_title", Content::SurvivalMode}};
    for (const char* dialog : {"PlayDialog", "SurvivalDialog"}) {
        engine::GameObject* object = lobby.Placed(dialog);
        object->SetActive(true);
        object->GetComponent<KorvaneCommon::UI::PlayDialog>()->OnActivate();
    }
    lobby.Frames(2);
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.path);
        engine::GameObject* button = lobby.Placed(e.path);
        ASSERT_NE(button, nullptr);
        const engine::Text* caption = lobby.Placed(std::string(e.path) + "/Caption")->GetComponent<engine::Text>();
        EXPECT_EQ(caption->text(), LocalizationUtils::LocalizeText(e.key));
        EXPECT_NE(caption->text(), e.key) << "a text of the language";
        engine::GameObject* lock = lobby.Placed(std::string(e.path) + "/Locked");
        if (!e.gate) {
            EXPECT_EQ(lock, nullptr);
            continue;
        }
        // The sample account has completed no challenge that opens these.
        EXPECT_TRUE(lock->activeSelf());
        EXPECT_FALSE(button->GetComponent<engine::Button>()->interactable);
        const std::string why = ContentBlocker::CreateBlockerText(*e.gate);
        EXPECT_NE(why.find(LocalizationUtils::LocalizeText("mission_name_2")), std::string::npos) << why;
        box->gameObject()->SetActive(false);
        lobby.Tap(*button);
        EXPECT_TRUE(box->gameObject()->activeSelf());
        EXPECT_EQ(box->_textLabel->text(), why);
    }
    KorvaneCommon::UI::MessageBox::SetInstance(nullptr);
    korv::LocalizationStore::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleLobbyPlayDialogs, testing::Values("English", "German"));

}  // namespace korvane_sample_lobby_taps_test
