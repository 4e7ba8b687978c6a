// The missions map: mission button looks, the chapter cells and the chapter it opens on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/GameUtilsCore.h"
#include "core/Preferences.h"
#include "core/RandomSource.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/MissionsDB.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "lobby/MissionButtonUI.h"
#include "lobby/MissionsMapScreenUI.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/TableFiles.h"
#include "ui/GameButtonUI.h"

namespace korvane_missions_map_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::ChallengeData;
using KorvaneServer::GameData::ChallengesDB;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameData::MissionsDB;

// Tests fill this by position, so the order of the fields matters. A required challenge of 0 means
// the mission needs none, and the challenges listed are the mission's own.
struct MissionRow {
    int32_t id, chapter, requiredChallenge;
    bool main, key;
    std::vector<int32_t> challenges;
};

engine::GameObject* ChildOf(engine::World& w, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = w.CreateGameObject(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    return o;
}

// As members are built in order, the account must stay above its provider and the preferences
// above their scope. Missions, completed challenges, random missions and the random source have to
// be set before MakeScreen, because that already shows the screen once. The chapter pointers are
// plain ones to components of this world and are not to be used after it.
struct MapWorld {
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    bool registered = [] {
        // The cells are copies of a template: their types are registered.
        RegisterClientTypes();
        return true;
    }();
    korv::testing::ClearedTables cleared{&MissionsDB::Instance(), &ChallengesDB::Instance()};
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    // Each world starts with empty preferences, so slots drawn in one test are not found by
    // another.
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    MissionsMapScreenUI* screen = nullptr;
    engine::GameObject* map = nullptr;
    std::vector<ChapterScreen*> chapters;

    void AddMissions(const std::vector<MissionRow>& rows) {
        for (const MissionRow& r : rows) {
            MissionsDB::Instance().AddItem(korv::testing::RowOf<MissionData>(
                {{"id", r.id}, {"chapter", r.chapter}, {"required_challenge", r.requiredChallenge},
                 {"is_main_mission", r.main}, {"is_key_mission", r.key}, {"mission_type", 1}}));
            // The challenge points back to its mission through scene_id. A mission with an empty
            // list gets no row here and so never counts as completed.
            for (int32_t c : r.challenges)
                ChallengesDB::Instance().AddItem(korv::testing::RowOf<ChallengeData>({{"id", c}, {"scene_id", r.id}}));
        }
    }
    // The provider holds the account's address, so a challenge added here is seen without
    // registering the account again.
    void Complete(int32_t challenge) { account.completedChallengesData.push_back({challenge, {}, 0}); }

    MissionButtonUI* MissionButton(engine::GameObject* parent, int32_t missionId) {
        engine::GameObject* o = ChildOf(w, parent, "Mission" + std::to_string(missionId));
        auto* button = o->AddComponent<MissionButtonUI>();
        button->_missionId = missionId;
        button->_buttonCanvasGroup = o->AddComponent<engine::CanvasGroup>();
        // The alpha expected of an unavailable button in the looks test; change both together.
        button->_deactivatedAlpha = 0.4f;
        // Each pair names an image field by member pointer and the child object made for it. All
        // six children start switched off, so an image that shows later was switched on by
        // Configure.
        for (auto [field, name] : std::vector<std::pair<engine::Ref<engine::GameObject> MissionButtonUI::*, const char*>>{
                 {&MissionButtonUI::_imageKey, "Key"},
                 {&MissionButtonUI::_imagePrimary, "Primary"},
                 {&MissionButtonUI::_imageOptional, "Optional"},
                 {&MissionButtonUI::_imageFinished, "Finished"},
                 {&MissionButtonUI::_imageFinishedAll, "FinishedAll"},
                 {&MissionButtonUI::_currentMissionGlow, "Glow"}})
            (button->*field = ChildOf(w, o, name))->SetActive(false);
        return button;
    }

    // Chapters 0 .. count-1, each with the main missions given; the screen is
    // shown (prepared and activated once) at the end. Cells from the template
    // given, else from one made here.
    void MakeScreen(const std::vector<std::vector<int32_t>>& chapterMissions, const engine::GameObject* cellTemplate = nullptr,
                    int randomSlots = 0) {
        engine::GameObject* root = ChildOf(w, nullptr, "MissionsMap");
        // The tree stays inactive while it is built and is switched on at the end, so the screen
        // becomes active with its fields already set.
        root->SetActive(false);
        screen = root->AddComponent<MissionsMapScreenUI>();
        map = ChildOf(w, root, "Map");
        engine::GameObject* listObject = ChildOf(w, root, "Chapters");
        // The list is three cell widths wide, as the cell made below is 100.
        listObject->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 100});
        engine::GameObject* content = ChildOf(w, listObject, "Content");
        auto* list = listObject->AddComponent<MissionSelectScrollView>();
        list->content = content->AddComponent<engine::RectTransform>();
        screen->_chaptersScrollView = list;
        screen->_mapScreen = map;
        screen->_chapterUnavailable = ChildOf(w, root, "Unavailable");
        screen->_chapterBackground = ChildOf(w, root, "Background")->AddComponent<engine::Image>();

        // This cell is built even when a test passes its own template; the choice is made where
        // the prefab is set.
        engine::GameObject* cell = w.CreateTemplate("Cell");
        cell->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 80});
        auto* cellComponent = cell->AddComponent<MissionSelectCell>();
        cellComponent->_missionImage = cell->AddComponent<engine::Image>();
        // CellsEnabled reads the lock state through this wrapper, so the cell needs both the
        // wrapper and the engine button behind it.
        auto* button = cell->AddComponent<GameButtonUI>();
        button->_button = cell->AddComponent<engine::Button>();
        cellComponent->_missionButton = button;
        // The field takes a non-const object while a loaded resource is const, hence the cast. A
        // null template silently selects the cell made here.
        screen->_cellPrefab = cellTemplate ? const_cast<engine::GameObject*>(cellTemplate) : cell;

        for (size_t i = 0; i < chapterMissions.size(); ++i) {
            engine::GameObject* chapterObject = ChildOf(w, map, "Chapter" + std::to_string(i));
            auto* chapter = chapterObject->AddComponent<ChapterScreen>();
            // Chapters start hidden, so one found active was opened by the screen.
            chapterObject->SetActive(false);
            engine::GameObject* main = ChildOf(w, chapterObject, "Main");
            chapter->_mainMissionsContainer = main->transform();
            chapter->_chapterBackgroundSprite = "Chapter" + std::to_string(i) + "Back";
            // The buttons become children in the order of the ids, which lets a test find them by
            // position: {1, 5} puts mission 5 at child 1.
            for (int32_t id : chapterMissions[i]) MissionButton(main, id);
            // Without slots the chapter's random container stays unset.
            if (randomSlots > 0) {
                engine::GameObject* random = ChildOf(w, chapterObject, "Random");
                chapter->_randomMissionsContainer = random->transform();
                // Slots start with mission 0, which has no row in the table. Their names Slot0,
                // Slot1 and so on differ from a mission id, so the random test can tell a slot
                // that was taken from one merely left visible.
                for (int k = 0; k < randomSlots; ++k) MissionButton(random, 0)->gameObject()->SetName("Slot" + std::to_string(k));
            }
            chapters.push_back(chapter);
            MissionSelectData data;
            // Records count from 0 while the missions table counts chapters from 1, so index 2
            // belongs to chapter 3.
            data._index = static_cast<int32_t>(i);
            data._mapScreenShot = "Shot" + std::to_string(i);
            data._chapterScreen = chapter;
            screen->_chaptersData.push_back(data);
        }
        root->SetActive(true);
        screen->CheckPrepared();
    }
    // Reads the chapter from the data of each cell in list order, so a wrong order, a doubled cell
    // or a leftover one shows up in the result.
    std::vector<int32_t> CellChapters() const {
        std::vector<int32_t> indices;
        for (const auto& item : screen->_chaptersScrollView->items())
            indices.push_back(MissionSelectScrollView::CellOf(item.get())->Data.ChapterIndex());
        return indices;
    }
    // Follows the same order as CellChapters, so the two results can be compared place by place.
    std::vector<bool> CellsEnabled() const {
        std::vector<bool> enabled;
        for (const auto& item : screen->_chaptersScrollView->items())
            enabled.push_back(MissionSelectScrollView::CellOf(item.get())->MissionButton()->IsEnabled());
        return enabled;
    }
};

