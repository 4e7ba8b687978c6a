// The campaign map: its mission buttons, chapter buttons, roads, the mission
// in focus with its cost, the early phase and the random missions.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/RandomSource.h"
#include "core/Stream.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "data/tables/RewardsDB.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyUI.h"
#include "lobby/MissionsMapWithDescriptionScreenUI.h"
#include "lobby/RandomMissionSlots.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyControllers.h"
#include "shell/ShellWorld.h"
#include "support/SampleLobbyScene.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"
#include "support/TempDir.h"
#include "support/SampleTexts.h"
#include "ui/DialogsTestSupport.h"
#include "ui/GameButtonUI.h"
#include "ui/MessageBox.h"
#include "ui/UILocalize.h"

namespace korvane_campaign_map_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneCommon::UI::GameButtonUI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::ChallengeData;
using KorvaneServer::GameData::ChallengesDB;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameData::MissionsDB;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

// Counts the lobby's close requests instead of asking a lobby.
class CountingCampaignMap : public MissionsMapWithDescriptionScreenUI {
public:
    // The base isn't called, so the screen stays open and a test can go on using it after a back
    // press.
    void CloseScreen() override { ++closes; }
    int closes = 0;
};

// One row serves two builders: AddMissions reads the rules and ignores the position, while
// MakeScreen reads only the id and the position. A short row such as {1, 1, 0} is therefore enough
// for MakeScreen, but only if the same id went through AddMissions with its challenges.
struct Mission {
    int32_t id, chapter, requiredChallenge;
    std::vector<int32_t> challenges = {};
    engine::Vector2 position{};
    int32_t cost = 5;
};

