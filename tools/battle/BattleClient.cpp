/*
 * Plays a local battle without a screen and writes its log. Run wraps Play, whose loop advances
 * the session frame by frame and, once no answer or event is outstanding, lets Act make the
 * current unit's next move from the command list or the AI. This object is the session's listener:
 * OnServerResponse and OnServerEvent bring the results back and change the flags that the loop
 * waits on. With checkClient on, a second board is fed the same commands and events and compared
 * with the engine's between commands. Logged records reach the output stream through Flush, in
 * order with the runner's own "#" lines.
 */
#include "tools/battle/BattleClient.h"

#include <algorithm>
#include <typeinfo>
#include <string_view>
#include <utility>

#include "battle/ClientBoard.h"
#include "battle/ExactClassCast.h"

#include "core/EnumNames.h"
#include "core/Files.h"
#include "core/RandomSource.h"
#include "core/Stream.h"
#include "core/TextFormat.h"
#include "data/tables/CardData.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/CardsDroppedEvent.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/responses/DropCardsResponse.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "rules/ai/Brain.h"
#include "rules/board/CellData.h"
#include "rules/board/GameUtils.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/UseCardRequest.h"
#include "rules/engine/SavedBattleChecks.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/units/ServerUnit.h"

namespace korv::battle {

using KorvaneServer::Events::EventId;
using KorvaneServer::Logger;
using KorvaneServer::ServerRequest;
using KorvaneServer::ServerUnit;
using KorvaneServer::Operations::OperationCodes;
namespace Events = KorvaneServer::Events;

namespace {

// Each id is followed by a bar, the last one too: {3, 7} gives "3|7|" and an empty list gives an
// empty text.
std::string Ids(const std::vector<int32_t>& ids) {
    std::string text;
    for (int32_t id : ids) text += std::to_string(id) + "|";
    return text;
}

// Closes the record as well, so text put in earlier with Logger::Add becomes the start of the same
// record.
void Record(std::string_view text) {
    Logger::Add(text);
    Logger::CR();
}

// The shared generator when it keeps a state (a seeded one), else null.
korv::SeededRandom* SeededGenerator() {
    korv::IRandomSource& source = GameUtils::Rnd();
    // The seeded generator itself is told by its type alone, without a walk of the class tree.
    if (typeid(source) == typeid(korv::SeededRandom)) return static_cast<korv::SeededRandom*>(&source);
    // Reached for a class derived from the seeded generator, which the exact type test misses; a
    // source of another kind gives null.
    return dynamic_cast<korv::SeededRandom*>(&source);
}

// A record whose text is made only while the play log is on: a run without
// its trace (the benchmarks, a checked sweep) builds none of it.
template <class MakeText>
void RecordMade(MakeText&& makeText) {
    // makeText does not run while the log is off, so it must have no effect that the battle
    // depends on.
    if (Logger::IsActive()) Record(makeText());
}

// The answers the battle client takes while in a battle (any other is an error log).
bool IsBattleAnswer(OperationCodes code) {
    const int32_t c = static_cast<int32_t>(code);
    switch (c) {
        case 14: case 18: case 22: case 38: case 39: case 40: case 41: case 42: case 43: case 45: case 46: case 47:
        case 56: case 65: case 80: case 81: case 82: case 95: case 104:
            return true;
        default:
            // Codes missing from the list pass when below 11: 10 is taken, 11 to 13 are not, and
            // 14 is taken through the list.
            return c < 11;
    }
}

}  // namespace

// Just stores its arguments. The battle is created in Play, so the saved generator state is kept
// until then.
BattleClient::BattleClient(const RunnerOptions& options, std::vector<Command> commands, std::ostream& out,
                           std::optional<uint64_t> resumeState)
    : _options(options), _commands(std::move(commands)), _out(out), _resumeState(resumeState) {}

// The listener is removed first, so that the session cannot call into an object that is being
// taken apart.
BattleClient::~BattleClient() {
    ServerRequest::SetPhotonListener(nullptr);
    _board.reset();
    _brain.reset();
}

// Runs a step on the client board, or nothing when there is none. The step may draw from the
// generator that the engine shares, so the generator's state is put back afterwards: checking the
// client must not change the course of the battle.
template <class F>
void BattleClient::OnBoard(F&& step) {
    if (!_board) return;
    korv::SeededRandom* generator = SeededGenerator();
    const uint64_t state = generator ? generator->State() : 0;
    // A destructor does the restoring so that it also happens when the step throws. With a source
    // that keeps no state there is nothing to put back.
    struct Restore {
        korv::SeededRandom* generator;
        uint64_t state;
        ~Restore() {
            if (generator) generator->SetState(state);
        }
    } restore{generator, state};
    try {
        step(*_board);
    } catch (const Fault&) {
        // Passed on as it is, so that its message is not wrapped a second time below.
        throw;
    } catch (const std::exception& e) {
        throw Fault{std::string("the client board failed: ") + e.what()};
    }
}

// False can also mean that no comparison was made: without a client board, or while that board is
// still busy, there is no verdict. A difference is written out before true is returned.
bool BattleClient::ClientDiffers() {
    if (!_board || !_board->IsIdle()) return false;
    std::optional<std::string> difference = _board->Difference(*Engine().GetLevel());
    if (!difference) return false;
    RunnerLine("#diff," + *difference);
    return true;
}

// Dereferences the local game without a test, so it may be called only while a battle exists. The
// loop in Play checks for a dropped battle before it gets here.
KorvaneServer::ServerGameLogic& BattleClient::Engine() const { return *ServerRequest::LocalGame(); }

// Null in three cases: no unit is current (id 0), the battle is gone, or the engine no longer has
// the unit. Callers must expect the last one, as a unit can die while it is current here.
ServerUnit* BattleClient::CurrentUnit() const {
    return _currentUnitId != 0 && ServerRequest::LocalGame() ? Engine().GetUnitById(_currentUnitId) : nullptr;
}

bool BattleClient::HasView(int32_t unitId) const {
    return std::find(_unitIds.begin(), _unitIds.end(), unitId) != _unitIds.end();
}

// Goes by the list of views and not by the engine, so a dead unit's id is still printed until
// LogUnits has removed its view.
std::string BattleClient::CurrentId() const {
    return _currentUnitId != 0 && HasView(_currentUnitId) ? std::to_string(_currentUnitId) : "null";
}

// _flushed is the offset up to which the log has been written out. With the log "a/b/" and an
// offset of 2, "b" and a newline are written and the offset becomes 4. Each '/' turns into a line
// break, so a record's own text should not contain one.
void BattleClient::Flush() {
    const std::string& log = Logger::Get();
    if (_flushed > log.size()) _flushed = 0;  // the log was cleared
    if (_flushed == log.size()) return;
    std::string lines = log.substr(_flushed);  // the log's records end in '/'
    std::replace(lines.begin(), lines.end(), '/', '\n');
    _out << lines;
    _flushed = log.size();
}

// Flushes first so that the runner's line lands after the records of the play that led to it.
void BattleClient::RunnerLine(const std::string& line) {
    Flush();
    _out << line << "\n";
}

void BattleClient::DesignerLines() {
    if (!_trace) return;
    for (const std::string& line : _trace->TakeLines()) RunnerLine(line);
}

// A unit announced more than once, for instance by both spawn events, is still listed once.
void BattleClient::AddUnitView(int32_t unitId) {
    if (!HasView(unitId)) _unitIds.push_back(unitId);
}

void BattleClient::LogUnits() {
    // A unit the battle no longer has is no view any more. The views are listed in
    // the board's order, which a saved battle keeps (their creation order is not saved).
    std::erase_if(_unitIds, [&](int32_t id) { return Engine().GetUnitById(id) == nullptr; });
    // Must stay after the removal above: SetCurrentUnit consults the views whether or not the log
    // is on, so they have to be pruned in both cases.
    if (!Logger::IsActive()) return;  // no play log: nothing to write the lines to
    std::vector<const ServerUnit*> views;
    for (const ServerUnit* unit : Engine().GetLevel()->units)
        if (HasView(unit->id)) views.push_back(unit);
    // k counts the views and is no unit id: it shifts when an earlier unit leaves the battle.
    for (size_t k = 0; k < views.size(); ++k) {
        const ServerUnit& u = *views[k];
        std::string line = korv::Format("i={0},id={1},{2},enemy={3}", k, u.id, korv::EnumToString(u.GetUnitType()),
                                        u.team != ServerRequest::recievedTeam ? 1 : 0);
        if (const auto* cell = u.GetCell()) line += korv::Format(",IJ=({0},{1})", cell->i, cell->j);
        const auto& hand = u.GetHand();
        if (!hand.empty()) {
            line += korv::Format(",hand({0})=", hand.size());
            // An empty place in the hand is kept as "(0)". A card "Shot" with id 5 followed by an
            // empty place gives ",hand(2)=Shot(5)|(0)|".
            for (const auto* card : hand) line += (card ? card->name + "(" + std::to_string(card->id) + ")" : "(0)") + "|";
        }
        Record(line);
    }
}

int BattleClient::Run() {
    // The designer's trace stops following the board while the board still lives.
    auto detach = [this] {
        // Detaches only if the running battle still has the very board that the trace was made
        // for. Just the address is compared, so a board that is gone is not touched.
        if (_trace && ServerRequest::LocalGame() && Engine().GetLevel() == &_trace->Board()) _trace->Detach();
    };
    try {
        const int code = Play();
        detach();
        return code;
    } catch (...) {
        detach();
        // Saves the records leading up to the failure. The normal path needs no flush here,
        // because each return in Play comes after a RunnerLine, which flushes.
        Flush();
        throw;
    }
}

int BattleClient::Play() {
    // As the battle controller: the local battle is built first, then the
    // controller becomes the scene listener.
    try {
        ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{});
    } catch (const std::exception& e) {
        // A level read on its own refused is the level's fault; else the board refuses the
        // script or the saved battle.
        CheckLevelFile(_files);
        // Reached when CheckLevelFile has found no fault of its own to throw. The blame then goes
        // to the saved battle on a resumed run and to the script on a new one.
        throw CommandRefused{_resumeState ? _files.savedBattle : _files.script, e.what()};
    }
    ServerRequest::SetPhotonListener(this);
    if (_options.checkClient) {
        try {
            _board = std::make_unique<korv::client::ClientBoard>(
                ServerRequest::account(), ServerRequest::missionData.get(), ServerRequest::recievedTeamsHumanity);
            // Inside the try, so an exception from the callback is reported as a failure to build
            // the board too.
            if (_options.onClientBoard) _options.onClientBoard(*_board);
        } catch (const std::exception& e) {
            throw Fault{std::string("the client board could not be built: ") + e.what()};
        }
    }
    // The brain and the views must exist before the first event is handled: SetCurrentUnit hands
    // the unit to the brain and throws for a unit that has no view.
    _brain = std::make_unique<KorvaneServer::AI::Brain>(Engine().GetLevel());
    if (_options.traced) _trace = std::make_unique<DesignerTrace>(*Engine().GetLevel());
    for (const ServerUnit* unit : Engine().GetLevel()->units) AddUnitView(unit->id);
    ServerRequest::SendGameReady();
    if (_resumeState) {
        // The generator goes on from where the saved run stood; the saved current
        // unit is current again before the start is logged.
        korv::SeededRandom* generator = SeededGenerator();
        if (!generator) throw std::runtime_error("the shared generator keeps no state to restore");
        generator->SetState(*_resumeState);
        if (const ServerUnit* current = Engine().GetCurrentUnit()) SetCurrentUnit(current->id);
    } else {
        // Drops what was logged while the battle was being built, so a new run's log opens with
        // the [Start] record.
        Logger::Clear();
        // Reset by hand, since Flush notices a cleared log only while it is shorter than the old
        // offset.
        _flushed = 0;
    }
    Record(korv::Format("[Start],Lvl={0},fSave={1}", ServerRequest::missionData->sceneName, _resumeState ? 1 : 0));
    LogUnits();
    // One pass is one frame. Frames spent waiting for answers count as idle too, but the limit is
    // tested only where the current unit is missing or wrong, and the count starts again once a
    // unit is ready to act.
    for (int32_t idleFrames = 0;; ++idleFrames) {
        if (StopRequested()) throw Stopped{};
        // Frames skipped in one go are added to the count, so the idle limit is reached at the
        // same frame as if each had been stepped.
        idleFrames += PassTickingFrames();
        ServerRequest::LocalUpdate(FRAME_SECONDS);
        // The order counts: while an end-turn answer is awaited, UpdateDelayedEvents is not
        // called, so the held events stay put and their timer stands still.
        if (_isWaitingEndTurnResponse || UpdateDelayedEvents()) continue;
        // A command still parked, or an AI command not yet answered, must finish before the boards
        // are compared or another move is chosen.
        if (!ServerRequest::DelayedRequests().empty() || _waitingAiTurnEnd) continue;
        if (!ServerRequest::LocalGame()) {
            RunnerLine("#stop,reason=the battle was dropped");
            return EXIT_NO_RESULT;
        }
        // A difference between the boards outranks the result: the run then ends as a difference
        // even though the battle has a winner.
        if (Engine().IsGameEnded()) return ClientDiffers() ? EXIT_DIFFERENCE : Finish();
        ServerUnit* current = CurrentUnit();
        // The engine can be a turn ahead while the event naming the new unit is still on its way,
        // so a mismatch is given MAX_IDLE_FRAMES to settle before it counts as a difference.
        if (!current || current != Engine().GetCurrentUnit()) {
            if (idleFrames < MAX_IDLE_FRAMES) continue;
            RunnerLine(korv::Format("#stop,reason=the battle waits for unit {0}, this side has {1} current",
                                    Engine().GetCurrentUnit() ? Engine().GetCurrentUnit()->id : 0, CurrentId()));
            return EXIT_DIFFERENCE;
        }
        idleFrames = 0;
        if (ClientDiffers()) return EXIT_DIFFERENCE;
        DesignerLines();
        // Before the command limit is tested, so a save that is due is still made when the limit
        // ends the run. It must also precede Act, which raises _movesThisTurn and so ends the
        // boundary.
        SaveWhenAtBoundary();
        if (_issued >= _options.maxCommands) {
            RunnerLine(korv::Format("#stop,reason=no result after {0} commands", _issued));
            return EXIT_NO_RESULT;
        }
        // Between commands, so that the play log of one command stays whole.
        DesignerLines();
        // False means that the command list is used up; a refused command throws instead.
        if (!Act(*current)) {
            RunnerLine("#stop,reason=no result at the end of the command file");
            return EXIT_NO_RESULT;
        }
    }
}

