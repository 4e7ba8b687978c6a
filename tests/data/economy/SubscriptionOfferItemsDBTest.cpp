#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "data/economy/EconomyTableFixture.h"
#include "data/economy/SubscriptionOfferItemsDB.h"

using namespace KorvaneServer::GameData;
using korv::testing::FillRows;

namespace {

SubscriptionOfferItemData Step(int32_t id, int32_t offerId, int32_t step) {
    SubscriptionOfferItemData row;
    row.id = id;
    row.SubscriptionOfferId = offerId;
    row.StepNumber = step;
    row.ItemRewardId = 100 + id;
    return row;
}

// The steps as row ids, 0 for an empty step; nullopt for none.
std::optional<std::vector<int32_t>> StepIds(int32_t offerId) {
    auto items = SubscriptionOfferItemsDB::Instance().GetItemsOfSubscriptionOffer(offerId);
    if (!items) return std::nullopt;
    std::vector<int32_t> ids;
    for (const SubscriptionOfferItemData* item : *items) ids.push_back(item ? item->id : 0);
    return ids;
}

using SubscriptionOfferItemsDBTest = korv::testing::EconomyTableTest<SubscriptionOfferItemsDB>;

TEST_F(SubscriptionOfferItemsDBTest, StepsAreIndexedByStepNumber) {
    struct Case {
        std::string name;
        std::vector<SubscriptionOfferItemData> rows;
        std::optional<std::vector<int32_t>> steps;
        int32_t stepsAmount;
    };
    const std::vector<Case> cases = {
        {"a missing step stays empty", {Step(1, 3, 1), Step(2, 3, 2), Step(3, 3, 4)}, std::vector<int32_t>{1, 2, 0, 3}, 4},
        {"rows in any order", {Step(3, 3, 3), Step(1, 3, 1)}, std::vector<int32_t>{1, 0, 3}, 3},
        {"a later row of a step replaces the earlier", {Step(1, 3, 2), Step(2, 3, 2)}, std::vector<int32_t>{0, 2}, 2},
        {"other offers are left out", {Step(1, 3, 1), Step(2, 4, 5)}, std::vector<int32_t>{1}, 1},
    };
    for (const Case& c : cases) {
        FillRows<SubscriptionOfferItemsDB>(c.rows);
        EXPECT_EQ(StepIds(3), c.steps) << c.name;
        EXPECT_EQ(SubscriptionOfferItemsDB::Instance().GetSubscriptionOfferStepsAmount(3), c.stepsAmount) << c.name;
    }
}

TEST_F(SubscriptionOfferItemsDBTest, OfferWithoutRowsHasNoStepsAndNoAmount) {
    FillRows<SubscriptionOfferItemsDB>(std::vector{Step(1, 3, 1)});
    EXPECT_EQ(StepIds(9), std::nullopt);
    EXPECT_THROW(SubscriptionOfferItemsDB::Instance().GetSubscriptionOfferStepsAmount(9),
                 korv::InvalidOperationException);
}

// Step numbers that would index or size the array wrongly raise a clear error first.
TEST_F(SubscriptionOfferItemsDBTest, BadStepNumbersRaiseBeforeAnyArrayIsUsed) {
    struct Case {
        std::string name;
        std::vector<SubscriptionOfferItemData> rows;
        bool belowOne;
    };
    const std::vector<Case> cases = {
        {"step 0 beside a good one", {Step(1, 3, 2), Step(7, 3, 0)}, true},
        {"only negative steps", {Step(7, 3, -2)}, true},
        {"step above the limit", {Step(1, 3, 1), Step(7, 3, 1001)}, false},
    };
    for (const Case& c : cases) {
        FillRows<SubscriptionOfferItemsDB>(c.rows);
        try {
            SubscriptionOfferItemsDB::Instance().GetItemsOfSubscriptionOffer(3);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const korv::IndexOutOfRangeException& e) {
            EXPECT_TRUE(c.belowOne) << c.name;
            EXPECT_NE(std::string(e.what()).find("row 7 has step_number"), std::string::npos) << e.what();
        } catch (const korv::InvalidDataException& e) {
            EXPECT_FALSE(c.belowOne) << c.name;
            EXPECT_NE(std::string(e.what()).find("row 7 has step_number 1001"), std::string::npos) << e.what();
        }
    }
    FillRows<SubscriptionOfferItemsDB>(std::vector{Step(1, 3, 1000)});
    ASSERT_TRUE(StepIds(3).has_value());
    EXPECT_EQ(StepIds(3)->size(), 1000u);
}

}  // namespace
