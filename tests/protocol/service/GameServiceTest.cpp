// The game service answering for one account: each family's table of cases,
// refusals that change nothing, requests it leaves to others, a table that
// does not fit its request, and where its account comes from.

#include <gtest/gtest.h>

#include <filesystem>

#include "account/AccountData.h"
#include "core/Files.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "data/serialization/Serializer.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/OperationError.h"
#include "protocol/messages/operations/ClientIsAFKRequest.h"
#include "protocol/messages/operations/ModifyDeckRequest.h"
#include "protocol/service/GameService.h"
#include "protocol/service/ServiceCases.h"
#include "support/TempDir.h"

namespace korv::service_test {

using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::OperationError;
using KorvaneServer::Service::GameService;
using KorvaneServer::Service::ServiceAnswer;
using KorvaneServer::Service::ServiceStore;

// Each test works in a temporary folder of its own and builds the service on it through ServiceOn,
// so a second service on the same folder stands for a restart. The loaded tables, the random seed
// and the other static state are shared by the whole process, which is why SetUp and TearDown deal
// with them.
class GameServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseSampleData();
        // Crafts, boosters and lootbox rolls are drawn at random; the fixed seed keeps their
        // results the same from run to run.
        GameUtilsCore::Seed(7);
    }
    // Undoes the static state a test leaves behind, so the next one loads its tables and
    // parameters afresh.
    void TearDown() override {
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        AccountData::ResetForTests();
        korv::Files::ResetForTests();
    }

    // Builds a service whose clock stands still at CaseTime, so timestamps and day limits can be
    // compared exactly. With the default empty seed the folder must already hold an account, or
    // the construction throws.
    static GameService ServiceOn(const std::filesystem::path& folder, GameService::Seed seed = {}) {
        return GameService(ServiceStore(folder.string()), seed, [] { return CaseTime(); });
    }
};

TEST_F(GameServiceTest, EachFamilysCasesAreAnsweredFromTheRulesAndKeptInTheStore) {
    for (const ServiceFamily& family : Families())
        for (const ServiceCase& c : family.cases) {
            SCOPED_TRACE(family.name + ": " + c.name);
            test::TempDir dir;
            PrepareFolder(dir.Path(), c);
            GameService service = ServiceOn(dir.Path());
            // Both copies are taken before the request is answered: a refusal must leave memory
            // and files equal to them, and an accepted case measures its changes from the account
            // copy.
            const std::unique_ptr<AccountData> before = service.CopyOfAccount();
            const ServiceState stateBefore = service.State();
            std::shared_ptr<AbstractOperation> request = c.request();
            // The number has no meaning of its own; it only has to come back in the answer.
            request->requestUID = 77;
            std::optional<ServiceAnswer> answer = service.Answer(*request);
            ASSERT_TRUE(answer);
            // An ASSERT, because the two branches below read the answer by the case's flag and
            // would compare the wrong things after a mismatch.
            ASSERT_EQ(answer->Refused(), c.refused) << answer->message;
            if (c.refused) {
                EXPECT_EQ(answer->returnCode, OperationError::Failed);
                EXPECT_FALSE(answer->message.empty());
                EXPECT_EQ(answer->response, nullptr);
                // Nothing changed, in memory or in the files.
                EXPECT_EQ(RecordOf(service.Account()), RecordOf(*before));
                EXPECT_EQ(service.State(), stateBefore);
                ExpectFolderHolds(dir.Path(), *before, stateBefore);
                continue;
            }
            ASSERT_NE(answer->response, nullptr);
            EXPECT_EQ(answer->response->code(), request->operationCode());
            EXPECT_EQ(answer->response->requestUID, 77);
            EXPECT_EQ(answer->response->serverTimestampUTC, CaseTime());
            c.after(*before, service.Account(), service.State(), *answer->response);
            ExpectFolderHolds(dir.Path(), service.Account(), service.State());
            // A restart finds the account and the state as they were left.
            GameService again = ServiceOn(dir.Path());
            EXPECT_EQ(RecordOf(again.Account()), RecordOf(service.Account()));
            EXPECT_EQ(again.State(), service.State());
        }
}

