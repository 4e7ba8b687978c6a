/*
 * Builds a signed-in world with a fixed clock and wires the tournament dialogs to each other in
 * code, so that tests can open them, tap their rows and read their fields. The free functions make
 * matching data: tournament id 9 of row 3, a group that points at id 9, and rating entries in
 * which account 77 is the player. A test fills the tables it needs, shows a dialog, which sends
 * its requests through the session, and then calls Answer to reply to the newest request of a
 * code. The tables, texts, lobby lists and dialog instance are shared by the whole process, so the
 * destructor resets them for the next test.
 */
#pragma once
// A signed-in lobby world with the tournament dialogs wired in code: the list,
// the information dialog (target button, both tables, the player's row), the
// global rating and the rules; rating and group reward row templates with
// three reward cells each; the tournament tables filled from rows given by the
// test; answers delivered through the session's scripted peer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/CurrentTournamentData.h"
#include "core/Clock.h"
#include "core/LocalizationStore.h"
#include "data/economy/EconomyTableFixture.h"
#include "data/economy/TournamentGroupRewardsDB.h"
#include "data/economy/TournamentRulesDB.h"
#include "data/economy/TournamentsPlaceRewardsDB.h"
#include "data/serialization/Serializer.h"
#include "data/tables/CardsDB.h"
#include "data/tables/RewardsDB.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "lobby/MainLobbyScreen.h"
#include "progression/RewardContainerUI.h"
#include "progression/TournamentGlobalRatingDialog.h"
#include "progression/TournamentInfoDialog.h"
#include "progression/TournamentRewardRows.h"
#include "progression/TournamentRulesDialog.h"
#include "progression/TournamentsListDialog.h"
#include "protocol/messages/AbstractOperation.h"
#include "shell/ClientTypes.h"
#include "shell/SignedInShellWorld.h"
#include "ui/UITimer.h"

namespace tournament_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::TournamentGlobalRatingDialog;
using KorvaneCommon::UI::TournamentGroupRewardItem;
using KorvaneCommon::UI::TournamentInfoDialog;
using KorvaneCommon::UI::TournamentRatingItem;
using KorvaneServer::TournamentRatingData;
using KorvaneServer::GameData::AccountTournamentData;
using KorvaneServer::GameData::CurrentTournamentData;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::GameData::TournamentStatus;
using KorvaneServer::GameData::TournamentType;
using KorvaneServer::Operations::OperationCodes;

// 2026-01-02 00:00 UTC in milliseconds since 0001-01-01.
constexpr int64_t kTournamentNowMillis = 63902908800000;
// A tick is 100 nanoseconds, so a second has 10,000,000 of them and a millisecond 10,000. The
// clock and the tournament dates are in ticks, the server time in milliseconds.
constexpr int64_t kTournamentTicksPerSecond = 10000000;
// Given both to the signed-in account and to the rating entries meant as the player's own; the
// dialogs' user row depends on the two being equal.
constexpr int32_t kTournamentAccountId = 77;

// The group is the reward id that other tables refer to, and several rows may share it. The value
// is an amount for cash and a card id for a specific card.
inline RewardItemData TournamentRewardRow(int32_t id, int32_t group, RewardType type, int32_t value) {
    RewardItemData row;
    row.id = id;
    row.rewardId = group;
    row.type = type;
    row.value = value;
    return row;
}

// A running tournament (id 9 of row 3) begun a minute ago, ending in an hour, closing an hour later.
inline std::shared_ptr<CurrentTournamentData> RunningTournament(TournamentStatus status = TournamentStatus::ACTIVE,
                                                                TournamentType kind = TournamentType::FORGE) {
    auto t = std::make_shared<CurrentTournamentData>();
    t->Id = 9;
    // The status is taken as given and not derived from the dates below: a tournament asked for as
    // ENDED still has its end an hour ahead.
    t->Status = status;
    KorvaneServer::GameData::TournamentsData data;
    data.id = 3;
    // Also the start of the text keys: the header is looked up as forge_cup_header and the global
    // description as forge_cup_description_global.
    data.tournamentName = "forge_cup";
    data.tournamentType = kind;
    t->Data = data;
    // Milliseconds to ticks, from the same constant that sets the world's clock, so the dates keep
    // their distance from now in every run.
    const int64_t now = kTournamentNowMillis * 10000;
    // Keeps the order show, begin, end, close around now: two minutes ago, one minute ago, in one
    // hour, in two hours.
    t->DateShow = now - 120 * kTournamentTicksPerSecond;
    t->DateBegin = now - 60 * kTournamentTicksPerSecond;
    t->DateEnd = now + 3600 * kTournamentTicksPerSecond;
    t->DateClose = now + 7200 * kTournamentTicksPerSecond;
    return t;
}