// An unset or destroyed reference counts as not shown. Only the object's own flag is read, so a
// hidden parent makes no difference.
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

TEST(MissionButtonUI, LooksFollowTypeCompletionAndAvailability) {
    struct Case {
        const char* name;
        MissionButtonUI::MissionType type;
        bool completed, allCompleted, available;
        // optional, primary, glow, key, finished, finishedAll
        std::vector<bool> shown;
        float alpha;
    };
    using T = MissionButtonUI::MissionType;
    // The first two cases pass allCompleted as true with completed false and expect neither
    // finished image: the second flag counts only together with the first. The glow replaces the
    // primary image for a main mission that is open and not completed.
    const std::vector<Case> cases = {
        {"an open main mission glows", T::Primary, false, true, true, {false, false, true, false, false, false}, 1},
        {"a locked main mission", T::Primary, false, true, false, {false, true, false, false, false, false}, 0.4f},
        {"a main mission with some challenges done", T::Primary, true, false, true, {false, true, false, false, true, false}, 1},
        {"a main mission done whole", T::Primary, true, true, true, {false, true, false, false, false, true}, 1},
        {"an optional mission", T::Optional, false, false, true, {true, false, false, false, false, false}, 1},
        {"a key mission", T::Key, false, false, false, {false, false, false, true, false, false}, 0.4f},
    };
    MapWorld m;
    // One button goes through all the cases, so Configure must also switch off what the case
    // before switched on, such as the glow of the first case. Mission 5 has no row here; the looks
    // come from the arguments alone.
    MissionButtonUI* b = m.MissionButton(m.w.CreateGameObject("Parent"), 5);
    for (const Case& c : cases) {
        b->Configure(c.type, c.completed, c.allCompleted, true, c.available);
        const std::vector<bool> shown = {Shown(b->_imageOptional), Shown(b->_imagePrimary),  Shown(b->_currentMissionGlow),
                                         Shown(b->_imageKey),      Shown(b->_imageFinished), Shown(b->_imageFinishedAll)};
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_FLOAT_EQ(b->_buttonCanvasGroup->alpha, c.alpha) << c.name;
        // Input follows availability and not completion: a finished mission can still be pressed,
        // while a locked one neither reacts nor blocks the pointer.
        EXPECT_EQ(b->_buttonCanvasGroup->interactable, c.available) << c.name;
        EXPECT_EQ(b->_buttonCanvasGroup->blocksRaycasts, c.available) << c.name;
    }
}

