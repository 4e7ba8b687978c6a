// The mission set-up screen: armours and their decks, the mates chosen for a
// mission, the play checks, and the start request with its reply.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Clock.h"
#include "core/Preferences.h"
#include "data/serialization/Serializer.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "lobby/MissionButtonUI.h"
#include "lobby/MissionConfigScreenUI.h"
#include "lobby/MissionsMapWithDescriptionScreenUI.h"
#include "lobby/RosterSelectMateCell.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/operations/StartGameRequest.h"
#include "protocol/messages/responses/StartGameResponse.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyControllers.h"
#include "shell/ShellWorld.h"
#include "support/OnlineSession.h"
#include "support/TableFixtures.h"
#include "ui/DialogsTestSupport.h"
#include "ui/MessageBox.h"

namespace korvane_mission_config_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameData::MissionsDB;
using Armor = AccountData::ArmorType;
using Unit = AccountData::PlayerUnits;

// A small full size lets the cases sit below, at and above it with 1, 4 and 5 cards.
constexpr int32_t kFullDeck = 4;
// The two ids only have to differ from each other; Complete() enters them in the account as
// finished challenges.
constexpr int32_t kFirstLimit = 901, kSecondLimit = 902;

// With a null parent the object stays at the root of the world, which is how the screen, the lobby
// and the cell template are made.
engine::GameObject* Child(engine::World& w, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = w.CreateGameObject(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    return o;
}

// The rules read from the game parameters here, put back afterwards.
struct DeckLimits {
    // Member initializers run before the constructor body, so these hold the values from before
    // the test; setting the parameters any earlier would lose them.
    int32_t maxDeck = GameParameters::maxDeckSize, first = GameParameters::deckLimitRewardFirstChallenge,
            second = GameParameters::deckLimitRewardSecondChallenge;
    DeckLimits() {
        GameParameters::maxDeckSize = kFullDeck;
        GameParameters::deckLimitRewardFirstChallenge = kFirstLimit;
        GameParameters::deckLimitRewardSecondChallenge = kSecondLimit;
    }
    ~DeckLimits() {
        GameParameters::maxDeckSize = maxDeck;
        GameParameters::deckLimitRewardFirstChallenge = first;
        GameParameters::deckLimitRewardSecondChallenge = second;
    }
};

// A server clock at a fixed time (mates whose rest ended at 0 are rested).
struct FixedServerTime {
    // Read before the constructor body moves the clock. At 1,000,000 ms a rest that ended at 0 is
    // over, while one ending at INT64_MAX is not.
    int64_t before = korv::Clock::ServerTimeMillis();
    FixedServerTime() { korv::Clock::SetServerTimeMillis(1'000'000); }
    ~FixedServerTime() { korv::Clock::SetServerTimeMillis(before); }
};

// Members are built in the order they are declared and destroyed in reverse. The account is
// therefore bound before the provider takes its address, and each scoped override is undone before
// the object it refers to goes away. Keep that order when adding a member.
struct ConfigWorld {
    FixedServerTime serverTime;
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    // The value is of no interest: as a member initializer, the lambda makes the registration run
    // after the shell is built and before the members below.
    bool registered = [] {
        RegisterClientTypes();
        return true;
    }();
    korv::testing::ClearedTables cleared{&MissionsDB::Instance()};
    DeckLimits limits;
    AccountData own;
    // Refers to the account passed in, or to own when there is none. Helpers must write through
    // this reference, because own is not the session's account when an external one is given.
    AccountData& account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    RecordingLobbyControllers controllers;
    ScopedLobbyControllers scopedControllers{controllers};
    ui_test::RegisteredDialogs dialogs{w};
    MissionConfigScreenUI* screen = nullptr;
    RosterUI* roster = nullptr;
    Frame* frame = nullptr;
    engine::GameObject* cellTemplate = nullptr;

    // The screen works on the account given (the session's), else on its own.
    explicit ConfigWorld(AccountData* external = nullptr) : account(external ? *external : own) {
        // Every mate gets level 1 and a finished rest, but none is unlocked by this; only an entry
        // in extraMates does that.
        account.matesData.assign(AccountData::MATES_COUNT, AccountData::MateConfig(1, 0));
        // Every test thus starts with one unlocked armour and a full deck, which the screen can
        // fall back on.
        UnlockArmor(Armor::PowerArmor, 1, kFullDeck);
    }

    // The armour with one deck of that many cards, current.
    void UnlockArmor(Armor armor, int32_t deckId, int32_t cards) {
        // The single card entry has an id made from the deck id and the number of copies: deck 7
        // with 4 cards holds {107, 4}. With 0 cards the deck exists but stays empty.
        AccountData::AccountDeck& deck = account.AddNewDeck(armor, deckId, "deck");
        if (cards > 0) deck.cards.push_back({100 + deckId, cards});
        account.currentDecks[static_cast<size_t>(armor)] = deckId;
    }
    // Takes a zero-based index, while the slots, the preferences and the roster use index + 1.
    // UnlockMate(2, 5) therefore shows up as mate 3 in Slots().
    void UnlockMate(int32_t mateIndex, int32_t level) {
        account.extraMates.push_back(mateIndex);
        account.matesData[static_cast<size_t>(mateIndex)].level = level;
    }
    void Complete(int32_t challenge) { account.completedChallengesData.push_back({challenge, {}, 0}); }
    // Missions without a row here can still be opened; some tests use id 0 or 9 that way when only
    // decks or armours matter. A non-zero forcedMate goes together with noMates in these tests.
    void AddMission(int32_t id, int32_t type, int32_t cost, bool noMates = false, int32_t forcedMate = 0) {
        MissionsDB::Instance().AddItem(korv::testing::RowOf<MissionData>(
            {{"id", id}, {"mission_type", type}, {"energy_cost", cost}, {"no_mates", noMates},
             {"forced_mate_id", forcedMate}, {"scene_name", "Level" + std::to_string(id)}}));
    }

    // The screen with its frame, hero camera, four armour buttons (each with its "Disable" mark),
    // the roster with 14 cells and two slots, the block panels and the forced-mate stage.
    void Build(const std::vector<MissionArmorRestrictions>& restrictions = {}) {
        engine::GameObject* root = Child(w, nullptr, "MissionConfigScreen");
        // The root stays off until Open() shows it. Showing runs the activation, which needs the
        // fields filled in below.
        root->SetActive(false);
        screen = root->AddComponent<MissionConfigScreenUI>();
        screen->_missionArmorRestrictions = restrictions;
        frame = MakeFrame(root);
        screen->_windowFrame = frame;
        screen->_heroCamera = Child(w, root, "HeroCamera")->AddComponent<engine::Camera>();
        screen->_modelsAnchor = Child(w, root, "Models")->transform();
        // The position in _armorButtons is the armour number, so the tests find Juggernaut at 1
        // and Scout at 2.
        for (int32_t i = 0; i < AccountData::ARMORS_COUNT; ++i) {
            engine::GameObject* button = Child(w, root, "Armor" + std::to_string(i));
            button->AddComponent<engine::Button>();
            auto* armorButton = button->AddComponent<ArmorClassButtonUI>();
            // This must remain the button's last child, because the deck test reaches the mark
            // through children().back().
            Child(w, button, MissionConfigScreenUI::disableName)->SetActive(false);
            screen->_armorButtons.emplace_back(armorButton);
        }
        screen->_playLabel = Child(w, root, "PlayLabel")->AddComponent<engine::Text>();
        screen->_playerName = Child(w, root, "PlayerName")->AddComponent<engine::Text>();
        screen->_loadingScreen = Child(w, root, "Loading");
        screen->_loadingScreen->SetActive(false);
        screen->_armorBlockPanel = Child(w, root, "ArmorBlock");
        screen->_matesBlockPanel = Child(w, root, "MatesBlock");
        engine::Button* proceed = Child(w, root, "Continue")->AddComponent<engine::Button>();
        screen->_noRosterContinueButton = proceed;
        screen->_forcedMateHelper = Child(w, root, "ForcedStage")->AddComponent<RosterMateHelperUI>();
        engine::GameObject* rosterObject = Child(w, root, "Roster");
        roster = rosterObject->AddComponent<RosterUI>();
        cellTemplate = Child(w, nullptr, "CellTemplate");
        // Switched off and kept outside the roster, so the template itself is never counted or
        // shown as one of its cells.
        cellTemplate->SetActive(false);
        roster->_cellPrefab = cellTemplate->AddComponent<RosterSelectMateCell>();
        roster->_cellContainer = Child(w, rosterObject, "Cells")->transform();
        screen->_roster = roster;
    }
    // The right button is the one a mission without mates hides. The canvas group's interactable
    // flag is how the start tests see whether input is blocked.
    Frame* MakeFrame(engine::GameObject* root) {
        engine::GameObject* o = Child(w, root, "Frame");
        auto* f = o->AddComponent<Frame>();
        f->_leftButton = Child(w, o, "Back")->AddComponent<engine::Button>();
        f->_rightButton = Child(w, o, "Play")->AddComponent<engine::Button>();
        f->_canvasGroup = o->AddComponent<engine::CanvasGroup>();
        return f;
    }
    // The lobby controller (not started), whose dialogs the screen opens.
    void AddLobby() {
        engine::GameObject* root = Child(w, nullptr, "LobbyUI");
        root->SetActive(false);
        // The component is disabled while its root is still off. Switching the root on then makes
        // the controller available for dialogs without starting it.
        root->AddComponent<korv::client::LobbyUI>()->SetEnabled(false);
        root->SetActive(true);
    }
    // Sets the screen up for the mission and shows it, as the lobby does (showing it activates it);
    // a shown screen is left first.
    void Open(int32_t missionId) {
        // The order matters: a shown screen is left before it gets a new mission, and Setup comes
        // before SetActive(true) because the activation works on the mission already set.
        if (screen->gameObject()->activeSelf()) screen->Deactivate();
        screen->CheckPrepared();
        screen->Setup(missionId);
        screen->gameObject()->SetActive(true);
    }
    // Two ids in slot order, with 0 for an empty slot.
    std::vector<int32_t> Slots() const { return roster->SelectedMateIds(); }
    // An empty string means that no box is open, so one comparison covers both a message and its
    // absence. The texts appear as their keys, which the tests compare directly.
    std::string Shown() const {
        return MessageBox::IsShowing() ? MessageBox::Instance()->_textLabel->text() : std::string();
    }
};

// Before either limit challenge is done, any deck plays, even an empty one. After one of them, the
// deck must hold exactly the full number of cards.
TEST(MissionConfigScreenUI, DecksArePlayableUntilALimitIsReachedThenOnlyFullOnes) {
    struct Case {
        int32_t cards;
        std::vector<int32_t> done;
        bool playable;
    };
    // Traced with a full size of 4: one card passes while nothing is done and fails after
    // challenge 901 or 902. Five cards fail after 902 too, so "full" means equal to the limit and
    // not at least the limit.
    const std::vector<Case> cases = {
        {0, {}, true},  {1, {}, true},           {kFullDeck, {}, true},           {1, {kFirstLimit}, false},
        {1, {kSecondLimit}, false}, {kFullDeck, {kFirstLimit}, true}, {kFullDeck + 1, {kSecondLimit}, false},
    };
    for (const Case& c : cases) {
        ConfigWorld world;
        world.UnlockArmor(Armor::Scout, 7, c.cards);
        for (int32_t challenge : c.done) world.Complete(challenge);
        world.Build();
        world.Open(0);
        EXPECT_EQ(world.screen->IsDeckPlayable(7), c.playable) << c.cards << " cards, " << c.done.size() << " done";
        // Scout is armour 2. Its mark must be the exact opposite of IsDeckPlayable, so the button
        // and the play check cannot disagree.
        engine::GameObject* mark = world.screen->_armorButtons[2]->transform()->children().back()->gameObject();
        EXPECT_EQ(mark->activeSelf(), !c.playable) << c.cards;
    }
}

// Covers a deck with too few cards and an unlocked armour that has no deck. Both must end in the
// same dialog, before any request is made.
TEST(MissionConfigScreenUI, PlayWithAnIncompleteOrMissingDeckOpensTheDeckDialogAndSendsNothing) {
    for (const bool hasDeck : {true, false}) {
        ConfigWorld world;
        // Without a finished limit challenge the one-card deck would be playable and no dialog
        // would open.
        world.Complete(kFirstLimit);
        // Armour 1 is Juggernaut; the screen selects it because it is unlocked in both cases.
        world.preferences.SetInt(MissionConfigScreenUI::LAST_DECK_KEY, 1);
        if (hasDeck)
            world.UnlockArmor(Armor::Juggernaut, 5, 1);
        else
            world.account.customDecks[Armor::Juggernaut];  // unlocked, no deck at all
        world.AddMission(1, 1, 0);
        world.AddLobby();
        world.Build();
        world.Open(1);
        ASSERT_EQ(world.screen->SelectedArmor(), Armor::Juggernaut);
        world.screen->OnPlayClick();
        EXPECT_EQ(world.Shown(), "popup_not_complete_deck") << hasDeck;
        EXPECT_EQ(world.preferences.GetInt(MissionConfigScreenUI::LAST_DECK_KEY, -5), 1) << "nothing stored";
        // A start uses up the chosen wave, and a later one sends -1, as the start tests below
        // show. A wave still at 0 means that no start went out.
        EXPECT_EQ(world.screen->SelectedWave(), 0) << "nothing sent";
    }
}

// The remembered number 2 stands for Scout. While Scout is locked, the screen falls back to
// PowerArmor, the one armour each world starts with, and it writes the result to the account as
// well.
TEST(MissionConfigScreenUI, TheRememberedArmorIsTakenOnlyWhenUnlocked) {
    for (const bool unlocked : {false, true}) {
        ConfigWorld world;
        if (unlocked) world.UnlockArmor(Armor::Scout, 3, kFullDeck);
        world.preferences.SetInt(MissionConfigScreenUI::LAST_DECK_KEY, 2);
        world.Build();
        world.Open(0);
        EXPECT_EQ(world.screen->SelectedArmor(), unlocked ? Armor::Scout : Armor::PowerArmor);
        EXPECT_EQ(world.account.selectedArmor, world.screen->SelectedArmor());
        EXPECT_TRUE(world.screen->_armorButtons[unlocked ? 2 : 0]->IsHighlight());
    }
}

// Follows the selection through three missions on one screen, so each Open starts from the armour
// the one before left behind.
TEST(MissionConfigScreenUI, ARestrictionWithoutTheSelectedArmorSwitchesToItsFirstArmor) {
    ConfigWorld world;
    world.UnlockArmor(Armor::Juggernaut, 4, kFullDeck);
    world.AddMission(7, 1, 3);
    world.AddMission(8, 1, 3);
    world.Build({{7, {Armor::Juggernaut}}, {8, {Armor::PowerArmor, Armor::Juggernaut}}});
    EXPECT_EQ(world.screen->GetArmorForMission(7), std::vector<Armor>{Armor::Juggernaut});
    // Mission 9 has no restriction entry and so allows all four armours, in armour order. The list
    // says what the mission permits, not what the player owns: Scout and Skyleader are locked
    // here.
    EXPECT_EQ(world.screen->GetArmorForMission(9),
              (std::vector<Armor>{Armor::PowerArmor, Armor::Juggernaut, Armor::Scout, Armor::Skyleader}));
    world.Open(7);
    // PowerArmor was selected, since nothing was remembered. It is not in mission 7's list, so the
    // list's first entry replaces it.
    EXPECT_EQ(world.screen->SelectedArmor(), Armor::Juggernaut);
    EXPECT_TRUE(world.screen->_armorBlockPanel->activeSelf());
    EXPECT_TRUE(world.screen->_armorButtons[1]->IsHighlight());
    // PowerArmor comes first in mission 8's list, yet Juggernaut stays: the first entry is taken
    // only when the current armour is not allowed.
    world.Open(8);  // the armour in the list stays
    EXPECT_EQ(world.screen->SelectedArmor(), Armor::Juggernaut);
    world.Open(9);
    // The panel was shown for mission 7, so this also proves that an unrestricted mission takes it
    // away again.
    EXPECT_FALSE(world.screen->_armorBlockPanel->activeSelf());
}

// Opens a mission without mates and then a normal one on the same screen, so each change made for
// the first must also be undone for the second.
TEST(MissionConfigScreenUI, AMissionWithoutMatesForbidsThemAndWidensTheHero) {
    ConfigWorld world;
    world.UnlockMate(2, 5);
    world.AddMission(3, 1, 0, true);
    world.AddMission(4, 1, 0);
    world.Build();
    world.Open(3);
    // A field of view of 26 instead of 35 is narrower, which makes the hero larger in the picture.
    EXPECT_FLOAT_EQ(world.screen->_heroCamera->fieldOfView, 26);
    EXPECT_TRUE(world.screen->IsHeroBigCamera());
    // The separate Continue button takes the place of the frame's right button, which is hidden
    // for such a mission.
    EXPECT_TRUE(world.screen->_noRosterContinueButton->gameObject()->activeSelf());
    EXPECT_FALSE(world.frame->RightButton()->gameObject()->activeSelf());
    EXPECT_TRUE(world.screen->_matesBlockPanel->activeSelf());
    EXPECT_EQ(world.roster->ForcedMate(), RosterUI::MATE_FORBIDDEN);
    EXPECT_EQ(world.Slots(), (std::vector<int32_t>{0, 0}));
    // The fallback 77 comes back only when the key is absent, so this shows that the empty slots
    // did not overwrite a remembered choice.
    EXPECT_EQ(world.preferences.GetInt("last_id_mate_1", 77), 77) << "no choice made";
    world.Open(4);
    EXPECT_FLOAT_EQ(world.screen->_heroCamera->fieldOfView, 35);
    EXPECT_FALSE(world.screen->_noRosterContinueButton->gameObject()->activeSelf());
    EXPECT_FALSE(world.screen->_matesBlockPanel->activeSelf());
    // Mate index 2 is the only one unlocked, so id 3 fills the first slot and the second stays
    // empty.
    EXPECT_EQ(world.Slots(), (std::vector<int32_t>{3, 0}));
}

// The mission has both no_mates and a forced mate. The forced mate decides the camera and the
// stage, while the roster stays blocked and its slots empty although mate 5 is unlocked.
TEST(MissionConfigScreenUI, AForcedMateTakesNoChosenMates) {
    ConfigWorld world;
    world.UnlockMate(4, 2);
    world.AddMission(5, 1, 0, true, 9001);
    world.Build();
    world.Open(5);
    EXPECT_FLOAT_EQ(world.screen->_heroCamera->fieldOfView, 35) << "a forced mate keeps the normal view";
    EXPECT_TRUE(world.screen->_forcedMateHelper->gameObject()->activeSelf());
    // The roster holds the mission's forced id itself, where a mission that merely forbids mates
    // gives MATE_FORBIDDEN.
    EXPECT_EQ(world.roster->ForcedMate(), 9001);
    EXPECT_TRUE(world.screen->_matesBlockPanel->activeSelf());
    EXPECT_EQ(world.Slots(), (std::vector<int32_t>{0, 0}));
}

// A remembered mate is taken first if it is unlocked and rested. The slots left over go to the
// highest level, and to the higher index between equals.
TEST(MissionConfigScreenUI, TheChoiceTakesTheBestRestedMatesTheHigherIndexOnEqualLevels) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> mates;  // index, level
        std::vector<int32_t> resting;
        std::vector<int32_t> remembered;
        std::vector<int32_t> slots;
    };
    // With indices 1 and 6 both at level 3, the higher index gives id 7 and then id 2. Remembering
    // id 3 puts it first although its level is only 1. When id 3 is resting, its level 5 does not
    // help and the result is 7, 2, so 7 moves up from the second slot. Id 11 was never unlocked
    // and is passed over.
    const std::vector<Case> cases = {
        {"equal levels", {{1, 3}, {6, 3}, {2, 1}}, {}, {}, {7, 2}},
        {"remembered first", {{1, 3}, {6, 3}, {2, 1}}, {}, {3, 0}, {3, 7}},
        {"remembered but resting", {{1, 3}, {6, 3}, {2, 5}}, {2}, {3, 7}, {7, 2}},
        {"remembered but locked", {{1, 3}}, {}, {11, 0}, {2, 0}},
        {"nobody", {}, {}, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        ConfigWorld world;
        for (auto [index, level] : c.mates) world.UnlockMate(index, level);
        // The resting list holds indices, whereas the remembered list holds ids: index 2 and id 3
        // are the same mate.
        for (int32_t index : c.resting) world.account.matesData[static_cast<size_t>(index)].timeWhenRested = INT64_MAX;
        for (size_t s = 0; s < c.remembered.size(); ++s)
            world.preferences.SetInt("last_id_mate_" + std::to_string(s + 1), c.remembered[s]);
        world.AddMission(2, 1, 0);
        world.Build();
        world.Open(2);
        EXPECT_EQ(world.Slots(), c.slots) << c.name;
        // The choice is stored again after opening, with -1 for an empty slot. The fallback 0
        // matches neither an id nor -1, so a key that was never written fails the check.
        for (size_t s = 0; s < 2; ++s)
            EXPECT_EQ(world.preferences.GetInt("last_id_mate_" + std::to_string(s + 1), 0),
                      c.slots[s] != 0 ? c.slots[s] : -1)
                << c.name << " slot " << s + 1;
    }
}

