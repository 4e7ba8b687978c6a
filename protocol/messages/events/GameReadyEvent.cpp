/*
 * Holds the serializer tables of GameReadyEvent and of the opponent nested in it. The event always
 * describes mission, team and the human teams, while the opponent, the random numbers, the rewards
 * and the token data are optional. Each table is a function static, built on the first call and
 * shared by later ones.
 */
#include "protocol/messages/events/GameReadyEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& GameReadyEvent::OpponentData::StaticClassInfo() {
    using O = GameReadyEvent::OpponentData;
    // The builder is given no base class here, unlike the event's, and all nine members are
    // non-optional: an opponent is described whole or left out as a whole through the event's
    // opponentData.
    static const korv::ClassInfo info =
        korv::ClassBuilder<O>("OpponentData", "KorvaneServer.Events.GameReadyEvent.OpponentData",
                              korv::SendableMarker::Own)
            .Field<&O::name>("name", 0)
            .Field<&O::pvpRating>("pvpRating", 1)
            .Field<&O::selectedArmor>("selectedArmor", 2)
            .Field<&O::upgrades>("upgrades", 3)
            .Field<&O::deck>("deck", 4)
            .Field<&O::legendaryPlace>("legendaryPlace", 5)
            .Field<&O::registrationDate>("registrationDate", 6)
            .Field<&O::pvpLeague>("pvpLeague", 7)
            .Field<&O::rank>("rank", 8)
            .Build();
    return info;
}

const korv::ClassInfo& GameReadyEvent::StaticClassInfo() {
    using E = GameReadyEvent;
    // Of the eight optional members, numbers 3 to 6 are std::optional and can be truly empty.
    // Numbers 7 to 10 are plain values that start as UNDEFINED, 0, 0 and -1, so a SelectedWave of
    // -1 differs from wave 0.
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractEvent>("GameReadyEvent", "KorvaneServer.Events.GameReadyEvent")
            .Field<&E::missionId>("missionId", 0)
            .Field<&E::team>("team", 1)
            .Field<&E::teamsHumanity>("teamsHumanity", 2)
            .Optional<&E::opponentData>("opponentData", 3)
            .Optional<&E::randomNumbers>("randomNumbers", 4)
            .Optional<&E::precalculatedChallengeRewards>("precalculatedChallengeRewards", 5)
            .Optional<&E::calculatedCardActionRewards>("calculatedCardActionRewards", 6)
            .Optional<&E::gameType>("gameType", 7)
            .Optional<&E::consumedTokens>("consumedTokens", 8)
            .Optional<&E::nextFillTokensTime>("nextFillTokensTime", 9)
            .Optional<&E::SelectedWave>("SelectedWave", 10)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