int BattleClient::Finish() {
    // The winner told by an event is preferred; the engine is asked when no such event came.
    const int32_t winner = _winner.value_or(Engine().WinnerTeam());
    DesignerLines();
    if (_trace) RunnerLine(_rewardLine);
    // The cause has two values and the team three. If this side's team is 0 and the winner is -1,
    // the line says cause=defeat and team=none.
    const char* team = winner == ServerRequest::recievedTeam ? "player" : winner < 0 ? "none" : "enemies";
    RunnerLine(korv::Format("#result,winner={0},cause={1},rounds={2},reward={3},team={4}", winner,
                            winner == ServerRequest::recievedTeam ? "victory" : "defeat", Round(), _reward, team));
    return EXIT_ENDED;
}

int32_t BattleClient::Round() const { return Engine().GetLevel()->currentTurn(); }

// Holds from SetCurrentUnit, which zeroes the count, until the unit's first Act, provided that the
// engine also calls this a save point.
bool BattleClient::AtBoundary() const {
    return _movesThisTurn == 0 && KorvaneServer::IsSavePoint(Engine());
}

void BattleClient::SaveWhenAtBoundary() {
    // The round asked for is a lower bound: with 3, and no boundary in round 3, the save is made
    // at the first boundary of a later round.
    if (!_options.saveAtRound || Round() < *_options.saveAtRound || !AtBoundary()) return;
    // Once, or with onSaved once in every round from then on.
    if (_savedRound && (!_options.onSaved || Round() <= *_savedRound)) return;
    // Checked before SaveGame, so that no saved battle is written without the generator state that
    // a resumed run needs.
    korv::SeededRandom* generator = SeededGenerator();
    if (!generator) throw std::runtime_error("the shared generator keeps no state to save");
    ServerRequest::SaveGame();
    const std::string fileName = ServerRequest::SavedGameFileName(ServerRequest::missionData->sceneName);
    const korv::Bytes saved = korv::ReadAllBytes(korv::Files::PersistentFile(fileName));
    // The MD5 is taken over the bytes read back from the saved file, which ties this generator
    // state to exactly that save. The state itself is the third line, in decimal.
    const std::string state = korv::Format("1\n{0}\n{1}\n", GameUtilsCore::CalculateMD5HashString(saved),
                                           std::to_string(generator->State()));
    korv::WriteAllBytes(korv::Files::PersistentFile(fileName + RNG_SUFFIX),
                        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(state.data()), state.size()));
    _savedRound = Round();
    RunnerLine(korv::Format("#save,round={0},uid={1},file={2}", Round(), _currentUnitId, fileName));
    if (_options.onSaved) _options.onSaved(Round());
}

