// The lobby screen base: hook order of a switch, re-selection, special
// messages, the frame's narrow widget, cash labels and help button.

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/DateTimeUtils.h"
#include "data/tables/GameParameters.h"
#include "engine/input/Screen.h"
#include "lobby/LobbyTestWorld.h"
#include "protocol/messages/responses/LobbySpecialMessagesResponse.h"

namespace switchable_screen_test {

using namespace lobby_test;
using KorvaneCommon::UI::Frame;
using KorvaneCommon::UI::SpecialMessage;
using KorvaneServer::Operations::LobbySpecialMessagesResponse;
using KorvaneServer::GameData::AccountData;
using Strings = std::vector<std::string>;

// 2026-12-29 12:00:00 UTC.
const int64_t kNowMillis = KorvaneServer::DateTimeUtils::MakeUTC(2026, 12, 29, 12, 0, 0).Milliseconds();

// Fixture that pins the time and the session account, so message end times and cash labels have
// known answers. The tests drive the lobby through its click handlers and end fades by hand, then
// compare the hooks recorded since the last TakeHooks.
class SwitchableScreenTest : public ::testing::Test {
protected:
    // Member initialisers run before this body, so serverBefore already holds the old server time
    // when it is overwritten here.
    SwitchableScreenTest() {
        korv::Clock::SetServerTimeMillis(kNowMillis);
        account.completedChallengesData.push_back({GameParameters::missionLockChallenge, {}, 0});
        // Five different amounts, so a label filled from the wrong slot can be told apart.
        account.cash = {100, 20, 5, 7, 3};
    }
    // Starts the lobby and lets it come to rest on its first screen.
    void StartAndRest(LobbyWorld& w) {
        w.Start();
        w.Frames(3);
        w.CompleteSwitch();
        // Drops the start-up hooks, so a test's first comparison holds only what the test itself
        // caused.
        w.TakeHooks();
    }
    // Hands the reply straight to the lobby's handler, without a request. The order of the
    // messages is kept, which matters when two share a screen and an argument.
    void GiveMessages(LobbyWorld& w, std::vector<LobbySpecialMessagesResponse::LobbySpecialMessage> messages) {
        auto reply = std::make_shared<LobbySpecialMessagesResponse>();
        for (auto& m : messages) reply->specialMessages.push_back(m);
        w.lobby->OnLateRecieveScreenSpecialMessagesResponse(reply);
    }
    // The default end is exactly one day after the fixture's time, so such a message is still
    // running. The text keys carry the id: message 7 has the text key "text_7", which the pop-up
    // test reads back from the label.
    static LobbySpecialMessagesResponse::LobbySpecialMessage Message(int32_t id, int32_t screen, int32_t argument = 0,
                                                                   const std::string& end = "2026-12-30 12:00:00") {
        LobbySpecialMessagesResponse::LobbySpecialMessage m;
        m.id = id;
        m.screenId = screen;
        m.argument = argument;
        m.endTime = end;
        m.headerTextKey = "header_" + std::to_string(id);
        m.messageTextKey = "text_" + std::to_string(id);
        return m;
    }

    // The server time is global and would leak into later tests. The members are still alive while
    // this body runs, so serverBefore can be read.
    ~SwitchableScreenTest() override { korv::Clock::SetServerTimeMillis(serverBefore); }

