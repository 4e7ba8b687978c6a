#pragma once
// AI texts by key.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class AIData : public AbstractData {
public:
    std::string strId;
    std::string data;

    KORV_SERIALIZABLE(AIData)
};

class AIDataDB : public AbstractDB<AIDataDB, AIData> {
public:
    static constexpr std::string_view CLASS_NAME = "AIDataDB";

    std::string GetTableName() override { return "ai_data"; }
    int32_t GetVersion() override { return 1; }

    // The data of the first row whose key equals strId ignoring case; empty when none does.
    static std::optional<std::string> TryGetByStrId(std::string_view strId);
};

}  // namespace KorvaneServer::GameData
