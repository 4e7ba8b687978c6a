/*
 * Describes the battle start request and runs it locally. Execution first passes the mission,
 * squad and armour to CheckInput, which throws on the first rule broken, and then loads the scene
 * named by the mission's row. A refused start therefore never reaches scene loading.
 */
#include "protocol/messages/operations/StartGameRequest.h"

#include <string>

#include "core/Exceptions.h"
#include "core/SceneLoading.h"
#include "protocol/messages/operations/LocalAnswers.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& StartGameRequest::StaticClassInfo() {
    using C = StartGameRequest;
    // Fields 0 to 3 are registered as required and 4 to 7 as optional. missionData and
    // nextFillTime have no entry.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("StartGameRequest", "KorvaneServer.Operations.StartGameRequest")
            .Field<&C::missionId>("missionId", 0)
            .Field<&C::isPvp>("isPvp", 1)
            .Field<&C::selectedMates>("selectedMates", 2)
            .Field<&C::selectedArmor>("selectedArmor", 3)
            .Optional<&C::selectedDuelUnit>("selectedDuelUnit", 4)
            .Optional<&C::gameType>("gameType", 5)
            .Optional<&C::isWaitForRealPlayer>("isWaitForRealPlayer", 6)
            .Optional<&C::currentWave>("currentWave", 7)
            .Build();
    return info;
}

void StartGameRequest::ExecuteImpl() {
    // The -1 stands for no duel unit, so the checks below it in CheckInput run.
    CheckInput(LocalAnswers::Account(), missionId, selectedMates, selectedArmor, isPvp, -1);
    korv::SceneLoading::LoadScene(GameData::MissionsDB::Get(missionId)->sceneName);
}

void StartGameRequest::CheckInput(const GameData::AccountData& account, int32_t missionId,
                                  const std::vector<GameData::AccountDataEnums::PlayerUnits>& selectedMates,
                                  GameData::AccountDataEnums::ArmorType selectedArmor, bool isPvp,
                                  int32_t duelUnitId) {
    if (duelUnitId != -1) return;
    if (!account.IsArmorUnlocked(selectedArmor))
        throw korv::ArgumentException("Selected armor is not unlocked: " + korv::EnumToString(selectedArmor));
    // The size limit holds outside PvP only. With a limit of 3, three mates pass and four are
    // refused.
    if (!isPvp) {
        const int32_t maxMates = GameUtils::GetMissionMatesCount(*GameData::MissionsDB::Get(missionId));
        if (selectedMates.size() > static_cast<size_t>(maxMates))
            throw korv::ArgumentException("To many mates selected: " + std::to_string(selectedMates.size()) + " > " +
                                          std::to_string(maxMates));
    }
    for (GameData::AccountDataEnums::PlayerUnits mate : selectedMates) {
        // Refuses values below 1, such as 0, before the account is asked about the mate.
        if (static_cast<int32_t>(mate) < 1)
            throw korv::ArgumentException("Invalid selected mate: " + korv::EnumToString(mate));
        if (!account.IsMateUnlocked(mate))
            throw korv::ArgumentException("Mate is not unlocked: " + korv::EnumToString(mate));
        // In PvP a tired mate may fight, but it must still be unlocked.
        if (!isPvp && !account.GetMateData(mate).IsRested())
            throw korv::ArgumentException("Mate is not rested: " + korv::EnumToString(mate));
    }
}

}  // namespace KorvaneServer::Operations
