#pragma once
// The server's answer to a state check of the battle: its units as it has them,
// which the client compares with its own copy and brings its units into line.

#include <cstdint>
#include <optional>
#include <string>

#include "data/serialization/Serializable.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Operations {

class SyncGameResponse : public AbstractResponse {
    KORV_SERIALIZABLE(SyncGameResponse)

public:
    // The state of one unit as both sides compare it.
    class UnitInfo : public korv::Serializable {
        KORV_SERIALIZABLE(UnitInfo)

    public:
        int32_t id = 0;
        ServerUnit::UnitType type = ServerUnit::UnitType::Unit;
        int32_t team = 0;
        int32_t health = 0;
        int32_t effort = 0;
        int32_t defence = 0;
        float rage = 0;
        int32_t cellI = 0;
        int32_t cellJ = 0;
        ServerUnit::Direction direction = ServerUnit::Direction::Up;
        // Card ids in hand order; null (a received table without it) counts as empty.
        std::optional<korv::List<int32_t>> hand = korv::List<int32_t>();
        int32_t slot1Card = 0;
        int32_t slot1Ammo = 0;
        int32_t slot2Card = 0;
        int32_t slot2Ammo = 0;
        int64_t turnIndex = 0;

        UnitInfo() = default;
        explicit UnitInfo(const ServerUnit& unit) { Init(unit); }

        // Copies the unit's state: its cell's coordinates (-1, -1 for a unit off
        // the board), its hand's card ids and its two equipment slots (0 for an
        // empty slot).
        void Init(const ServerUnit& unit);
        // The same unit state: every compared field equal (rage within 0.00001,
        // the hands in the same order); the team takes no part.
        bool Equals(const UnitInfo* other) const;
        // "UnitInfo{id:1; type:Unit; team:0; ...; turnIndex:5;}"
        std::string ToString() const;
    };

    korv::List<UnitInfo> units;
    std::string error;

    SyncGameResponse() : AbstractResponse(OperationCodes::SyncGame) {}
};

}  // namespace KorvaneServer::Operations
