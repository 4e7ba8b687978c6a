// The engine's creation, registration, initialisation, game-ready events, start and queries.

#include "rules/engine/ServerGameLogic.h"

#include <algorithm>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "core/Exceptions.h"
#include "data/tables/CardData.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/events/UnitsTurnQueueInitializationEvent.h"
#include "rules/board/GameUtils.h"
#include "rules/cards/UseCardProcessor.h"

namespace KorvaneServer {

using GameData::AccountData;

// No board exists yet: _level stays null until EndRegistration, which is why several queries test
// it first.
ServerGameLogic::ServerGameLogic(const GameData::MissionData* missionData, GameType gameType, bool isPvpGame,
                                 int32_t selectedWave)
    : _missionData(missionData), _isPvpGame(isPvpGame), _gameType(gameType), _selectedWave(selectedWave) {}

// Defined here because the header only forward-declares UseCardProcessor, and destroying the
// unique_ptrs that hold it needs the complete type.
ServerGameLogic::~ServerGameLogic() = default;

void ServerGameLogic::RegisterUser(std::shared_ptr<AbstractUser> user, bool isHuman) {
    // Counted before the insertion, so the first user gets team 0 and the second team 1. Both
    // dictionaries must use this same key.
    const int32_t team = UsersCount();
    _users.Set(team, std::move(user));
    _teamsHumanity.Set(team, isHuman);
}

void ServerGameLogic::EndRegistration() {
    const AccountData* account = nullptr;
    // If there are only AI users, account stays null and the board is built without one.
    for (const auto& [team, user] : _users)
        if (!user->IsAi()) {
            account = user->GetAccountData();
            break;
        }
    _level = std::make_unique<LevelData>(account, _missionData, this, _selectedWave);
    // IsHuman asks the level and not _teamsHumanity, so without this step the level would not know
    // the flags gathered at registration.
    _level->SetTeamsHumanity(_teamsHumanity);
}

void ServerGameLogic::Init(korv::Stream& levelStream, korv::Stream* missionStream, korv::Stream* savedGameStream) {
    _level->Init(levelStream, savedGameStream != nullptr);
    for (int32_t& number : randomNumbers) number = GameUtils::RandomRange(1, 1000);
    // Mission script.
    if (missionStream && !savedGameStream) {
        // Read whole into memory first, so that an empty script is recognised by its length and
        // skipped.
        korv::MemoryStream script(missionStream->ReadToEnd());
        if (script.Length() > 0) {
            _level->GetQuestEventManager()->Load(script);
            _level->GetQuestEventManager()->PrecalculateAllChallengeRewards();
        }
    } else if (savedGameStream) {
        // In memory, so that every count is checked against the bytes left.
        korv::MemoryStream saved(savedGameStream->ReadToEnd());
        LoadSavedGame(saved);
        // Load leaves the position after the last record: a save of 500 bytes read up to 480
        // leaves 20.
        _bytesAfterSavedGame = saved.Length() - saved.Position();
        // Set after the load, so the wave given to the constructor overrides what the load may
        // have put there.
        _level->SelectedWave = _selectedWave;
        return;
    }
    for (const auto& [team, user] : _users) SendEvent(team, CreateGameReadyEvent(team, false));
}

std::unique_ptr<Events::GameReadyEvent> ServerGameLogic::CreateGameReadyEvent(int32_t team, bool) {
    auto e = std::make_unique<Events::GameReadyEvent>();
    const AccountData* player = nullptr;
    // In PvP every user needs an account, the receiver's as well as the opponent's, and a missing
    // one throws before any event is returned. The event then carries a copy of the opponent's
    // profile and deck.
    if (IsPvpGame()) {
        const AccountData* opponent = nullptr;
        for (const auto& [userTeam, user] : _users) {
            const AccountData* account = user->GetAccountData();
            if (userTeam != team) {
                if (!account) throw korv::InvalidOperationException("CreateGameReadyEvent: Opponent peer has no account!");
                opponent = account;
            } else {
                if (!account) throw korv::InvalidOperationException("CreateGameReadyEvent: Player peer has no account!");
                player = account;
            }
        }
        if (!opponent) throw korv::InvalidOperationException("CreateGameReadyEvent: No opponent found!");
        if (!player) throw korv::InvalidOperationException("CreateGameReadyEvent: No player found!");
        Events::GameReadyEvent::OpponentData data;
        data.name = opponent->name;
        data.pvpRating = opponent->pvpRating;
        data.selectedArmor = opponent->selectedArmor;
        data.upgrades.assign(opponent->upgrades.begin(), opponent->upgrades.end());
        // Without an active deck the opponent's card list is sent empty.
        if (const AccountData::AccountDeck* deck = opponent->GetActiveDeck())
            for (const GameData::CardData* card : deck->ToCardsList()) data.deck.push_back(card->id);
        data.legendaryPlace = opponent->legendaryLadderPlace;
        data.registrationDate = opponent->registrationDate;
        data.pvpLeague = opponent->league;
        data.rank = opponent->rank;
        e->opponentData = std::move(data);
    }
    e->missionId = _missionData ? _missionData->id : 0;
    e->team = team;
    e->teamsHumanity = GetTeamsHumanity();
    e->randomNumbers = randomNumbers;
    // Mission script: this team's rewards drawn in advance.
    if (const auto* script = _level ? _level->GetQuestEventManager() : nullptr) {
        using Kind = QuestEvents::QuestEventManager::CalculatedRewardsType;
        e->precalculatedChallengeRewards = script->GetCalculatedRewarsdForTeam(team, Kind::Challenges);
        e->calculatedCardActionRewards = script->GetCalculatedRewarsdForTeam(team, Kind::CardAction);
    }
    e->gameType = _gameType;
    e->consumedTokens = 0;
    // The player's account is looked up only in the PvP branch, so other games send 0.
    e->nextFillTokensTime = player ? player->nextFillTokensTime : 0;
    e->SelectedWave = _selectedWave;
    return e;
}

// A second call does nothing. The order matters: units must be spawned before they are sorted, and
// sorted before they get turn indices, since the indices are handed out along the list. The spawn
// events are queued ahead of the turn queue event that is built from the same units, and PassTurn
// comes last, once the units have their indices.
void ServerGameLogic::Start() {
    if (_isStarted) return;
    _isStarted = true;
    for (auto& spawn : _level->SpawnUnits(_users, _missionData)) _delayedEvents.push_back(std::move(spawn));
    OrderUnitsForStart();
    for (ServerUnit* unit : _level->units) unit->SetTurnIndex(_level->GetNextTurnIndex());
    _level->StartMission();
    _delayedEvents.push_back(std::make_unique<Events::UnitsTurnQueueInitializationEvent>(_level->units));
    PassTurn(true);
}

void ServerGameLogic::OrderUnitsForStart() {
    std::vector<ServerUnit*>& units = _level->units;
    if (!_isPvpGame) {
        // The stable sort keeps the spawn order among equals. A team 1 hero, a team 0 soldier and
        // a team 0 hero come out as team 0 hero, team 0 soldier, team 1 hero.
        std::stable_sort(units.begin(), units.end(), [](const ServerUnit* a, const ServerUnit* b) {
            if (a->team != b->team) return a->team < b->team;
            return a->IsMainHero() && !b->IsMainHero();
        });
        return;
    }
    // PvP interleaves the teams, one unit of each per round. If team 0 has a, b, c and team 1 has
    // x, the order is a, x, b, c, followed by units whose team has no user.
    const int32_t teams = UsersCount();
    std::vector<std::vector<ServerUnit*>> byTeam(static_cast<size_t>(std::max(teams, 0)));
    std::vector<ServerUnit*> others;
    for (ServerUnit* unit : units) {
        // The range test guards the index into byTeam, and units that fail it are kept in others
        // so that none is lost.
        if (unit->team >= 0 && unit->team < teams) byTeam[static_cast<size_t>(unit->team)].push_back(unit);
        else others.push_back(unit);
    }
    std::vector<ServerUnit*> ordered;
    // The others are counted in advance because they are appended only after the loop. Each round
    // places at least one unit while some remain, so the loop ends.
    for (size_t round = 0; ordered.size() + others.size() < units.size(); ++round)
        for (const auto& list : byTeam)
            if (round < list.size()) ordered.push_back(list[round]);
    ordered.insert(ordered.end(), others.begin(), others.end());
    units = std::move(ordered);
}

GameData::AccountData* ServerGameLogic::GetAccountByTeam(int32_t team) const {
    // Null for a team nobody registered as.
    return _users.ContainsKey(team) ? _users.At(team)->GetAccountData() : nullptr;
}

const korv::Dictionary<int32_t, bool>& ServerGameLogic::GetTeamsHumanity() const {
    // Before the board exists, the flags gathered by RegisterUser are given.
    return _level ? _level->GetTeamsHumanity() : _teamsHumanity;
}

std::optional<QuestEvents::QuestEventManager::RewardsByKey> ServerGameLogic::GetCalculatedRewards(
    QuestEvents::QuestEventManager::CalculatedRewardsType rewardsType) const {
    if (!_level) return std::nullopt;
    return _level->GetQuestEventManager()->GetCalculatedRewarsdForTeam(0, rewardsType);
}

int32_t ServerGameLogic::GetLevelSpecialParameter(LevelData::SpecialParameters p, int32_t index) const {
    using P = LevelData::SpecialParameters;
    switch (p) {
        case P::Random:
            // Indices 0 to 15 give a drawn number; -1 or 16 gives 0 and does not read outside the
            // vector.
            return index >= 0 && index < RANDOM_NUMBERS_COUNT ? randomNumbers[static_cast<size_t>(index)] : 0;
        case P::SelectedWave:
            return _selectedWave;
        case P::SkullsMultiplier: {
            // The multiplier is taken from team 0's account, and without a user or an account it
            // is 0.
            const AccountData* account = _users.Count() > 0 ? GetAccountByTeam(0) : nullptr;
            return account ? GameData::AccountUtils::GetAccountRating(*account, AccountData::PlayerRating::SkullsMultiplier) : 0;
        }
        case P::Difficulty:
        case P::EnemiesCount:
        default:
            return 0;
    }
}

void ServerGameLogic::SendEvent(int32_t team, std::shared_ptr<Events::AbstractEvent> e) {
    // IsHuman is false while there is no board, so an event sent before EndRegistration is
    // dropped. The second test covers a team that the level flags as human but that has no
    // registered user.
    if (!IsHuman(team) || !_users.ContainsKey(team)) return;
    _users.At(team)->SendServerEvent(std::move(e));
}

// A missing mission is -1 here, while the game-ready event sends 0 for it.
int32_t ServerGameLogic::MissionIdOrNone() const { return _missionData ? _missionData->id : -1; }

}  // namespace KorvaneServer
