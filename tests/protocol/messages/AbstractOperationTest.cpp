// The message envelope: request UIDs, the preference block riding once on the
// next request, the transport's request, and local execution.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Clock.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/BattleSession.h"
#include "protocol/messages/IPhotonListener.h"
#include "protocol/messages/responses/DropCardsResponse.h"
#include "protocol/session/ServerRequest.h"

using KorvaneServer::BattleSession;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Operations::AbstractOperation;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Operations::DropCardsResponse;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Utils::Serializer;

namespace {

// A request without a local answer of its own.
class PlainOperation : public AbstractOperation {
public:
    // Constructing a request already has effects in the base class: it takes the next UID and may
    // pick up the waiting preference block. The tests therefore depend on the order in which
    // requests are created.
    explicit PlainOperation(OperationCodes code = OperationCodes::ConvertCash) : AbstractOperation(code) {}
};

// A request whose local answer is an answer of a subclass, built without a UID.
class AnsweringOperation : public AbstractOperation {
public:
    AnsweringOperation() : AbstractOperation(OperationCodes::DropCards) {}

protected:
    // Only the response member is set here. The caller, Execute, fills in the request's UID
    // afterwards.
    void ExecuteImpl() override { response = std::make_unique<DropCardsResponse>(4, std::vector<int32_t>{9}); }
};

// Gives each test a session with its own new account. The account belongs to the session, which
// the tests reach through ServerRequest.
class AbstractOperationTest : public ::testing::Test {
protected:
    void SetUp() override {
        BattleSession::SetAccount(std::make_unique<AccountData>());
        // A fresh account carries no change yet.
        ASSERT_EQ(ServerRequest::account()->GetPrefsIfChanged(), nullptr);
    }
    // The session outlives a single test, so its account and listener are dropped here.
    void TearDown() override { BattleSession::ResetForTests(); }
};

// Each entry's value must equal its index, so the codes run from 0 to 105 without a gap, a
// duplicate or a change of order. 105 is OpenHeroPathSlot.
TEST(OperationCodesTest, EveryCodeFrom0To105HasItsName) {
    const auto& entries = EnumNamesOf(OperationCodes{}).entries;
    ASSERT_EQ(entries.size(), 106u);
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(static_cast<size_t>(entries[i].first), i);
    EXPECT_EQ(korv::EnumToString(OperationCodes::GAME_OPERATIONS_COUNT), "GAME_OPERATIONS_COUNT");
    EXPECT_EQ(korv::EnumToString(OperationCodes::Levelup), "Levelup");
    EXPECT_EQ(korv::EnumToString(OperationCodes::OpenHeroPathSlot), "OpenHeroPathSlot");
}

// One counter serves all request classes. The checks are relative to the first UID because earlier
// requests in the same process may already have moved the counter.
TEST_F(AbstractOperationTest, UidsFollowEachOtherAcrossClasses) {
    const PlainOperation first;
    const AnsweringOperation second;
    const PlainOperation third(OperationCodes::Login);
    EXPECT_GT(first.requestUID, 0);
    EXPECT_EQ(second.requestUID, first.requestUID + 1);
    EXPECT_EQ(third.requestUID, first.requestUID + 2);
    // An answer takes no UID.
    const AbstractResponse answer(OperationCodes::ConvertCash);
    // A direct call takes the very next number: first + 3 after three requests, which shows that
    // the answer built in between took none.
    EXPECT_EQ(AbstractOperation::GetNextUniqueRequestUID(), first.requestUID + 3);
}

TEST_F(AbstractOperationTest, ReGenerateUidTakesTheNextUid) {
    PlainOperation operation;
    const int64_t before = operation.requestUID;
    // This request takes the number after the first one, so the regenerated UID must come from the
    // shared counter and not from adding one to the old value.
    const PlainOperation other;
    operation.ReGenerateUID();
    EXPECT_EQ(operation.requestUID, other.requestUID + 1);
    EXPECT_NE(operation.requestUID, before);
}

TEST_F(AbstractOperationTest, UidsStayUniqueAcrossThreads) {
    constexpr int kThreads = 4, kEach = 2000;
    // The outer vector has its full size before the threads start, and each thread appends only to
    // its own inner vector. The results therefore need no lock, and only the UID counter is
    // shared.
    std::vector<std::vector<int64_t>> taken(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&taken, t] {
            for (int i = 0; i < kEach; ++i) taken[t].push_back(AbstractOperation::GetNextUniqueRequestUID());
        });
    // All threads must have finished before their vectors are read.
    for (std::thread& thread : threads) thread.join();
    std::vector<int64_t> all;
    for (const auto& part : taken) all.insert(all.end(), part.begin(), part.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    // 4 threads with 2000 UIDs each make 8000 values. With no duplicates and a spread of 7999, no
    // number was skipped either.
    EXPECT_EQ(all.back() - all.front(), kThreads * kEach - 1);
}

// The block is attached while a request is being constructed, and attaching it consumes the
// change. The request built before SetPref and the one built after the carrier therefore both go
// without.
TEST_F(AbstractOperationTest, APreferenceChangeRidesOnTheNextRequestOnly) {
    AccountData& account = *ServerRequest::account();
    const PlainOperation before;
    account.SetPref(5, 7);
    const PlainOperation carrier;
    const PlainOperation after;
    EXPECT_FALSE(before.accountPrefs.has_value());
    ASSERT_TRUE(carrier.accountPrefs.has_value());
    EXPECT_EQ(*carrier.accountPrefs, account.prefs);
    EXPECT_FALSE(after.accountPrefs.has_value());
    // The carried block is a copy: a later change leaves it alone.
    account.SetPref(5, 8);
    EXPECT_EQ((*carrier.accountPrefs)[5], 7);
    // The table holds key 252 only on the carrier, and the UID on every request.
    const auto carrierTable = carrier.ToClientRequest().parameters;
    const auto afterTable = after.ToClientRequest().parameters;
    EXPECT_TRUE(carrierTable.ContainsKey(AbstractOperation::KEY_ACCOUNT_PREFS));
    EXPECT_FALSE(afterTable.ContainsKey(AbstractOperation::KEY_ACCOUNT_PREFS));
    EXPECT_TRUE(afterTable.ContainsKey(AbstractOperation::KEY_REQUEST_UID));
}

// An authorizing request leaves the change waiting, so the next ordinary request still delivers
// it. If it consumed the change, the preference would not reach any later request.
TEST_F(AbstractOperationTest, AuthorizeNeitherCarriesNorConsumesAChange) {
    ServerRequest::account()->SetPref(2, 1);
    const PlainOperation authorize(OperationCodes::Authorize);
    EXPECT_FALSE(authorize.accountPrefs.has_value());
    const PlainOperation next;
    EXPECT_TRUE(next.accountPrefs.has_value());
}

// A request can be built before there is an account; it then simply has no preference block.
TEST_F(AbstractOperationTest, WithoutAnAccountNoBlockRides) {
    BattleSession::SetAccount(nullptr);
    EXPECT_EQ(AbstractOperation::account(), nullptr);
    const PlainOperation operation;
    EXPECT_FALSE(operation.accountPrefs.has_value());
}

TEST_F(AbstractOperationTest, TheClientRequestIsTheCodesLowByteAndTheKeyedFields) {
    PlainOperation operation(OperationCodes::OpenHeroPathSlot);
    const KorvaneServer::Operations::OperationRequest request = operation.ToClientRequest();
    // The transport's code for OpenHeroPathSlot is its value, 105. With no preference change
    // waiting, the UID is the only parameter.
    EXPECT_EQ(request.operationCode, 105);
    EXPECT_EQ(request.parameters.Count(), 1);
    const korv::Value* uid = request.parameters.Find(AbstractOperation::KEY_REQUEST_UID);
    ASSERT_NE(uid, nullptr);
    // As gives null for another stored type, so this also fixes the UID as a 64-bit integer in the
    // table.
    ASSERT_NE(uid->As<int64_t>(), nullptr);
    EXPECT_EQ(*uid->As<int64_t>(), operation.requestUID);
    // Read back into a fresh object, only the keyed fields arrive.
    ServerRequest::account()->SetPref(1, 1);
    PlainOperation copy(OperationCodes::OpenHeroPathSlot);
    ASSERT_TRUE(copy.accountPrefs.has_value());
    Serializer::FromData(request.parameters, copy);
    EXPECT_EQ(copy.requestUID, operation.requestUID);
    EXPECT_FALSE(copy.accountPrefs.has_value());
}

TEST_F(AbstractOperationTest, WithoutAnOverrideTheAnswerHasTheRequestsCodeUidAndTheDeviceTime) {
    korv::ManualClock clock;
    // The manual clock stands in for the device clock while the scope lives, so the answer's
    // timestamp can be checked exactly.
    clock.SetUtcMillis(63'800'000'000'123);
    korv::ScopedClock scoped(clock);
    PlainOperation operation(OperationCodes::FinishMateRest);
    const std::unique_ptr<AbstractResponse> answer = operation.ExecuteLocal();
    ASSERT_NE(answer, nullptr);
    // On a reference to a polymorphic object typeid gives the object's real type, so this proves a
    // plain base answer; a dynamic_cast would also accept a subclass.
    const AbstractResponse& plain = *answer;
    EXPECT_EQ(typeid(plain), typeid(AbstractResponse));
    EXPECT_EQ(answer->code(), OperationCodes::FinishMateRest);
    EXPECT_EQ(answer->requestUID, operation.requestUID);
    EXPECT_EQ(answer->serverTimestampUTC, 63'800'000'000'123);
    EXPECT_FALSE(answer->triggeredEvents.has_value());
}

// The answer made in ExecuteImpl carries no UID of its own. Execute keeps its type and contents
// and stamps the request's UID on it, which ties the answer to its request.
TEST_F(AbstractOperationTest, AReplacementAnswerGetsTheRequestsUid) {
    AnsweringOperation operation;
    const std::unique_ptr<AbstractResponse> answer = operation.Execute();
    auto* drop = dynamic_cast<DropCardsResponse*>(answer.get());
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->unitId, 4);
    EXPECT_EQ(drop->requestUID, operation.requestUID);
}

