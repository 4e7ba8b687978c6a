#pragma once
// Told of the rewards the offer wall grants.

#include <cstdint>

class IOfferwallListener {
public:
    virtual ~IOfferwallListener() = default;
    // amount of the currency at currencyIndex (credits, parts, energy, PvP tokens, gold).
    virtual void OnRewardRecieved(int32_t amount, int32_t currencyIndex) = 0;
};
