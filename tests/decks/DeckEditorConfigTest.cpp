// The deck editors' configurations: the sample's three assets and their
// texts, the look-ups by armor and by filter kind, the filter toggles they
// give, templates and icons that name nothing, a refused asset, and the tap
// of a mate's upgrade card.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Files.h"
#include "core/Log.h"
#include "data/tables/CardData.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/CardsCollectionData2.h"
#include "decks/CommonDeckEditorsConfig.h"
#include "decks/DeckCardsFixture.h"
#include "decks/DeckEditorViews.h"
#include "decks/MatesDeckEditorConfig.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "hud/CardUI.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/TempDir.h"

namespace korvane_deck_editor_config_test {

namespace engine = korv::engine;
using namespace KorvaneClient;
using KorvaneCommon::UI::CardsCollectionData2;
using KorvaneServer::GameData::CardData;
using Armor = ArmorsDeckEditorConfig::ArmorType;
using Toggle = ArmorsDeckEditorConfig::FilterToggle;

// A world over the built resources (the sample's configurations, templates and
// drawn armor icons), or over a folder of the test's own.
struct ConfigWorld {
    // The member folders takes its second path from persistent, so persistent has to be declared
    // first. The client types are registered before a test can call Load, because an asset file
    // names its type by a string.
    explicit ConfigWorld(const std::string& resources = KORVANE_BINARY_DIR) : folders(resources, persistent.Path().string()) {
        RegisterClientTypes();
    }
    template <class T>
    const T* Load(const std::string& name) {
        // Gives null when the asset is refused, so callers check the result before they read from
        // it.
        return engine::Resources::Load<T>("Configs/" + name);
    }

    korv::test::TempDir persistent;
    korv::Files::ScopedFolders folders;
    shell_test::ShellWorld shell;
};

// Takes the text before the first " = " as the key, so a line such as "a = b = c" gives "a". Lines
// starting with // are skipped. A language file that cannot be opened gives an empty set, which
// makes the key checks fail rather than pass unnoticed.
std::set<std::string> TextKeys(const std::string& language) {
    std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/content/sample/data/" + language + ".txt");
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("//", 0) != 0 && line.find(" = ") != std::string::npos) keys.insert(line.substr(0, line.find(" = ")));
    return keys;
}