// Without aiEnemyOnly the AI plays the units of this side's team too, and the command list is not
// read.
bool BattleClient::PlaysFromFile(const ServerUnit& unit) const {
    return _options.aiEnemyOnly && unit.team == ServerRequest::recievedTeam;
}

std::vector<int32_t> BattleClient::HandIds(const ServerUnit& unit) const {
    std::vector<int32_t> ids;
    // An empty place becomes 0 and is not left out, so positions in the list still match the card
    // indexes of the hand.
    for (const auto* card : unit.GetHand()) ids.push_back(card ? card->id : 0);
    return ids;
}

bool BattleClient::Act(ServerUnit& unit) {
    // Counts the attempt before it is known whether a command is left. AI moves count as well, so
    // maxCommands limits both kinds together.
    ++_issued;
    ++_movesThisTurn;
    if (!PlaysFromFile(unit)) return PlayAi(unit);
    if (_nextCommand >= _commands.size()) return false;
    return PlayCommand(unit, _commands[_nextCommand++]);
}

bool BattleClient::PlayCommand(ServerUnit& unit, const Command& c) {
    // Taken before the command is sent, so the request carries the hand as it was when the card
    // was chosen.
    const std::vector<int32_t> hand = HandIds(unit);
    const std::string where = *_options.commandsFile + ":" + std::to_string(c.line);
    auto cardAt = [&](int32_t index) -> int32_t {
        const auto* card = unit.GetCard(index);
        if (!card) throw CommandRefused{where, korv::Format("unit {0} has no card at index {1}", unit.id, index)};
        return card->id;
    };
    try {
        switch (c.kind) {
            case Command::Kind::Use:
            case Command::Kind::Move: {
                const bool move = c.kind == Command::Kind::Move;
                // Index 6 and up are logged as equipment slots counted from zero, so index 7 gives
                // eqSlot=1. A move is logged as a card whatever its index.
                if (c.index >= 6 && !move) {
                    Record(korv::Format("[UseEquip],uid={0},,eqSlot={1}", CurrentId(), c.index - 6));
                } else {
                    Record(korv::Format("[UseCard],uid={0},,cardIdx={1},move={2}", CurrentId(), c.index, move ? 1 : 0));
                }
                // Looked up after the record is written, so the log shows the command even when it
                // is refused, but before either board has been given it.
                const int32_t cardId = cardAt(c.index);
                // The client board takes the command before the engine does, so it already knows
                // of it when the engine's answer is passed on by OnServerResponse.
                OnBoard([&](auto& board) {
                    board.UseCard(unit.id, c.index, c.second, c.j,
                                  move ? KorvaneServer::Operations::UseCardActionCodes::ACTION_MOVE
                                       : KorvaneServer::Operations::UseCardActionCodes::ACTION_USE,
                                  -1);
                });
                if (move && c.direction)
                    ServerRequest::UseCardAsMove(c.index, cardId, c.second, c.j, *c.direction, unit.id, hand);
                else
                    ServerRequest::UseCard(c.index, cardId, c.second, c.j, move, c.qte.value_or(-1), unit.id, hand);
                break;
            }
            case Command::Kind::Equip:
            case Command::Kind::Reload: {
                const bool reload = c.kind == Command::Kind::Reload;
                Record(korv::Format("[EquipCard],currUid={0},cardIdx={1},slotIdx={2},reload={3}", CurrentId(), c.index,
                                    c.second, reload ? "1" : "0"));
                const int32_t cardId = cardAt(c.index);
                OnBoard([&](auto& board) {
                    // There is no target cell, so zeros are passed, and the slot goes in the last
                    // argument, where using a card passes -1.
                    board.UseCard(unit.id, c.index, 0, 0,
                                  reload ? KorvaneServer::Operations::UseCardActionCodes::ACTION_RELOAD
                                         : KorvaneServer::Operations::UseCardActionCodes::ACTION_EQUIP,
                                  c.second);
                });
                ServerRequest::EquipCard(c.index, cardId, c.second, reload, unit.id, hand);
                break;
            }
            case Command::Kind::Drop:
                Record(korv::Format("[DropCards],curr.uid={0},crdToDrop={1}", CurrentId(), Ids({c.index, c.second})));
                OnBoard([&](auto& board) { board.DropCards(unit.id, {c.index, c.second}); });
                ServerRequest::DropCards(unit.id, {c.index, c.second});
                break;
            case Command::Kind::Turn:
                // The direction is dereferenced unchecked, so a turn command must carry one.
                OnBoard([&](auto& board) { board.SetUnitDirection(*c.direction); });
                ServerRequest::SetUnitDirection(*c.direction);
                break;
            case Command::Kind::End:
                PassTurn();
                break;
        }
        while (!ServerRequest::DelayedRequests().empty()) ServerRequest::LocalUpdate(FRAME_SECONDS);
    } catch (const CommandRefused&) {
        // A refusal raised above already names its place and reason. Other exceptions get the
        // command's place added below.
        throw;
    } catch (const std::exception& e) {
        throw CommandRefused{where, std::string("refused: ") + e.what()};
    }
    return true;
}

