// Objective texts of a mission script and the order of its challenges.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/LocalizationStore.h"
#include "rules/mission/LocalizationUtilsQuests.h"
#include "rules/mission/UtilitesMission.h"
#include "tests/rules/mission/MissionBoard.h"

namespace {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::ChallengeStatus;

class UtilitesMissionTest : public korv::testing::MissionBoard {
protected:
    void SetUp() override {
        MissionBoard::SetUp();
        // The store is static, so TearDown has to reset it. The texts cover a global parameter, a
        // condition parameter, unknown placeholders and two wrapped values in one line.
        korv::LocalizationStore::SetCurrent("English", {{"kills", "&({global_kills}) of {quest_condition_param1}"},
                                                        {"plain", "Reach {where} {quest_condition_param7}"},
                                                        {"two", "&({global_a}) &({global_b})"},
                                                        {"objective_win", "Win!"}});
    }
    void TearDown() override { korv::LocalizationStore::ResetForTests(); }
    // What makes a challenge a victory quest is its WinMission effect; there is no flag for it.
    QuestEvent& Challenge(const std::string& name, int32_t id, bool victory) {
        QuestEvent& event = Add(name);
        event.challengeId = id;
        if (victory) Eff(event, ET::WinMission);
        return event;
    }
};

TEST_F(UtilitesMissionTest, ConditionTexts) {
    script->AddGlobalParameter("kills", 4);
    script->AddGlobalParameter("a", 1);
    script->AddGlobalParameter("b", 2);
    QuestEvent& event = Add("goal");
    // Parameter 1 is the goal of 6 and parameter 2 the 3 reached so far. Without a text id the
    // default text shows them as 3/6.
    QuestCondition& kills = Cond(event, CT::KillUnitWithQuestObjectId, {{1, 6}, {2, 3}});
    EXPECT_EQ(LocalizationUtilsQuests::LocalizeQuestCondition(kills, script), "Abyss Brinewarden killed: 3/6");
    kills.SetTextId("kills");
    EXPECT_EQ(LocalizationUtilsQuests::LocalizeQuestCondition(kills, script), "4 of 6");
    // Without a script the global parameter cannot be looked up, so its bare name is left in the
    // text, while the condition's own parameter is still filled in.
    EXPECT_EQ(LocalizationUtilsQuests::LocalizeQuestCondition(kills, nullptr), "global_kills of 6");
    kills.SetTextId("plain");
    // Placeholders that nothing can fill lose their braces and keep their names.
    EXPECT_EQ(LocalizationUtilsQuests::LocalizeQuestCondition(kills, script), "Reach where quest_condition_param7");
    kills.SetTextId("two");  // only the first "&(" is unwrapped
    EXPECT_EQ(LocalizationUtilsQuests::LocalizeQuestCondition(kills, script), "1 (2)");
    kills.SetTextId("missing");
    // A key without an entry in the store comes back as its own text.
    EXPECT_EQ(LocalizationUtilsQuests::LocalizeQuestCondition(kills, script), "missing");
}

TEST_F(UtilitesMissionTest, ObjectiveTexts) {
    EXPECT_EQ(UtilitesMission::CreateObjectivesText(*script, true, false), "");
    EXPECT_EQ(UtilitesMission::CreateInMissionObjectiveText(nullptr, script), "");
    QuestEvent& hidden = Add("hidden");
    // An event that has a text but is neither shown as an objective nor a victory quest is left
    // out of the texts below.
    hidden.SetTextId("hidden_text");
    QuestEvent& shown = Add("shown");
    shown.isShowAsObjective = true;
    shown.SetTextId("shown_text");
    // This condition has no text id and is skipped when the texts are taken from the conditions,
    // so the result further down is "2 of 6" alone.
    Cond(shown, CT::NewTurn);
    Cond(shown, CT::KillUnitWithQuestObjectId, {{1, 6}}).SetTextId("kills");
    QuestEvent& win = Add("win");
    Eff(win, ET::WinMission);
    win.SetTextId("objective_win");
    script->AddGlobalParameter("kills", 2);

    EXPECT_EQ(UtilitesMission::CreateObjectivesText(*script, false, false), "shown_text");
    EXPECT_EQ(UtilitesMission::CreateObjectivesText(*script, false, true), "2 of 6");
    // The first flag picks the victory quest. The result is the text id itself and not the stored
    // "Win!", so localizing it is left to the caller.
    EXPECT_EQ(UtilitesMission::CreateObjectivesText(*script, true, false), "objective_win");
    EXPECT_EQ(UtilitesMission::CreateObjectivesText(*script, true, true), "");  // no condition with a key
    EXPECT_EQ(UtilitesMission::CreateMissionObjectiveForMissionInfo(*script), "shown_text");  // not an arena
    shown.isReusable = true;
    shown._isComplete = true;
    // A completed objective leaves the text even when its event is reusable.
    EXPECT_EQ(UtilitesMission::CreateObjectivesText(*script, false, false), "");
}

// Completed challenges move to the front and the others keep the script's order. With the flag off
// the victory quest leads regardless of completion; with it on it leads only once the script has
// it as complete, and then it stands before other completed ones, as in victory, b, a.
TEST_F(UtilitesMissionTest, ChallengeOrder) {
    Add("no challenge");
    Challenge("a", 11, false);
    QuestEvent& victory = Challenge("victory", 12, true);
    Challenge("b", 13, false);
    AccountData account;
    // The account is captured by reference, so each call sees the completions added since the last
    // one.
    auto names = [&](bool checkIsComplete) {
        std::vector<std::string> out;
        for (const auto* event : UtilitesMission::GrabQuestEventsWithChallenges(*script, account, checkIsComplete))
            out.push_back(event->name);
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(true), (Names{"a", "victory", "b"}));  // no completed victory quest to move
    EXPECT_EQ(names(false), (Names{"victory", "a", "b"}));
    account.completedChallengesData.emplace_back(13, ChallengeStatus::Manually, 0);
    EXPECT_EQ(names(true), (Names{"b", "a", "victory"}));
    // The account never counts a victory quest as completed; the script's own completion moves it.
    account.completedChallengesData.emplace_back(12, ChallengeStatus::Manually, 0);
    EXPECT_EQ(names(true), (Names{"b", "a", "victory"}));
    victory._isComplete = true;
    EXPECT_EQ(names(true), (Names{"victory", "b", "a"}));
}

}  // namespace
