/*
 * Takes snapshots of battle units and compares, prints and describes them for serialization. Init
 * flattens a ServerUnit into plain numbers, so a snapshot holds no pointers to the unit, its cell
 * or its cards. Equals then works on two such snapshots, and the two class tables cover the unit
 * entry and the answer that lists the entries.
 */
#include "protocol/messages/responses/SyncGameResponse.h"

#include <cmath>

#include "core/ArrayUtils.h"
#include "core/Numbers.h"
#include "data/tables/CardData.h"
#include "rules/board/CellData.h"

namespace KorvaneServer::Operations {

// Overwrites every member, so one snapshot can be refilled from another unit without traces of the
// first.
void SyncGameResponse::UnitInfo::Init(const ServerUnit& unit) {
    id = unit.id;
    type = unit.GetUnitType();
    team = unit.team;
    effort = unit.GetEffort();
    health = unit.health;
    defence = unit.defencePoints;
    rage = unit.rage();
    direction = unit.direction;
    turnIndex = unit.TurnIndex();
    const ServerUnit::CellData* cell = unit.GetCell();
    cellI = cell ? cell->i : -1;
    cellJ = cell ? cell->j : -1;
    // The list's room is kept when an info is filled again (the client check does so after every command).
    if (!hand) hand.emplace();
    // Clearing a vector leaves its capacity, so refilling with a hand no larger than before needs
    // no new allocation.
    hand->clear();
    // A null card is kept as 0 to hold its place: cards 5, null, 7 give 5, 0, 7, and Equals
    // depends on that order.
    for (const ServerUnit::CardData* card : unit.GetHand()) hand->push_back(card ? card->id : 0);
    const auto& equipment = unit.GetEquipment();
    auto cardOf = [](const ServerUnit::EquipmentSlot& slot) { return slot.card ? slot.card->id : 0; };
    // Ammo is read only when the slot has a card, so a capacity left in an empty slot cannot make
    // two snapshots differ.
    auto ammoOf = [](const ServerUnit::EquipmentSlot& slot) { return slot.card ? slot.ammoCapacity : 0; };
    // Indexes 0 and 1 are read without a size check; the unit must have at least two slots.
    slot1Card = cardOf(equipment[0]);
    slot1Ammo = ammoOf(equipment[0]);
    slot2Card = cardOf(equipment[1]);
    slot2Ammo = ammoOf(equipment[1]);
}

// A null other is unequal, while a missing hand equals an empty one.
bool SyncGameResponse::UnitInfo::Equals(const UnitInfo* other) const {
    if (!other) return false;
    static const korv::List<int32_t> kEmpty;
    // Both branches are const lvalues, so the references bind without copying a list.
    const korv::List<int32_t>& mine = hand ? *hand : kEmpty;
    const korv::List<int32_t>& theirs = other->hand ? *other->hand : kEmpty;
    // Rage 0.5 against 0.500001 passes the tolerance, 0.5 against 0.501 does not; a NaN on either
    // side makes the result false.
    return id == other->id && type == other->type && health == other->health && effort == other->effort &&
           defence == other->defence && cellI == other->cellI && cellJ == other->cellJ &&
           direction == other->direction && slot1Card == other->slot1Card && slot1Ammo == other->slot1Ammo &&
           slot2Card == other->slot2Card && slot2Ammo == other->slot2Ammo && turnIndex == other->turnIndex &&
           static_cast<double>(std::fabs(rage - other->rage)) <= 0.00001 && mine == theirs;
}

std::string SyncGameResponse::UnitInfo::ToString() const {
    // The number rules write a full stop as the decimal mark whatever the device's culture.
    return "UnitInfo{id:" + korv::IntToString(id) + "; type:" + korv::EnumToString(type) +
           "; team:" + korv::IntToString(team) + "; health:" + korv::IntToString(health) +
           "; effort:" + korv::IntToString(effort) + "; defence:" + korv::IntToString(defence) +
           "; rage:" + korv::FloatToString(rage) + "; cell(" + korv::IntToString(cellI) + "," +
           korv::IntToString(cellJ) + "); direction:" + korv::EnumToString(direction) +
           "; slot1Card:" + korv::IntToString(slot1Card) + "; slot1Ammo:" + korv::IntToString(slot1Ammo) +
           "; slot2Card:" + korv::IntToString(slot2Card) + "; slot2Ammo:" + korv::IntToString(slot2Ammo) +
           ";hand:" + ArrayUtils::ToString(hand ? &*hand : static_cast<const std::vector<int32_t>*>(nullptr)) +
           "; turnIndex:" + korv::IntToString(turnIndex) + ";}";
}

// Unlike the answers, the unit entry names no base class and passes its own marker.
const korv::ClassInfo& SyncGameResponse::UnitInfo::StaticClassInfo() {
    using U = SyncGameResponse::UnitInfo;
    static const korv::ClassInfo info =
        korv::ClassBuilder<U>("UnitInfo", "KorvaneServer.Operations.SyncGameResponse.UnitInfo",
                              korv::SendableMarker::Own)
            .Field<&U::id>("id", 0)
            .Field<&U::type>("type", 1)
            .Field<&U::team>("team", 2)
            .Field<&U::health>("health", 3)
            .Field<&U::effort>("effort", 4)
            .Field<&U::defence>("defence", 5)
            .Field<&U::rage>("rage", 6)
            .Field<&U::cellI>("cellI", 7)
            .Field<&U::cellJ>("cellJ", 8)
            .Field<&U::direction>("direction", 9)
            .Optional<&U::hand>("hand", 10)
            .Optional<&U::slot1Card>("slot1Card", 11)
            .Optional<&U::slot1Ammo>("slot1Ammo", 12)
            .Optional<&U::slot2Card>("slot2Card", 13)
            .Optional<&U::slot2Ammo>("slot2Ammo", 14)
            .Optional<&U::turnIndex>("turnIndex", 15)
            .Build();
    return info;
}

const korv::ClassInfo& SyncGameResponse::StaticClassInfo() {
    using R = SyncGameResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<R, AbstractResponse>("SyncGameResponse", "KorvaneServer.Operations.SyncGameResponse")
            .Field<&R::units>("units", 0)
            .Field<&R::error>("error", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
