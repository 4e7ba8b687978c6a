// The mate picker: its entries (the "no mate" entry first), the current
// entry's lock, light and unlock offer, the squad-upgrade opening, the
// forced and forbidden mates, the cells switched on and off, and ending a
// mate's rest for cash.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/GameUtilsAccount.h"
#include "account/OperationsCalculator.h"
#include "account/SessionAccount.h"
#include "core/Clock.h"
#include "core/Preferences.h"
#include "core/UtilitesCore.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MatesDataDB.h"
#include "engine/render/Light.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/ArmorLockUI.h"
#include "lobby/LightColorTween.h"
#include "lobby/LobbyTestWorld.h"
#include "lobby/RecordedScreens.h"
#include "lobby/SelectMateUI.h"
#include "protocol/messages/OperationCodes.h"
#include "services/FacadeEvents.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyServices.h"
#include "support/OnlineSession.h"
#include "support/TableFiles.h"
#include "ui/CooldownUI.h"
#include "ui/DialogsTestSupport.h"

namespace korvane_select_mate_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::MatesData;
using KorvaneServer::GameData::MatesDataDB;
using KorvaneServer::GameData::MateType;
using KorvaneServer::GameData::OperationsCalculator;

// Runs the mate picker in a small world and follows one selection through its list, locks, light,
// rest timer and dialogs. PickerWorld builds the tables, an account and a picker wired by hand; a
// test then calls Prepare or Prepare2 before selecting anything. Two numberings run side by side:
// a mate counts from 0 in the account and the tables, while a picker entry counts from 1, with
// entry 0 for "no mate". Unit ids are this base plus the mate, so mate 4 is entry 5 with unit 504.
constexpr int32_t kPickerUnitBase = 500;
const engine::Color kNormalLight{0.95f, 0.9f, 0.85f, 1};
const engine::Color kLockedLight{0.4f, 0.1f, 0.1f, 1};

// Accepts a difference below 0.00001 in each channel, tested in both directions in place of an
// absolute value. It serves the colour reached by a fade, where float steps may not land on the
// exact number; colours set in one go are compared exactly.
bool NearColor(engine::Color a, engine::Color b) {
    const auto near = [](float x, float y) { return x - y < 1e-5f && y - x < 1e-5f; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

// Writes through pointers to the static game parameters, so whoever calls this has to reset them
// afterwards; PickerWorld does so in its destructor.
void SetPickerMatePrefabs() {
    int32_t* prefabs[] = {&GameParameters::mate1Prefab,  &GameParameters::mate2Prefab,  &GameParameters::mate3Prefab,
                          &GameParameters::mate4Prefab,  &GameParameters::mate5Prefab,  &GameParameters::mate6Prefab,
                          &GameParameters::mate7Prefab,  &GameParameters::mate8Prefab,  &GameParameters::mate9Prefab,
                          &GameParameters::mate10Prefab, &GameParameters::mate11Prefab, &GameParameters::mate12Prefab,
                          &GameParameters::mate13Prefab, &GameParameters::mate14Prefab};
    // The loop runs to MATES_COUNT while the array lists 14 parameters. A higher count without a
    // new pointer above would write past the end.
    for (int32_t m = 0; m < AccountData::MATES_COUNT; ++m) *prefabs[m] = kPickerUnitBase + m;
}

// Builds the cell that the picker repeats for its entries. It is made as a template and not as an
// ordinary object of the world, and its parts are wired here because the tests read the labels,
// highlight and disabled marker of the resulting cells.
SelectMateCellContainer* MakePickerCellTemplate(engine::World& w) {
    engine::GameObject* o = w.CreateTemplate("MateCell");
    o->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 120});
    auto* cell = o->AddComponent<SelectMateCellContainer>();
    engine::GameObject* portraitObject = lobby_test::Child(w, o, "Portrait");
    auto* portrait = portraitObject->AddComponent<SelectMatePortraitUI>();
    // With both flags off the labels show the plain level number and the name in its own case,
    // which lets the tests compare them with raw keys such as "mate_name_3".
    portrait->_localizeLevel = false;
    portrait->_isNameUpperCase = false;
    portrait->_levelLabel = lobby_test::Child(w, portraitObject, "Level")->AddComponent<engine::Text>();
    portrait->_nameLabel = lobby_test::Child(w, portraitObject, "Name")->AddComponent<engine::Text>();
    portrait->_portrait = lobby_test::Child(w, portraitObject, "Picture")->AddComponent<engine::Image>();
    portrait->_icon = lobby_test::Child(w, portraitObject, "Icon")->AddComponent<engine::Image>();
    portrait->_levelPanel = lobby_test::Child(w, portraitObject, "LevelPanel");
    portrait->_highlight = lobby_test::Child(w, portraitObject, "Highlight", false);
    portrait->_disabledObject = lobby_test::Child(w, portraitObject, "Disabled", false);
    portrait->_noPortraitVisual = lobby_test::Child(w, portraitObject, "NoPortrait", false);
    cell->_portraitUI = portrait;
    engine::GameObject* buttonObject = lobby_test::Child(w, o, "Button");
    auto* button = buttonObject->AddComponent<GameButtonUI>();
    button->_button = buttonObject->AddComponent<engine::Button>();
    cell->_button = button;
    return cell;
}