TEST(DeckEditorConfig, TheSampleAssetsLoadWithTheirValues) {
    ConfigWorld w;
    const auto* common = w.Load<CommonDeckEditorsConfig>("CommonDeckEditorsConfig");
    const auto* armors = w.Load<ArmorsDeckEditorConfig>("ArmorsDeckEditorConfig");
    const auto* mates = w.Load<MatesDeckEditorConfig>("MatesDeckEditorConfig");
    ASSERT_TRUE(common && armors && mates);
    EXPECT_EQ(common->EquilizerEffortValues(), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(common->MaxEquilizerCardsAmount(), 10);
    EXPECT_FLOAT_EQ(common->AnimationsDuration(), 0.25f);
    ASSERT_NE(common->EquilizerItemPrefab(), nullptr);
    EXPECT_NE(common->EquilizerItemPrefab()->ValueSlider(), nullptr);
    // These compare addresses: both editors' configurations must refer to the one common
    // configuration that was loaded by name, not to equal copies. The mates' values below are read
    // through that shared object.
    EXPECT_EQ(armors->GetCommonDeckEditorsConfig(), common);
    EXPECT_EQ(mates->GetCommonDeckEditorsConfig(), common);
    EXPECT_EQ(mates->EquilizerItemPrefab(), common->EquilizerItemPrefab());
    EXPECT_EQ(mates->EquilizerEffortValues(), common->EquilizerEffortValues());
    EXPECT_EQ(mates->MaxEquilizerCardsAmount(), 10);
    EXPECT_FLOAT_EQ(mates->AnimationsDuration(), 0.25f);
    int32_t deckSize = 0;
    for (const auto& group : armors->AutofillDeckGroupsCounts()) deckSize += group._groupCount;
    EXPECT_EQ(deckSize, 24) << "the sample's maxDeckSize";
    EXPECT_EQ(armors->GetArmorIcon(Armor::Scout), "Textures/ArmorIcons/armor_scout");
    // The number 7 matches no icon record; the look-up answers with an empty path instead of
    // failing.
    EXPECT_EQ(armors->GetArmorIcon(static_cast<Armor>(7)), "");
}

// Every text key the three assets name (not the perk prefixes, whose keys the upgrade ids complete).
TEST(DeckEditorConfig, EveryTextKeyOfTheSampleIsInBothLanguages) {
    const std::set<std::string> english = TextKeys("English");
    const std::set<std::string> german = TextKeys("German");
    size_t checked = 0;
    // Walks the JSON to any depth, carrying the name of the nearest object field. Array elements
    // have only an index as their key, so they keep the name of the array's field; otherwise a
    // list of text keys would be passed over. A std::function is used because the lambda calls
    // itself by name.
    std::function<void(const nlohmann::json&, const std::string&)> visit = [&](const nlohmann::json& j, const std::string& name) {
        if (j.is_array() || j.is_object()) {
            for (const auto& [key, value] : j.items()) visit(value, j.is_object() ? key : name);
            return;
        }
        // Fields are picked by name alone, so a text field whose name contains neither Key nor
        // Text is not checked unless it is listed here, as _upgradeSlotLevelTemplate is. The
        // exclusions below drop names that match by accident, as well as the prefixes, which are
        // not whole keys.
        const bool textKey = name.find("Key") != std::string::npos || name.find("Text") != std::string::npos ||
                             name == "_upgradeSlotLevelTemplate";
        if (!j.is_string() || !textKey || name.find("Prefix") != std::string::npos || name.find("Animation") != std::string::npos ||
            name.find("Prefab") != std::string::npos)
            return;
        ++checked;
        EXPECT_TRUE(english.count(j.get<std::string>())) << name << ": " << j.get<std::string>();
        EXPECT_TRUE(german.count(j.get<std::string>())) << name << ": " << j.get<std::string>();
    };
    for (const char* asset : {"ArmorsDeckEditorConfig", "CommonDeckEditorsConfig", "MatesDeckEditorConfig"}) {
        // Reads the source assets, not the built ones. A missing file does not slip through,
        // because parsing an empty stream throws.
        std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources/Configs/" + asset + ".asset.json");
        visit(nlohmann::json::parse(in)["fields"], "");
    }
    // The total guards the name filter: if a renamed field stopped matching, the checks above
    // would simply not run for it and nothing else would fail. Adding or removing a text field in
    // one of the assets means changing this number.
    EXPECT_EQ(checked, 53u);
}

TEST(DeckEditorConfig, TheSamplesTogglesFollowTheEnumerationsWhereRecordsArePresent) {
    ConfigWorld w;
    const auto* armors = w.Load<ArmorsDeckEditorConfig>("ArmorsDeckEditorConfig");
    ASSERT_NE(armors, nullptr);
    std::vector<std::pair<std::string, int32_t>> made;
    for (const Toggle& t : armors->GetFilterToggles()) {
        // Anything that is neither a card type nor a rarity is labelled ammo, so the list compared
        // below relies on the toggles having just these three kinds.
        const char* kind = t.filterType == typeid(CardData::Type) ? "type" : t.filterType == typeid(CardData::Rarity) ? "rarity" : "ammo";
        made.emplace_back(kind, t.value);
        EXPECT_EQ(t.icon, "") << "the sample's toggles have no icons";
        EXPECT_FALSE(t.isOn);
    }
    EXPECT_EQ(made, (std::vector<std::pair<std::string, int32_t>>{{"type", 0}, {"type", 1}, {"type", 2}, {"rarity", 0},
                                                                  {"rarity", 1}, {"rarity", 2}, {"rarity", 3}, {"ammo", 1},
                                                                  {"ammo", 2}, {"ammo", 3}, {"ammo", 4}}))
        << "no toggle for Legendary, which has no record";
}

// The configuration is filled by hand, with the rarity records out of order and Epic given twice.
// The first Epic record wins the look-up, and the repeat adds no second toggle, since toggles are
// made by going through the enumeration and not through the records.
TEST(DeckEditorConfig, LookUpsPerFilterKind) {
    ConfigWorld w;
    ArmorsDeckEditorConfig config;
    config._rarityFilterDatas = {{CardData::Rarity::Epic, "", "epic"}, {CardData::Rarity::Common, "", "common"},
                                 {CardData::Rarity::Epic, "", "second epic"}};
    config._ammoFilterDatas = {{CardData::AmmoType::Grenade, "", "grenade"}};
    config._cardTypeFilterDatas = {{CardData::Type::EquipOnWeapon, "", "on weapon"}};
    config._viewedFilterLableKey = "unviewed";
    struct Case {
        std::type_index type;
        int32_t value;
        bool present;
        std::string key;
    };
    // An empty key does not mean that a filter is absent: the upgradable filter is present with no
    // text set. Presence therefore has its own query. The rare filter and a type that is no filter
    // at all, int, are both answered with absent and an empty key.
    const std::vector<Case> cases = {
        {typeid(CardData::Rarity), 3, true, "epic"},
        {typeid(CardData::Rarity), 2, false, ""},
        {typeid(CardData::AmmoType), 21, true, "grenade"},
        {typeid(CardData::Type), 5, true, "on weapon"},
        {typeid(CardData::Type), 0, false, ""},
        {typeid(CardsCollectionData2::FilterViewed), -1, true, "unviewed"},
        {typeid(CardsCollectionData2::FilterUpgradable), -1, true, ""},
        {typeid(CardsCollectionData2::FilterRare), 3, false, ""},
        {typeid(int), 3, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(config.CheckFilterDataPresence(c.type, c.value), c.present) << c.type.name() << " " << c.value;
        EXPECT_EQ(config.GetLableTextKeyForFilter(c.type, c.value), c.key) << c.type.name() << " " << c.value;
        EXPECT_EQ(config.GetFilterIconForFilter(c.type, c.value), "") << "no icons: toggles show without one";
    }
    std::vector<int32_t> values;
    for (const Toggle& t : config.GetFilterToggles()) values.push_back(t.value);
    // Epic (3) was recorded before Common (0), yet Common's toggle comes first.
    EXPECT_EQ(values, (std::vector<int32_t>{5, 0, 3, 21})) << "type, then rarities in their order, then ammunition";
}

TEST(DeckEditorConfig, ATemplateOrIconThatNamesNothingReadsAsNoneAndIsLoggedOnce) {
    korv::test::TempDir dir;
    // The resource folder is an empty temporary one, so a path that is set can find nothing there.
    ConfigWorld w(dir.Path().string());
    CapturingLogSink log;
    ArmorsDeckEditorConfig config;
    config._cardLevelsCellPrefab = "Prefabs/UI/Decks/Missing";
    config._armorIcons = {{Armor::Juggernaut, "Textures/Missing"}};
    // The same missing path as the armor icon's. The two fields share one log line, as the count
    // of errors below shows, so icons are reported once per path and not once per field.
    config._viewedFilterIcon = "Textures/Missing";
    // The second round asks for everything again; the answers must stay the same and the log must
    // not grow.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(config.CardLevelsCellPrefab(), nullptr);
        EXPECT_EQ(config.SmallDeckContainerPrefab(), nullptr) << "no path: none, and nothing to log";
        EXPECT_EQ(config.FilterTogglePrefab(), nullptr);
        EXPECT_EQ(config.GetArmorIcon(Armor::Juggernaut), "");
        EXPECT_EQ(config.GetFilterIconForFilter(typeid(CardsCollectionData2::FilterViewed), -1), "");
    }
    const std::vector<std::string> errors = log.Messages(LogLevel::Error);
    // Two errors from ten look-ups: one for the template path and one for the texture path.
    // Stopping here on a wrong count keeps the indexing below within the list.
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "ArmorsDeckEditorConfig: no template at the resource path 'Prefabs/UI/Decks/Missing'");
    EXPECT_NE(errors[1].find("Textures/Missing"), std::string::npos) << errors[1];
}

