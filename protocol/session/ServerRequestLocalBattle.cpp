// The local battle of an offline session: its creation from the loaded scene's
// files, the hooks of the in-process battle commands, and the saved battle.

#include "account/AccountData.h"
#include "account/UtilitesAccount.h"
#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/LoadedScene.h"
#include "core/Log.h"
#include "core/PlayerNotices.h"
#include "core/SceneLoading.h"
#include "core/UtilitesFiles.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/MissionsDB.h"
#include "protocol/session/LocalBattleFiles.h"
#include "protocol/session/LocalGameService.h"
#include "protocol/session/ServerRequest.h"
#include "rules/engine/AbstractUser.h"
#include "rules/board/GameUtils.h"
#include "rules/engine/MissionBattle.h"
#include "rules/engine/SavedBattleChecks.h"
#include "rules/engine/ServerGameLogic.h"

namespace KorvaneServer {

namespace {

// The bytes of a file the battle reads; empty when there is none.
korv::Bytes ReadWhole(std::unique_ptr<korv::Stream> file) {
    // A missing file and an empty one both give empty bytes, so a caller that must tell them apart
    // has to test the stream before handing it over, as is done for the script.
    if (!file) return {};
    korv::Bytes bytes = file->ReadToEnd();
    file->Close();
    return bytes;
}

// The problem of a saved battle the engine restored from these bytes that no battle can go on
// from, first to last: what the checks of the saved battle find, bytes after its last record,
// and a board the battle scene cannot build from it.
std::optional<std::string> RestoredBattleProblem(const ServerGameLogic& engine, const korv::Bytes& saved,
                                                 const korv::Bytes& level, const korv::Bytes& script,
                                                 const GameData::AccountData* account) {
    // The cheap findings come first and the board is built last. An exception from that build is
    // not caught here: CheckLocalGameCreated catches it and counts it as a problem of the saved
    // battle too.
    const std::vector<std::string> problems = RestoredBattleProblems(engine, script);
    if (!problems.empty()) return problems.front();
    if (engine.BytesAfterSavedGame() > 0) return std::to_string(engine.BytesAfterSavedGame()) + " bytes after the last record";
    // The scene's board: no engine, the team humanity the session gets.
    GameData::LevelData board(account, engine.GetMission(), nullptr, -1);
    board.SetTeamsHumanity(engine.GetTeamsHumanity());
    korv::MemoryStream levelStream(level);
    board.Init(levelStream, true);
    // A stream of its own, so the saved bytes are read from the start again, after the engine has
    // already consumed them through another stream.
    korv::MemoryStream boardStream(saved);
    GameUtils::LoadSavedGame(boardStream, board);
    return std::nullopt;
}

}  // namespace

// Prepares the offline battle in a fixed order: mission, account, level and script, saved battle,
// and last the session's copies of what the engine calculated. The mission and account come first
// because building the battle and checking a restored one both use them. An online session leaves
// at once.
void ServerRequest::CheckLocalGameCreated(const MissionParams& params) {
    if (!isOfflinePlay) return;
    InstallLocalBattleHooks();
    const std::string sceneName = LoadedScene::Name();
    const std::string savedName = SavedGameFileName(sceneName);  // refuses a scene name that is no plain file name
    // A mission already set, for example by StartGame from the mission table, is kept. Only
    // without one is a mission made up from the scene's own parameters.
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
        // Only values above zero count as test choices. With testMate1 at 0 and testMate2 at 3,
        // just mate 3 is added, and an armour of 0 leaves the loaded account's armour as it was.
        if (static_cast<int32_t>(params.testHeroArmor) > 0) local->selectedArmor = params.testHeroArmor;
        for (MissionParams::PlayerUnits mate : {params.testMate1, params.testMate2}) {
            if (static_cast<int32_t>(mate) > 0) local->selectedMates.push_back(mate);
        }
        SetAccount(std::move(local));
    }