// A null parent leaves the object at the top of the scene.
engine::GameObject* Child(engine::World& w, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = w.CreateGameObject(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    return o;
}

// A reference that isn't set counts as not shown. Only the object's own switch is read, so a child
// of an inactive parent can still count as shown.
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

// Four different colours, so that a mix-up between the road pair and the cost pair can't pass a
// comparison.
const engine::Color kFilled{0, 1, 0, 1}, kEmpty{0.5f, 0.5f, 0.5f, 1}, kDeficit{1, 0, 0, 1}, kNormal{1, 1, 1, 1};

// The member order is part of the set-up: later members use the world, the folders and the account
// declared before them, and they are destroyed in reverse. The screen and its chapters stay empty
// until MakeScreen, so a test of a single button can do without them.
struct CampaignWorld {
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    // An initialiser instead of a line in the constructor, so that the types are registered before
    // the dialogs below are built.
    bool registered = [] {
        RegisterClientTypes();
        return true;
    }();
    korv::test::TempDir resources;
    // Both folders point into the temporary directory, where AddScript writes. Declared after the
    // directory, so it is destroyed before the directory is.
    korv::Files::ScopedFolders folders{resources.Path().string(), resources.Path().string()};
    // The tables are shared by the whole process; rows left in them would count as missions and
    // rewards of this test.
    korv::testing::ClearedTables cleared{&MissionsDB::Instance(), &ChallengesDB::Instance(), &RewardsDB::Instance()};
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    // Keeps the energy listeners, so a test can see the screen sign on and off.
    RecordingLobbyControllers controllers;
    ScopedLobbyControllers scopedControllers{controllers};
    ui_test::RegisteredDialogs dialogs{w};
    CountingCampaignMap* screen = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* earlyOnly = nullptr;
    engine::GameObject* laterOnly = nullptr;
    std::vector<ChapterScreen*> chapters;

    CampaignWorld() {
        // The third amount is the energy. Ten covers the default mission cost of 5, so a test that
        // sets nothing can start a mission.
        account.cash = {0, 0, 10, 0, 0};
        // Texts without an entry here come out as their key, which is why the message box checks
        // compare with keys.
        korv::LocalizationStore::SetCurrent("English", {{"mission_name_1", "One"}, {"mission_name_2", "Two"}});
    }
    ~CampaignWorld() { korv::LocalizationStore::ResetForTests(); }

    // Writes one mission row and a challenge row for each listed challenge, tied to the mission by
    // scene_id. Must run before MakeScreen, since the screen reads the tables when it is shown.
    void AddMissions(const std::vector<Mission>& rows) {
        for (const Mission& r : rows) {
            // The scene name also decides the script's file: mission 1 gets Level1, and AddScript
            // writes Level1_events for it. The two must be changed together.
            MissionsDB::Instance().AddItem(korv::testing::RowOf<MissionData>(
                {{"id", r.id}, {"chapter", r.chapter}, {"required_challenge", r.requiredChallenge},
                 {"is_main_mission", true}, {"mission_type", 1}, {"energy_cost", r.cost},
                 {"scene_name", "Level" + std::to_string(r.id)}}));
            for (int32_t c : r.challenges)
                ChallengesDB::Instance().AddItem(korv::testing::RowOf<ChallengeData>({{"id", c}, {"scene_id", r.id}}));
        }
    }
    // Adds to the account only. A screen that is already open takes it in when a test activates
    // it, or a chapter, again.
    void Complete(int32_t challenge) { account.completedChallengesData.push_back({challenge, {}, 0}); }

    // A script whose events carry the challenges; the first wins the mission and gives the reward group.
    void AddScript(int32_t missionId, const std::vector<int32_t>& challenges, const std::string& reward = "",
                   const std::vector<std::string>& texts = {}) {
        // Used only to write a file, so it gets neither of its two collaborators.
        QuestEventManager script(nullptr, nullptr);
        for (size_t i = 0; i < challenges.size(); ++i) {
            auto event = std::make_unique<QuestEvent>("e" + std::to_string(i), static_cast<int32_t>(i), nullptr);
            event->challengeId = challenges[i];
            // The texts may be fewer than the challenges; the events beyond them are left without
            // a text id.
            if (i < texts.size()) event->SetTextId(texts[i]);
            // The effect carries the name of a reward group, not a row id. The rows of RewardsDB
            // with that reward_name are what the mission gives, so one effect can bring several
            // rewards.
            if (i == 0 && !reward.empty()) {
                auto effect = std::make_unique<QuestEffect>();
                effect->SetType(QuestEffect::Type::Reward);
                effect->parameters.Set(QuestEffect::KEY_STR_REWARD_ID, reward);
                event->AddEffect(std::move(effect));
            }
            // The event is moved away here, so everything must be set on it before this line.
            script.AddEvent(std::move(event));
        }
        korv::MemoryStream stream;
        script.Save(stream);
        std::filesystem::create_directories(resources.Path() / "Export");
        // The path is how the screen finds a mission's script. A mission without this file is
        // logged as missing its questEvents and keeps an empty status text.
        korv::WriteAllBytes(resources.File("Export/Level" + std::to_string(missionId) + "_events"), stream.ToArray());
    }

    // Builds a mission button by hand, with the references a prefab would carry. Position is local
    // to the parent, and the roads are measured from it.
    NewMissionButtonUI* Button(engine::GameObject* parent, int32_t missionId, engine::Vector2 position = {}) {
        engine::GameObject* o = Child(w, parent, "Mission" + std::to_string(missionId));
        o->AddComponent<engine::RectTransform>();
        o->transform()->SetLocalPosition({position.x, position.y, 0});
        o->AddComponent<engine::Button>();
        auto* b = o->AddComponent<NewMissionButtonUI>();
        b->_missionId = missionId;
        b->_buttonCanvasGroup = o->AddComponent<engine::CanvasGroup>();
        b->_imagePrimary = Child(w, o, "Primary");
        b->_currentMissionGlow = Child(w, o, "Glow");
        b->_imageFinishedAll = Child(w, o, "FinishedAll");
        b->_imageIncomplited = Child(w, o, "Locked");
        b->_missionButtonTextPanel = Child(w, o, "TextPanel");
        b->_highlights = {Child(w, o, "Highlight")};
        engine::GameObject* name = Child(w, o, "Name");
        b->_missionName = name->AddComponent<engine::Text>();
        // The key is a placeholder that SetText replaces with the mission's own: SetText(2, ...)
        // makes the label read mission_name_2, here "Two".
        name->AddComponent<UILocalize>()->SetKey("mission_name_0");
        b->_missionObectivesStatusLabel = Child(w, o, "Status")->AddComponent<engine::Text>();
        b->_missionObectivesStatusIcon = Child(w, o, "StatusIcon");
        b->_mateMarker = Child(w, o, "MateMarker");
        // The markers start switched off, so one that is on later was switched on by the rewards.
        b->_mateMarker->SetActive(false);
        b->_armorMarker = Child(w, o, "ArmorMarker")->AddComponent<engine::Image>();
        b->_armorMarker->gameObject()->SetActive(false);
        // Picked by the value of the armour reward: value 2 shows "A2".
        b->_armorSprites = {"A0", "A1", "A2"};
        return b;
    }

    // Chapters 0 .. n-1 with their main missions (id, local position); shown at the end.
    void MakeScreen(const std::vector<std::vector<Mission>>& chapterMissions, int randomSlots = 0) {
        root = Child(w, nullptr, "CampaignMap");
        // Kept inactive while its fields are filled. The screen prepares itself when first shown,
        // and by then the prefabs, chapters and panels must be in place.
        root->SetActive(false);
        screen = root->AddComponent<CountingCampaignMap>();
        engine::GameObject* map = Child(w, root, "Map");
        engine::GameObject* listObject = Child(w, root, "Chapters");
        listObject->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 100});
        auto* list = listObject->AddComponent<MissionSelectScrollView>();
        list->content = Child(w, listObject, "Content")->AddComponent<engine::RectTransform>();
        screen->_chaptersScrollView = list;
        screen->_mapScreen = map;
        screen->_chapterBackground = Child(w, root, "Background")->AddComponent<engine::Image>();
        // The prefabs are templates and not children of the screen; the screen makes its copies
        // from them.
        engine::GameObject* cell = w.CreateTemplate("Cell");
        cell->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 80});
        auto* cellComponent = cell->AddComponent<MissionSelectCell>();
        auto* cellButton = cell->AddComponent<GameButtonUI>();
        cellButton->_button = cell->AddComponent<engine::Button>();
        cellComponent->_missionButton = cellButton;
        screen->_cellPrefab = cell;

        engine::GameObject* chapterButton = w.CreateTemplate("ChapterButton");
        auto* chapterButtonUi = chapterButton->AddComponent<GameButtonUI>();
        chapterButtonUi->_button = chapterButton->AddComponent<engine::Button>();
        chapterButtonUi->_buttonText = Child(w, chapterButton, "Text")->AddComponent<engine::Text>();
        screen->_chapterButtonPrefab = chapterButtonUi;
        screen->_chapterButtonsPanel = Child(w, root, "ChapterButtons");
        screen->_chapterButtonsContent = screen->_chapterButtonsPanel->transform();

        engine::GameObject* road = w.CreateTemplate("Road");
        auto* roadRect = road->AddComponent<engine::RectTransform>();
        // The width of 1 is only a start: the screen sets it to the distance between the two
        // missions that the road joins.
        roadRect->SetSizeDelta({1, 6});
        auto* line = road->AddComponent<MapPathLine>();
        line->_rectTransform = roadRect;
        line->_image = road->AddComponent<engine::Image>();
        screen->_pathLineRendererPrefab = line;
        screen->_pathLineRendererContent = Child(w, map, "Roads")->transform();
        screen->_pathLineRendererFilledColor = kFilled;
        screen->_pathLineRendererEmptyColor = kEmpty;
        screen->_deficitEnergyColor = kDeficit;
        screen->_normalEnergyColor = kNormal;

        engine::GameObject* start = Child(w, root, "Start");
        auto* startUi = start->AddComponent<GameButtonUI>();
        startUi->_button = start->AddComponent<engine::Button>();
        startUi->_subtext = Child(w, start, "Cost")->AddComponent<engine::Text>();
        startUi->_subicon = Child(w, start, "CostIcon")->AddComponent<engine::Image>();
        screen->_startButton = startUi;
        screen->_missionDescriptionPanel = Child(w, root, "Description")->AddComponent<MissionDescriptionPanel>();
        earlyOnly = Child(w, root, "EarlyOnly");
        laterOnly = Child(w, root, "LaterOnly");
        // One object for each list: the first is on during the early phase and the second after
        // it, and they swap together.
        screen->_objectsToShowWhileMissionsLocked = {earlyOnly};
        screen->_objectsToHideWhileMissionsLocked = {laterOnly};

        for (size_t i = 0; i < chapterMissions.size(); ++i) {
            engine::GameObject* chapterObject = Child(w, map, "Chapter" + std::to_string(i));
            auto* chapter = chapterObject->AddComponent<ChapterScreen>();
            // Chapters start switched off, so a chapter that is on later was chosen by the screen.
            chapterObject->SetActive(false);
            engine::GameObject* main = Child(w, chapterObject, "Main");
            chapter->_mainMissionsContainer = main->transform();
            chapter->_chapterBackgroundSprite = "Back" + std::to_string(i);
            // The order of the rows becomes the order of the children, and roads join each child
            // to the next. Reordering the rows changes the roads.
            for (const Mission& m : chapterMissions[i]) Button(main, m.id, m.position);
            // Without random slots the container stays unset, so the screen must accept a chapter
            // that has none.
            if (randomSlots > 0) {
                engine::GameObject* random = Child(w, chapterObject, "Random");
                chapter->_randomMissionsContainer = random->transform();
                // A slot has mission id 0 and a neutral name. The screen renames a slot it fills
                // to the mission's id, which is what the test reads.
                for (int k = 0; k < randomSlots; ++k) Button(random, 0)->gameObject()->SetName("Slot" + std::to_string(k));
            }
            chapters.push_back(chapter);
            MissionSelectData data;
            // Counts from 0, while the chapter column of the mission table counts from 1: chapter
            // 1 is index 0.
            data._index = static_cast<int32_t>(i);
            data._chapterScreen = chapter;
            screen->_chaptersData.push_back(data);
        }
        // Shown: prepared and activated once.
        root->SetActive(true);
    }

    // The second argument is the place in the container, not the mission id: MainButton(0, 1) is
    // the second button of the first chapter.
    NewMissionButtonUI* MainButton(size_t chapter, int child) const {
        return chapters[chapter]->MainMissionsContainer()->GetChild(child)->gameObject()->GetComponent<NewMissionButtonUI>();
    }
    std::vector<bool> ChapterButtonsEnabled() const {
        std::vector<bool> out;
        for (const auto& b : screen->ChapterButtons()) out.push_back(b->IsEnabled());
        return out;
    }
    // In road order: colour i belongs to the road between mission buttons i and i + 1.
    std::vector<engine::Color> RoadColors() const {
        std::vector<engine::Color> out;
        for (const auto& p : screen->Paths()) out.push_back(p->Image()->color);
        return out;
    }
};