bool BattleClient::PlayAi(ServerUnit& unit) {
    std::unique_ptr<KorvaneServer::GameOperations::AbstractGameOperation> operation = _brain->Think(false);
    // Null when the brain chose another kind of operation, so the checks on moves and the card
    // details in the log are skipped for those.
    auto* use = korv::client::ExactClassCast<KorvaneServer::GameOperations::UseCardRequest>(operation.get());
    if (use && use->action == KorvaneServer::Operations::UseCardActionCodes::ACTION_MOVE) {
        // Called before the check, so the callback also sees moves that are then skipped.
        if (_options.onAiMove) _options.onAiMove(*use);
        // A move the engine would refuse ends the unit's turn instead.
        const auto* card = unit.GetCard(use->cardIndex);
        KorvaneServer::GameData::CellData* target = Engine().GetLevel()->GetCell(use->targetCellI, use->targetCellJ);
        std::optional<std::string> refusal =
            !card || !target ? std::optional<std::string>("no such card or cell")
                             : KorvaneServer::GameOperations::UseCardRequest::CheckMove(&unit, card, target,
                                                                                        *Engine().GetLevel(), false);
        if (refusal) {
            RunnerLine(korv::Format("#skip,uid={0},card={1},trgIJ={2},{3},reason={4}", unit.id, use->cardId,
                                    use->targetCellI, use->targetCellJ, *refusal));
            // The use pointer dangles from here on. The branch for a missing operation returns
            // before it is read again.
            operation.reset();
        }
    }
    // Opens a record that either branch below completes with its botAction text.
    Logger::Add("[UpdateWaitingForTurn],AI.Think,");
    if (!operation) {
        _isAiTurn = false;
        Record("botAction=null");
        PassTurn();
        return true;
    }
    RecordMade([&] {
        std::string line = "botAction=" + korv::EnumToString(operation->operationCode());
        if (use)
            line += korv::Format(",card={0},cardIdx={1},trgIJ={2},{3},act={4}", use->cardId, use->cardIndex,
                                 use->targetCellI, use->targetCellJ, static_cast<int32_t>(use->action));
        return line;
    });
    // Both must be set before the operation is executed, because the answer that clears them can
    // arrive during that call. The sender's facts are noted now since the unit may not survive its
    // own command.
    _waitingAiTurnEnd = true;
    _aiSender = {true, Engine().IsHuman(unit.team), unit.IsControllerByAi()};
    // Only such a unit's results come in the answer, as the player's do, so the client board has
    // to be told of the command first. For other units it follows the broadcasts.
    if (_aiSender.human && !_aiSender.controlledByAi) RecordOwnCommand(unit, *operation);
    // Kept here after being handed over, since the message below still reads the operation's code.
    std::shared_ptr<KorvaneServer::GameOperations::AbstractGameOperation> sent = std::move(operation);
    try {
        ServerRequest::ExecuteGameOperation(sent);
        while (!ServerRequest::DelayedRequests().empty()) ServerRequest::LocalUpdate(FRAME_SECONDS);
    } catch (const std::exception& e) {
        // A Fault and not a CommandRefused, as no line of a command file is to blame for what the
        // AI chose.
        throw Fault{korv::Format("the battle refused the AI's {0} of unit {1}: {2}",
                                     korv::EnumToString(sent->operationCode()), unit.id, e.what())};
    }
    return true;
}

