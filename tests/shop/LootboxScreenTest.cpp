// The lootbox screens on the sample data (box 1 rolls group 401 at 100, 150
// and from step 3 250 credits), the offline session and the game service
// behind it: the row's order and snapping, opening a held box, buying with and
// without the cash, the next box at the next step's price, the info texts;
// and the opening panel's reward entries, centring and cell sizes.

#include <gtest/gtest.h>

#include <filesystem>

#include "account/AccountData.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "core/UtilitesFiles.h"
#include "data/economy/LootboxCategoriesDB.h"
#include "data/economy/LootboxPricesDB.h"
#include "data/economy/LootboxesDB.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "protocol/service/GameService.h"
#include "protocol/session/LocalGameService.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsEventLog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsProviders.h"
#include "shell/ClientTypes.h"
#include "shell/InAppsManager.h"
#include "shell/ShellWorld.h"
#include "shop/CreditsUtil.h"
#include "shop/LootboxCellUI.h"
#include "shop/LootboxScreen.h"
#include "shop/LootboxScrollView.h"
#include "shop/OpenLootboxPanel.h"
#include "support/TempDir.h"
#include "tests/data/economy/EconomyTableFixture.h"
#include "tests/shop/NoBreakSpace.h"
#include "ui/DialogsTestSupport.h"

namespace {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneCommon::LootboxData;
using KorvaneServer::LocalGameService;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::RewardType;
using ui_test::Child;

// Builds the lootbox screens by hand in a small engine world and drives them through button clicks
// against the offline game service. The fixture loads the tables and a sample account, then wires
// the screen, its row and the opening and rewards panels to one another. A test first sets cash
// and held boxes with SetAccount, which writes them to the session's account and to the service's
// files, and then loads the row. A click leaves a request that only moves on when Answer steps the
// service and the world. Afterwards the session's account can be compared with the service's copy.
// The last three tests need no service and work on the panels' functions and the tables directly.
engine::GameObject* RectChild(engine::World& w, engine::GameObject* parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject* o = parent ? Child(w, parent, name) : w.CreateGameObject(name);
    o->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    return o;
}

// The Image sits on the same object as the Button, so a caller can fetch it from the returned
// button, as MakeCellTemplate does for the cell's static picture.
engine::Button* ButtonChild(engine::World& w, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = RectChild(w, parent, name, {40, 40});
    o->AddComponent<engine::Image>();
    return o->AddComponent<engine::Button>();
}

// A box cell 200 wide: info, picture, count, buy and open buttons.
LootboxCellUI* MakeCellTemplate(engine::World& w) {
    // One template serves the row, the opening panel and the next-box cell, so a change of its
    // size moves the numbers in the snapping test as well.
    engine::GameObject* root = w.CreateTemplate("LootboxCell");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 300});
    auto* cell = root->AddComponent<LootboxCellUI>();
    cell->_infoButton = ButtonChild(w, root, "Info");
    cell->_lootboxButton = ButtonChild(w, root, "Picture");
    // The picture button's own Image doubles as the cell's static picture; no separate object is
    // made for it.
    cell->_staticImage = cell->_lootboxButton->gameObject()->GetComponent<engine::Image>();
    cell->_lootboxInterface = RectChild(w, root, "Interface", {200, 100});
    cell->_countObject = RectChild(w, root, "Count", {40, 20});
    cell->_countText = cell->_countObject->AddComponent<engine::Text>();
    engine::GameObject* buy = RectChild(w, root, "Buy", {120, 40});
    auto* button = buy->AddComponent<BuyButttonUI>();
    button->_button = buy->AddComponent<engine::Button>();
    button->_priceText = RectChild(w, buy, "Price", {100, 20})->AddComponent<engine::Text>();
    // The old price has an object of its own around its text, so it can be switched off while the
    // text stays set. NextCellOldPrice relies on that switch.
    button->_oldPriceObject = RectChild(w, buy, "Old", {100, 20});
    button->_oldPriceText = button->_oldPriceObject->AddComponent<engine::Text>();
    cell->_buyButton = button;
    cell->_openButton = ButtonChild(w, root, "Open");
    return cell;
}

