/*
 * Converts cards between a JSON array and the binary file of CardsDB, in both directions. A build
 * reads each JSON object through ObjectReader into a row of design-table columns, adds the row to
 * CardsDB, checks the table as a whole and saves it. A dump loads the bytes into CardsDB and
 * writes each card under the same keys the build reads, so a key changed on one side must change
 * on the other. CardsDB's rows are shared state that outlives the local table objects, which is
 * why each entry point clears them before it starts.
 */
#include "tools/data/CardsSource.h"

#include <array>

#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "data/tables/CardsDB.h"
#include "tools/data/RowJson.h"

namespace korv::dataexport {

using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

namespace {

// Samples handed to ValueFromJson as its "like" argument: the type held matters here, and each
// stands for one kind of column.
const RowValue INT = int32_t{0};
const RowValue TEXT = std::string();
const RowValue FLAG = false;

// The index goes in as it is, so the first column is "armor_type0_compatible", whereas the columns
// filled by Ints count from 1.
std::string ArmorColumn(size_t index) { return "armor_type" + std::to_string(index) + "_compatible"; }

// Reads the keys of one JSON object of a card into design-table columns.
class ObjectReader {
public:
    // Keeps references to the object, to where and to out, so all three must outlive the reader.
    // The path is empty for the card itself and ends with a dot for a nested object, ready to have
    // a key appended.
    ObjectReader(const Json& object, std::string path, const std::string& where, ValuesMap& out)
        : object_(object), path_(std::move(path)), where_(where), out_(out) {
        if (!object_.is_object())
            throw InvalidDataException(Where() + ": expected an object, found " + JsonKindName(object_));
    }

    void Int(const char* key, const std::string& column) { Value(key, column, INT); }
    void Text(const char* key, const std::string& column) { Value(key, column, TEXT); }
    void Flag(const char* key, const std::string& column) { Value(key, column, FLAG); }

    // A member's name or an integer.
    template <class E>
    void Enum(const char* key, const std::string& column) {
        const Json& value = Take(key);
        if (!value.is_string()) {
            // A value that is not a string must convert as an integer and is stored without a
            // lookup among the names of E. This lets a value without a name, which a dump prints
            // as a number, be built again.
            out_.Set(column, ValueFromJson(value, INT, WhereKey(key)));
            return;
        }
        E member{};
        if (!EnumTryParse(value.get<std::string>(), member))
            throw InvalidDataException(WhereKey(key) + ": unknown name \"" + value.get<std::string>() + "\"");
        // Stored as int32_t, so a name and its number give the same column value.
        out_.Set(column, static_cast<int32_t>(member));
    }

    // An array of exactly `count` integers, into columns prefix + "1" ... prefix + count.
    void Ints(const char* key, const std::string& prefix, size_t count) {
        const Json& value = Array(key);
        // A shorter array would leave columns unset and a longer one would lose values, so both
        // are refused. With count 3 and prefix "action_parameter" the columns are
        // "action_parameter1" to "action_parameter3".
        if (value.size() != count)
            throw InvalidDataException(WhereKey(key) + ": expected " + std::to_string(count) + " integers, found " +
                                       std::to_string(value.size()));
        for (size_t i = 0; i < count; ++i)
            out_.Set(prefix + std::to_string(i + 1),
                     ValueFromJson(value[i], INT, WhereKey(key) + ", element " + std::to_string(i + 1)));
    }

    // An array of booleans into the armour columns.
    void ArmorFlags(const char* key) {
        // Position decides the column: the third boolean goes to "armor_type2_compatible", while
        // an error message calls it element 3.
        const Json& value = Array(key);
        for (size_t i = 0; i < value.size(); ++i)
            out_.Set(ArmorColumn(i), ValueFromJson(value[i], FLAG, WhereKey(key) + ", element " + std::to_string(i + 1)));
    }

    // Does not mark the key as read; a key found here must still be taken, or Finish reports it as
    // unknown.
    bool Has(const char* key) const { return object_.contains(key); }

    // The nested reader writes into the same row but keeps its own set of read keys, so it needs
    // its own Finish. Paths grow with depth: "trigger." becomes "trigger.condition1.", and an
    // error there names the key "trigger.condition1.type".
    ObjectReader Object(const char* key) { return ObjectReader(Take(key), path_ + key + ".", where_, out_); }

