#pragma once
// One connection to a loopback server in the game role, with the test servicing
// it: answers and events recorded in arrival order, operations sent with UIDs no
// other player of the process uses. For the hosted battles: the sign-in, the start of a mission and the
// battle commands a player of both teams would send, chosen by the AI on the
// server engine's board.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountDataEnums.h"
#include "data/serialization/Value.h"
#include "protocol/messages/AbstractEvent.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/net/Peer.h"

namespace KorvaneServer {
class ServerGameLogic;
namespace GameOperations {
class AbstractGameOperation;
}
}  // namespace KorvaneServer

namespace korv::test {

class WirePlayer : public net::IPeerListener {
public:
    struct Received {
        bool isEvent = false;
        uint8_t code = 0;  // an answer's operation code
        int16_t returnCode = 0;
        DataTable table;
    };

    WirePlayer(const std::string& address, const std::string& caFile);
    ~WirePlayer() override;

    // Sends the operation's table with the next UID; the UID.
    int64_t Send(KorvaneServer::Operations::AbstractOperation& operation);
    // Sends a table holding only the next UID under the code; the UID.
    int64_t SendCode(uint8_t code);
    // Services the connection until the condition holds; false after the time-out.
    bool Until(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // The answer of the UID, waited for; null after the time-out.
    const Received* AnswerTo(int64_t uid);
    // Authorize with the device login, answered.
    bool Authorize(const std::string& login = "");
    // The armour a start plays with.
    static constexpr auto kArmor = KorvaneServer::GameData::AccountDataEnums::ArmorType::PowerArmor;
    // StartGame of a mission with kArmor and no mates, answered; its answer.
    const Received* StartMission(int32_t missionId, int32_t currentWave = -1, bool isPvp = false);
    // The UID the last operation was sent with.
    int64_t LastUid() const { return nextUid_; }
    void Disconnect();

    const std::vector<Received>& All() const { return received_; }
    // The events received, read as the client reads them, in order.
    std::vector<std::shared_ptr<KorvaneServer::Events::AbstractEvent>> Events() const;
    // The winner of the first game-ended event received, at the top or triggered
    // by another event or by an answer; none before one came.
    std::optional<int32_t> GameEndedWinner() const;
    bool Closed() const { return closed_; }
    // The transport's notes (a request it could not send names why).
    const std::vector<std::string>& DebugNotes() const { return debug_; }

    // ---- net::IPeerListener ----
    void DebugReturn(const std::string& text) override { debug_.push_back(text); }
    void OnOperationResponse(uint8_t code, int16_t returnCode, const std::string&, DataTable table) override;
    void OnStatusChanged(net::StatusCode status) override;
    void OnEvent(DataTable table) override;

private:
    std::unique_ptr<net::Peer> peer_;
    std::vector<Received> received_;
    std::vector<std::string> debug_;
    int64_t nextUid_ = 0;
    bool connected_ = false;
    bool encrypted_ = false;
    bool closed_ = false;
};

// A response of the received answer's class, read from its table.
std::unique_ptr<KorvaneServer::Operations::AbstractResponse> ResponseOf(const WirePlayer::Received& answer);

// Chooses the commands of both teams' units as the AI would, on the server
// engine's board (call it on the engine's thread): the brain is handed a unit when
// its turn begins, and its command is stamped with the engine's turn index.
class BattleDriver {
public:
    BattleDriver();
    ~BattleDriver();
    // The current unit's next command (the end of its turn when the AI has none);
    // null without a current unit.
    std::unique_ptr<KorvaneServer::GameOperations::AbstractGameOperation> Next(KorvaneServer::ServerGameLogic& engine);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace korv::test
