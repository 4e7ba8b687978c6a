// The cards table's own check of UseTriggerCard chains.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"

using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

namespace {

class CardsDBValidateTest : public korv::testing::CardTablesTest {};

// A card whose main and additional actions may name further cards (0: no link).
CardData ChainCard(int32_t id, int32_t mainNext, int32_t additionalNext) {
    // Import refuses an amount of 0 and an empty armour list, so the card is given values that
    // meet both rules and its links are left as the thing under test.
    CardData card;
    card.id = id;
    card.amountRestriction = 1;
    card.armorCompatibility = {true};
    if (mainNext) {
        card.actionType = CardData::ActionType::UseTriggerCard;
        card.actionParameters = {mainNext, 1, 0};
    }
    if (additionalNext) {
        card.additionalActionType = CardData::ActionType::UseTriggerCard;
        card.additionalActionParameters = {additionalNext, 1, 0};
    }
    return card;
}

// Validate follows UseTriggerCard actions by their first parameter. The error names the card whose
// link closes the loop, the card it returns to, and the column: 1 to 2 to 3 and back to 2 is
// reported on card 3.
TEST_F(CardsDBValidateTest, ReportsAChainThatComesBackToACardOnIt) {
    struct Case {
        const char* what;
        std::vector<CardData> cards;
        std::string error;  // empty: sound
    };
    // In the diamond, card 3 is reached twice, from 1 and from 2, but not twice on one path, so it
    // is sound. An absent card simply ends the chain.
    const std::vector<Case> cases = {
        {"no chain", {ChainCard(1, 0, 0)}, ""},
        {"chain to an absent card", {ChainCard(1, 9, 0)}, ""},
        {"diamond, no cycle", {ChainCard(1, 2, 3), ChainCard(2, 3, 0), ChainCard(3, 0, 0)}, ""},
        {"card naming itself", {ChainCard(4, 4, 0)},
         "Card 4: its UseTriggerCard chain comes back to card 4 (action_parameter1)"},
        {"two cards", {ChainCard(7, 8, 0), ChainCard(8, 7, 0)},
         "Card 8: its UseTriggerCard chain comes back to card 7 (action_parameter1)"},
        {"through the additional action", {ChainCard(1, 0, 2), ChainCard(2, 3, 0), ChainCard(3, 0, 2)},
         "Card 3: its UseTriggerCard chain comes back to card 2 (additional_action_parameter1)"},
    };
    for (const Case& c : cases) {
        // SetItems replaces the cards of the case before. They are shared between table objects,
        // so the temporary CardsDB sees them.
        CardsDB::SetItems(c.cards);
        if (c.error.empty()) {
            EXPECT_NO_THROW(CardsDB().Validate()) << c.what;
            continue;
        }
        try {
            CardsDB().Validate();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const korv::InvalidDataException& e) {
            EXPECT_EQ(e.what(), c.error) << c.what;
        }
    }
}

}  // namespace
