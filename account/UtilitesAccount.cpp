/*
 * Loads and saves the local account and determines which store installed the app. An online build
 * starts from a fresh account, while an offline build tries the saved file and then the shipped
 * one. LoadAccount turns damage found on the way into a player notice, and SaveAccount does the
 * same for a failed write. Saving takes the account from SessionAccount, not from what was loaded
 * here.
 */
#include "account/UtilitesAccount.h"

#include <vector>

#include "account/SessionAccount.h"
#include "core/AndroidBridge.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/PlayerNotices.h"
#include "core/UtilitesFiles.h"
#include "data/tables/Constants.h"
#include "data/tables/GameParameters.h"
#include "data/tables/RewardsDB.h"

using KorvaneServer::GameData::AccountData;

namespace {

std::unique_ptr<AccountData> NewAccount() {
    auto account = std::make_unique<AccountData>();
    std::vector<int32_t> cash = {GameParameters::accountCash0, GameParameters::accountCash1,
                                 GameParameters::accountCash2, GameParameters::accountCash3,
                                 GameParameters::accountCash4};
    // Takes the tutorial reward out of the starting cash, so adding that reward later arrives at
    // the configured amount: 100 configured with a reward of 30 starts at 70. Rows whose index
    // matches no cash slot are skipped.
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

// Turns each parsing failure into an InvalidDataException that names the file, which lets
// ReadLocalAccount handle all damage in one place.
std::unique_ptr<AccountData> UtilitesAccount::ReadAccountFile(std::span<const uint8_t> bytes,
                                                              const std::string& fileName) {
    if (bytes.empty()) throw korv::InvalidDataException(fileName + ": empty: no account record");
    korv::MemoryStream stream(korv::Bytes(bytes.begin(), bytes.end()));
    std::unique_ptr<AccountData> account;
    try {
        account = std::make_unique<AccountData>(stream);
    } catch (const std::exception& e) {
        throw korv::InvalidDataException(fileName + ": " + Log::ToString(e));
    }
    // Leftover bytes count as damage too, even though a complete account was read before them.
    if (stream.Position() < stream.Length())
        throw korv::InvalidDataException(fileName + ": " + std::to_string(stream.Length() - stream.Position()) +
                                         " bytes after the last record");
    return account;
}

// The returned account is null when an offline build finds neither a usable save nor a shipped
// file. A missing save is not damage; it simply leads on to the shipped account.
UtilitesAccount::LocalAccount UtilitesAccount::ReadLocalAccount() {
    LocalAccount local;
    if (!Constants::IS_OFFLINE_BUILD) {
        local.account = NewAccount();
        return local;
    }
    const std::string& name = UtilitesFiles::ACCOUNT_FILE_NAME;
    try {
        if (std::optional<korv::Bytes> bytes = UtilitesFiles::ReadPersistentFile(name)) {
            local.account = ReadAccountFile(*bytes, name);
            return local;
        }
    } catch (const korv::Exception& e) {
        std::string damage = e.what();
        // Set before the move is tried, so that it still names the file's real place if moving it
        // fails.
        local.keptAs = name;
        try {
            local.keptAs = UtilitesFiles::MovePersistentFileAside(name);
            damage += "; moved aside to " + local.keptAs;
        } catch (const korv::IOException& notMoved) {
            damage += std::string("; ") + notMoved.what();
        }
        local.damage = std::move(damage);
    }
    // Reached both without a save and after a damaged one, in which case the damage text stays set
    // beside the replacement account. This read is outside the try, so a parsing error here goes
    // to the caller.
    if (std::unique_ptr<korv::MemoryStream> shipped =
            UtilitesFiles::LoadBinary(std::string("/Export/") + Constants::FAKE_ACCOUNT_FILE))
        local.account = std::make_unique<AccountData>(*shipped);
    return local;
}

std::unique_ptr<AccountData> UtilitesAccount::LoadAccount() {
    LocalAccount local = ReadLocalAccount();
    if (local.damage)
        korv::PlayerNotices::Post({korv::PlayerNotice::Kind::DamagedFile, UtilitesFiles::ACCOUNT_FILE_NAME, *local.damage});
    return std::move(local.account);
}

bool UtilitesAccount::SaveAccount(bool fromEditor) {
    // The file is opened only to be written: opened and closed empty, it would
    // lose the offline build's save at every online authorisation.
    if (!Constants::IS_OFFLINE_BUILD && !fromEditor) return true;
    const AccountData* account = SessionAccount::Get();
    // Leaves before the file is opened, so an account without a name does not replace an earlier
    // save.
    if (account && account->name.empty()) return true;
    try {
        SaveAccount(UtilitesFiles::OpenPersistentFileOutput(UtilitesFiles::ACCOUNT_FILE_NAME), false, fromEditor);
    } catch (const korv::IOException& e) {
        const std::string& name = UtilitesFiles::ACCOUNT_FILE_NAME;
        korv::PlayerNotices::Post({korv::PlayerNotice::Kind::FailedSave, name, name + ": " + e.what()});
        return false;
    }
    return true;
}

// Takes ownership of the stream and closes it on success. The testAccount flag makes an online
// build write as well; with none of the three conditions met, the stream is closed with nothing
// written and no session account is needed.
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
    // Undefined means not determined yet; after the first call the stored answer is reused and the
    // bridge is not asked again.
    if (_store != Store::Undefined) return _store;
    std::optional<std::string> installer;
    try {
        korv::IAndroidBridge& android = korv::AndroidBridge::Current();
        installer = android.GetInstallerPackageName(android.PackageName());
    } catch (const korv::NotSupportedException&) {
        installer.reset();  // not on a phone: installed by no store
    }
    // An empty optional equals no string, so a missing installer ends up at GooglePlay, as does an
    // unknown one.
    if (installer == "com.amazon.venezia") _store = Store::Amazon;
    else if (installer == "com.sec.android.app.samsungapps") _store = Store::SamsungApps;
    else _store = Store::GooglePlay;
    return _store;
}
