// The mates roster: its cells and locks, slots filled and emptied by clicks
// and remembered in the preferences, the single-slot mode, the unlock offer
// of a locked mate, the forced and forbidden mates, and the model stages
// (the lock's light, the frozen animation).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "battle/scene/Spawner.h"
#include "battle/scene/UnitBundleWorld.h"
#include "battle/units/UnitsTypes.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MatesDataDB.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/ArmorLockUI.h"
#include "lobby/CharactersModelsManager.h"
#include "lobby/LightColorTween.h"
#include "lobby/LobbyTestWorld.h"
#include "lobby/ModelAnimatorFreeze.h"
#include "lobby/RosterMateHelperUI.h"
#include "lobby/RosterSelectMateCell.h"
#include "lobby/RosterUI.h"
#include "shell/ClientTypes.h"
#include "support/TableFiles.h"
#include "ui/DialogsTestSupport.h"

namespace korvane_roster_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::MatesData;
using KorvaneServer::GameData::MatesDataDB;
using KorvaneServer::GameData::MateType;

// Keeps three numberings of a mate apart. Mate 4 has index 4, is written as 5 in slots and
// records, where 0 means an empty slot, and has unit id 304. With the base this high, a test that
// confuses an id with an index fails instead of passing by chance.
constexpr int32_t kUnitBase = 300;
// The two colours differ clearly in red, green and blue, so a stage left with the wrong light
// can't pass for the right one.
const engine::Color kNormal{0.9f, 0.9f, 0.8f, 1};
const engine::Color kLocked{0.3f, 0.1f, 0.1f, 1};

