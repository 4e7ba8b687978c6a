// The hero path's rules: the kind the coefficients vote for, the counters each
// kind leaves out of the other rules, the rows built once per tournament, a
// main label without its counter, a repeated counter left out (and refused by
// the data check); the points purchase dialog's text and its missing product.

#include <gtest/gtest.h>

#include "HeroPathTestWorld.h"
#include "core/Log.h"
#include "data/economy/InappsDB.h"
#include "data/economy/PersonalTournamentsRulesDB.h"
#include "data/tables/RewardsDB.h"
#include "progression/HeroPathBuyPointsDialog.h"
#include "progression/HeroPathRulesDialog.h"

namespace {

using namespace hero_path_test;
using Counter = AccountData::EventCountersEnum;
using KorvaneCommon::UI::HeroPathBuyPointsDialog;
using KorvaneCommon::UI::HeroPathRulesDialog;
using KorvaneServer::GameData::InappData;
using KorvaneServer::GameData::InappsDB;
using KorvaneServer::GameData::PersonalTournamentRuleData;
using KorvaneServer::GameData::PersonalTournamentsRulesDB;
using KorvaneServer::GameData::TournamentType;

// The order of the pairs is part of the input: on a tie the kind that voted later wins, so
// swapping two pairs can change the result.
PersonalTournamentState Rules(std::initializer_list<std::pair<int32_t, int32_t>> rules) {
    PersonalTournamentState state;
    state.TournamentDataId = 1;
    for (const auto& [counter, coefficient] : rules) state.TournamentRules.Set(static_cast<Counter>(counter), coefficient);
    return state;
}

// Makes an enabled rule row of tournament 1. The id matters beyond lookup, because the log line
// and the data check name a repeated row by it.
PersonalTournamentRuleData Rule(int32_t id, int32_t counter, int32_t coeff, bool shown = true) {
    PersonalTournamentRuleData r;
    r.id = id;
    r.personalTournamentId = 1;
    r.counterType = static_cast<Counter>(counter);
    r.coeff = coeff;
    r.enabled = true;
    r.showInRules = shown;
    return r;
}

// The cases show that a vote is counted per counter and not weighed by its coefficient: 27 with 2
// against 119 with 4 is a tie. A coefficient of 1 casts no vote, and a counter of no kind casts
// none even at 9.
TEST(HeroPathRulesDialog, TheKindIsTheMostVotedOneTheLaterOnATieAndNoneWithoutVotes) {
    struct Case {
        const char* name;
        PersonalTournamentState state;
        TournamentType kind;
    };
    const Case cases[] = {
        {"all coefficients 1", Rules({{119, 1}, {27, 1}, {2, 1}}), TournamentType::NONE},
        {"missions outvote the forge", Rules({{119, 5}, {120, 3}, {27, 2}}), TournamentType::MISSIONS},
        {"a tie: the kind that voted later", Rules({{27, 2}, {119, 4}}), TournamentType::MISSIONS},
        {"a tie the other way round", Rules({{119, 4}, {27, 2}}), TournamentType::FORGE},
        {"a counter of no kind", Rules({{73, 9}}), TournamentType::NONE},
        {"boosters and credits", Rules({{10, 2}, {19, 2}, {2, 3}}), TournamentType::BOOSTERS},
    };
    // The case name goes into the failure message and EXPECT lets the loop go on, so one run
    // reports every wrong case.
    for (const Case& c : cases) EXPECT_EQ(HeroPathRulesDialog::GetTournamentType(c.state), c.kind) << c.name;
    EXPECT_TRUE(HeroPathRulesDialog::GetRulesToIgnore(TournamentType::MISSIONS).empty());
    EXPECT_EQ(HeroPathRulesDialog::GetRulesToIgnore(TournamentType::FORGE).size(), 5u);
    EXPECT_EQ(HeroPathRulesDialog::GetRulesToIgnore(TournamentType::BOOSTERS).size(), 10u);
    EXPECT_EQ(HeroPathRulesDialog::GetRulesToIgnore(TournamentType::PVP_ARENA),
              (std::vector<Counter>{Counter::KilledMates, Counter::WonPvPMatches}));
}

// Adds the rules dialog to the base world. The base is constructed first, so its canvas is ready
// to hold the new objects, and destroyed last, when it also resets the localization set here.
struct RulesWorld : HeroPathWorld {
    HeroPathRulesDialog* rules = nullptr;
    CapturingLogSink log;

