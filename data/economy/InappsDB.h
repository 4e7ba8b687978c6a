#pragma once
// The products of the platform's store, with the reward each one grants.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class InappData : public AbstractData {
public:
    // The store's product id.
    std::string productId;
    int32_t ammount = 0;
    // Reward group granted by the purchase.
    int32_t rewardId = 0;

    KORV_SERIALIZABLE(InappData)
};

class InappsDB : public AbstractDB<InappsDB, InappData> {
public:
    static constexpr std::string_view CLASS_NAME = "InappsDB";

    std::string GetTableName() override { return "inapps"; }
    int32_t GetVersion() override { return 1; }

    using AbstractDB::Get;
    // The row of a store product id (the last loaded row with it), or null.
    static const InappData* Get(const std::string& productId);

protected:
    void ItemAdded(InappData& item) override;
    void OnClear() override;

private:
    static inline korv::Dictionary<std::string, const InappData*> _inappsByProductId;
};

}  // namespace KorvaneServer::GameData
