#pragma once
// Starts a battle: the mission, PvP or not, the squad and armour, a duel unit and
// the survival wave. Locally it checks the squad and loads the mission's scene.

#include <cstdint>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountDataEnums.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/GameType.h"

namespace KorvaneServer::Operations {

class StartGameRequest : public AbstractOperation {
    KORV_SERIALIZABLE(StartGameRequest)

public:
    int32_t missionId = 0;
    bool isPvp = false;
    std::vector<GameData::AccountDataEnums::PlayerUnits> selectedMates;
    GameData::AccountDataEnums::ArmorType selectedArmor{};
    int32_t selectedDuelUnit = -1;
    KorvaneServer::GameType gameType{};
    bool isWaitForRealPlayer = false;
    int32_t currentWave = -1;

    StartGameRequest() : AbstractOperation(OperationCodes::StartGame) {}

    // The checks of a battle start, in order; each refusal throws ArgumentException
    // with its message. A duel (duelUnitId other than -1) is not checked.
    static void CheckInput(const GameData::AccountData& account, int32_t missionId,
                           const std::vector<GameData::AccountDataEnums::PlayerUnits>& selectedMates,
                           GameData::AccountDataEnums::ArmorType selectedArmor, bool isPvp, int32_t duelUnitId);

    // Kept on the client, never sent: the mission row and the next refill time.
    const GameData::MissionData* missionData = nullptr;
    int64_t nextFillTime = -1;

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
