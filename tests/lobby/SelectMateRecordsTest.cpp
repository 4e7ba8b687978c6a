// The mate records of the lobby's mate lists: the lookups by unit data id
// (portrait, icon, how the mate is unlocked), the portrait widget and the
// picker's cells, list and current-cell holder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "data/tables/CharactersDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MatesDataDB.h"
#include "data/tables/UnitsDB.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyTestWorld.h"
#include "lobby/RosterSelectMateCell.h"
#include "lobby/SelectMateCells.h"
#include "lobby/SelectMateData.h"
#include "lobby/SelectMatePortraitUI.h"
#include "support/TableFiles.h"
#include "support/TempDir.h"
#include "ui/UILocalize.h"

namespace korvane_select_mate_records_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using namespace KorvaneServer::GameData;

// Checks mate records on their way from the data tables to the widgets that show them. The lookup
// tests fill the mates, characters and units tables with small rows, then read back portraits,
// lock types and logged errors. The widget tests build portraits, cells and a list by hand, fill
// them from SelectMateData records and look at labels, colours and active flags. The tables, the
// localisation strings and the game parameters are global state, so each test sets what it needs
// and puts it back; a new test must do the same or its rows reach the next one.
void WritePortrait(const std::filesystem::path& folder, const std::string& name) {
    engine::PixelFrame frame;
    frame.width = 6;
    frame.height = 4;
    // One value for each pixel: 6 wide times 4 high is 24, so a change of size has to change this
    // count as well.
    frame.argb.assign(24, 0xFF3366CCu);
    const std::vector<uint8_t> png = engine::EncodePng(frame);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before a lookup opens it.
    std::ofstream(folder / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// The model id links a unit to a character: unit 41 with model 77 finds the character row whose
// default_unit_prefab_id is 77. A model id of 0 makes a unit without a model.
UnitData Unit(int32_t id, int32_t defaultPrefabId) {
    UnitData unit;
    unit.id = id;
    unit.defaultPrefabId = defaultPrefabId;
    return unit;
}

TEST(SelectMateLookups, PortraitIconAndLockComeFromTheMatesRowOrTheUnitsCharacter) {
    // Holds only the mates and characters tables. The units are set through UnitsDB::SetItems and
    // have to be emptied by hand at the end of the test.
    korv::testing::ClearedTables cleared{&MatesDataDB::Instance(), &CharactersDB::Instance()};
    korv::test::TempDir resources;
    const std::filesystem::path folder = resources.Path() / "Textures" / "Message window";
    std::filesystem::create_directories(folder);
    WritePortrait(folder, "mate_portrait");
    WritePortrait(folder, "character_portrait");
    // Declared after the temporary folder, so it is destroyed first and the resource path never
    // outlives the directory it points to.
    korv::Files::ScopedFolders folders{resources.Path().string(), ""};
    shell_test::ShellWorld shell;
    // Unit 40 has a mates row but is left out of the units table below, so its portrait and lock
    // type can come only from this row.
    MatesDataDB::Instance().AddItem(korv::testing::RowOf<MatesData>({{"id", 1}, {"mate_index", 4}, {"unit_id", 40},
                                                                      {"portrait_name", "mate_portrait"},
                                                                      {"mate_type", 2}, {"icon_index", 3}}));
    CharactersDB::Instance().AddItem(korv::testing::RowOf<CharacterData>(
        {{"id", 1}, {"name", "c"}, {"description", ""}, {"portrait", "character_portrait"}, {"default_unit_prefab_id", 77}}));
    UnitsDB::SetItems({Unit(41, 77), Unit(42, 0)});
    // Capturing starts once the tables are filled, so the lines checked below come from the
    // lookups.
    CapturingLogSink log;

    const auto portrait = SelectMateLookups::GetPortrait(40);
    ASSERT_NE(portrait, nullptr);
    EXPECT_FLOAT_EQ(portrait->rect.width, 6);
    EXPECT_EQ(SelectMateLookups::GetLockedState(40), MateType::INAPP);
    const auto fromCharacter = SelectMateLookups::GetPortrait(41);
    ASSERT_NE(fromCharacter, nullptr) << "without a mates row the character of the unit's model gives the portrait";
    EXPECT_EQ(SelectMateLookups::GetLockedState(41), MateType::FREE);
    EXPECT_EQ(SelectMateLookups::GetIcon(41), "") << "no icon without a mates row";
    // This has to stand before the lookup of unit 42, which logs an error. Up to here units 40 and
    // 41 were both resolved, one by its mates row and one by its character, without a line in the
    // log.
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(SelectMateLookups::GetPortrait(42), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "default prefab Id not specified for unit 42"));
    UnitsDB::SetItems({});
}

// A mate the game data gives no unit (its unit parameter 0) is an empty record looked up
// nowhere; a mate's unit without a model still logs that it has none.
TEST(SelectMateLookups, AMateWithoutAUnitIsLookedUpNowhere) {
    korv::testing::ClearedTables cleared{&MatesDataDB::Instance(), &CharactersDB::Instance()};
    UnitsDB::SetItems({Unit(42, 0)});
    CapturingLogSink log;
    // ForMate counts mates from 0, so mate 1 reads mate2Prefab.
    GameParameters::mate2Prefab = 0;
    const SelectMateData none = SelectMateLookups::ForMate(1);
    EXPECT_EQ(none.MateId, 0);
    // The record's Index is the mate plus one, here 1 + 1 = 2, because Index 0 belongs to the "no
    // mate" entry. The empty record keeps its own place in the list although its MateId is 0.
    EXPECT_EQ(none.Index, 2);
    EXPECT_EQ(none.Portrait, nullptr);
    EXPECT_EQ(none.LockedState, MateType::FREE);
    EXPECT_TRUE(log.Lines().empty());
    // The same mate now has a unit, so the lookup goes through and reports the missing model. This
    // shows that the silence above came from the 0 and not from the missing model.
    GameParameters::mate2Prefab = 42;
    EXPECT_EQ(SelectMateLookups::ForMate(1).MateId, 42);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "default prefab Id not specified for unit 42"));
    // mate2Prefab is a static value, so without the reset the 42 would still be there for the next
    // test.
    GameParameters::ResetForTests();
    UnitsDB::SetItems({});
}