// A mate can become unavailable after it was put in a slot, so play checks the mates again and
// does not rely on the choice made on opening.
TEST(MissionConfigScreenUI, PlayRefusesARestingOrLockedMate) {
    struct Case {
        bool resting, locked;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{{true, false, "dialog_text_mate_not_rested"},
                                           {false, true, "dialog_text_mate_not_unlocked"}}) {
        ConfigWorld world;
        world.UnlockMate(3, 2);
        world.AddMission(2, 1, 0);
        world.Build();
        world.Open(2);
        ASSERT_EQ(world.Slots(), (std::vector<int32_t>{4, 0}));
        // Changed only after Open(): a mate already resting or locked by then would not have been
        // chosen at all.
        if (c.resting) world.account.matesData[3].timeWhenRested = INT64_MAX;
        if (c.locked) world.account.extraMates.clear();
        world.screen->OnPlayClick();
        EXPECT_EQ(world.Shown(), c.message);
        // Reading back the fallback -5 shows that the armour is stored only once the mate checks
        // have passed.
        EXPECT_EQ(world.preferences.GetInt(MissionConfigScreenUI::LAST_DECK_KEY, -5), -5) << "nothing stored";
    }
    ConfigWorld strict;
    strict.AddMission(2, 1, 0);
    strict.Build();
    // Playing with empty slots is allowed unless this flag is cleared; the reply test below starts
    // missions without any mate.
    strict.screen->_allowNoneMate = false;
    strict.Open(2);
    strict.screen->OnPlayClick();
    EXPECT_EQ(strict.Shown(), "dialog_text_mate_should_selected");
}