TEST(DeckEditorConfig, ATemplateWithoutTheViewIsLoggedOnceAndABadAssetIsRefusedNamingTheFile) {
    ConfigWorld w;
    CapturingLogSink log;
    MatesDeckEditorConfig config;
    // This template exists in the built resources but is made for another view, so it loads and
    // then fails on the missing component. That gives a different message from a path that names
    // nothing.
    config._mateUpdateCardsSlotPrefab = "Prefabs/UI/Decks/EquilizerItem";
    EXPECT_EQ(config.MateUpdateCardsSlotPrefab(), nullptr);
    EXPECT_EQ(config.MateUpdateCardsSlotPrefab(), nullptr);
    EXPECT_EQ(config.EquilizerEffortValues(), std::vector<int>{}) << "no common configuration";
    // Compares the whole list of errors, so it also shows that reading the effort values without a
    // common configuration logs nothing.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{
                  "MatesDeckEditorConfig: the template 'Prefabs/UI/Decks/EquilizerItem' has no MateUpdateCardsSlotView"});

    korv::test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Configs");
    // The stream is a temporary that closes at the end of the statement, so the file is fully
    // written before Load reads it. Its one icon record names an armor and nothing more, and that
    // refuses the whole asset, not just the record.
    std::ofstream(dir.Path() / "Configs/Bad.asset.json")
        << R"({"type": "ArmorsDeckEditorConfig", "fields": {"_armorIcons": [{"_armorType": "Scout"}]}})";
    // Points the resource look-up at the folder with the bad asset, over the world's own folders.
    // It is declared after the world, so it goes out of scope first and the two settings are
    // undone in reverse order.
    korv::Files::ScopedFolders bad(dir.Path().string(), dir.Path().string());
    EXPECT_EQ(w.Load<ArmorsDeckEditorConfig>("Bad"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Configs/Bad.asset.json: fields._armorIcons"));
}

// Sets up the pieces a tap passes through: an event system, a canvas with a raycaster, and a card
// root whose image is there to be hit. The container is tapped first without a card widget and
// then with one.
TEST(DeckEditorViews, ATapOnAMateUpgradeCardRaisesItsCard) {
    ConfigWorld w;
    decks_test::ScopedCards cards;
    cards.Set({{decks_test::Card(1001, CardData::Type::Move)}});
    engine::World& world = w.shell.world;
    engine::Screen::SetResolution(640, 480);
    world.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* root = world.CreateGameObject("UpgradeCard");
    auto* rect = root->AddComponent<engine::RectTransform>();
    root->transform()->SetParent(canvas->transform(), false);
    rect->SetSizeDelta({600, 440});
    root->AddComponent<engine::Image>();
    auto* container = root->AddComponent<MateUpgradeCardContainerView>();
    std::vector<const CardData*> raised;
    container->OnMateUpgradeCardContainerClick.Add([&raised](const CardData* card) { raised.push_back(card); });
    // Ten units inside the corner of the rectangle; the same point serves both taps, so what
    // differs between them is the widget and not the place.
    const engine::Vector2 corner = engine::Vector2{rect->WorldRect().x + 10, rect->WorldRect().y + 10};

    engine::Input::queue().Tap(0, corner);
    // The tap is only queued above; stepping the world is what reads it and raises the click, and
    // three frames leave room for both the press and the release.
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
    // The click is raised even when there is no card to give, so a subscriber has to expect null.
    ASSERT_EQ(raised, std::vector<const CardData*>{nullptr}) << "no card widget: no card";

    const auto* hand = engine::Resources::Load<engine::GameObject>("UI/Cards/HandCard");
    ASSERT_NE(hand, nullptr);
    engine::GameObject* widget = world.Instantiate(hand, root->transform());
    container->_cardUi = widget->GetComponent<KorvaneCommon::UI::CardUI>();
    // The widget is given the row held by the cards table, and the click must hand on that same
    // address; the list below compares pointers, not card contents.
    container->CardUi()->SetCard(decks_test::CardsDB::Get(1001), false, false);
    engine::Input::queue().Tap(0, corner);
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(raised, (std::vector<const CardData*>{nullptr, decks_test::CardsDB::Get(1001)}));
}

}  // namespace korvane_deck_editor_config_test
