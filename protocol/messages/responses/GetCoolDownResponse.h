#pragma once
// The running cooldowns by key.

#include <cstdint>
#include <string>

#include "core/Dictionary.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class GetCoolDownResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetCoolDownResponse)

public:
    // Seconds until a cooldown ends, and the price of finishing it now.
    class CoolDownState : public korv::Serializable {
        KORV_SERIALIZABLE(CoolDownState)

    public:
        int32_t seconds = 0;
        int32_t currentPrice = 0;
    };

    korv::Dictionary<std::string, CoolDownState> items;

    GetCoolDownResponse() : AbstractResponse(OperationCodes::GetCoolDown) {}

    // Adds the cooldown of a key; a key already present throws the dictionary's duplicate-key error.
    void Add(const std::string& strId, int32_t secondsElapsed, int32_t currentPrice);
};

}  // namespace KorvaneServer::Operations
