#pragma once
// The sign of each status type: whether a status is good or bad for its bearer.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/EnumNames.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneCommon {

KORV_ENUM(SignType, int32_t, None = 0, Positive = 1, Negative = 2, Neutral = 3)

}  // namespace KorvaneCommon

namespace KorvaneServer::GameData {

class StatusesData : public AbstractData {
public:
    // A StatusType value.
    int32_t status = 0;
    // A KorvaneCommon::SignType value.
    int32_t statusSign = 0;

    KORV_SERIALIZABLE(StatusesData)
};

class StatusesDB : public AbstractDB<StatusesDB, StatusesData> {
public:
    static constexpr std::string_view CLASS_NAME = "StatusesDB";

    std::string GetTableName() override { return "statuses_data"; }
    int32_t GetVersion() override { return 1; }

    // The sign of the first row (table order) of the status type; 0 when it has none.
    int32_t GetSignOfStatus(int32_t statusType) const;
};

}  // namespace KorvaneServer::GameData