    // Must stay a member with an initialiser: read in the constructor's body after the set call,
    // it would save the test's own time.
    const int64_t serverBefore = korv::Clock::ServerTimeMillis();
    // The manual clock counts 10000 units to a millisecond, which puts it at the same moment as
    // the server time.
    korv::ManualClock clock{kNowMillis * 10000};
    korv::ScopedClock scopedClock{clock};
    AccountData account;
    // Holds a pointer to the account above, so a test's change to account is what the lobby reads.
    // The account has to be declared first to outlive it.
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scopedAccount{provider};
};

TEST_F(SwitchableScreenTest, ASwitchCallsTheHooksInTheirOrderAndPreparesEachScreenOnce) {
    LobbyWorld w;
    // StartAndRest is not used here because it would throw away the Prepare hooks checked next.
    w.Start();
    EXPECT_EQ(w.TakeHooks(), (Strings{"Prepare _MainLobbyScreen", "Prepare MissionsMap", "Prepare DeckEditor", "Prepare Craft"}))
        << "every screen under the container is prepared at start-up, in order";
    w.Frames(3);
    w.CompleteSwitch();
    w.TakeHooks();

    Frame* mainFrame = w.main->GetFrameInstance();
    Frame* deckFrame = w.deck->GetFrameInstance();
    EXPECT_TRUE(mainFrame->gameObject()->activeSelf());
    EXPECT_EQ(deckFrame->AnimationFinishedSubscribers(), 1u) << "prepared screens listen to their frame";

    // Runs only the first half of the switch: up to the covering fade, hooks reach the leaving
    // screen alone.
    w.lobby->OnDeckScreenClick();
    EXPECT_EQ(w.TakeHooks(), (Strings{"PreActivateScreen _MainLobbyScreen", "BeginDeactivation _MainLobbyScreen",
                                      "OnFadeOutStarted _MainLobbyScreen"}));
    EXPECT_FALSE(mainFrame->gameObject()->activeSelf()) << "the old frame hides while the fade comes in";
    EXPECT_TRUE(w.fade->gameObject()->activeSelf());
    EXPECT_EQ(w.lobby->CurrentScreen(), w.main) << "the current screen changes only once covered";

    // Called by hand in place of the fade's own animation. This is the point where the screens
    // swap, the old one being deactivated before the new one is enabled.
    w.fade->OnShowAnimationEnds();
    EXPECT_EQ(w.TakeHooks(), (Strings{"OnDeactivated _MainLobbyScreen", "OnEnable DeckEditor", "OnActivated DeckEditor"}));
    EXPECT_EQ(w.lobby->CurrentScreen(), w.deck);
    EXPECT_TRUE(w.deck->gameObject()->activeSelf());
    EXPECT_FALSE(deckFrame->gameObject()->activeSelf()) << "the frame waits for fast frames";
    w.Frames(3);
    EXPECT_TRUE(deckFrame->gameObject()->activeSelf()) << "activated after the background and fast frames";
    w.Uncovered();
    EXPECT_EQ(w.TakeHooks(), Strings{"OnFadeInFinished DeckEditor"});

    // A second listener beside the screen's own; one finish must reach it exactly once.
    int tweens = 0;
    deckFrame->AddOnAnimationFinished([&tweens] { ++tweens; });
    deckFrame->AnimationFinish();
    EXPECT_EQ(tweens, 1);

    w.lobby->GoToLobby();
    w.CompleteSwitch();
    // Only the Prepare entry is counted, since the way back records other hooks as well.
    const Strings back = w.TakeHooks();
    EXPECT_EQ(std::count(back.begin(), back.end(), "Prepare _MainLobbyScreen"), 0) << "Prepare never runs again";
    EXPECT_EQ(w.lobby->CurrentScreen(), w.main);
}

TEST_F(SwitchableScreenTest, ReSelectionAndARefusingScreenRunOnlyTheEnableHook) {
    LobbyWorld w;
    StartAndRest(w);
    // The main screen is already current, so this is a re-selection: it is enabled and activated
    // again without being asked or deactivated first.
    w.lobby->GoToLobby();
    EXPECT_EQ(w.TakeHooks(), (Strings{"OnEnable _MainLobbyScreen", "OnActivated _MainLobbyScreen"}));
    // The current screen is still asked through PreActivateScreen, but its refusal ends the switch
    // there and it is simply enabled again. The deck gets no hook.
    w.main->refuse = true;
    w.lobby->OnDeckScreenClick();
    EXPECT_EQ(w.TakeHooks(),
              (Strings{"PreActivateScreen _MainLobbyScreen", "OnEnable _MainLobbyScreen", "OnActivated _MainLobbyScreen"}));
    EXPECT_FALSE(w.fade->gameObject()->activeSelf()) << "no fade";
    EXPECT_EQ(w.lobby->NextScreen(), nullptr);
    EXPECT_EQ(w.lobby->PreviousScreenOf(w.deck), nullptr) << "nothing recorded";
}

TEST_F(SwitchableScreenTest, APopupMessageOpensOncePerIdAndASeenOneHoldsTheDialogQueueTillItHides) {
    LobbyWorld w(true);
    StartAndRest(w);
    SpecialMessage* mapWidget = w.map->GetFrameInstance()->GetSpecialMessage();
    // Screen id 6 is the missions map. The message is stored before the map opens, and showing the
    // map then picks it up.
    GiveMessages(w, {Message(7, 6)});
    w.lobby->OpenMissionsMapScreenNoReturn();
    w.CompleteSwitch();
    EXPECT_TRUE(mapWidget->gameObject()->activeSelf());
    EXPECT_EQ(mapWidget->_text->text(), "text_7");
    // The preference keeps the last shown id under the screen's type name. Changing that name or
    // the prefix would make seen messages open again.
    EXPECT_EQ(w.preferences.GetInt("special_message_shown_MISSION_MAP"), 7);
    mapWidget->Hide(true);
    // Enabling repeats the check: the stored id 7 equals the message's 7, so nothing opens.
    // Message 8 below differs from the stored 7 and does.
    w.map->OnEnable();
    EXPECT_FALSE(mapWidget->gameObject()->activeSelf()) << "a seen pop-up stays closed";
    GiveMessages(w, {Message(8, 6)});
    w.map->OnEnable();
    EXPECT_TRUE(mapWidget->gameObject()->activeSelf()) << "a new id opens it";
    EXPECT_EQ(w.preferences.GetInt("special_message_shown_MISSION_MAP"), 8);

    // On the main screen it goes through the dialog queue; a seen one holds it.
    w.preferences.SetInt("special_message_shown_MAIN_LOBBY", 9);
    // The stored id is already 9, so this message counts as seen before the main screen is ever
    // shown with it.
    GiveMessages(w, {Message(9, 1)});
    SpecialMessage* mainWidget = w.main->GetFrameInstance()->GetSpecialMessage();
    int hides = 0;
    mainWidget->AddOnDialogHide([&hides](KorvaneCommon::UI::IDialogWindow*) { ++hides; });
    w.lobby->GoToLobby();
    w.CompleteSwitch();
    auto* dialogs = KorvaneCommon::DialogsManager::Instance();
    EXPECT_FALSE(mainWidget->gameObject()->activeSelf());
    EXPECT_EQ(hides, 0) << "a seen pop-up raises no hide";
    EXPECT_EQ(dialogs->CurrentDialog(), mainWidget) << "and holds the queue";
    // The widget was never visible, yet hiding it is what releases the queue; until then no other
    // dialog could become current.
    mainWidget->Hide(true);
    EXPECT_FALSE(dialogs->HasCurrentDialog());
}

TEST_F(SwitchableScreenTest, MessagesKeepTheFirstOfAnArgumentSkipScreenZeroAndPassedOnesOnlyHide) {
    LobbyWorld w;
    // Messages 1 and 2 share screen 6 and argument 4, so only 1 stays; 5 has another argument and
    // stays too. Message 3 names screen 0 and is dropped, 4 gets a list of its own, and of the two
    // for screen 7 only 6 has a readable end.
    GiveMessages(w, {Message(1, 6, 4), Message(2, 6, 4), Message(3, 0), Message(4, 99), Message(5, 6, 5, ""),
                     Message(6, 7, 0, "2026-12-30T01:02:03"), Message(7, 7, 1, "not a date")});
    const auto& messages = w.lobby->SpecialMessages();
    ASSERT_NE(messages.Find(SwitchableScreenTypes::MISSION_MAP), nullptr);
    const auto& map = *messages.Find(SwitchableScreenTypes::MISSION_MAP);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[0].Id, 1);
    EXPECT_EQ(map[1].Id, 5);
    EXPECT_EQ(map[1].EndTime, 0) << "no end time";
    EXPECT_NE(messages.Find(static_cast<SwitchableScreenTypes>(99)), nullptr) << "any screen id but 0 gets its list";
    const auto& shop = *messages.Find(SwitchableScreenTypes::SHOP);
    ASSERT_EQ(shop.size(), 1u) << "an end that does not parse is skipped";
    // End times are kept in seconds, hence the division. The form with a "T" is read as UTC, just
    // like the date parts given here.
    EXPECT_EQ(shop[0].EndTime, KorvaneServer::DateTimeUtils::MakeUTC(2026, 12, 30, 1, 2, 3).Milliseconds() / 1000);