void BattleClient::RecordOwnCommand(const ServerUnit& unit,
                                    const KorvaneServer::GameOperations::AbstractGameOperation& operation) {
    // The AI playing a unit of this side's human team sends what the player's logics send.
    namespace Ops = KorvaneServer::GameOperations;
    // An operation of a kind not tested here leaves the client board untouched.
    OnBoard([&](auto& board) {
        if (const auto* use = korv::client::ExactClassCast<const Ops::UseCardRequest>(&operation))
            board.UseCard(unit.id, use->cardIndex, use->targetCellI, use->targetCellJ, use->action, use->equipSlot);
        else if (const auto* drop = korv::ClassCast<Ops::DropCardsRequest>(&operation))
            board.DropCards(unit.id, drop->cardsToDrop);
        else if (const auto* turn = korv::ClassCast<Ops::ChangeUnitDirectionRequest>(&operation))
            board.SetUnitDirection(turn->direction);
    });
}

void BattleClient::PassTurn() {
    // Set before EndTurn, because the answer that clears it may come within that call; set
    // afterwards, it could stay on and the loop would wait for ever.
    _isWaitingEndTurnResponse = true;
    OnEndTurn();
    OnBoard([](auto& board) { board.OnEndTurn(); });
    ServerRequest::EndTurn();
}

