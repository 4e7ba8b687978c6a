#pragma once
// The player's state in the running battle-pass season: points, the last day of
// premium, the levels whose rewards were claimed, and the listeners told of changes.

#include <cstdint>
#include <vector>

#include "data/serialization/Serializable.h"

namespace KorvaneCommon {

class IAccountBattlePassListener {
public:
    virtual ~IAccountBattlePassListener() = default;
    // The point total changed; points is the new total.
    virtual void ChangeBattlePassPoints(int32_t points) = 0;
    // The stored premium last day changed to the value given.
    virtual void ChangePremiumLastDay(int64_t premiumLastDay) = 0;
    // A level's reward was recorded as claimed on the common or the premium track.
    virtual void ClaimRewardForLevel(int32_t level, bool isPremium) = 0;
};

class BattlePassAccountData : public korv::Serializable {
    KORV_SERIALIZABLE(BattlePassAccountData)

public:
    int32_t currentBattlePassPoints = 0;
    // Day number of the last day of premium; 0 without premium.
    int64_t premiumBattlePassLastDay = 0;
    korv::List<int32_t> commonRewardClaimedLevels;
    korv::List<int32_t> premiumRewardClaimedLevels;

    BattlePassAccountData() = default;
    // Listeners belong to one record: a copy would tell them of another's changes.
    BattlePassAccountData(const BattlePassAccountData&) = delete;
    BattlePassAccountData& operator=(const BattlePassAccountData&) = delete;

    // Premium lasts through its last day, by the server clock's day number.
    bool IsPremium() const;

    void RegisterListener(IAccountBattlePassListener* listener);
    void UnregisterListener(IAccountBattlePassListener* listener);

    void AddBattlePassPoints(int32_t points);
    // Stores lastDay when premium, else 0; listeners hear of it only when it changed.
    void SetBattlePassPremium(bool isPremium, int64_t lastDay);
    void AddCommonClaimedReward(int32_t level);
    void AddPremiumClaimedReward(int32_t level);

private:
    std::vector<IAccountBattlePassListener*> _dataChangeListeners;
};

}  // namespace KorvaneCommon
