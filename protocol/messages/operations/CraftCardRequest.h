#pragma once
// Crafts one card at a craft level, with the craft enhancer and runes.

#include <cstdint>
#include <optional>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class CraftCardRequest : public AbstractOperation {
    KORV_SERIALIZABLE(CraftCardRequest)

public:
    GameData::AccountUtils::CraftLevel craftLevel{};
    bool useCraftEnhancer = false;
    std::optional<korv::List<int32_t>> usedRunes;

    CraftCardRequest() : AbstractOperation(OperationCodes::CraftCards) {}

    // One craft for the account: isSuccess starts true and the craft may clear it.
    static int32_t GetCard(const GameData::AccountData& account, GameData::AccountUtils::CraftLevel craftLevel,
                           const std::vector<int32_t>& usedRunes, bool& isSuccess);

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