// Source of the locks in the picker: an entry whose mate is locked gets one, made hidden, and an
// entry with a free mate has none.
ArmorLockUI* MakeLockTemplate(engine::World& w) {
    engine::GameObject* o = w.CreateTemplate("MateLock");
    o->AddComponent<engine::Image>();
    lobby_test::Child(w, o, "UnlockAnimation", false);
    return o->AddComponent<ArmorLockUI>();
}

// A picker over the 14 mates; mateTypes gives the mates-table type of a mate (FREE otherwise).
struct PickerWorld {
    // Tables, account and unit parameters are filled before the picker is built, and the picker's
    // references are set before the first frame runs. Keep that order when adding parts, since a
    // component may read its references as soon as the world steps.
    explicit PickerWorld(const std::map<int32_t, MateType>& mateTypes = {}) {
        RegisterClientTypes();
        korv::Preferences::SetCurrent(&preferences);
        SetPickerMatePrefabs();
        for (int32_t m = 0; m < AccountData::MATES_COUNT; ++m) {
            // The count is checked first because at() throws for a mate that the map does not
            // name.
            const auto type = mateTypes.count(m) ? mateTypes.at(m) : MateType::FREE;
            // For mate 4 the row has id 5, index 4 and unit 504. The unit id has to match the one
            // set in the game parameters, or the lookup by unit misses the row and its type.
            MatesDataDB::Instance().AddItem(korv::testing::RowOf<MatesData>({{"id", m + 1},
                                                                              {"mate_index", m},
                                                                              {"unit_id", kPickerUnitBase + m},
                                                                              {"mate_type", static_cast<int32_t>(type)}}));
            // The level is 20 plus the mate, so each mate has a different one and a mix-up of
            // entries shows: entry 5 is mate 4 and must read 24. The position in matesData is the
            // mate's number, so rows have to be added in order.
            account.matesData.push_back({20 + m, 0});
        }
        // Only the first of the five amounts is filled; the rest price is taken from it.
        account.cash = {1000, 0, 0, 0, 0};
        engine::GameObject* o = w.CreateGameObject("MatePicker");
        picker = o->AddComponent<SelectMateUI>();
        engine::GameObject* listObject = lobby_test::Child(w, o, "List");
        listObject->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 120});
        list = listObject->AddComponent<SelectMateScrollView>();
        engine::GameObject* content = lobby_test::Child(w, listObject, "Content");
        list->content = content->AddComponent<engine::RectTransform>();
        // Fifteen cells 100 wide with 14 gaps of 8 take 1612, far more than the 300 of the list,
        // so later entries can only be shown by moving the content.
        list->spacing = 8;
        picker->_mateScrollView = list;
        picker->_cellPrefab = MakePickerCellTemplate(w);
        picker->_mateLockPrefab = MakeLockTemplate(w);
        picker->_mateLockContainer = lobby_test::Child(w, o, "Locks")->transform();
        engine::GameObject* cooldownObject = lobby_test::Child(w, o, "Rest");
        cooldown = cooldownObject->AddComponent<CooldownUI>();
        cooldown->_timeContainer = lobby_test::Child(w, cooldownObject, "Container", false);
        cooldown->_timeLabel = lobby_test::Child(w, cooldown->_timeContainer, "Label")->AddComponent<engine::Text>();
        picker->_cooldownUI = cooldown;
        picker->_unlockContainer = lobby_test::Child(w, o, "UnlockOffer", false);
        picker->_modelInterface = lobby_test::Child(w, o, "ModelInterface", false);
        picker->_scrollHints = {engine::Ref<engine::GameObject>(lobby_test::Child(w, o, "Hint"))};
        picker->_characterCamera = lobby_test::Child(w, o, "Camera");
        engine::GameObject* lightObject = lobby_test::Child(w, o, "Light");
        light = lightObject->AddComponent<engine::Light>();
        // The fade lasts 0.2 seconds, which is four frames of the default 0.05.
        lightObject->AddComponent<LightColorTween>()->duration = 0.2f;
        picker->_modelLight = light;
        picker->_normalLightColor = kNormalLight;
        picker->_lockedLightColor = kLockedLight;
        engine::GameObject* iconObject = lobby_test::Child(w, o, "ForcedIcon", false);
        auto* icon = iconObject->AddComponent<SelectMateCellContainer>();
        icon->_portraitUI = lobby_test::Child(w, iconObject, "Portrait")->AddComponent<SelectMatePortraitUI>();
        picker->_forcedIcon = icon;
        // Gives the new components one frame before a test calls the picker.
        Frames(1);
    }
    // The body of a destructor runs before the members go, so the global preferences pointer is
    // cleared while the object it points to still exists.
    ~PickerWorld() {
        korv::Preferences::SetCurrent(nullptr);
        GameParameters::ResetForTests();
    }
    void Frames(int count, float seconds = 0.05f) {
        for (int i = 0; i < count; ++i) w.Step(seconds);
    }
    // The argument is a position in the list, not an entry's Index. The two agree only until a
    // cell is removed or added again. The position is not checked, so a test should assert the
    // list's size first.
    SelectMateCellContainer* Item(size_t i) const { return SelectMateScrollView::CellOf(list->items()[i].get()); }

    korv::MemoryPreferences preferences;
    shell_test::ShellWorld shell;
    // Members are built from top to bottom and destroyed in reverse. The world reference needs the
    // shell above it, the provider needs the account, the scope needs the provider and the dialogs
    // need the world, so these lines cannot be reordered freely.
    engine::World& w = shell.world;
    korv::testing::ClearedTables cleared{&MatesDataDB::Instance()};
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    ui_test::RegisteredDialogs dialogs{w};
    SelectMateUI* picker = nullptr;
    SelectMateScrollView* list = nullptr;
    CooldownUI* cooldown = nullptr;
    engine::Light* light = nullptr;
};