// The cost is added only when it is above zero: 6 gives the key, a space and the signed 6, while 0
// leaves the key alone.
TEST(MissionConfigScreenUI, ThePlayLabelShowsTheEnergyCost) {
    ConfigWorld world;
    world.AddMission(2, 1, 6);
    world.AddMission(3127, 3, 0);
    world.Build();
    world.Open(2);
    EXPECT_EQ(world.screen->_playLabel->text(), "button_play \xC2\xAC" "6");
    world.Open(3127);
    EXPECT_EQ(world.screen->_playLabel->text(), "button_play");
}

// ---- the start over a scripted server ----

class MissionConfigStartNetTest : public korv::test::OnlineSessionTest {
protected:
    using Codes = KorvaneServer::Operations::OperationCodes;
    // The signed-in account lives in static state, which would otherwise carry over into the next
    // test.
    void TearDown() override { KorvaneServer::ServerRequest::ResetForTests(); }
    // Ownership passes to ServerRequest, so the returned pointer is valid only while that account
    // is held there. The world built on it then shares the account that the replies change.
    static AccountData* SignedIn() {
        KorvaneServer::ServerRequest::SetAccount(std::make_unique<AccountData>());
        return KorvaneServer::ServerRequest::account();
    }
    // The fields of a sent start.
    struct Start {
        int32_t missionId = 0;
        std::vector<Unit> selectedMates;
        Armor selectedArmor{};
        bool isPvp = false, isWaitForRealPlayer = false;
        int32_t currentWave = 0;
    };
    // Reads back everything the peer was sent, keeps the StartGame messages and decodes them in
    // sending order. The list covers all starts so far and is not emptied by reading, so the tests
    // compare its size.
    std::vector<Start> Starts() {
        std::vector<Start> starts;
        for (const korv::test::FakePeer::Sent& sent : Peer().Sends())
            if (sent.code == static_cast<uint8_t>(Codes::StartGame)) {
                KorvaneServer::Operations::StartGameRequest r;
                KorvaneServer::Utils::Serializer::FromData(sent.table, r);
                starts.push_back({r.missionId, r.selectedMates, r.selectedArmor, r.isPvp, r.isWaitForRealPlayer,
                                  r.currentWave});
            }
        return starts;
    }
    // Replies to the latest start, since the reply is matched by the request's uid. An empty error
    // means success. The closing frame lets the client handle the reply before the checks go on.
    void Answer(const std::optional<std::string>& error, int64_t nextEnergyCheck) {
        const auto uids = SentUids(static_cast<uint8_t>(Codes::StartGame));
        // A failed assertion here leaves only this helper, not the calling test, which then goes
        // on without a reply.
        ASSERT_FALSE(uids.empty());
        KorvaneServer::Operations::StartGameResponse answer;
        answer.requestUID = uids.back();
        answer.errorString = error;
        answer.nextEnergyCheckTime = nextEnergyCheck;
        Peer().Respond(static_cast<uint8_t>(Codes::StartGame), 0, *KorvaneServer::Utils::Serializer::ToData(answer));
        host.Frame();
    }
};