    RulesWorld() {
        // A label key is a fixed prefix plus the counter's name in lower case:
        // CompletedMissionsChapterOne is looked up as
        // hero_path_rule_label_completedmissionschapterone.
        korv::LocalizationStore::SetCurrent("English", {{"hero_path_rule_label_completedmissionschapterone", "Chapter 1"},
                                                        {"hero_path_rule_label_craftedcardscommon", "Crafted"}});
        engine::GameObject* root = Ui("Rules", canvas);
        rules = root->AddComponent<HeroPathRulesDialog>();
        // The tests address these by position: index 0 is the missions table, index 1 the forge
        // table.
        rules->_tableObjects = {{TournamentType::MISSIONS, Ui("MissionsTable", root)},
                                {TournamentType::FORGE, Ui("ForgeTable", root)}};
        // The third entry has a counter but no label object, so SetupRules has to cope with an
        // empty reference while it fills the other two.
        rules->_mainRulesPointLabels = {{Counter::CompletedMissionsChapterOne, Label("Chapter1", root)},
                                        {Counter::KilledEnemyUnitCampaignChapterOne, Label("Kills1", root)},
                                        {Counter::CompletedMissionsChapterTwo, {}}};
        rules->_otherRulesContainer = engine::AsRect(Ui("Others", root)->transform());
        // The row is a template that the dialog copies for each rule. Its two texts are made its
        // children, so that every copy brings its own label and points.
        engine::GameObject* row = shell.world.CreateTemplate("Row");
        row->AddComponent<engine::RectTransform>();
        auto* rowView = row->AddComponent<KorvaneCommon::UI::HeroPathOtherRuleRow>();
        const auto text = [&](const char* name) {
            engine::GameObject* o = shell.world.CreateTemplate(name);
            o->AddComponent<engine::RectTransform>();
            o->transform()->SetParent(row->transform(), false);
            return o->AddComponent<engine::Text>();
        };
        rowView->_labelText = text("Label");
        rowView->_pointsText = text("Points");
        rules->_otherRuleRowPrefab = rowView;
    }
    // The base destructor does not clear the rules table, so it is emptied here; its rows would
    // otherwise reach later tests.
    ~RulesWorld() { PersonalTournamentsRulesDB::Instance().Clear(); }
    // Joins label and points with a space, so a row labelled Chapter 1 worth 5 reads "Chapter 1
    // 5". Inactive rows are skipped because the dialog keeps unused ones in its pool.
    std::vector<std::string> Shown() const {
        std::vector<std::string> rows;
        for (const auto& row : rules->OtherRules())
            if (row->gameObject()->activeSelf()) rows.push_back(row->_labelText->text() + " " + row->_pointsText->text());
        return rows;
    }
};

TEST(HeroPathRulesDialog, AMissionsTournamentShowsItsTableAndEveryShownRuleOnceBuiltPerTournament) {
    RulesWorld w;
    // Of the four rows two are listed: row 3 is hidden, and row 4 repeats counter 119 of row 1, so
    // its 7 never appears and an error is logged.
    korv::testing::FillRows<PersonalTournamentsRulesDB>(
        std::vector{Rule(1, 119, 5), Rule(2, 27, 2), Rule(3, 120, 3, false), Rule(4, 119, 7)});
    PersonalTournamentState state = Rules({{119, 5}, {120, 3}, {27, 2}});
    w.rules->SetupRules(state);
    EXPECT_TRUE(w.rules->_tableObjects[0].Object->activeSelf());
    EXPECT_FALSE(w.rules->_tableObjects[1].Object->activeSelf());
    EXPECT_EQ(w.rules->_mainRulesPointLabels[0].Label->text(), "5");
    EXPECT_EQ(w.rules->_mainRulesPointLabels[1].Label->text(), "0") << "a counter the state lacks";
    // Missions leave nothing out; the hidden rule and the repeated counter (row 4) are not listed.
    EXPECT_EQ(w.Shown(), (std::vector<std::string>{"Chapter 1 5", "Crafted 2"}));
    EXPECT_TRUE(w.log.Contains(LogLevel::Error, "rule 4 of personal_tournaments_rules repeats counter CompletedMissionsChapterOne"));
    // The same tournament again: nothing is rebuilt, even with other coefficients.
    state.TournamentRules.Set(Counter::CompletedMissionsChapterOne, 9);
    // The data id is still 1, so the call returns with the old rows and the coefficient 9 set
    // above does not reach the label, which keeps 5.
    w.rules->SetupRules(state);
    EXPECT_EQ(w.rules->_mainRulesPointLabels[0].Label->text(), "5");
    // Another one: a forge tournament leaves its crafting counters out.
    PersonalTournamentState forge = Rules({{27, 2}});
    // Rules gives every state id 1, which the dialog would take for the tournament already built;
    // a different id forces the rebuild.
    forge.TournamentDataId = 2;
    w.rules->SetupRules(forge);
    EXPECT_TRUE(w.rules->_tableObjects[1].Object->activeSelf());
    EXPECT_TRUE(w.Shown().empty()) << "tournament 2 has no rule rows";
    // The two rows made for tournament 1 stay in the list but are inactive, which is why Shown is
    // empty while the pool still holds 2.
    EXPECT_EQ(w.rules->OtherRules().size(), 2u) << "the pool only grows";
}

TEST(HeroPathRulesDialog, TheDataCheckRefusesASecondShownRowOfOneCounter) {
    korv::testing::FillRows<PersonalTournamentsRulesDB>(std::vector{Rule(1, 119, 5), Rule(2, 119, 2, false)});
    EXPECT_NO_THROW(PersonalTournamentsRulesDB::Instance().Validate()) << "a hidden repeat breaks nothing";
    korv::testing::FillRows<PersonalTournamentsRulesDB>(std::vector{Rule(1, 119, 5), Rule(3, 119, 2)});
    // Caught by hand instead of with EXPECT_THROW because the text matters too: it must name the
    // table, the id of the second row and the counter.
    try {
        PersonalTournamentsRulesDB::Instance().Validate();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("personal_tournaments_rules: row id=3: counter CompletedMissionsChapterOne"),
                  std::string::npos)
            << e.what();
    }
    // This test has no world whose destructor could tidy up, and the table is a singleton, so the
    // repeated rows are removed here.
    PersonalTournamentsRulesDB::Instance().Clear();
}

