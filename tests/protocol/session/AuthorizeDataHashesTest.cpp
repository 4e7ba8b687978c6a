// The authorisation carries the digests of the data files as the client read
// them, loading the data first when it is not loaded yet.

#include <gtest/gtest.h>

#include "core/Files.h"
#include "data/tables/DataFolderFixture.h"
#include "data/tables/GameDataManager.h"
#include "protocol/messages/operations/AuthorizationRequest.h"
#include "protocol/session/ServerRequest.h"

namespace {

using KorvaneServer::ServerRequest;
using KorvaneServer::Operations::AuthorizationRequest;

class AuthorizeDataHashesTest : public korv::testing::DataFolderTest {
protected:
    void TearDown() override {
        ServerRequest::ResetForTests();
        DataFolderTest::TearDown();
    }
};

TEST_F(AuthorizeDataHashesTest, DigestsOfTheFixtureDataFolder) {
    ShipMinimalData();
    ServerRequest::ResetForTests();
    ServerRequest::Authorize("player", "device", "Name", "", false);
    ASSERT_EQ(ServerRequest::DelayedRequests().size(), 1u);
    auto* request = dynamic_cast<const AuthorizationRequest*>(ServerRequest::DelayedRequests()[0].request.get());
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(request->dataHashes.has_value());
    EXPECT_EQ(*request->dataHashes, GameDataManager::GetDataHashes());
    EXPECT_EQ(request->dataHashes->At("LanguagesDB"),
              korv::testing::Md5(korv::ReadAllBytes((resources_ / "Export/LanguagesDB").string())));
    EXPECT_TRUE(request->dataHashes->ContainsKey("English"));
    EXPECT_FALSE(request->accountPrefs.has_value());  // Authorize carries no preferences
}

}  // namespace
