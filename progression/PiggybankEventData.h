#pragma once
// One reported game event: the event and its whole-number delta, as the
// event-counter manager takes it.

#include <cstdint>

#include "account/EventCountersService.h"

namespace KorvaneCommon {

// A reported value: an enum member (as an int) and its delta.
class IEnumValueData {
public:
    virtual ~IEnumValueData() = default;
    virtual int32_t GetEnum() const = 0;
    virtual int32_t GetDeltaValue() const = 0;
};

// Something that takes reported values.
class IDataManager {
public:
    virtual ~IDataManager() = default;
    virtual void SaveData(const IEnumValueData& data) = 0;
};

class PiggybankEventData : public IEnumValueData {
public:
    PiggybankEventData(PiggyEventTypeEnum eventType, int32_t deltaValue)
        : _piggyEventType(eventType), _deltaValue(deltaValue) {}

    PiggyEventTypeEnum EventType() const { return _piggyEventType; }
    int32_t GetEnum() const override { return static_cast<int32_t>(_piggyEventType); }
    int32_t GetDeltaValue() const override { return _deltaValue; }

private:
    PiggyEventTypeEnum _piggyEventType;
    int32_t _deltaValue;
};

}  // namespace KorvaneCommon