TEST(MissionButtonUI, TheAccountDecidesCompletionAndAKeyMissionWithAChallengeDoneHides) {
    MapWorld m;
    m.AddMissions({{1, 1, 0, true, false, {}},
                   {2, 1, 0, true, false, {21, 22}},
                   {3, 1, 0, false, true, {31}},
                   {4, 1, 99, true, false, {41}}});
    // One of mission 2's two challenges, so it shows as finished but not as finished whole.
    // Challenge 99, which mission 4 requires, stays undone: that button is unavailable but remains
    // visible.
    m.Complete(21);
    m.Complete(31);
    engine::GameObject* parent = m.w.CreateGameObject("Parent");
    struct Case {
        int32_t mission;
        bool available, active, finished, finishedAll;
    };
    // Mission 1 has no challenges: not completed, so neither finished image shows.
    for (const Case& c : std::vector<Case>{{1, true, true, false, false},
                                           {2, true, true, true, false},
                                           {3, false, false, false, false},
                                           {4, false, true, false, false},
                                           {0, false, false, false, false}}) {
        MissionButtonUI* b = m.MissionButton(parent, c.mission);
        // This overload works the flags out from the account and the tables, and its result is the
        // availability. A hidden key mission therefore reports false as well.
        EXPECT_EQ(b->Configure(m.account, c.mission, true), c.available) << c.mission;
        EXPECT_EQ(b->gameObject()->activeSelf(), c.active) << c.mission;
        EXPECT_EQ(Shown(b->_imageFinished), c.finished) << c.mission;
        EXPECT_EQ(Shown(b->_imageFinishedAll), c.finishedAll) << c.mission;
    }
}

