/*
 * Copies a piggybank's design row and item grid once at construction, then computes filling, rank
 * and reward afresh on each call from the account's event counter. The filling is compared with
 * the rank targets, and the rank reached selects the reward. The object keeps pointers to the
 * account and its record, so both must outlive it.
 */
#include "account/Piggybank.h"

#include <algorithm>
#include <climits>

#include "core/Clock.h"
#include "core/Exceptions.h"
#include "core/Numbers.h"
#include "data/economy/PiggybankItemsDB.h"
#include "data/economy/PiggybanksDB.h"

namespace KorvaneServer::GameData {

Piggybank::Piggybank(AccountData::AccountPiggybankData& accountPiggyData, const AccountData& account)
    : AccountPiggyData(&accountPiggyData), _account(&account) {
    const PiggybankData& row = *PiggybanksDB::Get(accountPiggyData.piggyId);
    PriceType = row.priceType;
    FillingType = row.fillingType;
    ResourcesType = row.resourcesType;
    PiggyLifeTimerType = row.piggyLifeTimerType;
    PiggyTimerDuration = row.piggyTimerDuration;
    // The table holds a percentage: 50 becomes 0.5, so 300 counted events fill 150.
    FillingRate = static_cast<float>(row.fillingRate) / 100.0f;
    HeaderKey = row.headerKey;
    RulesKey = row.rulesKey;
    PosterKey = row.posterKey;
    PiggyLevel = row.piggyLevel;
    NextLvlPiggyId = row.nextLvlPiggyId;
    Enabled = row.enabled;
    ChallengeCompliteCondition = row.challengeCompliteCondition;
    ChallengeIncompliteCondition = row.challengeIncompliteCondition;
    ReadGrid(row);
}

void Piggybank::ReadGrid(const PiggybankData& row) {
    const std::string which = "Piggybank " + std::to_string(row.id) + ": ";
    const std::optional<PiggybankItemsDB::Layout> layout = PiggybankItemsDB::Instance().GetItemsOfPiggybank(row.id);
    if (!layout || layout->empty()) throw korv::InvalidDataException(which + "its items do not form a grid");
    for (const auto& [rank, slots] : *layout) {
        // The first column is required because it supplies the rank's target; gaps in other
        // columns keep the zeros set below.
        if (slots.empty() || !slots.front())
            throw korv::InvalidDataException(which + "rank " + std::to_string(rank) + " has no single item");
        TargetFillings.push_back(slots.front()->targetFilling);
        std::vector<int32_t>& prices = PriceValues.emplace_back(slots.size(), 0);
        std::vector<int32_t>& rewards = RewardIds.emplace_back(slots.size(), 0);
        for (size_t m = 0; m < slots.size(); ++m) {
            if (!slots[m]) continue;
            prices[m] = slots[m]->priceValue;
            rewards[m] = slots[m]->rewardId;
        }
    }
}

int32_t Piggybank::CurrentFilling() const {
    // ResourcesType comes from the design row and indexes the account's counters, so it is checked
    // before the read.
    if (ResourcesType < 0 || static_cast<size_t>(ResourcesType) >= _account->eventsCounters.size())
        throw korv::IndexOutOfRangeException("Piggybank " + std::to_string(AccountPiggyData->piggyId) +
                                             ": no event counter " + std::to_string(ResourcesType));
    const int64_t earned = _account->eventsCounters[ResourcesType] - AccountPiggyData->eventCounterValueOnActivation;
    const float filling = static_cast<float>(earned) * FillingRate;
    // Capping before the conversion keeps a very large count from exceeding the int range.
    return korv::ToInt32(std::min(filling, static_cast<float>(MaxTargetFilling())));
}

int32_t Piggybank::CounterOnActivation(int64_t counter) {
    return static_cast<int32_t>(std::clamp<int64_t>(counter, INT32_MIN, INT32_MAX));
}

int32_t Piggybank::GetCurrentRank() const {
    const int32_t filling = CurrentFilling();
    // Relies on ascending targets: with 100, 200 and 300, a filling of 250 stops at index 2,
    // meaning two targets reached. A filling equal to a target counts as reaching it.
    for (size_t i = 0; i < TargetFillings.size(); ++i)
        if (filling < TargetFillings[i]) return static_cast<int32_t>(i);
    return static_cast<int32_t>(TargetFillings.size());
}

int32_t Piggybank::CurrentRewardId() const {
    const int32_t rank = GetCurrentRank();
    // Rank counts from 1 while the grid counts from 0, so rank 2 reads row 1.
    return rank == 0 ? 0 : RewardIds[rank - 1][0];
}

bool Piggybank::LifeTimerIsActive() const { return AccountPiggyData->endTime > TIMER_START_SECONDS; }

bool Piggybank::LifeTimerIsUp() const {
    // The clock is reduced to whole seconds to match endTime; during the end second itself the
    // timer is not yet up.
    return LifeTimerIsActive() && AccountPiggyData->endTime < korv::Clock::ServerTimeMillis() / 1000;
}

}  // namespace KorvaneServer::GameData
