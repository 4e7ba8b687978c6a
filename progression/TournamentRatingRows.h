#pragma once
// The rating rows of the tournament dialogs (the subgroup's and the global
// one): pooled rows made from a template as a rating grows, one a place with
// that place's reward, those past the rating's end hidden; and the player's
// own entry, shown apart.

#include <cstdint>
#include <memory>
#include <vector>

#include "account/AccountTournamentData.h"
#include "account/TournamentRatingData.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "progression/TournamentRewardRows.h"

namespace korv::engine {
class RectTransform;
}

namespace KorvaneCommon::UI {

using TournamentRating = std::vector<KorvaneServer::TournamentRatingData>;
using TournamentRatingAccount = std::shared_ptr<KorvaneServer::GameData::AccountTournamentData>;

// The tournament's local (or global) place reward of a place, or 0.
int32_t TournamentPlaceReward(int32_t tournamentDataId, int32_t place, bool isGlobal);

// Fills the pooled rows with the rating, making the rows it lacks from the template under the container.
void FillTournamentRatingRows(std::vector<korv::engine::Ref<TournamentRatingItem>>& rows,
                              const korv::engine::TemplateRef<TournamentRatingItem>& rowTemplate,
                              korv::engine::RectTransform* container, const TournamentRating& rating,
                              const TournamentRatingAccount& accountData, bool isGlobal, int32_t tournamentDataId,
                              const TournamentRatingItem::InfoCallback& onReward);

// The signed-in account's entry of the rating, or the end when there is none (or no account).
TournamentRating::const_iterator OwnRatingEntry(const TournamentRating& rating);

// The player's own row: the entry at its place, with the claim button of an ended tournament.
void SetupOwnRatingRow(TournamentRatingItem& row, const TournamentRating& rating, TournamentRating::const_iterator own,
                       const TournamentRatingAccount& accountData, bool isGlobal, bool isTournamentEnded,
                       int32_t tournamentDataId, const TournamentRatingItem::InfoCallback& onReward, bool claimChecked);

}  // namespace KorvaneCommon::UI
