// A unit's record in a saved battle: written whole, read by the saved battle's
// version (fields from later versions are read only from those versions on).

#include <algorithm>
#include <string>

#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/CardsDB.h"
#include "data/tables/UnitsDB.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Status.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer {

using GameData::CardData;

namespace {

// Writes a unit to a binary record and rebuilds it from one, field by field, with no names or tags
// between the fields. Save, LoadUnit and Load must therefore agree on order and width. LoadUnit
// reads the leading fields that the constructor needs, then Load reads the rest, and LoadBuffs
// serves both buffs and armour traits. Values that cannot be used, such as an unknown unit
// definition or a missing cell, end in Corrupt, which throws. IsTurnStateInRecord tells whether
// the unit holds turn state that the record would lose.
void WriteCards(korv::BinaryWriter& writer, const std::vector<const CardData*>& cards) {
    writer.Write(static_cast<int32_t>(cards.size()));
    for (const CardData* card : cards) writer.Write(card ? card->id : 0);
}

// Being noreturn, it lets callers go on after a failed test without a return, as LoadUnit does
// before it dereferences unitData.
[[noreturn]] void Corrupt(int32_t unitId, const std::string& what) {
    throw korv::InvalidDataException("Saved battle: unit " + std::to_string(unitId) + " " + what);
}

// A card list of the record; card id 0 names no card and is refused like an unknown id.
std::vector<const CardData*> ReadCards(korv::BinaryReader& reader, int32_t unitId, const char* what) {
    const int32_t count = reader.ReadCount(std::string("unit ") + std::to_string(unitId) + " " + what, 4);
    std::vector<const CardData*> cards;
    cards.reserve(static_cast<size_t>(count));
    for (int32_t n = 0; n < count; ++n) {
        const int32_t cardId = reader.ReadInt32();
        if (cardId == 0) Corrupt(unitId, std::string(what) + " holds card id 0");
        cards.push_back(GameData::CardsDB::Get(cardId));
    }
    return cards;
}

void WriteBuffs(korv::BinaryWriter& writer, const std::vector<std::unique_ptr<Buffs::Buff>>& buffs) {
    writer.Write(static_cast<int32_t>(buffs.size()));
    for (const auto& buff : buffs) buff->Save(writer);
}

// Four type bytes and four ints per buff.
constexpr size_t BUFF_RECORD_SIZE = 4 + 4 * 4;

}  // namespace

// Not const: a unit that has left its cell is first put back on its previous one. With neither
// cell there is no position to write, and it throws before any byte is written.
void ServerUnit::Save(korv::BinaryWriter& writer) {
    if (!_cell) {
        if (!_prevCell)
            throw korv::InvalidOperationException("ServerUnit(id=" + std::to_string(id) +
                                                  ") has no cell to be saved on");
        // RestoreCell sets the cell and the list of occupied cells but does not mark the unit as
        // their occupant.
        RestoreCell();
    }
    writer.Write(questObjectId);
    writer.Write(id);
    writer.Write(unitLevel);
    writer.Write(team);
    writer.Write(deckId);
    writer.Write(dataId);
    writer.Write(defencePoints);
    writer.Write(static_cast<uint8_t>(direction));
    writer.Write(health);
    writer.Write(_actionsCount);
    writer.Write(static_cast<uint8_t>(aiBehavior));
    writer.Write(creepGroup);
    writer.Write(_effort);
    writer.Write(_firstFill);
    writer.Write(isEnraged);
    writer.Write(_overwatchUsed);
    writer.Write(_rage);
    writer.Write(_statusIdCounter);
    writer.Write(spawnerUnitIndex);
    writer.Write(_usedCardsInCurrentTurn);
    writer.Write(_usedCardsInLastTurn);
    // Here -1 means no card, unlike the equipment slots below, where 0 does.
    writer.Write(deathCard ? deathCard->id : -1);
    writer.Write(deathCardModifierVal);
    // Only the id is kept, with 0 for no owner; Load looks it up among the units already read.
    writer.Write(owner ? owner->id : 0);
    // One byte per coordinate, so only 0 to 255 survives saving.
    writer.Write(static_cast<uint8_t>(_cell->i));
    writer.Write(static_cast<uint8_t>(_cell->j));
    WriteCards(writer, _deck);
    WriteCards(writer, _usedCards);
    WriteCards(writer, _hand);
    for (const EquipmentSlot& slot : _equipment) {
        // An empty slot is a single 0 with no ammo or improvement after it, and Load skips the
        // same two fields.
        writer.Write(slot.card ? slot.card->id : 0);
        if (!slot.card) continue;
        writer.Write(slot.ammoCapacity);
        writer.Write(slot.weaponImprovement ? slot.weaponImprovement->id : 0);
    }
    writer.Write(static_cast<int32_t>(_statuses.size()));
    for (const auto& status : _statuses) status->Write(writer);
    WriteBuffs(writer, _buffs);
    // Load reads these last fields only from certain versions on: the range from 5, the turn index
    // from 6, the first-action flag and the traits from 7. A field placed before them would shift
    // what every older record means.
    writer.Write(visibilityRange);
    writer.Write(_turnIndex);
    writer.Write(IsFirstTurnAction);
    WriteBuffs(writer, _armorTraits);
}

