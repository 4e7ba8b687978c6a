#include "data/economy/SubscriptionOffersDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& SubscriptionOfferData::StaticClassInfo() {
    using D = SubscriptionOfferData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("SubscriptionOfferData", "KorvaneServer.GameData.SubscriptionOfferData")
            .Field<&D::IsEnabled>("IsEnabled", 1, "is_enabled")
            .Field<&D::JointRewardId>("JointRewardId", 2, "joint_reward_id")
            .Field<&D::PriceType>("PriceType", 3, "price_type")
            .Field<&D::PriceValue>("PriceValue", 4, "price_value")
            .Field<&D::OfferLifetimeMin>("OfferLifetimeMin", 5, "offer_lifetime_min")
            .Field<&D::BetweenStepsTimeoutMin>("BetweenStepsTimeoutMin", 6, "between_steps_timeout_min")
            .Field<&D::MinAccountLevel>("MinAccountLevel", 7, "min_account_level")
            .Field<&D::MaxAccountLevel>("MaxAccountLevel", 8, "max_account_level")
            .Field<&D::RequiredChallenge>("RequiredChallenge", 9, "required_challenge")
            .Field<&D::UnacceptableChallenge>("UnacceptableChallenge", 10, "unacceptable_challenge")
            .Field<&D::MinCompleteChallengeDate>("MinCompleteChallengeDate", 11, "min_complete_challenge_date")
            .Field<&D::MaxCompleteChallengeDate>("MaxCompleteChallengeDate", 12, "max_complete_challenge_date")
            .Field<&D::MinPvpLeague>("MinPvpLeague", 13, "min_pvp_league")
            .Field<&D::MaxPvpLeague>("MaxPvpLeague", 14, "max_pvp_league")
            .Field<&D::MinPaymentsGroup>("MinPaymentsGroup", 15, "min_payments_group")
            .Field<&D::MaxPaymentsGroup>("MaxPaymentsGroup", 16, "max_payments_group")
            .Field<&D::MinInstallDate>("MinInstallDate", 17, "min_install_date")
            .Field<&D::MaxInstallDate>("MaxInstallDate", 18, "max_install_date")
            .Field<&D::AbTestGroup>("AbTestGroup", 19, "ab_test_group")
            .Field<&D::LocalizationHeaderKey>("LocalizationHeaderKey", 20, "localization_header_key")
            .Field<&D::LocalizationSubheaderKey>("LocalizationSubheaderKey", 21, "localization_subheader_key")
            .Field<&D::LocalizationDescriptionKey>("LocalizationDescriptionKey", 22, "localization_description_key")
            .Field<&D::BackgroundImageKey>("BackgroundImageKey", 23, "background_image_key")
            .Field<&D::Discount>("Discount", 24, "discounts")
            .Field<&D::IsRebuyable>("IsRebuyable", 25, "is_rebuyable")
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