// Needed where a tween has computed the colour and rounding may creep in; colours that are set
// directly are compared exactly. The difference is tested both ways, which spares an absolute
// value.
bool SameColor(engine::Color a, engine::Color b) {
    const auto near = [](float x, float y) { return x - y < 1e-5f && y - x < 1e-5f; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

// The unit data id of mate index m in these tests.
int32_t UnitOf(int32_t mate) { return kUnitBase + mate; }

// The table of pointers is in mate order, so its position is the mate's index: mate1Prefab gets
// 300 and mate14Prefab gets 313. These are static parameters that outlive a test, which is why
// RosterWorld resets them in its destructor.
void SetMatePrefabs() {
    int32_t* prefabs[] = {&GameParameters::mate1Prefab,  &GameParameters::mate2Prefab,  &GameParameters::mate3Prefab,
                          &GameParameters::mate4Prefab,  &GameParameters::mate5Prefab,  &GameParameters::mate6Prefab,
                          &GameParameters::mate7Prefab,  &GameParameters::mate8Prefab,  &GameParameters::mate9Prefab,
                          &GameParameters::mate10Prefab, &GameParameters::mate11Prefab, &GameParameters::mate12Prefab,
                          &GameParameters::mate13Prefab, &GameParameters::mate14Prefab};
    // The bound is the account's count while the table has 14 entries, so a higher count needs
    // more entries above.
    for (int32_t m = 0; m < AccountData::MATES_COUNT; ++m) *prefabs[m] = UnitOf(m);
}

// A cell template: portrait (with highlight and disabled marker), button, lock (sprite and animation
// child) and two slot markers.
RosterSelectMateCell* MakeCellTemplate(engine::World& w) {
    // Made as a template, not as an object of the scene: the roster copies it once per mate in
    // Prepare.
    engine::GameObject* o = w.CreateTemplate("RosterCell");
    auto* cell = o->AddComponent<RosterSelectMateCell>();
    engine::GameObject* portraitObject = lobby_test::Child(w, o, "Portrait");
    auto* portrait = portraitObject->AddComponent<SelectMatePortraitUI>();
    // With localization off the label holds the bare number, so the tests can compare it with
    // std::to_string of the level.
    portrait->_localizeLevel = false;
    portrait->_levelLabel = lobby_test::Child(w, portraitObject, "Level")->AddComponent<engine::Text>();
    portrait->_portrait = lobby_test::Child(w, portraitObject, "Picture")->AddComponent<engine::Image>();
    portrait->_icon = lobby_test::Child(w, portraitObject, "Icon")->AddComponent<engine::Image>();
    // The markers start inactive, so a test that finds one active knows the roster turned it on.
    portrait->_highlight = lobby_test::Child(w, portraitObject, "Highlight", false);
    portrait->_disabledObject = lobby_test::Child(w, portraitObject, "Disabled", false);
    portrait->_noPortraitVisual = lobby_test::Child(w, portraitObject, "NoPortrait", false);
    cell->_portraitUI = portrait;
    engine::GameObject* buttonObject = lobby_test::Child(w, o, "Button");
    auto* button = buttonObject->AddComponent<GameButtonUI>();
    button->_button = buttonObject->AddComponent<engine::Button>();
    cell->_button = button;
    engine::GameObject* lockObject = lobby_test::Child(w, o, "Lock");
    lockObject->AddComponent<engine::Image>();
    lobby_test::Child(w, lockObject, "UnlockAnimation", false);
    // Added last, when the lock's image and its animation child are already in place.
    cell->_lockUI = lockObject->AddComponent<ArmorLockUI>();
    // The position in this list is the slot number: a cell in slot 1 shows the second marker. The
    // count matches the two slots of RosterWorld.
    for (int slot = 0; slot < 2; ++slot)
        cell->_selectionObjects.emplace_back(lobby_test::Child(w, o, "Slot" + std::to_string(slot), false));
    return cell;
}

// Plain pointers into the world, which owns the objects; they are valid as long as the world is.
// The unlock button stays null for a stage made without one.
struct StageParts {
    RosterMateHelperUI* stage = nullptr;
    engine::Light* light = nullptr;
    engine::Button* unlock = nullptr;
    engine::Button* slot = nullptr;
};

// The flag picks between two behaviours of a stage that gets a locked mate. With an unlock button
// it keeps the mate and waits for a press; without one it opens the offer at once, and declining
// empties the slot.
StageParts MakeStage(engine::World& w, engine::GameObject* parent, const std::string& name, bool withUnlockButton) {
    // Set up while inactive, as a scene object is before it awakes.
    engine::GameObject* o = lobby_test::Child(w, parent, name, false);
    StageParts parts;
    parts.stage = o->AddComponent<RosterMateHelperUI>();
    parts.stage->_modelInterface = lobby_test::Child(w, o, "ModelInterface", false);
    engine::GameObject* camera = lobby_test::Child(w, o, "Camera");
    // The stage puts its model on the camera's layer, and the model test looks for this 9 on the
    // model.
    camera->SetLayer(9);
    parts.stage->_modelCamera = camera;
    // Makes the stage switch its camera off when its slot is emptied, which the click test checks.
    parts.stage->_disableCameraOnDeselection = true;
    engine::GameObject* lightObject = lobby_test::Child(w, o, "Light");
    parts.light = lightObject->AddComponent<engine::Light>();
    auto* tween = lightObject->AddComponent<LightColorTween>();
    // Four frames of the default 0.05 seconds, so a test that waits for the light needs more steps
    // than that.
    tween->duration = 0.2f;
    // Off at first, so the light keeps its colour until the stage has a change to show.
    tween->SetEnabled(false);
    parts.stage->_modelLight = parts.light;
    parts.stage->_normalLightColor = kNormal;
    parts.stage->_lockedLightColor = kLocked;
    if (withUnlockButton) {
        parts.unlock = lobby_test::Child(w, o, "Unlock", false)->AddComponent<engine::Button>();
        parts.stage->_unlockButton = parts.unlock;
    }
    parts.slot = lobby_test::Child(w, o, "SlotButton")->AddComponent<engine::Button>();
    parts.stage->_slotButton = parts.slot;
    parts.stage->_selectMateHint = lobby_test::Child(w, o, "Hint");
    parts.stage->_modelsAnchor = lobby_test::Child(w, o, "Anchor")->transform();
    // Activated only after every field is filled, because the stage awakes here and must find its
    // parts.
    o->SetActive(true);
    return parts;
}

// A roster of 2 slots over the 14 mates; mateTypes gives the mates-table type of a mate (FREE otherwise).
struct RosterWorld {
    // Builds everything the roster reads before the roster itself: preferences, prefab parameters,
    // table rows and account levels. Then comes one frame, then Prepare, which makes the cells,
    // then OnActivated, which starts with empty slots. A test therefore begins with a roster ready
    // for clicks.
    explicit RosterWorld(const std::map<int32_t, MateType>& mateTypes = {}, bool withUnlockButtons = false) {
        RegisterClientTypes();
        korv::Preferences::SetCurrent(&preferences);
        SetMatePrefabs();
        for (int32_t m = 0; m < AccountData::MATES_COUNT; ++m) {
            const auto type = mateTypes.count(m) ? mateTypes.at(m) : MateType::FREE;
            // The row id counts from one and the mate index from zero: mate 4 gets id 5, index 4
            // and unit id 304.
            MatesDataDB::Instance().AddItem(korv::testing::RowOf<MatesData>(
                {{"id", m + 1}, {"mate_index", m}, {"unit_id", UnitOf(m)}, {"mate_type", static_cast<int32_t>(type)}}));
            // A different level for each mate, 10 to 23, so a cell that shows another mate's level
            // is noticed.
            account.matesData.push_back({10 + m, 0});
        }
        engine::GameObject* root = w.CreateGameObject("SetupScreen");
        engine::GameObject* o = lobby_test::Child(w, root, "Roster");
        roster = o->AddComponent<RosterUI>();
        roster->_uiObject = lobby_test::Child(w, o, "UI");
        roster->_cellContainer = lobby_test::Child(w, o, "Cells")->transform();
        roster->_cellPrefab = MakeCellTemplate(w);
        for (int slot = 0; slot < 2; ++slot) {
            stages.push_back(MakeStage(w, root, "Stage" + std::to_string(slot), withUnlockButtons));
            // Helpers are added in slot order, so stages[0] is the stage of slot 0 throughout the
            // tests.
            roster->_mateHelpers.emplace_back(stages.back().stage);
        }
        forced = MakeStage(w, root, "ForcedStage", false);
        roster->_forcedHelper = forced.stage;
        // Starts inactive, so the forced mate test can tell that the roster turned it on.
        engine::GameObject* iconObject = lobby_test::Child(w, o, "ForcedIcon", false);
        auto* icon = iconObject->AddComponent<RosterSelectMateCell>();
        icon->_portraitUI = lobby_test::Child(w, iconObject, "Portrait")->AddComponent<SelectMatePortraitUI>();
        roster->_forcedIcon = icon;
        hiddenWhenForced = lobby_test::Child(w, o, "Hints");
        roster->_objectToDisableWhenForced = {engine::Ref<engine::GameObject>(hiddenWhenForced)};
        Frames(1);
        roster->Prepare();
        roster->OnActivated();
    }
    // The current preferences are a global pointer to a member of this object. The body runs
    // before the members are destroyed, so the pointer is dropped while its target still lives.
    ~RosterWorld() {
        korv::Preferences::SetCurrent(nullptr);
        GameParameters::ResetForTests();
    }
    void Frames(int count, float seconds = 0.05f) {
        for (int i = 0; i < count; ++i) w.Step(seconds);
    }
    // The index is not checked: it has to be 0 to 13, and the cells exist only after Prepare.
    RosterSelectMateCell* Cell(int32_t mate) const { return roster->Cells()[static_cast<size_t>(mate)].get(); }
    // Goes through the cell's button instead of calling the roster, so the wiring from button to
    // roster is tested as well.
    void Click(int32_t mate) { Cell(mate)->Button()->ClickButton(); }
    // The records count from one, so slot 0 is under the key ending in 1. A record that was never
    // written and one that was emptied both read as -1.
    std::vector<int32_t> Records(const std::string& key) const {
        return {preferences.GetInt(key + "1", -1), preferences.GetInt(key + "2", -1)};
    }
    // Gives what the stages display in the same form as SelectedMateIds, index plus one or 0 for
    // none, so the two can be compared directly. They may differ, as after OnActivated.
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> shown;
        for (const StageParts& s : stages) shown.push_back(s.stage->CurrentMate ? s.stage->CurrentMate->Index : 0);
        return shown;
    }

    // The order of the members matters. The world reference needs the shell, the provider needs
    // the account, and the scope needs the provider. The preferences come first and so are
    // destroyed after the world that uses them.
    korv::MemoryPreferences preferences;
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    // The mates table is one shared instance, and each RosterWorld adds its own 14 rows to it,
    // even several times within one test.
    korv::testing::ClearedTables cleared{&MatesDataDB::Instance()};
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    ui_test::RegisteredDialogs dialogs{w};
    RosterUI* roster = nullptr;
    std::vector<StageParts> stages;
    StageParts forced;
    engine::GameObject* hiddenWhenForced = nullptr;
};

// Indexes, not slot values: in slots and records these mates appear as 3, 8 and 12.
constexpr int32_t kA = 2, kB = 7, kC = 11;

TEST(RosterUI, PrepareMakesOneNamedCellPerMateWithItsLockAndLevel) {
    // Two locked mates whose types name their locks differently; the other twelve are free.
    RosterWorld r({{4, MateType::ARMOR}, {6, MateType::PROGRESS}});
    ASSERT_EQ(r.roster->Cells().size(), 14u);
    EXPECT_EQ(r.roster->SelectedMateIds(), (std::vector<int32_t>{0, 0}));
    for (int32_t m = 0; m < 14; ++m) {
        RosterSelectMateCell* cell = r.Cell(m);
        EXPECT_EQ(cell->gameObject()->name(), "RosterCell_" + std::to_string(m));
        ASSERT_TRUE(cell->Data);
        EXPECT_EQ(cell->Data->Index, m + 1);
        EXPECT_EQ(cell->Data->MateId, UnitOf(m));
        EXPECT_EQ(cell->Data->Level, 10 + m) << "the account's level";
        EXPECT_EQ(cell->PortraitUI()->_levelLabel->text(), std::to_string(10 + m));
        const bool locked = m == 4 || m == 6;
        EXPECT_EQ(cell->Lock()->gameObject()->activeSelf(), locked) << m;
        EXPECT_EQ(cell->PortraitUI()->DisabledObject()->activeSelf(), locked) << m;
        // Each cell has a lock component, but the data points to it only while the mate is locked.
        EXPECT_EQ(cell->Data->ArmorLock.get(), locked ? cell->Lock() : nullptr) << m;
    }
    // The lock is named after its type: an armor mate's lock gets a fixed name, the progress
    // mate's lock a number counted from one, so index 6 becomes Mate7.
    EXPECT_EQ(r.Cell(4)->Lock()->gameObject()->name(), "ArmorLock_Jugg");
    EXPECT_EQ(r.Cell(6)->Lock()->gameObject()->name(), "ArmorLock_Mate7");
    // The key contains the object names from the screen down to the lock, so renaming a cell, a
    // lock or a parent changes it.
    EXPECT_EQ(r.Cell(4)->Lock()->SeenKey(), "lobby_unlock_seen_SetupScreen\\Roster\\Cells\\RosterCell_4\\ArmorLock_Jugg-1");
    EXPECT_EQ(r.Cell(4)->Lock()->MateIndex(), 4);

    // A level raised in the account shows after a refresh.
    r.account.matesData[3].level = 40;
    r.roster->RefreshLevels();
    EXPECT_EQ(r.Cell(3)->Data->Level, 40);
    EXPECT_EQ(r.Cell(3)->PortraitUI()->_levelLabel->text(), "40");
}

TEST(RosterUI, ClicksFillTheFirstFreeSlotAndTheRecordsFollow) {
    RosterWorld r;
    // Chooses the first mate as a click would and also sets the key under which later clicks are
    // recorded.
    r.roster->SelectMate(kA, "last_id_mate_");
    EXPECT_EQ(r.roster->PlayerPrefsMatesKey(), "last_id_mate_");
    struct Step {
        int32_t click;
        std::vector<int32_t> slots, records;
    };
    // The -1 step clicks nothing and checks what SelectMate did. Then 7 takes slot 1, giving 3 and
    // 8. Clicking 2 again frees slot 0, while 8 stays where it is and does not move up. So 11
    // lands in slot 0, giving 12 and 8, and the last click finds no room.
    const std::vector<Step> steps = {
        {-1, {kA + 1, 0}, {kA + 1, -1}},
        {kB, {kA + 1, kB + 1}, {kA + 1, kB + 1}},
        {kA, {0, kB + 1}, {-1, kB + 1}},
        {kC, {kC + 1, kB + 1}, {kC + 1, kB + 1}},
        {kA, {kC + 1, kB + 1}, {kC + 1, kB + 1}},  // all slots full: nothing happens
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].click >= 0) r.Click(steps[i].click);
        EXPECT_EQ(r.roster->SelectedMateIds(), steps[i].slots) << "step " << i;
        // An emptied slot is 0 in the roster but -1 in the records, as the third click shows.
        EXPECT_EQ(r.Records("last_id_mate_"), steps[i].records) << "step " << i;
        EXPECT_EQ(r.Shown(), steps[i].slots) << "the stages show the slots, step " << i;
    }
    EXPECT_EQ(r.Cell(kC)->SelectedIndex, 0);
    EXPECT_TRUE(r.Cell(kC)->_selectionObjects[0]->activeSelf());
    EXPECT_FALSE(r.Cell(kC)->_selectionObjects[1]->activeSelf());
    EXPECT_EQ(r.Cell(kB)->SelectedIndex, 1);
    EXPECT_EQ(r.Cell(kA)->SelectedIndex, -1);
    EXPECT_FALSE(r.Cell(kA)->PortraitUI()->_highlight->activeSelf());
    EXPECT_TRUE(r.stages[0].stage->_modelInterface->activeSelf());
    EXPECT_FALSE(r.stages[0].stage->_selectMateHint->activeSelf());

    // The stage's slot button empties its slot and the record.
    r.stages[1].slot->onClick.Invoke();
    EXPECT_EQ(r.roster->SelectedMateIds(), (std::vector<int32_t>{kC + 1, 0}));
    EXPECT_EQ(r.Records("last_id_mate_"), (std::vector<int32_t>{kC + 1, -1}));
    EXPECT_FALSE(r.stages[1].stage->CurrentMate);
    EXPECT_TRUE(r.stages[1].stage->_selectMateHint->activeSelf());
    EXPECT_FALSE(r.stages[1].stage->_modelCamera->activeSelf()) << "an empty stage's camera is off";

    // Activation empties the slots and the markers; the stages keep their mates until hidden.
    r.roster->OnActivated();
    EXPECT_EQ(r.roster->SelectedMateIds(), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(r.Cell(kC)->SelectedIndex, -1);
    EXPECT_EQ(r.Shown(), (std::vector<int32_t>{kC + 1, 0}));
    r.roster->SetHelpersVisible(false);
    EXPECT_EQ(r.Shown(), (std::vector<int32_t>{0, 0}));
}

