// The message box, its class-wide calls, the news boxes and their link forms.

#include <gtest/gtest.h>

#include "account/CurrentTournamentData.h"
#include "core/AdsService.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationStore.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/session/ClientServices.h"
#include "shell/AssetsLoader.h"
#include "shell/BundleWorld.h"
#include "shell/HardwareButtonController.h"
#include "shell/ShellWorld.h"
#include "shell/WebImageLoader.h"
#include "ui/DialogsTestSupport.h"
#include "ui/InfoEventLinks.h"
#include "ui/MessageBox.h"
#include "ui/UITimer.h"

namespace {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;

// Covers the message box through its class-wide calls, then the event and news boxes and the links
// behind their buttons. The fixture registers one box, so a static ShowMessage ends up in the
// labels and buttons that box() exposes. A click enters through onClick or OnButtonClick, closes
// the box and then runs the button's action. Links are first resolved as text keys, then
// classified, and end in the lobby's operations or the URL opener, both replaced by recorders. The
// string table, the registered box and the lobby links are shared state, so tests that set them
// also put them back.
class MessageBoxTest : public ::testing::Test {
protected:
    MessageBoxTest() {
        // Only keys listed here have translations; the tests use "sell_question" and the button
        // keys to tell looked-up text from literal text.
        korv::LocalizationStore::SetCurrent("English", {{"button_ok", "OK"}, {"button_cancel", "Cancel"}, {"sell_question", "Sell it?"}});
    }
    ~MessageBoxTest() override { korv::LocalizationStore::ResetForTests(); }
    MessageBox* box() { return dialogs.box; }
    // Reads the button object's own flag, so a button can count as shown while the box around it
    // is hidden.
    bool Shown(const engine::Button* button) { return button->gameObject()->activeSelf(); }

