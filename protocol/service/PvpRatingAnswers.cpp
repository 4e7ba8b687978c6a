// The PvP rating window's answers: the accounts rating table (the account and
// the server's other accounts, best rating first, each with its place overall
// and in its league; the stored account keeps no season wins and losses, so
// they count 0), the end of the running league season (seasons of
// pvpSeasonTimeInDays days counted from the clock's start, no finished
// season's reward waiting) and the claim of a season reward (none is held).

#include <algorithm>
#include <memory>
#include <vector>

#include "account/AccountData.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/operations/ClaimPvpSeasonRewardsRequest.h"
#include "protocol/messages/operations/GetLeaguesSeasonDataRequest.h"
#include "protocol/messages/operations/GetNewAccountsRatingTableRequest.h"
#include "protocol/messages/responses/ClaimPvpSeasonRewardsResponse.h"
#include "protocol/messages/responses/GetLeaguesSeasonDataResponse.h"
#include "protocol/messages/responses/GetNewAccountsRatingTableResponse.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

using namespace Operations;

namespace {

KorvaneCommon::AccountPvpData PvpRatingRowOf(const GameData::AccountData& account) {
    KorvaneCommon::AccountPvpData row(account.id, account.seasonPvpMatchesAmount, 0, 0, account.pvpRating,
                                      account.league, 1);
    row.name = account.name;
    return row;
}

Answer PvpRatingTable(ServiceContext& context, const GetNewAccountsRatingTableRequest&) {
    std::vector<KorvaneCommon::AccountPvpData> rows{PvpRatingRowOf(context.account)};
    if (context.peers)
        for (const ServicePeer& peer : context.peers())
            if (peer.account && peer.account->id != context.account.id) rows.push_back(PvpRatingRowOf(*peer.account));
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.rating != b.rating ? a.rating > b.rating : a.accountId < b.accountId;
    });
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].rank = static_cast<int32_t>(i) + 1;
        rows[i].leagueRank = static_cast<int32_t>(
            std::count_if(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          [&](const auto& other) { return other.league == rows[i].league; }));
    }
    auto response = std::make_unique<GetNewAccountsRatingTableResponse>();
    for (const KorvaneCommon::AccountPvpData& row : rows) response->ratingsData.push_back(row);
    return response;
}

// The end of the running season in whole seconds of the server's clock.
Answer LeaguesSeason(ServiceContext& context, const GetLeaguesSeasonDataRequest&) {
    const int64_t season = std::max<int64_t>(::GameParameters::pvpSeasonTimeInDays, 1) * 86400;
    const int64_t now = context.now / 1000;
    auto response = std::make_unique<GetLeaguesSeasonDataResponse>();
    response->seasonEndTime = (now / season + 1) * season;
    response->prevLeague = 0;
    return response;
}

Answer ClaimSeasonRewards(ServiceContext&, const ClaimPvpSeasonRewardsRequest&) {
    return std::make_unique<ClaimPvpSeasonRewardsResponse>();
}

}  // namespace

void AddPvpRatingAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::GetNewRatingTable, &PvpRatingTable);
    handlers.Add(OperationCodes::GetLeaguesSeasonData, &LeaguesSeason);
    handlers.Add(OperationCodes::ClaimPvpSeasonRewards, &ClaimSeasonRewards);
}

}  // namespace KorvaneServer::Service
