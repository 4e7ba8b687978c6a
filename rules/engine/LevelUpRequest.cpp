/*
 * Answers an armour's level-up from the signed-in account and describes the request's serialized
 * form. ExecuteImpl first checks that the account holds a level for the armour, then leaves the
 * finished answer in the response member; it reads the account through a const reference.
 */
#include "rules/engine/LevelUpRequest.h"

#include <string>

#include "account/AccountData.h"
#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "core/Numbers.h"
#include "protocol/messages/operations/LocalAnswers.h"
#include "protocol/messages/responses/LevelUpResponse.h"

namespace KorvaneServer::GameOperations {

void LevelUpRequest::ExecuteImpl() {
    const GameData::AccountData& account = Operations::LocalAnswers::Account();
    const auto index = static_cast<int32_t>(armorType);
    // The enum value is the index into armorLevels. The sign is tested first, because a negative
    // value cast to size_t would become a huge index. With 3 levels held, 0 to 2 pass and 3
    // throws.
    if (index < 0 || static_cast<size_t>(index) >= account.armorLevels.size())
        throw korv::IndexOutOfRangeException("LevelUpRequest: no armour level for armour " +
                                             korv::EnumToString(armorType) + " (" +
                                             std::to_string(account.armorLevels.size()) + " armour levels)");
    auto answer = std::make_unique<Operations::LevelUpResponse>();
    answer->armorType = armorType;
    // A held level of 4 is answered as 5, while the account keeps its 4.
    answer->newLevel = korv::AddWrapped(account.armorLevels[static_cast<size_t>(index)], 1);
    answer->state = Operations::LevelUpState::SUCCESS;
    answer->upgradeId = 0;
    response = std::move(answer);
}

const korv::ClassInfo& LevelUpRequest::StaticClassInfo() {
    using O = LevelUpRequest;
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    static const korv::ClassInfo info =
        korv::ClassBuilder<O, Operations::AbstractOperation>("LevelUpRequest",
                                                             "KorvaneServer.GameOperations.LevelUpRequest")
            .Field<&O::armorType>("armorType", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameOperations
