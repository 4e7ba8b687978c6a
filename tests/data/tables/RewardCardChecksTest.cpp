/*
 * Checks which cards a reward row lets an account save or double, and the exact text of each
 * refusal. The account holds the card as a list of numbers with the card id first, the row holds
 * the rarity and count limits, and the rarity of the card comes from the cards table filled in
 * SetUp. Outcome turns an accepted id and a refusal into the same kind of string, so that both fit
 * one column of the case tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/RewardsDB.h"

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardType;

namespace {

// Cards 11 to 15 of rarities Common to Legendary.
class RewardCardChecksTest : public korv::testing::CardTablesTest {
protected:
    // The doubling limit is a static value shared with other tests, so it is saved here for
    // TearDown to put back.
    void SetUp() override {
        CardTablesTest::SetUp();
        savedMaxCardToDouble_ = GameParameters::maxCardToDouble;
        std::vector<ValuesMap> rows;
        // Id and rarity rise together, so a card's rarity is its id minus 11: card 13 has rarity
        // 2, which is Rare.
        for (int32_t rarity = 0; rarity <= 4; ++rarity) {
            ValuesMap row = korv::testing::CardRow(11 + rarity);
            row.Set("rarity", rarity);
            rows.push_back(row);
        }
        CardsDB cards;
        korv::testing::FillTable(cards, rows);
    }
    void TearDown() override {
        GameParameters::maxCardToDouble = savedMaxCardToDouble_;
        CardTablesTest::TearDown();
    }

    // The fixed id 77 is what the wrong reward message prints, so changing it here breaks that
    // expected text.
    static RewardItemData Row(RewardType type, int32_t value, int32_t valueMax = -1) {
        RewardItemData row;
        row.id = 77;
        row.type = type;
        row.value = value;
        row.valueMax = valueMax;
        return row;
    }
    // The card id, or the message of the refusal.
    template <class Call>
    static std::string Outcome(Call&& call) {
        // Every std::exception is caught, so the cases pin the message of a refusal but not its
        // exception type.
        try {
            return std::to_string(call());
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    int32_t savedMaxCardToDouble_ = 0;
};

// Saving needs the exact rarity: card 13 passes for 2 and is refused for 1 and 3 would be no
// better. Only the first number selects the card, so {0, 13} counts as no card, just like an empty
// list. A rarity without a name, such as 9, is printed as its number.
TEST_F(RewardCardChecksTest, GetCardToSave) {
    struct Case {
        std::vector<int32_t> saveCard;
        int32_t rarity;
        std::string outcome;
    };
    const std::vector<Case> cases = {
        {{13, 0}, 2, "13"},
        {{11, 4}, 0, "11"},
        {{13, 0}, 1, "User wants to save Uncommon card but can save only Rare"},
        {{15, 0}, 3, "User wants to save Epic card but can save only Legendary"},
        {{13, 0}, 9, "User wants to save 9 card but can save only Rare"},
        {{0, 13}, 2, "User wants to save card but there is no card to save!"},
        {{}, 2, "User wants to save card but there is no card to save!"},
        {{404, 0}, 2, "Requested card does not exits: 404"},
    };
    for (const Case& c : cases) {
        AccountData account;
        account.saveCard = c.saveCard;
        const RewardItemData row = Row(RewardType::SaveCard, c.rarity);
        EXPECT_EQ(Outcome([&] { return row.GetCardToSave(account); }), c.outcome);
    }
}

// Doubling takes the row's value as an upper bound on rarity, unlike saving, which needs an exact
// match. The second number of lastCrafted is how often the card was doubled already, and it must
// be below valueMax: 1 is refused at valueMax 1 and accepted at 2.
TEST_F(RewardCardChecksTest, GetCardToDouble) {
    GameParameters::maxCardToDouble = 3;
    struct Case {
        std::vector<int32_t> lastCrafted;
        RewardType type;
        int32_t value, valueMax;
        std::string outcome;
    };
    const RewardType D = RewardType::DoubleCard;
    // The cases on order break several rules at once, so the message shows which check comes
    // first. {13, 4} on a Credits row breaks the limit, the kind and the count, and the limit is
    // reported.
    const std::vector<Case> cases = {
        // A row of value Rare doubles Common, Uncommon and Rare cards and refuses Epic ones.
        {{11, 0}, D, 2, 1, "11"},
        {{12, 0}, D, 2, 1, "12"},
        {{13, 0}, D, 2, 1, "13"},
        {{14, 0}, D, 2, 1, "User wants to double Rare card but can double only Epic"},
        // valueMax 1 refuses a card already doubled once.
        {{13, 1}, D, 2, 1, "User wants to double card for 1 time but can double only for 1 time"},
        {{13, 1}, D, 2, 2, "13"},
        // The order of the checks: no card, the game's limit, the row's kind, the row's count.
        {{0, 9}, RewardType::Credits, 2, 0, "User wants to double card but there is no card to double!"},
        {{13, 4}, RewardType::Credits, 2, 0, "User wants to double cards 5 times but limit is 3"},
        {{13, 3}, D, 2, 9, "13"},
        {{13, 3}, RewardType::SaveCard, 2, 9, "User wants to double card but there is wrong reward (77)!"},
        {{13, 3}, D, 2, 3, "User wants to double card for 3 time but can double only for 3 time"},
        {{404, 0}, D, 4, 1, "Requested card does not exits: 404"},
        {{13}, D, 2, 1,
         "The account's last crafted card holds 1 values, expected the card id and the times it was doubled"},
    };
    for (const Case& c : cases) {
        AccountData account;
        account.lastCraftedCard = c.lastCrafted;
        const RewardItemData row = Row(c.type, c.value, c.valueMax);
        EXPECT_EQ(Outcome([&] { return row.GetCardToDouble(account); }), c.outcome);
    }
}

}  // namespace