TEST(RosterUI, RemovingAMateWhoseRecordIsMissingWarnsAndChangesNothingElse) {
    RosterWorld r;
    // The slot is filled all the same, so the SelectMate below meets a mate that is already
    // chosen.
    r.Click(kA);  // no key yet: nothing recorded
    EXPECT_EQ(r.Records("last_pvp_mate_"), (std::vector<int32_t>{-1, -1}));
    // The records now hold 8 and 12, while the roster holds 3 in slot 0.
    r.preferences.SetInt("last_pvp_mate_1", kB + 1);
    r.preferences.SetInt("last_pvp_mate_2", kC + 1);
    CapturingLogSink log;
    // Choosing a mate that is already in a slot takes it out. The roster then looks for a record
    // with the value 3, not for the record of slot 0, and finds none. Had it gone by slot, the 8
    // would have been overwritten.
    r.roster->SelectMate(kA, "last_pvp_mate_");
    EXPECT_EQ(r.roster->SelectedMateIds(), (std::vector<int32_t>{0, 0}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Roster: PlayerPrefs mate rec wasn't found"));
    EXPECT_EQ(r.Records("last_pvp_mate_"), (std::vector<int32_t>{kB + 1, kC + 1}));
    // No record holds -1: the slot is filled, nothing is written.
    r.Click(kA);
    EXPECT_EQ(r.roster->SelectedMateIds(), (std::vector<int32_t>{kA + 1, 0}));
    EXPECT_EQ(r.Records("last_pvp_mate_"), (std::vector<int32_t>{kB + 1, kC + 1}));
}

TEST(RosterUI, SelectMateOutsideTheMatesDoesNothing) {
    RosterWorld r;
    // One below the range, the first value past its end, and one further out.
    for (const int32_t mate : {-1, 14, 20}) {
        r.roster->SelectMate(mate, "last_id_mate_");
        EXPECT_EQ(r.roster->SelectedMateIds(), (std::vector<int32_t>{0, 0})) << mate;
        // The range is tested before the key is taken over, so a refused call leaves the old key.
        EXPECT_EQ(r.roster->PlayerPrefsMatesKey(), "") << mate;
        EXPECT_EQ(r.Records("last_id_mate_"), (std::vector<int32_t>{-1, -1})) << mate;
    }
    r.roster->SelectMate(13, "");
    EXPECT_EQ(r.roster->SelectedMateIds(), (std::vector<int32_t>{14, 0})) << "the last mate is index 13";
}

TEST(RosterUI, SingleSlotModeReplacesTheMateOfSlotZeroWithoutRecords) {
    RosterWorld r;
    // In this mode a click replaces the mate in slot 0 and never uses slot 1. It also leaves the
    // records alone, although a key is given below.
    r.roster->_changeWithoutDeselection = true;
    r.roster->SelectMate(kA, "last_id_mate_");
    r.Click(kB);
    EXPECT_EQ(r.roster->SelectedMateIds(), (std::vector<int32_t>{kB + 1, 0}));
    EXPECT_EQ(r.Cell(kB)->SelectedIndex, 0);
    EXPECT_EQ(r.Cell(kA)->SelectedIndex, -1) << "the previous cell loses its marker";
    EXPECT_EQ(r.Shown(), (std::vector<int32_t>{kB + 1, 0}));
    // In the normal mode this second click would empty the slot.
    r.Click(kB);
    EXPECT_EQ(r.roster->SelectedMateIds(), (std::vector<int32_t>{kB + 1, 0})) << "the slot's own cell does nothing";
    EXPECT_EQ(r.Records("last_id_mate_"), (std::vector<int32_t>{-1, -1}));
}

// A locked mate slotted into a stage without an unlock button opens its offer at once; its "no"
// empties the slot and the record.
TEST(RosterUI, ALockedMateInAStageWithoutUnlockButtonOffersItsUnlockAndDecliningEmptiesTheSlot) {
    // The flag tells where the dialog puts its "no": on the middle button, or on cancel for the
    // shop offer. The other of the two must be hidden.
    struct Case {
        MateType type;
        const char* text;
        bool declineOnMiddle;
    };
    const std::vector<Case> cases = {
        {MateType::PROGRESS, "dialog_text_mate_unlock_in_progress", true},
        {MateType::SPECIAL, "dialog_text_mate_unlock_special", true},
        {MateType::INAPP, "dialog_text_mate_unlock_shop", false},
    };
    for (const Case& c : cases) {
        // A new world per case, so no dialog, record or table row is left from the case before.
        RosterWorld r({{kB, c.type}});
        // The free mate takes slot 0 first, which puts the locked one in slot 1. Declining must
        // then clear slot 1 and leave its neighbour's 3 in both slot and record.
        r.roster->SelectMate(kA, "last_id_mate_");
        r.Click(kB);
        EXPECT_EQ(r.roster->SelectedMateIds(), (std::vector<int32_t>{kA + 1, kB + 1})) << "no lock test of its own";
        MessageBox* box = r.dialogs.box;
        ASSERT_TRUE(box->gameObject()->activeSelf()) << c.text;
        EXPECT_EQ(box->_textLabel->text(), c.text);
        EXPECT_EQ(box->_middleButton->gameObject()->activeSelf(), c.declineOnMiddle) << c.text;
        EXPECT_EQ(box->_cancelButton->gameObject()->activeSelf(), !c.declineOnMiddle) << c.text;
        const UIAction& decline = c.declineOnMiddle ? box->MiddleAction() : box->CancelAction();
        // The action may be empty, and it is dereferenced on the next line.
        ASSERT_TRUE(decline) << c.text;
        (*decline)();
        EXPECT_EQ(r.roster->SelectedMateIds(), (std::vector<int32_t>{kA + 1, 0})) << c.text;
        EXPECT_EQ(r.Records("last_id_mate_"), (std::vector<int32_t>{kA + 1, -1})) << c.text;
        EXPECT_FALSE(r.stages[1].stage->CurrentMate) << c.text;
    }
}

TEST(RosterUI, AnArmorMateOffersItsArmorAndAStageWithAnUnlockButtonWaitsForIt) {
    RosterWorld r({{4, MateType::ARMOR}}, true);
    r.Click(4);
    const StageParts& stage = r.stages[0];
    // The opposite of the test above, where the missing button makes the offer open during the
    // click.
    EXPECT_FALSE(r.dialogs.box->gameObject()->activeSelf()) << "a stage with a button waits for it";
    EXPECT_TRUE(stage.unlock->gameObject()->activeSelf());
    EXPECT_EQ(stage.light->color, kLocked);
    stage.unlock->onClick.Invoke();
    ASSERT_TRUE(r.dialogs.box->gameObject()->activeSelf());
    EXPECT_EQ(r.dialogs.box->_textLabel->text(), "armor_locked_info");
    EXPECT_EQ(r.roster->SelectedMateIds(), (std::vector<int32_t>{5, 0})) << "a stage with a button keeps the mate";

    // An unlocked mate shows the normal light and hides the button.
    r.Click(1);
    // This mate went to slot 1, because the locked one still holds slot 0.
    EXPECT_EQ(r.stages[1].light->color, kNormal);
    EXPECT_FALSE(r.stages[1].unlock->gameObject()->activeSelf());
}

TEST(RosterUI, AMateUnlockedWhileShownLightsItsStageAndEnablesItsCell) {
    RosterWorld r({{kB, MateType::INAPP}}, true);
    r.Click(kB);
    // Read straight after the click with no frame in between: the locked colour is set at once,
    // and the tween is for the unlock.
    ASSERT_EQ(r.stages[0].light->color, kLocked);
    ASSERT_TRUE(r.Cell(kB)->PortraitUI()->DisabledObject()->activeSelf());
    // The account lists extra mates by index, so 7 and not the 8 used in slots. Nothing tells the
    // roster about the change; it has to notice during the next frame.
    r.account.extraMates.push_back(kB);
    r.Frames(1);
    EXPECT_FALSE(r.Cell(kB)->PortraitUI()->DisabledObject()->activeSelf());
    // Half a second, well past the tween's 0.2 seconds.
    r.Frames(10);
    EXPECT_TRUE(SameColor(r.stages[0].light->color, kNormal)) << "the light's tween ends on the normal colour";
}

TEST(RosterUI, ForcedMates) {
    RosterWorld r;
    r.Click(kA);
    // Forbids mates altogether: the stages go away and forget their mates, but the cells stay
    // visible.
    r.roster->SetForcedMate(RosterUI::MATE_FORBIDDEN);
    EXPECT_EQ(r.roster->ForcedMate(), RosterUI::MATE_FORBIDDEN);
    for (const StageParts& s : r.stages) EXPECT_FALSE(s.stage->gameObject()->activeSelf());
    EXPECT_TRUE(r.roster->_cellContainer->gameObject()->activeSelf()) << "the cells stay";
    EXPECT_EQ(r.Shown(), (std::vector<int32_t>{0, 0}));

    // Takes a unit id, here 303, and not an index. In contrast to the forbidden case the cells are
    // hidden too, and the forced icon takes their place.
    r.roster->SetForcedMate(UnitOf(3));
    EXPECT_TRUE(r.roster->_uiObject->activeSelf());
    for (const StageParts& s : r.stages) EXPECT_FALSE(s.stage->gameObject()->activeSelf());
    EXPECT_FALSE(r.roster->_cellContainer->gameObject()->activeSelf());
    EXPECT_FALSE(r.hiddenWhenForced->activeSelf());
    EXPECT_TRUE(r.roster->_forcedIcon->gameObject()->activeSelf());

    // Must undo whatever the two calls before it hid or showed.
    r.roster->SetForcedMate(RosterUI::NO_FORCED_MATE);
    for (const StageParts& s : r.stages) EXPECT_TRUE(s.stage->gameObject()->activeSelf());
    EXPECT_TRUE(r.roster->_cellContainer->gameObject()->activeSelf());
    EXPECT_TRUE(r.hiddenWhenForced->activeSelf());
    EXPECT_FALSE(r.roster->_forcedIcon->gameObject()->activeSelf());
}

// Idle lasts 0.1 seconds and then blends into the looping Pose over one second. Left to itself the
// animator would need about 1.1 seconds to be fully in Pose, so a shorter run can tell a jump from
// a blend.
constexpr const char* kPoseController = R"({
  "layers": [{"name": "Base Layer", "entry": "Idle",
    "states": [{"name": "Idle", "length": 0.1, "transitions": [{"to": "Pose", "exitTime": 1, "duration": 1}]},
               {"name": "Pose", "loop": true, "length": 2}]}]})";

