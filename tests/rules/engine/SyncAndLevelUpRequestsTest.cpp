// The two requests of the battle rules that are not battle commands: the
// client's view of its units, and an armour's level-up answered in-process.

#include "EngineFixture.h"
#include "protocol/messages/responses/LevelUpResponse.h"
#include "protocol/messages/responses/SyncGameResponse.h"
#include "rules/engine/LevelUpRequest.h"
#include "rules/engine/SyncGameRequest.h"

namespace korv::testing {
namespace {

using KorvaneServer::GameOperations::LevelUpRequest;
using KorvaneServer::GameOperations::SyncGameRequest;
using KorvaneServer::Operations::LevelUpResponse;
using KorvaneServer::Operations::LevelUpState;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::SyncGameResponse;
using ArmorType = AccountData::ArmorType;

// Sends a request through its serialized parameters into a fresh object, so the test executes only
// what survives the trip; a field left out of the parameters would show up as a default. The UID
// is copied separately because the answer is later compared with it.
template <class Request>
std::unique_ptr<Request> Received(const Request& sent) {
    auto received = std::make_unique<Request>();
    Serializer::FromData(sent.ToClientRequest().parameters, *received);
    received->requestUID = sent.requestUID;
    return received;
}

TEST_F(EngineTest, ASyncRequestCarriesEveryUnitAndIsAnsweredPlainlyInProcess) {
    StartBattle();
    SyncGameRequest sent;
    EXPECT_FALSE(sent.ToClientRequest().parameters.ContainsKey(0));  // no units, no key
    // An empty list is now present, which differs from the absent list checked above.
    sent.units.emplace();
    for (ServerUnit* unit : engine->GetLevel()->units) sent.units->emplace_back(*unit);
    // Hero, mate and the two enemies.
    ASSERT_EQ(sent.units->size(), 4u);
    auto received = Received(sent);
    ASSERT_TRUE(received->units.has_value());
    ASSERT_EQ(received->units->size(), sent.units->size());
    for (size_t n = 0; n < sent.units->size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE((*received->units)[n].Equals(&(*sent.units)[n]));
        // The team is compared in its own right, so the check does not depend on Equals covering
        // it.
        EXPECT_EQ((*received->units)[n].team, (*sent.units)[n].team);
    }
    const std::unique_ptr<AbstractResponse> answer = received->Execute();
    // The answer carries the SyncGame code and the request's UID but is not of the dedicated
    // response type, so callers must not cast it by its code.
    EXPECT_EQ(dynamic_cast<SyncGameResponse*>(answer.get()), nullptr);
    EXPECT_EQ(answer->code(), OperationCodes::SyncGame);
    EXPECT_EQ(answer->requestUID, sent.requestUID);
}

TEST_F(EngineTest, ALevelUpAnsweredInProcessReportsTheNextLevelAndChangesNothing) {
    AccountData& account = *KorvaneServer::BattleSession::account();
    // The enum value is the index into the levels; Scout is index 2, as the list at the end of the
    // test shows.
    account.armorLevels[static_cast<size_t>(ArmorType::Scout)] = 4;
    LevelUpRequest sent;
    sent.armorType = ArmorType::Scout;
    auto received = Received(sent);
    EXPECT_EQ(received->armorType, ArmorType::Scout);
    const std::unique_ptr<AbstractResponse> answer = received->Execute();
    auto* levelUp = dynamic_cast<LevelUpResponse*>(answer.get());
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->code(), OperationCodes::Levelup);
    EXPECT_EQ(levelUp->requestUID, sent.requestUID);
    EXPECT_EQ(levelUp->armorType, ArmorType::Scout);
    // The answer reports 4 + 1 = 5, while the account still holds 4 afterwards: executing the
    // request computes the next level without storing it.
    EXPECT_EQ(levelUp->newLevel, 5);
    EXPECT_EQ(levelUp->state, LevelUpState::SUCCESS);
    EXPECT_EQ(levelUp->upgradeId, 0);
    EXPECT_EQ(account.armorLevels, (std::vector<int32_t>{3, 0, 4, 0}));
}

TEST_F(EngineTest, ALevelUpNeedsTheAccountAndAnArmourItHasALevelFor) {
    LevelUpRequest wrong;
    // Index 7 lies beyond the four levels of the account. The account is still set here, so the
    // error can come only from the armour type.
    wrong.armorType = static_cast<ArmorType>(7);
    try {
        wrong.Execute();
        ADD_FAILURE() << "no error";
    } catch (const korv::IndexOutOfRangeException& e) {
        EXPECT_EQ(std::string(e.what()), "LevelUpRequest: no armour level for armour 7 (4 armour levels)");
    }
    // Removed only after the first check, so that each of the two errors is provoked on its own.
    KorvaneServer::BattleSession::SetAccount(nullptr);
    LevelUpRequest request;
    EXPECT_THROW(request.Execute(), korv::InvalidOperationException);
}

}  // namespace
}  // namespace korv::testing
