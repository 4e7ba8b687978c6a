// The client's own board of a battle the loopback server hosts, fed only with
// what arrives over the wire (and the client's own commands, as its logics
// record them): once idle after each answered command its units, their states
// and statuses equal the server engine's. The board runs on the server's thread,
// beside the engine, leaving the shared generator as it found it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/ClientBoard.h"
#include "core/GameUtilsCore.h"
#include "core/LoadedScene.h"
#include "core/RandomSource.h"
#include "core/Stream.h"
#include "data/serialization/Serializer.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/operations/AuthorizationRequest.h"
#include "protocol/messages/operations/BattleSessionRequests.h"
#include "protocol/messages/responses/AuthorizationResponse.h"
#include "protocol/messages/responses/ReconnectGameResponse.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/UseCardRequest.h"
#include "rules/units/ServerUnit.h"
#include "support/HostedBattleTest.h"

namespace korvane_online_board_test {

using korv::client::ClientBoard;
using korv::test::WirePlayer;
using KorvaneServer::ServerGameLogic;
using KorvaneServer::Utils::Serializer;
namespace ops = KorvaneServer::Operations;
namespace gameops = KorvaneServer::GameOperations;

class OnlineBattleBoardTest : public korv::test::HostedBattleTest {
protected:
    // Runs a step of the board on the server's thread without moving the shared generator.
    template <class F>
    void OnBoard(F&& step) {
        server->RunOnServerThread([&] {
            auto* generator = dynamic_cast<korv::SeededRandom*>(&GameUtilsCore::Rnd());
            const uint64_t state = generator ? generator->State() : 0;
            try {
                step();
            } catch (const std::exception& e) {
                differences.push_back(std::string("the board refused: ") + e.what());
            }
            if (generator) generator->SetState(state);
        });
    }

    // The account the client plays with: the signed-in record with the start's choices.
    void KeepAccount(const WirePlayer& player, int32_t missionId) {
        ops::AuthorizationResponse response;
        Serializer::FromData(player.All().front().table, response);
        account = std::move(response.account);
        account->selectedMates.clear();
        account->selectedArmor = korv::test::WirePlayer::kArmor;
        account->savedMissionId = missionId;
    }

    // The board of the mission, with the humanity of the received game-ready event.
    void BuildBoard(int32_t missionId, const korv::Dictionary<int32_t, bool>& humanity) {
        mission = KorvaneServer::GameData::MissionsDB::Get(missionId);
        scene.emplace(mission->sceneName);
        scoped.emplace(*scene);
        OnBoard([&] {
            board.reset();
            board = std::make_unique<ClientBoard>(account.get(), mission, humanity);
        });
    }

    // Everything received since the last call, applied to the board in order; answers of
    // the commands whose results come as broadcasts left out, as the client leaves them.
    void ApplyReceived(const WirePlayer& player) {
        const std::vector<WirePlayer::Received>& all = player.All();
        for (; applied < all.size(); ++applied) {
            const WirePlayer::Received& r = all[applied];
            if (r.isEvent) {
                std::unique_ptr<korv::Serializable> read = Serializer::DeserializeValue(
                    KorvaneServer::Events::AbstractEvent::StaticClassInfo(), korv::Value(korv::DataTable(r.table)));
                std::shared_ptr<KorvaneServer::Events::AbstractEvent> e(
                    static_cast<KorvaneServer::Events::AbstractEvent*>(read.release()));
                OnBoard([&] { board->HandleServerEvent(*e); });
                continue;
            }
            const auto* uid = r.table.Find(ops::AbstractOperation::KEY_REQUEST_UID);
            const int64_t* value = uid ? uid->As<int64_t>() : nullptr;
            if (!value || !ownAnswers.contains(*value)) continue;
            std::unique_ptr<ops::AbstractResponse> response = korv::test::ResponseOf(r);
            OnBoard([&] { board->OnServerResponse(*response); });
        }
    }

    // The board's difference to the engine's, once idle; none when equal.
    std::optional<std::string> Difference(uint64_t connection) {
        std::optional<std::string> difference;
        host->WithBattle(connection, [&](ServerGameLogic& engine) {
            if (board->IsIdle()) difference = board->Difference(*engine.GetLevel());
        });
        return difference;
    }

    // A command of this side's own unit, as the logics that send it record it on the board.
    void RecordOwnCommand(const KorvaneServer::ServerUnit& unit, const gameops::AbstractGameOperation& command) {
        if (const auto* use = dynamic_cast<const gameops::UseCardRequest*>(&command))
            board->UseCard(unit.id, use->cardIndex, use->targetCellI, use->targetCellJ, use->action, use->equipSlot);
        else if (const auto* drop = dynamic_cast<const gameops::DropCardsRequest*>(&command))
            board->DropCards(unit.id, drop->cardsToDrop);
        else if (const auto* turn = dynamic_cast<const gameops::ChangeUnitDirectionRequest*>(&command))
            board->SetUnitDirection(turn->direction);
    }

