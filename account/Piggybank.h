#pragma once
// The computed view of one active piggybank: its design row, its reward grid
// (ranks by multipliers) and its filling from the account's event counter.

#include <cstdint>
#include <string>
#include <vector>

#include "account/AccountData.h"

namespace KorvaneServer::GameData {

class PiggybankData;

class Piggybank {
public:
    // Multiplier indices of the grid's columns.
    static constexpr int SINGLE = 0;
    static constexpr int DOUBLE = 1;
    static constexpr int TRIPLE = 2;

    int32_t PriceType = 0;
    int32_t FillingType = 0;
    int32_t ResourcesType = 0;
    int32_t PiggyLifeTimerType = 0;
    int32_t PiggyTimerDuration = 0;
    float FillingRate = 0;
    std::string HeaderKey;
    std::string RulesKey;
    std::string PosterKey;
    int32_t PiggyLevel = 0;
    int32_t NextLvlPiggyId = 0;
    bool Enabled = true;
    int32_t ChallengeCompliteCondition = 0;
    int32_t ChallengeIncompliteCondition = 0;
    int32_t MinBuyerGroup = 0;
    int32_t MaxBuyerGroup = 5;
    // The account's record (not owned: the account's list holds it).
    AccountData::AccountPiggybankData* AccountPiggyData = nullptr;
    // [rank][multiplier]; empty slots are 0.
    std::vector<std::vector<int32_t>> PriceValues;
    // [rank], ascending.
    std::vector<int32_t> TargetFillings;
    // [rank][multiplier]; empty slots are 0.
    std::vector<std::vector<int32_t>> RewardIds;

    // Built from the row of the record's piggyId in "piggybanks" and its items in
    // "piggybank_item"; the filling is read from the account's counters. An
    // unknown row throws KeyNotFoundException; items that do not form a grid
    // with an item in the first slot of every rank throw InvalidDataException.
    Piggybank(AccountData::AccountPiggybankData& accountPiggyData, const AccountData& account);

    int32_t MinTargetFilling() const { return TargetFillings.front(); }
    int32_t MaxTargetFilling() const { return TargetFillings.back(); }
    // (counter - value on activation) * FillingRate in single precision, capped at
    // MaxTargetFilling and truncated; not floored at 0.
    int32_t CurrentFilling() const;
    bool IsFilled() const { return CurrentFilling() >= MinTargetFilling(); }
    bool IsFull() const { return CurrentFilling() >= MaxTargetFilling(); }
    // The number of leading targets reached; 0: not yet buyable.
    int32_t GetCurrentRank() const;
    // The single reward of the rank reached; 0 at rank 0.
    int32_t CurrentRewardId() const;
    // The timer runs once its end lies after 1900-01-01 (seconds since 0001-01-01).
    bool LifeTimerIsActive() const;
    bool LifeTimerIsUp() const;

    static constexpr int64_t TIMER_START_SECONDS = 59926608000LL;  // 1900-01-01 00:00 UTC

    // The counter's value as a record's value on activation: one past the int range is kept at its
    // maximum (the filling then starts from there), never wrapped.
    static int32_t CounterOnActivation(int64_t counter);

private:
    void ReadGrid(const PiggybankData& row);

    const AccountData* _account;
};

}  // namespace KorvaneServer::GameData
