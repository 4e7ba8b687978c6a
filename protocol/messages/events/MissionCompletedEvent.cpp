/*
 * Gathers what a battle gave, turns it into log text and describes the result to the serializer.
 * Reward bundles are merged one after another into a Reward, which is then moved into the event
 * with the ladder places and the rest. The merging is left to ExtensionMethods, whose results
 * replace the old arrays.
 */
#include "protocol/messages/events/MissionCompletedEvent.h"

#include "core/ArrayUtils.h"
#include "protocol/common/ExtensionMethods.h"

namespace KorvaneServer::Events {

using KorvaneCommon::ExtensionMethods;

// Takes the reward by value and moves it in, so a caller that no longer needs its own copy can
// move it here too. The optional is then always engaged, even for a reward with nothing in it;
// only the default constructor leaves it empty.
MissionCompletedEvent::MissionCompletedEvent(Reward reward, int32_t legendaryLadderPlace, int32_t originalLadderPlace,
                                             int32_t winnerTeam, int32_t league, int32_t rank)
    : AbstractEvent(EventId::MissionCompleted),
      reward(std::move(reward)),
      legendaryLadderPlace(legendaryLadderPlace),
      originalLadderPlace(originalLadderPlace),
      winnerTeam(winnerTeam),
      league(league),
      rank(rank) {}

// Can be called once for each bundle. Unlocked missions, the rating change and the alternate
// rewards are not touched here and must be set directly.
void MissionCompletedEvent::Reward::AddReward(const GameUtils::CashAndCardsReward& bundle) {
    cash = ExtensionMethods::SumWithValuesOf(cash, bundle.cash);
    cards = ExtensionMethods::AddElementsOf(cards, bundle.cards);
    runes = ExtensionMethods::AddElementsOf(runes, bundle.runes);
    // From here on repeats are dropped, except for the cards and runes above: adding the same
    // bundle twice doubles its cards but lists its challenge once.
    completedChallenges = ExtensionMethods::AddDistinctElementsOf(completedChallenges, bundle.completedChallenges);
    lootboxes = ExtensionMethods::AddDistinctElementsOf(lootboxes, bundle.lootboxes);
    armor = ExtensionMethods::AddDistinctElementsOf(armor, bundle.armor);
    mates = ExtensionMethods::AddDistinctElementsOf(mates, bundle.extraMates);
}

std::string MissionCompletedEvent::Reward::GetCashArrayForLogging() const {
    std::string text = "cash(";
    for (size_t slot = 0; slot < 5; ++slot) {
        // The test for null comes first, so an absent array is never dereferenced. Null, short and
        // zero arrays all print zeros, and a sixth slot would not be printed.
        const int32_t value = cash && slot < cash->size() ? (*cash)[slot] : 0;
        // The blank goes before each entry but the first, and the semicolon after each one, the
        // last included. Cash of 5 and 7 starts "cash(delta_cash0: 5; delta_cash1: 7; delta_cash2:
        // 0;".
        text += std::string(slot ? " " : "") + "delta_cash" + std::to_string(slot) + ": " + std::to_string(value) + ";";
    }
    return text + ")";
}

std::string MissionCompletedEvent::Reward::ToString() const {
    // A null list prints as "(null)", which keeps it apart from a list that exists but is empty;
    // the cash text makes no such difference.
    auto list = [](const Ints& items) { return items ? ArrayUtils::ToString(*items) : std::string("(null)"); };
    return "Reward(" + GetCashArrayForLogging() + "; cards: " + list(cards) +
           "; completedChallenges: " + list(completedChallenges) + "; unlockedMissions: " + list(unlockedMissions) +
           "; ratingChange: " + std::to_string(ratingChange) + "; lootboxes: " + list(lootboxes) +
           "; altRewards: " + list(alternateRewards) + "; armors: " + list(armor) + "; mates: " + list(mates) +
           "; runes: " + list(runes) + ")";
}

const korv::ClassInfo& MissionCompletedEvent::Reward::StaticClassInfo() {
    using R = MissionCompletedEvent::Reward;
    static const korv::ClassInfo info =
        korv::ClassBuilder<R>("Reward", "KorvaneServer.Events.MissionCompletedEvent.Reward", korv::SendableMarker::Own)
            .Optional<&R::cash>("cash", 0)
            .Optional<&R::cards>("cards", 1)
            .Optional<&R::completedChallenges>("completedChallenges", 2)
            .Optional<&R::unlockedMissions>("unlockedMissions", 3)
            .Optional<&R::ratingChange>("ratingChange", 4)
            .Optional<&R::lootboxes>("lootboxes", 5)
            .Optional<&R::alternateRewards>("alternateRewards", 6)
            .Optional<&R::armor>("armor", 7)
            .Optional<&R::mates>("mates", 8)
            .Optional<&R::runes>("runes", 9)
            .Build();
    return info;
}

const korv::ClassInfo& MissionCompletedEvent::StaticClassInfo() {
    using E = MissionCompletedEvent;
    // All six members are optional. Apart from the reward they are plain integers starting at 0,
    // so the value alone does not tell a team or place of 0 from one that was not set.
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractEvent>("MissionCompletedEvent", "KorvaneServer.Events.MissionCompletedEvent")
            .Optional<&E::reward>("reward", 0)
            .Optional<&E::legendaryLadderPlace>("legendaryLadderPlace", 1)
            .Optional<&E::originalLadderPlace>("originalLadderPlace", 2)
            .Optional<&E::winnerTeam>("winnerTeam", 3)
            .Optional<&E::league>("league", 4)
            .Optional<&E::rank>("rank", 5)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
