// Saving the session account: who writes (offline build, test account, editor)
// and when (a named account), the stream closed, and the store of the installation.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "core/AndroidBridge.h"
#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/PlayerNotices.h"
#include "core/Stream.h"
#include "data/tables/Constants.h"
#include "support/TempDir.h"

using KorvaneServer::Store;
using KorvaneServer::GameData::AccountData;

namespace {

// A write stream that keeps what it was given and counts its closes.
class RecordingStream : public korv::Stream {
public:
    // SaveAccount takes ownership of the stream, so the stream is gone when a test checks the
    // outcome. The bytes and the close count are therefore references to variables of the test.
    RecordingStream(korv::Bytes& bytes, int& closes) : bytes_(bytes), closes_(closes) {}
    size_t Read(uint8_t*, size_t) override { return 0; }
    void Write(const uint8_t* buffer, size_t count) override { bytes_.insert(bytes_.end(), buffer, buffer + count); }
    void Close() override { ++closes_; }

private:
    korv::Bytes& bytes_;
    int& closes_;
};

class UtilitesAccountSaveTest : public ::testing::Test {
protected:
    // Each test gets its own temporary directory as the persistent path, so it starts without an
    // account file.
    void SetUp() override { korv::Files::SetPersistentDataPath(persistent.Path().string()); }
    // These settings are shared by the process. The provider is replaced here, while session_
    // still exists, because the fixture's members are destroyed only after TearDown.
    void TearDown() override {
        Constants::IS_OFFLINE_BUILD = false;
        SessionAccount::SetProvider(previous_);
        korv::Files::ResetForTests();
        korv::AndroidBridge::SetCurrent(nullptr);
        UtilitesAccount::ResetForTests();
    }

    void SignIn(AccountData* account) {
        session_ = std::make_unique<FixedSessionAccount>(account);
        ISessionAccount* before = SessionAccount::SetProvider(session_.get());
        // Only the first replaced provider is remembered. A later SignIn replaces one of this
        // fixture's own sessions, which must not be what TearDown puts back.
        if (!previousSet_) previous_ = before, previousSet_ = true;
    }
    std::filesystem::path AccountFile() const { return persistent.Path() / "account"; }

