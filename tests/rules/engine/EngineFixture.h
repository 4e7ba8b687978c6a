#pragma once
// A local battle for the engine tests: a hero and a mate of the signed-in
// account on a player spawner of team 0, two enemy soldiers that spawn on start
// for team 1, a move card and a hit card, and a scene listener that records
// everything team 0 receives. Commands travel through their protocol table
// into a fresh object before they run, as in a local battle.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/RandomSource.h"
#include "data/serialization/Serializer.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/BattleSession.h"
#include "protocol/messages/IPhotonListener.h"
#include "rules/cards/UseCardProcessor.h"
#include "rules/engine/AbstractUser.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/engine/UseCardRequest.h"
#include "support/BoardFixtures.h"

namespace korv::testing {

using KorvaneServer::ServerGameLogic;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameOperations::AbstractGameOperation;
using KorvaneServer::GameOperations::UseCardRequest;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Utils::Serializer;

constexpr int32_t MATE_DEFINITION = 21;
constexpr int32_t MATE2_DEFINITION = 22;
constexpr int32_t ENEMY_DEFINITION = 2;
constexpr int32_t MINE_DEFINITION = 4;
constexpr int32_t MOVE_CARD = 500;
constexpr int32_t HIT_CARD = 501;

// A player of another side in this process, keeping every event it receives.
class RecordingUser : public KorvaneServer::AbstractUser {
public:
    std::vector<std::shared_ptr<KorvaneServer::Events::AbstractEvent>> events;

    AccountData* GetAccountData() override { return nullptr; }
    void SendServerEvent(std::shared_ptr<KorvaneServer::Events::AbstractEvent> e) override {
        events.push_back(std::move(e));
    }
    bool IsAi() override { return false; }
};

// Everything a scene listener receives, as text, in order.
class RecordingListener : public KorvaneServer::IPhotonListener {
public:
    std::vector<std::shared_ptr<KorvaneServer::Events::AbstractEvent>> events;
    std::string text;

    void OnServerEvent(std::shared_ptr<KorvaneServer::Events::AbstractEvent> e) override {
        text += "event " + Serializer::SerializableObjectToString(e.get(), 0) + "\n";
        events.push_back(std::move(e));
    }
    void OnServerResponse(std::shared_ptr<AbstractResponse>) override {}
    void OnPhotonStateChanged(KorvaneServer::PhotonClientState) override {}
};

inline CardData MakeMoveCard() {
    CardData card;
    card.id = MOVE_CARD;
    card.name = "Step";
    card.type = CardData::Type::Move;
    card.actionType = CardData::ActionType::None;
    card.additionalActionType = CardData::ActionType::None;
    card.effort = 3;
    card.armorCompatibility = {true};
    return card;
}

inline CardData MakeHitCard() {
    CardData card;
    card.id = HIT_CARD;
    card.name = "Hit";
    card.type = CardData::Type::Use;
    card.selectionType = CardData::SelectionType::Unit;
    card.targetType = CardData::TargetType::Enemy;
    card.targetsNum = CardData::TargetsNum::One;
    card.areaType = CardData::AreaType::Round;
    card.actionType = CardData::ActionType::Damage;
    card.actionParameters = {6, 0, 0};
    card.additionalActionType = CardData::ActionType::None;
    card.accuracy = 100;
    card.range = 8;
    card.amountRestriction = 1;
    card.effort = 5;
    card.armorCompatibility = {true};
    return card;
}

// The fixture level: 8 x 8 open, the squad spawner at (0,0) and (0,1), the
// enemy spawner at (3,0) and (3,1).
inline LevelBytes BattleLevel(int32_t heroDefinition) {
    LevelBytes level = LevelBytes::OpenGrid(8, 8);
    LevelBytes::Spawner squad;
    squad.questObjectId = 10;
    squad.team = 0;
    squad.isPlayerSpawn = true;
    squad.cells = {{0, 0, 0}, {0, 1, 0}};
    squad.units = {heroDefinition, MATE_DEFINITION};
    LevelBytes::Spawner enemies;
    enemies.questObjectId = 20;
    enemies.team = 1;
    enemies.unitsQuestObjectId = 77;
    enemies.spawnOnStart = true;
    enemies.spawnUnitsCount = 2;
    enemies.aiBehavior = 1;
    enemies.cells = {{3, 0, 1}, {3, 1, 1}};
    enemies.units = {ENEMY_DEFINITION, ENEMY_DEFINITION};
    enemies.levels = {1, 1};
    enemies.weights = {1, 1};
    level.spawners = {squad, enemies};
    return level;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        heroDefinition = AccountData::GetArmorUnitDataId(0);
        ::GameParameters::mate1Prefab = MATE_DEFINITION;
        ::GameParameters::mate2Prefab = MATE2_DEFINITION;
        using T = ServerUnit::UnitType;
        auto hero = MakeUnitData(heroDefinition, T::Unit);
        hero.playerUnitType = AccountData::PlayerUnits::Hero;
        auto mate = MakeUnitData(MATE_DEFINITION, T::Unit);
        mate.playerUnitType = AccountData::PlayerUnits::Mate1;
        auto mate2 = MakeUnitData(MATE2_DEFINITION, T::Unit);
        mate2.playerUnitType = AccountData::PlayerUnits::Mate2;
        KorvaneServer::GameData::UnitsDB::SetItems(
            {hero, mate, mate2, MakeUnitData(ENEMY_DEFINITION, T::UnitWithAI), MakeUnitData(1, T::Unit),
             MakeUnitData(3, T::Barrel), MakeUnitData(MINE_DEFINITION, T::Mine)});
        KorvaneServer::GameData::CardsDB::SetItems({MakeMoveCard(), MakeHitCard()});
        auto account = std::make_unique<AccountData>();
        account->selectedMates = {AccountData::PlayerUnits::Mate1};
        account->matesData.resize(1);
        account->matesData[0].level = 2;
        account->armorLevels[0] = 3;
        KorvaneServer::BattleSession::SetAccount(std::move(account));
        KorvaneServer::BattleSession::SetPhotonListener(&team0);
        mission.id = 3127;
        previousRandom = GameUtilsCore::SetRandomSource(&random);
    }
    void TearDown() override {
        GameUtilsCore::SetRandomSource(previousRandom);
        KorvaneServer::BattleSession::ResetForTests();
        KorvaneServer::GameData::CardsDB::SetItems({});
        KorvaneServer::GameData::UnitsDB::SetItems({});
        ::GameParameters::mate1Prefab = 0;
        ::GameParameters::mate2Prefab = 0;
        ::GameParameters::mate3Prefab = 0;
    }

