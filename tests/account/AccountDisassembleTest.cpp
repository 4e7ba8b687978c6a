// Disassembling cards for parts, with the cash hook and the lobby report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountReportLog.h"
#include "account/AccountUtils.h"
#include "core/Exceptions.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"

namespace {

using namespace KorvaneServer::GameData;

// Card 5 (Rare, first level) yields 4 x 5 = 20 parts a copy; card 4 cannot be disassembled.
class AccountDisassembleTest : public korv::testing::CardTablesTest {
protected:
    // The base SetUp is hidden by this override, so it has to be called by hand before the card
    // table is filled.
    void SetUp() override {
        CardTablesTest::SetUp();
        ValuesMap undisassemblable = korv::testing::CardRow(4);
        undisassemblable.Set("custom_tags", static_cast<int32_t>(CardData::CustomTag::UndisassemblableCard));
        korv::testing::FillTable(cards_, {undisassemblable, korv::testing::CardRow(5)});
        GameParameters::disassembleCardCoeff = 5;
        account.cash = {0, 0, 0, 0, 0};
        // The deck starts empty, so no copy counts as in use until a test puts cards into it.
        account.customDecks.Add(AccountData::ArmorType::PowerArmor, {AccountData::AccountDeck(10, "main")});
    }

    CardsDB cards_;
    // The cash hook in the test writes into this same log, which is how its place after the lobby
    // report can be checked.
    korv::test::AccountReportLog reports;
    AccountData account;
};

TEST_F(AccountDisassembleTest, RemovedCopiesArePaidInParts) {
    struct Case {
        const char* name;
        int32_t cardId;
        int32_t owned;  // 0: no record
        int32_t count;
        int32_t result;
        int32_t ownedAfter;
        int32_t parts;
        std::vector<std::string> reports;
    };
    // The count is cut to what is owned: 7 asked of 3 owned removes 3 and pays 3 x 20 = 60 parts,
    // leaving a record with count 0. A card that cannot be disassembled returns 0 and pays
    // nothing, yet the lobby report and the hook still run. Asking for no copies or for a card
    // without a record reports nothing.
    const std::vector<Case> cases = {
        {"some copies", 5, 3, 2, 2, 1, 40, {"lobby cash changed", "cash hook DisassembleCard"}},
        {"more than owned", 5, 3, 7, 3, 0, 60, {"lobby cash changed", "cash hook DisassembleCard"}},
        {"undisassemblable", 4, 2, 2, 0, 2, 0, {"lobby cash changed", "cash hook DisassembleCard"}},
        {"nothing asked", 5, 3, 0, 0, 3, 0, {}},
        {"not owned", 5, 0, 2, 0, -1, 0, {}},
    };
    for (const Case& c : cases) {
        account.cardsOwned.Clear();
        account.cash = {0, 0, 0, 0, 0};
        reports.lines.clear();
        if (c.owned) account.cardsOwned.Add(c.cardId, {c.cardId, c.owned});
        const int32_t result = AccountUtils::DissasembleCard(
            account, c.cardId, c.count, nullptr,
            [&](CashOperationType type) { reports.lines.push_back("cash hook " + korv::EnumToString(type)); });
        EXPECT_EQ(result, c.result) << c.name;
        // An expected count of -1 marks the case with no record to look up.
        if (c.ownedAfter >= 0) {
            EXPECT_EQ(account.cardsOwned.At(c.cardId).count, c.ownedAfter) << c.name;
        }
        EXPECT_EQ(account.cash, (std::vector<int32_t>{0, c.parts, 0, 0, 0})) << c.name;
        EXPECT_EQ(reports.lines, c.reports) << c.name;
    }
}

TEST_F(AccountDisassembleTest, CopiesInUseAreRefusedBeforeAnyChange) {
    account.cardsOwned.Add(5, {5, 3});
    // Two of the three copies sit in deck 10, which leaves one free, so asking for two is refused
    // as a whole. Card count, cash and log must all be as before.
    account.GetDeck(10)->cards = {{5, 2}};
    EXPECT_THROW(AccountUtils::DissasembleCard(account, 5, 2), korv::InvalidOperationException);
    EXPECT_EQ(account.cardsOwned.At(5).count, 3);
    EXPECT_EQ(account.cash, (std::vector<int32_t>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(reports.lines.empty());
}

}  // namespace
