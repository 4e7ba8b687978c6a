#include "shell/UGUIAssetBundlesDownloader.h"

#include "account/AccountData.h"
#include "data/tables/GameParameters.h"
#include "protocol/session/ServerRequest.h"

bool UGUIAssetBundlesDownloader::IsNeedSecondChapterBundles() {
    const auto* account = KorvaneServer::ServerRequest::account();
    if (!account) return false;
    return account->IsChallengeCompleted(GameParameters::missionLockChallenge) ||
           account->IsChallengeCompleted(GameParameters::deckLimitRewardSecondChallenge);
}
