// The tournament list: a row per tournament from a pool, a row that counts to
// the next date of its status and moves on (or hides) when the device clock
// gets there, a tap ignored before the tournament begins; the rules' points
// per unit in "0.0".

#include <gtest/gtest.h>

#include "HeroPathTestWorld.h"
#include "data/economy/TournamentRulesDB.h"
#include "progression/TournamentListElement.h"
#include "progression/TournamentRulesDialog.h"
#include "progression/TournamentsListDialog.h"

namespace {

using namespace hero_path_test;
using KorvaneCommon::UI::TournamentListElement;
using KorvaneCommon::UI::TournamentRulesDialog;
using KorvaneCommon::UI::TournamentsListDialog;
using KorvaneServer::GameData::CurrentTournamentData;
using KorvaneServer::GameData::TournamentRulesData;
using KorvaneServer::GameData::TournamentRulesDB;
using KorvaneServer::GameData::TournamentsData;
using KorvaneServer::GameData::TournamentStatus;
using KorvaneServer::GameData::TournamentType;
using Counter = AccountData::EventCountersEnum;

// Dates are in ticks of 100 nanoseconds: ten million to a second and ten thousand to a
// millisecond, hence the factor 10000 on the clock's milliseconds below.
constexpr int64_t kTicksPerSecond = 10000000;

// A tournament whose dates are seconds from now.
CurrentTournamentData Tournament(int32_t id, TournamentStatus status, int64_t begin, int64_t end, int64_t close) {
    // The status is taken as given and not worked out from the dates, so a caller has to pass a
    // pair that fits: ACTIVE with a begin of -60 is a tournament that began a minute ago. The data
    // id is 3 for each one; t.Id tells them apart.
    CurrentTournamentData t;
    t.Id = id;
    t.Status = status;
    TournamentsData data;
    data.id = 3;
    data.tournamentName = "forge_cup";
    data.tournamentType = TournamentType::FORGE;
    t.Data = data;
    const int64_t now = kNowMillis * 10000;
    t.DateShow = now - kTicksPerSecond;
    t.DateBegin = now + begin * kTicksPerSecond;
    t.DateEnd = now + end * kTicksPerSecond;
    t.DateClose = now + close * kTicksPerSecond;
    return t;
}

// Adds a list dialog with a row template to the hero path world. The template is wired by hand,
// with a name, a timer with its label, and the overlay for a finished tournament.
struct ListWorld : HeroPathWorld {
    TournamentsListDialog* list = nullptr;