TEST_F(GameServiceTest, AnOperationItDoesNotAnswerIsLeftToOthersButItsPreferenceBlockIsKept) {
    test::TempDir dir;
    GameService service = ServiceOn(dir.Path(), SampleAccount);
    KorvaneServer::Operations::ClientIsAFKRequest request;
    // A whole block of PREFS_SIZE bytes, zero but for byte 3, which is the one looked for
    // afterwards.
    request.accountPrefs = std::vector<uint8_t>(AccountData::PREFS_SIZE, 0);
    (*request.accountPrefs)[3] = 1;
    EXPECT_FALSE(GameService::Answers(OperationCodes::ClientIsAFK));
    EXPECT_FALSE(service.Answer(request));
    EXPECT_EQ(service.Account().prefs[3], 1);
    // This service gets no seed, so it can take the account only from the file the first one
    // wrote.
    EXPECT_EQ(GameService(ServiceStore(dir.Path().string()), {}).Account().prefs[3], 1);
}

TEST_F(GameServiceTest, ATableThatDoesNotFitItsRequestIsRefused) {
    test::TempDir dir;
    GameService service = ServiceOn(dir.Path(), SampleAccount);
    const Bytes before = RecordOf(service.Account());
    DataTable table;  // without the deck id the request must have
    table.Set(KorvaneServer::Operations::AbstractOperation::KEY_REQUEST_UID, Value(int64_t{5}));
    // An unreadable table is a refusal, not an operation left to others: the optional holds an
    // answer, and its message says what went wrong.
    std::optional<ServiceAnswer> answer = service.Answer(OperationCodes::ModifyDeck, table);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Refused());
    EXPECT_NE(answer->message.find("cannot be read"), std::string::npos) << answer->message;
    EXPECT_EQ(RecordOf(service.Account()), before);
    // A table that fits is read whole, its UID with it.
    KorvaneServer::Operations::ModifyDeckRequest modify;
    modify.deckId = 1;
    modify.deckCards = korv::Dictionary<int32_t, int32_t>{{1001, 1}};
    modify.requestUID = 6;
    answer = service.Answer(OperationCodes::ModifyDeck, *KorvaneServer::Utils::Serializer::ToData(modify));
    ASSERT_TRUE(answer && answer->response);
    EXPECT_EQ(answer->response->requestUID, 6);
}

TEST_F(GameServiceTest, AStoreWithoutAnAccountStartsFromTheSeedAndADamagedOneIsSetAside) {
    test::TempDir dir;
    {
        // The inner block ends this service before its account file is damaged below, so the
        // restart has to read the three bytes from disk.
        GameService seeded = ServiceOn(dir.Path(), SampleAccount);
        EXPECT_EQ(seeded.Account().id, SampleAccount()->id);
    }
    // Both files are the service's own from the start.
    EXPECT_TRUE(std::filesystem::exists(dir.File(GameService::ACCOUNT_FILE_NAME)));
    EXPECT_TRUE(std::filesystem::exists(dir.File(ServiceState::FILE_NAME)));
    WriteAllBytes(dir.File(GameService::ACCOUNT_FILE_NAME), Bytes{9, 9, 9});
    CapturingLogSink log;
    GameService restarted = ServiceOn(dir.Path(), SampleAccount);
    EXPECT_TRUE(log.Contains(LogLevel::Error, dir.File(GameService::ACCOUNT_FILE_NAME))) << "the file is named";
    EXPECT_EQ(ReadAllBytes(dir.File(GameService::ACCOUNT_FILE_NAME) + ".corrupt"), (Bytes{9, 9, 9}));
    EXPECT_EQ(RecordOf(restarted.Account()), RecordOf(*SampleAccount()));
    // With neither an account file nor a seed there is nothing to start from, and the constructor
    // throws.
    EXPECT_THROW(ServiceOn(dir.Path() / "empty"), korv::InvalidOperationException);
}

}  // namespace korv::service_test