// The player's place in tournament 9. A test that gives its tournament another id has to change
// tournamentId here as well.
inline std::shared_ptr<AccountTournamentData> PlayerInGroup(int32_t group = 4) {
    auto a = std::make_shared<AccountTournamentData>();
    a->tournamentId = 9;
    a->groupId = group;
    a->subgroup = 0;
    return a;
}

// One line of a rating table. With kTournamentAccountId it is the player's own line, whatever the
// name says.
inline TournamentRatingData RatingEntry(int32_t accountId, const std::string& name, int64_t points) {
    TournamentRatingData entry;
    entry.accountId = accountId;
    entry.accountName = name;
    entry.points = points;
    return entry;
}

// The order of the members matters: the clock must exist before it is installed, the old server
// time is read before the constructor body changes it, and w refers into signedIn, so it has to
// follow it. The raw pointers are to objects created in that world and are valid only as long as
// it lives.
struct TournamentWorld {
    korv::ManualClock clock{kTournamentNowMillis * 10000};
    korv::ScopedClock scopedClock{clock};
    int64_t serverBefore = korv::Clock::ServerTimeMillis();
    shell_test::SignedInShellWorld signedIn;
    engine::World& w = signedIn.w;
    engine::GameObject* canvas = nullptr;
    KorvaneCommon::UI::TournamentsListDialog* list = nullptr;
    TournamentInfoDialog* info = nullptr;
    TournamentGlobalRatingDialog* global = nullptr;
    KorvaneCommon::UI::TournamentRulesDialog* rules = nullptr;

