// The client board's set-up, its unit views, turns and the comparison with the battle's board.

#include "battle/ClientBoard.h"

#include <algorithm>

#include "core/Exceptions.h"
#include "core/LoadedScene.h"
#include "core/Stream.h"
#include "core/TextFormat.h"
#include "core/UtilitesFiles.h"
#include "data/serialization/BinaryReader.h"
#include "protocol/messages/responses/SyncGameResponse.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/CellData.h"
#include "rules/board/GameUtils.h"
#include "rules/cards/Status.h"
#include "rules/mission/QuestEventManager.h"

namespace korv::client {

using KorvaneServer::Operations::SyncGameResponse;

ClientBoard::ClientBoard(const KorvaneServer::GameData::AccountData* account,
                         const KorvaneServer::GameData::MissionData* mission,
                         korv::Dictionary<int32_t, bool> teamsHumanity)
    : _account(account) {
    if (!GameLogic::IsExists()) GameLogic::SetInstance(this);
    _level = std::make_unique<LevelData>(account, mission, nullptr, -1);
    _level->SetTeamsHumanity(std::move(teamsHumanity));
    const std::string scene = LoadedScene::Name();
    const std::string levelPath = "/Export/" + scene;
    std::unique_ptr<korv::MemoryStream> levelFile = UtilitesFiles::LoadBinary(levelPath);
    if (!levelFile) throw korv::IOException("No level data found at " + levelPath);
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
    } else if (std::unique_ptr<korv::MemoryStream> script = UtilitesFiles::GetMissionQuestData(scene)) {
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

bool ClientBoard::IsIdle() const {
    return _work.empty() && _spawnedUnitsEvents.empty() && _spawnedUnits.empty() && _killedUnitsEvents.empty() &&
           _unitsToRemove.empty();
}

namespace {

std::string StatusIds(const KorvaneServer::ServerUnit& unit) {
    std::string text = "(";
    for (const auto& status : unit.GetStatuses()) text += (text.size() > 1 ? ", " : "") + std::to_string(status->id);
    return text + ")";
}

std::string IdsText(std::vector<int32_t> ids) {
    std::sort(ids.begin(), ids.end());
    std::string text = "(";
    for (int32_t id : ids) text += (text.size() > 1 ? ", " : "") + std::to_string(id);
    return text + ")";
}

}  // namespace

std::optional<std::string> ClientBoard::Difference(const LevelData& battle) const {
    // The died hero is a view of its own that the battle may already have removed.
    std::vector<int32_t> ours, theirs;
    for (const ServerUnit* unit : _units)
        if (unit != _diedHero || battle.GetUnitById(unit->id)) ours.push_back(unit->id);
    for (const ServerUnit* unit : battle.units) theirs.push_back(unit->id);
    if (IdsText(ours) != IdsText(theirs))
        return "units: client " + IdsText(ours) + ", battle " + IdsText(theirs);
    for (int32_t id : ours) {
        const ServerUnit& mine = *GetUnitById(id);
        const ServerUnit& other = *battle.GetUnitById(id);
        const SyncGameResponse::UnitInfo a(mine), b(other);
        if (!a.Equals(&b)) return "unit " + std::to_string(id) + ": client " + a.ToString() + ", battle " + b.ToString();
        if (StatusIds(mine) != StatusIds(other))
            return "unit " + std::to_string(id) + " statuses: client " + StatusIds(mine) + ", battle " + StatusIds(other);
    }
    return std::nullopt;
}

}  // namespace korv::client