    SpecialMessage* widget = w.map->GetFrameInstance()->GetSpecialMessage();
    int hides = 0;
    widget->AddOnDialogHide([&hides](KorvaneCommon::UI::IDialogWindow*) { ++hides; });
    // The fifth argument is the end time, 0 here. The hide is raised although nothing opened,
    // unlike the seen pop-up in the queue test, which raises none.
    widget->Show(5, true, "t", "h", 0, true);
    EXPECT_FALSE(widget->gameObject()->activeSelf()) << "a message without end time never shows";
    EXPECT_EQ(hides, 1);
}

TEST_F(SwitchableScreenTest, TheNarrowWidgetBelowAspectOnePointSixAndTheWideOneWithoutIt) {
    LobbyWorld w;
    Frame* frame = w.map->GetFrameInstance();
    SpecialMessage* wide = frame->_specialMessage.get();
    SpecialMessage* narrow = MakeSpecialMessage(w.shell.world, frame->gameObject(), "Narrow", false);
    frame->_specialMessageNarrow = narrow;
    struct Case {
        int width, height;
        bool narrowSet;
        SpecialMessage* expected;
    };
    // The limit itself counts as wide: 1600 / 1000 is exactly 1.6, while 1599 / 1000 = 1.599 takes
    // the narrow widget if there is one and falls back to the wide one otherwise.
    for (const Case& c : {Case{1600, 1000, true, wide}, Case{1599, 1000, true, narrow}, Case{1599, 1000, false, wide},
                          Case{2000, 1000, false, wide}}) {
        engine::Screen::SetResolution(c.width, c.height);
        frame->_specialMessageNarrow = c.narrowSet ? narrow : nullptr;
        // Without a narrow widget the set-up runs again, so it too has to cope with the null
        // pointer.
        if (!c.narrowSet) frame->SetupSpecialMessages(SwitchableScreenTypes::MISSION_MAP);
        EXPECT_EQ(frame->GetSpecialMessage(), c.expected) << c.width << " narrow set " << c.narrowSet;
    }
}