TEST(ModelAnimatorFreeze, TheAnimatorPlaysTheStateItGoesToAndStops) {
    shell_test::ShellWorld shell;
    const auto controller =
        engine::AnimatorController::FromJson(nlohmann::json::parse(kPoseController), "Pose", "pose.controller.json");
    engine::GameObject* o = shell.world.CreateGameObject("Model");
    auto* animator = o->AddComponent<engine::Animator>();
    animator->SetController(controller.get());
    // Disabled first, to show that the freeze enables the animator itself.
    animator->SetEnabled(false);
    o->AddComponent<ui_test::TestBehaviour>()->StartCoroutine(FreezeModelAnimator(engine::Ref<engine::Animator>(animator)));
    // No step has run yet: the coroutine does its first part within StartCoroutine.
    EXPECT_TRUE(animator->enabled());
    // At most 0.4 seconds, too short for the blend to end by itself. The limit also keeps the test
    // from hanging if the animator never stops.
    for (int i = 0; i < 20 && animator->enabled(); ++i) shell.world.Step(0.02f);
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pose"));
    EXPECT_FALSE(animator->IsInTransition(0)) << "played at once, not blended over the second";
}


// A stage shows its mate's model under its anchor on its camera's layer, freezes its animation and hides
// it for the next mate; hidden, it forgets the mate.
TEST(RosterMateHelperUI, AStageShowsItsMatesModelAndFreezesItsAnimation) {
    view_test::UnitBundleWorld units;
    ASSERT_TRUE(units.LoadUnits());
    engine::World& w = units.world;
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    engine::GameObject* spawnerObject = w.CreateGameObject("PlayerSpawner");
    // Kept inactive because the spawner serves here only as the list that leads from a unit type
    // to its unit's name.
    spawnerObject->SetActive(false);
    auto* spawner = spawnerObject->AddComponent<Spawner>();
    spawner->spawnUnits = {{static_cast<UnitsTypes::DataType>(1), "Warden_Unit"},
                           {static_cast<UnitsTypes::DataType>(24), "HiveSentinel_Unit"}};
    // The stage is never handed this manager, yet it must show the models that come from it.
    auto* models = w.CreateGameObject("CharactersModelsManager")->AddComponent<CharactersModelsManager>();
    models->playerSpawnerPrefab = spawner;
    StageParts parts = MakeStage(w, w.CreateGameObject("SetupScreen"), "Stage", false);
    RosterMateHelperUI* stage = parts.stage;

    // Fetched before the stage asks for it. The manager gives the stage this same object, so the
    // checks below can follow it by pointer.
    engine::GameObject* warden = models->GetModel(1, 0, 2, true);
    ASSERT_NE(warden, nullptr);
    engine::Animator* animator = ModelMeshAnimator(warden);
    ASSERT_NE(animator, nullptr);
    const auto pose = engine::AnimatorController::FromJson(nlohmann::json::parse(kPoseController), "Pose", "pose.json");
    // Replaced before SetMate, so the freeze works on states whose names and lengths the test
    // knows.
    animator->SetController(pose.get());
    SelectMateData first;
    first.Index = 1;
    // In this test the mate ids are the unit types listed in the spawner, 1 and 24, and not ids
    // from UnitOf.
    first.MateId = 1;
    stage->SetMate(first);
    EXPECT_EQ(warden->transform()->parent(), stage->ModelsAnchor());
    EXPECT_TRUE(warden->activeSelf());
    EXPECT_EQ(warden->layer(), 9) << "the stage camera's layer";
    EXPECT_EQ(warden->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(stage->AnimatorToStop(), animator);
    // Up to 1.5 seconds, ending as soon as the freeze has switched the animator off.
    for (int i = 0; i < 30 && animator->enabled(); ++i) w.Step(0.05f);
    EXPECT_FALSE(animator->enabled()) << "frozen";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pose"));

    SelectMateData second;
    second.Index = 2;
    second.MateId = 24;
    stage->SetMate(second);
    EXPECT_FALSE(warden->activeSelf());
    // The stage has already taken this model, so the call returns it active and under the anchor.
    engine::GameObject* sentinel = models->GetModel(24, 9, 1, true);
    ASSERT_NE(sentinel, nullptr);
    EXPECT_TRUE(sentinel->activeSelf());
    EXPECT_EQ(sentinel->transform()->parent(), stage->ModelsAnchor());

    stage->SetVisible(false);
    EXPECT_FALSE(sentinel->activeSelf());
    EXPECT_FALSE(stage->CurrentMate);
    EXPECT_EQ(stage->AnimatorToStop(), nullptr) << "disabled, the stage lets go of the animator";
}

}  // namespace korvane_roster_test

