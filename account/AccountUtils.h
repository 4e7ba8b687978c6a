#pragma once
// The account rules that change cards and counters of an AccountData. Each
// mutator has a short form and a form with persistence hooks (db...), which get
// the changed records after the change; the client uses the short forms.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "account/AccountData.h"
#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

class AccountUtils {
public:
    // Why cash or cards changed.
    enum class CashOperationType : int32_t {
        UpgradeCards = 0, DisassembleCard = 1, UnlockUpgradeSlot = 2, CraftCard = 3, Booster = 4,
        CompleteMission = 5, ReviveHero = 6, UnlockAddon = 7, UnlockArmor = 8, CashPurchase = 9,
        ConvertCash = 10, MateLevelUp = 11, FinishMateRest = 12, DailyReward = 13, PromoCode = 14,
        FinishCoolDown = 15, RewardedVideo = 16, SaveCard = 17, IncrementRating = 18, ConsoleCommand = 19,
        Offerwall = 20, SubsOfferPurchase = 21, ArmorLevelUp = 22, StartMission = 23, EnergyFill = 24,
        TokensFill = 25,
    };

    using CardHook = std::function<void(const AccountData::AccountCard&)>;

    // Adds copies of a card: an owned card's count grows (dbModifyAccountCard gets
    // the record), else a new record is stored (dbAddAccountCard gets it). With an
    // operation type the addition is logged.
    static void AddAccountCard(AccountData& account, int32_t cardId, int32_t count, const CardHook& dbModifyAccountCard,
                               const CardHook& dbAddAccountCard,
                               std::optional<CashOperationType> operationType = std::nullopt);
    static void AddAccountCard(AccountData& account, int32_t cardId, int32_t count,
                               std::optional<CashOperationType> operationType = std::nullopt);

    // The rating counter, or 0 for an id outside the array.
    static int32_t GetAccountRating(const AccountData& account, AccountData::PlayerRating ratingId);
    // Adds delta to the counter when the id is inside the array; the change is
    // reported to analytics in every case.
    static void ChangeAccountRating(AccountData& account, AccountData::PlayerRating ratingId, int32_t delta);
    static void SetAccountRating(AccountData& account, AccountData::PlayerRating ratingId, int32_t value);

    // ---- the daily-reward calendar ----

    // Seasons, each a list of reward-group ids indexed by day; a gap holds 0.
    using DailyRewardsCalendar = std::vector<std::vector<int32_t>>;

    // Rebuilds the calendar when it holds no season yet.
    static void CheckDailyRewardsAreLoaded();
    // Rebuilds the calendar from the progressive daily-reward table in table
    // order, skipping rows whose day or season is negative; a later row for the
    // same day replaces an earlier one. A day or season above
    // DailyRewardData::MAX_INDEX throws InvalidDataException naming the row and
    // keeps the old calendar.
    static void ReloadDailyRewardCaches();
    // The calendar, loaded first when needed. A later rebuild replaces it and
    // leaves the one handed out unchanged.
    static std::shared_ptr<const DailyRewardsCalendar> GetDailyRewardsBySeason();

    // Forgets the calendar.
    static void ResetForTests();

private:
    static inline std::mutex _dailyRewardsCacheLock;
    static inline std::shared_ptr<const DailyRewardsCalendar> _dailyRewardsBySeason =
        std::make_shared<const DailyRewardsCalendar>();
};

const ::korv::EnumNameTable<AccountUtils::CashOperationType>& EnumNamesOf(AccountUtils::CashOperationType);

}  // namespace KorvaneServer::GameData