TEST(MissionsMapScreenUI, OpensOnTheLastAvailableChapterWithOneCellPerRecord) {
    MapWorld m;
    // A chain over four chapters; the account has opened chapters 1 to 3.
    m.AddMissions({{1, 1, 0, true, false, {101}},
                   {2, 2, 101, true, false, {201}},
                   {3, 3, 201, true, false, {301}},
                   {4, 4, 301, true, false, {401}}});
    // Challenge 101 opens chapter 2 and 201 opens chapter 3. Chapter 4 needs 301, which is not
    // done, so its cell is there but disabled.
    m.Complete(101);
    m.Complete(201);
    m.MakeScreen({{1}, {2}, {3}, {4}});
    // MakeScreen has already shown the screen once, so both rounds are repeat visits. They must
    // neither add the cells again nor move the focus.
    for (int visit = 0; visit < 2; ++visit) {
        m.screen->OnActivated();
        EXPECT_EQ(m.CellChapters(), (std::vector<int32_t>{0, 1, 2, 3})) << "visit " << visit;
        EXPECT_EQ(m.CellsEnabled(), (std::vector<bool>{true, true, true, false})) << "visit " << visit;
        // This number counts from 1 and the current index below from 0, so 3 and 2 mean the same
        // chapter.
        EXPECT_EQ(m.screen->LastAvailableChapter(), 3);
        EXPECT_EQ(m.screen->CurrentChapterIndex(), 2) << "visit " << visit;
        ASSERT_NE(m.screen->CurrentChapterCell(), nullptr);
        EXPECT_EQ(m.screen->CurrentChapterCell()->Data.ChapterIndex(), 2);
        // The list and the screen each keep a current cell, and the two must agree after opening.
        EXPECT_EQ(m.screen->_chaptersScrollView->CurrentItem(), m.screen->CurrentChapterCell()->RectTransform());
        for (size_t i = 0; i < m.chapters.size(); ++i)
            EXPECT_EQ(m.chapters[i]->gameObject()->activeSelf(), i == 2) << "visit " << visit << " chapter " << i;
        EXPECT_EQ(m.screen->_chapterBackground->sprite, "Chapter2Back");
        ASSERT_NE(m.screen->LastActiveMission(), nullptr);
        // Mission 3 is the one main mission of the open chapter, and its challenge 301 is still
        // undone.
        EXPECT_EQ(m.screen->LastActiveMission()->MissionID(), 3);
    }
    // A locked chapter shows the notice and no map.
    m.screen->ActivateChapter(MissionSelectScrollView::CellOf(m.screen->_chaptersScrollView->items()[3].get()));
    EXPECT_TRUE(m.screen->_chapterUnavailable->activeSelf());
    EXPECT_FALSE(m.chapters[3]->gameObject()->activeSelf());
    // The chapter that was open has to close too, or its map would stay visible beside the notice.
    EXPECT_FALSE(m.chapters[2]->gameObject()->activeSelf());
}

