// The client board's set-up, its unit views, turns and the comparison with the battle's board.

#include "battle/ClientBoard.h"

#include <algorithm>

#include "battle/UnitsDifference.h"
#include "core/Exceptions.h"
#include "core/LoadedScene.h"
#include "core/Stream.h"
#include "core/TextFormat.h"
#include "core/UtilitesFiles.h"
#include "data/serialization/BinaryReader.h"
#include "protocol/session/LocalBattleFiles.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/CellData.h"
#include "rules/board/GameUtils.h"
#include "rules/mission/QuestEventManager.h"

namespace korv::client {


ClientBoard::ClientBoard(const KorvaneServer::GameData::AccountData* account,
                         const KorvaneServer::GameData::MissionData* mission,
                         korv::Dictionary<int32_t, bool> teamsHumanity)
    : _account(account) {
    if (!::GameLogic::IsExists()) ::GameLogic::SetInstance(this);
    _level = std::make_unique<LevelData>(account, mission, nullptr, -1);
    _level->SetTeamsHumanity(std::move(teamsHumanity));
    const std::string scene = LoadedScene::Name();
    std::unique_ptr<korv::Stream> levelFile = KorvaneServer::LocalBattleFiles::OpenLevel(scene);
    if (!levelFile) throw korv::IOException("No level data found at /Export/" + scene);
    std::optional<korv::Bytes> saved;
    if (std::unique_ptr<korv::Stream> file =
            UtilitesFiles::OpenPersistentFileInput(KorvaneServer::ServerRequest::SavedGameFileName(scene))) {
        saved = file->ReadToEnd();
        file->Close();
    }
    _level->Init(*levelFile, saved.has_value());
    levelFile->Close();
    std::optional<::GameUtils::SavedGameData> header;
    if (saved) {
        korv::MemoryStream stream(std::move(*saved));
        header = ::GameUtils::LoadSavedGame(stream, *_level);
    } else if (std::unique_ptr<korv::Stream> script = KorvaneServer::LocalBattleFiles::OpenScript(scene)) {
        korv::MemoryStream bytes(script->ReadToEnd());
        if (bytes.Length() > 0) {
            _level->GetQuestEventManager()->Load(bytes);
            _level->GetQuestEventManager()->PrecalculateChallengeRewards();
        }
        script->Close();
    }
    _level->AddGameEventsListener(this);
    BindPlacedUnits();
    if (header) {
        // A restored battle starts where it was saved: the mission is running, the
        // saved unit is current and a died hero is remembered.
        _isMissionStarted = true;
        if (header->currentUnitId != 0) SetCurrentUnit(header->currentUnitId);
        if (header->diedHeroId != 0) _diedHero = GetUnitById(header->diedHeroId);
    }
}

ClientBoard::~ClientBoard() {
    if (_level) _level->RemoveGameEventsListener(this);
}

void ClientBoard::BindPlacedUnits() {
    // Without a scene, every unit the level (or the saved battle) holds has its view,
    // in the board's order.
    const std::vector<ServerUnit*> units = _level->units;
    for (ServerUnit* unit : units) UnitCreated(unit);
}

void ClientBoard::UnitCreated(ServerUnit* unit) {
    if (unit && std::find(_units.begin(), _units.end(), unit) == _units.end()) _units.push_back(unit);
}

ClientBoard::ServerUnit* ClientBoard::GetUnitById(int32_t id) const {
    for (ServerUnit* unit : _units)
        if (unit->id == id) return unit;
    return nullptr;
}

std::vector<int32_t> ClientBoard::UnitIds() const {
    std::vector<int32_t> ids;
    for (const ServerUnit* unit : _units) ids.push_back(unit->id);
    return ids;
}

void ClientBoard::RemoveUnit(ServerUnit* unit) {
    if (unit->IsMainHero()) {
        // The hero's model stays on its cell; it may be revived.
        _diedHero = unit;
        return;
    }
    const int32_t id = unit->id;
    const bool wasCurrent = unit == _currentUnit;
    std::erase(_units, unit);
    unit->SetCell(nullptr);
    if (wasCurrent) _currentUnit = nullptr;
    _level->RemoveUnit(id);
}

void ClientBoard::SetCurrentUnit(int32_t unitId) {
    _currentUnit = GetUnitById(unitId);
    _turnEnded = false;
    if (!_currentUnit)
        throw korv::InvalidOperationException(korv::Format("OnUnitTurn: unit with id={0} not found", unitId));
}

void ClientBoard::AddCards(ServerUnit* unit, const std::vector<int32_t>& cardIds) {
    if (_skipAddCards > 0 && --_skipAddCards == 0) return;
    unit->AddCards(cardIds);
}

void ClientBoard::OnEndTurn() {
    EndCurrentTurn();
    Drain();
}

void ClientBoard::EndCurrentTurn() {
    // This side's own pass and the server's announcement of it end one turn, once.
    if (!_currentUnit || _turnEnded) return;
    _turnEnded = true;
    _currentUnit->EndTurn();
}

std::optional<std::string> ClientBoard::Difference(const LevelData& battle) const {
    return UnitsDifference(_units, _diedHero, battle);
}

}  // namespace korv::client