// Runs both when this side passes and when a UnitPassedTurn event comes in. The current unit's id
// is left alone; OnUnitTurn replaces it.
void BattleClient::OnEndTurn() {
    RecordMade([&] { return "[OnEndTurn],currUid=" + CurrentId(); });
    _isAiTurn = false;
    _waitingForTurn = true;
}

void BattleClient::SetCurrentUnit(int32_t unitId) {
    // Read before the id is overwritten. It stays empty while the log is off, where nothing uses
    // it.
    const std::string before = Logger::IsActive() ? CurrentId() : std::string();
    _currentUnitId = unitId;
    RecordMade([&] { return korv::Format("[SetCurrentUnit]({0}),before={1},after={2}", unitId, before, CurrentId()); });
    if (!HasView(unitId)) {
        // The units are logged before the throw, so the output shows which ones were known when
        // the turn came.
        Record("ERR:currUnit=null");
        LogUnits();
        throw Fault{korv::Format("OnUnitTurn: unit with id={0} not found", unitId)};
    }
    // Opens a new boundary: a save is possible again until this unit acts.
    _movesThisTurn = 0;
    ServerUnit* unit = CurrentUnit();
    // A unit the battle has already lost (a status killed it as its turn began)
    // stays current on this side until the events that follow move on.
    if (!unit) return;
    if (PlaysFromFile(*unit)) {
        _waitingForTurn = false;
    } else {
        // PlayAi asks the brain for a move without naming a unit, so the brain has to be given it
        // here.
        _brain->SetUnit(unit);
        _isAiTurn = true;
    }
}

void BattleClient::OnUnitTurn(const Events::AbstractEvent& e) {
    const auto& turn = static_cast<const Events::UnitTurnEvent&>(e);
    RecordMade([&] {
        return korv::Format("[OnUnitTurn],uid={0},crdDrawed={1}", turn.unitId, Ids(turn.cardsDrawed));
    });
    ServerRequest::unitTurnIndex = turn.unitTurnIndex;
    // Cleared before the triggered events play, so their records show the current unit as "null"
    // and not as the one whose turn is over.
    _currentUnitId = 0;
    PlayTriggered(turn);
    SetCurrentUnit(turn.unitId);
    if (CurrentUnit() && !turn.cardsDrawed.empty()) {
        Record("After OnUnitTurn->AddCards:");
        LogUnits();
    }
}

