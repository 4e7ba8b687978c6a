#include "account/ContentBlocker.h"

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/LocalizationUtils.h"
#include "core/TextFormat.h"
#include "core/TextUtils.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/GameParameters.h"

namespace {

// "unlocked_" + the member's name in lower case + the suffix.
std::string PrefsKey(ContentBlocker::BlockableContent content, const char* suffix) {
    std::string name = korv::EnumToString(content);
    for (char& c : name) c = korv::AsciiToLower(c);
    return "unlocked_" + name + suffix;
}

}  // namespace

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

std::string ContentBlocker::GetMessagePrefsString(BlockableContent content) { return PrefsKey(content, "_message"); }

std::string ContentBlocker::GetMarkerPrefsString(BlockableContent content) { return PrefsKey(content, "_marker"); }

std::string ContentBlocker::CreateBlockerText(BlockableContent content) {
    const auto* challenge = KorvaneServer::GameData::ChallengesDB::TryGet(GetAccessChallengeId(content));
    if (!challenge) return {};
    return korv::Format("{0}\n\n{1}", LocalizationUtils::LocalizeText("content_is_blocked_by_challenge"),
                        LocalizationUtils::LocalizeText("mission_name_" + std::to_string(challenge->sceneId)));
}