// A portrait widget with every part; its level label localises the key "label_level".
struct PortraitParts {
    // Callers keep only the portrait pointer and let this helper go at once. The parts hang under
    // the given parent in the world, so they outlast the helper.
    explicit PortraitParts(engine::World& world, engine::GameObject* parent) {
        engine::GameObject* o = lobby_test::Child(world, parent, "Portrait");
        portrait = o->AddComponent<SelectMatePortraitUI>();
        engine::GameObject* level = lobby_test::Child(world, o, "Level");
        portrait->_levelLabel = level->AddComponent<engine::Text>();
        // The localiser sits on the same object as the level text. Its string holds a "{0}" that
        // takes the level, so level 7 reads "Level 7".
        level->AddComponent<UILocalize>()->SetKey("label_level");
        portrait->_nameLabel = lobby_test::Child(world, o, "Name")->AddComponent<engine::Text>();
        portrait->_portrait = lobby_test::Child(world, o, "Picture")->AddComponent<engine::Image>();
        portrait->_icon = lobby_test::Child(world, o, "Icon")->AddComponent<engine::Image>();
        portrait->_levelPanel = lobby_test::Child(world, o, "LevelPanel");
        // The last three parts start switched off, so when a test finds one active, the code under
        // test has switched it on.
        portrait->_noPortraitVisual = lobby_test::Child(world, o, "NoPortrait", false);
        portrait->_highlight = lobby_test::Child(world, o, "Highlight", false);
        portrait->_disabledObject = lobby_test::Child(world, o, "Disabled", false);
    }
    SelectMatePortraitUI* portrait = nullptr;
};

