// The local battle of an offline session: its creation from the loaded scene's
// files, the hooks of the in-process battle commands, and the saved battle.

#include "account/AccountData.h"
#include "account/UtilitesAccount.h"
#include "core/Exceptions.h"
#include "core/LoadedScene.h"
#include "core/Log.h"
#include "core/SceneLoading.h"
#include "core/UtilitesFiles.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/MissionsDB.h"
#include "protocol/session/LocalBattleFiles.h"
#include "protocol/session/LocalGameService.h"
#include "protocol/session/ServerRequest.h"
#include "rules/engine/AbstractUser.h"
#include "rules/engine/MissionBattle.h"
#include "rules/engine/ServerGameLogic.h"

namespace KorvaneServer {

void ServerRequest::CheckLocalGameCreated(const MissionParams& params) {
    if (!isOfflinePlay) return;
    InstallLocalBattleHooks();
    const std::string sceneName = LoadedScene::Name();
    const std::string savedName = SavedGameFileName(sceneName);  // refuses a scene name that is no plain file name
    if (!missionData) {
        auto mission = std::make_shared<GameData::MissionData>();
        mission->sceneName = sceneName;
        mission->id = params.sceneIdReadOnly;
        mission->forcedMateId = static_cast<int32_t>(params.forcedMateId);
        mission->minCreepsLevel = params.minCreepsLevel;
        mission->maxCreepsLevel = params.maxCreepsLevel;
        mission->isMainMission = true;
        missionData = std::move(mission);
    }
    if (!account()) {
        std::unique_ptr<GameData::AccountData> local = UtilitesAccount::LoadAccount();
        if (!local) throw korv::InvalidOperationException("CheckLocalGameCreated: no local account to play with");
        if (static_cast<int32_t>(params.testHeroArmor) > 0) local->selectedArmor = params.testHeroArmor;
        for (MissionParams::PlayerUnits mate : {params.testMate1, params.testMate2}) {
            if (static_cast<int32_t>(mate) > 0) local->selectedMates.push_back(mate);
        }
        SetAccount(std::move(local));
    }

    std::unique_ptr<korv::Stream> level = LocalBattleFiles::OpenLevel(sceneName);
    if (!level) throw korv::IOException("No level data found at /Export/" + sceneName);
    std::unique_ptr<korv::Stream> script = LocalBattleFiles::OpenScript(sceneName);
    std::unique_ptr<korv::Stream> saved = UtilitesFiles::OpenPersistentFileInput(savedName);
    // Both sides are this process's: the scene plays the opponent itself.
    _serverGameLogic = BuildMissionBattle(
        missionData.get(), -1, LocalGameService::BattlePlayer(),
        [](ServerGameLogic&) { return std::make_shared<LocalUser>(); }, {*level, script.get(), saved.get()});

    randomNumbers() = _serverGameLogic->randomNumbers;
    using RewardsType = QuestEvents::QuestEventManager::CalculatedRewardsType;
    precalculatedChallengeRewards() =
        _serverGameLogic->GetCalculatedRewards(RewardsType::Challenges).value_or(RewardsByKey());
    calculatedCardActionRewards = _serverGameLogic->GetCalculatedRewards(RewardsType::CardAction).value_or(RewardsByKey());
    level->Close();
    if (script) script->Close();
    if (saved) saved->Close();
    recievedTeam = 0;
    recievedTeamsHumanity = _serverGameLogic->GetTeamsHumanity();
}

void ServerRequest::DropLocalGame() {
    if (!_serverGameLogic) return;
    _serverGameLogic->AbortGame();
    _serverGameLogic.reset();
}

void ServerRequest::OnGameAborted() { DropLocalGame(); }

void ServerRequest::OnGameRestarted() {
    DropLocalGame();
    korv::SceneLoading::LoadScene(LoadedScene::Name());
}

void ServerRequest::OnArenaGameEnded() {
    if (_serverGameLogic) _serverGameLogic->EndArenaGame();
}

void ServerRequest::OnGameReady() {
    if (!_serverGameLogic) throw korv::InvalidOperationException("OnGameReady: no local battle");
    _serverGameLogic->Start();
}

void ServerRequest::OnMainHeroRevived() {
    if (!_serverGameLogic) throw korv::InvalidOperationException("OnMainHeroRevived: no local battle");
    _serverGameLogic->ReviveHero();
}

void ServerRequest::SaveGame() {
    if (!_serverGameLogic) {
        Log::Error("Not in local game!");
        return;
    }
    const std::string fileName = SavedGameFileName(LoadedScene::Name());
    std::unique_ptr<korv::Stream> file = UtilitesFiles::OpenPersistentFileOutput(fileName);
    korv::BinaryWriter writer(*file);
    _serverGameLogic->Save(writer);
    file->Close();  // the new battle replaces the old one only now
    Log::Debug("Game saved: " + fileName);
}

void ServerRequest::DeleteSavedGame() {
    const std::string sceneName = LoadedScene::Name();
    const std::string fileName = SavedGameFileName(sceneName);
    std::unique_ptr<korv::Stream> saved = UtilitesFiles::OpenPersistentFileInput(fileName);
    if (!saved) {
        Log::Error("No saved game for level: " + sceneName);
        return;
    }
    saved->Close();
    UtilitesFiles::DeletePersistentFile(fileName);
    Log::Debug("Saved game deleted: " + fileName);
}

}  // namespace KorvaneServer
