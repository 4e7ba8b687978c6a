// QuestCondition: the type's defaults, the record, the template copy, the
// text and the validation against the board.

#include "rules/mission/QuestCondition.h"

#include <span>
#include <utility>

#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/UnitsDB.h"
#include "rules/board/LevelData.h"
#include "rules/mission/QuestEvent.h"

namespace KorvaneServer::QuestEvents {

namespace {

// A type's parameters and their first values, a table each (read once per process).
using Default = std::pair<int32_t, int32_t>;
using Defaults = std::span<const Default>;
using C = QuestCondition;

// The tables have static storage because the returned span just points at them; a local array
// would be gone once the call returns. A type without a case, such as MissionStart or WonMission,
// gets an empty span and so starts with no parameters.
Defaults DefaultsOf(QuestCondition::Type type) {
    using T = QuestCondition::Type;
    switch (type) {
        case T::KillUnit: {
            // These defaults accept any kill: unit 0, team -1 and value -1 each switch off one
            // filter in EvaluateKill, and a count of 1 makes the first death enough.
            static constexpr Default table[] = {{C::KEY_UNIT, 0},  {C::KEY_COUNT, 1},  {C::KEY_CURRENT_COUNT, 0},
                                                {C::KEY_TEAM, -1}, {C::KEY_VALUE, -1}, {C::KEY_CHECK_TYPE, 0}};
            return table;
        }
        case T::EnterTriggerZone: {
            static constexpr Default table[] = {{C::KEY_QUEST_OBJECT_ID, 0}};
            return table;
        }
        case T::KillUnitWithQuestObjectId: {
            static constexpr Default table[] = {
                {C::KEY_QUEST_OBJECT_ID, 0}, {C::KEY_COUNT, 1}, {C::KEY_CURRENT_COUNT, 0}, {C::KEY_TEAM, -1}};
            return table;
        }
        case T::NewTurn: {
            static constexpr Default table[] = {{C::KEY_TURN_DELAY, 0}};
            return table;
        }
        case T::GlobalParameterCheck:
        case T::GlobalParametersCompare: {
            static constexpr Default table[] = {
                {C::KEY_CHECK_TYPE, 0}, {C::KEY_GLOBAL_PARAMETER_INDEX, 0}, {C::KEY_VALUE, 0}};
            return table;
        }
        case T::UnitsInTriggerZone: {
            static constexpr Default table[] = {{C::KEY_QUEST_OBJECT_ID, 0},
                                                {C::KEY_TEAM, -1},
                                                {C::KEY_CHECK_TYPE, 3},
                                                {C::KEY_UNIT, 0},
                                                {C::KEY_COUNT, 0}};
            return table;
        }
        case T::UnitsOnLevelMoreOrEqual:
        case T::UnitsOnLevelLessOrEqual: {
            static constexpr Default table[] = {{C::KEY_TEAM, -1}, {C::KEY_COUNT, 0}};
            return table;
        }
        case T::UnitHealthPercentLessOrEqual: {
            static constexpr Default table[] = {{C::KEY_QUEST_OBJECT_ID, 0}, {C::KEY_VALUE, 0}};
            return table;
        }
        case T::ChallengeComplete: {
            static constexpr Default table[] = {{C::KEY_VALUE, 0}};
            return table;
        }
        case T::UnitUseCard: {
            static constexpr Default table[] = {{C::KEY_QUEST_OBJECT_ID, 0}, {C::KEY_VALUE, -1}};
            return table;
        }
        case T::IsMainPlayerSpawner: {
            static constexpr Default table[] = {{C::KEY_QUEST_OBJECT_ID, 0}};
            return table;
        }
        default: return {};
    }
}

}  // namespace

// The type comes first because SetType fills in the defaults; the stored pairs then go over them,
// so a key the record lacks keeps its default.
QuestCondition::QuestCondition(korv::BinaryReader& reader, uint8_t version) {
    SetType(static_cast<Type>(reader.ReadByte()));
    const int32_t pairs = reader.ReadCount("quest condition parameters", 8);
    for (int32_t i = 0; i < pairs; ++i) {
        // The key is read in a statement of its own: C++ does not fix the order in which function
        // arguments are evaluated, so two reads in one call could swap key and value.
        const int32_t key = reader.ReadInt32();
        parameters.Set(key, reader.ReadInt32());
    }
    // Fields newer than the block's version are not in the stream and keep their member defaults:
    // a version 5 record has a text key, but inverse and the completion flag stay false.
    if (version >= 4) _textId = reader.ReadString();
    if (version >= 7) inverse = reader.ReadBoolean();
    if (version >= 10) _isComplete = reader.ReadBoolean();
}

void QuestCondition::SetType(Type type) {
    if (type == _type) return;
    parameters.Clear();
    // The type's parameters take their room at once.
    const Defaults defaults = DefaultsOf(type);
    parameters.Reserve(defaults.size());
    for (const auto& [key, value] : defaults) parameters.Add(key, value);
    _type = type;
    // The owner is told last, when type and parameters already agree. A condition being read or
    // cloned has no owner yet, so nothing is notified then.
    if (_owner) _owner->ConditionTypeChanged();
}

// Writes the fields in the order the reading constructor expects. There are no version checks, so
// the result has the layout it reads for version 10 and up.
void QuestCondition::Save(korv::BinaryWriter& writer) const {
    writer.Write(static_cast<uint8_t>(_type));
    writer.Write(static_cast<int32_t>(parameters.Count()));
    for (const auto& [key, value] : parameters) {
        writer.Write(key);
        writer.Write(value);
    }
    writer.Write(_textId);
    writer.Write(inverse);
    writer.Write(_isComplete);
}

// p0 is the left side: check type 2 with 3 and 5 asks 3 < 5 and gives true. A check type outside
// the enum gives false rather than an error.
bool QuestCondition::CompareParameters(int32_t checkType, int32_t p0, int32_t p1) {
    switch (static_cast<CheckType>(checkType)) {
        case CheckType::GreaterEqual: return p0 >= p1;
        case CheckType::Equal: return p0 == p1;
        case CheckType::Less: return p0 < p1;
        default: return false;
    }
}

// The copy starts without an owner and not complete; its parameters take the source's present
// values.
std::unique_ptr<QuestCondition> QuestCondition::TemplateClone() const {
    auto copy = std::make_unique<QuestCondition>();
    copy->SetType(_type);
    copy->inverse = inverse;
    copy->_textId = _textId;
    for (const auto& [key, value] : parameters) copy->parameters.Set(key, value);
    return copy;
}

std::string QuestCondition::ToString() const {
    // A missing parameter counts as 0, so this text can be built for types without counters too,
    // though just the two kill types show it, for example as "2/5".
    const std::string counts = std::to_string(Param(KEY_CURRENT_COUNT)) + "/" + std::to_string(Param(KEY_COUNT));
    if (_type == Type::KillUnitWithQuestObjectId) return "Abyss Brinewarden killed: " + counts;
    if (_type == Type::KillUnit) {
        const GameData::UnitData* unit = GameData::UnitsDB::Get(Param(KEY_UNIT));
        const std::string name = unit ? unit->name : "Unit " + std::to_string(Param(KEY_UNIT));
        return name + " killed: " + counts;
    }
    return "Unknown condition";
}

GameData::LevelData* QuestCondition::Level() const { return _owner ? _owner->GetLevel() : nullptr; }

// The level check applies to every type, and since Level() needs an owner, a condition without one
// fails here too.
void QuestCondition::ChechForPossibleErrors() const {
    const GameData::LevelData* level = Level();
    if (!level) throw korv::InvalidOperationException("Level data is null");
    const int32_t id = Param(KEY_QUEST_OBJECT_ID);
    const std::string prefix = "QuestEvent name: " + (_owner ? _owner->name : std::string()) +
                               ": condition: " + korv::EnumToString(_type);
    if (_type == Type::EnterTriggerZone || _type == Type::UnitsInTriggerZone) {
        bool found = false;
        for (const auto& zone : level->triggerZones) found = found || zone.questObjectId == id;
        // Id 0 is refused even if a zone carries it, since 0 is what an unset KEY_QUEST_OBJECT_ID
        // reads as.
        if (!found || id == 0)
            throw korv::InvalidOperationException(prefix + " missing triggerZone with questObjectId: " +
                                                  std::to_string(id));
    } else if (_type == Type::IsMainPlayerSpawner) {
        bool found = false;
        // The spawner must also be a player spawn; a matching id alone is not enough.
        for (const auto& spawner : level->spawners)
            found = found || (spawner.questObjectId == id && spawner.isPlayerSpawn);
        if (!found || id == 0)
            throw korv::InvalidOperationException(prefix + " missing playerSpawner with questObjectId: " +
                                                  std::to_string(id));
    }
}

}  // namespace KorvaneServer::QuestEvents