void BattleClient::OnServerEvent(std::shared_ptr<Events::AbstractEvent> e) {
    if (Logger::IsActive()) Logger::Add("[OnServerEvent],id=" + korv::EnumToString(e->id));
    // Held events are dropped and not played, and an empty queue no longer holds this event back.
    // An awaited end-turn answer or the direction lock still does.
    if (e->id == EventId::GameInterrupted) _delayedEvents.clear();
    // No logic plays here, so only the end-turn wait, the direction lock and
    // earlier held events hold an event back.
    if (!_isWaitingEndTurnResponse && !_eventsLock && _delayedEvents.empty()) {
        Logger::CR();
        HandleServerEvent(*e);
        // The client board gets the event after this object has handled it, the same order as in
        // ReleaseDelayedEvents.
        OnBoard([&](auto& board) { board.HandleServerEvent(*e); });
        return;
    }
    _delayedEvents.push_back(std::move(e));
    Record(",delayed");
}

int32_t BattleClient::PassTickingFrames() {
    // With no request parked and no end-turn answer awaited, a frame before the held
    // events' release does nothing but advance their timer (as UpdateDelayedEvents does).
    if (_isWaitingEndTurnResponse || _delayedEvents.empty() || !ServerRequest::DelayedRequests().empty()) return 0;
    int32_t frames = 0;
    // Stops one frame short of the release, which is left to UpdateDelayedEvents. If a frame were
    // 0.25 and the delay 0.6, the timer would go to 0.5 and 2 be returned. Adding frame by frame,
    // without multiplying, gives the same rounding as real frames.
    for (float next = _delayedTimer + FRAME_SECONDS; next <= DELAY_TIME; next = _delayedTimer + FRAME_SECONDS) {
        _delayedTimer = next;
        ++frames;
    }
    return frames;
}

bool BattleClient::UpdateDelayedEvents() {
    // The lock set by a change of direction lasts until the next frame that gets here, even when
    // no events are held.
    _eventsLock = false;
    if (_delayedEvents.empty()) return false;
    _delayedTimer += FRAME_SECONDS;
    if (_delayedTimer <= DELAY_TIME) return true;
    _delayedTimer = 0;
    ReleaseDelayedEvents();
    // True in the frame of the release too, so the loop takes one more pass before a unit may act
    // on the new state.
    return true;
}

void BattleClient::ReleaseDelayedEvents() {
    // A change of direction locks the queue again. With a turn, a change of direction and a used
    // card held, the first two are played now and the card waits for another full delay.
    while (!_delayedEvents.empty() && !_eventsLock) {
        std::shared_ptr<Events::AbstractEvent> e = std::move(_delayedEvents.front());
        _delayedEvents.erase(_delayedEvents.begin());
        HandleServerEvent(*e);
        OnBoard([&](auto& board) { board.HandleServerEvent(*e); });
    }
}

void BattleClient::PlayTriggered(const Events::AbstractEvent& e) {
    // Events of other classes carry no triggered events and are passed over.
    if (const auto* game = korv::ClassCast<Events::AbstractGameEvent>(&e)) PlayTriggered(*game);
}

void BattleClient::PlayTriggered(const Events::AbstractGameEvent& game) {
    if (!game.triggeredEvents) return;
    for (const auto& triggered : *game.triggeredEvents) {
        if (!triggered) continue;
        Record("[OnServerEvent(f)]");
        // Played at once and in order, without the holding done in OnServerEvent. The client board
        // is not called here, because it is given the enclosing event or answer whole. A triggered
        // event may have triggered events of its own, which come through here again.
        HandleServerEvent(*triggered);
    }
}

