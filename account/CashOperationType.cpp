/*
 * Supplies the table that pairs each CashOperationType value with its name.
 */
#include "account/CashOperationType.h"

namespace KorvaneServer::GameData {

// The argument's value is ignored; its type alone selects this overload.
const ::korv::EnumNameTable<CashOperationType>& EnumNamesOf(CashOperationType) {
    using T = CashOperationType;
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held. A value added to the enum needs a row here as well, as the rows are written out by
    // hand and nothing in this function notices a gap.
    static const ::korv::EnumNameTable<T> table{{
        {T::UpgradeCards, "UpgradeCards"},       {T::DisassembleCard, "DisassembleCard"},
        {T::UnlockUpgradeSlot, "UnlockUpgradeSlot"}, {T::CraftCard, "CraftCard"},
        {T::Booster, "Booster"},                 {T::CompleteMission, "CompleteMission"},
        {T::ReviveHero, "ReviveHero"},           {T::UnlockAddon, "UnlockAddon"},
        {T::UnlockArmor, "UnlockArmor"},         {T::CashPurchase, "CashPurchase"},
        {T::ConvertCash, "ConvertCash"},         {T::MateLevelUp, "MateLevelUp"},
        {T::FinishMateRest, "FinishMateRest"},   {T::DailyReward, "DailyReward"},
        {T::PromoCode, "PromoCode"},             {T::FinishCoolDown, "FinishCoolDown"},
        {T::RewardedVideo, "RewardedVideo"},     {T::SaveCard, "SaveCard"},
        {T::IncrementRating, "IncrementRating"}, {T::ConsoleCommand, "ConsoleCommand"},
        {T::Offerwall, "Offerwall"},             {T::SubsOfferPurchase, "SubsOfferPurchase"},
        {T::ArmorLevelUp, "ArmorLevelUp"},       {T::StartMission, "StartMission"},
        {T::EnergyFill, "EnergyFill"},           {T::TokensFill, "TokensFill"},
    }};
    return table;
}

}  // namespace KorvaneServer::GameData