    TournamentWorld() {
        RegisterClientTypes();
        korv::Clock::SetServerTimeMillis(kTournamentNowMillis);
        signedIn.account.id = kTournamentAccountId;
        signedIn.account.name = "Me";
        // Texts for the tournament named forge_cup, and button labels for both the forge and the
        // missions target. A test that needs other texts sets its own after construction.
        korv::LocalizationStore::SetCurrent("English", {{"forge_cup_header", "Forge cup"},
                                                        {"forge_cup_description", "Craft cards"},
                                                        {"forge_cup_description_global", "All players"},
                                                        {"tournament_actual_duration", "Runs"},
                                                        {"button_craft_screen", "To the forge"},
                                                        {"button_missions_screen", "To the missions"},
                                                        {"sale_days_left", " days"}});
        canvas = Ui("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* listRoot = Ui("List", canvas);
        list = listRoot->AddComponent<KorvaneCommon::UI::TournamentsListDialog>();
        engine::GameObject* infoRoot = Ui("Info", canvas);
        // Made inactive before the dialog component is added, so the dialog has all its references
        // by the time Show first activates it.
        infoRoot->SetActive(false);
        info = infoRoot->AddComponent<TournamentInfoDialog>();
        info->_headerText = Label("Header", infoRoot);
        info->_descriptionText = Label("Description", infoRoot);
        info->_durationTimer = Timer(infoRoot);
        info->_targetButton = Ui("Target", infoRoot)->AddComponent<engine::Button>();
        info->_targetButtonText = Label("TargetText", info->_targetButton->gameObject());
        info->_rewardsContainer = engine::AsRect(Ui("Rewards", infoRoot)->transform());
        info->_ratingContainer = engine::AsRect(Ui("Rating", infoRoot)->transform());
        // Templates that the dialog copies for each table row. RowsWorld instantiates the same two
        // for its own rows.
        info->_ratingItemPrefab = RatingRow(true);
        info->_rewardItemPrefab = GroupRow();
        info->_userRatingPanel = Ui("UserPanel", infoRoot);
        // The player's row is a single scene object under the panel, not a copy of the template,
        // so hiding the panel hides the row with it.
        info->_userRatingItem = RatingRow(false, info->_userRatingPanel.get());
        info->_progressObject = Ui("Progress", infoRoot);
        info->_tournamentListDialog = list;
        // The list and the information dialog refer to each other, so this link can only be set
        // once both exist.
        list->_tournamentInfoDialog = info;
        engine::GameObject* globalRoot = Ui("Global", canvas);
        globalRoot->SetActive(false);
        global = globalRoot->AddComponent<TournamentGlobalRatingDialog>();
        global->_headerText = Label("GlobalHeader", globalRoot);
        global->_descriptionText = Label("GlobalDescription", globalRoot);
        global->_intervalText = Label("Interval", globalRoot);
        global->_durationTimer = Timer(globalRoot);
        global->_keepGoingText = Ui("KeepGoing", globalRoot);
        global->_endTournamentText = Ui("EndText", globalRoot);
        global->_endTournamentHeader = Ui("EndHeader", globalRoot);
        global->_ratingContainer = engine::AsRect(Ui("GlobalRating", globalRoot)->transform());
        // Both dialogs share one rating row template, so a change to it affects the tables of
        // both. Their user rows are separate objects.
        global->_ratingItemPrefab = info->_ratingItemPrefab;
        global->_userRatingPanel = Ui("GlobalUserPanel", globalRoot);
        global->_userRatingItem = RatingRow(false, global->_userRatingPanel.get());
        global->_viewportRect = engine::AsRect(Ui("Viewport", globalRoot)->transform());
        // With this flag the viewport's bottom edge follows the player's presence in the table:
        // raised by the 80 below when the player has a row, and 0 when not.
        global->_changeOffsetIfNoCurrentPlayerItem = true;
        global->_bottomOffset = 80;
        global->_progressObject = Ui("GlobalProgress", globalRoot);
        // The way back: hiding the global rating activates the information dialog again.
        global->_tournamentInfoDialog = info;
        info->_tournamentGlobalRating = global;
        TournamentInfoDialog::SetInstance(info);
    }
    // Runs before the members are destroyed, so the world is still alive here. The instance goes
    // first, as it would otherwise point to a dialog that dies with the world.
    ~TournamentWorld() {
        TournamentInfoDialog::SetInstance(nullptr);
        MainLobbyScreen::CurrentTournaments.clear();
        MainLobbyScreen::AccountTournamentsData.clear();
        // Puts back the server time read before the constructor changed it; the scoped clock is
        // undone afterwards by its own destructor.
        korv::Clock::SetServerTimeMillis(serverBefore);
        // The tables outlive the test, so rows left here would show up as rewards or points in the
        // next one. They are cleared whether or not the test filled them.
        KorvaneServer::GameData::TournamentRulesDB::Instance().Clear();
        KorvaneServer::GameData::TournamentGroupRewardsDB::Instance().Clear();
        KorvaneServer::GameData::TournamentsPlaceRewardsDB::Instance().Clear();
        KorvaneServer::GameData::RewardsDB::Instance().Clear();
        korv::LocalizationStore::ResetForTests();
    }

    // Creates a UI object of 100 by 40, either live in the scene or as a template to be
    // instantiated later. The RectTransform is added before the parent is set. Without a parent
    // the object stays a root.
    engine::GameObject* Ui(const std::string& name, engine::GameObject* parent, bool asTemplate = false) {
        engine::GameObject* o = asTemplate ? w.CreateTemplate(name) : w.CreateGameObject(name);
        o->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 40});
        if (parent) o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    // The template flag is passed on, because the parts of a template row have to be created as
    // templates too.
    engine::Text* Label(const std::string& name, engine::GameObject* parent, bool asTemplate = false) {
        return Ui(name, parent, asTemplate)->AddComponent<engine::Text>();
    }
    // The timer and the text it writes to sit on the same object.
    KorvaneCommon::UI::UITimer* Timer(engine::GameObject* parent) {
        engine::GameObject* o = Ui("Timer", parent);
        auto* timer = o->AddComponent<KorvaneCommon::UI::UITimer>();
        timer->_label = o->AddComponent<engine::Text>();
        return timer;
    }
    // Three reward cells with a button each under the row.
    void Cells(KorvaneCommon::UI::TournamentRewardCells* row, bool asTemplate) {
        // Three cells are enough for the largest reward used in the tests, 7701 with credits,
        // parts and boosters.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* o = Ui("Cell" + std::to_string(i), row->gameObject(), asTemplate);
            auto* cell = o->AddComponent<KorvaneCommon::UI::RewardContainerUI>();
            // The button is on the cell's own object, so each cell can be tapped separately from
            // the row's claim button.
            cell->_button = o->AddComponent<engine::Button>();
            cell->_rewardText = Label("CellText", o, asTemplate);
            // Added in the order of creation, the order in which the tests expect the reward's
            // items to appear.
            row->_rewardContainers.emplace_back(cell);
        }
    }
    // A rating row: the table's template, or the player's row in the scene.
    TournamentRatingItem* RatingRow(bool asTemplate, engine::GameObject* parent = nullptr) {
        // Callers pass either the template flag without a parent or a parent without the flag; the
        // children always follow the row's own flag.
        engine::GameObject* o = Ui(asTemplate ? "RatingRow" : "UserRow", parent, asTemplate);
        auto* row = o->AddComponent<TournamentRatingItem>();
        row->_placeLabel = Label("Place", o, asTemplate);
        row->_nameLabel = Label("Name", o, asTemplate);
        row->_pointsLabel = Label("Points", o, asTemplate);
        // Each gradient sits on the object of the label it colours, so place and name can be
        // switched separately.
        row->_placeGradient = row->_placeLabel->gameObject()->AddComponent<engine::UIGradient>();
        row->_nameGradient = row->_nameLabel->gameObject()->AddComponent<engine::UIGradient>();
        row->_claimButton = Ui("Claim", o, asTemplate)->AddComponent<engine::Button>();
        Cells(row, asTemplate);
        return row;
    }
    // Always a template, with no parent. The three marks are separate objects, because the row
    // shows and hides each of them by itself.
    TournamentGroupRewardItem* GroupRow() {
        engine::GameObject* o = Ui("GroupRow", nullptr, true);
        auto* row = o->AddComponent<TournamentGroupRewardItem>();
        row->_availibleObject = Ui("Available", o, true);
        row->_pointsObject = Ui("PointsMark", o, true);
        row->_earnedObject = Ui("Earned", o, true);
        row->_pointsToReachText = Label("ToReach", o, true);
        row->_button = Ui("Claim", o, true)->AddComponent<engine::Button>();
        Cells(row, true);
        return row;
    }

    // The requests of a code sent so far.
    size_t Sent(OperationCodes code) { return signedIn.Sent(code); }
    // Answers the last request of the code with the response and lets the session deliver it.
    void Answer(OperationCodes code, KorvaneServer::Operations::AbstractResponse& response) {
        // Holds its own copy of the sent requests and walks it from the newest back, so after two
        // requests of one code the later one is answered and the earlier one stays open.
        const auto sends = signedIn.peers.Current()->Sends();
        for (auto it = sends.rbegin(); it != sends.rend(); ++it) {
            if (it->code != static_cast<uint8_t>(code)) continue;
            // Takes over the id of the request, by which the session matches an answer to its
            // request. It has to be set before the response is serialized below, or the old id
            // would be sent.
            response.requestUID =
                *it->table.Find(KorvaneServer::Operations::AbstractOperation::KEY_REQUEST_UID)->As<int64_t>();
            std::optional<korv::DataTable> table = KorvaneServer::Utils::Serializer::ToData(response);
            ASSERT_TRUE(table);
            signedIn.peers.Current()->Respond(static_cast<uint8_t>(code), 0, *table);
            // Responding only hands the data to the peer; the frames let the session receive it
            // and call the dialog, so a test can check the result right after Answer returns.
            signedIn.host.Frames(2);
            return;
        }
        // Reached when no request of this code was sent, for example when a dialog still waits for
        // an earlier answer. The failure leaves only this function; the test itself goes on.
        FAIL() << "no request " << static_cast<int>(code) << " was sent";
    }
    void Step(float seconds) { w.Step(seconds); }
};

}  // namespace tournament_test
