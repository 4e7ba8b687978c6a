// The lobby's recorded screens, dialogs and managers: the scene makes each
// through the installed lobby controllers factory, and the lobby's entry
// points hand them what the screens of later subsystems need.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "data/economy/SuggestionState.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/SceneData.h"
#include "hud/AltRewardPanels.h"
#include "lobby/LobbyTestWorld.h"
#include "lobby/LobbyTypes.h"
#include "lobby/RecordedScreens.h"
#include "progression/HeroPathDialog.h"
#include "progression/BattlePassScreen.h"
#include "progression/DailyRewardDialog.h"
#include "shell/ClientTypes.h"
#include "shop/BoostersScreenUI.h"
#include "shop/ShardsScreen.h"
#include "shell/LobbyControllers.h"
#include "ui/DialogsTestSupport.h"
#include "ui/MessageBox.h"
#include "progression/PiggybankDialog.h"

namespace korvane_recorded_screens_test {

using namespace lobby_test;
using namespace korv::client;

// A shop of a later subsystem.
class OwnShopScreen : public NewShopScreen {};

// Overrides the maker of the shop alone, so requests for other kinds go to the base class. The
// counter tells a test whether the lobby really came through this factory.
class ShopFactory : public RecordingLobbyControllers {
public:
    std::unique_ptr<NewShopScreen> CreateNewShopScreen() override {
        ++shopsMade;
        return std::make_unique<OwnShopScreen>();
    }
    // Makes none: the lobby falls back on its recorded form.
    int shopsMade = 0;
};

// Goes through the type registry by string, so the caller needs no C++ type. A name the registry
// does not know gives null instead of a component, which is why the tests register the types
// first.
engine::Component* AddByName(engine::GameObject* object, const std::string& typeName) {
    const engine::ComponentType* type = engine::ComponentTypes::Find(typeName);
    return type ? object->AddComponent(*type) : nullptr;
}

TEST(RecordedScreensTest, EachKindIsMadeByTheFactoryWithItsScreenKind) {
    LobbyTypes::Register();
    LobbyWorld w;
    struct Case {
        const char* type;
        SwitchableScreenTypes kind;
    };
    // Shop, offers and rewards are the kinds that have a screen type of their own. The other six
    // screens must report NONE.
    const std::vector<Case> cases = {
        {"NewShopScreen", SwitchableScreenTypes::SHOP},
        {"StarterPackScreenUI", SwitchableScreenTypes::OFFERS},
        {"GiftBoxMinigame", SwitchableScreenTypes::NONE},
        {"DeckCardsEditorUI", SwitchableScreenTypes::NONE},
        {"SelectUnitUpgradeScreenUI", SwitchableScreenTypes::NONE},
        {"ArmorUpgradeScreenUI", SwitchableScreenTypes::NONE},
        {"SquadUpgradeScreenUI", SwitchableScreenTypes::NONE},
        {"RewardScreenContainerUI", SwitchableScreenTypes::REWARDS},
        {"WeaponsScreen", SwitchableScreenTypes::NONE},
    };
    for (const Case& c : cases) {
        engine::Component* made = AddByName(w.shell.world.CreateGameObject(c.type), c.type);
        // A null component stays null through the cast, so an unknown name and a component that is
        // not a screen both stop at the assertion, before made is dereferenced below.
        auto* screen = dynamic_cast<KorvaneCommon::UI::SwitchableScreen*>(made);
        ASSERT_NE(screen, nullptr) << c.type;
        EXPECT_EQ(screen->ScreenType(), c.kind) << c.type;
        // Compared by address: whatever class the factory returns, the component must carry the
        // very type object it was asked for by name.
        EXPECT_EQ(&made->Type(), engine::ComponentTypes::Find(c.type)) << c.type;
    }
    // The manager is no switchable screen, so it is kept out of the table above and only has to be
    // made.
    for (const char* type : {"SuggestionsManager"})
        EXPECT_NE(AddByName(w.shell.world.CreateGameObject(type), type), nullptr) << type;
}

TEST(RecordedScreensTest, AnInstalledFactoryMakesItsOwnFormAndOneThatMakesNoneLeavesTheRecordedOne) {
    LobbyTypes::Register();
    LobbyWorld w;
    ShopFactory factory;
    {
        // Installed for this block alone. The factory itself is declared outside so that its
        // counter can still be read afterwards.
        ScopedLobbyControllers installed{factory};
        engine::Component* shop = AddByName(w.shell.world.CreateGameObject("Shop"), "NewShopScreen");
        EXPECT_NE(dynamic_cast<OwnShopScreen*>(shop), nullptr);
        EXPECT_EQ(factory.shopsMade, 1);
    }
    engine::Component* plain = AddByName(w.shell.world.CreateGameObject("Shop2"), "NewShopScreen");
    EXPECT_EQ(dynamic_cast<OwnShopScreen*>(plain), nullptr) << "the factory is gone with its scope";
    // The check above would also pass on a null component, so this one proves that a shop was made
    // after all.
    EXPECT_NE(dynamic_cast<NewShopScreen*>(plain), nullptr);
    // Still one: the second shop did not come from the factory.
    EXPECT_EQ(factory.shopsMade, 1);
}

// The sample lobby scene places each recorded kind where the controller expects it.
TEST(RecordedScreensTest, TheSampleLobbySceneHoldsTheRecordedKindsInTheControllersFields) {
    // The scene names its components as text, so their types have to be registered before it is
    // built.
    RegisterClientTypes();
    std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/content/sample/bundles/lobby/lobby.scene.json");
    std::stringstream text;
    text << in.rdbuf();
    engine::World world;
    // The lobby's screens name templates of the shipped resources.
    korv::Files::ScopedFolders resources{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", ""};
    std::vector<engine::GameObject*> roots;
    // The parse is inside the assertion on purpose. If the scene file can't be opened, the text is
    // empty, the JSON parser throws on it, and the test ends here with a clear failure.
    ASSERT_NO_THROW(roots = engine::SceneBuilder::BuildScene(world, nlohmann::json::parse(text.str()), "lobby.scene.json"));
    Lobby* lobby = nullptr;
    for (engine::GameObject* root : roots)
        if (!lobby) lobby = root->GetComponent<Lobby>();
    ASSERT_NE(lobby, nullptr);
    // The casts check two things at once: an empty field gives null just as a field holding
    // another kind does.
    EXPECT_NE(dynamic_cast<DeckCardsEditorUI*>(lobby->_screenDeckEditor.get()), nullptr);
    EXPECT_NE(dynamic_cast<WeaponsScreen*>(lobby->_screenWeapons.get()), nullptr);
    EXPECT_NE(dynamic_cast<KorvaneCommon::UI::BoostersScreenUI*>(lobby->_screenBoosters.get()), nullptr);
    EXPECT_NE(dynamic_cast<StarterPackScreenUI*>(lobby->_screenStarterPack.get()), nullptr);
    // The special offer uses the same kind of screen as the starter pack. Whether the two fields
    // share one object is not tested.
    EXPECT_NE(dynamic_cast<StarterPackScreenUI*>(lobby->_screenSpecialOffer.get()), nullptr);
    EXPECT_NE(dynamic_cast<GiftBoxMinigame*>(lobby->_giftBoxMinigame.get()), nullptr);
    EXPECT_NE(dynamic_cast<KorvaneCommon::UI::DailyRewardScreen*>(lobby->_dailyRewardScreen.get()), nullptr);
    EXPECT_NE(dynamic_cast<SelectUnitUpgradeScreenUI*>(lobby->_upgradeScreen.get()), nullptr);
    EXPECT_NE(dynamic_cast<SquadUpgradeScreenUI*>(lobby->_squadUpgradeScreen.get()), nullptr);
    EXPECT_NE(dynamic_cast<ArmorUpgradeScreenUI*>(lobby->_heroUpgradeScreen.get()), nullptr);
    EXPECT_NE(dynamic_cast<KorvaneCommon::UI::BattlePassScreen*>(lobby->_battlePassScreen.get()), nullptr);
    EXPECT_NE(dynamic_cast<KorvaneCommon::UI::ShardsScreen*>(lobby->_shardsScreen.get()), nullptr);
    // For these last four the test asks only that the scene filled the field, not which class is
    // in it.
    EXPECT_NE(lobby->_suggestionsManager.get(), nullptr);
    EXPECT_NE(lobby->_altRewardChoosePanel.get(), nullptr);
    EXPECT_NE(lobby->_heroPathDialog.get(), nullptr);
    EXPECT_NE(lobby->_piggybankDialog.get(), nullptr);
}

// Gives the lobby entry tests an account that is in place before the lobby exists. The members
// build on each other in their order of declaration: the provider points at the account and the
// scope installs the provider, so the account must stay first and is destroyed last.
class RecordedEntriesTest : public ::testing::Test {
protected:
    RecordedEntriesTest() {
        HardwareButtonController::ResetForTests();
        // Runs before a test body makes its LobbyWorld, so the lobby already finds this challenge
        // completed when it starts.
        account.completedChallengesData.push_back({GameParameters::missionLockChallenge, {}, 0});
    }
    // The screen's object is made inactive under the lobby's screens. The test must still store
    // the returned pointer in the lobby's field, and does so before Start.
    template <class T>
    T* AddScreen(LobbyWorld& w, const std::string& name) {
        return Child(w.shell.world, w.screens, name, false)->AddComponent<T>();
    }
    // Also finishes the switch that starting the lobby sets off, so that NextScreen afterwards
    // tells about the entry point under test and not about the start.
    void Start(LobbyWorld& w) {
        w.Start();
        w.Frames(3);
        w.CompleteSwitch();
    }

    KorvaneServer::GameData::AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scopedAccount{provider};
};

TEST_F(RecordedEntriesTest, TheUpgradeEntriesSetTheirScreenUpBeforeSwitching) {
    LobbyWorld w;
    auto* hero = AddScreen<ArmorUpgradeScreenUI>(w, "HeroUpgrade");
    auto* squad = AddScreen<SquadUpgradeScreenUI>(w, "SquadUpgrade");
    w.lobby->_heroUpgradeScreen = hero;
    w.lobby->_squadUpgradeScreen = squad;
    Start(w);
    w.lobby->OnHeroUpgradeScreenClick(2);
    EXPECT_EQ(hero->armors, std::vector<int32_t>{2});
    EXPECT_EQ(w.lobby->NextScreen(), hero);
    // Ends the switch to the hero screen first, so the next entry begins a switch of its own.
    w.CompleteSwitch();
    w.lobby->OnMateUpgradeScreenClick(3);
    EXPECT_EQ(squad->mates, std::vector<int32_t>{2}) << "the mate's index is one below its unit type";
    EXPECT_EQ(w.lobby->NextScreen(), squad);
}

TEST_F(RecordedEntriesTest, TheShopIsAskedForTheOfferFirstAndElseOpensOnItsCategory) {
    LobbyWorld w;
    auto* shop = AddScreen<NewShopScreen>(w, "Shop");
    w.lobby->_newShopScreen = shop;
    Start(w);
    KorvaneServer::GameData::SuggestionState suggestion;
    suggestion.strId = "starter_offer";
    // The entry is the call under test, and the category is where the shop must open once it has
    // been asked for the offer. The lambdas capture by reference, so the world and the suggestion
    // have to outlive the table.
    struct Case {
        const char* name;
        std::function<void()> entry;
        std::optional<std::string> category;
    };
    const std::vector<Case> cases = {
        {"a mate's offer", [&] { w.lobby->OnMateShopScreenClick(7); }, "Mates"},
        {"a suggestion", [&] { w.lobby->SpecialOfferScreenActivate(&suggestion, 0); }, "SpecialOffers"},
        {"no suggestion", [&] { w.lobby->SpecialOfferScreenActivate(nullptr, 0); }, "SpecialOffers"},
    };
    for (const Case& c : cases) {
        c.entry();
        // The recorded shop notes the request for an offer but opens none, so the lobby goes on to
        // the category. With mate 7 the shop is asked for offer 7 and then opens on Mates.
        EXPECT_EQ(shop->destinatedCategory, c.category) << c.name;
        EXPECT_EQ(w.lobby->NextScreen(), shop) << c.name;
        w.CompleteSwitch();
        // Back to the lobby between cases, so each case has to bring about its own switch to the
        // shop.
        w.lobby->GoToLobby();
        w.CompleteSwitch();
    }
    // Checked after all three cases: one mate offer and one suggestion were asked for. The null
    // suggestion asked for nothing, yet still led to the special offers.
    EXPECT_EQ(shop->mateOffersAsked, std::vector<int32_t>{7});
    EXPECT_EQ(shop->suggestionsAsked, std::vector<std::string>{"starter_offer"});
    w.lobby->ToggleBoostersMarker(true);
    // An assertion rather than an expectation, because the next line reads the first element.
    ASSERT_EQ(shop->buttonAlerts.size(), 1u);
    EXPECT_EQ(shop->buttonAlerts[0], (std::pair<std::string, bool>{"Boosters", true}));
}

TEST_F(RecordedEntriesTest, TheIncompleteDeckDialogOpensTheDeckEditorOnThatArmorsDeck) {
    LobbyWorld w;
    auto* editor = AddScreen<DeckCardsEditorUI>(w, "DeckCardsEditor");
    w.lobby->_screenDeckEditor = editor;
    Start(w);
    // The message box must be registered in the world before the lobby is told to show its dialog.
    ui_test::RegisteredDialogs dialogs{w.shell.world};
    w.lobby->ShowNotEnoughCardsDialog(4);
    EXPECT_EQ(editor->_deckToOpenOnActivate, std::nullopt) << "nothing before the player's choice";
    // Stands in for the player's press. Only now does the lobby store the armor, 4, unchanged, and
    // start the switch to the editor.
    dialogs.box->_callToActionButton->onClick.Invoke();
    EXPECT_EQ(editor->_deckToOpenOnActivate, 4);
    EXPECT_EQ(w.lobby->NextScreen(), editor);
}

}  // namespace korvane_recorded_screens_test
