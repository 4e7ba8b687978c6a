/*
 * Checks how offers are found by text id or prefix, and how the state of a suggestion classifies
 * its own text id. Table lookups ignore letter case while the checks on the state respect it, so a
 * text id can be found in a table and still belong to no family. The remaining tests cover what a
 * state takes over from a suggestion row and how weight and challenge interval gate a revolver
 * row. Tests that use a table fill it first, and the fixture's log shows which malformed ids were
 * reported.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/economy/EconomyTableFixture.h"
#include "data/economy/NewRevolverOffersDB.h"
#include "data/economy/RevolverSuggestionsDB.h"
#include "data/economy/SuggestionState.h"
#include "data/economy/SuggestionsDB.h"

using namespace KorvaneServer::GameData;
using korv::testing::FillRows;

namespace {

// Numbers and texts are derived from the id with a different base per field, so a value copied
// into the wrong field shows up: id 3 gives reward 73 and in-app id 903.
Suggestion MakeSuggestion(int32_t id, const std::string& strId) {
    Suggestion row;
    row.id = id;
    row.strId = strId;
    row.rewardId = 70 + id;
    row.lifetimeSec = 3600;
    row.impressDelaySec = 45;
    row.discount = 30;
    row.inappId = 900 + id;
    row.image = "img" + std::to_string(id);
    row.message = "msg" + std::to_string(id);
    row.enabled = true;
    return row;
}

NewRevolverOfferData MakeOffer(int32_t id, const std::string& strId) {
    NewRevolverOfferData row;
    row.id = id;
    row.strId = strId;
    return row;
}

RevolverSuggestion MakeRevolver(int32_t id, const std::string& strId) {
    RevolverSuggestion row;
    row.id = id;
    row.strId = strId;
    return row;
}

// Reduces a lookup result to ids so that it can be compared with a plain list. Order and
// duplicates are kept, and the pointers must not be null.
template <class Row>
std::vector<int32_t> Ids(const std::vector<const Row*>& rows) {
    std::vector<int32_t> ids;
    for (const Row* row : rows) ids.push_back(row->id);
    return ids;
}

using OfferLookupsTest = korv::testing::EconomyTableTest<SuggestionsDB, RevolverSuggestionsDB, NewRevolverOffersDB>;

TEST_F(OfferLookupsTest, TextIdAndPrefixLookupsIgnoreLetterCase) {
    // Rows 1 and 4 have text ids that differ only in letter case. A prefix search returns both,
    // while a search for the whole text has to settle for one.
    FillRows<SuggestionsDB>(std::vector{MakeSuggestion(1, "dynamic.paired.a"), MakeSuggestion(2, "Dynamic.Paired.B"),
                                        MakeSuggestion(3, "dynamic.alter.c"), MakeSuggestion(4, "DYNAMIC.PAIRED.a")});
    FillRows<NewRevolverOffersDB>(std::vector{MakeOffer(5, "New.Offer.One"), MakeOffer(6, "other"), MakeOffer(7, "new.offer.two")});
    FillRows<RevolverSuggestionsDB>(std::vector{MakeRevolver(8, "Revolver.X")});

    struct Case {
        std::string prefix;
        std::vector<int32_t> suggestions;
    };
    // The empty prefix matches all four rows. A prefix that goes on past the end of a row's text,
    // such as "dynamic.paired.a.longer" against "dynamic.paired.a", matches nothing.
    const std::vector<Case> cases = {
        {"dynamic.paired.", {1, 2, 4}},
        {"DYNAMIC.PAIRED.", {1, 2, 4}},
        {"dynamic.", {1, 2, 3, 4}},
        {"", {1, 2, 3, 4}},
        {"dynamic.paired.a.longer", {}},
        {"static.", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Ids(SuggestionsDB::TryGetByPrefix(c.prefix)), c.suggestions) << c.prefix;
    EXPECT_EQ(Ids(NewRevolverOffersDB::TryGetByPrefix("NEW.offer.")), (std::vector<int32_t>{5, 7}));

    // The first row in table order with an equal id, whatever the case.
    ASSERT_NE(SuggestionsDB::TryGetByStrId("dynamic.PAIRED.A"), nullptr);
    EXPECT_EQ(SuggestionsDB::TryGetByStrId("dynamic.PAIRED.A")->id, 1);
    // The start of a text id is not enough here; this lookup compares the whole text.
    EXPECT_EQ(SuggestionsDB::TryGetByStrId("dynamic.paired"), nullptr);
    ASSERT_NE(NewRevolverOffersDB::TryGetByStrId("OTHER"), nullptr);
    EXPECT_EQ(NewRevolverOffersDB::TryGetByStrId("OTHER")->id, 6);
    ASSERT_NE(RevolverSuggestionsDB::TryGetByStrId("revolver.x"), nullptr);
    EXPECT_EQ(RevolverSuggestionsDB::TryGetByStrId("revolver.x")->id, 8);
    EXPECT_EQ(RevolverSuggestionsDB::TryGetByStrId("revolver.y"), nullptr);
}

TEST_F(OfferLookupsTest, OfferFamiliesOfAStateCompareWithLetterCase) {
    struct Case {
        std::string strId;
        bool starterPack, finalOffer, paired, alter;
    };
    // The starter pack test has no dot at its end, so "suggestion.starter.packs" counts too. The
    // final offer test does need the dot: "suggestion.final.offer" fails and
    // "suggestion.final.offer.1" passes.
    const std::vector<Case> cases = {
        {"suggestion.starter.pack", true, false, false, false},
        {"suggestion.starter.pack.2", true, false, false, false},
        {"suggestion.starter.packs", true, false, false, false},
        {"Suggestion.starter.pack", false, false, false, false},
        {"suggestion.starter.PACK", false, false, false, false},
        {"suggestion.final.offer.1", false, true, false, false},
        {"suggestion.final.offer", false, false, false, false},
        {"dynamic.paired.x", false, false, true, false},
        {"dynamic.Paired.x", false, false, false, false},
        {"dynamic.alter.x", false, false, false, true},
        {"", false, false, false, false},
    };
    for (const Case& c : cases) {
        SuggestionState state;
        state.strId = c.strId;
        EXPECT_EQ(state.IsStarterPack(), c.starterPack) << c.strId;
        EXPECT_EQ(state.IsFinalOffer(), c.finalOffer) << c.strId;
        EXPECT_EQ(state.IsPaired(), c.paired) << c.strId;
        EXPECT_EQ(state.IsAlter(), c.alter) << c.strId;
        // Complex is expected for paired and alter offers and for no other family.
        EXPECT_EQ(state.IsComplex(), c.paired || c.alter) << c.strId;
    }
}

TEST_F(OfferLookupsTest, SuggestionPrefixIsTheTextBeforeTheLastDot) {
    struct Case {
        std::string strId;
        std::optional<std::string> prefix;
    };
    // The cut is at the last dot, so "a.." gives "a.". In ".leading" that dot is the first
    // character and nothing stands before it, which counts as malformed, just like a text without
    // a dot.
    const std::vector<Case> cases = {
        {"dynamic.paired.7", "dynamic.paired"},
        {"a.b", "a"},
        {"a..", "a."},
        {"nodot", std::nullopt},
        {".leading", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        // Leaves only the messages of the current case for the check at the end of the loop.
        log_.Clear();
        SuggestionState state;
        state.strId = c.strId;
        EXPECT_EQ(state.GetSuggestionPrefix(), c.prefix) << c.strId;
        const std::string expectedLog =
            "DYNAMIC_SUGGESTIN_MANAGER: Error: expected valid strId format for dynamic suggestion: '" + c.strId + "'";
        // The error and the prefix exclude each other: a missing prefix must be logged with the
        // offending text, and a valid one must not be.
        EXPECT_EQ(log_.Contains(LogLevel::Error, expectedLog), !c.prefix.has_value()) << c.strId;
    }
}

TEST_F(OfferLookupsTest, StateMadeFromASuggestionCopiesTheOfferOnly) {
    const Suggestion row = MakeSuggestion(3, "suggestion.final.offer.3");
    const SuggestionState state(row);
    EXPECT_EQ(state.strId, "suggestion.final.offer.3");
    EXPECT_EQ(state.rewardId, 73);
    EXPECT_EQ(state.discount, 30);
    // The in-app id of the row arrives in the state under the name product.
    EXPECT_EQ(state.product, 903);
    EXPECT_EQ(state.image, "img3");
    EXPECT_EQ(state.message, "msg3");
    // The row has a lifetime of 3600, an impress delay of 45 and id 3, yet none of them reaches
    // the state. These fields keep their defaults, so a caller that needs them has to set them
    // after construction.
    EXPECT_EQ(state.expirationTimeSec, -1);
    EXPECT_EQ(state.impressDelaySec, 0);
    EXPECT_EQ(state.id, 0);
    EXPECT_FALSE(state.canShowImmediately);
    EXPECT_EQ(state.suggestionType, SuggestionState::SuggestionType::SpecialOffer);
    EXPECT_EQ(state.state, 0);
}

TEST_F(OfferLookupsTest, RevolverSuggestionNeedsAWeight) {
    RevolverSuggestion row = MakeRevolver(1, "r");
    // The weight still has its default here, and that refuses the row although its challenge
    // interval is open.
    EXPECT_FALSE(row.IsActiveByChallengeIntervalAndWeight({}));
    row.weight = 1;
    EXPECT_TRUE(row.IsActiveByChallengeIntervalAndWeight({}));
    // Only the start is set; the end keeps its default and stays open. From here on challenge 1001
    // must be completed, whatever the weight.
    row.challengeFrom = 1001;
    EXPECT_FALSE(row.IsActiveByChallengeIntervalAndWeight({}));
    EXPECT_TRUE(row.IsActiveByChallengeIntervalAndWeight({1001}));
}

}  // namespace
