#pragma once
// What the lootbox screen and the opening panel do with the answer to a box's
// roll (BuyRewardForCash): report the opening and count it on the box's event
// counter, charge the answer's price and grant its reward to the account, and
// tell analytics and the event counters about the gold, cash and cards.

#include <cstdint>
#include <vector>

#include "shop/LootboxData.h"

namespace KorvaneServer::Operations {
class BuyRewardForCashResponse;
}

namespace KorvaneCommon::UI {

class LootboxOpening {
public:
    static constexpr const char* SOURCE = "lootbox_screen";
    // When the gold spent is reported: the screen reports it after the grant, the panel before.
    enum class GoldSpentReport { AfterGrant, BeforeGrant };

    // The price of a held box's roll: five zero slots.
    static std::vector<int32_t> FreePrice();
    // The opening reported with the step, and one more on the box's event counter.
    static void Report(const LootboxData& box, int32_t step);
    // The answer's price charged as spending and its reward granted to the signed-in account, with their reports.
    static void Apply(KorvaneServer::Operations::BuyRewardForCashResponse& answer, int32_t lootboxId, GoldSpentReport when);
};

}  // namespace KorvaneCommon::UI
