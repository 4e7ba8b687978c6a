// The card record of the cards file. Its field order is the file's own, not
// the order of CardData's fields; the trigger block is present only for
// trigger cards.

#include <string>

#include "core/Exceptions.h"
#include "data/tables/CardData.h"

namespace KorvaneServer::GameData {

namespace {

// FieldName(17, "rarity") gives "Cards: card #17 field rarity", to which the callers append what
// is wrong.
std::string FieldName(int32_t cardId, const char* field) {
    return "Cards: card #" + std::to_string(cardId) + " field " + field;
}

// The byte is unsigned, so the result is from 0 to 255; WriteByteEnum refuses anything outside
// that range.
template <class E>
E ReadByteEnum(korv::BinaryReader& reader) {
    return static_cast<E>(reader.ReadByte());
}

// Used for the action types, which take four bytes in the file and are written as plain int32
// values.
template <class E>
E ReadIntEnum(korv::BinaryReader& reader) {
    return static_cast<E>(reader.ReadInt32());
}

// No length is stored: N comes from the array's type. Resizing a parameter array therefore changes
// the record layout.
template <size_t N>
void ReadInts(korv::BinaryReader& reader, std::array<int32_t, N>& values) {
    for (int32_t& v : values) v = reader.ReadInt32();
}

template <size_t N>
void WriteInts(korv::BinaryWriter& writer, const std::array<int32_t, N>& values) {
    for (int32_t v : values) writer.Write(v);
}

// The file keeps these fields in one byte; a value that does not fit would come back changed.
template <class E>
void WriteByteEnum(korv::BinaryWriter& writer, E value, int32_t cardId, const char* field) {
    auto v = static_cast<int32_t>(value);
    // Without this test the cast below would store 256 as 0 and -1 as 255.
    if (v < 0 || v > 255)
        throw korv::InvalidDataException(FieldName(cardId, field) + " value " + std::to_string(v) +
                                         " does not fit in the file's byte");
    writer.Write(static_cast<uint8_t>(v));
}

}  // namespace

// Shared by the table import and the file reader, both of which set id first. Fewer flags than
// armour types are accepted, and so is exactly ARMORS_COUNT.
void CardData::CheckArmorFlagCount(size_t count) const {
    if (count > static_cast<size_t>(AccountDataEnums::ARMORS_COUNT))
        throw korv::InvalidDataException(FieldName(id, "armorCompatibility") + " has " + std::to_string(count) +
                                         " flags, more than the " + std::to_string(AccountDataEnums::ARMORS_COUNT) +
                                         " armour types");
}

// Must read exactly what WriteData writes, in the same order and widths. The record has no field
// tags, so one read added, dropped or swapped shifts everything after it, including the cards that
// follow. A layout change needs a new CardsDB::VERSION, which is what makes Load turn down files
// in the old layout.
CardData::CardData(korv::BinaryReader& reader) {
    id = reader.ReadInt32();
    name = reader.ReadString();
    secondNameId = reader.ReadInt32();
    descriptionTemplateId = reader.ReadInt32();
    backsideTextId = reader.ReadInt32();
    type = ReadByteEnum<Type>(reader);
    selectionType = ReadByteEnum<SelectionType>(reader);
    targetType = ReadByteEnum<TargetType>(reader);
    handType = ReadByteEnum<HandType>(reader);
    effort = reader.ReadInt32();
    accuracy = reader.ReadInt32();
    areaType = ReadByteEnum<AreaType>(reader);
    targetsNum = ReadByteEnum<TargetsNum>(reader);
    range = reader.ReadInt32();
    radius = reader.ReadInt32();
    movePoints = reader.ReadInt32();
    ammoCapacity = reader.ReadInt32();
    weaponId = reader.ReadInt32();
    craftGroup = reader.ReadInt32();
    actionType = ReadIntEnum<ActionType>(reader);
    ReadInts(reader, actionParameters);
    actionVisualEffect = reader.ReadInt32();
    additionalActionType = ReadIntEnum<ActionType>(reader);
    ReadInts(reader, additionalActionParameters);
    additionalActionVisualEffect = reader.ReadInt32();
    additionalActionTargetType = ReadByteEnum<AdditionActionTargetType>(reader);
    imageName = reader.ReadString();
    lesserCardId = reader.ReadInt32();
    greaterCardId = reader.ReadInt32();
    rarity = ReadByteEnum<Rarity>(reader);
    amountRestriction = reader.ReadInt32();
    // The 1 is the smallest size of an item, one byte per flag, in the way CardsDB::Load passes
    // MIN_RECORD_SIZE for whole cards.
    int32_t flags = reader.ReadCount(FieldName(id, "armorCompatibility"), 1);
    // Done before the resize, so that a damaged count is refused before memory is taken for it. A
    // negative count would become a huge size_t and fail here too.
    CheckArmorFlagCount(static_cast<size_t>(flags));
    armorCompatibility.resize(static_cast<size_t>(flags));
    for (int32_t i = 0; i < flags; ++i) armorCompatibility[static_cast<size_t>(i)] = reader.ReadBoolean();
    // Stored in the file instead of being worked out from the conditions, because the conditions
    // are themselves inside the block that it announces.
    isTrigger = reader.ReadBoolean();
    if (isTrigger) {
        firstTriggerCondition = ReadByteEnum<TriggerConditionType>(reader);
        firstTriggerCheckType = ReadByteEnum<TriggerCheckWhenType>(reader);
        secondTriggerCondition = ReadByteEnum<TriggerConditionType>(reader);
        secondTriggerCheckType = ReadByteEnum<TriggerCheckWhenType>(reader);
        // emplace() makes the optional hold an array and returns a reference to it, which ReadInts
        // then fills in place.
        ReadInts(reader, triggerParameters.emplace());
        triggerAction = ReadIntEnum<ActionType>(reader);
        ReadInts(reader, triggerActionParameters.emplace());
        triggerActionVisualEffect = reader.ReadInt32();
        triggerActionTargetType = ReadByteEnum<AdditionActionTargetType>(reader);
        isNotDroppableTrigger = reader.ReadBoolean();
    }
    isIndestructibleEquipment = reader.ReadBoolean();
    cardWeight = reader.ReadInt32();
    IsAfterMainActionTrigger = reader.ReadBoolean();
    // This one trigger field lies outside the block above, after IsAfterMainActionTrigger, so the
    // flag is tested a second time. Moving it into the block would break the match with the file.
    if (isTrigger) triggerTargetType = ReadByteEnum<TargetType>(reader);
    _customTags = reader.ReadInt32();
    CheckCardAndThrowExceptions();
}

// The counterpart of the reader constructor; change the two together. Fields go out one by one, so
// when WriteByteEnum throws for a value, the fields before it have already been passed to the
// writer.
void CardData::WriteData(korv::BinaryWriter& writer) const {
    writer.Write(id);
    writer.Write(name);
    writer.Write(secondNameId);
    writer.Write(descriptionTemplateId);
    writer.Write(backsideTextId);
    WriteByteEnum(writer, type, id, "type");
    WriteByteEnum(writer, selectionType, id, "selectionType");
    WriteByteEnum(writer, targetType, id, "targetType");
    WriteByteEnum(writer, handType, id, "handType");
    writer.Write(effort);
    writer.Write(accuracy);
    WriteByteEnum(writer, areaType, id, "areaType");
    WriteByteEnum(writer, targetsNum, id, "targetsNum");
    writer.Write(range);
    writer.Write(radius);
    writer.Write(movePoints);
    writer.Write(ammoCapacity);
    writer.Write(weaponId);
    writer.Write(craftGroup);
    writer.Write(static_cast<int32_t>(actionType));
    WriteInts(writer, actionParameters);
    writer.Write(actionVisualEffect);
    writer.Write(static_cast<int32_t>(additionalActionType));
    WriteInts(writer, additionalActionParameters);
    writer.Write(additionalActionVisualEffect);
    WriteByteEnum(writer, additionalActionTargetType, id, "additionalActionTargetType");
    writer.Write(imageName);
    writer.Write(lesserCardId);
    writer.Write(greaterCardId);
    WriteByteEnum(writer, rarity, id, "rarity");
    writer.Write(amountRestriction);
    // The count goes first because the reader sizes its list from it; a card without flags writes
    // just a 0.
    writer.Write(static_cast<int32_t>(armorCompatibility.size()));
    for (bool flag : armorCompatibility) writer.Write(flag);
    writer.Write(isTrigger);
    if (isTrigger) {
        WriteByteEnum(writer, firstTriggerCondition, id, "firstTriggerCondition");
        WriteByteEnum(writer, firstTriggerCheckType, id, "firstTriggerCheckType");
        WriteByteEnum(writer, secondTriggerCondition, id, "secondTriggerCondition");
        WriteByteEnum(writer, secondTriggerCheckType, id, "secondTriggerCheckType");
        // The block has a fixed size, so an empty optional still writes its four integers, as
        // zeros. Such a card reads back with an array of zeros, no longer with an empty optional.
        WriteInts(writer, triggerParameters.value_or(std::array<int32_t, 4>{}));
        writer.Write(static_cast<int32_t>(triggerAction));
        WriteInts(writer, triggerActionParameters.value_or(std::array<int32_t, 3>{}));
        writer.Write(triggerActionVisualEffect);
        WriteByteEnum(writer, triggerActionTargetType, id, "triggerActionTargetType");
        writer.Write(isNotDroppableTrigger);
    }
    writer.Write(isIndestructibleEquipment);
    writer.Write(cardWeight);
    writer.Write(IsAfterMainActionTrigger);
    // Has to stay here, after IsAfterMainActionTrigger, where the reader expects it.
    if (isTrigger) WriteByteEnum(writer, triggerTargetType, id, "triggerTargetType");
    writer.Write(_customTags);
    CheckCardAndThrowExceptions();
}

}  // namespace KorvaneServer::GameData