// Plays twice with no reply in between. The calls go straight to OnPlayClick, so the frame's
// blocked input does not hold the second back, and both requests can be compared.
TEST_F(MissionConfigStartNetTest, AStartSendsTheSquadAndAWaveOnlyOnce) {
    GoOnline();
    ConfigWorld world(SignedIn());
    world.UnlockArmor(Armor::Scout, 3, kFullDeck);
    world.UnlockMate(1, 4);
    world.UnlockMate(5, 2);
    world.preferences.SetInt(MissionConfigScreenUI::LAST_DECK_KEY, 2);
    world.AddMission(3127, 3, 0);
    world.Build();
    // Set before Open(), so the wave must survive the set-up of the mission.
    world.screen->SetSelectedWave(3);
    world.Open(3127);
    world.screen->OnPlayClick();
    world.screen->OnPlayClick();
    const auto starts = Starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].missionId, 3127);
    // Index 1 has level 4 and index 5 has level 2, so Mate2 is sent before Mate6: the order of the
    // slots is the order in the request.
    EXPECT_EQ(starts[0].selectedMates, (std::vector<Unit>{Unit::Mate2, Unit::Mate6}));
    EXPECT_EQ(starts[0].selectedArmor, Armor::Scout);
    EXPECT_FALSE(starts[0].isPvp);
    EXPECT_FALSE(starts[0].isWaitForRealPlayer);
    EXPECT_EQ(starts[0].currentWave, 3);
    // The first start used up wave 3, so the second carries -1 and not the same wave again.
    EXPECT_EQ(starts[1].currentWave, -1);
    EXPECT_EQ(world.preferences.GetInt(MissionConfigScreenUI::LAST_DECK_KEY, -5), 2);
}