    std::unique_ptr<korv::Stream> levelFile = LocalBattleFiles::OpenLevel(sceneName);
    // The level is required, while the script is optional: without one the battle gets a null
    // script stream rather than an empty one.
    if (!levelFile) throw korv::IOException("No level data found at /Export/" + sceneName);
    const korv::Bytes level = ReadWhole(std::move(levelFile));
    std::unique_ptr<korv::Stream> scriptFile = LocalBattleFiles::OpenScript(sceneName);
    const bool hasScript = scriptFile != nullptr;
    const korv::Bytes script = ReadWhole(std::move(scriptFile));
    // Both sides are this process's: the scene plays the opponent itself.
    auto build = [&](korv::Stream* saved) {
        // Every call makes new streams over the same bytes. A restore that failed halfway may have
        // read part of them, and the fresh build after it must start from the first byte.
        korv::MemoryStream levelStream(level);
        korv::MemoryStream scriptStream(script);
        return BuildMissionBattle(
            missionData.get(), -1, LocalGameService::BattlePlayer(),
            [](ServerGameLogic&) { return std::make_shared<LocalUser>(); },
            {levelStream, hasScript ? &scriptStream : nullptr, saved});
    };

    // Cleared first, so that it holds bytes only when this call restores a battle without finding
    // a problem, not those left from an earlier scene.
    _checkedSavedGame.clear();
    std::shared_ptr<ServerGameLogic> engine;
    std::optional<std::string> damage;
    std::optional<korv::Bytes> saved;
    try {
        // No value means there is no saved battle. Then neither engine nor damage gets set, and a
        // fresh battle is built below without any notice.
        saved = UtilitesFiles::ReadPersistentFile(savedName);
    } catch (const korv::Exception& e) {  // a file too large, or one that cannot be read
        // Handed files are not set aside or replaced by a fresh battle: each failure to read or
        // restore them goes on to the caller.
        if (LocalBattleFiles::Handed()) throw;
        damage = e.what();
    }
    if (saved) {
        korv::MemoryStream stream(*saved);
        std::optional<std::string> problem;
        try {
            engine = build(&stream);
            // The engine is already assigned when a problem turns up here, so a non-null engine
            // alone does not mean the restored battle can be used.
            problem = RestoredBattleProblem(*engine, *saved, level, script, account());
        } catch (const std::exception& e) {
            // Whoever handed the battle's files checked them before: the failure is theirs to tell.
            if (LocalBattleFiles::Handed()) throw;
            problem = Log::ToString(e);
        }
        if (problem && LocalBattleFiles::Handed()) throw korv::InvalidDataException(*problem);
        if (problem) damage = savedName + ": " + *problem;
        else _checkedSavedGame = std::move(*saved);
    }
    // The damaged file is moved before the fresh battle is built, so a later save under the same
    // name does not overwrite it if the move succeeded.
    if (damage) SetSavedGameAside(*damage);
    // Three cases meet here: no save leaves engine null, a good save keeps the restored engine,
    // and damage replaces whatever engine was built.
    if (!engine || damage) engine = build(nullptr);
    // Assigned only after every build has succeeded, so an exception above leaves the previous
    // battle object in place.
    _serverGameLogic = std::move(engine);

    // The session takes these from the engine, whether restored or fresh, so that both work with
    // the same numbers. Rewards the engine has not calculated become an empty table.
    randomNumbers() = _serverGameLogic->randomNumbers;
    using RewardsType = QuestEvents::QuestEventManager::CalculatedRewardsType;
    precalculatedChallengeRewards() =
        _serverGameLogic->GetCalculatedRewards(RewardsType::Challenges).value_or(RewardsByKey());
    calculatedCardActionRewards = _serverGameLogic->GetCalculatedRewards(RewardsType::CardAction).value_or(RewardsByKey());
    // The local player is on team 0.
    recievedTeam = 0;
    recievedTeamsHumanity = _serverGameLogic->GetTeamsHumanity();
}

// Aborts the battle before releasing it. Without a battle it does nothing, so calling it twice is
// harmless.
void ServerRequest::DropLocalGame() {
    if (!_serverGameLogic) return;
    _serverGameLogic->AbortGame();
    _serverGameLogic.reset();
}

