/*
 * Builds a small lobby in code and supplies the tables and the account that the hero path reads. A
 * test constructs HeroPathWorld, calls Tables with rows made by Slot and Link, calls State for the
 * account's run, and moves time on with Frames; View then finds a drawn slot by its data id. The
 * slots and the state carry design id 1, which ties them to the one design row. The server time,
 * the tables and the dialog instance are process-wide, so the destructor restores or empties them
 * for the next test.
 */
#pragma once
// A lobby world with the hero path screen wired in code: the map (header, both
// path layers, slot container), a slot template with every mark, the open
// dialog, the lobby button and the labels; the personal tournament's tables
// filled from rows given by the test, and a signed-in account holding its state.

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Clock.h"
#include "core/LocalizationStore.h"
#include "data/economy/EconomyTableFixture.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/economy/PersonalTournamentsDB.h"
#include "data/economy/PersonalTournamentsSlotsConnectionsDB.h"
#include "data/economy/PersonalTournamentsSlotsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPolyline.h"
#include "progression/HeroPathDialog.h"
#include "progression/HeroPathLobbyButton.h"
#include "progression/HeroPathSlot.h"
#include "progression/HeroPathSlotOpenDialog.h"
#include "progression/HeroPathTopology.h"
#include "progression/HeroPathTopologyGenerator.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "ui/UITimer.h"

namespace hero_path_test {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::PersonalTournamentSlotData;
using KorvaneServer::GameData::PersonalTournamentsData;
using KorvaneServer::GameData::PersonalTournamentsDB;
using KorvaneServer::GameData::PersonalTournamentsSlotsConnectionsData;
using KorvaneServer::GameData::PersonalTournamentsSlotsConnectionsDB;
using KorvaneServer::GameData::PersonalTournamentsSlotsDB;
using KorvaneServer::GameData::PersonalTournamentState;

// 2027-01-01 00:00 UTC in milliseconds since 0001-01-01.
constexpr int64_t kNowMillis = 63902908800000;

// Prices default to 0, so a slot that costs nothing needs just its id, its place and its reward.
// The tournament id has to match the design row written by Tables.
inline PersonalTournamentSlotData Slot(int32_t id, int32_t row, int32_t col, int32_t reward, int32_t points = 0,
                                       int32_t keys = 0) {
    PersonalTournamentSlotData s;
    s.id = id;
    s.personalTournamentId = 1;
    s.rowIndex = row;
    s.colIndex = col;
    s.rewardId = reward;
    s.rewardPointsPrice = points;
    s.rewardKeysPrice = keys;
    return s;
}

// A link has a direction, from one slot id to another; both ids should belong to slots passed in
// the same Tables call.
inline PersonalTournamentsSlotsConnectionsData Link(int32_t id, int32_t from, int32_t to) {
    PersonalTournamentsSlotsConnectionsData c;
    c.id = id;
    c.slotFromId = from;
    c.slotToId = to;
    return c;
}

// A plain struct and not a fixture: a test creates it as a local, so everything it sets up ends
// with the test body. Members that refer to others are declared after them and therefore destroyed
// first.
struct HeroPathWorld {
    korv::ManualClock clock{kNowMillis * 10000};
    korv::ScopedClock scopedClock{clock};
    // Initialized before the constructor body changes the server time. Both this read and the
    // restoring call in the destructor happen while the manual clock is installed.
    int64_t serverBefore = korv::Clock::ServerTimeMillis();
    shell_test::ShellWorld shell;
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    // The pointers from here on own nothing. The objects belong to the shell's world and are valid
    // as long as it is.
    korv::client::HeroPathDialog* dialog = nullptr;
    KorvaneClient::UI::HeroPathTopologyGenerator* generator = nullptr;
    KorvaneCommon::UI::HeroPathTopology* topology = nullptr;
    KorvaneCommon::UI::HeroPathSlotOpenDialog* openDialog = nullptr;
    KorvaneCommon::UI::HeroPathLobbyButton* button = nullptr;
    engine::GameObject* canvas = nullptr;