// With no wave chosen the first request carries 0, which differs from the -1 of a later one. Mate
// index 1 is unlocked, yet the forced mission sends an empty squad.
TEST_F(MissionConfigStartNetTest, AFirstStartSendsWaveZeroAndAForcedMissionNoMates) {
    GoOnline();
    ConfigWorld world(SignedIn());
    world.UnlockMate(1, 4);
    world.AddMission(5, 1, 0, true, 9001);
    world.Build();
    world.Open(5);
    world.screen->OnPlayClick();
    const auto starts = Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(starts[0].selectedMates.empty());
    EXPECT_EQ(starts[0].currentWave, 0);
}

TEST_F(MissionConfigStartNetTest, TheReplySpendsEnergyByMissionTypeOrShowsItsError) {
    struct Case {
        int32_t type, cost;
        std::optional<std::string> error;
        int32_t energyAfter;
    };
    // Starting from 9 energy, type 1 with cost 5 leaves 4, and cost 12 stops at 0 instead of going
    // below. Type 3 pays as well, 9 - 2 = 7, but type 4 pays nothing. An error reply leaves the 9
    // untouched.
    const std::vector<Case> cases = {{1, 5, std::nullopt, 4}, {1, 12, std::nullopt, 0},  {3, 0, std::nullopt, 9},
                                     {3, 2, std::nullopt, 7}, {4, 5, std::nullopt, 9},   {1, 5, "error_busy", 9}};
    for (const Case& c : cases) {
        GoOnline();
        ConfigWorld world(SignedIn());
        // Energy is entry 2 of the cash list, the one compared after the reply.
        world.account.cash = {0, 0, 9, 0, 0};
        world.AddMission(6, c.type, c.cost);
        world.Build();
        world.Open(6);
        world.screen->OnPlayClick();
        EXPECT_FALSE(world.frame->_canvasGroup->interactable) << "no input while the start is asked for";
        // The start must have been sent even where the cost of 12 exceeds the 9 energy held,
        // because Answer needs a request to reply to.
        Answer(c.error, c.error ? -1 : 12345);
        EXPECT_EQ(world.account.cash[2], c.energyAfter) << c.type << " " << c.cost;
        EXPECT_EQ(world.screen->_loadingScreen->activeSelf(), !c.error);
        // Only an error gives the input back. After a success it stays blocked under the loading
        // screen.
        EXPECT_EQ(world.frame->_canvasGroup->interactable, c.error.has_value());
        EXPECT_EQ(world.Shown(), c.error.value_or(""));
        // The error reply carries -1 as its time, and that must not reach the account, whose value
        // stays at 0.
        EXPECT_EQ(world.account.nextFillEnergyTime, c.error ? 0 : 12345);
        // The fallback -1 stands for a key never written, so the time is recorded on success only.
        EXPECT_EQ(world.preferences.GetFloat(MissionConfigScreenUI::LAST_LOBBY_TIME_KEY, -1) >= 0, !c.error);
        KorvaneServer::ServerRequest::ResetForTests();
    }
}