// Reads the first six fields in the order Save wrote them and leaves the reader at defencePoints,
// where Load begins. loadedUnits must hold the units read before this one, or owners are not
// found.
std::unique_ptr<ServerUnit> ServerUnit::LoadUnit(korv::BinaryReader& reader, GameData::LevelData& levelData,
                                                 int32_t version, const std::vector<ServerUnit*>& loadedUnits) {
    const int32_t questObjectId = reader.ReadInt32();
    const int32_t unitId = reader.ReadInt32();
    const int32_t level = reader.ReadInt32();
    const int32_t unitTeam = reader.ReadInt32();
    const int32_t unitDeckId = reader.ReadInt32();
    const int32_t unitDataId = reader.ReadInt32();
    const GameData::UnitData* unitData = GameData::UnitsDB::Get(unitDataId);
    if (!unitData) Corrupt(unitId, "names unknown unit definition " + std::to_string(unitDataId));
    auto unit = std::make_unique<ServerUnit>(questObjectId, unitId, *unitData, level, &levelData, unitTeam,
                                             unitDeckId);
    unit->Load(reader, version, loadedUnits);
    return unit;
}

void ServerUnit::Load(korv::BinaryReader& reader, int32_t version, const std::vector<ServerUnit*>& loadedUnits) {
    defencePoints = reader.ReadInt32();
    const uint8_t directionByte = reader.ReadByte();
    // A larger byte would become a Direction that matches no case when the front cells are chosen.
    if (directionByte > static_cast<uint8_t>(Direction::Left))
        Corrupt(id, "has direction " + std::to_string(directionByte) + ", not 0 to 3");
    direction = static_cast<Direction>(directionByte);
    const int32_t savedHealth = reader.ReadInt32();
    // A saved health of 0 or less comes back as 1, and one above the maximum is cut: 500 with a
    // maxHealth of 80 gives 80.
    health = savedHealth < 1 ? 1 : (savedHealth > maxHealth ? maxHealth : savedHealth);
    _actionsCount = reader.ReadInt32();
    aiBehavior = static_cast<AI::Brain::BehaviorType>(reader.ReadByte());
    creepGroup = reader.ReadInt32();
    _effort = reader.ReadInt32();
    _firstFill = reader.ReadBoolean();
    isEnraged = reader.ReadBoolean();
    _overwatchUsed = reader.ReadBoolean();
    _rage = reader.ReadSingle();
    _statusIdCounter = reader.ReadInt32();
    spawnerUnitIndex = reader.ReadInt32();
    _usedCardsInCurrentTurn = reader.ReadInt32();
    _usedCardsInLastTurn = reader.ReadInt32();
    const int32_t deathCardId = reader.ReadInt32();
    deathCard = deathCardId == -1 ? nullptr : GameData::CardsDB::Get(deathCardId);
    deathCardModifierVal = reader.ReadInt32();
    // Owners are saved before what they own: only a unit read earlier can be the owner.
    const int32_t ownerId = reader.ReadInt32();
    owner = nullptr;
    // If no earlier unit has this id, owner stays null and loading goes on.
    if (ownerId != 0)
        for (ServerUnit* earlier : loadedUnits)
            if (earlier->id == ownerId) owner = earlier;
    const int32_t i = reader.ReadByte(), j = reader.ReadByte();
    CellData* cell = _levelData->GetCell(i, j);
    if (!cell) Corrupt(id, "stands at (" + std::to_string(i) + ", " + std::to_string(j) + "), where no cell is");
    // Tested before SetCell, which would replace the other unit as occupant without a word.
    if (IsBlockingCell())
        for (const CellData* occupied : GetOccupiedCells(cell))
            if (occupied && occupied->occupant() && occupied->occupant() != this)
                Corrupt(id, "stands at (" + std::to_string(occupied->i) + ", " + std::to_string(occupied->j) +
                                "), where unit " + std::to_string(occupied->occupant()->id) + " stands");
    SetCell(cell);
    // SetCell moved the former cell into _prevCell; this makes both name the saved cell, so a
    // later RestoreCell stays there.
    _prevCell = cell;
    _deck = ReadCards(reader, id, "deck");
    _usedCards = ReadCards(reader, id, "discard pile");
    _hand = ReadCards(reader, id, "hand");
    for (EquipmentSlot& slot : _equipment) {
        // Cleared first so that an empty slot keeps no ammo or improvement from before.
        slot = EquipmentSlot();
        const int32_t cardId = reader.ReadInt32();
        if (cardId == 0) continue;
        slot.card = GameData::CardsDB::Get(cardId);
        slot.ammoCapacity = reader.ReadInt32();
        slot.weaponImprovement = GameData::CardsDB::Get(reader.ReadInt32());
    }
    _statuses.clear();
    const int32_t statuses = reader.ReadCount("unit " + std::to_string(id) + " statuses", 25);
    for (int32_t n = 0; n < statuses; ++n) {
        std::unique_ptr<Statuses::Status> status = Statuses::Status::Read(reader, version);
        status->SetUnit(this);
        // Added straight to the list: the immunity test, the replacement of equal effects and the
        // listener call in AddStatus are for new statuses, not restored ones.
        _statuses.push_back(std::move(status));
    }
    LoadBuffs(reader, false);
    // The version tests follow the order of writing. For an older record the reader stops earlier
    // and these members keep the values they already had.
    if (version >= 5) visibilityRange = reader.ReadInt32();
    if (version >= 6) _turnIndex = reader.ReadInt64();
    if (version >= 7) {
        IsFirstTurnAction = reader.ReadBoolean();
        LoadBuffs(reader, true);
    }
}

