// The viewed marks: their stored form both ways, the first use on a device,
// and a family that becomes unviewed when a copy is gained and viewed again
// once opened.

#include <gtest/gtest.h>

#include "core/Preferences.h"
#include "decks/ViewedCardMarks.h"
#include "tests/decks/DeckCardsFixture.h"

namespace {

using namespace decks_test;
using KorvaneCommon::UI::ViewedCardMarks;
using AccountData = KorvaneServer::GameData::AccountData;

// One stored text and the marks it should parse to. The marks are a list of pairs, so the order in
// which Parse's result is walked is checked too.
struct StoredMarksCase {
    const char* text;
    std::vector<std::pair<int32_t, int32_t>> marks;
};

TEST(ViewedCardMarks, StoredFormReadsPairsAndSkipsOtherParts) {
    // A part counts only when it is two integers joined by one colon, so "7,5:1,a:b,3:x,:4" leaves
    // just 5:1. The last row sits on the int32 limit: 2147483648 is one too large for an id and
    // drops its pair, while 2147483647 still fits as a count.
    const StoredMarksCase cases[] = {
        {"101:2,102:0", {{101, 2}, {102, 0}}},
        {"", {}},
        {"7", {}},
        {"a:b", {}},
        {"7,5:1,a:b,3:x,:4", {{5, 1}}},
        {"5:1:9,5:3", {{5, 3}}},
        {"2147483648:1,9:2147483647", {{9, 2147483647}}},
    };
    for (const StoredMarksCase& c : cases) {
        SCOPED_TRACE(c.text);
        const ViewedCardMarks::Marks marks = ViewedCardMarks::Parse(c.text);
        std::vector<std::pair<int32_t, int32_t>> read;
        for (const auto& [id, count] : marks) read.emplace_back(id, count);
        EXPECT_EQ(read, c.marks);
    }
    ViewedCardMarks::Marks marks;
    EXPECT_EQ(ViewedCardMarks::Format(marks), "");
    marks[101] = 2;
    marks[102] = 0;
    EXPECT_EQ(ViewedCardMarks::Format(marks), "101:2,102:0");
}

class ViewedCardMarksStore : public ::testing::Test {
protected:
    void SetUp() override {
        // Cards 10, 11 and 12 share one family and 20 stands in another. The account owns two
        // copies of 10 and one of 11, and none of 12 or 20.
        cards.Set({{Card(10, CardData::Type::Use), Card(11, CardData::Type::Use), Card(12, CardData::Type::Use)},
                   {Card(20, CardData::Type::Move)}});
        // The account id ends the preference key, which gives "viewed_cards42" in the tests.
        account.id = 42;
        account.cardsOwned.Add(10, AccountData::AccountCard(10, 2));
        account.cardsOwned.Add(11, AccountData::AccountCard(11, 1));
        // The marks are static state, so they are cleared before and after each test or one
        // account's marks would reach the next test.
        ViewedCardMarks::ResetForTests();
    }
    void TearDown() override { ViewedCardMarks::ResetForTests(); }

    ScopedCards cards;
    AccountData account;
    korv::MemoryPreferences preferences;
    // Built from preferences, so it has to be declared after it; members are destroyed in reverse,
    // which ends the scope first.
    korv::ScopedPreferences scoped{preferences};
};

TEST_F(ViewedCardMarksStore, FirstUseMarksEveryOwnedCardAndStoresThem) {
    ViewedCardMarks::Load(account);
    // Nothing was stored under the key, so Load takes the owned counts as the marks. Card 12 has
    // no copies and gets no entry.
    EXPECT_EQ(preferences.GetString("viewed_cards42"), "10:2,11:1");
    // The answer is given for the whole family, so 12 is viewed through 10 and 11 though it has no
    // mark itself.
    EXPECT_TRUE(ViewedCardMarks::IsCardViewed(account, 12));
    // Owned nowhere and never marked: unviewed.
    EXPECT_FALSE(ViewedCardMarks::IsCardViewedByZeroLevelId(account, 20));
    // A card the table lacks has no zero-level card: viewed.
    EXPECT_TRUE(ViewedCardMarks::IsCardViewed(account, 999));
}

TEST_F(ViewedCardMarksStore, AGainedCopyIsUnviewedUntilTheFamilyIsOpened) {
    preferences.SetString("viewed_cards42", "10:2,11:1");
    ViewedCardMarks::Load(account);
    // Three copies against a mark of 2 make the family unviewed, even when asked through 11, whose
    // own count still equals its mark.
    account.cardsOwned.Find(10)->count = 3;
    EXPECT_FALSE(ViewedCardMarks::IsCardViewed(account, 11));

    // Opening any member marks the whole family at its present counts, including a 0 for the
    // unowned 12, and stores the result.
    ViewedCardMarks::SetCardViewed(account, 12);
    EXPECT_EQ(preferences.GetString("viewed_cards42"), "10:3,11:1,12:0");
    EXPECT_TRUE(ViewedCardMarks::IsCardViewed(account, 11));
}

TEST_F(ViewedCardMarksStore, AMarkAboveTheCopiesOwnedIsLoweredInMemoryOnly) {
    preferences.SetString("viewed_cards42", "10:5");
    ViewedCardMarks::Load(account);
    EXPECT_TRUE(ViewedCardMarks::IsCardViewedByZeroLevelId(account, 10));
    // The query above lowered the mark from 5 to the 2 copies owned; Load does not, as the reload
    // below shows.
    EXPECT_EQ(*ViewedCardMarks::Current().Find(10), 2);
    EXPECT_EQ(preferences.GetString("viewed_cards42"), "10:5");
    // A reload drops the lowered mark.
    ViewedCardMarks::Load(account);
    EXPECT_EQ(*ViewedCardMarks::Current().Find(10), 5);
}

}  // namespace
