// The hero path's points bought for real money: the sample's in-app row 344
// (reward group 7710, 100 points) through the local store, the offline session
// and the game service behind it; a declined store purchase grants nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "account/AccountData.h"
#include "data/economy/PersonalTournamentState.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "core/UtilitesFiles.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "engine/platform/LocalStore.h"
#include "engine/ui/Text.h"
#include "protocol/messages/responses/GetPersonalTournamentsResponse.h"
#include "protocol/session/LocalGameService.h"
#include "protocol/session/ServerRequest.h"
#include "progression/HeroPathBuyPointsDialog.h"
#include "shell/InAppsManager.h"
#include "shell/ShellWorld.h"
#include "shop/CreditsUtil.h"
#include "support/LocalStoreSupport.h"
#include "support/TempDir.h"
#include "ui/DialogsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::HeroPathBuyPointsDialog;
using KorvaneServer::LocalGameService;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using korv::test::StoreProduct;

// One id serves three places: the local store offers it, the sample's in-app row has to name it
// for the dialog to sell it, and the transactions file must record it.
constexpr const char* kPointsProduct = "com.korvane.hero_path_points";

class HeroPathPointsPurchase : public ::testing::Test {
protected:
    // The order matters. The file roots are set before any table or account is read, and the
    // static services are reset before the sample account is installed, so that no earlier test's
    // session mixes with this one.
    HeroPathPointsPurchase() {
        korv::Files::SetResourcesRoot(KORVANE_BINARY_DIR);
        korv::Files::SetPersistentDataPath(dir.Path().string());
        GameDataManager::CheckDataIsLoaded();
        ServerRequest::ResetForTests();
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
        CreditsUtil::ResetForTests();
        // Any running service is dropped here, so the next one starts from the account file
        // written below and not from an earlier test's state.
        LocalGameService::Drop();
        korv::MemoryStream stream(korv::ReadAllBytes(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data"));
        ServerRequest::SetAccount(std::make_unique<AccountData>(stream));
        // The game service starts from the session's account.
        korv::MemoryStream record;
        Account().Write(record);
        korv::WriteAllBytes(dir.File(UtilitesFiles::ACCOUNT_FILE_NAME), record.ToArray());
        // FixedSessionAccount takes a raw pointer to the session's account, so it can be created
        // only after SetAccount; that is why the member is a unique_ptr and not a plain object.
        provider = std::make_unique<FixedSessionAccount>(ServerRequest::account());
        previousProvider = SessionAccount::SetProvider(provider.get());
    }
    ~HeroPathPointsPurchase() override {
        // The provider member is destroyed after this body, so the previous one has to be back in
        // place by then or the session would keep a dangling pointer.
        SessionAccount::SetProvider(previousProvider);
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
        CreditsUtil::ResetForTests();
        ServerRequest::ResetForTests();
        LocalGameService::Drop();
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        AccountData::ResetForTests();
        korv::Files::ResetForTests();
    }
    AccountData& Account() { return *ServerRequest::account(); }
    // Frames enough for the store's and the offline session's answers.
    void Answer() {
        // Each round hands over the store's answers first and then advances the session by 0.05 s,
        // so a request started by a store answer can move on in the same round. Eight rounds make
        // 0.4 s of session time. Nothing fails here if an answer is still due; the callers' checks
        // show that.
        for (int i = 0; i < 8; ++i) {
            engine::Store::DeliverAnswers();
            ServerRequest::LocalUpdate(0.05f);
        }
    }
    // The store ready and the hero path's run begun by the service, as the lobby asks for it.
    void Begin() {
        // The asserts in this helper leave only the helper when they fail, so tests wrap the call
        // in ASSERT_NO_FATAL_FAILURE to stop as well.
        InAppsManager::Init();
        engine::Store::DeliverAnswers();
        CreditsUtil::InappsInitialized();
        ServerRequest::GetPersonalTournaments(nullptr);
        Answer();
        ASSERT_TRUE(Account().PersonalTournaments());
        ASSERT_EQ(Account().PersonalTournaments()->size(), 1u);
        ASSERT_NE(LocalGameService::Get(), nullptr);
        ASSERT_EQ(LocalGameService::Get()->State().personalTournaments.size(), 1u);
    }
    // Needs a successful Begin, since front() on an empty list is invalid. The number is returned
    // by value, so one taken before a purchase stays the baseline afterwards.
    int32_t ClientPoints() { return Account().PersonalTournaments()->front().Points; }
    // Read from the service's own state and not from the client's account, so a grant that reached
    // one side alone would show up as a difference.
    int32_t ServicePoints() { return LocalGameService::Get()->State().personalTournaments.front().points; }
    // Makes a bare dialog owned by the world, with just the text label wired. The label has to be
    // there before Show, which writes the reward text into it.
    HeroPathBuyPointsDialog* Dialog() {
        engine::GameObject* root = shell.world.CreateGameObject("BuyPoints");
        auto* dialog = root->AddComponent<HeroPathBuyPointsDialog>();
        dialog->_rewardText = shell.world.CreateGameObject("Text")->AddComponent<engine::Text>();
        return dialog;
    }

    // Declared first and so destroyed last: the folder with the account file outlives the shell,
    // the dialogs and the provider.
    korv::test::TempDir dir;
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    shell_test::ShellWorld shell;
    ui_test::RegisteredDialogs dialogs{shell.world};
    std::unique_ptr<FixedSessionAccount> provider;
    ISessionAccount* previousProvider = nullptr;
};

TEST_F(HeroPathPointsPurchase, TheSampleProductAddsItsHundredPointsOnTheClientAndTheService) {
    // The store has to be in place before Begin, which initializes the in-app purchases against
    // it.
    korv::test::ScopedLocalStore store{{StoreProduct(kPointsProduct, "$2.99")}};
    ASSERT_EQ(GameParameters::personalTournamentsPointsInappId, 344) << "the sample's points product";
    ASSERT_NO_FATAL_FAILURE(Begin());
    // Starting points are measured, not assumed: with a baseline of p on one side the check
    // expects p + 100, whatever the sample account began with.
    const int32_t client = ClientPoints(), service = ServicePoints();
    HeroPathBuyPointsDialog* dialog = Dialog();
    dialog->Show();
    ASSERT_TRUE(dialog->IsInitialized());
    EXPECT_EQ(dialog->PointsCount(), 100);
    // No further input follows the request; Answer alone carries the purchase through the store,
    // the session and the service.
    dialog->AskBuyConfirmation();
    Answer();
    EXPECT_EQ(ClientPoints(), client + 100);
    EXPECT_EQ(ServicePoints(), service + 100) << "the service granted the product's group too";
    EXPECT_FALSE(dialog->gameObject()->activeSelf()) << "a completed purchase closes the dialog";
    EXPECT_FALSE(CreditsUtil::IsPurchaseProcessing());
    const auto transactions = engine::LocalStore::ReadTransactionsFile(engine::LocalStore::TransactionsPath());
    // One purchase must leave exactly one record. The assert also protects the index on the next
    // line.
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_EQ(transactions[0].product, kPointsProduct);
}

TEST_F(HeroPathPointsPurchase, ADeclinedStorePurchaseAddsNoPoints) {
    // Same product and price as in the other test, but the store is told to answer the purchase
    // with a decline.
    korv::test::ScopedLocalStore store{{StoreProduct(kPointsProduct, "$2.99", true, {"PaymentDeclined"})}};
    ASSERT_NO_FATAL_FAILURE(Begin());
    const int32_t client = ClientPoints(), service = ServicePoints();
    HeroPathBuyPointsDialog* dialog = Dialog();
    dialog->Show();
    dialog->AskBuyConfirmation();
    Answer();
    EXPECT_EQ(ClientPoints(), client);
    EXPECT_EQ(ServicePoints(), service);
    EXPECT_TRUE(dialog->gameObject()->activeSelf()) << "the dialog stays open";
    // The processing flag has to drop after a failure as well as after a success.
    EXPECT_FALSE(CreditsUtil::IsPurchaseProcessing());
}

}  // namespace
