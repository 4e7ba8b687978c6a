#pragma once
// Cooldowns by key: how long an action waits and what skipping the wait costs.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class CoolDownData : public AbstractData {
public:
    std::string strId;
    int32_t timeoutSeconds = 0;
    int32_t price = 0;

    KORV_SERIALIZABLE(CoolDownData)
};

class CoolDownDB : public AbstractDB<CoolDownDB, CoolDownData> {
public:
    static constexpr std::string_view CLASS_NAME = "CoolDownDB";

    std::string GetTableName() override { return "cooldown"; }
    int32_t GetVersion() override { return 1; }

    // The first row whose key equals strId ignoring case, or null.
    static const CoolDownData* TryGetByStrId(std::string_view strId);
};

}  // namespace KorvaneServer::GameData