TEST(NewMissionButtonUI, LooksFollowCompletionAndAvailability) {
    struct Case {
        const char* name;
        bool completed, allCompleted, available;
        // primary, glow, finishedAll, locked, pressable (canvas group and text panel)
        std::vector<bool> shown;
    };
    // The rows pin five rules. Primary shows until the challenges are all done. The glow needs a
    // mission that is available and not completed. The finished image needs both kinds of
    // completion. The lock shows only if the mission is neither completed nor available. A press
    // works if it is either one, so a completed mission stays open even when it is no longer
    // available.
    const std::vector<Case> cases = {
        {"locked", false, false, false, {true, false, false, true, false}},
        {"open, not played", false, false, true, {true, true, false, false, true}},
        {"open without challenges", false, true, true, {false, true, false, false, true}},
        {"played, challenges left", true, false, true, {true, false, false, false, true}},
        {"every challenge done", true, true, true, {false, false, true, false, true}},
        {"done, no longer available", true, true, false, {false, false, true, false, true}},
    };
    CampaignWorld c;
    NewMissionButtonUI* b = c.Button(c.w.CreateGameObject("Parent"), 3);
    // One button goes through the rows in turn, so each Configure must also switch off what the
    // row before switched on.
    for (const Case& k : cases) {
        b->Configure(MissionButtonUI::MissionType::Primary, k.completed, k.allCompleted, true, k.available);
        const std::vector<bool> shown = {Shown(b->_imagePrimary), Shown(b->_currentMissionGlow), Shown(b->_imageFinishedAll),
                                         Shown(b->_imageIncomplited), b->_buttonCanvasGroup->interactable};
        EXPECT_EQ(shown, k.shown) << k.name;
        EXPECT_EQ(b->_buttonCanvasGroup->blocksRaycasts, k.shown[4]) << k.name;
        EXPECT_EQ(Shown(b->_missionButtonTextPanel), k.shown[4]) << k.name;
    }
}