    shell_test::ShellWorld shell;
    // Needs the world from shell, so it is declared after it; on the way out it unregisters the
    // box before the world is destroyed.
    ui_test::RegisteredDialogs dialogs{shell.world};
    korv::RecordingAdsService ads;
    korv::ScopedAdsService scopedAds{ads};
};

TEST(MessageBoxUnregistered, EveryClassWideCallDoesNothing) {
    shell_test::ShellWorld shell;
    // Makes sure no box is registered, whatever ran before in this process.
    MessageBox::SetInstance(nullptr);
    EXPECT_FALSE(MessageBox::IsExists());
    EXPECT_FALSE(MessageBox::IsShowing());
    MessageBox::ShowMessage("text", "button_ok", nullptr, "", nullptr, "", nullptr);
    MessageBox::ShowMessage(true, "text", "button_ok", nullptr, "", nullptr, "", nullptr);
    MessageBox::SetAlertIconVisible(true);
    MessageBox::HideMessage();
    EXPECT_FALSE(MessageBox::IsShowing());
}

TEST_F(MessageBoxTest, EachButtonShowsExactlyWithACaptionAndAHiddenOneKeepsItsAction) {
    int sold = 0, kept = 0;
    // Kept in variables because the same action object is needed later to ask the box whether it
    // is showing that action.
    const UIAction sell = MakeAction([&] { ++sold; });
    const UIAction keep = MakeAction([&] { ++kept; });
    // An empty caption hides its button: here the middle one is empty, so only the two outer
    // buttons appear. This form looks up the text and the captions.
    MessageBox::ShowMessage("sell_question", "", nullptr, "button_ok", sell, "button_cancel", keep);
    EXPECT_TRUE(MessageBox::IsShowing());
    EXPECT_EQ(box()->_textLabel->text(), "Sell it?");
    EXPECT_FALSE(Shown(box()->_middleButton.get()));
    EXPECT_TRUE(Shown(box()->_callToActionButton.get()));
    EXPECT_EQ(box()->_callToActionButtonText->text(), "OK");
    EXPECT_EQ(box()->_canceButtonText->text(), "Cancel");
    EXPECT_TRUE(MessageBox::IsShowingWithAction(sell));
    // A freshly made action does not match, so a caller must keep the one it passed in.
    EXPECT_FALSE(MessageBox::IsShowingWithAction(MakeAction([] {})));
    EXPECT_FALSE(box()->_alertIcon->activeSelf()) << "hidden on every show";
    // Has to follow the show, because each show hides the icon again.
    MessageBox::SetAlertIconVisible(true);
    EXPECT_TRUE(box()->_alertIcon->activeSelf());

    // The middle-only box: one button; the others hide and keep their actions.
    MessageBox::ShowMessage("sell_question", "button_ok", nullptr, "", nullptr, "", nullptr);
    EXPECT_TRUE(Shown(box()->_middleButton.get()));
    EXPECT_FALSE(Shown(box()->_callToActionButton.get()));
    EXPECT_FALSE(Shown(box()->_cancelButton.get()));
    EXPECT_TRUE(MessageBox::IsShowingWithAction(sell)) << "a hidden button keeps its action";
    // Clicks the hidden button's object directly: its kept action still runs, which takes sold
    // from 0 to 1, and the box closes.
    box()->OnButtonClick(box()->_callToActionButton->gameObject());
    EXPECT_EQ(sold, 1);
    EXPECT_FALSE(MessageBox::IsShowing());
    EXPECT_FALSE(MessageBox::IsShowingWithAction(sell)) << "only while shown";
    // The root is the parent of the buttons and not inside one, so no action is found and the sum
    // stays at 1.
    box()->OnButtonClick(box()->gameObject());
    EXPECT_EQ(sold + kept, 1) << "a click on no button runs nothing";
}

TEST_F(MessageBoxTest, TheBoxClosesBeforeTheActionRunsSoTheActionMayOpenAnother) {
    std::vector<std::string> seen;
    const UIAction again = MakeAction([&] {
        // Records the state as the action sees it. Were the box closed after the action instead,
        // the second message would be hidden as soon as it was opened.
        seen.push_back(MessageBox::IsShowing() ? "shown" : "closed");
        MessageBox::ShowMessage(false, "Second", "OK", nullptr, "", nullptr, "", nullptr);
    });
    // With false as the first argument the texts are shown as given, without a lookup.
    MessageBox::ShowMessage(false, "First", "", nullptr, "Go", again, "", nullptr);
    box()->_callToActionButton->onClick.Invoke();
    EXPECT_EQ(seen, std::vector<std::string>{"closed"});
    EXPECT_TRUE(MessageBox::IsShowing());
    EXPECT_EQ(box()->_textLabel->text(), "Second");
    // The second message has only a middle caption, so the button that was just clicked is now
    // hidden.
    EXPECT_FALSE(Shown(box()->_callToActionButton.get()));
}

TEST_F(MessageBoxTest, AnInterstitialSwallowsClicksAndAChildOfAButtonCountsAsIt) {
    int ran = 0;
    MessageBox::ShowMessage(false, "Buy?", "", nullptr, "Buy", MakeAction([&] { ++ran; }), "No", nullptr);
    // The caption label is a child of the button, so the click has to be traced up through its
    // parents to find the button.
    engine::GameObject* caption = box()->_callToActionButtonText->gameObject();
    ads.interstitialActive = true;
    box()->OnButtonClick(caption);
    // The click is dropped, not postponed: ran reaches 1 only after a second click with the
    // interstitial gone.
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(MessageBox::IsShowing()) << "the box stays";
    ads.interstitialActive = false;
    box()->OnButtonClick(caption);
    EXPECT_EQ(ran, 1) << "the caption below the call-to-action button";
    EXPECT_FALSE(MessageBox::IsShowing());
}

TEST_F(MessageBoxTest, BehavioursAreOffWhileShownAndComeBackHoweverTheBoxGoes) {
    engine::GameObject* input = shell.world.CreateGameObject("Input");
    auto* camera = input->AddComponent<ui_test::TestBehaviour>();
    auto* alreadyOff = input->AddComponent<ui_test::TestBehaviour>();
    // Off before the box opens, so the box must not turn it on when it closes.
    alreadyOff->SetEnabled(false);
    // The null entry stands for an empty slot, which both disabling and restoring have to skip.
    box()->_behavioursToDisable = {camera, alreadyOff, nullptr};
    MessageBox::ShowMessage("sell_question", "button_ok", nullptr, "", nullptr, "", nullptr);
    EXPECT_FALSE(camera->enabled());
    // If this second show noted the enabled states afresh, it would find camera already off and
    // leave it off after the hide.
    MessageBox::ShowMessage("sell_question", "button_ok", nullptr, "", nullptr, "", nullptr);  // a show over a shown box
    MessageBox::HideMessage();
    EXPECT_TRUE(camera->enabled());
    // Only behaviours that the box itself switched off come back.
    EXPECT_FALSE(alreadyOff->enabled());

    // The back key deactivates the box without closing it: the behaviours come back too.
    MessageBox::ShowMessage("sell_question", "button_ok", nullptr, "", nullptr, "", nullptr);
    EXPECT_FALSE(camera->enabled());
    // A true result means the key was used up by the box. Restoring must therefore hang on the box
    // becoming inactive, not just on the button and HideMessage paths.
    EXPECT_TRUE(HardwareButtonController::Instance()->HandleEscapeEvent());
    EXPECT_FALSE(MessageBox::IsShowing());
    EXPECT_TRUE(camera->enabled());
}

TEST_F(MessageBoxTest, DestroyingTheRegisteredBoxUnregistersIt) {
    // Built but not registered, so its destruction must compare itself with the registered box
    // before clearing anything.
    MessageBox* other = ui_test::MakeBox(shell.world, "Other");
    shell.world.DestroyImmediate(other->gameObject());
    EXPECT_TRUE(MessageBox::IsExists()) << "another box going leaves the registered one";
    shell.world.DestroyImmediate(box()->gameObject());
    EXPECT_FALSE(MessageBox::IsExists());
}

// Runs the classifier over a table, with the lobby flag saying whether lobby operations are
// available. Text with a dot or a backslash is a URL, even behind the promo prefix. Otherwise
// "promo_code_SPRING24" loses its prefix and yields "SPRING24", and a plain word is a lobby
// operation if the lobby takes it and a URL if not.
TEST(InfoEventLink, TheLinkTable) {
    using Kind = InfoEventLink::Kind;
    struct Case {
        const char* resolved;
        bool lobby;
        Kind kind;
        const char* value;
    };
    const Case cases[] = {
        {"promo_code_SPRING24", true, Kind::PromoCode, "SPRING24"},
        {"ShowTournaments", true, Kind::LobbyOperation, "ShowTournaments"},
        {"ShowTournaments", false, Kind::Url, "ShowTournaments"},
        {"https://example.org/news", true, Kind::Url, "https://example.org/news"},
        {"promo_code_a.b", true, Kind::Url, "promo_code_a.b"},
        {"a\\b", true, Kind::Url, "a\\b"},
        {"example.org", true, Kind::Url, "example.org"},
    };
    for (const Case& c : cases) {
        // Adds the link text to a failure message, since all rows share the same two checks.
        SCOPED_TRACE(c.resolved);
        const InfoEventLink link = InfoEventLink::Classify(c.resolved, c.lobby);
        EXPECT_EQ(link.kind, c.kind);
        EXPECT_EQ(link.value, c.value);
    }
}

TEST(InfoEventLink, ALinkIsAKeyFirstAndWordsGoToTheLobbyOnceItTakesThem) {
    korv::LocalizationStore::SetCurrent("English", {{"news_link", "https://example.org/news"}});
    KorvaneServer::RecordingTextsAndUrls opener;
    KorvaneServer::ScopedUrlOpener scopedOpener(opener);
    // The first call builds the action and the second pair of parentheses runs it. "news_link" is
    // a key in the table, so its translation is what gets opened.
    InfoEventLink::Resolve("news_link").Action()();
    // Not a key in the table, so the word itself goes on to be classified.
    InfoEventLink::Resolve("ShowTournaments").Action()();
    EXPECT_EQ(opener.openedUrls, (std::vector<std::string>{"https://example.org/news", "ShowTournaments"}))
        << "without the lobby's operations a word opens the browser";
    RecordingLobbyLinks lobby;
    // The previous links are kept and put back below, because lobby is a local and must not stay
    // registered after the test.
    ILobbyLinks* previous = LobbyLinks::SetCurrent(&lobby);
    InfoEventLink::Resolve("ShowTournaments").Action()();
    EXPECT_EQ(lobby.invoked, std::vector<std::string>{"ShowTournaments"});
    // Still the two earlier entries: the lobby took the word and the browser was not asked.
    EXPECT_EQ(opener.openedUrls.size(), 2u);
    LobbyLinks::SetCurrent(previous);
    korv::LocalizationStore::ResetForTests();
}

TEST_F(MessageBoxTest, TheEventBoxShowsItsLinkButtonAndTellsTheQueueWhenHidden) {
    // MakeBox supplies the buttons shared with the plain box; the caption and message labels
    // belong to this type and are added by hand.
    auto* events = ui_test::MakeBox<EventMessageBox>(shell.world, "Events");
    events->_captionLabel = ui_test::Child(shell.world, events->gameObject(), "Caption")->AddComponent<engine::Text>();
    events->_messageLabel = ui_test::Child(shell.world, events->gameObject(), "Message")->AddComponent<engine::Text>();
    // Show takes no caption for the middle or cancel button, so their texts are set beforehand, as
    // a scene would have them.
    events->_middleButtonText->SetText("Close");
    events->_canceButtonText->SetText("Later");
    KorvaneServer::RecordingTextsAndUrls opener;
    KorvaneServer::ScopedUrlOpener scopedOpener(opener);
    int hidden = 0;
    // Counts only calls that pass this very box, so a wrong sender would show up as a missing
    // count.
    events->AddOnDialogHide([&](IDialogWindow* dialog) { hidden += dialog == events; });
    // The first flag is false and the last true: the news text stays literal while the link
    // button's caption is looked up, so "button_ok" becomes "OK".
    events->Show(false, "News", "A new season", "", "https://example.org", "button_ok", true);
    EXPECT_EQ(events->_captionLabel->text(), "News");
    EXPECT_TRUE(Shown(events->_callToActionButton.get()));
    EXPECT_EQ(events->_callToActionButtonText->text(), "OK");
    EXPECT_EQ(events->_canceButtonText->text(), "Later") << "the cancel button keeps its caption";
    EXPECT_FALSE(Shown(events->_middleButton.get()));
    events->_callToActionButton->onClick.Invoke();
    EXPECT_EQ(opener.openedUrls, std::vector<std::string>{"https://example.org"});
    // Hiding through the link button raises the event once, which is what lets a dialog queue go
    // on.
    EXPECT_EQ(hidden, 1);
    // An empty link swaps the buttons: the middle one returns and the call-to-action button left
    // from the first show must be hidden again.
    events->Show(false, "News", "No link", "", "", "", false);
    EXPECT_TRUE(Shown(events->_middleButton.get())) << "without a link: the middle button with its caption";
    EXPECT_EQ(events->_middleButtonText->text(), "Close");
    EXPECT_FALSE(Shown(events->_callToActionButton.get()));
}

TEST(EventMessageBoxPicture, AFailedPictureLeavesThePlaceholderAndTheBoxStillOpens) {
    shell_test::BundleWorld w;
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
    // An assertion that ends the test, because the later steps rely on a working loader.
    ASSERT_TRUE(w.InitLoader());
    auto* events = ui_test::MakeBox<EventMessageBox>(w.shell.world, "Events");
    engine::GameObject* root = events->gameObject();
    events->_image = ui_test::Child(w.shell.world, root, "Picture")->AddComponent<engine::Image>();
    events->_stubImage = ui_test::Child(w.shell.world, root, "Stub");
    // The loader sits on an active object of its own, while the box's root starts out inactive.
    engine::GameObject* loaderObject = w.shell.world.CreateGameObject("Loader");
    events->_imageLoader = loaderObject->AddComponent<WebImageLoader>();
    events->Show(false, "News", "Poster", "https://example.org/posters/spring.png", "", "", false);
    // The picture is fetched over several steps and the box opens once that has ended, so the
    // world is stepped until the root is active. A failed fetch must end the wait too, or the box
    // would never open.
    ASSERT_TRUE(w.StepUntil([&] { return root->activeSelf(); }));
    EXPECT_TRUE(events->_stubImage->activeSelf());
    EXPECT_FALSE(events->_image->gameObject()->activeSelf());
    // No sprite was set, so the placeholder is what the user sees in the picture's place.
    EXPECT_EQ(events->_image->overrideSprite, nullptr);
}

// Plain pointers to the parts a test reads back; the world owns the objects, so they are valid
// only as long as it lives.
struct NewsBox {
    NewEventMessageBox* box = nullptr;
    engine::Text* caption = nullptr;
    engine::Text* message = nullptr;
    engine::Text* action = nullptr;
    engine::GameObject* tournament = nullptr;
    engine::GameObject* picture = nullptr;
    UITimer* timer = nullptr;
};

// Builds the news box by hand, since its parts differ from those MakeBox sets. The root stays
// inactive throughout, so a later active flag proves that Show opened it.
NewsBox MakeNewsBox(engine::World& world) {
    NewsBox n;
    engine::GameObject* root = world.CreateGameObject("News");
    root->SetActive(false);
    n.box = root->AddComponent<NewEventMessageBox>();
    n.caption = ui_test::Child(world, root, "Caption")->AddComponent<engine::Text>();
    n.message = ui_test::Child(world, root, "Message")->AddComponent<engine::Text>();
    engine::GameObject* button = ui_test::Child(world, root, "Action");
    n.box->_actionButton = button->AddComponent<engine::Button>();
    n.action = ui_test::Child(world, button, "Caption")->AddComponent<engine::Text>();
    n.tournament = ui_test::Child(world, root, "Tournament");
    n.picture = ui_test::Child(world, root, "Picture");
    engine::GameObject* timerObject = ui_test::Child(world, root, "Timer");
    // The timer and its label share one object, so hiding that object hides the whole countdown.
    n.timer = timerObject->AddComponent<UITimer>();
    n.timer->_label = timerObject->AddComponent<engine::Text>();
    n.box->_captionLabel = n.caption;
    n.box->_messageLabel = n.message;
    n.box->_actionButtonText = n.action;
    n.box->_tournamentVisual = n.tournament;
    n.box->_infoImagePanel = n.picture;
    n.box->_timer = n.timer;
    n.box->_nextButton = ui_test::Child(world, root, "Next")->AddComponent<engine::Button>();
    n.box->_prevButton = ui_test::Child(world, root, "Previous")->AddComponent<engine::Button>();
    return n;
}

TEST(NewEventMessageBox, AnEmptyLinkTextIsOKAndTheButtonClosesTheBox) {
    shell_test::ShellWorld shell;
    // The table maps "OK" to another text on purpose: a lookup of the default caption would show
    // "Okay?".
    korv::LocalizationStore::SetCurrent("English", {{"OK", "Okay?"}});
    NewsBox n = MakeNewsBox(shell.world);
    int hidden = 0;
    n.box->AddOnDialogHide([&](IDialogWindow*) { ++hidden; });
    n.box->Show(false, "Season", "It begins", "", "", "", false, true, false, false, 0, nullptr);
    EXPECT_TRUE(n.box->gameObject()->activeSelf());
    EXPECT_EQ(n.action->text(), "OK") << "the literal caption, not looked up";
    EXPECT_FALSE(n.timer->gameObject()->activeSelf()) << "no end time";
    EXPECT_TRUE(n.picture->activeSelf());
    EXPECT_FALSE(n.box->_nextButton->interactable);
    EXPECT_TRUE(n.box->_prevButton->interactable);
    // Without a link the button still closes the box and reports it hidden once.
    n.box->_actionButton->onClick.Invoke();
    EXPECT_FALSE(n.box->gameObject()->activeSelf());
    EXPECT_EQ(hidden, 1);
    korv::LocalizationStore::ResetForTests();
}

TEST(NewEventMessageBox, ALinkClosesTheBoxThenRunsAndTheTimerCountsToTheEnd) {
    shell_test::ShellWorld shell;
    KorvaneServer::RecordingTextsAndUrls opener;
    KorvaneServer::ScopedUrlOpener scopedOpener(opener);
    NewsBox n = MakeNewsBox(shell.world);
    // Divided by 1000 because Show takes its end time in the coarser unit. A nonzero end time
    // brings up the timer that the previous test, passing 0, found hidden.
    const int64_t now = GameUtilsCore::CurrentServerTime() / 1000;
    n.box->Show(false, "Sale", "Half price", "", "https://example.org/sale", "Shop", false, false, false, true,
                now + 90061, nullptr);
    EXPECT_TRUE(n.timer->gameObject()->activeSelf());
    EXPECT_EQ(n.action->text(), "Shop");
    EXPECT_FALSE(n.box->_nextButton->gameObject()->activeSelf()) << "side buttons hidden";
    n.box->_actionButton->onClick.Invoke();
    EXPECT_FALSE(n.box->gameObject()->activeSelf());
    // The link ran once, and the box was closed by the same click.
    EXPECT_EQ(opener.openedUrls, std::vector<std::string>{"https://example.org/sale"});
}

TEST(NewEventMessageBox, AnEndedTournamentShowsTheOverDescription) {
    shell_test::ShellWorld shell;
    // Two keys are built from the tournament's name: "spring_cup" plus "_header" gives the caption
    // "Spring Cup", and plus "_description" gives the text for a running one.
    korv::LocalizationStore::SetCurrent("English", {{"spring_cup_header", "Spring Cup"},
                                                    {"spring_cup_description", "Fight for the cup"},
                                                    {"tournament_over_description", "It is over"},
                                                    {"tournaments_header", "Tournaments"}});
    NewsBox n = MakeNewsBox(shell.world);
    KorvaneServer::GameData::CurrentTournamentData data;
    // Data is optional and starts empty, so it must be created before the name can be set.
    data.Data.emplace();
    data.Data->tournamentName = "spring_cup";
    using Status = KorvaneServer::GameData::TournamentStatus;
    // The same box is reused for each status, so every pass must overwrite the message: ACTIVE
    // shows the tournament's own description, ENDED and CLOSED the shared text that it is over.
    for (const auto& [status, text] : {std::pair{Status::ACTIVE, "Fight for the cup"}, std::pair{Status::ENDED, "It is over"},
                                       std::pair{Status::CLOSED, "It is over"}}) {
        data.Status = status;
        n.box->ShowTournamentAnounce(data);
        EXPECT_EQ(n.caption->text(), "Spring Cup");
        EXPECT_EQ(n.message->text(), text);
    }
    // The announcement swaps the picture panel for the tournament visual, so only one of the two
    // is active.
    EXPECT_TRUE(n.tournament->activeSelf());
    EXPECT_FALSE(n.picture->activeSelf());
    EXPECT_EQ(n.action->text(), "Tournaments");
    korv::LocalizationStore::ResetForTests();
}

}  // namespace
