#pragma once
// One displayed reward entry: a card, an amount of cash, a box, a pass level and
// so on. Made with the default constructor and filled field by field.

#include <cstdint>

#include "data/tables/RewardType.h"

namespace KorvaneCommon {

class RewardData {
public:
    int32_t Value = 0;
    int32_t Amount = 0;
    KorvaneServer::GameData::RewardType RewardType = KorvaneServer::GameData::RewardType::RandomCard;

    bool operator==(const RewardData&) const = default;
};

}  // namespace KorvaneCommon