TEST(NewMissionButtonUI, TextsMarkersAndHighlights) {
    CampaignWorld c;
    NewMissionButtonUI* b = c.Button(c.w.CreateGameObject("Parent"), 2);
    // Zero, an empty status and false hide the three parts; the call below must bring them back.
    b->SetText(0, "", false);
    EXPECT_FALSE(b->_missionName->gameObject()->activeSelf());
    EXPECT_FALSE(b->_missionObectivesStatusLabel->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(b->_missionObectivesStatusIcon));
    b->SetText(2, "1/3", true);
    EXPECT_EQ(b->_missionName->text(), "Two");
    EXPECT_EQ(b->_missionObectivesStatusLabel->text(), "1/3");
    EXPECT_TRUE(Shown(b->_missionObectivesStatusIcon));

    RewardItemData armor, mate, credits;
    armor.type = RewardType::Armor;
    armor.value = 2;
    mate.type = RewardType::Mate;
    credits.type = RewardType::Credits;
    // The credits come first in the list and have no marker, so the search mustn't stop at the
    // first reward.
    b->ToggleAdditionalRewardsMarker({credits, armor}, true);
    EXPECT_TRUE(b->_armorMarker->gameObject()->activeSelf());
    EXPECT_EQ(b->_armorMarker->sprite, "A2");
    EXPECT_FALSE(Shown(b->_mateMarker));
    b->ToggleAdditionalRewardsMarker({mate}, true);
    EXPECT_TRUE(Shown(b->_mateMarker));
    b->ToggleHighlights(true);
    EXPECT_TRUE(Shown(b->_highlights[0]));
    b->ToggleHighlights(false);
    EXPECT_FALSE(Shown(b->_highlights[0]));
}

