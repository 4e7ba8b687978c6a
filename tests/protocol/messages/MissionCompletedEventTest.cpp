// The mission-completed event: merging reward bundles, its texts and its
// protocol table; the array helpers it merges with.

#include <gtest/gtest.h>

#include "account/CashAndCardsReward.h"
#include "rules/board/GameUtils.h"
#include "data/serialization/Serializer.h"
#include "protocol/common/ExtensionMethods.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "support/ScopedClassBinding.h"

using KorvaneCommon::ExtensionMethods;
using KorvaneServer::Events::AbstractEvent;
using KorvaneServer::Events::EventId;
using KorvaneServer::Events::MissionCompletedEvent;
using KorvaneServer::Utils::Serializer;
using Ints = ExtensionMethods::Ints;

namespace {

// Pins the rules that AddReward builds on, each with a case where the two lists differ in length,
// share a value or are absent.
TEST(ExtensionMethodsTest, ArrayHelpers) {
    // Sums index by index: 1+10 gives 11, while 2 and 3 have no partner and pass through, so the
    // longer list sets the length.
    EXPECT_EQ(ExtensionMethods::SumWithValuesOf(std::vector<int32_t>{1, 2, 3}, std::vector<int32_t>{10}),
              (Ints{{11, 2, 3}}));
    // An absent list counts as empty, so the other one comes back as it is.
    EXPECT_EQ(ExtensionMethods::SumWithValuesOf(std::nullopt, std::vector<int32_t>{4}), (Ints{{4}}));
    // Plain concatenation: the repeated 5 is kept, unlike in the distinct variant below, where the
    // shared 2 appears once.
    EXPECT_EQ(ExtensionMethods::AddElementsOf(std::vector<int32_t>{5}, std::vector<int32_t>{5}), (Ints{{5, 5}}));
    EXPECT_EQ(ExtensionMethods::AddDistinctElementsOf(std::vector<int32_t>{1, 2}, std::vector<int32_t>{2, 3}),
              (Ints{{1, 2, 3}}));
    // Two absent lists stay absent and do not turn into an empty list.
    EXPECT_EQ(ExtensionMethods::AddDistinctElementsOf(std::nullopt, std::nullopt), std::nullopt);
}

TEST(MissionCompletedEventTest, AddRewardMergesEachListByItsRule) {
    MissionCompletedEvent::Reward reward;
    // Shorter than the bundle's five entries on purpose of the sum: 0+1, 2+0, then the bundle's
    // three zeros give {1, 2, 0, 0, 0}.
    reward.cash = std::vector<int32_t>{0, 2};
    reward.cards = std::vector<int32_t>{5};
    reward.lootboxes = std::vector<int32_t>{7};
    GameUtils::CashAndCardsReward bundle;
    bundle.cash = std::vector<int32_t>{1, 0, 0, 0, 0};
    bundle.cards = std::vector<int32_t>{5};
    bundle.lootboxes = std::vector<int32_t>{7};
    // The reward has no mates yet, and the repeat sits inside the added list itself; the distinct
    // merge still leaves a single 3. The bundle's extraMates arrive in the reward's mates.
    bundle.extraMates = std::vector<int32_t>{3, 3};
    reward.AddReward(bundle);
    EXPECT_EQ(reward.cash, (Ints{{1, 2, 0, 0, 0}}));
    EXPECT_EQ(reward.cards, (Ints{{5, 5}}));
    EXPECT_EQ(reward.lootboxes, (Ints{{7}}));
    EXPECT_EQ(reward.mates, (Ints{{3}}));
    EXPECT_EQ(reward.runes, std::nullopt);
    EXPECT_EQ(reward.unlockedMissions, std::nullopt);
}

TEST(MissionCompletedEventTest, Texts) {
    MissionCompletedEvent::Reward reward;
    // Unset cash is logged as five zero entries, and a shorter array is padded the same way, as
    // the text for {5} shows.
    EXPECT_EQ(reward.GetCashArrayForLogging(),
              "cash(delta_cash0: 0; delta_cash1: 0; delta_cash2: 0; delta_cash3: 0; delta_cash4: 0;)");
    reward.cash = std::vector<int32_t>{5};
    reward.cards = std::vector<int32_t>{1, 2};
    // A number is printed bare, whereas an unset list prints as (null) and a filled one as (1, 2).
    reward.ratingChange = -3;
    EXPECT_EQ(reward.ToString(),
              "Reward(cash(delta_cash0: 5; delta_cash1: 0; delta_cash2: 0; delta_cash3: 0; delta_cash4: 0;); cards: "
              "(1, 2); completedChallenges: (null); unlockedMissions: (null); ratingChange: -3; lootboxes: (null); "
              "altRewards: (null); armors: (null); mates: (null); runes: (null))");
}

TEST(MissionCompletedEventTest, TravelsWithItsClassIdAndEventId) {
    // Both bindings must be in place before the event is written and until it has been read,
    // because the table names the class by its id alone.
    korv::testing::ScopedClassBinding id37(37, MissionCompletedEvent::StaticClassInfo());
    korv::testing::ScopedClassBinding id51(51, AbstractEvent::StaticClassInfo());
    MissionCompletedEvent::Reward reward;
    reward.cards = std::vector<int32_t>{9};
    MissionCompletedEvent sent(reward, 1, 2, 0, 4, 5);
    // Read as a plain event, the class id picks the class.
    const korv::Value table = Serializer::SerializeValue(sent);
    std::unique_ptr<korv::Serializable> read = Serializer::DeserializeValue(AbstractEvent::StaticClassInfo(), table);
    // The cast gives null if a plain AbstractEvent was built, so the assertion has to come before
    // the first use of the pointer.
    auto* event = dynamic_cast<MissionCompletedEvent*>(read.get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->id, EventId::MissionCompleted);
    // The last constructor argument, 5, comes back as the rank.
    EXPECT_EQ(event->rank, 5);
    ASSERT_TRUE(event->reward.has_value());
    EXPECT_EQ(event->reward->cards, (Ints{{9}}));
    // A list that was never set returns as unset, not as an empty one.
    EXPECT_EQ(event->reward->cash, std::nullopt);
}

}  // namespace
