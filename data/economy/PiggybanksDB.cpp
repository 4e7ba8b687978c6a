/*
 * Ties the piggybank members to their table columns and protocol keys; the limits on league,
 * level, payments and dates are only described here, not applied.
 */
#include "data/economy/PiggybanksDB.h"

namespace KorvaneServer::GameData {

// Several columns are named unlike their members: fillingType is filled from scores_type,
// piggyTimerDuration from lifetime_sec and fillingRate from coeff_percents. Look the pair up here
// before renaming either side.
const korv::ClassInfo& PiggybankData::StaticClassInfo() {
    using D = PiggybankData;
    // The compiler checks the member pointers but not the strings, so a misspelt column name still
    // builds. The keys run from 1 to 27 without a repeat; a new field needs a key of its own.
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("PiggybankData", "KorvaneServer.GameData.PiggybankData")
            .Field<&D::priceType>("priceType", 1, "price_type")
            .Field<&D::fillingType>("fillingType", 2, "scores_type")
            .Field<&D::resourcesType>("resourcesType", 3, "scores_resource")
            .Field<&D::piggyLifeTimerType>("piggyLifeTimerType", 4, "timer_variant")
            .Field<&D::piggyTimerDuration>("piggyTimerDuration", 5, "lifetime_sec")
            .Field<&D::fillingRate>("fillingRate", 6, "coeff_percents")
            .Field<&D::headerKey>("headerKey", 7, "localization_header")
            .Field<&D::rulesKey>("rulesKey", 8, "localization_description")
            .Field<&D::posterKey>("posterKey", 9, "localization_image")
            .Field<&D::piggyLevel>("piggyLevel", 10, "level")
            .Field<&D::nextLvlPiggyId>("nextLvlPiggyId", 11, "next_piggybank_id")
            .Field<&D::enabled>("enabled", 12, "enabled")
            .Field<&D::challengeCompliteCondition>("challengeCompliteCondition", 13, "challenge_from")
            .Field<&D::challengeIncompliteCondition>("challengeIncompliteCondition", 14, "challenge_to")
            .Field<&D::minPvpLeague>("minPvpLeague", 15, "min_pvp_league")
            .Field<&D::maxPvpLeague>("maxPvpLeague", 16, "max_pvp_league")
            .Field<&D::minPayments>("minPayments", 17, "min_payments")
            .Field<&D::maxPayments>("maxPayments", 18, "max_payments")
            .Field<&D::minInstallDate>("minInstallDate", 19, "min_install_date")
            .Field<&D::maxInstallDate>("maxInstallDate", 20, "max_install_date")
            .Field<&D::minLastVisit>("minLastVisit", 21, "min_last_visit")
            .Field<&D::maxLastVisit>("maxLastVisit", 22, "max_last_visit")
            .Field<&D::minLevel>("minLevel", 23, "min_level")
            .Field<&D::maxLevel>("maxLevel", 24, "max_level")
            .Field<&D::abTestGroup>("abTestGroup", 25, "ab_test_group")
            .Field<&D::minCompleteChallengeDate>("minCompleteChallengeDate", 26, "min_complete_challenge_date")
            .Field<&D::maxCompleteChallengeDate>("maxCompleteChallengeDate", 27, "max_complete_challenge_date")
            .Build();
    // The description is built on the first call, once even if several threads arrive together,
    // and later calls return the same object.
    return info;
}

}  // namespace KorvaneServer::GameData