// Writes down each hook call.
class RecordingSetupScreen : public engine::Behaviour, public SelectMateUI::IListener {
public:
    // Keeps the calls in order and with repeats, so a test can prove exactly what was told. The
    // second number is the picker's entry, in which 0 means no mate.
    void MateSelected(int32_t slotIndex, int32_t mateIndex) override { calls.push_back({slotIndex, mateIndex}); }
    std::vector<std::pair<int32_t, int32_t>> calls;
};

TEST(SelectMateUI, PrepareListsTheNoMateEntryFirstThenEveryMate) {
    PickerWorld p({{4, MateType::INAPP}});
    auto* screen = p.w.CreateGameObject("SetupScreen")->AddComponent<RecordingSetupScreen>();
    p.picker->Prepare(screen, 1);
    // Fourteen mates and the "no mate" entry.
    ASSERT_EQ(p.list->items().size(), 15u);
    ASSERT_EQ(p.picker->MatesDataList().size(), 15u);
    SelectMateCellContainer* none = p.Item(0);
    EXPECT_EQ(none->Data->Index, 0);
    EXPECT_EQ(none->Data->MateId, -1);
    // No strings are loaded for this world, so the label shows the key itself, built from Index 0
    // minus one.
    EXPECT_EQ(none->PortraitUI()->_nameLabel->text(), "mate_name_-1");
    EXPECT_FALSE(none->PortraitUI()->LevelPanel()->activeSelf());
    EXPECT_TRUE(none->PortraitUI()->_noPortraitVisual->activeSelf()) << "no portrait";
    ASSERT_TRUE(p.picker->CurrentMateData());
    EXPECT_EQ(p.picker->CurrentMateData()->Index, 0);
    for (int32_t m = 0; m < 14; ++m) {
        const SelectMateCellContainer* cell = p.Item(static_cast<size_t>(m) + 1);
        // Position, Index and unit are checked together: at m = 4 the cell at position 5 has Index
        // 5, unit 504 and level 24.
        EXPECT_EQ(cell->Data->Index, m + 1);
        EXPECT_EQ(cell->Data->MateId, kPickerUnitBase + m);
        EXPECT_EQ(cell->Data->Level, 20 + m) << "the account's level";
        EXPECT_EQ(cell->PortraitUI()->_nameLabel->text(), "mate_name_" + std::to_string(m));
    }
    // The data list is indexed by entry, so mate 4 is found at 5. Position 3 holds mate 2, which
    // is free and has no lock.
    ArmorLockUI* lock = p.picker->MatesDataList()[5].ArmorLock.get();
    ASSERT_NE(lock, nullptr) << "mate 4 is locked";
    EXPECT_EQ(lock->gameObject()->name(), "ArmorLock_Jugg");
    EXPECT_FALSE(lock->gameObject()->activeSelf()) << "made hidden";
    EXPECT_EQ(p.picker->MatesDataList()[3].ArmorLock.get(), nullptr);

    // Making a mate current and then the "no mate" entry: the hook hears both, the model interface goes.
    p.picker->SelectMate(3);
    EXPECT_EQ(p.picker->CurrentMateIndex(), 3);
    EXPECT_TRUE(p.picker->_modelInterface->activeSelf());
    p.picker->SelectMate(0);
    EXPECT_EQ(p.picker->CurrentMateIndex(), 0);
    EXPECT_FALSE(p.picker->_modelInterface->activeSelf()) << "the no-mate entry keeps the model interface hidden";
    // Only the two explicit selections are in the record: Prepare made entry 0 current without
    // telling the listener. The leading 1 is the slot handed to Prepare and comes back with each
    // call.
    EXPECT_EQ(screen->calls, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {1, 0}}));
    EXPECT_TRUE(none->PortraitUI()->_highlight->activeSelf()) << "the jump ends on the cell and highlights it";
}

