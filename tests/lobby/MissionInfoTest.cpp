// The mission information screen: the mission's name and description, its
// screenshot, the main and optional objectives, and the way on to the set-up
// screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "data/tables/MissionsDB.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/MissionObjectivesUI.h"
#include "lobby/MissionConfigScreenUI.h"
#include "lobby/MissionInfoUI.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/TableFixtures.h"
#include "support/TempDir.h"
#include "ui/UILocalize.h"

namespace korvane_mission_info_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameData::MissionsDB;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

// A null parent leaves the new object without one, which is how the screen, the set-up screen and
// the optional template become separate trees.
engine::GameObject* Child(engine::World& w, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = w.CreateGameObject(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    return o;
}

// The label and the icon are child objects of the widget's own object, so a copy of the widget's
// tree has its own pair to fill in.
ObjectiveUI* Objective(engine::World& w, engine::GameObject* parent, const std::string& name) {
    auto* widget = Child(w, parent, name)->AddComponent<ObjectiveUI>();
    widget->_textLabel = Child(w, widget->gameObject(), "Text")->AddComponent<engine::Text>();
    widget->_optionalMissionCompleteIcon = Child(w, widget->gameObject(), "Done");
    return widget;
}

// Members are built in the order they are declared and destroyed in reverse, and several hold a
// reference or pointer to the one above: w to the shell, the folder scope to the temp directory's
// path, the provider to the account. Keep that order when adding one. A test adds its missions,
// scripts and completed challenges first and calls Setup on the screen last.
struct InfoWorld {
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    // Only the side effect of this initializer counts. As a member it runs before the constructor
    // body, so the client types are registered before a component is added.
    bool registered = [] {
        RegisterClientTypes();
        return true;
    }();
    korv::test::TempDir resources;
    // Both folders are the same temp directory, the one AddScript writes into, so a script exists
    // only if the test added it.
    korv::Files::ScopedFolders folders{resources.Path().string(), resources.Path().string()};
    korv::testing::ClearedTables cleared{&MissionsDB::Instance()};
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    MissionInfoUI* screen = nullptr;
    MissionConfigScreenUI* setup = nullptr;
    engine::GameObject* optionalTemplate = nullptr;

    InfoWorld() {
        // Missions 3 and 5 have no name here and only 3127 has a description, so a test that
        // checks such a text for another mission must add its key first.
        korv::LocalizationStore::SetCurrent("English", {{"mission_name_4", "Night Raid"}, {"mission_description_3127", "Wave after wave."},
                                                        {"obj_a", "Take the hill"}, {"obj_b", "Keep everyone alive"},
                                                        {"obj_c", "Win fast"}});
        engine::GameObject* root = Child(w, nullptr, "MissionInfoScreen");
        screen = root->AddComponent<MissionInfoUI>();
        auto* name = Child(w, root, "Name")->AddComponent<engine::Text>();
        // The label starts on a key that is not in the table above. "Night Raid" can therefore
        // appear only if Setup moves the label to mission_name_4.
        name->gameObject()->AddComponent<UILocalize>()->SetKey("mission_name_0");
        screen->_labelMissionName = name;
        auto* description = Child(w, root, "Description")->AddComponent<engine::Text>();
        description->gameObject()->AddComponent<UILocalize>()->SetKey("mission_description_0");
        screen->_labelDescription = description;
        screen->_screenShot = Child(w, root, "Screenshot")->AddComponent<engine::Image>();
        // A sprite outside the screenshot list, so a test can tell a replaced image from an
        // untouched one.
        screen->_screenShot->sprite = "UI/Images/panel";
        // The paths end in scene names, and AddMission names a scene "Level" plus the id: mission
        // 4 matches Shots/Level4, while mission 5 has no match.
        screen->_screenshots = {"Shots/Level3", "Shots/Level4"};
        screen->_mainChallenge = Objective(w, root, "Main");
        optionalTemplate = Child(w, nullptr, "OptionalTemplate");
        // Only the holder is switched off. The row inside keeps its own active flag, and the test
        // expects the optional widgets to be active themselves.
        optionalTemplate->SetActive(false);
        screen->_optionalChallengePrefab = Objective(w, optionalTemplate, "Row");
        screen->_optionalChallengesContainer = Child(w, root, "Optional")->transform();
        screen->_optionalObjectivesTitle = Child(w, root, "OptionalTitle");
        screen->_noOptionalChallengesObject = Child(w, root, "NoOptional");
        setup = Child(w, nullptr, "MissionConfigScreen")->AddComponent<MissionConfigScreenUI>();
        setup->gameObject()->SetActive(false);
        screen->_missionConfigScreen = setup;
    }
    // The localization store is static and outlives the world, so texts left in it would reach the
    // next test.
    ~InfoWorld() { korv::LocalizationStore::ResetForTests(); }

    void AddMission(int32_t id, int32_t type = 1) {
        // The scene name links the row to its files: the script of mission 4 must be called
        // Level4_events and its screenshot must end in Level4.
        MissionsDB::Instance().AddItem(korv::testing::RowOf<MissionData>(
            {{"id", id}, {"mission_type", type}, {"scene_name", "Level" + std::to_string(id)}}));
    }
    // A script of events with those challenges and text keys.
    void AddScript(int32_t missionId, const std::vector<std::pair<int32_t, std::string>>& events) {
        // The file comes from the event manager's own Save, so it follows the format without the
        // test spelling it out. The position in the list becomes the event's number and its name:
        // the first is e0 with 0, the second e1 with 1.
        QuestEventManager script(nullptr, nullptr);
        for (size_t i = 0; i < events.size(); ++i) {
            auto event = std::make_unique<QuestEvent>("e" + std::to_string(i), static_cast<int32_t>(i), nullptr);
            event->challengeId = events[i].first;
            event->SetTextId(events[i].second);
            script.AddEvent(std::move(event));
        }
        korv::MemoryStream stream;
        script.Save(stream);
        // This succeeds when the folder is already there, so a test can add several scripts.
        std::filesystem::create_directories(resources.Path() / "Export");
        korv::WriteAllBytes(resources.File("Export/Level" + std::to_string(missionId) + "_events"), stream.ToArray());
    }
    // The main objective is not among these: two events give one text here, three give two.
    std::vector<std::string> OptionalTexts() const {
        std::vector<std::string> texts;
        for (const auto& widget : screen->Challenges()) texts.push_back(widget->_textLabel->text());
        return texts;
    }
};

TEST(MissionInfoUI, ShowsTheMissionsNameScreenshotAndObjectives) {
    InfoWorld world;
    world.AddMission(4);
    world.AddScript(4, {{41, "obj_a"}, {42, "obj_b"}, {43, "obj_c"}});
    // This is the last of the three events, so plain script order would fail the test. With 43
    // done the order becomes 43, 41, 42: the first fills the main widget and the other two become
    // optional rows. It must be recorded before Setup.
    world.account.completedChallengesData.push_back({43, {}, 0});
    world.screen->Setup(4);
    EXPECT_EQ(world.screen->MissionId(), 4);
    EXPECT_EQ(world.screen->_labelMissionName->text(), "Night Raid");
    EXPECT_FALSE(world.screen->_labelDescription->gameObject()->activeSelf()) << "only the survival mission is described";
    EXPECT_EQ(world.screen->_screenShot->sprite, "Shots/Level4");
    // The completed objective comes first, then the others in script order.
    EXPECT_EQ(world.screen->_mainChallenge->_textLabel->text(), "Win fast");
    EXPECT_EQ(world.OptionalTexts(), (std::vector<std::string>{"Take the hill", "Keep everyone alive"}));
    EXPECT_TRUE(world.screen->_optionalObjectivesTitle->activeSelf());
    EXPECT_FALSE(world.screen->_noOptionalChallengesObject->activeSelf());
    for (const auto& widget : world.screen->Challenges()) {
        EXPECT_TRUE(widget->gameObject()->activeSelf());
        EXPECT_FALSE(widget->_optionalMissionCompleteIcon->activeSelf());
    }
}

TEST(MissionInfoUI, ANewSetupReplacesTheOptionalObjectivesAndAMissingScriptLeavesNone) {
    InfoWorld world;
    world.AddMission(4);
    world.AddMission(3);
    world.AddMission(5);
    world.AddScript(4, {{41, "obj_a"}, {42, "obj_b"}});
    world.AddScript(3, {{31, "obj_c"}});
    world.screen->Setup(4);
    ASSERT_EQ(world.screen->Challenges().size(), 1u);
    // The reference turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<ObjectiveUI> old = world.screen->Challenges()[0];
    // One event fills the main objective and leaves nothing for the optional list.
    world.screen->Setup(3);
    EXPECT_TRUE(world.screen->Challenges().empty());
    // The list is empty right after Setup, but the widget's end is checked only after a world
    // step.
    world.w.Step(0.02f);
    EXPECT_FALSE(old) << "the old widget is destroyed";
    EXPECT_EQ(world.screen->_mainChallenge->_textLabel->text(), "Win fast");
    EXPECT_EQ(world.screen->_screenShot->sprite, "Shots/Level3");
    EXPECT_FALSE(world.screen->_optionalObjectivesTitle->activeSelf());
    EXPECT_TRUE(world.screen->_noOptionalChallengesObject->activeSelf());
    // Going back to mission 4 creates an optional row again, so the next Setup has something to
    // clear.
    world.screen->Setup(4);
    ASSERT_EQ(world.screen->Challenges().size(), 1u);
    world.screen->Setup(5);  // no script
    EXPECT_TRUE(world.screen->Challenges().empty());
    EXPECT_EQ(world.screen->_mainChallenge->_textLabel->text(), "Take the hill") << "the main objective keeps its content";
    EXPECT_EQ(world.screen->_screenShot->sprite, "Shots/Level4") << "no screenshot of that scene: the image stays";
}

TEST(MissionInfoUI, TheSurvivalMissionIsDescribedAndTheSelectButtonSetsTheSetupScreenUp) {
    InfoWorld world;
    // The only use of a type other than the default 1. No script is added, as the description does
    // not depend on one.
    world.AddMission(3127, 3);
    world.screen->Setup(3127);
    EXPECT_TRUE(world.screen->_labelDescription->gameObject()->activeSelf());
    EXPECT_EQ(world.screen->_labelDescription->text(), "Wave after wave.");
    // The set-up screen has no mission until this click, so the id checked below must have come
    // from the information screen.
    world.screen->OnMissionSelectClick();
    EXPECT_EQ(world.setup->MissionId(), 3127);
}

}  // namespace korvane_mission_info_test