namespace korvane_roster_sample_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::AccountData;

// The sample roster, cell and stage templates make a working roster.
TEST(RosterSampleTemplates, TheRosterMakesItsCellsAndFillsAStage) {
    // Has to be in place before the templates are loaded, since their paths are looked up in this
    // folder.
    korv::Files::ScopedFolders folders{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", ""};
    AccountData account;
    for (int m = 0; m < AccountData::MATES_COUNT; ++m) account.matesData.push_back({3, 0});
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    korv::Preferences::SetCurrent(&preferences);
    shell_test::ShellWorld shell;
    RegisterClientTypes();
    engine::GameObject* screen = shell.world.CreateGameObject("SetupScreen");
    const auto* rosterTemplate = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Lobby/Roster");
    const auto* stageTemplate = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Lobby/MateStage");
    ASSERT_NE(rosterTemplate, nullptr);
    ASSERT_NE(stageTemplate, nullptr);
    // Instantiating a component copies its whole object and returns the matching component of the
    // copy. The loaded template itself stays unchanged.
    auto* roster = shell.world.Instantiate(rosterTemplate->GetComponent<RosterUI>(), screen->transform());
    auto* stage = shell.world.Instantiate(stageTemplate->GetComponent<RosterMateHelperUI>(), screen->transform());
    ASSERT_NE(roster, nullptr);
    ASSERT_NE(stage, nullptr);
    // One stage serves both as the only slot's helper and as the forced mate's helper.
    roster->_mateHelpers = {engine::Ref<RosterMateHelperUI>(stage)};
    roster->_forcedHelper = stage;
    // Set before Prepare along with the helpers. With one slot the selection is a list of one
    // number, 0 or the index plus one, so cell 5 gives 6.
    roster->_maxMates = 1;
    roster->Prepare();
    roster->OnActivated();
    ASSERT_EQ(roster->Cells().size(), 14u);
    EXPECT_EQ(roster->Cells()[5]->transform()->parent(), roster->_cellContainer.get());
    EXPECT_NE(roster->Cells()[5]->Lock(), nullptr);
    EXPECT_NE(roster->Cells()[5]->PortraitUI(), nullptr);
    EXPECT_TRUE(stage->_selectMateHint->activeSelf());
    roster->Cells()[5]->Button()->ClickButton();
    EXPECT_EQ(roster->SelectedMateIds(), std::vector<int32_t>{6});
    ASSERT_TRUE(stage->CurrentMate);
    EXPECT_EQ(stage->CurrentMate->Index, 6);
    EXPECT_TRUE(roster->Cells()[5]->_selectionObjects[0]->activeSelf());
    EXPECT_TRUE(stage->_modelInterface->activeSelf());
    EXPECT_FALSE(stage->_selectMateHint->activeSelf());
    // The stage's own button reaches back to the roster and empties the slot, as in the hand-built
    // roster above.
    stage->_slotButton->onClick.Invoke();
    EXPECT_EQ(roster->SelectedMateIds(), std::vector<int32_t>{0});
    roster->SetForcedMate(RosterUI::MATE_FORBIDDEN);
    EXPECT_FALSE(stage->gameObject()->activeSelf());
    korv::Preferences::SetCurrent(nullptr);
}

}  // namespace korvane_roster_sample_test