TEST(SelectMateUI, FromALockedMateToAnUnlockedOneTheOfferGoesAndTheLightIsNormal) {
    PickerWorld p({{4, MateType::INAPP}});
    // The picker also works without a listener.
    p.picker->Prepare(nullptr, 0);
    p.picker->SelectMate(5);
    ArmorLockUI* lock = p.picker->CurrentArmorLock();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->gameObject()->activeSelf());
    EXPECT_TRUE(p.picker->_unlockContainer->activeSelf());
    // Compared exactly and without a frame in between: selecting an entry sets the light at once,
    // and the fade is used only when a lock opens.
    EXPECT_EQ(p.light->color, kLockedLight);
    p.picker->SelectMate(2);
    EXPECT_FALSE(lock->gameObject()->activeSelf());
    EXPECT_FALSE(p.picker->_unlockContainer->activeSelf());
    EXPECT_EQ(p.light->color, kNormalLight);

    // The locked mate unlocked while current: its lock's start hides the offer and fades the light back.
    p.picker->SelectMate(5);
    // The account stores the mate's own number, so entry 5 is unlocked by adding 4. Nothing tells
    // the picker about it; the change is noticed during the next frame.
    p.account.extraMates.push_back(4);
    p.Frames(1);
    EXPECT_FALSE(p.picker->_unlockContainer->activeSelf());
    // Ten frames make 0.5 seconds, enough for the 0.2-second fade to end.
    p.Frames(10);
    EXPECT_TRUE(NearColor(p.light->color, kNormalLight));
}

TEST(SelectMateUI, ALockedMatesUnlockOfferShowsTheArmorMessage) {
    PickerWorld p({{3, MateType::ARMOR}});
    p.picker->Prepare(nullptr, 0);
    p.picker->SelectMate(4);
    // The click carries no argument and works on the current entry, so the selection has to come
    // first. Entry 4 is mate 3, the one whose type is ARMOR.
    p.picker->OnUnlockClick();
    EXPECT_TRUE(p.dialogs.box->gameObject()->activeSelf());
    EXPECT_EQ(p.dialogs.box->_textLabel->text(), "armor_locked_info");
}

TEST(SelectMateUI, Prepare2EndsOnTheFirstMateAndRefreshesTheUpgradeScreen) {
    PickerWorld p;
    auto* screen = p.w.CreateGameObject("SquadUpgrade")->AddComponent<korv::client::SquadUpgradeScreenUI>();
    p.picker->Prepare2(screen, 0);
    ASSERT_TRUE(p.picker->CurrentMateData());
    // Unlike Prepare, which stays on the "no mate" entry, this opening ends on the first real
    // mate.
    EXPECT_EQ(p.picker->CurrentMateData()->Index, 1);
    EXPECT_EQ(p.picker->CurrentMateIndex(), 1);
    // The whole sequence is checked, not just the final state: the screen's model is hidden once
    // and then shown once.
    EXPECT_EQ(screen->modelVisible, (std::vector<bool>{false, true}));
}

