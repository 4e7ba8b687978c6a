// A card from a row of the design table "cards".

#include <string>

#include "data/tables/CardData.h"
#include "data/tables/RowColumn.h"

namespace KorvaneServer::GameData {

namespace {

const std::string TABLE = "cards";

int32_t Int(const ValuesMap& map, const std::string& column) { return korv::GetColumn<int32_t>(map, column, TABLE); }
bool Flag(const ValuesMap& map, const std::string& column) { return korv::GetColumn<bool>(map, column, TABLE); }
const std::string& Text(const ValuesMap& map, const std::string& column) {
    return korv::GetColumn<std::string>(map, column, TABLE);
}

// The column holds the enumerator's number and the cast takes it as it stands, so renumbering an
// enumerator changes what existing rows mean.
template <class E>
E Enum(const ValuesMap& map, const std::string& column) {
    return static_cast<E>(Int(map, column));
}

// Columns prefix + "1", prefix + "2", ...
template <size_t N>
std::array<int32_t, N> Ints(const ValuesMap& map, const std::string& prefix) {
    // The suffix counts from 1 and the array from 0: Ints<3>(map, "action_parameter") puts
    // action_parameter1 in values[0] and action_parameter3 in values[2].
    std::array<int32_t, N> values{};
    for (size_t i = 0; i < N; ++i) values[i] = Int(map, prefix + std::to_string(i + 1));
    return values;
}

// Unlike the columns Ints reads, these count from 0, so the first one is "armor_type0_compatible".
std::string ArmorColumn(size_t index) { return "armor_type" + std::to_string(index) + "_compatible"; }

}  // namespace

// Only the weapon's id is taken from the row; the weapon pointer is filled by CardsDB::Link once
// the other tables are loaded.
CardData::CardData(const ValuesMap& map) {
    name = Text(map, "name");
    secondNameId = Int(map, "second_name_id");
    descriptionTemplateId = Int(map, "description_template_id");
    backsideTextId = Int(map, "backside_text_id");
    imageName = Text(map, "image_name");
    id = Int(map, "id");
    effort = Int(map, "effort");
    type = Enum<Type>(map, "type");
    selectionType = Enum<SelectionType>(map, "selection_type");
    targetType = Enum<TargetType>(map, "targets_type");
    targetsNum = Enum<TargetsNum>(map, "targets_num");
    areaType = Enum<AreaType>(map, "area_type");
    actionType = Enum<ActionType>(map, "action_type");
    actionParameters = Ints<3>(map, "action_parameter");
    actionVisualEffect = Int(map, "action_visual_effect");
    additionalActionType = Enum<ActionType>(map, "additional_action_type");
    additionalActionParameters = Ints<3>(map, "additional_action_parameter");
    additionalActionVisualEffect = Int(map, "additional_action_visual_effect");
    additionalActionTargetType = Enum<AdditionActionTargetType>(map, "additional_action_target");
    handType = Enum<HandType>(map, "hand_type");
    accuracy = Int(map, "accuracy");
    range = Int(map, "range");
    radius = Int(map, "radius");
    movePoints = Int(map, "move_points_bonus");
    ammoCapacity = Int(map, "ammo_capacity");
    weaponId = Int(map, "weapon");
    lesserCardId = Int(map, "lesser_card_id");
    greaterCardId = Int(map, "greater_card_id");
    rarity = Enum<Rarity>(map, "rarity");
    craftGroup = Int(map, "craft_group");
    amountRestriction = Int(map, "amount_restriction");
    // The first absent column ends the list: with columns 0, 1 and 3 in the table, two flags are
    // stored and column 3 is not read. Flag i therefore comes from column i, with no gaps.
    for (size_t i = 0; map.ContainsKey(ArmorColumn(i)); ++i) armorCompatibility.push_back(Flag(map, ArmorColumn(i)));
    // Needs id to be set already, because the error names the card by it.
    CheckArmorFlagCount(armorCompatibility.size());
    isNotDroppableTrigger = Flag(map, "trigger_card_remains");
    firstTriggerCondition = Enum<TriggerConditionType>(map, "trigger_condition1_type");
    firstTriggerCheckType = Enum<TriggerCheckWhenType>(map, "trigger_condition1_check_when");
    secondTriggerCondition = Enum<TriggerConditionType>(map, "trigger_condition2_type");
    secondTriggerCheckType = Enum<TriggerCheckWhenType>(map, "trigger_condition2_check_when");
    // Derived, not a column: one condition other than None is enough, in either place. The result
    // also decides whether the card's file record has a trigger block.
    isTrigger = firstTriggerCondition != TriggerConditionType::None || secondTriggerCondition != TriggerConditionType::None;
    // For other cards these columns are not looked up, and both optional parameter arrays stay
    // empty.
    if (isTrigger) {
        triggerTargetType = Enum<TargetType>(map, "trigger_target_type");
        // Indexes 0 and 1 belong to the first condition, 2 and 3 to the second; the file record
        // keeps the same order.
        triggerParameters = std::array<int32_t, 4>{
            Int(map, "trigger_condition1_param1"), Int(map, "trigger_condition1_param2"),
            Int(map, "trigger_condition2_param1"), Int(map, "trigger_condition2_param2")};
        triggerAction = Enum<ActionType>(map, "trigger_action_type");
        triggerActionParameters = Ints<3>(map, "trigger_action_parameter");
        triggerActionVisualEffect = Int(map, "trigger_action_visual_effect");
        triggerActionTargetType = Enum<AdditionActionTargetType>(map, "trigger_action_target");
    }
    isIndestructibleEquipment = Flag(map, "indestructible");
    IsAfterMainActionTrigger = Flag(map, "is_after_main_action_trigger");
    cardWeight = Int(map, "weight");
    _customTags = Int(map, "custom_tags");
    // Comes last so that the check sees the finished card. An exception here leaves the
    // constructor, so CardsDB::AddItem stores nothing for the row.
    CheckCardAndThrowExceptions();
}

}  // namespace KorvaneServer::GameData