TEST(HeroPathBuyPointsDialog, ShowsThePointsOfItsProductWithEscapesMadeAndStaysClosedWithoutIt) {
    HeroPathWorld w;
    // Traced through: backslash n becomes a line break, a double backslash becomes one backslash
    // and leaves the n after it a plain letter, and the unknown pair backslash q stays as it is.
    EXPECT_EQ(HeroPathBuyPointsDialog::Unescape(R"(a\nb\\n\q)"), "a\nb\\n\\q");
    engine::GameObject* root = w.Ui("BuyPoints", w.canvas);
    root->SetActive(false);
    auto* dialog = root->AddComponent<HeroPathBuyPointsDialog>();
    dialog->_rewardText = w.Label("Text", root);
    GameParameters::personalTournamentsPointsInappId = 344;
    // The parameter names product 344 but no such row exists yet, so Show must leave the dialog
    // closed and uninitialized instead of opening it without a price or points.
    dialog->Show();
    EXPECT_FALSE(root->activeSelf()) << "no product 344";
    EXPECT_FALSE(dialog->IsInitialized());
    // The stored text holds a backslash and an n as two characters; Show has to turn them into a
    // real line break.
    korv::LocalizationStore::SetCurrent("English", {{"hero_path_points_buy_text", "{0} points\\nfor {1}"}});
    InappData product;
    product.id = 344;
    product.productId = "com.korvane.hero_path_points";
    // The points are found in two steps: in-app row 344 names reward group 7710, and the item of
    // that group with the tournament points type carries the value 100.
    product.rewardId = 7710;
    korv::testing::FillRows<InappsDB>(std::vector{product});
    KorvaneServer::GameData::RewardItemData points;
    points.id = 7710;
    points.rewardId = 7710;
    points.type = KorvaneServer::GameData::RewardType::PersonalTournamentPoints;
    points.value = 100;
    korv::testing::FillRows<KorvaneServer::GameData::RewardsDB>(std::vector{points});
    dialog->Show();
    // The tables are emptied before the checks, so the text and the count of 100 must come from
    // what the dialog kept when it was shown. The base world does not clear these two tables.
    InappsDB::Instance().Clear();
    KorvaneServer::GameData::RewardsDB::Instance().Clear();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(dialog->IsInitialized());
    // In this test the second placeholder is filled with an empty string, so the text ends right
    // after "for ".
    EXPECT_EQ(dialog->_rewardText->text(), "100 points\nfor ");
    EXPECT_EQ(dialog->PointsCount(), 100);
}

}  // namespace