void ServerRequest::OnGameAborted() {
    DropLocalGame();
    ForgetSavedGame();
}

// The saved battle must be gone before the scene loads, because CheckLocalGameCreated would
// otherwise restore it instead of starting afresh.
void ServerRequest::OnGameRestarted() {
    DropLocalGame();
    // Started again: the next battle of the scene is a fresh one.
    ForgetSavedGame();
    korv::SceneLoading::LoadScene(LoadedScene::Name());
}

// Unlike OnGameReady and OnMainHeroRevived, which throw without a local battle, this one accepts
// that there is none.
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

// Gives false when there is no battle or when an IOException stops the writing. In the second case
// the player gets a notice as well. Other exceptions pass to the caller.
bool ServerRequest::SaveGame() {
    if (!_serverGameLogic) {
        Log::Error("Not in local game!");
        return false;
    }
    const std::string fileName = SavedGameFileName(LoadedScene::Name());
    try {
        std::unique_ptr<korv::Stream> file = UtilitesFiles::OpenPersistentFileOutput(fileName);
        korv::BinaryWriter writer(*file);
        _serverGameLogic->Save(writer);
        file->Close();  // the new battle replaces the old one only now
    } catch (const korv::IOException& e) {
        korv::PlayerNotices::Post({korv::PlayerNotice::Kind::FailedSave, fileName, fileName + ": " + e.what()});
        return false;
    }
    Log::Debug("Game saved: " + fileName);
    return true;
}

// Saves only on the first action of the current unit's turn, at a point IsSavePoint accepts. No
// team means any team will do; with team 0 asked for and a unit of team 1 moving, nothing is
// saved. False therefore covers both "not now" and a failed save.
bool ServerRequest::SaveGameAtTurnStart(std::optional<int32_t> team) {
    const ServerGameLogic* engine = _serverGameLogic.get();
    const ServerUnit* current = engine ? engine->GetCurrentUnit() : nullptr;
    if (!current || !current->IsFirstTurnAction || (team && current->team != *team) || !IsSavePoint(*engine))
        return false;
    return SaveGame();
}

void ServerRequest::DeleteSavedGame() {
    const std::string sceneName = LoadedScene::Name();
    const std::string fileName = SavedGameFileName(sceneName);
    // Opened only to learn whether the file exists, and closed before the deletion, since some
    // platforms refuse to delete an open file.
    std::unique_ptr<korv::Stream> saved = UtilitesFiles::OpenPersistentFileInput(fileName);
    if (!saved) {
        Log::Error("No saved game for level: " + sceneName);
        return;
    }
    saved->Close();
    UtilitesFiles::DeletePersistentFile(fileName);
    Log::Debug("Saved game deleted: " + fileName);
}

void ServerRequest::SetSavedGameAside(const std::string& problem) {
    const std::string fileName = SavedGameFileName(LoadedScene::Name());
    // The problem may already start with the file's name, as those from a failed restore do, while
    // the message of a read error may not. The check keeps the name from appearing twice.
    std::string notice = problem.starts_with(fileName + ": ") ? problem : fileName + ": " + problem;
    try {
        notice += "; moved aside to " + UtilitesFiles::MovePersistentFileAside(fileName);
    } catch (const korv::IOException& notMoved) {
        // A failed move does not stop the battle: the notice then carries the reason in place of
        // the new name.
        notice += std::string("; ") + notMoved.what();
    }
    korv::PlayerNotices::Post({korv::PlayerNotice::Kind::DamagedFile, fileName, notice});
}

void ServerRequest::ForgetSavedGame() {
    const std::string fileName = SavedGameFileName(LoadedScene::Name());
    // Having no save is normal here, so it is tested first: DeleteSavedGame would log it as an
    // error.
    if (!korv::FileExists(korv::Files::PersistentFile(fileName))) return;
    try {
        DeleteSavedGame();
    } catch (const korv::IOException& e) {
        korv::PlayerNotices::Post({korv::PlayerNotice::Kind::FailedSave, fileName, fileName + ": " + e.what()});
    }
}

}  // namespace KorvaneServer