    // Every key of the object must have been read.
    void Finish() const {
        // Call it after the last read, optional keys included, since a key not yet taken counts as
        // unknown. This is how a misspelt optional key is caught.
        for (const auto& [key, value] : object_.items())
            if (!used_.Contains(key)) throw InvalidDataException(where_ + ": unknown key \"" + path_ + key + "\"");
    }

private:
    // Cuts the trailing dot of a nested path; the empty case comes first because size() - 1 would
    // wrap.
    std::string Where() const { return path_.empty() ? where_ : where_ + ", key \"" + path_.substr(0, path_.size() - 1) + "\""; }
    std::string WhereKey(const char* key) const { return where_ + ", key \"" + path_ + key + "\""; }

    // The value readers all come through here, which makes each key they ask for required and
    // records it for Finish. The reference returned points into the JSON object.
    const Json& Take(const char* key) {
        auto it = object_.find(key);
        if (it == object_.end()) throw InvalidDataException(where_ + ": missing key \"" + path_ + key + "\"");
        used_.Add(key);
        return *it;
    }
    const Json& Array(const char* key) {
        const Json& value = Take(key);
        if (!value.is_array()) throw InvalidDataException(WhereKey(key) + ": expected an array, found " + JsonKindName(value));
        return value;
    }
    void Value(const char* key, const std::string& column, const RowValue& like) {
        out_.Set(column, ValueFromJson(Take(key), like, WhereKey(key)));
    }