TEST(SelectMateUI, ForcedAndForbiddenMates) {
    PickerWorld p;
    p.picker->Prepare(nullptr, 0);
    // Moves away from entry 0 first; otherwise the return to it below would prove nothing.
    p.picker->SelectMate(6);
    // Takes a unit id, here 502, and not an entry number. The selection falls back to "no mate",
    // and the forced icon takes the place of the list.
    p.picker->SetForsedMate(kPickerUnitBase + 2);
    EXPECT_EQ(p.picker->CurrentMateIndex(), 0) << "the no-mate entry";
    EXPECT_FALSE(p.list->gameObject()->activeSelf());
    EXPECT_TRUE(p.picker->_forcedIcon->gameObject()->activeSelf());
    EXPECT_FALSE(p.picker->_scrollHints[0]->activeSelf());
    EXPECT_TRUE(p.Item(0)->PortraitUI()->DisabledObject()->activeSelf());
    EXPECT_FALSE(p.picker->_modelInterface->activeSelf());

    // Undoes each switch made for the forced mate: the list and hints return, the icon goes and
    // the first cell is enabled again.
    p.picker->SetForsedMate(SelectMateUI::NO_FORCED_MATE);
    EXPECT_TRUE(p.list->gameObject()->activeSelf());
    EXPECT_FALSE(p.picker->_forcedIcon->gameObject()->activeSelf());
    EXPECT_TRUE(p.picker->_scrollHints[0]->activeSelf());
    EXPECT_FALSE(p.Item(0)->PortraitUI()->DisabledObject()->activeSelf());

    // A forbidden mate switches off the picker's whole object and the character camera with it,
    // where a forced one only swaps the list for the icon.
    p.picker->SetForsedMate(SelectMateUI::MATE_FORBIDDEN);
    EXPECT_FALSE(p.picker->gameObject()->activeSelf());
    EXPECT_FALSE(p.picker->_characterCamera->activeSelf());
}

TEST(SelectMateUI, CellsSwitchedOffLeaveTheListAndComeBack) {
    PickerWorld p;
    p.picker->Prepare(nullptr, 0);
    p.picker->SelectMate(3);
    // The number is the entry, so this takes out mate 4 and leaves 14 cells. Entry 3 stands before
    // the gap, so Item(3) still finds it.
    p.picker->SetMateSelectable(5, false);
    EXPECT_EQ(p.list->items().size(), 14u);
    EXPECT_EQ(p.list->CurrentItem(), p.Item(3)->RectTransform()) << "the current entry stays in view";
    // Brings back a cell removed through SetMateSelectable, so both calls act on the same list.
    p.picker->SetMateButtonEnabled(5, true);
    ASSERT_EQ(p.list->items().size(), 15u);
    // The cell is appended and not put back in its old place, so from here on position and Index
    // differ: position 14 holds Index 5, and its level is again 20 + 4.
    EXPECT_EQ(p.Item(14)->Data->Index, 5) << "made again at the end";
    EXPECT_EQ(p.Item(14)->Data->Level, 24);
    // Removing the current entry jumps to the next mate, after the last to the first.
    p.picker->SelectMate(14);
    p.picker->SetMateButtonEnabled(14, false);
    // The next mate is found by Index and not by position. The cell after entry 14 is now entry 5,
    // yet the jump goes to entry 1, and it passes over the "no mate" entry.
    EXPECT_EQ(SelectMateScrollView::CellOf(p.list->CurrentItem())->Data->Index, 1);
}

// Ending the current mate's rest: the offer names the price; with the cash the account changes and the
// request goes; short of cash nothing happens until a purchase.
class SelectMateRestTest : public korv::test::OnlineSessionTest, public ::testing::WithParamInterface<bool> {
protected:
    // The account handed to the request layer is global, so it is dropped after each run.
    void TearDown() override { KorvaneServer::ServerRequest::ResetForTests(); }
};

