#include "account/UtilitesAccount.h"

#include <vector>

#include "account/SessionAccount.h"
#include "core/AndroidBridge.h"
#include "core/Exceptions.h"
#include "core/UtilitesFiles.h"
#include "data/tables/Constants.h"
#include "data/tables/GameParameters.h"
#include "data/tables/RewardsDB.h"

using KorvaneServer::GameData::AccountData;

namespace {

std::unique_ptr<AccountData> ReadAccount(std::unique_ptr<korv::Stream> stream) {
    auto account = std::make_unique<AccountData>(*stream);
    stream->Close();
    return account;
}

std::unique_ptr<AccountData> NewAccount() {
    auto account = std::make_unique<AccountData>();
    std::vector<int32_t> cash = {GameParameters::accountCash0, GameParameters::accountCash1,
                                 GameParameters::accountCash2, GameParameters::accountCash3,
                                 GameParameters::accountCash4};
    for (const auto* item : KorvaneServer::GameData::RewardsDB::TryGetRewards(Constants::TUTORIAL_REWARD_ID)) {
        const int32_t slot = item->GetCashIndex();
        if (slot >= 0 && slot < static_cast<int32_t>(cash.size())) cash[static_cast<size_t>(slot)] -= item->value;
    }
    // A new account's cash is unset, and SetCash fills only the slots there are.
    account->cash.assign(cash.size(), 0);
    account->SetCash(cash);
    return account;
}

}  // namespace

std::unique_ptr<AccountData> UtilitesAccount::LoadAccount() {
    if (!Constants::IS_OFFLINE_BUILD) return NewAccount();
    if (std::unique_ptr<korv::Stream> file = UtilitesFiles::OpenPersistentFileInput(UtilitesFiles::ACCOUNT_FILE_NAME)) {
        korv::Bytes bytes = file->ReadToEnd();
        file->Close();
        if (!bytes.empty()) return ReadAccount(std::make_unique<korv::MemoryStream>(std::move(bytes)));
    }
    if (std::unique_ptr<korv::MemoryStream> shipped =
            UtilitesFiles::LoadBinary(std::string("/Export/") + Constants::FAKE_ACCOUNT_FILE))
        return ReadAccount(std::move(shipped));
    return nullptr;
}

void UtilitesAccount::SaveAccount(bool fromEditor) {
    // The file is opened only to be written: opened and closed empty, it would
    // lose the offline build's save at every online authorisation.
    if (!Constants::IS_OFFLINE_BUILD && !fromEditor) return;
    const AccountData* account = SessionAccount::Get();
    if (account && account->name.empty()) return;
    SaveAccount(UtilitesFiles::OpenPersistentFileOutput(UtilitesFiles::ACCOUNT_FILE_NAME), false, fromEditor);
}

void UtilitesAccount::SaveAccount(std::unique_ptr<korv::Stream> stream, bool testAccount, bool fromEditor) {
    if (!stream) throw korv::ArgumentNullException("SaveAccount: the stream is null");
    if (Constants::IS_OFFLINE_BUILD || testAccount || fromEditor) {
        const AccountData* account = SessionAccount::Get();
        if (!account) throw korv::InvalidOperationException("SaveAccount: there is no session account to save");
        // A failed write throws past the Close: the stream is dropped, and a file keeps its old content.
        if (!account->name.empty()) account->Write(*stream);
    }
    stream->Close();
}

KorvaneServer::Store UtilitesAccount::GetPlatformProvider() {
    using KorvaneServer::Store;
    if (_store != Store::Undefined) return _store;
    std::optional<std::string> installer;
    try {
        korv::IAndroidBridge& android = korv::AndroidBridge::Current();
        installer = android.GetInstallerPackageName(android.PackageName());
    } catch (const korv::NotSupportedException&) {
        installer.reset();  // not on a phone: installed by no store
    }
    if (installer == "com.amazon.venezia") _store = Store::Amazon;
    else if (installer == "com.sec.android.app.samsungapps") _store = Store::SamsungApps;
    else _store = Store::GooglePlay;
    return _store;
}
