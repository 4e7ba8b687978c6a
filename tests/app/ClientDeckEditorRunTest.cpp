// The client run headless by a returning player whose decks fall short of the
// deck size (the account built into tests/fixtures/decks/editor): the mission
// set-up's incomplete-deck popup opens the armor deck editor on the power
// armour's deck, a family's add button puts a copy in it, and Escape peels each
// layer back to the set-up (tests/fixtures/decks/editor.input). Offline the
// account file keeps the deck one card longer; online, against korvane-testserver
// serving that folder, the server is sent the one ModifyDeck.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "app/ClientProcess.h"
#include "core/Files.h"
#include "core/Stream.h"
#include "core/UtilitesFiles.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

namespace {

using KorvaneServer::GameData::AccountData;

const std::string kEditorScript = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/decks/editor.input";
const std::string kEditorData = std::string(KORVANE_BINARY_DIR) + "/tests/fixtures/decks/editor";
const std::string kEditorNewsBox = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/news-box.input";
const std::string kEditorReferences = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/decks/pictures";
const char* const kEditorPictures[] = {"deck-editor-deck", "deck-editor-strip", "deck-editor-added"};
constexpr int32_t kPowerArmorDeck = 1;

int32_t DeckEditorRunCards(const std::string& accountFile) {
    korv::MemoryStream stream(korv::ReadAllBytes(accountFile));
    const AccountData account(stream);
    const AccountData::AccountDeck* deck = account.GetDeck(kPowerArmorDeck);
    return deck ? deck->GetCardsCount() : -1;
}

// Runs the editor's script (unless told another) from the folder.
app_test::ClientRun DeckEditorRun(const korv::test::TempDir& dir, const std::string& data, const std::string& frames,
                                  std::vector<std::string> extra, const std::string& script = kEditorScript) {
    return app_test::RunScriptInFolder(dir.Path(), data, script, frames, extra);
}

TEST(ClientDeckEditorRun, OfflineTheIncompleteDeckIsOpenedAndACopyAddedToTheAccountFile) {
    korv::test::TempDir dir;
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    const std::string account = data + "/" + UtilitesFiles::ACCOUNT_FILE_NAME;
    std::filesystem::copy_file(kEditorData + "/fake_account_data", account);
    ASSERT_EQ(DeckEditorRunCards(account), 12);
    const app_test::ClientRun run = DeckEditorRun(dir, data, "4000", {"--offline", "--pace", "off", "--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    for (const char* picture : kEditorPictures) {
        SCOPED_TRACE(picture);
        const std::string file = dir.File(std::string(picture) + ".png");
        ASSERT_TRUE(std::filesystem::exists(file)) << run.Text();
        EXPECT_TRUE(korv::engine::test::MatchesPicture(korv::engine::DecodePng(korv::ReadAllBytes(file)), picture,
                                                       kEditorReferences));
    }
    EXPECT_EQ(DeckEditorRunCards(account), 13) << "the added copy is stored";
}

// Online the server's news box comes first; the same script then opens the deck and adds the copy,
// which the server is sent as one ModifyDeck. Run in real time like the other online runs of the lobby.
TEST(ClientDeckEditorRun, OnlineTheServerOfTheEditorsPlayerIsSentTheOneDeckChange) {
    korv::test::TempDir dir;
    app_test::GameServer server(dir, false, {"--data", kEditorData});
    ASSERT_GT(server.port, 0);
    const std::string script = dir.File("online.input");
    korv::test::WriteTextFile(script, korv::test::ReadTextFile(kEditorNewsBox) + korv::test::ReadTextFile(kEditorScript));
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    const app_test::ClientRun run = DeckEditorRun(dir, data, "6000", server.ClientArgs(), script);
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    const std::vector<std::string> printed = server.Requests();
    EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                            [](const std::string& line) { return line.find(" code 20 ") != std::string::npos; }),
              1)
        << ::testing::PrintToString(printed);
}

}  // namespace