class SelectMateCellsTest : public ::testing::Test {
protected:
    SelectMateCellsTest() {
        // Names are keyed by the record's Index minus one: Index 4 reads "mate_name_3" and Index 0
        // reads "mate_name_-1". A test that uses another Index needs its string added here.
        korv::LocalizationStore::SetCurrent("English", {{"label_level", "Level {0}"},
                                                        {"mate_name_-1", "No mate"},
                                                        {"mate_name_3", "Vex"}});
    }
    ~SelectMateCellsTest() override { korv::LocalizationStore::ResetForTests(); }

    SelectMateCellContainer* MakeCell(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* o = lobby_test::Child(shell.world, parent, name);
        o->AddComponent<engine::RectTransform>()->SetSizeDelta({80, 80});
        auto* cell = o->AddComponent<SelectMateCellContainer>();
        cell->_portraitUI = PortraitParts(shell.world, o).portrait;
        return cell;
    }

    shell_test::ShellWorld shell;
};

TEST_F(SelectMateCellsTest, ACellShowsItsMateOrTheNoMateEntry) {
    engine::GameObject* root = shell.world.CreateGameObject("Cells");
    SelectMateCellContainer* cell = MakeCell(root, "Cell");
    SelectMatePortraitUI* portrait = cell->PortraitUI();

    SelectMateData mate;
    mate.Index = 4;
    mate.MateId = 40;
    mate.Level = 7;
    mate.Icon = "Icons/Flamer";
    mate.Portrait = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 2, 2), {0.5f, 0.5f});
    cell->UpdateContent(mate);
    ASSERT_TRUE(cell->Data.has_value());
    EXPECT_EQ(cell->Data->Index, 4);
    EXPECT_EQ(portrait->_levelLabel->text(), "Level 7");
    // The string is "Vex"; the capitals come from _isNameUpperCase, which is still on at this
    // point and is switched off further down.
    EXPECT_EQ(portrait->_nameLabel->text(), "VEX");
    EXPECT_EQ(portrait->_portrait->overrideSprite.get(), mate.Portrait.get());
    EXPECT_EQ(portrait->_icon->sprite, "Icons/Flamer");
    EXPECT_TRUE(portrait->_icon->gameObject()->activeSelf());
    EXPECT_FALSE(portrait->_noPortraitVisual->activeSelf());

    const SelectMateData none = SelectMateData::None();
    EXPECT_EQ(none.Index, 0);
    EXPECT_EQ(none.MateId, -1);
    // Both flags are read when the cell is filled, so they have to change before the next
    // UpdateContent. The level then shows as the bare number "0" instead of "Level 0", and the
    // name keeps its own case.
    portrait->_localizeLevel = false;
    portrait->_isNameUpperCase = false;
    cell->UpdateContent(none);
    EXPECT_EQ(portrait->_nameLabel->text(), "No mate") << "named by \"mate_name_-1\"";
    EXPECT_EQ(portrait->_levelLabel->text(), "0");
    EXPECT_TRUE(portrait->_noPortraitVisual->activeSelf());
    EXPECT_FALSE(portrait->_portrait->gameObject()->activeSelf());
    EXPECT_FALSE(portrait->_icon->gameObject()->activeSelf());

    cell->SetDisabled(true);
    EXPECT_TRUE(portrait->DisabledObject()->activeSelf());
    cell->SetDisabled(false);
    EXPECT_FALSE(portrait->DisabledObject()->activeSelf());
    // An empty fill clears the cell's Data but does not repaint the portrait, so what the labels
    // show can differ from what the cell holds.
    cell->UpdateContent(std::nullopt);
    EXPECT_FALSE(cell->Data.has_value());
    EXPECT_EQ(portrait->_nameLabel->text(), "No mate") << "an empty fill leaves the portrait";
}