    korv::test::TempDir persistent;
    std::unique_ptr<FixedSessionAccount> session_;
    ISessionAccount* previous_ = nullptr;
    bool previousSet_ = false;
};

// A save needs at least one of the three modes and also a name: the first row has a name but no
// mode, the last a mode but no name.
TEST_F(UtilitesAccountSaveTest, WritesOnlyWhenABuildModeAsksAndTheAccountHasAName) {
    struct Case {
        bool offline, testAccount, fromEditor;
        std::string name;
        bool written;
    };
    AccountData account;
    SignIn(&account);
    for (const Case& c : std::vector<Case>{{false, false, false, "player", false},
                                           {true, false, false, "player", true},
                                           {false, true, false, "player", true},
                                           {false, false, true, "player", true},
                                           {true, false, false, "", false}}) {
        Constants::IS_OFFLINE_BUILD = c.offline;
        account.name = c.name;
        korv::Bytes bytes;
        int closes = 0;
        UtilitesAccount::SaveAccount(std::make_unique<RecordingStream>(bytes, closes), c.testAccount, c.fromEditor);
        // The stream is closed exactly once in every case, also when nothing was written to it.
        EXPECT_EQ(closes, 1) << c.offline << c.testAccount << c.fromEditor << c.name;
        if (c.written) {
            // Reading the bytes back as an account shows that the save is complete enough to load,
            // not merely that something was written.
            korv::MemoryStream back(bytes);
            EXPECT_EQ(AccountData(back).name, c.name);
        } else {
            EXPECT_TRUE(bytes.empty());
        }
    }
}

TEST_F(UtilitesAccountSaveTest, PersistentFormWritesTheAccountFileInTheOfflineBuild) {
    AccountData account;
    account.name = "player";
    SignIn(&account);
    Constants::IS_OFFLINE_BUILD = true;
    UtilitesAccount::SaveAccount(false);
    ASSERT_TRUE(std::filesystem::exists(AccountFile()));
    korv::MemoryStream stored(korv::ReadAllBytes(AccountFile().string()));
    EXPECT_EQ(AccountData(stored).name, "player");
    // The whole file is kept for comparison, so any later write with other content shows, even if
    // the file would still load.
    const korv::Bytes offlineSave = korv::ReadAllBytes(AccountFile().string());
    // The online build leaves the offline save as it was, and so does an account without a name.
    Constants::IS_OFFLINE_BUILD = false;
    AccountData online;
    // A different name from the first save, so an unwanted overwrite could not go unnoticed.
    online.name = "online";
    SignIn(&online);
    UtilitesAccount::SaveAccount(false);
    EXPECT_EQ(korv::ReadAllBytes(AccountFile().string()), offlineSave);
    Constants::IS_OFFLINE_BUILD = true;
    AccountData nameless;
    SignIn(&nameless);
    UtilitesAccount::SaveAccount(false);
    EXPECT_EQ(korv::ReadAllBytes(AccountFile().string()), offlineSave);
    // The editor writes in any build.
    Constants::IS_OFFLINE_BUILD = false;
    SignIn(&online);
    // The same account was not written a few steps earlier with false; only the editor flag makes
    // the difference.
    UtilitesAccount::SaveAccount(true);
    korv::MemoryStream written(korv::ReadAllBytes(AccountFile().string()));
    EXPECT_EQ(AccountData(written).name, "online");
}

TEST_F(UtilitesAccountSaveTest, OfflineBuildWithoutSessionAccountFailsAndKeepsTheFile) {
    AccountData account;
    account.name = "kept";
    SignIn(&account);
    Constants::IS_OFFLINE_BUILD = true;
    UtilitesAccount::SaveAccount(false);
    // The failing save must throw before it empties or rewrites the file, so the size has to stay
    // the same.
    const auto size = std::filesystem::file_size(AccountFile());
    SignIn(nullptr);
    EXPECT_THROW(UtilitesAccount::SaveAccount(false), korv::InvalidOperationException);
    EXPECT_EQ(std::filesystem::file_size(AccountFile()), size);
    // Online, nothing is due, so nothing fails.
    Constants::IS_OFFLINE_BUILD = false;
    korv::Bytes bytes;
    int closes = 0;
    // With no mode set the missing account is not a problem, but the stream handed over is still
    // closed.
    EXPECT_NO_THROW(UtilitesAccount::SaveAccount(std::make_unique<RecordingStream>(bytes, closes), false, false));
    EXPECT_EQ(closes, 1);
}

// A disk that refuses the save (full, read-only, not ours) keeps the last save,
// and the player is told once what failed.
TEST_F(UtilitesAccountSaveTest, ASaveTheDiskRefusesKeepsTheOldFileAndIsTold) {
    AccountData account;
    account.name = "kept";
    SignIn(&account);
    Constants::IS_OFFLINE_BUILD = true;
    ASSERT_TRUE(UtilitesAccount::SaveAccount(false));
    const korv::Bytes saved = korv::ReadAllBytes(AccountFile().string());
    // Gives the save new content, so a file that was written despite the error would differ from
    // the saved bytes.
    account.name = "changed";
    for (const int error : {ENOSPC, EROFS, EACCES}) {
        // Clears the notice of the previous error, so each round must produce its own.
        korv::PlayerNotices::ResetForTests();
        {
            // The fault covers only the two saves and ends with the block, before the file is read
            // back. Both saves fail, but they must lead to a single notice.
            korv::ScopedWriteFault fault(persistent.Path().string(), error);
            EXPECT_FALSE(UtilitesAccount::SaveAccount(false)) << std::strerror(error);
            EXPECT_FALSE(UtilitesAccount::SaveAccount(false)) << std::strerror(error);
        }
        EXPECT_EQ(korv::ReadAllBytes(AccountFile().string()), saved) << std::strerror(error);
        const std::vector<korv::PlayerNotice> notices = korv::PlayerNotices::Take();
        // Stops the test if the count is wrong, since the next lines read the first notice.
        ASSERT_EQ(notices.size(), 1u) << std::strerror(error);
        EXPECT_EQ(notices[0].kind, korv::PlayerNotice::Kind::FailedSave);
        // A find that may match only at position 0 checks that the text begins with these words;
        // the system's own error text must follow somewhere in it.
        EXPECT_EQ(notices[0].problem.rfind("account: Could not ", 0), 0u) << notices[0].problem;
        EXPECT_NE(notices[0].problem.find(std::strerror(error)), std::string::npos) << notices[0].problem;
    }
    korv::PlayerNotices::ResetForTests();
    // Once the fault is gone the same save succeeds, so earlier failures leave nothing behind that
    // blocks it.
    EXPECT_TRUE(UtilitesAccount::SaveAccount(false));
}

// The store follows from the package that installed the app, and Google Play is the answer when
// there is none. The first answer is kept: the installer is changed after it, yet the store stays
// the same and the device has been asked once, about its own package.
TEST_F(UtilitesAccountSaveTest, PlatformProviderFromTheInstallerAskedOnce) {
    struct Case {
        std::optional<std::string> installer;
        Store store;
    };
    for (const Case& c : std::vector<Case>{{"com.amazon.venezia", Store::Amazon},
                                           {"com.sec.android.app.samsungapps", Store::SamsungApps},
                                           {"com.android.vending", Store::GooglePlay},
                                           {std::nullopt, Store::GooglePlay}}) {
        // Drops the answer kept from the previous case, which would otherwise be returned for this
        // one.
        UtilitesAccount::ResetForTests();
        auto device = std::make_shared<korv::ScriptedAndroidDevice>();
        device->installerPackageName = c.installer;
        korv::AndroidBridge::SetCurrent(device);
        EXPECT_EQ(UtilitesAccount::GetPlatformProvider(), c.store) << c.installer.value_or("none");
        // For the first case this is no change at all, so there only the count of queries shows
        // that the answer was kept.
        device->installerPackageName = "com.amazon.venezia";
        EXPECT_EQ(UtilitesAccount::GetPlatformProvider(), c.store);
        EXPECT_EQ(device->installerQueries, std::vector<std::string>{device->packageName});
    }
    // Off a phone there is no installer.
    UtilitesAccount::ResetForTests();
    // The reset just before is essential: the last case also gave Google Play, so a kept answer
    // would pass this check without proving anything.
    korv::AndroidBridge::SetCurrent(nullptr);
    EXPECT_EQ(UtilitesAccount::GetPlatformProvider(), Store::GooglePlay);
}

}  // namespace
