// The end of a battle: results, the hero's death and revive, the end events and the rewards.

#include <algorithm>

#include "account/AccountData.h"
#include "account/RewardCardDraw.h"
#include "core/Exceptions.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "rules/engine/ServerGameLogic.h"

namespace KorvaneServer {

using Events::MissionCompletedEvent;

// Settles how a battle ends, who won it and what the winner is paid. A hero's death or an arena's
// end sets the ended flag, the winning team (-1 for none) and a flag asking for end events; the
// next run of the delayed queue then calls GameEndedGenerateEvent, which builds the reward and the
// messages. ReviveHero can take a result back while the revive is unspent. The first result
// stands, except that in PvP a later -1 replaces it: when both heroes fall in turn, the first
// death names the other team and the second leaves no winner.
void ServerGameLogic::GameEnded(int32_t winner) {
    if (_isGameEnded && !(winner == -1 && _isPvpGame)) return;
    _winnerTeam = winner;
    _isGameEnded = true;
    _needGenerateGameEndedEvent = true;
}

void ServerGameLogic::CheckIsHeroDied(ServerUnit* unit) {
    if (!((unit->IsMainHero() && IsHuman(unit->team)) || _gameType == GameType::PVP_DUEL)) return;
    if (!_isHeroRevived) {
        _diedHero = unit;
        // OnGameEvent queued the unit for removal just before this call. Taking it out again keeps
        // the body on the board for ReviveHero; once the revive is spent, the unit stays queued
        // and is removed.
        auto& died = _delayedDiedUnits;
        died.erase(std::remove(died.begin(), died.end(), unit), died.end());
    }
    IsHeroDied = true;
    for (const auto& [team, human] : GetTeamsHumanity())
        if (human && !IsTeamHeroDead(team)) {
            GameEnded(team);
            return;
        }
    // Set directly, past the guard in GameEnded, so team 0 replaces a result that was already
    // there.
    if (_gameType == GameType::PVE_SKULL_ARENA) {
        _winnerTeam = 0;
        _isGameEnded = true;
        _needGenerateGameEndedEvent = true;
        return;
    }
    GameEnded(-1);
}

// Outside a duel the first movable main hero decides: health 0 is dead, 1 is alive, and a team
// without such a hero counts as dead. In a duel a team is beaten when it has no movable unit.
bool ServerGameLogic::IsTeamHeroDead(int32_t team) const {
    std::vector<const ServerUnit*> movable;
    for (const ServerUnit* unit : _level->units)
        if (unit->team == team && unit->IsMovable()) movable.push_back(unit);
    if (_gameType == GameType::PVP_DUEL) return movable.empty();
    for (const ServerUnit* unit : movable)
        if (unit->IsMainHero()) return unit->health < 1;
    return true;
}

void ServerGameLogic::EndArenaGame() {
    _isGameEnded = true;
    _needGenerateGameEndedEvent = true;
    _winnerTeam = _gameType == GameType::PVE_SKULL_ARENA ? 0 : -1;
}

void ServerGameLogic::ReviveHero() {
    if (_isGameEnded && _diedHero && !_isHeroRevived) {
        _isGameEnded = false;
        _winnerTeam = -1;
        _diedHero->Revive();
        // Dropping the pointer ties one revive to one death. On an infinite-revive level the flag
        // stays false, so the next death is recorded and can be undone too.
        _diedHero = nullptr;
        if (!_level->IsInfiniteReviveLevel()) _isHeroRevived = true;
        return;
    }
    if (_diedHero && _isHeroRevived) throw korv::InvalidOperationException("Can revive hero only once!");
    throw korv::InvalidOperationException("No hero has died!");
}

// The raw pointers are dropped with what they point into: the current unit comes from the board's
// list, the current user from _users.
void ServerGameLogic::AbortGame() {
    _level.reset();
    _currentUnit = nullptr;
    _users.Clear();
    _currentUser = nullptr;
}

void ServerGameLogic::GameEndedGenerateEvent() {
    if (!_isGameEnded || _missionEndedEvent || !_needGenerateGameEndedEvent)
        throw korv::InvalidOperationException("Game not end or already create event");
    std::optional<Reward> reward;
    const bool winnerIsHuman = _winnerTeam != -1 && IsHuman(_winnerTeam);
    if (!IsPvpGame() && winnerIsHuman) {
        reward = GetReward(_winnerTeam);
        SendEvent(_winnerTeam, std::make_shared<MissionCompletedEvent>(*reward, 0, 0, 0, -1, -1));
    } else if (_gameType == GameType::PVE_ARENA) {
        // An arena that ends without a human winner still gets its completion message, with an
        // empty reward; if no human team is found it goes to team 1.
        const int32_t team = _level ? _level->GetHumanTeam() : -1;
        SendEvent(team == -1 ? 1 : team, std::make_shared<MissionCompletedEvent>(Reward{}, 0, 0, 0, -1, -1));
    }
    // A PvE loss leaves this event unset, so after a revive the battle can end again without
    // failing the check at the top.
    if (IsPvpGame() || winnerIsHuman) {
        _missionEndedEvent = std::make_unique<GameEvents::GameMissionEndedEvent>();
        _missionEndedEvent->winnerTeam = _winnerTeam;
        _missionEndedEvent->reward = reward;
    }
    if (!_isPvpGame) AddTriggeredEvent(std::make_unique<Events::GameEndedEvent>(_winnerTeam));
}

ServerGameLogic::Reward ServerGameLogic::GetReward(int32_t winnerTeam) {
    const GameData::AccountData* account = GetAccountByTeam(winnerTeam);
    if (!account) throw korv::InvalidOperationException("GetReward: the winning team's user has no account");
    std::vector<GameData::RewardItemData> items;
    std::vector<int32_t> completedChallenges;
    AddMissionScriptRewards(*account, items, completedChallenges);
    return RewardFromItems(items, completedChallenges, *account);
}

ServerGameLogic::Reward ServerGameLogic::RewardFromItems(const std::vector<GameData::RewardItemData>& items,
                                                         const std::vector<int32_t>& completedChallenges,
                                                         const GameData::AccountData& account) {
    std::vector<int32_t> cards, lootboxes, alternate, armor, mates, runes;
    std::vector<int32_t> cash(5, 0);
    bool hasCash = false;
    for (const GameData::RewardItemData& item : items) {
        // A valueMax of 0 or 1 gives one copy, 3 gives three. Cards are drawn separately for each
        // copy; alternate rewards, armour and mates ignore the count.
        const int32_t copies = std::max(item.valueMax, 1);
        if (item.IsCard()) {
            for (int32_t n = 0; n < copies; ++n) cards.push_back(RewardCardDraw::GetCard(item, account));
        } else if (item.IsCash()) {
            // Amounts add up per slot: 50 and 20 for index 0 and 10 for index 2 give 70, 0, 10, 0,
            // 0. The index must be 0 to 4.
            cash[static_cast<size_t>(item.GetCashIndex())] += item.value;
            hasCash = hasCash || item.value != 0;
        } else if (item.IsLootbox()) {
            lootboxes.insert(lootboxes.end(), static_cast<size_t>(copies), item.value);
        } else if (item.IsAltReward()) {
            alternate.push_back(item.value);
        } else if (item.IsArmor()) {
            if (!account.IsArmorUnlocked(item.value)) armor.push_back(item.value);
        } else if (item.IsMate()) {
            if (!account.IsMateUnlocked(static_cast<GameData::AccountData::Mate>(item.value)))
                mates.push_back(item.value);
        } else if (item.IsRunes()) {
            runes.insert(runes.end(), static_cast<size_t>(copies), item.value);
        }
    }
    Reward reward;
    auto setIfAny = [](Reward::Ints& field, std::vector<int32_t>& values) {
        if (!values.empty()) field = std::move(values);
    };
    if (hasCash) reward.cash = cash;
    setIfAny(reward.cards, cards);
    // Copied because setIfAny moves its values out and the parameter is const.
    std::vector<int32_t> challenges = completedChallenges;
    setIfAny(reward.completedChallenges, challenges);
    setIfAny(reward.lootboxes, lootboxes);
    setIfAny(reward.alternateRewards, alternate);
    setIfAny(reward.armor, armor);
    setIfAny(reward.mates, mates);
    setIfAny(reward.runes, runes);
    return reward;
}

}  // namespace KorvaneServer
