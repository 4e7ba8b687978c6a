#include "account/ContentBlocker.h"

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "data/tables/GameParameters.h"

int32_t ContentBlocker::GetAccessChallengeId(BlockableContent content) {
    switch (content) {
        case BlockableContent::Armor: return GameParameters::contentAccessArmorChallengeId;
        case BlockableContent::Mates: return GameParameters::contentAccessMatesChallengeId;
        case BlockableContent::PvP: return GameParameters::contentAccessPvpChallengeId;
        case BlockableContent::SurvivalMode:
        case BlockableContent::SkullsMode: return GameParameters::contentAccessSurvivalModeChallengeId;
        case BlockableContent::SmartAI: return GameParameters::contentAccessSmartAIChallengeId;
        case BlockableContent::VexitesForNoobs: return GameParameters::contentAccessVexitesForNoobsChallengeId;
        default: return -1;
    }
}

bool ContentBlocker::IsContentAvailable(BlockableContent content) {
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    return account && account->IsChallengeCompleted(GetAccessChallengeId(content));
}