    HeroPathWorld() {
        RegisterClientTypes();
        korv::Clock::SetServerTimeMillis(kNowMillis);
        // The rules label is looked up by a prefix plus the design row's localization key: Tables
        // sets "hp", which gives hero_path_rules_hp.
        korv::LocalizationStore::SetCurrent("English", {{"sale_days_left", " days"}, {"hero_path_rules_hp", "Open slots"}});
        engine::World& w = shell.world;
        canvas = Ui("Canvas", nullptr, {1280, 720});
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* root = Ui("HeroPath", canvas, {1280, 720});
        // The screen starts closed, so a test that finds it active knows that a call opened it.
        root->SetActive(false);
        dialog = root->AddComponent<korv::client::HeroPathDialog>();
        engine::GameObject* map = Ui("Map", root, {600, 100});
        topology = map->AddComponent<KorvaneCommon::UI::HeroPathTopology>();
        topology->Header = Ui("Header", map, {200, 55})->AddComponent<KorvaneCommon::UI::HeroPathHeader>();
        topology->PossiblePaths = Ui("Possible", map, {600, 100})->AddComponent<engine::UIPolyline>();
        topology->OpenedPaths = Ui("Opened", map, {600, 100})->AddComponent<engine::UIPolyline>();
        topology->OpenedPaths->indexMode = engine::UIPolyline::IndexMode::DrawAlone;
        topology->SlotsContainer = engine::AsRect(Ui("Slots", map, {600, 100})->transform());
        // The generator and the dialog must share one topology: the first fills it with slots and
        // the second shows it, so both get the same pointer here.
        generator = root->AddComponent<KorvaneClient::UI::HeroPathTopologyGenerator>();
        generator->_topology = topology;
        generator->_topologyLayoutElement = map->AddComponent<engine::LayoutElement>();
        generator->_slotPrefab = MakeSlotTemplate();
        dialog->_topologyGenerator = generator;
        dialog->_topology = topology;
        dialog->_pointsLabel = Label("Points", root);
        dialog->_keysLabel = Label("Keys", root);
        dialog->_rulesLabel = Label("Rules", root);
        engine::GameObject* timer = Ui("Timer", root);
        auto* uiTimer = timer->AddComponent<KorvaneCommon::UI::UITimer>();
        uiTimer->_label = timer->AddComponent<engine::Text>();
        dialog->_timer = uiTimer;
        dialog->_objectsToHideWhenEventEnds = {Ui("Running", root)};
        dialog->_objectsToShowWhenEventEnds = {Ui("Ended", root)};
        engine::GameObject* open = Ui("OpenDialog", canvas);
        open->SetActive(false);
        openDialog = open->AddComponent<KorvaneCommon::UI::HeroPathSlotOpenDialog>();
        openDialog->_pointsPrice = Ui("PointsPrice", open);
        openDialog->_pointsLabel = Label("PointsLabel", open);
        openDialog->_keysPrice = Ui("KeysPrice", open);
        openDialog->_keysLabel = Label("KeysLabel", open);
        openDialog->_openButton = Ui("Open", open)->AddComponent<engine::Button>();
        dialog->_heroPathSlotOpenDialog = openDialog;
        // Placed under the canvas and not under the screen's root, so the button stays active
        // while the screen is hidden.
        engine::GameObject* lobbyButton = Ui("LobbyButton", canvas);
        button = lobbyButton->AddComponent<KorvaneCommon::UI::HeroPathLobbyButton>();
        engine::GameObject* buttonTimer = Ui("ButtonTimer", lobbyButton);
        auto* buttonUiTimer = buttonTimer->AddComponent<KorvaneCommon::UI::UITimer>();
        buttonUiTimer->_label = buttonTimer->AddComponent<engine::Text>();
        button->_timer = buttonUiTimer;
        dialog->_lobbyButton = button;
        // Published last, when all the fields above are wired, so code that reaches the dialog
        // through its instance finds it complete.
        korv::client::HeroPathDialog::SetInstance(dialog);
        (void)w;
    }
    ~HeroPathWorld() {
        // The instance is cleared while the world still exists, because the members are destroyed
        // after this body. Just the three tables filled by Tables are emptied below; a test that
        // fills others has to clear them itself.
        korv::client::HeroPathDialog::SetInstance(nullptr);
        korv::Clock::SetServerTimeMillis(serverBefore);
        PersonalTournamentsSlotsConnectionsDB::Instance().Clear();
        PersonalTournamentsSlotsDB::Instance().Clear();
        PersonalTournamentsDB::Instance().Clear();
        GameParameters::ResetForTests();
        korv::LocalizationStore::ResetForTests();
    }