// Much of what is tested here lives in process-wide statics, so both the constructor and the
// destructor reset them and the tests can run in any order. The destructor's body runs before the
// members are destroyed, so the service is dropped while the temporary folder and the world still
// exist.
class LootboxScreenTest : public ::testing::Test {
protected:
    LootboxScreenTest() {
        // Both folders are set before the steps that use files: resources come from the build
        // folder, and what a test writes goes to the fixture's temporary folder.
        korv::Files::SetResourcesRoot(KORVANE_BINARY_DIR);
        korv::Files::SetPersistentDataPath(dir.Path().string());
        GameDataManager::CheckDataIsLoaded();
        ServerRequest::ResetForTests();
        InAppsManager::ResetForTests();
        CreditsUtil::ResetForTests();
        korv::analytics::AnalyticsProviders::ResetForTests();
        AnalyticsHelper::ResetForTests();
        RegisterClientTypes();
        korv::MemoryStream stream(korv::ReadAllBytes(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data"));
        // The session takes ownership of the account. Account() hands out this same object, and
        // SetAccount later edits it in place rather than replacing it.
        ServerRequest::SetAccount(std::make_unique<AccountData>(stream));
        // {0} takes the box's text and {1} the price, so "booster_pack_one" and a price of 100
        // give "Buy one box for ¾ 100?", with a no-break space after the glyph. The shortfall text
        // must differ from the confirm text, because one test tells the two offers apart by their
        // wording.
        korv::LocalizationStore::SetCurrent("English", {{"button_cancel", "Cancel"},
                                                        {"dialog_text_confirm_convert_cash", "Buy {0} for {1}?"},
                                                        {"dialog_text_insufficient_founds", "Missing {0}. Buy {2} for {1}?"},
                                                        {"label_status_connecting", "Connecting"},
                                                        {"booster_pack_one", "one box"}});
        BuildScene();
    }
    ~LootboxScreenTest() override {
        InAppsManager::ResetForTests();
        CreditsUtil::ResetForTests();
        ServerRequest::ResetForTests();
        LocalGameService::Drop();
        korv::analytics::AnalyticsProviders::ResetForTests();
        AnalyticsHelper::ResetForTests();
        korv::LocalizationStore::ResetForTests();
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        AccountData::ResetForTests();
        korv::Files::ResetForTests();
    }

    // The opening and rewards panels point at each other and both need parts of the screen, so the
    // objects are made first and linked as soon as both ends exist.
    void BuildScene() {
        engine::World& w = shell.world;
        cellTemplate = MakeCellTemplate(w);
        engine::GameObject* screenObject = RectChild(w, nullptr, "LootboxScreen", {1280, 720});
        screen = screenObject->AddComponent<LootboxScreen>();
        screen->SetCategory(1);
        engine::GameObject* rowObject = RectChild(w, screenObject, "Row", {500, 300});
        row = rowObject->AddComponent<LootboxScrollView>();
        row->content = engine::AsRect(RectChild(w, rowObject, "Content", {500, 300})->transform());
        // With cells 200 wide, spacing and padding make a row of n cells 20 + 200n + 20(n - 1)
        // wide: 440 for two cells, 660 for three, 880 for four and 1100 for five.
        row->spacing = 20;
        row->padding = 10;
        row->_cellTemplate = cellTemplate;
        screen->_scrollView = row;
        screen->_backButton = RectChild(w, screenObject, "Back", {40, 40});

        engine::GameObject* openObject = RectChild(w, screenObject, "Open", {1280, 720});
        // The panel starts inactive, so a later check that it is active proves that an opening was
        // started. The rewards panel below starts the same way.
        openObject->SetActive(false);
        opening = openObject->AddComponent<OpenLootboxPanel>();
        opening->_lootboxScreen = screen;
        opening->_lootboxCellTemplate = cellTemplate;
        opening->_openCamera = RectChild(w, openObject, "Camera", {1, 1});
        hidden = RectChild(w, screenObject, "HiddenWhileOpening", {1, 1});
        opening->_hideOnAnimationObjects = {hidden};
        engine::GameObject* rewardsObject = RectChild(w, screenObject, "Rewards", {1280, 720});
        rewardsObject->SetActive(false);
        rewards = rewardsObject->AddComponent<ShowLootboxRewardsPanel>();
        rewards->_openLootboxPanel = opening;
        rewards->_continueButton = ButtonChild(w, rewardsObject, "Continue");
        rewards->_skipButton = ButtonChild(w, rewardsObject, "Skip");
        rewards->_nextLootboxPanel = RectChild(w, rewardsObject, "Next", {300, 300});
        // The next-box cell is an instance with its own buy button. Its price texts and clicks are
        // therefore separate from those of the cells in the row.
        rewards->_nextLootboxCell = w.Instantiate(cellTemplate, rewards->_nextLootboxPanel->transform());
        // This is the screen's own back button and not a second one, so whatever the rewards panel
        // does to it shows on the screen.
        rewards->_screenBackButton = screen->_backButton;
        opening->_rewardsPanel = rewards;
        screen->_openLootboxPanel = opening;
    }

    // Dereferences the session's account, so it needs the one that the constructor installed. It
    // is the client's side of a comparison; the service's side comes from CopyOfAccount.
    AccountData& Account() { return *ServerRequest::account(); }
    // The session's account holds the cash and boxes, and so does the game service's copy (its record and state).
    void SetAccount(std::vector<int32_t> cash, int32_t heldBoxes) {
        // The vector has five cash slots. The tests here use slot 0 for credits and slot 4 for
        // gold.
        Account().SetCash(cash);
        Account().lootboxes[1] = heldBoxes;
        // A service that is already running would go on with its old account. It is dropped before
        // the files are written, so that the next Get starts from the new ones.
        LocalGameService::Drop();
        korv::MemoryStream record;
        Account().Write(record);
        // The same bytes are stored under two names, the client's account file and the service's
        // record, so both sides start from equal accounts. Writing only one would break the
        // comparisons of cash after a purchase.
        korv::WriteAllBytes(dir.File(UtilitesFiles::ACCOUNT_FILE_NAME), record.ToArray());
        korv::WriteAllBytes(dir.File(KorvaneServer::Service::GameService::ACCOUNT_FILE_NAME), record.ToArray());
        KorvaneServer::Service::ServiceState state;
        // The service keeps part of the account outside the record. That part is taken from the
        // same account, so the state file agrees with the record.
        state.account = KorvaneServer::Service::ServiceState::AccountExtras::Of(Account());
        const std::string text = state.ToJson();
        // The span only points into the string, so the text is held in a named variable until the
        // write is done.
        korv::WriteAllBytes(dir.File(KorvaneServer::Service::ServiceState::FILE_NAME),
                            std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    // Runs eight rounds, which give the service 0.4 seconds and the world 0.16. The service goes
    // first in a round, so an answer it delivers can be acted on in the world step that follows.
    // The number is fixed: an answer that takes longer makes the checks after it fail instead of
    // hanging the test.
    void Answer() {
        for (int i = 0; i < 8; ++i) {
            ServerRequest::LocalUpdate(0.05f);
            shell.world.Step(0.02f);
        }
    }
    // Gives null for an empty row, which is also the row's state once an opening has started.
    LootboxCellUI* FirstCell() { return row->Cells().empty() ? nullptr : row->Cells().front(); }
    std::string NextCellPrice() { return rewards->_nextLootboxCell->BuyButton()->_priceText->text(); }
    // A hidden old price is returned as "(none)", so a text left over in a switched-off object
    // cannot pass for a price on show.
    std::string NextCellOldPrice() {
        const BuyButttonUI* buy = rewards->_nextLootboxCell->BuyButton();
        return buy->_oldPriceObject->activeSelf() ? buy->_oldPriceText->text() : "(none)";
    }
    // The steps of the lootbox openings reported to the progress analytics service, in order.
    std::vector<int64_t> ReportedSteps() {
        // Queued events are sent first; otherwise the log could be read before the latest openings
        // are in it.
        korv::analytics::AnalyticsProviders::Progress().SendEventsImmediately();
        std::vector<int64_t> steps;
        for (const auto& line : korv::analytics::AnalyticsEventLog::Read(dir.File(korv::analytics::AnalyticsEventLog::FILE_NAME))) {
            // The step is searched for in the line's dumped text, so it is found at whatever depth
            // the event nests it.
            const std::string text = line.dump();
            if (text.find("lootbox_open") == std::string::npos) continue;
            const auto at = text.find("\"step\":");
            // The 7 skips the characters of "step": with its quotes and colon. stoll then reads up
            // to the first character that is not a digit, so "step":2, gives 2. A line without the
            // key adds nothing.
            if (at != std::string::npos) steps.push_back(std::stoll(text.substr(at + 7)));
        }
        return steps;
    }
    // Reads the service's copy, not the session's, so it shows whether a charge really reached the
    // service.
    int32_t ServiceCredits() { return LocalGameService::Get()->CopyOfAccount()->cash[0]; }

    // The order of these members matters. The folder comes first and is therefore destroyed last,
    // the scoped preferences refer to the ones declared above them, and the dialogs are built in
    // the shell's world.
    korv::test::TempDir dir;
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    shell_test::ShellWorld shell;
    ui_test::RegisteredDialogs dialogs{shell.world};
    CapturingLogSink log;
    // These pointers refer to components and objects created in the shell's world. The fixture
    // does not free them, and they must not be used after the world is gone.
    LootboxCellUI* cellTemplate = nullptr;
    LootboxScreen* screen = nullptr;
    LootboxScrollView* row = nullptr;
    OpenLootboxPanel* opening = nullptr;
    ShowLootboxRewardsPanel* rewards = nullptr;
    engine::GameObject* hidden = nullptr;
};

TEST_F(LootboxScreenTest, TheRowSnapsWhenItsCellsFitOrOverrunTheViewByMoreThanTwoCells) {
    // Cells 200 wide, 20 apart, 10 and 10 inside a 500 view.
    const struct {
        int count;
        bool snapping;
    } cases[] = {{2, true}, {3, false}, {4, false}, {5, true}};
    // Two cells take 440 and fit into 500. Three overrun by 160 and four by 380, less than two
    // cells, so they scroll freely. Five overrun by 600 and snap again.
    for (const auto& c : cases) {
        // The flag is first set to the opposite of the expected value, so a call that leaves it
        // untouched fails the test.
        row->SetSnapping(!c.snapping);
        row->EnableByWith(c.count);
        EXPECT_EQ(row->snapping(), c.snapping) << c.count << " cells";
    }
}

TEST_F(LootboxScreenTest, AHeldBoxOpensThroughTheServerAndItsRollIsFree) {
    SetAccount({500, 0, 0, 0, 0}, 2);
    screen->LoadLootboxes();
    LootboxCellUI* cell = FirstCell();
    ASSERT_NE(cell, nullptr);
    // With boxes in hand the cell shows the count and the open button in place of the buy button,
    // so no price dialog comes up on this path.
    EXPECT_EQ(cell->_countText->text(), "2");
    EXPECT_TRUE(cell->_openButton->gameObject()->activeSelf());
    EXPECT_FALSE(cell->BuyButton()->gameObject()->activeSelf());
    cell->_openButton->onClick.Invoke();
    // The progress dialog is up as soon as the button is clicked, before the service has run, and
    // must be gone once the answer is in.
    EXPECT_TRUE(dialogs.progress->gameObject()->activeSelf());
    Answer();
    EXPECT_FALSE(dialogs.progress->gameObject()->activeSelf());
    // The server took one box and rolled it at price zero: nothing charged, the opening consumed.
    const auto service = LocalGameService::Get()->CopyOfAccount();
    EXPECT_EQ(service->lootboxes.GetValueOrDefault(1), 1);
    EXPECT_TRUE(LocalGameService::Get()->State().openedLootboxes.empty());
    EXPECT_EQ(Account().lootboxes.GetValueOrDefault(1), 1);
    EXPECT_EQ(Account().cash, service->cash) << "the reward granted on both sides, nothing charged";
    // The reward may itself be credits, so only a lower bound is fixed. A charge of 100 with no
    // credits won would leave 400 and fail here.
    EXPECT_GE(Account().cash[0], 500);
    EXPECT_TRUE(opening->gameObject()->activeSelf());
    EXPECT_TRUE(row->Cells().empty()) << "the row is cleared for the opening";
    EXPECT_EQ(ReportedSteps(), (std::vector<int64_t>{0}));
}

// The cash is not checked before the confirm dialog: the player is asked first, and only the
// confirming click finds 50 credits short of 100.
TEST_F(LootboxScreenTest, ABoxThePlayerCannotPayForSendsNothing) {
    SetAccount({50, 0, 0, 0, 0}, 0);
    screen->LoadLootboxes();
    LootboxCellUI* cell = FirstCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->PriceText(), "¾" + kNbsp + "100");
    cell->BuyButton()->Button()->onClick.Invoke();
    ASSERT_TRUE(dialogs.box->gameObject()->activeSelf());
    EXPECT_EQ(dialogs.box->_textLabel->text(), "Buy one box for ¾" + kNbsp + "100?");
    dialogs.box->OnButtonClick(dialogs.box->_callToActionButton->gameObject());
    Answer();
    // The shortfall offer uses the same dialog object, so its being active proves nothing alone.
    // The changed text on the next line shows that the offer was replaced.
    EXPECT_TRUE(dialogs.box->gameObject()->activeSelf()) << "the shortfall offer instead";
    EXPECT_NE(dialogs.box->_textLabel->text(), "Buy one box for ¾" + kNbsp + "100?");
    EXPECT_EQ(ServiceCredits(), 50);
    EXPECT_FALSE(opening->gameObject()->activeSelf());
    EXPECT_TRUE(ReportedSteps().empty());
}

// The first box costs 100 and the two after it 150 each. That is 400 in all, so 1000 credits last
// even if no box pays any back.
TEST_F(LootboxScreenTest, BoxesBoughtInARowRiseInPriceAndReportTheirSteps) {
    SetAccount({1000, 0, 0, 0, 0}, 0);
    screen->LoadLootboxes();
    FirstCell()->BuyButton()->Button()->onClick.Invoke();
    // Only the first purchase goes through the confirm dialog. The purchases in the loop are made
    // by the click on the next-box cell alone.
    dialogs.box->OnButtonClick(dialogs.box->_callToActionButton->gameObject());
    Answer();
    ASSERT_TRUE(opening->gameObject()->activeSelf());
    EXPECT_FALSE(hidden->activeSelf()) << "hidden while the box opens";
    // The first entry is the price shown after one box has been bought, the second the price after
    // two. A step without a price row of its own keeps the price of the step before, so the 150 of
    // step 1 still holds at step 2.
    const std::vector<std::string> expectedPrices = {"150", "150"};  // steps 1 and 2: no step-2 row
    for (size_t bought = 0; bought < expectedPrices.size(); ++bought) {
        SCOPED_TRACE(bought);
        opening->BoosterOpened();  // the opening model's clip event
        ASSERT_TRUE(rewards->gameObject()->activeSelf());
        EXPECT_EQ(NextCellPrice(), "¾" + kNbsp + expectedPrices[bought]);
        // The old price stays at the step-0 price of 100 in both rounds; it is not the price of
        // the box bought last.
        EXPECT_EQ(NextCellOldPrice(), "¾" + kNbsp + "100");
        rewards->OnSkipClick();
        EXPECT_TRUE(hidden->activeSelf()) << "skip restores the hidden objects";
        rewards->_nextLootboxCell->BuyButton()->Button()->onClick.Invoke();
        Answer();
    }
    // The box bought from the row reports step 0 and the two from the next-box cell steps 1 and 2.
    // The third one reports 2 although its price came from the row of step 1.
    EXPECT_EQ(ReportedSteps(), (std::vector<int64_t>{0, 1, 2}));
    EXPECT_EQ(Account().cash, LocalGameService::Get()->CopyOfAccount()->cash);
}

// The sample's second box comes after the first and is bought for gold (cash slot 4).
TEST_F(LootboxScreenTest, TheSecondSampleBoxIsBoughtForGold) {
    SetAccount({0, 0, 0, 0, 100}, 0);
    screen->LoadLootboxes();
    // Stops the test unless there are two cells, since the next line indexes the second.
    ASSERT_EQ(row->Cells().size(), 2u);
    LootboxCellUI* gold = row->Cells()[1];
    EXPECT_NE(gold->PriceText().find("40"), std::string::npos) << gold->PriceText();
    gold->BuyButton()->Button()->onClick.Invoke();
    ASSERT_TRUE(dialogs.box->gameObject()->activeSelf());
    dialogs.box->OnButtonClick(dialogs.box->_callToActionButton->gameObject());
    Answer();
    EXPECT_TRUE(opening->gameObject()->activeSelf());
    // 40 gold charged; one roll in ten pays 5 gold back.
    const int32_t goldLeft = LocalGameService::Get()->CopyOfAccount()->cash[4];
    EXPECT_TRUE(goldLeft == 60 || goldLeft == 65) << goldLeft;
    EXPECT_EQ(Account().cash, LocalGameService::Get()->CopyOfAccount()->cash);
}

TEST_F(LootboxScreenTest, TheInfoTextsFallBackToTheCategorysKeys) {
    // This replaces the fixture's texts. The keys start with the category's name, and there is
    // deliberately no text for the possible reward, so that the empty case can be tested too.
    korv::LocalizationStore::SetCurrent("English", {{"supply_crate.header", "Supply crate"},
                                                    {"supply_crate.info", "Field supplies"},
                                                    {"supply_crate.guaranteed_reward", "Always something"},
                                                    {"lootbox_jackpot", "Rarely gold"}});
    engine::GameObject* infoObject = RectChild(shell.world, nullptr, "Info", {400, 400});
    auto* info = infoObject->AddComponent<LootboxInfoPanel>();
    info->_headerText = Child(shell.world, infoObject, "Header")->AddComponent<engine::Text>();
    info->_helperPanel = Child(shell.world, infoObject, "Helper");
    info->_helperText = info->_helperPanel->AddComponent<engine::Text>();
    info->Show(1);
    EXPECT_EQ(info->_headerText->text(), "SUPPLY CRATE");
    EXPECT_EQ(info->HelpText(LootboxInfoPanel::HelpButtonType::GUARANTEED), "Always something");
    EXPECT_EQ(info->HelpText(LootboxInfoPanel::HelpButtonType::POSSIBLE), "") << "neither text exists";
    EXPECT_EQ(info->HelpText(LootboxInfoPanel::HelpButtonType::JACKPOT), "Rarely gold") << "the category's";
    // The argument is the help type as a plain number: 1 meets the empty text of POSSIBLE and 2
    // shows that of JACKPOT.
    info->OnHelpButtonClick(1);
    EXPECT_FALSE(info->_helperPanel->activeSelf()) << "an empty help text does nothing";
    info->OnHelpButtonClick(2);
    EXPECT_TRUE(info->_helperPanel->activeSelf());
    EXPECT_EQ(info->_helperText->text(), "Rarely gold");
}

// Cash comes first, and its four empty slots give no entries. The cards 10, 12, 10, 10 become
// three of card 10 and one of card 12. Here 10 precedes 12 both by id and by first appearance, so
// the sample does not tell those two orders apart.
TEST(LootboxRewardsTest, EntriesCountCardsByIdAfterTheCash) {
    GameUtilsAccount::CashAndCardsReward reward;
    reward.cash = std::vector<int32_t>{500, 0, 0, 0, 0};
    reward.cards = std::vector<int32_t>{10, 12, 10, 10};
    EXPECT_EQ(ShowLootboxRewardsPanel::EntriesOf(reward),
              (std::vector<LootboxRewardData>{{500, 500, -1, RewardType::Credits},
                                              {10, 3, -1, RewardType::SpecificCard},
                                              {12, 1, -1, RewardType::SpecificCard}}));
    // The values fit (count - 1) / 2 in whole numbers: with four entries the centre is index 1,
    // the left one of the middle pair.
    for (const auto& [count, centre] : std::vector<std::pair<int, int>>{{1, 0}, {4, 1}, {5, 2}})
        EXPECT_EQ(ShowLootboxRewardsPanel::CenterIndexOf(count), centre) << count;
}

TEST(LootboxRewardsTest, ACellGrowsAndShowsAsItNearsTheCentre) {
    engine::World world;
    engine::GameObject* anchor = world.CreateGameObject("Anchor");
    auto* anchorRect = anchor->AddComponent<engine::RectTransform>();
    engine::GameObject* object = world.CreateGameObject("Cell");
    object->AddComponent<engine::RectTransform>();
    auto* cell = object->AddComponent<LootboxRewardCell>();
    cell->_canvasGroup = object->AddComponent<engine::CanvasGroup>();
    // The anchor stays at the origin and neither object has a parent, so the x set below is the
    // cell's distance from the centre.
    cell->UpdateContent({}, anchorRect);
    // The scale falls evenly from 1.2 to 0.85 over 240 units, which gives 1.2 - 0.35 / 2 = 1.025
    // at 120. The alpha fits 1 - distance / 240 with a floor of 0.25: 0.5 at 120, and 0.25 at 240
    // instead of 0. Beyond 240 neither changes.
    const struct {
        float distance, scale, alpha;
    } cases[] = {{0, 1.2f, 1}, {120, 1.025f, 0.5f}, {240, 0.85f, 0.25f}, {300, 0.85f, 0.25f}};
    for (const auto& c : cases) {
        object->transform()->SetLocalPosition({c.distance, 0, 0});
        cell->Update();
        EXPECT_NEAR(object->transform()->localScale().x, c.scale, 1e-5f) << c.distance;
        EXPECT_NEAR(cell->_canvasGroup->alpha, c.alpha, 1e-5f) << c.distance;
    }
}

// Orders 3, 1, 2 show as 1, 2, 3; a disabled box and one without a step-0 price stay out.
TEST(LootboxOrderTest, TheCategorysEnabledPricedBoxesByOrder) {
    using namespace KorvaneServer::GameData;
    auto box = [](int32_t id, int32_t order, bool enabled) {
        LootboxesData row;
        row.id = id;
        row.order = order;
        row.lootboxCategoryId = 1;
        row.enabled = enabled;
        return row;
    };
    auto price = [](int32_t id, int32_t lootboxId, int32_t step) {
        LootboxPricesData row;
        row.id = id;
        row.lootboxId = lootboxId;
        row.cashId = 1;
        row.step = step;
        row.priceValue = 10 * lootboxId;
        return row;
    };
    // Box 10 has a step-0 price and fails only by being disabled; box 11 is enabled and fails only
    // because its price is for step 1. Both have order 0, so they would come first in the list if
    // they got through.
    korv::testing::FillRows<LootboxesDB>(std::vector<LootboxesData>{box(7, 3, true), box(8, 1, true), box(9, 2, true),
                                                                     box(10, 0, false), box(11, 0, true)});
    korv::testing::FillRows<LootboxPricesDB>(
        std::vector<LootboxPricesData>{price(1, 7, 0), price(2, 8, 0), price(3, 9, 0), price(4, 10, 0), price(5, 11, 1)});
    std::vector<int32_t> shown;
    for (const LootboxesData* row : LootboxData::OfCategory(1))
        if (LootboxData::Of(*row, nullptr, true)) shown.push_back(row->id);
    EXPECT_EQ(shown, (std::vector<int32_t>{8, 9, 7}));
    // The tables are shared singletons and this test has no fixture to clean up after it. EXPECT
    // does not end a test, so the clearing also runs after a failed comparison.
    LootboxesDB::Instance().Clear();
    LootboxPricesDB::Instance().Clear();
}

}  // namespace