    // Registers the player (team 0) and the enemies (team 1), reads the level and starts.
    void StartBattle(KorvaneServer::GameType type = KorvaneServer::GameType::PVE_CAMPAIGN, bool isPvp = false) {
        StartBattleOn(BattleLevel(heroDefinition), type, isPvp);
    }
    void StartBattleOn(const LevelBytes& level, KorvaneServer::GameType type = KorvaneServer::GameType::PVE_CAMPAIGN,
                       bool isPvp = false) {
        engine = std::make_unique<ServerGameLogic>(&mission, type, isPvp, -1);
        engine->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), true);
        if (team1)
            engine->RegisterUser(team1, true);
        else
            engine->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), false);
        engine->EndRegistration();
        MemoryStream stream(level.Build());
        engine->Init(stream);
        engine->Start();
    }

    // Sends the command through its protocol table into a fresh object and runs it.
    template <class Command>
    std::unique_ptr<AbstractResponse> Run(const Command& sent) {
        Command received;
        Serializer::FromData(sent.ToClientRequest().parameters, received);
        received.requestUID = sent.requestUID;
        std::unique_ptr<AbstractResponse> answer = received.Execute(*engine);
        EXPECT_EQ(answer->requestUID, sent.requestUID);
        EXPECT_EQ(answer->code(), sent.operationCode());
        // The UID and the device clock differ from run to run; the golden text leaves them out.
        answer->requestUID = 0;
        answer->serverTimestampUTC = 0;
        team0.text += "answer " + Serializer::SerializableObjectToString(answer.get(), 0) + "\n";
        return answer;
    }

    // A use-card command playing the card as the only card of the unit's hand.
    static std::unique_ptr<UseCardRequest> Play(int32_t unitId, int32_t action, int32_t cardId, int32_t i,
                                                int32_t j) {
        auto request = std::make_unique<UseCardRequest>();
        request->unitId = unitId;
        request->action = static_cast<uint8_t>(action);
        request->cardIndex = 0;
        request->cardId = cardId;
        request->cardsInHand = std::vector<int32_t>{cardId};
        request->targetCellI = i;
        request->targetCellJ = j;
        return request;
    }

    ServerUnit* Current() const { return engine->GetCurrentUnit(); }

    int32_t heroDefinition = 0;
    KorvaneServer::GameData::MissionData mission;
    RecordingListener team0;
    // When set, team 1 is a second human player with this user (else an AI side).
    std::shared_ptr<RecordingUser> team1;
    SeededRandom random{18};
    CapturingLogSink log;
    std::unique_ptr<ServerGameLogic> engine;

private:
    IRandomSource* previousRandom = nullptr;
};

}  // namespace korv::testing