TEST_F(SwitchableScreenTest, CashSlotsTwoAndThreeAreAlwaysHidden) {
    LobbyWorld w;
    Frame* frame = w.deck->GetFrameInstance();
    frame->_cashOverlay = Child(w.shell.world, frame->gameObject(), "Cash");
    Frame::CashLabelsSet set;
    for (int i = 0; i < 5; ++i)
        set.cashLabels.push_back(Child(w.shell.world, frame->_cashOverlay.get(), "Cash" + std::to_string(i))
                                     ->AddComponent<engine::Text>());
    // The frame gets a copy of the set, but both copies refer to the same labels, so the local one
    // can be used for the checks.
    frame->_cashLabelsSets.push_back(set);
    frame->ShowCashPanel();
    for (int i = 0; i < 5; ++i) {
        engine::Text* label = set.cashLabels[i].get();
        // Slots 2 and 3 hold 5 and 7, so they are hidden by position and not for being empty.
        // Slots 0, 1 and 4 must show 100, 20 and 3.
        EXPECT_EQ(label->gameObject()->activeSelf(), i != 2 && i != 3) << i;
        if (i != 2 && i != 3) {
            // Looks for the amount within the text, leaving room for anything else the label
            // carries.
            EXPECT_NE(label->text().find(std::to_string(account.cash[i])), std::string::npos) << label->text();
        }
    }
}

TEST_F(SwitchableScreenTest, TheHelpButtonIsOfferedUntilItsFirstClickOverLobbyScenes) {
    // Lives outside the loop, so the seen mark survives while each pass builds a new world, as
    // when the lobby scene is loaded again.
    korv::MemoryPreferences shared;
    for (int scene = 0; scene < 2; ++scene) {
        shell_test::ShellWorld shell;
        korv::ScopedPreferences scoped(shared);
        engine::GameObject* screenObject = shell.world.CreateGameObject("Deck");
        // Kept inactive while its frame and overlay are still being attached.
        screenObject->SetActive(false);
        auto* screen = screenObject->AddComponent<korv::client::PlainLobbyScreen>();
        engine::GameObject* frameObject = Child(shell.world, screenObject, "DeckFrame");
        auto* frame = frameObject->AddComponent<Frame>();
        // Starts hidden, so finding it active after CheckPrepared proves that the preparation
        // offered it.
        frame->_helpButton = Child(shell.world, frameObject, "Help", false);
        screen->_windowFrame = frame;
        screen->_screenInfoOverlay = Child(shell.world, screenObject, "Info", false);
        screen->CheckPrepared();
        if (scene == 0) {
            EXPECT_TRUE(frame->_helpButton->activeSelf());
            frame->OnHelpClick();
            EXPECT_TRUE(screen->_screenInfoOverlay->activeSelf()) << "the overlay opens";
            EXPECT_TRUE(frame->_helpButton->activeSelf()) << "the button stays for this scene";
            // The key begins with the frame object's name, "DeckFrame", so the mark belongs to
            // this frame. The second pass has to use the same name to find it.
            EXPECT_EQ(shared.GetInt("DeckFrame_help_seen"), 1);
        } else {
            EXPECT_FALSE(frame->_helpButton->activeSelf()) << "not offered again";
        }
    }
}

}  // namespace switchable_screen_test
