/*
 * Opens lobby features according to the signed-in account's completed challenges and supplies the
 * texts, preference keys and one-time unlock dialogs that go with them. The availability test and
 * the blocker text both start from the same feature-to-challenge mapping. UpdateContentAccess
 * passes each open feature to ShowContentUnlockedDialog, which consults the stored preference
 * before it asks the registered dialog object. That object is a file-level pointer, null until
 * SetUnlockDialogs supplies one; while it is null, no dialog is requested and no preference is
 * written.
 */
#include "account/ContentBlocker.h"

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "core/TextFormat.h"
#include "core/TextUtils.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/GameParameters.h"

namespace {

// "unlocked_" + the member's name in lower case + the suffix.
std::string PrefsKey(ContentBlocker::BlockableContent content, const char* suffix) {
    // SkullsMode with "_marker" gives "unlocked_skullsmode_marker". The key is stored player data,
    // so renaming an enum member loses what was remembered under the old name.
    std::string name = korv::EnumToString(content);
    for (char& c : name) c = korv::AsciiToLower(c);
    return "unlocked_" + name + suffix;
}

// Borrowed, never deleted here: the registered object has to be replaced or cleared before it is
// destroyed, because later dialog requests call through this pointer.
IContentUnlockDialogs* g_unlockDialogs = nullptr;

}  // namespace

int32_t ContentBlocker::GetAccessChallengeId(BlockableContent content) {
    switch (content) {
        case BlockableContent::Armor: return GameParameters::contentAccessArmorChallengeId;
        case BlockableContent::Mates: return GameParameters::contentAccessMatesChallengeId;
        case BlockableContent::PvP: return GameParameters::contentAccessPvpChallengeId;
        // These two modes open together on one challenge but keep separate preference keys and
        // callbacks.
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

bool ContentBlocker::ShouldNotifyByMessage(BlockableContent content) {
    // Each feature listed here has a case in GetMessageCallbackName; one added only here would get
    // a dialog with an empty callback name.
    return content == BlockableContent::Mates || content == BlockableContent::PvP ||
           content == BlockableContent::SurvivalMode || content == BlockableContent::SkullsMode;
}

std::string ContentBlocker::GetMessageCallbackName(BlockableContent content) {
    if (!g_unlockDialogs) return {};
    switch (content) {
        case BlockableContent::Mates: return "OnSquadScreenClick";
        case BlockableContent::PvP: return "OnMultiplayerScreenClick";
        case BlockableContent::SurvivalMode: return "OnSurvivalScreenClick";
        case BlockableContent::SkullsMode: return "OnMorvashButtonClick";
        default: return {};
    }
}

void ContentBlocker::UpdateContentAccess() {
    // Counting up to Count relies on the enum values running from 0 without gaps, with Count last.
    for (int32_t i = 0; i < static_cast<int32_t>(BlockableContent::Count); ++i) {
        const auto content = static_cast<BlockableContent>(i);
        if (IsContentAvailable(content)) ShowContentUnlockedDialog(content);
    }
}

void ContentBlocker::ShowContentUnlockedDialog(BlockableContent content) {
    if (!g_unlockDialogs || !ShouldNotifyByMessage(content)) return;
    korv::Preferences& preferences = korv::Preferences::Current();
    const std::string key = GetMessagePrefsString(content);
    if (preferences.GetInt(key, 0) != 0) return;
    std::string name = korv::EnumToString(content);
    for (char& c : name) c = korv::AsciiToLower(c);
    // The key is written only after the lobby accepts the dialog. If mates and PvP open together,
    // mates is shown and PvP refused; its key stays 0, so it is offered again on a later visit.
    if (g_unlockDialogs->ShowContentUnlockedDialog(name + "_unlocked_message_title", name + "_unlocked_message_text",
                                                   name + "_unlocked_message_image", GetMessageCallbackName(content))) {
        preferences.SetInt(key, 1);
        preferences.Save();
    }
}

IContentUnlockDialogs* ContentBlocker::SetUnlockDialogs(IContentUnlockDialogs* dialogs) {
    IContentUnlockDialogs* previous = g_unlockDialogs;
    g_unlockDialogs = dialogs;
    return previous;
}

IContentUnlockDialogs* ContentBlocker::UnlockDialogs() { return g_unlockDialogs; }