void BattleClient::HandleServerEvent(const Events::AbstractEvent& e) {
    // Set for triggered events too, so a change of direction nested in another event also holds
    // back the events that follow.
    if (e.id == EventId::UnitChangedDirection) _eventsLock = true;
    RecordMade([&] { return "[HandleServerEvent],id=" + korv::EnumToString(e.id); });
    switch (e.id) {
        case EventId::UnitTurn:
            OnUnitTurn(e);
            break;
        case EventId::UnitPassedTurn:
            OnEndTurn();
            break;
        case EventId::UnitChangedDirection: {
            const auto& d = static_cast<const Events::UnitChangedDirectionEvent&>(e);
            RecordMade([&] {
                return korv::Format("[OnUnitChangeDirection],curr.uid={0},e.dir={1}", CurrentId(),
                                    korv::EnumToString(d.direction));
            });
            break;
        }
        case EventId::CardUsed: {
            const auto& u = static_cast<const Events::CardUsedEvent&>(e);
            RecordMade([&] {
                return korv::Format("[OnCardUsed],uid={0},cardId={1},cardIdx={2},action={3},trgIJ={4},{5}", u.unitId,
                                    u.cardId, u.cardIndex, static_cast<int32_t>(u.action), u.targetI, u.targetJ);
            });
            PlayTriggered(u);
            break;
        }
        case EventId::CardsDropped: {
            const auto& d = static_cast<const Events::CardsDroppedEvent&>(e);
            RecordMade([&] {
                return korv::Format("[OnCardsDropped],uid={0},crdDrawed={1},crdDroppedIdx={2}", d.unitId,
                                    Ids(d.cardsDrawed), Ids(d.cardsDroppedIndexes));
            });
            break;
        }
        case EventId::OverwatchUsed:
            Record("logicPrc.OnSrvEv");
            PlayTriggered(static_cast<const Events::OverwatchUsedEvent&>(e));
            break;
        case EventId::MeleeOverwatchUsed:
            Record("logicPrc.OnSrvEv");
            PlayTriggered(static_cast<const Events::MeleeOverwatchUsedEvent&>(e));
            break;
        case EventId::GameEnded:
            // Only noted: the loop ends the run when the engine itself says that the game is over,
            // and Finish reads the winner then.
            _winner = static_cast<const Events::GameEndedEvent&>(e).winnerTeamId;
            break;
        case EventId::MissionCompleted: {
            const auto& m = static_cast<const Events::MissionCompletedEvent&>(e);
            _winner = m.winnerTeam;
            // Cash of 50 and 20 with three cards gives "cash:50|20|,cards:3". Without a reward the
            // earlier text stays.
            if (m.reward)
                _reward = korv::Format("cash:{0},cards:{1}", m.reward->cash ? Ids(*m.reward->cash) : "",
                                       m.reward->cards ? m.reward->cards->size() : 0);
            _rewardLine = DesignerTrace::RewardLine(m.reward ? &*m.reward : nullptr);
            break;
        }
        case EventId::SpawnedUnit:
            // Without a view the spawned unit's first turn would end the run with a Fault in
            // SetCurrentUnit.
            AddUnitView(static_cast<const Events::SpawnedUnitEvent&>(e).unitId);
            break;
        case EventId::Spawn:
            AddUnitView(static_cast<const Events::SpawnEvent&>(e).unitId);
            break;
        case EventId::RemoveStatus:
        case EventId::HeroRevived:
        case EventId::TurnTimeEnded:
        case EventId::TurnTimerStarted:
        case EventId::PlayerReservedQteTime:
        case EventId::UnitsTurnQueueInitialization:
            // These leave just the record made above; triggered events they might carry are not
            // played.
            break;
        default:
            Record("logicPrc.OnSrvEv");
            PlayTriggered(e);
            break;
    }
}

void BattleClient::OnServerResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response) {
    const OperationCodes code = response->code();
    // Dropped before the sender is looked at, so these answers cannot be mistaken for the one an
    // AI command is waiting for.
    if (code == OperationCodes::ClientReady || static_cast<int32_t>(code) == 33 || code == OperationCodes::LogEvent)
        return;
    if (!IsBattleAnswer(code)) return;
    RecordMade([&] { return "[OnServerResponse],code=" + korv::EnumToString(code); });
    bool broadcastToo = false;
    // The answer is its sender's, also when the sender died of its command and the next
    // unit's turn has begun by now.
    if (std::exchange(_aiSender.waiting, false)) {
        // Lets the loop go on. The sender's own flag was cleared in the test above, so the next
        // answer is not taken for this command's.
        _waitingAiTurnEnd = false;
        Record("aiTurn,ret");
        // A human team's unit played by the AI gets its results in the answer, as
        // the player's own commands do; another team's come as broadcasts.
        if (!_aiSender.human) return;
        // An AI-controlled unit's results are broadcast to every side, this one too.
        broadcastToo = _aiSender.controlledByAi;
    }
    // Skipped when the same results also arrive as broadcasts, since the client board would
    // otherwise apply them twice.
    if (!broadcastToo) OnBoard([&](auto& board) { board.OnServerResponse(*response); });
    if (code == OperationCodes::EndTurn) {
        // Ends the wait begun in PassTurn. AI units that pass get here as well, because PassTurn
        // does not mark a waiting AI sender. Events held meanwhile are released by the loop after
        // their delay.
        _isWaitingEndTurnResponse = false;
    } else if (code == OperationCodes::DropCards) {
        const auto* drop = korv::ClassCast<KorvaneServer::Operations::DropCardsResponse>(response.get());
        if (drop) {
            RecordMade([&] {
                return korv::Format("cardsDrawed,uid={0},currUid={1},cards={2}", drop->unitId, CurrentId(),
                                    Ids(drop->cardsDrawed));
            });
        }
    }
    // Handled straight away, even while other events are held, since they belong to the answer
    // itself.
    if (response->triggeredEvents) {
        for (const auto& triggered : *response->triggeredEvents) {
            if (!triggered) continue;
            Record("[OnServerEvent(f)]");
            HandleServerEvent(*triggered);
        }
    }
}

}  // namespace korv::battle