// Reads a count and then that many buffs, into the traits or the ordinary buffs as isTrait says.
void ServerUnit::LoadBuffs(korv::BinaryReader& reader, bool isTrait) {
    const int32_t count =
        reader.ReadCount("unit " + std::to_string(id) + (isTrait ? " armour traits" : " buffs"), BUFF_RECORD_SIZE);
    for (int32_t n = 0; n < count; ++n) {
        auto buff = std::make_unique<Buff>();
        buff->Load(reader, this);
        // The buff is moved away on the next line, so this pointer is kept to prepare it once it
        // belongs to the unit.
        Buff* loaded = buff.get();
        AddBuffOrTrait(isTrait, std::move(buff));
        // The record keeps no turn-start cell: the unit's own cell stands for it, as it is
        // when a battle is saved at the start of a turn.
        loaded->PrepareForTurn();
    }
}

// True when loading the record would give back the same overwatch state and buff cells. It only
// inspects and changes nothing.
bool ServerUnit::IsTurnStateInRecord() const {
    // Overwatch: the ranged spent flag is kept, the shot counts and the melee flag are not.
    const bool ranged = _overwatchUsed || (_overwatchUseCount == 0 && _overwatchUseLastCheck == 0);
    // The melee flag is not written either, so any melee shot this turn makes the answer false.
    const bool melee = !_meleeOverwatchUsed && _meleeOverwatchUseCount == 0 && _meleeOverwatchUseLastCheck == 0;
    auto noted = [this](const std::vector<std::unique_ptr<Buff>>& buffs) {
        return std::all_of(buffs.begin(), buffs.end(), [this](const auto& b) { return b->LastCell() == _cell; });
    };
    return ranged && melee && noted(_buffs) && noted(_armorTraits);
}

}  // namespace KorvaneServer
