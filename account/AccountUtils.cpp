#include "account/AccountUtils.h"

#include <string>

#include "account/AnalyticsService.h"
#include "core/Log.h"

namespace KorvaneServer::GameData {

const ::korv::EnumNameTable<AccountUtils::CashOperationType>& EnumNamesOf(AccountUtils::CashOperationType) {
    using T = AccountUtils::CashOperationType;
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

void AccountUtils::AddAccountCard(AccountData& account, int32_t cardId, int32_t count,
                                  const CardHook& dbModifyAccountCard, const CardHook& dbAddAccountCard,
                                  std::optional<CashOperationType> operationType) {
    if (AccountData::AccountCard* owned = account.cardsOwned.Find(cardId)) {
        owned->count += count;
        if (dbModifyAccountCard) dbModifyAccountCard(*owned);
    } else {
        account.cardsOwned.Add(cardId, AccountData::AccountCard(cardId, count));
        if (dbAddAccountCard) dbAddAccountCard(account.cardsOwned.At(cardId));
    }
    if (operationType)
        Log::Debug("Card added: account: " + std::to_string(account.id) + "; card_id: " + std::to_string(cardId) +
                   "; count: " + std::to_string(count) + "; operation: " + korv::EnumToString(*operationType));
}

void AccountUtils::AddAccountCard(AccountData& account, int32_t cardId, int32_t count,
                                  std::optional<CashOperationType> operationType) {
    AddAccountCard(account, cardId, count, nullptr, nullptr, operationType);
}

int32_t AccountUtils::GetAccountRating(const AccountData& account, AccountData::PlayerRating ratingId) {
    const auto index = static_cast<int32_t>(ratingId);
    if (index < 0 || static_cast<size_t>(index) >= account.ratings.size()) return 0;
    return account.ratings[index];
}

void AccountUtils::ChangeAccountRating(AccountData& account, AccountData::PlayerRating ratingId, int32_t delta) {
    const auto index = static_cast<int32_t>(ratingId);
    if (index >= 0 && static_cast<size_t>(index) < account.ratings.size()) {
        // Counters wrap like the 32-bit arithmetic they stand for.
        account.ratings[index] = static_cast<int32_t>(static_cast<uint32_t>(account.ratings[index]) +
                                                      static_cast<uint32_t>(delta));
    }
    AnalyticsService::Current().OnAccountRatingChange(ratingId);
}

void AccountUtils::SetAccountRating(AccountData& account, AccountData::PlayerRating ratingId, int32_t value) {
    const int32_t delta =
        static_cast<int32_t>(static_cast<uint32_t>(value) - static_cast<uint32_t>(GetAccountRating(account, ratingId)));
    ChangeAccountRating(account, ratingId, delta);
}

}  // namespace KorvaneServer::GameData