// The campaign map's start: a mission without mates and with one armour starts at once in the early phase
// (the screen's remembered armour stored, the mission's armour sent, no mates); otherwise the set-up screen
// is set up for the mission.
TEST_F(MissionConfigStartNetTest, TheCampaignMapStartsQuicklyOrSetsTheScreenUp) {
    struct Case {
        bool noMates, pastDeckLimits;
        bool quick;
    };
    // Only the first case starts at once. The second allows mates, and the third has finished a
    // deck-limit challenge, so both need the set-up screen.
    for (const Case& c : std::vector<Case>{{true, false, true}, {false, false, false}, {true, true, false}}) {
        GoOnline();
        ConfigWorld world(SignedIn());
        world.account.cash = {0, 0, 9, 0, 0};
        world.UnlockArmor(Armor::Scout, 3, kFullDeck);
        if (c.pastDeckLimits) world.Complete(kFirstLimit);
        world.preferences.SetInt(MissionConfigScreenUI::LAST_DECK_KEY, 2);
        world.AddMission(1, 1, 5, c.noMates);
        // The mission allows Juggernaut alone, an armour this account has not unlocked, so it can
        // be told apart from the Scout the screen remembers.
        world.Build({{1, {Armor::Juggernaut}}});
        // The screen must read the stored 2 now, because the next line overwrites it with 0.
        // Finding 2 again after the start then proves that the screen's own armour was written
        // back.
        world.screen->CheckPrepared();
        world.preferences.SetInt(MissionConfigScreenUI::LAST_DECK_KEY, 0);
        auto* map = Child(world.w, nullptr, "Map")->AddComponent<MissionsMapWithDescriptionScreenUI>();
        map->_missionConfigScreen = world.screen->gameObject();
        map->Prepare();
        auto* button = Child(world.w, map->gameObject(), "Mission1")->AddComponent<MissionButtonUI>();
        button->_missionId = 1;
        // The first click picks the mission and the second confirms it; only the confirmation
        // starts it or sets the screen up.
        map->OnMissionClick(button);
        map->OnMissionSelectClick();
        const auto starts = Starts();
        ASSERT_EQ(starts.size(), c.quick ? 1u : 0u) << c.noMates << c.pastDeckLimits;
        EXPECT_EQ(map->IsMissionStarting(), c.quick);
        if (c.quick) {
            EXPECT_EQ(starts[0].missionId, 1);
            // The sent armour comes from the mission's list, while the preference checked below
            // keeps the player's own choice.
            EXPECT_EQ(starts[0].selectedArmor, Armor::Juggernaut);
            EXPECT_TRUE(starts[0].selectedMates.empty());
            EXPECT_EQ(world.preferences.GetInt(MissionConfigScreenUI::LAST_DECK_KEY, -5), 2) << "the screen's armour";
            // A further confirmation is ignored while a start is running, unlike repeated
            // OnPlayClick calls on the set-up screen.
            map->OnMissionSelectClick();
            EXPECT_EQ(Starts().size(), 1u) << "a start is under way";
        } else {
            // On the slow path nothing is sent, and the screen has merely been given the mission.
            EXPECT_EQ(world.screen->MissionId(), 1);
        }
        KorvaneServer::ServerRequest::ResetForTests();
    }
}

}  // namespace korvane_mission_config_test
