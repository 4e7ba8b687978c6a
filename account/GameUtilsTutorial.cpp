// GameUtils: the tutorial progress kept in the account's preference block, and
// the per-account keys of the device preferences.

#include <string>

#include "account/AnalyticsService.h"
#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "core/Exceptions.h"
#include "core/LoadedScene.h"

using KorvaneServer::GameData::AccountData;

namespace {

constexpr int32_t TUTORIALS_COUNT = 16;
// One bit for each phase, which makes this the upper limit that LocatePhase checks.
constexpr int32_t PHASES_PER_TUTORIAL = GameUtilsAccount::BYTES_PER_TUTORIAL * 8;
// Reaching this phase of this tutorial in this scene completes the tutorial for analytics.
constexpr int32_t COMPLETE_POINT_TUTORIAL = 1;
constexpr int32_t COMPLETE_POINT_PHASE = 1;
constexpr const char* COMPLETE_POINT_SCENE = "0_01_tutorial_2";

// Where one phase flag lives: a byte of the preference block and the single bit inside it.
struct PhaseBit {
    int32_t byteIndex;
    uint8_t mask;
};

// Each tutorial owns BYTES_PER_TUTORIAL bytes in a row. Tutorial 2, phase 5 lands in the first
// byte of the third block with mask 32. The range check matters because a phase that is too large
// would fall into the next tutorial's bytes.
PhaseBit LocatePhase(int32_t tutorialIndex, int32_t phaseIndex) {
    if (tutorialIndex < 0 || tutorialIndex >= TUTORIALS_COUNT || phaseIndex < 0 || phaseIndex >= PHASES_PER_TUTORIAL)
        throw korv::ArgumentException("Wrong parameters: tutorialIndex=" + std::to_string(tutorialIndex) +
                                      ", phaseIndex=" + std::to_string(phaseIndex));
    return {GameUtilsAccount::BYTES_PER_TUTORIAL * tutorialIndex + phaseIndex / 8,
            static_cast<uint8_t>(1u << (phaseIndex % 8))};
}

}  // namespace

void GameUtilsAccount::SetTutorialPhaseCompleted(AccountData& account, int32_t tutorialIndex, int32_t phaseIndex,
                                          bool complete) {
    const PhaseBit bit = LocatePhase(tutorialIndex, phaseIndex);
    // Reads the byte first and changes one bit, so the seven other phases in it keep their state.
    // With byte 5 and mask 4, clearing gives 1 and setting leaves 5.
    const uint8_t byte = account.GetPref(bit.byteIndex);
    account.SetPref(bit.byteIndex, complete ? static_cast<uint8_t>(byte | bit.mask)
                                            : static_cast<uint8_t>(byte & ~bit.mask));
    if (complete && tutorialIndex == COMPLETE_POINT_TUTORIAL && phaseIndex == COMPLETE_POINT_PHASE &&
        LoadedScene::Name() == COMPLETE_POINT_SCENE)
        AnalyticsService::Current().OnTutorialCompletePointReached();
}

bool GameUtilsAccount::IsTutorialPhaseCompleted(const AccountData& account, int32_t tutorialIndex, int32_t phaseIndex) {
    const PhaseBit bit = LocatePhase(tutorialIndex, phaseIndex);
    return (account.GetPref(bit.byteIndex) & bit.mask) != 0;
}

// Phase 0 doubles as the flag for the whole tutorial; IsTutorialCompleted reads the same bit, so
// the two must stay in step.
void GameUtilsAccount::SetTutorialCompleted(AccountData& account, int32_t tutorialIndex) {
    SetTutorialPhaseCompleted(account, tutorialIndex, 0, true);
}

bool GameUtilsAccount::IsTutorialCompleted(const AccountData& account, int32_t tutorialIndex) {
    return IsTutorialPhaseCompleted(account, tutorialIndex, 0);
}

std::string GameUtilsAccount::GetAccountPrefString(const std::string& prefString) {
    const AccountData* account = SessionAccount::Get();
    // For account 42, "sound" becomes "sound_42"; with no session account the key ends in the
    // underscore.
    return prefString + "_" + (account ? std::to_string(account->id) : std::string());
}