// Records what the session hands the scene listener.
class RecordingListener : public KorvaneServer::IPhotonListener {
public:
    void OnServerEvent(std::shared_ptr<KorvaneServer::Events::AbstractEvent>) override {}
    void OnServerResponse(std::shared_ptr<AbstractResponse>) override {}
    // The states are kept in order of arrival, so a test can check both how many came and which;
    // the other two callbacks are ignored.
    void OnPhotonStateChanged(KorvaneServer::PhotonClientState state) override { states.push_back(state); }
    std::vector<KorvaneServer::PhotonClientState> states;
};

// The session holds one account and one listener, and the other classes only forward to it. Equal
// pointers show that none of them keeps a copy.
TEST_F(AbstractOperationTest, TheFacadeForwardsTheAccountAndTheSceneListener) {
    AccountData* account = ServerRequest::account();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(BattleSession::account(), account);
    EXPECT_EQ(AbstractOperation::account(), account);
    // The account rules see the same account.
    EXPECT_EQ(SessionAccount::Get(), account);
    RecordingListener listener;
    ServerRequest::SetPhotonListener(&listener);
    EXPECT_EQ(BattleSession::PhotonListener(), &listener);
    ServerRequest::PhotonListener()->OnPhotonStateChanged(KorvaneServer::PhotonClientState::Authorized);
    EXPECT_EQ(listener.states,
              std::vector<KorvaneServer::PhotonClientState>{KorvaneServer::PhotonClientState::Authorized});
    // The reset also drops the pointer to the local listener before that object goes away. The
    // account pointer taken above must not be used after this; only the getters are read, and each
    // gives null. TearDown resets again, which does no harm.
    BattleSession::ResetForTests();
    EXPECT_EQ(ServerRequest::PhotonListener(), nullptr);
    EXPECT_EQ(ServerRequest::account(), nullptr);
    EXPECT_EQ(SessionAccount::Get(), nullptr);
}

}  // namespace
