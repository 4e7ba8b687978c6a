/*
 * Fills rating tables from a list whose order gives the places. Each place is looked up in the
 * tournament's global or local reward table, and the result goes to the row with the name and
 * points. The player's own entry is found by account id and shown in a separate row, using the
 * same place and reward rules.
 */
#include "progression/TournamentRatingRows.h"

#include <algorithm>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "data/economy/TournamentsPlaceRewardsDB.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::TournamentsPlaceRewardsDB;

// The first row whose range holds the place wins, both ends included. With ranges 1 to 1 and 2 to
// 10, place 10 gets the second reward and place 11 gets 0, meaning no reward.
int32_t TournamentPlaceReward(int32_t tournamentDataId, int32_t place, bool isGlobal) {
    const auto* rows = isGlobal ? TournamentsPlaceRewardsDB::GetGlobalRewardsByTournamentId(tournamentDataId)
                                : TournamentsPlaceRewardsDB::GetLocalRewardsByTournamentId(tournamentDataId);
    if (!rows) return 0;
    for (const auto* row : *rows)
        if (row->minPlace <= place && place <= row->maxPlace) return row->rewardId;
    return 0;
}

void FillTournamentRatingRows(std::vector<engine::Ref<TournamentRatingItem>>& rows,
                              const engine::TemplateRef<TournamentRatingItem>& rowTemplate,
                              engine::RectTransform* container, const TournamentRating& rating,
                              const TournamentRatingAccount& accountData, bool isGlobal, int32_t tournamentDataId,
                              const TournamentRatingItem::InfoCallback& onReward) {
    // Rows are only added, never removed, so a later fill reuses them.
    while (rowTemplate && rows.size() < rating.size())
        rows.emplace_back(engine::World::Current().Instantiate(rowTemplate.get(), container));
    // Runs over the rows, not the entries, to hide leftovers: with 8 rows and 5 entries, the last
    // 3 are switched off.
    for (size_t i = 0; i < rows.size(); ++i) {
        TournamentRatingItem* row = rows[i].get();
        if (!row) continue;
        UIUtils::SetActive(row->gameObject(), i < rating.size());
        if (i >= rating.size()) continue;
        // Nothing is sorted here, so the list must arrive in ranking order.
        const int32_t place = static_cast<int32_t>(i) + 1;
        row->Setup(rating[i].accountName, place, rating[i].points, accountData, isGlobal, false, tournamentDataId,
                   TournamentPlaceReward(tournamentDataId, place, isGlobal), onReward);
    }
}

// Returns end() both when nobody is signed in and when the account is not in the list.
TournamentRating::const_iterator OwnRatingEntry(const TournamentRating& rating) {
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    if (!account) return rating.end();
    return std::find_if(rating.begin(), rating.end(),
                        [&](const auto& entry) { return entry.accountId == account->id; });
}

// The iterator must come from this same list and must not be end(), since it is dereferenced and
// its offset gives the place.
void SetupOwnRatingRow(TournamentRatingItem& row, const TournamentRating& rating, TournamentRating::const_iterator own,
                       const TournamentRatingAccount& accountData, bool isGlobal, bool isTournamentEnded,
                       int32_t tournamentDataId, const TournamentRatingItem::InfoCallback& onReward, bool claimChecked) {
    const int32_t place = static_cast<int32_t>(own - rating.begin()) + 1;
    row.Setup(own->accountName, place, own->points, accountData, isGlobal, isTournamentEnded, tournamentDataId,
              TournamentPlaceReward(tournamentDataId, place, isGlobal), onReward);
    if (claimChecked) row.CheckClaimButton();
}

}  // namespace KorvaneCommon::UI