TEST(MissionsMapScreenUI, ADoneKeyMissionHidesAndTheOneBeforeTakesTheFocus) {
    MapWorld m;
    m.AddMissions({{1, 1, 0, true, false, {101}}, {5, 1, 0, false, true, {501}}});
    // Mission 5 is the last button in the chapter, so it would take the focus if hiding did not
    // rule it out. Mission 1 is open and not completed, so the focus falls back to it.
    m.Complete(501);
    m.MakeScreen({{1, 5}});
    m.screen->OnActivated();
    ASSERT_NE(m.screen->LastActiveMission(), nullptr);
    EXPECT_EQ(m.screen->LastActiveMission()->MissionID(), 1);
    engine::Transform* main = m.chapters[0]->MainMissionsContainer();
    EXPECT_TRUE(main->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(main->GetChild(1)->gameObject()->activeSelf()) << "the done key mission";
}

TEST(MissionsMapScreenUI, ARecordAddedLaterGoesInChapterOrderAndAStaleCellGoes) {
    MapWorld m;
    m.AddMissions({{1, 1, 0, true, false, {101}}});
    m.MakeScreen({{1}, {}, {}});
    // Chapter records 0 and 2 first; 1 arrives on the next visit and 2 leaves.
    MissionSelectData second = m.screen->_chaptersData[1];
    // The record was copied just above, because erasing removes it from the vector and shifts the
    // one for chapter 2 into its place.
    m.screen->_chaptersData.erase(m.screen->_chaptersData.begin() + 1);
    m.screen->OnActivated();
    EXPECT_EQ(m.CellChapters(), (std::vector<int32_t>{0, 2}));
    // Appending the new cell would give 0, 2, 1, so putting it back in the middle checks the
    // order. The record for chapter 2 then goes before the same visit, which has to add one cell
    // and remove another.
    m.screen->_chaptersData.insert(m.screen->_chaptersData.begin() + 1, second);
    m.screen->_chaptersData.pop_back();
    m.screen->OnActivated();
    EXPECT_EQ(m.CellChapters(), (std::vector<int32_t>{0, 1}));
}

TEST(MissionsMapScreenUI, TheSampleChapterCellShowsItsChapterAndItsLock) {
    // Set before the world and the load below, which looks the prefab up in this folder. Being
    // declared first, it is also undone after the world is gone.
    korv::Files::ScopedFolders folders{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", ""};
    MapWorld m;
    m.AddMissions({{1, 1, 0, true, false, {101}}});
    const auto* sample = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Lobby/MissionSelectCell");
    // Stopping here matters: with a null template MakeScreen would fall back to its own cell and
    // the test would no longer look at the sample.
    ASSERT_NE(sample, nullptr);
    // The second chapter has no missions and is expected to be locked. MakeScreen alone fills the
    // list, so no further visit is needed.
    m.MakeScreen({{1}, {}}, sample);
    ASSERT_EQ(m.CellChapters(), (std::vector<int32_t>{0, 1}));
    const auto& items = m.screen->_chaptersScrollView->items();
    MissionSelectCell* open = MissionSelectScrollView::CellOf(items[0].get());
    MissionSelectCell* locked = MissionSelectScrollView::CellOf(items[1].get());
    EXPECT_EQ(open->_missionImage->sprite, "Shot0");
    // Locked and Highlight are looked up by name and used without a null check, so renaming either
    // child in the prefab breaks this test.
    EXPECT_FALSE(open->transform()->Find("Locked")->gameObject()->activeSelf());
    EXPECT_TRUE(locked->transform()->Find("Locked")->gameObject()->activeSelf());
    EXPECT_TRUE(open->transform()->Find("Highlight")->gameObject()->activeSelf()) << "the cell the list rests on";
    EXPECT_FALSE(locked->transform()->Find("Highlight")->gameObject()->activeSelf());
}

TEST(MissionsMapScreenUI, RandomMissionsTakeDrawnSlotsOnceAndKeepThem) {
    MapWorld m;
    m.AddMissions({{1, 1, 0, true, false, {101}}, {6, 1, 0, false, false, {601}}, {7, 1, 0, false, false, {701}},
                   {8, 2, 0, false, false, {801}}});
    // Mission 8 stands between the other two on purpose: it belongs to chapter 2, which this
    // screen does not have, and must be passed over without using up a draw.
    m.account.randomMissions = {6, 8, 7};
    // A draw picks among the slots still free and not among all of them. From 0, 1, 2 the value 1
    // takes slot 1; from the remaining 0 and 2 the value 0 takes slot 0.
    korv::ScriptedRandom draws{1, 0};
    // Has to come before MakeScreen, since the slots are drawn the first time the screen is shown.
    korv::IRandomSource* previous = GameUtilsCore::SetRandomSource(&draws);
    m.MakeScreen({{1}}, nullptr, 3);
    engine::Transform* random = m.chapters[0]->RandomMissionsContainer();
    // Gives the name of each visible slot and a dash for a hidden one. A taken slot is expected to
    // carry its mission's id as its name.
    auto shown = [&] {
        std::vector<std::string> names;
        for (int k = 0; k < random->childCount(); ++k) {
            engine::GameObject* slot = random->GetChild(k)->gameObject();
            names.push_back(slot->activeSelf() ? slot->name() : "-");
        }
        return names;
    };
    // Free slots 0, 1, 2: mission 6 draws index 1, mission 7 then index 0; mission 8 lies in chapter 2.
    EXPECT_EQ(shown(), (std::vector<std::string>{"7", "6", "-"}));
    // Saved during MakeScreen, before the later visit. Three slots give three entries, and the
    // last is -1 because only two missions were placed.
    EXPECT_EQ(m.preferences.GetString("random_missions_list"), "1:0:-1");
    m.screen->OnActivated();
    EXPECT_EQ(shown(), (std::vector<std::string>{"7", "6", "-"})) << "a later visit draws nothing";
    // Both scripted values are used up: one draw for each mission placed, none for mission 8 and
    // none on the second visit.
    EXPECT_EQ(draws.Remaining(), 0u);
    // The source is shared by the whole program while draws is local to this test, so the earlier
    // one must be back before the test returns.
    GameUtilsCore::SetRandomSource(previous);
}

}  // namespace korvane_missions_map_test
