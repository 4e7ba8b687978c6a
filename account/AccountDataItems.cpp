// AccountData: unopened lootboxes, shards, runes, temporary boosts and the
// personal tournaments' keys and points.

#include "account/AccountData.h"
#include "account/EventCountersService.h"
#include "core/Numbers.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/tables/RunesDB.h"

namespace KorvaneServer::GameData {

// Keeps the account's counts of lootboxes, shards and runes by id, its list of temporary boosts,
// and the keys and points of its personal tournaments. Grants use wrapping 32-bit addition, and an
// id repeated in the input counts once per occurrence. Runes can also be checked against a price
// and taken away: DeleteRunes subtracts without a floor, while ChargeRunes stops at zero and
// reports to the event counters.
void AccountData::AddPendingLootboxes(const std::vector<int32_t>& lootboxesToAdd) {
    for (int32_t id : lootboxesToAdd) lootboxes[id] = korv::AddWrapped(lootboxes[id], 1);
}

void AccountData::AddShards(const std::vector<int32_t>& shardsToAdd) {
    for (int32_t id : shardsToAdd) shards[id] = korv::AddWrapped(shards[id], 1);
}

// Ids that RunesDB does not contain are dropped. The rest are tallied first, so known ids 5, 5, 7
// become one addition of 2 and one of 1.
void AccountData::AddRunes(const std::vector<int32_t>& runesToAdd) {
    korv::Dictionary<int32_t, int32_t> counted;
    for (int32_t id : runesToAdd)
        if (RunesDB::Contains(id)) counted[id] = korv::AddWrapped(counted[id], 1);
    for (const auto& [id, count] : counted) runes[id] = korv::AddWrapped(runes[id], count);
}

void AccountData::DeleteRunes(const korv::Dictionary<int32_t, int32_t>& runesToDel) {
    for (const auto& [runeId, amount] : runesToDel) {
        if (int32_t* held = runes.Find(runeId)) *held = korv::SubtractWrapped(*held, amount);
        else runes.Add(runeId, 0);
    }
}

bool AccountData::HasEnoughRunes(int32_t runeId, int32_t price) const {
    // A price of zero or less is met even by a rune the account has no entry for.
    if (price < 1) return true;
    const int32_t* held = runes.Find(runeId);
    return held && *held >= price;
}

bool AccountData::HasEnoughRunes(const korv::Dictionary<int32_t, int32_t>& runesPrices) const {
    for (const auto& [runeId, price] : runesPrices)
        if (!HasEnoughRunes(runeId, price)) return false;
    return true;
}

void AccountData::ChargeRunes(const korv::Dictionary<int32_t, int32_t>& runePrices) {
    for (const auto& [runeId, amount] : runePrices) {
        int32_t* held = runes.Find(runeId);
        if (!held) continue;
        *held = korv::SubtractWrapped(*held, amount);
        // Holding 2 and paying 3 gives -1, which becomes 0 and records no event; holding 5 leaves
        // 2 and records 3.
        if (*held < 0) *held = 0;
        else EventCountersService::Current().SaveRunesChargeEvents(runeId, amount);
    }
}

void AccountData::AddTempBoost(const TempBoostData& tempBoost) { tempBoosts.push_back(tempBoost); }

void AccountData::AddPersonalKeys(int32_t rewardPersonalKeys) {
    // Without a tournament list the reward is dropped; with one, each tournament gets the full
    // amount, not a share.
    if (!_personalTournaments) return;
    for (PersonalTournamentState& tournament : *_personalTournaments)
        tournament.Keys = korv::AddWrapped(tournament.Keys, rewardPersonalKeys);
}

void AccountData::AddPersonalPoints(int32_t rewardPersonalPoints) {
    if (!_personalTournaments) return;
    for (PersonalTournamentState& tournament : *_personalTournaments)
        tournament.Points = korv::AddWrapped(tournament.Points, rewardPersonalPoints);
}

}  // namespace KorvaneServer::GameData