    // Everything the server sent so far, applied to the board: the client acts only on
    // what it has received (the start's unit turn before the first unit's command).
    void ApplyAllSent(WirePlayer& player) {
        ASSERT_NE(player.AnswerTo(player.SendCode(kBarrierCode)), nullptr);
        ApplyReceived(player);
    }

    // Plays on, the board following; the commands sent (the differences found in `differences`).
    int PlayFollowing(WirePlayer& player, uint64_t connection, int limit) {
        ApplyAllSent(player);
        PlayObserver observer;
        observer.beforeSend = [&](ServerGameLogic& engine, const gameops::AbstractGameOperation& command) {
            const KorvaneServer::ServerUnit& unit = *engine.GetCurrentUnit();
            const bool human = engine.IsHuman(unit.team);
            const bool own = human && !unit.IsControllerByAi();
            auto* generator = dynamic_cast<korv::SeededRandom*>(&GameUtilsCore::Rnd());
            const uint64_t state = generator ? generator->State() : 0;
            try {
                if (own) RecordOwnCommand(unit, command);
                if (dynamic_cast<const gameops::EndTurnRequest*>(&command)) board->OnEndTurn();
            } catch (const std::exception& e) {
                differences.push_back(std::string("the board refused: ") + e.what());
            }
            if (generator) generator->SetState(state);
            lastWasOwn = own;
        };
        observer.afterAnswer = [&] {
            // The command's answer is applied when its results are this side's.
            if (lastWasOwn) ownAnswers.insert(player.LastUid());
            // Everything the server sent before the barrier's answer has arrived.
            ApplyAllSent(player);
            if (std::optional<std::string> difference = Difference(connection)) differences.push_back(*difference);
        };
        return PlayOn(player, connection, limit, observer);
    }

    // A code no battle and no script answers: the unscripted answer.
    static constexpr uint8_t kBarrierCode = 200;

    std::unique_ptr<KorvaneServer::GameData::AccountData> account;
    const KorvaneServer::GameData::MissionData* mission = nullptr;
    std::optional<FixedLoadedScene> scene;
    std::optional<ScopedLoadedScene> scoped;
    std::unique_ptr<ClientBoard> board;
    std::set<int64_t> ownAnswers;
    std::vector<std::string> differences;
    bool lastWasOwn = false;
    size_t applied = 0;

    void TearDown() override {
        if (server) OnBoard([&] { board.reset(); });
        HostedBattleTest::TearDown();
    }
};

// Missions 1 to 3 (3, the survival arena, from waves 0 and 1), and a faulty board that the check catches.
TEST_F(OnlineBattleBoardTest, TheClientsBoardEqualsTheServersAfterEachCommand) {
    struct Case {
        int32_t mission;
        int32_t wave;
        int32_t seed;
        bool skipsDrawnCards;  // a board that leaves drawn cards out: the check must see it
    };
    for (const Case& c : {Case{1, -1, 1, false}, Case{2, -1, 1, false}, Case{3, 1, 1, false}, Case{3, 0, 1, false},
                          Case{1, -1, 1, true},
                          // The first unit's first command drops two cards: its hand is the one its
                          // turn filled, which the board has only once the start's events are in.
                          Case{3, 1, 5, false}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + " wave " + std::to_string(c.wave) + " seed " +
                     std::to_string(c.seed));
        if (c.seed != seed) {
            OnBoard([&] { board.reset(); });
            server.reset();
            seed = c.seed;
            StartServer();
        }
        uint64_t connection = 0;
        std::unique_ptr<WirePlayer> player = SignedIn(&connection);
        KeepAccount(*player, c.mission);
        ASSERT_EQ(ErrorOf(player->StartMission(c.mission, c.wave)), "");
        ASSERT_TRUE(player->Until([&] { return !player->Events().empty(); }));
        const auto ready = std::dynamic_pointer_cast<KorvaneServer::Events::GameReadyEvent>(player->Events().front());
        ASSERT_NE(ready, nullptr);
        applied = player->All().size();
        ownAnswers.clear();
        BuildBoard(c.mission, ready->teamsHumanity);
        if (c.skipsDrawnCards) board->SkipAddCardsForTests(1);
        ops::ClientReadyRequest clientReady;
        ASSERT_TRUE(Answered(*player, clientReady));
        differences.clear();
        const int played = PlayFollowing(*player, connection, 3000);
        EXPECT_LT(played, 3000);
        EXPECT_EQ(host->Battles(), 0u);
        if (c.skipsDrawnCards) EXPECT_FALSE(differences.empty());
        else EXPECT_TRUE(differences.empty()) << differences.front();
        OnBoard([&] { board.reset(); });
    }
}

}  // namespace korvane_online_board_test