    ListWorld() {
        // The header's key is the tournament's name with "_header" added, so "forge_cup" finds
        // "Forge cup", which the row shows in capitals.
        korv::LocalizationStore::SetCurrent("English", {{"forge_cup_header", "Forge cup"},
                                                        {"tournament_active_days", "Ends in "},
                                                        {"sale_days_left", " days"}});
        engine::GameObject* root = Ui("Tournaments", canvas);
        list = root->AddComponent<TournamentsListDialog>();
        list->_tournamentContainer = engine::AsRect(Ui("Rows", root)->transform());
        engine::GameObject* row = shell.world.CreateTemplate("Row");
        row->AddComponent<engine::RectTransform>();
        auto* element = row->AddComponent<TournamentListElement>();
        const auto child = [&](const char* name) {
            engine::GameObject* o = shell.world.CreateTemplate(name);
            o->AddComponent<engine::RectTransform>();
            o->transform()->SetParent(row->transform(), false);
            return o;
        };
        element->_tournamentName = child("Name")->AddComponent<engine::Text>();
        engine::GameObject* timer = child("Timer");
        auto* uiTimer = timer->AddComponent<KorvaneCommon::UI::UITimer>();
        uiTimer->_label = timer->AddComponent<engine::Text>();
        element->_tournamentTimer = uiTimer;
        element->_tournamentOverOverlay = child("Over");
        // Both prefabs are the same template, so the tests do not depend on which of them the list
        // picks.
        list->_elementPrefab = element;
        list->_elementPrefabNarrow = element;
    }
    // Uses at(), so asking for a row the pool lacks throws and does not read past the end.
    TournamentListElement* Row(size_t i) const { return list->Rows().at(i).get(); }
};

TEST(TournamentsListDialog, RowsArePooledCountToTheirNextDateAndTheStatusMovesOnByTheDeviceClock) {
    ListWorld w;
    // ACTIVE until 120 s from now, then ENDED until 240 s.
    w.list->Show({Tournament(1, TournamentStatus::ACTIVE, -60, 120, 240), Tournament(2, TournamentStatus::VISIBLE, 30, 90, 100)});
    ASSERT_EQ(w.list->Rows().size(), 2u);
    EXPECT_TRUE(w.list->gameObject()->activeSelf());
    EXPECT_EQ(w.Row(0)->_tournamentName->text(), "FORGE CUP");
    EXPECT_FALSE(w.Row(0)->_tournamentOverOverlay->activeSelf());
    // The label is read only after some frames have run, because the countdown writes it as the
    // frames go by.
    w.Frames(2);
    EXPECT_NE(w.Row(0)->_tournamentTimer->_label->text().find("Ends in "), std::string::npos)
        << w.Row(0)->_tournamentTimer->_label->text();
    // The tap on a tournament not begun yet is ignored; on a running one the list closes.
    w.list->OnTournamentClick(*w.Row(1)->Tournament());
    EXPECT_TRUE(w.list->gameObject()->activeSelf());
    // Past the end: the countdown's end refreshes the status by the device clock.
    w.clock.AdvanceMillis(121 * 1000);
    w.Frames(3);
    EXPECT_EQ(w.Row(0)->Tournament()->Status, TournamentStatus::ENDED);
    EXPECT_TRUE(w.Row(0)->_tournamentOverOverlay->activeSelf());
    // A finished tournament can still be opened, so this tap closes the list, unlike the one on
    // the tournament not yet begun.
    w.list->OnTournamentClick(*w.Row(0)->Tournament());
    EXPECT_FALSE(w.list->gameObject()->activeSelf());
    // A shorter list hides the pool's rest.
    w.list->Show({Tournament(3, TournamentStatus::ACTIVE, -60, 120, 240)});
    EXPECT_EQ(w.list->Rows().size(), 2u);
    EXPECT_FALSE(w.Row(1)->gameObject()->activeSelf());
}

TEST(TournamentListElement, ARefreshThatEndsBeforeTheBeginTurnsNotActiveAndHidesTheRow) {
    ListWorld w;
    w.list->Show({Tournament(1, TournamentStatus::VISIBLE, 1, 90, 100)});
    TournamentListElement* row = w.Row(0);
    ASSERT_TRUE(row->gameObject()->activeSelf());
    // A millisecond short of the begin: the wait rounds down to nothing, and the status is not ACTIVE yet.
    w.clock.AdvanceMillis(999);
    // Started by hand so that the routine meets the clock at 999 ms. One millisecond is left,
    // which is 0 whole seconds, so it does not wait; the begin has not come, the status turns
    // NOT_ACTIVE and the row hides.
    row->StartCoroutine(row->RefreshRoutine(TournamentStatus::VISIBLE));
    w.Frames(1);
    EXPECT_EQ(row->Tournament()->Status, TournamentStatus::NOT_ACTIVE);
    EXPECT_FALSE(row->gameObject()->activeSelf());
    const CurrentTournamentData& t = *row->Tournament();
    // Each date belongs to the status it starts: at exactly DateBegin the tournament is ACTIVE, at
    // DateEnd ENDED, at DateClose CLOSED. A strict comparison would leave the old status standing
    // when a countdown ends right on its date.
    EXPECT_EQ(TournamentListElement::StatusAt(t, t.DateBegin), TournamentStatus::ACTIVE);
    EXPECT_EQ(TournamentListElement::StatusAt(t, t.DateEnd), TournamentStatus::ENDED);
    EXPECT_EQ(TournamentListElement::StatusAt(t, t.DateClose), TournamentStatus::CLOSED);
}

TEST(TournamentRulesDialog, LabelsShowTheFirstRuleOfTheirCounterInTenthsAndTheKindsTable) {
    HeroPathWorld w;
    EXPECT_EQ(TournamentRulesDialog::Coefficient(2500), "2.5");
    EXPECT_EQ(TournamentRulesDialog::Coefficient(500), "0.5");
    // 1.25 lies exactly halfway and must go up to 1.3. The usual "%.1f" would round it to the even
    // digit and give 1.2, so take care when changing how the text is made.
    EXPECT_EQ(TournamentRulesDialog::Coefficient(1250), "1.3");
    EXPECT_EQ(TournamentRulesDialog::Coefficient(0), "0.0");
    const auto rule = [](int32_t id, Counter counter, int32_t coeff1000) {
        TournamentRulesData r;
        r.id = id;
        r.tournamentId = 3;
        r.counterType = counter;
        r.coeff1000 = coeff1000;
        r.enabled = true;
        return r;
    };
    // Two rules share the common counter: the first, 2500, fills the label, and 9000 must not
    // replace it. The rare rule has a coefficient of 0 and the epic counter has no rule, which the
    // labels tell apart as "0.0" and "0".
    korv::testing::FillRows<TournamentRulesDB>(std::vector{rule(1, Counter::CraftedCardsCommon, 2500),
                                                           rule(2, Counter::CraftedCardsCommon, 9000),
                                                           rule(3, Counter::CraftedCardsRare, 0)});
    korv::LocalizationStore::SetCurrent("English", {{"forge_cup_rules_header", "Rules"}, {"forge_cup_rules", "Craft"}});
    engine::GameObject* root = w.Ui("Rules", w.canvas);
    auto* rules = root->AddComponent<TournamentRulesDialog>();
    rules->_header = w.Label("Header", root);
    // Only the table of the tournament's own kind may be on, so a second kind is wired to see it
    // switched off.
    rules->_tableObjects = {{TournamentType::FORGE, w.Ui("Forge", root)}, {TournamentType::MISSIONS, w.Ui("Missions", root)}};
    rules->_pointLabels = {{Counter::CraftedCardsCommon, w.Label("Common", root)},
                           {Counter::CraftedCardsRare, w.Label("Rare", root)},
                           {Counter::CraftedCardsEpic, w.Label("Epic", root)}};
    // Each field steers a part of the dialog: the id picks the rules, the name leads to the text
    // keys such as "forge_cup_rules_header", and the type picks the table.
    TournamentsData data;
    data.id = 3;
    data.tournamentName = "forge_cup";
    data.tournamentType = TournamentType::FORGE;
    rules->Show(data);
    // Show has already filled the labels, so the shared table can be emptied before the checks; a
    // check that fails then leaves no rules behind for other tests.
    TournamentRulesDB::Instance().Clear();
    EXPECT_EQ(rules->_header->text(), "Rules");
    EXPECT_TRUE(rules->_tableObjects[0].Object->activeSelf());
    EXPECT_FALSE(rules->_tableObjects[1].Object->activeSelf());
    EXPECT_EQ(rules->_pointLabels[0].Label->text(), "2.5");
    EXPECT_EQ(rules->_pointLabels[1].Label->text(), "0.0");
    EXPECT_EQ(rules->_pointLabels[2].Label->text(), "0");
}

}  // namespace