    const Json& object_;
    std::string path_;
    const std::string& where_;
    ValuesMap& out_;
    HashSet<std::string> used_;
};

// Writes four columns that share a prefix: for "trigger_condition1" the key "check_when" goes to
// "trigger_condition1_check_when".
void ReadCondition(ObjectReader condition, const std::string& column) {
    condition.Enum<CardData::TriggerConditionType>("type", column + "_type");
    condition.Enum<CardData::TriggerCheckWhenType>("check_when", column + "_check_when");
    condition.Int("param1", column + "_param1");
    condition.Int("param2", column + "_param2");
    condition.Finish();
}

// Fills the "trigger_" columns of the card's own row. The row is the one the reader already writes
// to; it is passed again so that the finished columns can be looked up.
void ReadTrigger(ObjectReader trigger, ValuesMap& row, const std::string& where) {
    ReadCondition(trigger.Object("condition1"), "trigger_condition1");
    ReadCondition(trigger.Object("condition2"), "trigger_condition2");
    trigger.Enum<CardData::TargetType>("target_type", "trigger_target_type");
    trigger.Enum<CardData::ActionType>("action_type", "trigger_action_type");
    trigger.Ints("action_parameters", "trigger_action_parameter", 3);
    trigger.Int("action_visual_effect", "trigger_action_visual_effect");
    trigger.Enum<CardData::AdditionActionTargetType>("action_target", "trigger_action_target");
    trigger.Flag("card_remains", "trigger_card_remains");
    trigger.Finish();
    // Checks the columns, not the JSON, so a type given by name and one given as the number 0 are
    // treated alike. One condition of type 0 is accepted as long as the other is not.
    if (std::get<int32_t>(row.At("trigger_condition1_type")) == 0 &&
        std::get<int32_t>(row.At("trigger_condition2_type")) == 0)
        throw InvalidDataException(where + ", key \"trigger\": both condition types are None (a card without "
                                           "trigger has no \"trigger\" key)");
}

// The design-table row of one source card.
ValuesMap ReadCard(const Json& card, const std::string& where) {
    // The reader below holds a reference to this row, so it is declared first. Column names differ
    // from keys for the numbered parameters, the armour flags and the trigger.
    ValuesMap row;
    ObjectReader r(card, "", where, row);
    r.Int("id", "id");
    r.Text("name", "name");
    r.Int("second_name_id", "second_name_id");
    r.Int("description_template_id", "description_template_id");
    r.Int("backside_text_id", "backside_text_id");
    r.Text("image_name", "image_name");
    r.Int("effort", "effort");
    r.Enum<CardData::Type>("type", "type");
    r.Enum<CardData::SelectionType>("selection_type", "selection_type");
    r.Enum<CardData::TargetType>("targets_type", "targets_type");
    r.Enum<CardData::TargetsNum>("targets_num", "targets_num");
    r.Enum<CardData::AreaType>("area_type", "area_type");
    r.Enum<CardData::ActionType>("action_type", "action_type");
    r.Ints("action_parameters", "action_parameter", 3);
    r.Int("action_visual_effect", "action_visual_effect");
    r.Enum<CardData::ActionType>("additional_action_type", "additional_action_type");
    r.Ints("additional_action_parameters", "additional_action_parameter", 3);
    r.Int("additional_action_visual_effect", "additional_action_visual_effect");
    r.Enum<CardData::AdditionActionTargetType>("additional_action_target", "additional_action_target");
    r.Enum<CardData::HandType>("hand_type", "hand_type");
    r.Int("accuracy", "accuracy");
    r.Int("range", "range");
    r.Int("radius", "radius");
    r.Int("move_points_bonus", "move_points_bonus");
    r.Int("ammo_capacity", "ammo_capacity");
    r.Int("weapon", "weapon");
    r.Int("lesser_card_id", "lesser_card_id");
    r.Int("greater_card_id", "greater_card_id");
    r.Enum<CardData::Rarity>("rarity", "rarity");
    r.Int("craft_group", "craft_group");
    r.Int("amount_restriction", "amount_restriction");
    r.ArmorFlags("armor_compatible");
    r.Flag("indestructible", "indestructible");
    r.Flag("is_after_main_action_trigger", "is_after_main_action_trigger");
    r.Int("weight", "weight");
    r.Int("custom_tags", "custom_tags");
    // The one optional key, asked for before it is taken because Take throws on a missing key. A
    // null under "trigger" counts as present and fails as not being an object.
    if (r.Has("trigger")) {
        ReadTrigger(r.Object("trigger"), row, where);
    } else {
        // A card without a trigger still gets these five columns, a boolean and four zeros; the
        // other trigger columns stay out of its row.
        row.Set("trigger_card_remains", false);
        for (const char* column : {"trigger_condition1_type", "trigger_condition1_check_when", "trigger_condition2_type",
                                   "trigger_condition2_check_when"})
            row.Set(column, int32_t{0});
    }
    // Must follow the trigger branch, or "trigger" itself would be reported as unknown.
    r.Finish();
    return row;
}

template <class E>
Json EnumToJson(E value) {
    // The compile-time test keeps the name lookup from being compiled for enumerations without a
    // name table; these, and values the table lacks, fall through to the integer.
    if constexpr (HasEnumNames<E>)
        if (const char* name = EnumNamesOf(value).Find(value)) return name;
    return static_cast<int32_t>(value);
}

template <size_t N>
Json IntsToJson(const std::array<int32_t, N>& values) {
    Json out = Json::array();
    for (int32_t v : values) out.push_back(v);
    return out;
}

// The reverse of ReadCondition, with the same four keys.
Json ConditionToJson(CardData::TriggerConditionType type, CardData::TriggerCheckWhenType checkWhen, int32_t param1,
                     int32_t param2) {
    Json out = Json::object();
    out["type"] = EnumToJson(type);
    out["check_when"] = EnumToJson(checkWhen);
    out["param1"] = param1;
    out["param2"] = param2;
    return out;
}

// Writes the keys ReadCard requires, since one missing or added here would make the dump fail as a
// source. Some keys differ from their fields: "weapon" comes from weaponId and "weight" from
// cardWeight.
Json CardToJson(const CardData& card) {
    Json out = Json::object();
    out["id"] = card.id;
    out["name"] = card.name;
    out["second_name_id"] = card.secondNameId;
    out["description_template_id"] = card.descriptionTemplateId;
    out["backside_text_id"] = card.backsideTextId;
    out["image_name"] = card.imageName;
    out["effort"] = card.effort;
    out["type"] = EnumToJson(card.type);
    out["selection_type"] = EnumToJson(card.selectionType);
    out["targets_type"] = EnumToJson(card.targetType);
    out["targets_num"] = EnumToJson(card.targetsNum);
    out["area_type"] = EnumToJson(card.areaType);
    out["action_type"] = EnumToJson(card.actionType);
    out["action_parameters"] = IntsToJson(card.actionParameters);
    out["action_visual_effect"] = card.actionVisualEffect;
    out["additional_action_type"] = EnumToJson(card.additionalActionType);
    out["additional_action_parameters"] = IntsToJson(card.additionalActionParameters);
    out["additional_action_visual_effect"] = card.additionalActionVisualEffect;
    out["additional_action_target"] = EnumToJson(card.additionalActionTargetType);
    out["hand_type"] = EnumToJson(card.handType);
    out["accuracy"] = card.accuracy;
    out["range"] = card.range;
    out["radius"] = card.radius;
    out["move_points_bonus"] = card.movePoints;
    out["ammo_capacity"] = card.ammoCapacity;
    out["weapon"] = card.weaponId;
    out["lesser_card_id"] = card.lesserCardId;
    out["greater_card_id"] = card.greaterCardId;
    out["rarity"] = EnumToJson(card.rarity);
    out["craft_group"] = card.craftGroup;
    out["amount_restriction"] = card.amountRestriction;
    Json flags = Json::array();
    for (bool flag : card.armorCompatibility) flags.push_back(flag);
    out["armor_compatible"] = flags;
    out["indestructible"] = card.isIndestructibleEquipment;
    out["is_after_main_action_trigger"] = card.IsAfterMainActionTrigger;
    out["weight"] = card.cardWeight;
    out["custom_tags"] = card._customTags;
    // The key is left out for other cards, because ReadCard takes its presence to mean a trigger
    // card.
    if (card.isTrigger) {
        // The four parameters lie in condition order: 0 and 1 belong to the first, 2 and 3 to the
        // second. Absent ones are written as zeros because the reader requires the keys.
        const std::array<int32_t, 4> params = card.triggerParameters.value_or(std::array<int32_t, 4>{});
        Json trigger = Json::object();
        trigger["condition1"] = ConditionToJson(card.firstTriggerCondition, card.firstTriggerCheckType, params[0], params[1]);
        trigger["condition2"] =
            ConditionToJson(card.secondTriggerCondition, card.secondTriggerCheckType, params[2], params[3]);
        trigger["target_type"] = EnumToJson(card.triggerTargetType);
        trigger["action_type"] = EnumToJson(card.triggerAction);
        trigger["action_parameters"] = IntsToJson(card.triggerActionParameters.value_or(std::array<int32_t, 3>{}));
        trigger["action_visual_effect"] = card.triggerActionVisualEffect;
        trigger["action_target"] = EnumToJson(card.triggerActionTargetType);
        trigger["card_remains"] = card.isNotDroppableTrigger;
        out["trigger"] = trigger;
    }
    return out;
}

}  // namespace

// Stops at the first error by throwing, with the source name and, where one card is at fault, its
// number counted from 1. The table entry is not used.
Bytes BuildCards(const DataTableEntry*, std::span<const uint8_t> source, const std::string& sourceName) {
    Json cards = ParseJsonSource(source, sourceName);
    if (!cards.is_array())
        throw InvalidDataException(sourceName + ": expected an array of cards, found " + JsonKindName(cards));
    CardsDB table;
    table.Clear();
    // Maps an id to the number of the card that first had it. With ids 7, 9, 7 the third card
    // fails with "id 7 repeats card 1".
    Dictionary<int32_t, size_t> cardOfId;
    for (size_t i = 0; i < cards.size(); ++i) {
        const std::string where = sourceName + ": card " + std::to_string(i + 1);
        ValuesMap row = ReadCard(cards[i], where);
        int32_t id = std::get<int32_t>(row.At("id"));
        if (const size_t* first = cardOfId.Find(id))
            throw InvalidDataException(where + ": id " + std::to_string(id) + " repeats card " + std::to_string(*first));
        cardOfId.Add(id, i + 1);
        // Errors from AddItem are thrown again with the card's place in front; those from ReadCard
        // already carry it.
        try {
            table.AddItem(row);
        } catch (const std::exception& e) {
            throw InvalidDataException(where + ": " + e.what());
        }
    }
    // Runs once all cards are in, as it judges links between cards, and so its error names the
    // source and no single card.
    try {
        CardsDB::IntegrityCheck();
    } catch (const std::exception& e) {
        throw InvalidDataException(sourceName + ": " + e.what());
    }
    MemoryStream out;
    table.Save(out);
    return out.ToArray();
}

Json DumpCards(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string& fileName) {
    // The version is the first byte, so an empty file must be refused before it is read.
    if (bytes.empty()) throw InvalidDataException(fileName + ": empty file");
    if (bytes[0] != CardsDB::VERSION)
        throw InvalidDataException(fileName + ": cards data has wrong version: " + std::to_string(bytes[0]) +
                                   ", expected: " + std::to_string(CardsDB::VERSION));
    CardsDB table;
    table.Clear();
    Json cards = Json::array();
    try {
        MemoryStream stream(Bytes(bytes.begin(), bytes.end()));
        table.Load(stream);
        // The cards are turned into JSON while the table still holds them; the pointers must not
        // be used after Clear.
        for (const CardData* card : CardsDB::Iterator()) cards.push_back(CardToJson(*card));
    } catch (...) {
        // A load that fails midway can leave some cards behind, so the shared table is emptied
        // before the same exception goes on.
        table.Clear();
        throw;
    }
    table.Clear();
    return cards;
}

// Saves a table just cleared, which gives a file the loader accepts. Decks built afterwards find
// no cards, not those of an earlier build.
Bytes EmptyCards(const DataTableEntry&) {
    CardsDB table;
    table.Clear();
    MemoryStream out;
    table.Save(out);
    return out.ToArray();
}

}  // namespace korv::dataexport
