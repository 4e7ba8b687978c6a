#pragma once
// The battle runner: a local battle of one mission played to its end in this
// process, as the battle client plays it, with the play log as its trace.
// Team 0's units play a command file (or the AI), every other unit the AI.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "protocol/messages/IPhotonListener.h"
#include "tools/battle/CommandFile.h"

namespace KorvaneServer {
class ServerGameLogic;
class ServerUnit;
namespace GameOperations {
class UseCardRequest;
}
}  // namespace KorvaneServer

namespace korv::client {
class ClientBoard;
}

namespace korv::battle {

struct RunnerOptions {
    int32_t missionId = -1;
    int32_t seed = 1;
    bool aiEnemyOnly = false;  // --ai enemy: team 0 plays the command file
    std::optional<std::string> commandsFile;
    std::optional<std::string> accountFile;
    std::string dataDir = "Export/";
    std::optional<std::string> stateDir;
    std::optional<int32_t> saveAtRound;
    bool resume = false;
    bool checkClient = false;
    int32_t maxCommands = 5000;
    // False: the play log stays off, so the trace is only the runner's own lines.
    bool traced = true;
    // Tests: called with the client board (--check-client) once it is built.
    std::function<void(korv::client::ClientBoard&)> onClientBoard;
    // Tests: with saveAtRound, the battle is saved again in every later round, and this is called
    // with the round after each save (the next save replaces the files).
    std::function<void(int32_t round)> onSaved;
    // Tests: called with each move the AI chooses, before the runner checks it.
    std::function<void(KorvaneServer::GameOperations::UseCardRequest&)> onAiMove;
};

// The file beside a saved battle that holds the generator's state: "1", the
// battle's MD5 and the state, a line each.
constexpr const char* RNG_SUFFIX = ".rng";

// Exit codes.
constexpr int EXIT_ENDED = 0;
constexpr int EXIT_DIFFERENCE = 1;  // a client difference or a refused AI command
constexpr int EXIT_BAD_INPUT = 2;
constexpr int EXIT_NO_RESULT = 3;

// Reads the arguments (without the program name); a bad one gives nullopt and the
// reason ("OPTION: what is wrong").
std::optional<RunnerOptions> ParseArguments(const std::vector<std::string>& args, std::string& error);
// The command line's options, a line ending in a line break.
std::string Usage();
// The usage, then a line for each option and the exit codes (--help).
std::string Help();

// Asks a running battle to stop at its next frame (from a signal handler: it only
// sets a flag). RunBattle then gives EXIT_STOPPED, its temporary folder removed.
void RequestStop();
// Whether RequestStop was called.
bool StopRequested();
constexpr int EXIT_STOPPED = 4;

// Plays the battle; the trace goes to out (a record a line), errors to err
// ("error: FILE[:LINE]: reason"). Gives the exit code.
int RunBattle(const RunnerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korv::battle