TEST(MissionsMapWithDescriptionScreenUI, ANewAccountOpensOnChapterOneAndCannotGoBack) {
    CampaignWorld c;
    // No mission waits for a challenge: the campaign chain is empty.
    c.AddMissions({{1, 1, 0, {101}}, {2, 2, 0, {201}}});
    c.MakeScreen({{{1, 1, 0}}, {{2, 2, 0}}});
    // With an empty chain no mission is found, and the chapter falls back to 1, which is index 0
    // in the lines below.
    EXPECT_EQ(c.screen->LastAvailableMissionId(), 0);
    EXPECT_EQ(c.screen->LastAvailableChapter(), 1);
    EXPECT_EQ(c.screen->CurrentChapterIndex(), 0);
    EXPECT_TRUE(c.chapters[0]->gameObject()->activeSelf());
    EXPECT_FALSE(c.chapters[1]->gameObject()->activeSelf());
    ASSERT_EQ(c.screen->ChapterButtons().size(), 2u);
    EXPECT_EQ(c.screen->ChapterButtons()[0]->_buttonText->text(), "I");
    EXPECT_EQ(c.screen->ChapterButtons()[1]->_buttonText->text(), "II");
    // Chapter II is above the last available chapter, 1, so its button is made but disabled.
    EXPECT_EQ(c.ChapterButtonsEnabled(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(c.screen->ChapterButtons()[0]->IsHighlight());
    EXPECT_TRUE(c.earlyOnly->activeSelf());
    EXPECT_FALSE(c.laterOnly->activeSelf());
    // During the early phase the press is swallowed: no close request is counted.
    c.screen->OnBackClick();
    EXPECT_EQ(c.screen->closes, 0);

    // Once the early phase is over the objects swap and back closes the screen.
    c.Complete(GameParameters::deckLimitRewardSecondChallenge);
    // Called by hand, without closing the screen first, to make it read the account again.
    c.screen->OnActivated();
    EXPECT_FALSE(c.earlyOnly->activeSelf());
    EXPECT_TRUE(c.laterOnly->activeSelf());
    c.screen->OnBackClick();
    EXPECT_EQ(c.screen->closes, 1);
    // The chapter buttons were made anew: two, not four.
    c.w.Step(0.02f);
    // The replaced buttons are gone from the panel only after a frame, hence the step before the
    // count.
    EXPECT_EQ(c.screen->_chapterButtonsContent->childCount(), 2);

    // A locked chapter's button tells so.
    c.screen->ChapterButtons()[1]->Button()->onClick.Invoke();
    // IsEnabled is false for this button, yet its click still arrives: that is how the player gets
    // an explanation.
    ASSERT_TRUE(MessageBox::IsShowing());
    EXPECT_EQ(MessageBox::Instance()->_textLabel->text(), "unavailable_chapter_message");
}

TEST(MissionsMapWithDescriptionScreenUI, RoadsAreFilledUpToTheMissionInFocus) {
    CampaignWorld c;
    // Each mission waits for the challenge of the one before it. The positions make three roads
    // that are easy to work out: from (0, 0) to (30, 40), down to (30, 0), and back left to (0,
    // 0).
    const std::vector<Mission> chapter = {{1, 1, 0, {101}, {0, 0}}, {2, 1, 101, {201}, {30, 40}},
                                          {3, 1, 201, {301}, {30, 0}}, {4, 1, 301, {401}, {0, 0}}};
    c.AddMissions(chapter);
    c.AddMissions({{5, 2, 401, {501}}});
    // Opens mission 2. Mission 3 still waits for 201, so the focus goes no further.
    c.Complete(101);
    c.MakeScreen({chapter, {{5, 2, 401}}});
    // The focus is mission 2, the second button: road 1 filled, the rest empty.
    ASSERT_NE(c.screen->LastActiveMission(), nullptr);
    EXPECT_EQ(c.screen->LastActiveMission()->MissionID(), 2);
    EXPECT_EQ(c.screen->ChosenMission(), 2);
    // The focus is at child index 1, so only road 0, which leads to it, is filled.
    EXPECT_EQ(c.RoadColors(), (std::vector<engine::Color>{kFilled, kEmpty, kEmpty}));
    const auto& paths = c.screen->Paths();
    ASSERT_EQ(paths.size(), 3u);
    // A road sits at its first mission; its width and its angle take it to the second.
    EXPECT_EQ(paths[0]->transform()->localPosition(), engine::Vector3(0, 0, 0));
    // The sides are 30 and 40, so the length is the root of 900 + 1600, which is 50.
    EXPECT_NEAR(paths[0]->RectTransform()->rect().width, 50, 1e-3);
    // About 53.13 degrees, measured from the direction to the right.
    EXPECT_NEAR(paths[0]->transform()->localEulerAngles().z, std::atan2(40.0f, 30.0f) * 180 / 3.14159265f, 1e-2);
    EXPECT_EQ(paths[1]->transform()->localPosition(), engine::Vector3(30, 40, 0));
    // From (30, 40) to (30, 0): x doesn't change, so the length is the 40 in y.
    EXPECT_NEAR(paths[1]->RectTransform()->rect().width, 40, 1e-3);
    // Downwards: a negative angle (kept as 270 degrees).
    EXPECT_NEAR(paths[1]->transform()->localEulerAngles().z, 270, 1e-2);
    // From (30, 0) to (0, 0), straight to the left.
    EXPECT_NEAR(paths[2]->transform()->localEulerAngles().z, 180, 1e-2);
    // Mission 2 is highlighted; the focus on the first button leaves every road empty.
    EXPECT_TRUE(Shown(c.MainButton(0, 1)->_highlights[0]));
    EXPECT_FALSE(Shown(c.MainButton(0, 0)->_highlights[0]));
    c.account.completedChallengesData.clear();
    // Works out the focus again from the account, now empty: mission 1 at index 0, with no road
    // leading up to it.
    c.screen->ActivateChapterOnMap(0);
    EXPECT_EQ(c.screen->LastActiveMission()->MissionID(), 1);
    EXPECT_EQ(c.RoadColors(), (std::vector<engine::Color>{kEmpty, kEmpty, kEmpty}));
    c.w.Step(0.02f);
    // Three and not six: the roads of the first drawing were removed during the step.
    EXPECT_EQ(c.screen->_pathLineRendererContent->childCount(), 3);
}

TEST(MissionsMapWithDescriptionScreenUI, AOneMissionChapterHasNoRoadsAndKeepsTheFocus) {
    CampaignWorld c;
    const std::vector<Mission> first = {{1, 1, 0, {101}, {0, 0}}, {2, 1, 101, {201}, {10, 0}}};
    c.AddMissions(first);
    // Mission 3 waits for 201, which isn't completed in this test, so its chapter can be displayed
    // but has nothing to play.
    c.AddMissions({{3, 2, 201, {301}}});
    c.Complete(101);
    c.MakeScreen({first, {{3, 2, 201}}});
    ASSERT_EQ(c.screen->Paths().size(), 1u);
    c.screen->ActivateChapterOnMap(1);
    // Roads need two neighbours; a chapter with one button has none, and the road of the chapter
    // before must go too.
    EXPECT_TRUE(c.screen->Paths().empty());
    c.w.Step(0.02f);
    EXPECT_EQ(c.screen->_pathLineRendererContent->childCount(), 0);
    // Chapter II has no available mission: the focus stays on mission 2.
    EXPECT_EQ(c.screen->LastActiveMission()->MissionID(), 2);
    // Showing a chapter and having the focus are separate: chapter II is on the map while the
    // chosen mission belongs to chapter I.
    EXPECT_TRUE(c.chapters[1]->gameObject()->activeSelf());
    EXPECT_EQ(c.screen->_chapterBackground->sprite, "Back1");
    // A chapter index without a record is logged and changes nothing shown.
    ::CapturingLogSink log;
    c.screen->ActivateChapterOnMap(7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CampaignMap: there's no chapter with index 7"));
}

TEST(MissionsMapWithDescriptionScreenUI, TheCostTextAndTheEnergyCheck) {
    struct Case {
        int32_t energy;
        bool deficit;
    };
    // The cost is 5, so the rows are one below, exactly equal and well above. Equal is enough:
    // only 4 is a deficit.
    for (const Case& k : std::vector<Case>{{4, true}, {5, false}, {9, false}}) {
        // A new world for each row, because the message box and the energy listeners would
        // otherwise carry over.
        CampaignWorld c;
        c.account.cash = {0, 0, k.energy, 0, 0};
        c.AddMissions({{1, 1, 0, {101}, {}, 5}});
        c.MakeScreen({{{1, 1, 0}}});
        ASSERT_EQ(c.screen->ChosenMission(), 1);
        // The bytes are the UTF-8 forms of U+00AC and a no-break space. The "5" is a literal of
        // its own, since a hex escape takes in as many hex digits as follow and would swallow it.
        EXPECT_EQ(c.screen->_startButton->_subtext->text(), "\xC2\xAC\xC2\xA0" "5") << k.energy;
        EXPECT_EQ(c.screen->_startButton->_subtext->color, k.deficit ? kDeficit : kNormal) << k.energy;
        EXPECT_EQ(c.screen->_startButton->_subicon->color, k.deficit ? kDeficit : kNormal) << k.energy;
        c.screen->_startButton->Button()->onClick.Invoke();
        // A deficit press opens the message instead of starting; with enough energy no message
        // appears.
        EXPECT_EQ(MessageBox::IsShowing(), k.deficit) << k.energy;
        if (k.deficit) {
            EXPECT_EQ(MessageBox::Instance()->_textLabel->text(), "error_not_enough_energy");
        }
        // The screen listens to the energy manager while shown.
        ASSERT_EQ(c.controllers.energyListeners.size(), 1u);
        // The colour follows the amount passed in, not the account: even the row with 9 energy
        // turns to the deficit colour.
        c.screen->OnEnergyChanged(0);
        EXPECT_EQ(c.screen->_startButton->_subtext->color, kDeficit);
        // Both halves of closing are called, in this order. After them the screen no longer
        // listens, has no chosen mission and has switched off the glow.
        c.screen->BeginDeactivation();
        c.screen->OnDeactivated();
        EXPECT_TRUE(c.controllers.energyListeners.empty());
        EXPECT_EQ(c.screen->ChosenMission(), 0);
        EXPECT_FALSE(Shown(c.MainButton(0, 0)->_currentMissionGlow));
    }
}

TEST(MissionsMapWithDescriptionScreenUI, ButtonsGetObjectivesCountsAndMarkersOnce) {
    CampaignWorld c;
    c.AddMissions({{1, 1, 0, {101, 102, 103}}, {2, 1, 103, {201}}});
    // Two rows with the same reward_name and reward_id make one group, so the single effect in the
    // script brings both an armour and a mate.
    korv::testing::FillTable<RewardsDB>(
        {korv::testing::RowOf<RewardItemData>({{"id", 1}, {"reward_name", std::string("win")}, {"reward_id", 10},
                                                {"type", static_cast<int32_t>(RewardType::Armor)}, {"value", 1}}),
         korv::testing::RowOf<RewardItemData>({{"id", 2}, {"reward_name", std::string("win")}, {"reward_id", 10},
                                                {"type", static_cast<int32_t>(RewardType::Mate)}, {"value", 3}})});
    // Only mission 1 gets a script; mission 2 goes without on purpose, to reach the logged case
    // below.
    c.AddScript(1, {101, 102, 103}, "win");
    c.Complete(101);
    c.Complete(103);
    ::CapturingLogSink log;
    // The log sink is in place before this call because the missing script is reported while the
    // screen prepares.
    c.MakeScreen({{{1, 1, 0}, {2, 1, 103}}});
    NewMissionButtonUI* one = c.MainButton(0, 0);
    // 101 and 103 are done, 102 isn't: two of three. The count needn't follow the order of the
    // challenges.
    EXPECT_EQ(one->_missionObectivesStatusLabel->text(), "2/3");
    EXPECT_TRUE(one->_armorMarker->gameObject()->activeSelf());
    // The armour row's value is 1, which picks the second sprite.
    EXPECT_EQ(one->_armorMarker->sprite, "A1");
    EXPECT_TRUE(Shown(one->_mateMarker));
    EXPECT_EQ(c.screen->MissionButtonById(1), one);
    // Mission 2 has no script: logged, no text.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CampaignMap: Missing questEvents for mission: Level2"));
    EXPECT_EQ(c.MainButton(0, 1)->_missionObectivesStatusLabel->text(), "");
    // Texts are set at preparation only.
    c.Complete(102);
    // With 102 the mission would stand at 3/3, but activation leaves the text from preparation
    // alone.
    c.screen->OnActivated();
    EXPECT_EQ(one->_missionObectivesStatusLabel->text(), "2/3");
    // A press on a mission button puts it in focus.
    one->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(c.screen->ChosenMission(), 1);
    EXPECT_TRUE(Shown(one->_highlights[0]));
    EXPECT_FALSE(Shown(c.MainButton(0, 1)->_highlights[0]));
}

TEST(MissionsMapWithDescriptionScreenUI, RandomMissionsTakeStoredOrDrawnSlots) {
    CampaignWorld c;
    // Missions 8 and 9 are in the table but not among the chapter's main buttons; they can appear
    // only through the random slots.
    c.AddMissions({{1, 1, 0, {101}}, {8, 1, 0, {}}, {9, 1, 0, {}}});
    c.account.randomMissions = {8, 9};
    // One draw for each random mission, in the account's order: 2 puts mission 8 into slot 2, then
    // 0 puts mission 9 into slot 0.
    korv::ScriptedRandom draws{2, 0};
    // Swapped before the screen is made, since the slots are drawn when it is first shown. The
    // earlier source is put back at the end because this one is a local.
    korv::IRandomSource* previous = GameUtilsCore::SetRandomSource(&draws);
    c.MakeScreen({{{1, 1, 0}}}, 3);
    engine::Transform* slots = c.chapters[0]->RandomMissionsContainer();
    EXPECT_EQ(slots->GetChild(2)->gameObject()->name(), "8");
    EXPECT_TRUE(slots->GetChild(2)->gameObject()->activeSelf());
    EXPECT_EQ(slots->GetChild(0)->gameObject()->name(), "9");
    // Two missions for three slots: the one left over is hidden.
    EXPECT_FALSE(slots->GetChild(1)->gameObject()->activeSelf());
    // The stored slots are what a later visit reads instead of drawing again.
    EXPECT_EQ(c.preferences.GetString(RandomMissionSlots::PREFERENCE_KEY, ""), "2:-1");
    // A later visit draws nothing and keeps the slots.
    c.screen->OnActivated();
    EXPECT_EQ(slots->GetChild(2)->gameObject()->name(), "8");
    EXPECT_EQ(slots->GetChild(0)->gameObject()->name(), "9");
    // The first showing used both scripted values, so the second one had none left to draw from.
    EXPECT_EQ(draws.Remaining(), 0u);
    GameUtilsCore::SetRandomSource(previous);
}

}  // namespace korvane_campaign_map_test

namespace korvane_campaign_map_test {

// Makes the screen with the hand-built templates first, then swaps in the sample's prefabs and
// activates it again, so the checks read copies of the prefabs.
TEST(MissionsMapWithDescriptionScreenUI, TheSampleTemplatesMakeTheChapterButtonsAndRoads) {
    CampaignWorld c;
    const std::vector<Mission> chapter = {{1, 1, 0, {101}, {0, 0}}, {2, 1, 101, {201}, {120, 0}}};
    c.AddMissions(chapter);
    c.Complete(101);
    // The second chapter has no missions; it is there only to get a second chapter button.
    c.MakeScreen({chapter, {}});
    {
        // Holds for this block only: the prefabs load from the sample content, then the resource
        // folder is again the test's own, where scripts are looked for.
        korv::Files::ScopedFolders sample{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources",
                                          c.resources.Path().string()};
        const auto* road = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Lobby/MapPathLine");
        const auto* button = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Lobby/MapChapterButton");
        ASSERT_NE(road, nullptr);
        ASSERT_NE(button, nullptr);
        // Load hands out a const object while the screen's field takes a plain pointer, hence the
        // cast. The screen copies the prefab and the test doesn't change it.
        c.screen->_pathLineRendererPrefab = const_cast<MapPathLine*>(road->GetComponent<MapPathLine>());
        c.screen->_chapterButtonPrefab = const_cast<GameButtonUI*>(button->GetComponent<GameButtonUI>());
    }
    // Replaces the chapter buttons and the road made from the earlier templates.
    c.screen->OnActivated();
    ASSERT_EQ(c.screen->ChapterButtons().size(), 2u);
    GameButtonUI* second = c.screen->ChapterButtons()[1].get();
    EXPECT_EQ(second->_buttonText->text(), "II");
    EXPECT_FALSE(second->IsEnabled());
    // Found by the name of the child, so renaming it in the prefab breaks this line.
    EXPECT_TRUE(second->transform()->Find("Locked")->gameObject()->activeSelf());
    EXPECT_TRUE(c.screen->ChapterButtons()[0]->transform()->Find("Highlight")->gameObject()->activeSelf());
    ASSERT_EQ(c.screen->Paths().size(), 1u);
    // The missions lie at (0, 0) and (120, 0), so the road is 120 long; with 101 done it leads to
    // the mission in focus and is filled.
    EXPECT_NEAR(c.screen->Paths()[0]->RectTransform()->rect().width, 120, 1e-3);
    EXPECT_EQ(c.screen->Paths()[0]->Image()->color, kFilled);
}

}  // namespace korvane_campaign_map_test

namespace korvane_campaign_map_test {

// The sample lobby's campaign map: wired to the lobby, and on its first showing
// chapter I (its cell, the only one) with mission 1 in focus, its road and its cost.
TEST(MissionsMapWithDescriptionScreenUI, TheSampleLobbysMapOpensOnMissionOne) {
    CampaignWorld c;
    // Scripts from the test's folder, templates from the shipped resources.
    korv::Files::SetResourceFallbacks({std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources"});
    // Mission 2 waits for 101, which the account lacks, so the map must open on mission 1.
    c.AddMissions({{1, 1, 0, {101, 102}, {}, 5}, {2, 1, 101, {201}, {}, 5}});
    korv::testing::FillTable<RewardsDB>(
        {korv::testing::RowOf<RewardItemData>({{"id", 1}, {"reward_name", std::string("win")}, {"reward_id", 10},
                                                {"type", static_cast<int32_t>(RewardType::Credits)}, {"value", 150}}),
         korv::testing::RowOf<RewardItemData>({{"id", 2}, {"reward_name", std::string("win")}, {"reward_id", 10},
                                                {"type", static_cast<int32_t>(RewardType::Mate)}, {"value", 4}})});
    // Written before the map is first shown, because the texts and objectives are read at that
    // moment. Both events get a text, as the picture at the end shows them.
    c.AddScript(1, {101, 102}, "win", {"message_clear_area", "message_reinforcements"});
    // The sample's English texts.
    korv::test::UseSampleEnglishTexts();
    // Set before the scene loads, and the size at which the picture is drawn and compared.
    engine::Screen::SetResolution(1280, 720);
    ASSERT_NO_THROW(korv::test::LoadSampleLobbyScene(c.w.sceneManager()));
    engine::Transform* placed = korv::test::SampleLobbyScreen("CampaignMapScreen");
    engine::GameObject* map = placed ? placed->gameObject() : nullptr;
    // Looked up by type, apart from the map, so that the check below proves the lobby's own
    // reference leads to this very screen.
    const auto* lobby = c.w.FindObjectOfType<korv::client::LobbyUI>();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(lobby, nullptr);
    auto* screen = map->GetComponent<MissionsMapWithDescriptionScreenUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(lobby->_screenMissionsMap.get(), screen);
    EXPECT_FALSE(map->activeSelf()) << "waits hidden";
    ASSERT_NE(screen->_pathLineRendererPrefab.get(), nullptr);
    // One chapter: its cell shows it, with no chapter buttons to switch between.
    EXPECT_EQ(screen->_chapterButtonPrefab.get(), nullptr);
    ASSERT_NE(screen->_cellPrefab.get(), nullptr);

    // Being switched on is all the screen needs: it prepares itself, picks the chapter and sets
    // the focus within this call.
    map->SetActive(true);
    EXPECT_EQ(screen->CurrentChapterIndex(), 0);
    EXPECT_EQ(screen->ChosenMission(), 1);
    EXPECT_EQ(screen->_startButton->_subtext->text(), "\xC2\xAC\xC2\xA0" "5");
    EXPECT_TRUE(screen->ChapterButtons().empty());
    // Two missions in the chapter, so one road, even though mission 2 is still locked.
    EXPECT_EQ(screen->Paths().size(), 1u);
    NewMissionButtonUI* first = screen->MissionButtonById(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(first->_highlights[0]));
    EXPECT_FALSE(Shown(screen->MissionButtonById(2)->_highlights[0]));

    ASSERT_EQ(screen->_missionDescriptionPanel->Objectives().size(), 2u);
    // The group also holds credits, but they aren't counted as an additional reward.
    EXPECT_EQ(screen->_missionDescriptionPanel->AdditionalRewards().size(), 1u) << "the mate";
    // Neither 101 nor 102 is completed.
    EXPECT_EQ(first->_missionObectivesStatusLabel->text(), "0/2");

    // The map on mission 1, as the player sees it.
    c.w.Step(1.0f / 60);
    c.w.Step(1.0f / 60);
    // Compares a whole drawn frame with the stored picture, so a change to the sample's layout,
    // texts or templates can fail here while the checks above still pass.
    EXPECT_TRUE(korv::engine::test::MatchesPicture(engine::RenderFrame(c.w), "campaign_map_mission1",
                                                   std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/pictures"));
    engine::Screen::SetResolution(1280, 720);
    // The fallbacks are shared by the process and no scoped object undoes them, so they are
    // emptied by hand.
    korv::Files::SetResourceFallbacks({});
}

}  // namespace korvane_campaign_map_test
