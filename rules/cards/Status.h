#pragma once
// A lasting effect on a unit: it holds a status card whose action it plays on
// its holder, with its own power in the card's main parameter, until its
// duration runs out. The holder owns it.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/EnumNames.h"
#include "rules/cards/StatusType.h"

namespace korv {
class BinaryReader;
class BinaryWriter;
}  // namespace korv
namespace KorvaneServer {
class ServerUnit;
}
namespace KorvaneServer::GameData {
class CardData;
}
namespace KorvaneServer::Utils {
class UseCardProcessor;
}

namespace KorvaneServer::Statuses {

class Status {
public:
    using CardData = GameData::CardData;

    // When the status acts.
    KORV_NESTED_ENUM(Type, uint8_t, UnitStartTurn = 0, UnitUseCard = 1)

    // Subscribers of a duration change: they may be added and removed from any
    // thread, also while the change is being raised (a raise calls the
    // subscribers present when it began).
    class DurationChangeEvent {
    public:
        using Handler = std::function<void(Status*, int32_t)>;
        uint64_t Add(Handler handler);
        // False for an id that names no subscriber.
        bool Remove(uint64_t id);
        bool HasSubscribers() const;
        void Raise(Status* status, int32_t duration);

    private:
        mutable std::mutex _lock;
        std::vector<std::pair<uint64_t, std::shared_ptr<Handler>>> _handlers;
        uint64_t _lastId = 0;
    };

    DurationChangeEvent OnDurationChange;
    int32_t id = 0;
    Type type = Type::UnitStartTurn;
    int32_t power = 0;
    // Turns left; -1 is endless.
    int32_t duration = 0;
    const CardData* card = nullptr;

    void SetData(Type statusType, const CardData* statusCard, int32_t statusPower, int32_t statusDuration,
                 bool isHidden);
    void SetUnit(ServerUnit* unit) { _unit = unit; }
    ServerUnit* GetUnit() const { return _unit; }
    int32_t userId() const { return _userId; }
    int32_t userTeam() const { return _userTeam; }
    void SetUser(int32_t userUnitId, int32_t team) {
        _userId = userUnitId;
        _userTeam = team;
    }
    bool IsHidden() const { return _isHidden; }
    void SetHidden(bool hidden) { _isHidden = hidden; }
    bool IsEndless() const { return _isEndless; }

    // Counts one turn down, unless endless, and tells the subscribers.
    void DecreaseDuration();
    bool IsEnd() const { return duration < 1 && !_isEndless; }
    const CardData* GetCard() const { return card; }
    StatusType GetStatusType() const { return GetStatusType(*card); }
    // The first of the derivation rules that the card matches.
    static StatusType GetStatusType(const CardData& card);
    bool IsSameStatusEffect(const Status* other) const;
    bool IsMorePowerfulThan(const Status* other) const;
    bool IsPositive() const { return IsPositive(GetStatusType()); }
    bool IsNegative() const { return IsNegative(GetStatusType()); }
    // The sign the statuses table gives the type.
    static bool IsPositive(StatusType statusType);
    static bool IsNegative(StatusType statusType);
    // The modifier [status-power index + 1, Replace, power] that puts the power into the
    // status card's main action, or none when that action takes no status power.
    std::optional<std::vector<int32_t>> GetModifierActionParameters() const;
    // Plays the status at a moment of the given type: its card used by its holder on
    // the holder's cell, the status power in the card's main action. None for another
    // moment or a trigger card (those act through the holder's trigger search).
    std::unique_ptr<Utils::UseCardProcessor> CheckAndApply(uint8_t type);
    // The texts a status icon shows.
    std::vector<std::string> GetStatusValue() const;

    // The status record of a saved battle; the hidden flag is there above version 5.
    void Write(korv::BinaryWriter& writer) const;
    // Without its unit; an unknown card id throws the card table's error.
    static std::unique_ptr<Status> Read(korv::BinaryReader& reader, int32_t version);

private:
    ServerUnit* _unit = nullptr;
    int32_t _userId = 0;
    int32_t _userTeam = 0;
    bool _isHidden = false;
    bool _isEndless = false;
};

}  // namespace KorvaneServer::Statuses
