/*
 * Selects the PvP services in use and implements the recording ones. Current prefers the installed
 * pointer, which is not owned here, and falls back to a static progression instance. Each
 * recording method appends one space-separated line to calls, so the vector keeps the order in
 * which they were made, and tests that compare these lines depend on the exact wording.
 */
#include "shell/PvpServices.h"

#include <utility>

#include "account/AccountData.h"
#include "engine/GameObject.h"
#include "progression/ProgressionPvpServices.h"

namespace {

ProgressionPvpServices g_defaultPvpServices;
IPvpServices* g_currentPvpServices = nullptr;

// Flags are spelled as words because std::to_string would turn a bool into 1 or 0.
std::string PvpFlagText(bool value) { return value ? "true" : "false"; }

}  // namespace

IPvpServices& PvpServices::Current() { return g_currentPvpServices ? *g_currentPvpServices : g_defaultPvpServices; }

// Returning the old pointer lets ScopedPvpServices put it back when its scope ends; null restores
// the default.
IPvpServices* PvpServices::SetCurrent(IPvpServices* services) { return std::exchange(g_currentPvpServices, services); }

void RecordingPvpServices::SetupRatingAvatar(korv::engine::GameObject& avatar,
                                             const KorvaneServer::GameData::AccountData& account) {
    calls.push_back("SetupRatingAvatar " + avatar.name() + " account " + account.name);
}

// League comes before rating here, the reverse of the overload below: opponent Neo in league 3
// with rating 1200 ends in "opponent Neo 3 1200".
void RecordingPvpServices::SetupRatingAvatar(korv::engine::GameObject& avatar, const OpponentData& opponent) {
    calls.push_back("SetupRatingAvatar " + avatar.name() + " opponent " + opponent.name + " " +
                    std::to_string(opponent.pvpLeague) + " " + std::to_string(opponent.pvpRating));
}

void RecordingPvpServices::SetupRatingAvatar(korv::engine::GameObject& avatar, int32_t rating, int32_t league,
                                             int32_t rank, const std::string& accountName) {
    calls.push_back("SetupRatingAvatar " + avatar.name() + " " + std::to_string(rating) + " " + std::to_string(league) +
                    " " + std::to_string(rank) + " " + accountName);
}

void RecordingPvpServices::SetRatingAvatarGems(korv::engine::GameObject& avatar, bool shown) {
    calls.push_back("SetRatingAvatarGems " + avatar.name() + " " + PvpFlagText(shown));
}

void RecordingPvpServices::SetRatingAvatarNameVisible(korv::engine::GameObject& avatar, bool visible) {
    calls.push_back("SetRatingAvatarNameVisible " + avatar.name() + " " + PvpFlagText(visible));
}

// Only the number of icons is written down, not which leagues or images they are.
void RecordingPvpServices::ShowOlderRatingTable(korv::engine::GameObject& dialog, const LeagueIcons& icons) {
    calls.push_back("ShowOlderRatingTable " + dialog.name() + " " + std::to_string(icons.Count()));
}

// Pointers are recorded only as present or absent: a panel named Rules with a controller but no
// account gives "InitRulesPanel Rules config none".
void RecordingPvpServices::InitRulesPanel(korv::engine::GameObject& panel, IPvpRatingDialogController* controller,
                                          const KorvaneServer::GameData::AccountData* account) {
    calls.push_back("InitRulesPanel " + panel.name() + (controller ? " config" : " none") + (account ? " account" : " none"));
}

void RecordingPvpServices::ShowRules(korv::engine::GameObject& panel) { calls.push_back("ShowRules " + panel.name()); }

void RecordingPvpServices::HideRules(korv::engine::GameObject& panel, bool animated) {
    calls.push_back("HideRules " + panel.name() + " " + PvpFlagText(animated));
}

void RecordingPvpServices::DisposeRulesPanel(korv::engine::GameObject& panel) {
    calls.push_back("DisposeRulesPanel " + panel.name());
}