TEST_F(SelectMateCellsTest, TheListHighlightsOnlyTheGivenCellAndTheContextTellsItsCell) {
    engine::GameObject* list = shell.world.CreateGameObject("List");
    list->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 100});
    engine::GameObject* content = lobby_test::Child(shell.world, list, "Content");
    content->AddComponent<engine::RectTransform>();
    auto* view = list->AddComponent<SelectMateScrollView>();
    view->content = content->GetComponent<engine::RectTransform>();
    std::vector<SelectMateCellContainer*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(MakeCell(content, "Cell" + std::to_string(i)));
        cells.back()->PortraitUI()->_changeTextColorOnSelection = true;
        // All three cells get the same selected colour, so only the highlight call can decide
        // which label wears it.
        cells.back()->PortraitUI()->_selectedColor = engine::Color(1, 0.8f, 0.2f, 1);
        view->AddLast(cells.back()->RectTransform());
    }
    view->HighlightCell(cells[1]->RectTransform());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i]->PortraitUI()->_highlight->activeSelf(), i == 1) << i;
        // Compares two truth values, so one line checks both that cell 1 took the colour and that
        // cells 0 and 2 did not.
        EXPECT_EQ(cells[i]->PortraitUI()->_levelLabel->color == engine::Color(1, 0.8f, 0.2f, 1), i == 1) << i;
    }
    EXPECT_EQ(SelectMateScrollView::CellOf(cells[2]->RectTransform()), cells[2]);

    SelectMateContext context;
    std::vector<SelectMateCellContainer*> told;
    context.OnCellSelected.Add([&told](SelectMateCellContainer* c) { told.push_back(c); });
    context.SetCurrentCell(cells[0]);
    // Setting the cell that is already current still raises the event, so the listener hears
    // cells[0] twice. Listeners must cope with repeats.
    context.SetCurrentCell(cells[0]);
    EXPECT_EQ(context.CurrentCell(), cells[0]);
    EXPECT_EQ(told, (std::vector<SelectMateCellContainer*>{cells[0], cells[0]}));
}

TEST_F(SelectMateCellsTest, ARosterCellMarksOnlyItsOwnSlot) {
    engine::GameObject* o = shell.world.CreateGameObject("RosterCell_3");
    auto* cell = o->AddComponent<RosterSelectMateCell>();
    cell->_portraitUI = PortraitParts(shell.world, o).portrait;
    for (int slot = 0; slot < 2; ++slot)
        cell->_selectionObjects.emplace_back(lobby_test::Child(shell.world, o, "Slot" + std::to_string(slot), false));
    SelectMateData mate;
    // MateId is left unset on purpose of the check below: the name "VEX" depends on Index alone.
    mate.Index = 4;
    mate.Level = 2;
    cell->UpdateContent(mate);
    // Filling a cell selects nothing; -1 stands for no slot.
    EXPECT_EQ(cell->SelectedIndex, -1);
    EXPECT_EQ(cell->PortraitUI()->_nameLabel->text(), "VEX");

    struct Case {
        int32_t slot;
        bool highlight, marker0, marker1;
    };
    // The rows run on one cell in this order, so going from slot 1 to slot 0 also proves that the
    // old marker goes out. Slot 2 has no marker among the two objects: the number is kept in
    // SelectedIndex, but the highlight and both markers stay off, just as for -1.
    for (const Case& c : std::vector<Case>{{1, true, false, true}, {0, true, true, false}, {-1, false, false, false},
                                           {2, false, false, false}}) {
        cell->SetSelected(c.slot);
        EXPECT_EQ(cell->SelectedIndex, c.slot);
        EXPECT_EQ(cell->PortraitUI()->_highlight->activeSelf(), c.highlight) << c.slot;
        EXPECT_EQ(cell->_selectionObjects[0]->activeSelf(), c.marker0) << c.slot;
        EXPECT_EQ(cell->_selectionObjects[1]->activeSelf(), c.marker1) << c.slot;
    }

    // Data is changed in place and RefreshContent then paints the cell from it, so the label goes
    // from level 2 to "Level 9" without a new record being passed in.
    cell->Data->Level = 9;
    cell->RefreshContent();
    EXPECT_EQ(cell->PortraitUI()->_levelLabel->text(), "Level 9");
    cell->SetDisabled(true);
    EXPECT_TRUE(cell->PortraitUI()->DisabledObject()->activeSelf());
}

}  // namespace korvane_select_mate_records_test
