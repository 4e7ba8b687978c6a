/*
 * Builds rows of named columns for the card and deck tables and passes them through the tables'
 * own AddItem, save and load. CardRow supplies a full set of columns, and the craft and trigger
 * variants start from it and overwrite or add what they need. FillTable turns such rows into a
 * loaded table and relies on LoadTable for the second half of the trip. The tables keep their rows
 * in state shared by the whole process, so CardTablesTest empties them around each test.
 */
#include "data/tables/CardFixtures.h"

#include "data/tables/CardTypesGroupedDB.h"
#include "data/tables/CardsDB.h"
#include "data/tables/DeckSlotsDB.h"
#include "data/tables/DecksDB.h"
#include "data/tables/DoubleCardDB.h"
#include "data/tables/GameParameters.h"

namespace korv::testing {

using namespace KorvaneServer::GameData;

// Tests rely on some of these values: rarity 2 appears as "Rare" in an expected message, and
// action_parameter1 is 4 on a card that spawns nothing. Check the tests that use a column before
// changing its default.
ValuesMap CardRow(int32_t id, const std::string& name) {
    ValuesMap row;
    row.Set("name", name);
    row.Set("second_name_id", int32_t{11});
    row.Set("description_template_id", int32_t{12});
    row.Set("backside_text_id", int32_t{13});
    row.Set("image_name", "card_" + std::to_string(id));
    row.Set("id", id);
    row.Set("effort", int32_t{3});
    row.Set("type", int32_t{1});            // Use
    row.Set("selection_type", int32_t{1});  // Unit
    row.Set("targets_type", int32_t{2});    // Enemy
    row.Set("targets_num", int32_t{0});
    row.Set("area_type", int32_t{0});
    row.Set("action_type", int32_t{0});  // Damage 4, overwatch 50
    row.Set("action_parameter1", int32_t{4});
    row.Set("action_parameter2", int32_t{50});
    row.Set("action_parameter3", int32_t{0});
    row.Set("action_visual_effect", int32_t{7});
    row.Set("additional_action_type", int32_t{-1});
    row.Set("additional_action_parameter1", int32_t{0});
    row.Set("additional_action_parameter2", int32_t{0});
    row.Set("additional_action_parameter3", int32_t{0});
    row.Set("additional_action_visual_effect", int32_t{0});
    row.Set("additional_action_target", int32_t{1});
    row.Set("hand_type", int32_t{1});
    row.Set("accuracy", int32_t{75});
    row.Set("range", int32_t{5});
    row.Set("radius", int32_t{0});
    row.Set("move_points_bonus", int32_t{0});
    row.Set("ammo_capacity", int32_t{6});
    row.Set("weapon", int32_t{0});
    row.Set("lesser_card_id", int32_t{0});
    row.Set("greater_card_id", int32_t{0});
    row.Set("rarity", int32_t{2});
    row.Set("craft_group", int32_t{0});
    row.Set("amount_restriction", int32_t{3});
    // Sets armor_type0_compatible to armor_type3_compatible; the first three are true and the last
    // is false, so both values occur.
    for (int i = 0; i < 4; ++i) row.Set("armor_type" + std::to_string(i) + "_compatible", i != 3);
    row.Set("trigger_card_remains", false);
    row.Set("trigger_condition1_type", int32_t{0});
    row.Set("trigger_condition1_check_when", int32_t{0});
    row.Set("trigger_condition2_type", int32_t{0});
    row.Set("trigger_condition2_check_when", int32_t{0});
    row.Set("indestructible", false);
    row.Set("is_after_main_action_trigger", false);
    row.Set("weight", int32_t{10});
    row.Set("custom_tags", int32_t{0});
    return row;
}

ValuesMap CraftCardRow(int32_t id, int32_t rarity, int32_t craftGroup, int32_t lesser, int32_t greater) {
    // The columns set below are already in the row, so each Set has to replace the earlier value.
    ValuesMap row = CardRow(id);
    row.Set("rarity", rarity);
    row.Set("craft_group", craftGroup);
    row.Set("lesser_card_id", lesser);
    row.Set("greater_card_id", greater);
    return row;
}

ValuesMap TriggerCardRow(int32_t id, const std::string& name) {
    ValuesMap row = CardRow(id, name);
    row.Set("trigger_card_remains", true);
    row.Set("trigger_condition1_type", int32_t{12});       // IsAttack
    row.Set("trigger_condition1_check_when", int32_t{1});  // WhenUseOnUs
    row.Set("trigger_condition2_type", int32_t{4});        // AlwaysTrue
    row.Set("trigger_condition2_check_when", int32_t{0});
    row.Set("trigger_target_type", int32_t{2});  // Enemy
    // Four different numbers, so that a parameter read from the wrong column gives a visibly wrong
    // value.
    row.Set("trigger_condition1_param1", int32_t{21});
    row.Set("trigger_condition1_param2", int32_t{22});
    row.Set("trigger_condition2_param1", int32_t{23});
    row.Set("trigger_condition2_param2", int32_t{24});
    row.Set("trigger_action_type", int32_t{0});
    row.Set("trigger_action_parameter1", int32_t{2});
    row.Set("trigger_action_parameter2", int32_t{0});
    row.Set("trigger_action_parameter3", int32_t{0});
    row.Set("trigger_action_visual_effect", int32_t{9});
    row.Set("trigger_action_target", int32_t{1});
    return row;
}

ValuesMap DeckRow(int32_t deckId, int32_t cardId, bool shuffle) {
    ValuesMap row;
    row.Set("deck_id", deckId);
    row.Set("card_id", cardId);
    row.Set("shuffle", shuffle);
    return row;
}

void LoadTable(IDatabase& table, const Bytes& file) {
    // Load adds to the rows already there, so without this the file's rows would be mixed with old
    // ones.
    table.Clear();
    LoadFromBytes(table, file);
}

// The table ends up with rows read from the file, not those made by AddItem, so a column lost in
// saving or loading shows in the tests. Pointers to rows taken before the call are no longer
// valid. The returned bytes can be compared with a second save.
Bytes FillTable(IDatabase& table, const std::vector<ValuesMap>& rows) {
    table.Clear();
    for (const ValuesMap& row : rows) table.AddItem(row);
    Bytes file = SaveToBytes(table);
    LoadTable(table, file);
    return file;
}

namespace {
void ClearCardTables() {
    // Clearing a temporary object is enough here, because the rows belong to the class and not to
    // the instance.
    DecksDB().Clear();
    CardsDB().Clear();
    CardTypesGroupedDB::Instance().Clear();
    DeckSlotsDB::Instance().Clear();
    DoubleCardDB::Instance().Clear();
    GameParameters::ResetForTests();
}
}  // namespace

void CardTablesTest::SetUp() {
    ClearCardTables();
    // Created after the clearing, so the captured log starts with the test's own work.
    log_ = std::make_unique<CapturingLogSink>();
}

void CardTablesTest::TearDown() {
    // The capture ends before the tables are cleared, in the reverse order of SetUp.
    log_.reset();
    ClearCardTables();
}

}  // namespace korv::testing
