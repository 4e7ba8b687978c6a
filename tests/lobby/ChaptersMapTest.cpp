// The chapters map: its chapter buttons, the dialog of a chapter's missions
// and the description shown in it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/MissionsDB.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/ChaptersMapScreenUI.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyControllers.h"
#include "shell/ShellWorld.h"
#include "support/TableFiles.h"
#include "ui/ClickBlocker.h"
#include "ui/GameButtonUI.h"
#include "ui/UILocalize.h"

namespace korvane_chapters_map_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
// The canvas button, also where the older toolkit's global one is declared.
using KorvaneCommon::UI::GameButtonUI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::ChallengesDB;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameData::MissionsDB;

// Builds a chapters map screen by hand, presses its chapter, mission and close buttons through
// their click events, and checks which buttons are enabled, bound and highlighted. ChaptersWorld
// fills the mission and challenge tables and the account, from which the screen works out the
// chapters and the last open one. MakeScreen then assembles the object tree and activates the root
// last, so the screen wakes with its references set. A test calls MakeScreen before any press, and
// presses a chapter before a mission, because the dialog gets its mission buttons from the chapter
// pressed.
engine::GameObject* Child(engine::World& w, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = w.CreateGameObject(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    return o;
}

// The private references are filled here because no scene file does it. The Image is added before
// it is read back into _image, through which a test later reads the chapter's sprite.
GameButtonUI* ButtonTemplate(engine::World& w, const std::string& name) {
    engine::GameObject* o = w.CreateTemplate(name);
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<GameButtonUI>();
    button->_button = o->AddComponent<engine::Button>();
    button->_image = o->GetComponent<engine::Image>();
    return button;
}

// Members are set up in the order they are declared and torn down in reverse. The account
// therefore comes before the provider that points to it, and the provider before the scope that
// puts it in use.
struct ChaptersWorld {
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    // The flag only serves to run the registration as part of member set-up, before the
    // constructor body and before MakeScreen adds a component.
    bool registered = [] {
        RegisterClientTypes();
        return true;
    }();
    korv::testing::ClearedTables cleared{&MissionsDB::Instance(), &ChallengesDB::Instance()};
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    RecordingLobbyControllers controllers;
    ScopedLobbyControllers scopedControllers{controllers};
    // Null until MakeScreen sets them; the objects live in the shell's world.
    ChaptersMapScreenUI* screen = nullptr;
    ChapterMissionsDialog* dialog = nullptr;
    MissionDescriptionPanel* panel = nullptr;

    ChaptersWorld() {
        // Only missions 1 and 3 have a name, the two whose description a test reads.
        korv::LocalizationStore::SetCurrent("English", {{"mission_name_1", "One"}, {"mission_name_3", "Three"}});
        // Chapter 1: missions 1-3, chapter 2: mission 4, chapter 3: mission 5; opened up to mission 4.
        struct Row {
            // The required value is a challenge id, not a mission id. The challenge's scene_id
            // then names the mission it is played in, which links the missions into a chain.
            int32_t id, chapter, required;
        };
        for (const Row& r : std::vector<Row>{{1, 1, 900}, {2, 1, 101}, {3, 1, 201}, {4, 2, 301}, {5, 3, 401}})
            MissionsDB::Instance().AddItem(korv::testing::RowOf<MissionData>(
                {{"id", r.id}, {"chapter", r.chapter}, {"required_challenge", r.required}, {"mission_type", 1},
                 {"is_main_mission", true}}));
        // Challenge 900 belongs to a mission off the campaign.
        MissionsDB::Instance().AddItem(korv::testing::RowOf<MissionData>({{"id", 99}, {"mission_type", 0}}));
        // Pairs of challenge and mission: mission 5 requires 401, played in mission 4, which
        // requires 301, played in mission 3, and so back to mission 1, whose 900 lies in mission
        // 99.
        for (auto [challenge, scene] : std::vector<std::pair<int32_t, int32_t>>{{900, 99}, {101, 1}, {201, 2}, {301, 3}, {401, 4}})
            ChallengesDB::Instance().AddItem(korv::testing::RowOf<KorvaneServer::GameData::ChallengeData>(
                {{"id", challenge}, {"scene_id", scene}}));
        // With 301 done mission 4 is open, so chapter 2 is the last available one. 401 is left
        // out, which keeps mission 5 and with it chapter 3 locked.
        for (int32_t c : {900, 101, 201, 301}) account.completedChallengesData.push_back({c, {}, 0});
    }
    // The localization store is static, so the strings set above would otherwise reach the tests
    // that follow.
    ~ChaptersWorld() { korv::LocalizationStore::ResetForTests(); }

    // The default of four chapter buttons is one more than the tables have chapters, which covers
    // a button without missions.
    void MakeScreen(bool clickBlocker = true, int chapters = 4) {
        engine::GameObject* root = Child(w, nullptr, "ChaptersMap");
        // Inactive before the component is added, so the screen does not activate while its fields
        // are still null.
        root->SetActive(false);
        screen = root->AddComponent<ChaptersMapScreenUI>();
        if (clickBlocker) root->AddComponent<ClickBlocker>();
        screen->_chapterButtonPref = ButtonTemplate(w, "ChapterButton");
        screen->_chapterButtonsContent = Child(w, root, "Buttons")->transform();
        for (int i = 0; i < chapters; ++i) {
            ChapterMapScreenData data;
            // The sprite name carries the zero-based index, so a test can tell that button 2 was
            // made from entry 2.
            data._chapterButtonSprite = "Chapter" + std::to_string(i);
            data.chapterButtonPositionTransform = Child(w, nullptr, "Anchor" + std::to_string(i))->transform();
            screen->_chapterButtonsData.push_back(data);
        }
        engine::GameObject* dialogObject = Child(w, root, "Dialog");
        // The dialog starts closed; the tests take its active flag as the sign that a chapter
        // opened it.
        dialogObject->SetActive(false);
        dialog = dialogObject->AddComponent<ChapterMissionsDialog>();
        dialog->_missionButtonPref = ButtonTemplate(w, "MissionButton");
        dialog->_missionButtonsContent = Child(w, dialogObject, "Missions")->transform();
        engine::GameObject* close = Child(w, dialogObject, "Close");
        auto* closeButton = close->AddComponent<GameButtonUI>();
        closeButton->_button = close->AddComponent<engine::Button>();
        dialog->_closeDialogButton = closeButton;
        engine::GameObject* panelObject = Child(w, dialogObject, "Description");
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<MissionDescriptionPanel>();
        engine::GameObject* name = Child(w, panelObject, "Name");
        panel->_missionNameLabel = name->AddComponent<engine::Text>();
        // No string is stored under this key, so the label can read "One" only after the panel has
        // put in the key of the mission pressed.
        name->AddComponent<UILocalize>()->SetKey("mission_name_0");
        dialog->missionDescriptionPanel = panel;
        screen->chapterMissionsDialog = dialog;
        // Shown: prepared and activated once.
        root->SetActive(true);
    }
    // Zero-based: index 0 is chapter 1. The click event is raised directly, so a button without
    // listeners does nothing, and an index past the end is not caught.
    void PressChapter(size_t i) { screen->ChapterButtons()[i]->Button()->onClick.Invoke(); }
    // Valid only while the dialog holds mission buttons, so after a chapter press and before the
    // dialog closes.
    void PressMission(size_t i) { dialog->MissionButtons()[i]->Button()->onClick.Invoke(); }
    // One flag per button in button order, so a single comparison also catches a second button
    // left highlighted.
    std::vector<bool> Highlights(const std::vector<engine::Ref<GameButtonUI>>& buttons) const {
        std::vector<bool> out;
        for (const auto& b : buttons) out.push_back(b->IsHighlight());
        return out;
    }
};

TEST(ChaptersMapScreenUI, ChaptersUpToTheLastAvailableOneOpenTheirMissions) {
    ChaptersWorld c;
    c.MakeScreen();
    EXPECT_EQ(c.screen->LastAvailableChapter(), 2);
    ASSERT_EQ(c.screen->ChapterButtons().size(), 4u);
    EXPECT_EQ(c.screen->ChapterButtons()[2]->_image->sprite, "Chapter2");
    std::vector<bool> enabled;
    for (const auto& b : c.screen->ChapterButtons()) enabled.push_back(b->IsEnabled());
    // Chapter 3 is off because its mission is locked, chapter 4 because it has no mission at all.
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, false}));
    // The campaign missions by chapter, in chain order; chapter 4 has none.
    ASSERT_EQ(c.screen->ChaptersCount(), 3u);
    // The index counts from 0 here, while LastAvailableChapter counts from 1. Mission 99 adds no
    // chapter.
    EXPECT_EQ(*c.screen->MissionIdsOfChapter(0), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(*c.screen->MissionIdsOfChapter(2), (std::vector<int32_t>{5}));

    // The locked chapter is pressed first, while the dialog is still closed, so a wrong reaction
    // would show.
    c.PressChapter(2);
    EXPECT_FALSE(c.dialog->gameObject()->activeSelf()) << "a locked chapter does not react";
    c.PressChapter(1);
    EXPECT_TRUE(c.dialog->gameObject()->activeSelf());
    EXPECT_EQ(c.dialog->MissionButtons().size(), 1u);
    EXPECT_EQ(c.Highlights(c.screen->ChapterButtons()), (std::vector<bool>{false, true, false, false}));
    // Pressed with chapter 2's dialog still open: the buttons are replaced, giving 3 and not 1 + 3
    // = 4.
    c.PressChapter(0);
    EXPECT_EQ(c.dialog->MissionButtons().size(), 3u);

    // Leaving the screen unbinds the chapter buttons; the next activation binds them again.
    c.screen->OnDeactivated();
    EXPECT_EQ(c.screen->ChapterButtons()[0]->Button()->onClick.GetListenerCount(), 0u);
    c.screen->OnActivated();
    EXPECT_EQ(c.screen->ChapterButtons()[0]->Button()->onClick.GetListenerCount(), 1u);
    // Binding again still passes over the locked chapter.
    EXPECT_EQ(c.screen->ChapterButtons()[2]->Button()->onClick.GetListenerCount(), 0u);
}

