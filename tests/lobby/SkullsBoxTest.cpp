// A skulls-mode box: its row, its state objects, its name and its click.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/economy/SkullsBoxesDB.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyTestWorld.h"
#include "lobby/SkullsBoxUI.h"
#include "shell/ClientTypes.h"
#include "support/TableFiles.h"

namespace korvane_skulls_box_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::SkullsBoxUI;
using KorvaneServer::GameData::SkullsBoxData;
using KorvaneServer::GameData::SkullsBoxesDB;
using State = SkullsBoxUI::SkullBoxState;

// Sets up a skulls box from a table row, steps it through its states and sends it a click, which
// ends in this log as the box's index. MakeBox wires the label and state objects, Init joins the
// box to its row and listener, and SetState picks the one object to show.
struct ClickLog : SkullsBoxUI::IListener {
    std::vector<int32_t> clicks;
    void OnSkullsBoxClick(int32_t boxIndex) override { clicks.push_back(boxIndex); }
};

SkullsBoxUI* MakeBox(engine::World& world, const std::string& name) {
    engine::GameObject* o = world.CreateGameObject(name);
    auto* box = o->AddComponent<SkullsBoxUI>();
    box->_skullsCountLabel = lobby_test::Child(world, o, "Skulls")->AddComponent<engine::Text>();
    // The order must follow the values of SkullBoxState, because the test matches the object at
    // position i with the state whose number is i.
    for (const char* state : {"NotAvailable", "Available", "Opened"})
        box->_states.emplace_back(lobby_test::Child(world, o, state));
    return box;
}

TEST(SkullsBoxUI, ABoxShowsItsRowAndOnlyItsStateAndTellsItsListener) {
    korv::testing::ClearedTables cleared{&SkullsBoxesDB::Instance()};
    SkullsBoxesDB::Instance().AddItem(korv::testing::RowOf<SkullsBoxData>(
        {{"id", 2}, {"skulls", 30}, {"reward_id", 7}, {"inapp_id", 5}, {"fake_reward_id", 8}}));
    shell_test::ShellWorld shell;
    RegisterClientTypes();
    ClickLog listener;
    SkullsBoxUI* box = MakeBox(shell.world, "Box2");
    EXPECT_EQ(box->GetState(), State::Count) << "no state before the first arrives";
    box->Init(2, &listener);
    EXPECT_EQ(box->_skullsCountLabel->text(), "30");
    EXPECT_EQ(box->GetSkullsCount(), 30);
    EXPECT_EQ(box->GetRewardId(), 7);
    EXPECT_EQ(box->GetProduct(), 5);
    EXPECT_EQ(box->GetFakeRewardId(), 8);
    // The name is the index plus one as a Roman numeral, so box 2 is "III".
    EXPECT_EQ(box->GetBoxName(), "III");

    // One box goes through all three states, so each step also proves that the object of the
    // previous state was switched off.
    for (State state : {State::Available, State::Opened, State::NotAvailable}) {
        box->SetState(state);
        for (size_t i = 0; i < box->_states.size(); ++i)
            EXPECT_EQ(box->_states[i]->activeSelf(), static_cast<int32_t>(i) == static_cast<int32_t>(state)) << i;
        EXPECT_EQ(box->IsLocked(), state == State::NotAvailable);
    }
    // The click is sent by the method's name as text, so renaming OnButtonClick means changing
    // this string too.
    box->gameObject()->SendMessage("OnButtonClick", {});
    EXPECT_EQ(listener.clicks, std::vector<int32_t>{2});

    // A box without its row keeps an empty record and tells nobody.
    SkullsBoxUI* missing = MakeBox(shell.world, "Box5");
    missing->Init(5, &listener);
    missing->OnButtonClick();
    // The single click is still the one from box 2.
    EXPECT_EQ(listener.clicks.size(), 1u);
    EXPECT_EQ(missing->GetSkullsCount(), 0);
    // The empty record counts as index 0, so the name is "I" and not the "VI" that 5 would give.
    EXPECT_EQ(missing->GetBoxName(), "I");
}

}  // namespace korvane_skulls_box_test
