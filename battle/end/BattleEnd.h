#pragma once
// The end of a battle as the battle controller applies it: the GameEnded and
// MissionCompleted events, the end check, the revive of a fallen main hero and
// the abort. On the way the result goes into the account (rewards, ladder
// place, league, ratings, the random-mission refill), the player's
// preferences ("PlayerPVPWins", "TotalMissionsCompleted"), the lobby's return
// flags, the event counters and analytics.
//
// The controller owns one BattleEnd and forwards the events and calls to it;
// the end keeps the result state (winner, mission ended, game finished, the
// old ladder place) and reads the rest of the battle through its host, which
// also shows the HUD's end screens, revive button and arena end.

#include <cstdint>
#include <vector>

#include "rules/board/LevelData.h"

class Unit;
namespace KorvaneServer::QuestEvents {
class QuestEventManager;
}
namespace KorvaneServer::Events {
class GameEndedEvent;
class MissionCompletedEvent;
}  // namespace KorvaneServer::Events

// What the end reads and changes of the battle controller.
class IBattleEndHost {
public:
    virtual ~IBattleEndHost() = default;
    // The client's copy of the board (its quest manager, arena and PvP kind).
    virtual KorvaneServer::GameData::LevelData* GetLevel() = 0;
    // The local player's team.
    virtual int32_t Team() const = 0;
    // The live unit views, in registration order.
    virtual std::vector<Unit*> GetUnits() = 0;
    // The main hero that died and may be revived, or null.
    virtual Unit* DiedHero() = 0;
    virtual void ForgetDiedHero() = 0;
    // The HUD's end screen of the result (nothing without a HUD).
    virtual void ShowLevelEnd(bool victory) = 0;
    // Shows or hides the HUD's revive button.
    virtual void SetMainHeroCanRevive(bool canRevive) = 0;
    // The HUD ends an arena game.
    virtual void OnEndArenaGame() = 0;
};

class BattleEnd {
public:
    static constexpr const char* PLAYER_PVP_WINS_KEY = "PlayerPVPWins";
    static constexpr const char* TOTAL_MISSIONS_COMPLETED_KEY = "TotalMissionsCompleted";

    explicit BattleEnd(IBattleEndHost& host) : _host(host) {}

    // The result is known: the winner; outside PvP the lobby is told that the
    // player returns from a mission. The end screen follows at the next check.
    void OnGameEnded(const KorvaneServer::Events::GameEndedEvent& e);
    // The server's (or the local engine's) account of the finished mission:
    // preferences, lobby flags, analytics, reward, ladder, counters.
    void OnMissionComplete(const KorvaneServer::Events::MissionCompletedEvent& e);
    // Nothing until the result is known; then the battle is finished and, unless
    // isLoading (a restored battle that had ended), the level end is reported.
    void CheckGameEnded(bool isLoading);
    // The ReviveMainHero answer: charges the revive, revives the died hero and
    // lets the battle go on. Without a died hero throws InvalidOperationException
    // "No hero has died!" and charges nothing.
    void OnHeroRevived();
    // Stops the frame update; whoever aborts decides what follows.
    void AbortGame() { _gameFinished = true; }
    // A restored battle whose saved header says the game ended: the winner is
    // known and the end check runs in loading mode.
    void RestoreEnded(int32_t winnerTeam);

    bool MissionEnded() const { return _missionEnded; }
    bool GameFinished() const { return _gameFinished; }
    int32_t WinnerTeam() const { return _winnerTeam; }
    int32_t PvpOldLegendaryLadderPlace() const { return pvpOldLegendaryLadderPlace; }

private:
    bool IsWon() const { return _winnerTeam == _host.Team(); }
    // The level's mission script, or null without a level.
    KorvaneServer::QuestEvents::QuestEventManager* QuestManager();
    void CompletePvp();
    void CompletePve();
    void SaveCounters(const KorvaneServer::Events::MissionCompletedEvent& e);

    IBattleEndHost& _host;
    int32_t _winnerTeam = -1;
    bool _missionEnded = false;
    bool _gameFinished = false;
    int32_t pvpOldLegendaryLadderPlace = 0;
};