    // Adds the RectTransform before parenting, so the object's transform can be used as a rect, as
    // the constructor does for the slot container. A null parent leaves the object at the top
    // level, as with the canvas.
    engine::GameObject* Ui(const std::string& name, engine::GameObject* parent, engine::Vector2 size = {100, 40}) {
        engine::GameObject* o = shell.world.CreateGameObject(name);
        auto* rect = o->AddComponent<engine::RectTransform>();
        if (parent) o->transform()->SetParent(parent->transform(), false);
        rect->SetSizeDelta(size);
        return o;
    }
    engine::Text* Label(const std::string& name, engine::GameObject* parent) {
        return Ui(name, parent)->AddComponent<engine::Text>();
    }
    // The generator copies this template for each slot it draws. The marks and labels are children
    // of it, so every copy has its own set and no field of the view is left null.
    KorvaneCommon::UI::HeroPathSlot* MakeSlotTemplate() {
        engine::GameObject* t = shell.world.CreateTemplate("Slot");
        t->AddComponent<engine::RectTransform>()->SetSizeDelta({55, 55});
        auto* slot = t->AddComponent<KorvaneCommon::UI::HeroPathSlot>();
        const auto child = [&](const std::string& name) {
            engine::GameObject* o = shell.world.CreateTemplate(name);
            o->AddComponent<engine::RectTransform>();
            o->transform()->SetParent(t->transform(), false);
            return o;
        };
        slot->_availableObject = child("Available");
        slot->_disableObject = child("Claimed");
        slot->_lockObject = child("Lock");
        slot->_pointsPrice = child("PointsPrice");
        slot->_pointsLabel = child("PointsLabel")->AddComponent<engine::Text>();
        slot->_keysPrice = child("KeysPrice");
        slot->_keysLabel = child("KeysLabel")->AddComponent<engine::Text>();
        return slot;
    }

    // The tournament's design row, its slots and links, and the account's state.
    void Tables(const std::vector<PersonalTournamentSlotData>& slots,
                const std::vector<PersonalTournamentsSlotsConnectionsData>& links, bool enabled = true) {
        PersonalTournamentsData row;
        row.id = 1;
        row.localizationKey = "hp";
        row.imageKey = "hero_path_sample";
        row.enabled = enabled;
        korv::testing::FillRows<PersonalTournamentsDB>(std::vector{row});
        korv::testing::FillRows<PersonalTournamentsSlotsDB>(slots);
        // Without links the connections table is not touched, so links from an earlier call in the
        // same world would remain.
        if (!links.empty()) korv::testing::FillRows<PersonalTournamentsSlotsConnectionsDB>(links);
    }
    // The default end is 3,600,000 ms, one hour, after the fixed time, so the run is open; pass a
    // time before kNowMillis for one that is over. The reference points into the account's list
    // and not to the local state, so changes through it reach the account. Another call replaces
    // the list, so do not keep an older reference.
    PersonalTournamentState& State(int32_t points = 0, int32_t keys = 0, std::vector<int32_t> claimed = {},
                                   int64_t endTime = kNowMillis + 3600 * 1000) {
        PersonalTournamentState state;
        state.Id = 11;
        // Must equal the id of the design row and of the slots, or the run would have no map; the
        // Id above identifies the run itself and is independent of it.
        state.TournamentDataId = 1;
        state.EndTime = endTime;
        state.Points = points;
        state.Keys = keys;
        state.ClaimedRewardSlots = std::move(claimed);
        account.SetPersonalTournaments(korv::List<PersonalTournamentState>{state});
        return account.PersonalTournaments()->front();
    }
    // The active slot view of a slot id, or null.
    KorvaneCommon::UI::HeroPathSlot* View(int32_t id) const {
        // An entry may be null or a view without a slot, so both are ruled out before its data is
        // read.
        for (const auto& ref : topology->Slots())
            if (ref && ref->HasSlot() && ref->Slot().DataId == id) return ref.get();
        return nullptr;
    }
    void Frames(int n) {
        // Each step is a tenth of a second, so ten frames advance the world by one second.
        for (int i = 0; i < n; ++i) shell.world.Step(0.1f);
    }
};

}  // namespace hero_path_test
