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
#include "account/CashOperationType.h"
#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

class AccountUtils {
public:
    // Why cash or cards changed.
    using CashOperationType = GameData::CashOperationType;

    // The craft levels; each is also the id of its craft-chance row.
    enum class CraftLevel : int32_t { Level1 = 0, Level2 = 1, Level3 = 2, Level4 = 3, Booster = 4 };

    // The state of a skulls-mode box.
    enum class SkullBoxState : int32_t { NotAvailable = 0, Available = 1, Opened = 2, Count = 3 };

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

    // The account's A/B test group: its id modulo 4 (negative for a negative id),
    // or -1 without an account.
    static int32_t GetAccountABTestGroup(const AccountData* account);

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

KORV_ENUM_NAMES(AccountUtils::SkullBoxState, {AccountUtils::SkullBoxState::NotAvailable, "NotAvailable"},
                {AccountUtils::SkullBoxState::Available, "Available"}, {AccountUtils::SkullBoxState::Opened, "Opened"},
                {AccountUtils::SkullBoxState::Count, "Count"})

KORV_ENUM_NAMES(AccountUtils::CraftLevel, {AccountUtils::CraftLevel::Level1, "Level1"},
                {AccountUtils::CraftLevel::Level2, "Level2"}, {AccountUtils::CraftLevel::Level3, "Level3"},
                {AccountUtils::CraftLevel::Level4, "Level4"}, {AccountUtils::CraftLevel::Booster, "Booster"})

}  // namespace KorvaneServer::GameData