// Both outcomes share one path up to the press of the pay button; after that each expectation
// picks its value by canPay.
TEST_P(SelectMateRestTest, ARestEndedWithEnoughCashOrShortOfIt) {
    const bool canPay = GetParam();
    {
        GoOnline();
        PickerWorld p;
        // The request layer charges its own account, which the session then serves.
        auto owned = std::make_unique<AccountData>();
        owned->matesData = p.account.matesData;
        owned->cash = p.account.cash;
        // Ownership moves into the request layer, so the account has to be fetched back from
        // there; the local pointer is empty from here on.
        KorvaneServer::ServerRequest::SetAccount(std::move(owned));
        AccountData& account = *KorvaneServer::ServerRequest::account();
        FixedSessionAccount online{&account};
        // Takes over from the account that PickerWorld put in place, so the picker shows the same
        // account that the request layer charges.
        ScopedSessionAccount scopedOnline{online};
        RecordingLobbyServices services;
        ILobbyServices* previous = LobbyServices::SetCurrent(&services);
        analytics_test::FacadeRecorder analytics;
        // The recorder answers the cash check with this flag, so the outcome follows the flag and
        // not the 1000 in the account.
        services.canPay = canPay;
        GameParameters::instantRestPricesCoeff = 10;
        // The price counts the minutes left: the clock stands still.
        korv::ManualClock clock{GameUtilsAccount::CurrentTime() * 10000};
        korv::ScopedClock scopedClock{clock};
        // Ninety minutes in milliseconds, 5,400,000 after the halted clock. The value goes to mate
        // 2, which is entry 3 below.
        const int64_t restEnd = GameUtilsAccount::CurrentTime() + 90 * 60 * 1000;
        account.matesData[2].timeWhenRested = restEnd;
        p.picker->Prepare(nullptr, 0);
        p.picker->SelectMate(3);
        EXPECT_EQ(p.cooldown->GetTimeWhenIsOver(), restEnd);
        EXPECT_TRUE(p.cooldown->_timeContainer->activeSelf()) << "the rest timer runs";
        // 22 is the level of mate 2, from 20 + 2.
        const std::vector<int32_t> price = OperationsCalculator::GetInstantRestPrice(22, restEnd);
        // With a price of 0 the cash would be the same whether it was charged or not, and the
        // check on the balance would prove nothing.
        ASSERT_GT(price[0], 0);
        p.picker->OnFinishClick();
        ASSERT_EQ(services.messages.size(), 1u);
        const std::string priceText = UtilitesCore::CashToString(price);
        EXPECT_EQ(services.messages[0].leftButton, priceText);
        EXPECT_EQ(services.messages[0].rightButton, "button_cancel");
        EXPECT_EQ(services.messages[0].text, "dialog_text_finish_mate_rest");
        EXPECT_FALSE(services.messages[0].onRight) << "cancel only closes";
        // Runs the callback of the left button, as a press on the price would. Until then nothing
        // has been charged or sent.
        services.messages[0].onLeft();
        // The cash is checked once with the full price in both runs, so a refusal comes from the
        // check and not from skipping it.
        EXPECT_EQ(services.cashChecks, std::vector<std::vector<int32_t>>{price});
        const auto code = static_cast<uint8_t>(KorvaneServer::Operations::OperationCodes::FinishMateRest);
        EXPECT_EQ(SentUids(code).size(), canPay ? 1u : 0u);
        // Paying sets the end of the rest to 0; being short leaves it as it was, along with the
        // cash and the timer.
        EXPECT_EQ(account.matesData[2].timeWhenRested, canPay ? 0 : restEnd);
        EXPECT_EQ(account.cash[0], canPay ? 1000 - price[0] : 1000);
        // The offer closes only after a payment; short of cash it is not hidden.
        EXPECT_EQ(services.messagesHidden, canPay ? 1 : 0);
        EXPECT_EQ(p.cooldown->GetTimeWhenIsOver(), canPay ? 0 : restEnd);
        // Mate 3 is the squad's PlayerUnits::Mate3; the report creates the facade, whose "StartSession" comes first.
        EXPECT_EQ(analytics_test::SentServerEvents(Peer()),
                  canPay ? std::vector<std::string>({"StartSession", "BuyInstantRest {Mate=Mate3}"}) : std::vector<std::string>{});
        // The recorder is a local object, so the global pointer must leave it before the block
        // ends.
        LobbyServices::SetCurrent(previous);
    }
}

// Runs the test twice, with false and then with true.
INSTANTIATE_TEST_SUITE_P(EnoughCash, SelectMateRestTest, ::testing::Bool());

}  // namespace korvane_select_mate_test