TEST(ChaptersMapScreenUI, TheLastMissionPressedIsTheOneHighlightedAndDescribed) {
    ChaptersWorld c;
    c.MakeScreen();
    c.PressChapter(0);
    c.PressMission(0);
    EXPECT_TRUE(c.panel->gameObject()->activeSelf());
    EXPECT_EQ(c.panel->_missionNameLabel->text(), "One");
    // The dialog stays open between the two presses, so the highlight has to move from the first
    // button to the third.
    c.PressMission(2);
    EXPECT_EQ(c.Highlights(c.dialog->MissionButtons()), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(c.panel->_missionNameLabel->text(), "Three");
}

TEST(ChaptersMapScreenUI, ClosingTheDialogTwiceInOneVisit) {
    ChaptersWorld c;
    c.MakeScreen();
    int closed = 0;
    c.dialog->ChapterMissionsDialogCloseEvent.Add([&] { ++closed; });
    // The close button stays the same in both rounds, while the mission buttons are made anew by
    // each chapter press.
    engine::Button* close = c.dialog->_closeDialogButton->Button();
    // The second round shows what the first leaves behind: a close listener bound twice, for
    // instance, would raise the count by two.
    for (int round = 1; round <= 2; ++round) {
        c.PressChapter(0);
        c.PressMission(1);
        ASSERT_TRUE(c.dialog->MissionButtons()[1]->IsHighlight());
        close->onClick.Invoke();
        // A frame passes before the checks, so that objects whose removal waits for the end of the
        // frame are gone from the child count.
        c.w.Step(0.02f);
        EXPECT_FALSE(c.dialog->gameObject()->activeSelf()) << round;
        EXPECT_TRUE(c.dialog->MissionButtons().empty()) << round;
        EXPECT_EQ(c.dialog->_missionButtonsContent->childCount(), 0) << round;
        EXPECT_EQ(c.Highlights(c.screen->ChapterButtons()), (std::vector<bool>{false, false, false, false})) << round;
        EXPECT_EQ(closed, round);
    }
}

// The buttons are still created, but none of their clicks is bound. The log sink has to exist
// before MakeScreen, since the error is written while the screen activates.
TEST(ChaptersMapScreenUI, WithoutAClickBlockerTheButtonsStayUnbound) {
    ChaptersWorld c;
    ::CapturingLogSink log;
    c.MakeScreen(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ChaptersMap: click blocker component is null"));
    EXPECT_EQ(c.screen->ChapterButtons()[0]->Button()->onClick.GetListenerCount(), 0u);
}

}  // namespace korvane_chapters_map_test
