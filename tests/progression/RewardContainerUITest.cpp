// The reward cell: what each kind of reward draws (icon, card container,
// rarity frame, challenge icon, main line, count badge, amount holder) and
// the snap list's first-use flag.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "data/economy/LootboxesDB.h"
#include "data/tables/CardsDB.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/RewardContainerUI.h"
#include "shell/ShellWorld.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"
#include "support/TempDir.h"
#include "ui/DialogsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::RewardData;
using KorvaneCommon::UI::RewardContainerUI;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::LootboxesDB;
using KorvaneServer::GameData::RewardType;

// Icons of the card (1), challenge (8), premium pass (24) and credits (2)
// types; the rarity frames; the challenge icons; one lootbox picture.
const char* const kAssets[][2] = {
    {"Cell/RewardIcons.asset.json", R"({"type": "RewardIcons", "fields": {
        "_rewardIcons": [{"Key": 1, "Sprite": "icon_card"}, {"Key": 8, "Sprite": "icon_challenge"},
                         {"Key": 24, "Sprite": "icon_premium"}, {"Key": 2, "Sprite": "icon_credits"}]}})"},
    {"RewardRarityIcons.asset.json", R"({"type": "RewardRarityIcons", "fields": {"_defaultSprite": "frame_any",
        "_raritySprites": [{"Rarity": 2, "Sprite": "frame_rare"}]}})"},
    {"ChallengeIcons.asset.json", R"({"type": "ChallengeIcons", "fields": {"_defaultSprite": "challenge_any",
        "_challengeSprites": [{"Key": 1165, "Sprite": "challenge_1165"}]}})"},
    {"LootboxModels.asset.json", R"({"type": "LootboxModelsConfig", "fields": {"_defaultSprite": "box_any",
        "_models": [{"Key": "gold", "Sprite": "box_gold"}]}})"},
};

// The members are built from top to bottom and destroyed in reverse, so their order matters: the
// folders take the path of the temporary directory, which must exist before them and go after
// them. The constructor body writes the asset files and builds the cell once all of these stand.
struct CellWorld {
    korv::test::TempDir dir;
    korv::Files::ScopedFolders folders{dir.Path().string(), dir.Path().string()};
    shell_test::ShellWorld shell;
    RewardContainerUI* cell = nullptr;

    // Without a badge the two badge fields stay unassigned, so a test that reads _cardsNumObject
    // or _cardsNumText has to pass true.
    explicit CellWorld(bool withBadge) {
        for (const auto& [name, text] : kAssets) {
            // One asset name holds the subfolder Cell, which must exist before its file can be
            // written. For the other names the parent is the temporary directory itself and the
            // call changes nothing.
            std::filesystem::create_directories((dir.Path() / name).parent_path());
            korv::test::WriteTextFile(dir.File(name), text);
        }
        // Card 7 is the rare one, which is what leads the grouped case to "frame_rare". Card 9
        // keeps its default rarity.
        CardData rare;
        rare.id = 7;
        rare.rarity = CardData::Rarity::Rare;
        CardData common;
        common.id = 9;
        CardsDB::SetItems({rare, common});
        // Both lootbox ids used by the cases, 1 and 3, have the prefab name "gold", so they are
        // expected to draw "box_gold" and not the default "box_any".
        korv::testing::FillTable<LootboxesDB>(
            {korv::testing::RowOf<KorvaneServer::GameData::LootboxesData>({{"id", 3}, {"prefab_name", "gold"}}),
             korv::testing::RowOf<KorvaneServer::GameData::LootboxesData>({{"id", 1}, {"prefab_name", "gold"}})});
        // These two texts supply the expected words: "Sharpshooter" for challenge 1165 and
        // "Credits" for the type name. Challenge 1000 has no text here, and its case expects the
        // number instead.
        korv::LocalizationStore::SetCurrent("English", {{"challenge_name_1165", "Sharpshooter"},
                                                        {"button_shop_credits_cat", "Credits"}});
        engine::World& w = shell.world;
        engine::GameObject* root = w.CreateGameObject("Cell");
        root->AddComponent<engine::RectTransform>();
        cell = root->AddComponent<RewardContainerUI>();
        // The config is named without the ".asset.json" ending that the file written above
        // carries.
        cell->_rewardIconsConfig = "Cell/RewardIcons";
        cell->_rewardText = ui_test::Child(w, root, "Text")->AddComponent<engine::Text>();
        cell->_rewardIcon = ui_test::Child(w, root, "Icon")->AddComponent<engine::Image>();
        cell->_amountTextContainer = ui_test::Child(w, root, "Amount");
        cell->_cardContainer = ui_test::Child(w, root, "Cards")->AddComponent<engine::RectTransform>();
        cell->_challengeIcon = ui_test::Child(w, root, "Challenge")->AddComponent<engine::Image>();
        if (withBadge) {
            cell->_cardsNumObject = ui_test::Child(w, root, "Badge");
            // The count is a child of the badge object, so switching the badge off takes its
            // number off the screen too.
            cell->_cardsNumText = ui_test::Child(w, cell->_cardsNumObject.get(), "Count")->AddComponent<engine::Text>();
        }
    }
    // The cards, lootboxes and texts are reached through statics and would outlive this object.
    // They are emptied here so that the next case starts without them; the members are still alive
    // while this body runs.
    ~CellWorld() {
        CardsDB::SetItems({});
        LootboxesDB::Instance().Clear();
        korv::LocalizationStore::ResetForTests();
    }
};

// Reads the object's own flag only. A part whose parent is switched off still counts as shown.
bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }

// Table-driven: a case gives the arguments of SetupByReward and the state expected of each part of
// the cell. The case name is added to the failure messages, as the checks share the same lines.
TEST(RewardContainerUI, EachKindOfRewardDrawsItsIconItsMainLineAndItsBadge) {
    struct Case {
        const char* name;
        RewardType type;
        int32_t value, max;
        std::vector<RewardData> group;
        // badge decides whether CellWorld builds the badge, while typeName and hideOne are copied
        // to the cell's own switches before it draws.
        bool badge = false, typeName = false, hideOne = false;
        // The reward icon's sprite when shown, nullopt when hidden.
        std::optional<std::string> icon;
        bool cardContainer = false;
        std::optional<std::string> challengeIcon;
        // The main line's text when shown, nullopt when hidden.
        std::optional<std::string> mainLine;
        // Compared only when badge is true. In the cases without a badge the nullopt merely fills
        // the place.
        std::optional<std::string> badgeText;
        // Only the premium pass case overrides this default with false.
        bool amountHolder = true;
    };
    // The first case draws card 7 from this pair and expects a rarity frame. The single-card case
    // takes just the second entry, card 9, and expects the card container instead.
    const std::vector<RewardData> twoCards = {{7, 1, RewardType::SpecificCard}, {9, 1, RewardType::SpecificCard}};
    const std::vector<Case> cases = {
        {"two grouped cards: the given card's rarity frame and the count", RewardType::SpecificCard, 7, 2, twoCards,
         false, false, false, "frame_rare", false, std::nullopt, "2", std::nullopt},
        {"one card: the card container and the count", RewardType::SpecificCard, 9, 2, {twoCards[1]}, false, false,
         false, "icon_card", true, std::nullopt, "2", std::nullopt},
        {"a challenge shown in rewards: its icon and name", RewardType::ChallengeCompleted, 1165, 1, {}, false, false,
         false, std::nullopt, false, "challenge_1165", "Sharpshooter", std::nullopt},
        {"another challenge: the type's icon and the maximum", RewardType::ChallengeCompleted, 1000, 3, {}, false,
         false, false, "icon_challenge", false, std::nullopt, "3", std::nullopt},
        {"the premium pass hides the amount", RewardType::BattlePassPremium, 1, 1, {}, false, false, false,
         "icon_premium", false, std::nullopt, "1", std::nullopt, false},
        {"one lootbox with a badge: no count", RewardType::Lootbox, 1, 1, {}, true, false, false, "box_gold", false,
         std::nullopt, "", std::nullopt},
        {"three lootboxes with a badge: the badge counts", RewardType::Lootbox, 3, 3, {}, true, false, false,
         "box_gold", false, std::nullopt, std::nullopt, "3"},
        {"one credit with a type name, the number hidden: the name and one blank", RewardType::Credits, 2, 1, {},
         false, true, true, "icon_credits", false, std::nullopt, "Credits ", std::nullopt},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps what one case drew from leaking into the next.
        CellWorld w(c.badge);
        RewardContainerUI& cell = *w.cell;
        cell._showTypeName = c.typeName;
        cell._hideNumIfOnlyOneEntity = c.hideOne;
        // The group is passed by address even when it is empty, so these cases cover an empty
        // group and not a null one.
        cell.SetupByReward(c.value, c.max, c.type, &c.group);
        // A hidden icon is turned into nullopt before comparing, so a sprite left on a hidden
        // image does not matter.
        EXPECT_EQ(Shown(cell._rewardIcon.get()) ? std::optional(cell._rewardIcon->sprite) : std::nullopt, c.icon) << c.name;
        EXPECT_EQ(Shown(cell._cardContainer.get()), c.cardContainer) << c.name;
        EXPECT_EQ(Shown(cell._challengeIcon.get()) ? std::optional(cell._challengeIcon->sprite) : std::nullopt,
                  c.challengeIcon)
            << c.name;
        EXPECT_EQ(Shown(cell._rewardText.get()) ? std::optional(cell._rewardText->text()) : std::nullopt, c.mainLine)
            << c.name;
        if (c.badge) {
            EXPECT_EQ(cell._cardsNumObject->activeSelf() ? std::optional(cell._cardsNumText->text()) : std::nullopt,
                      c.badgeText)
                << c.name;
        }
        EXPECT_EQ(cell._amountTextContainer->activeSelf(), c.amountHolder) << c.name;
        // The condition reads as a whole before the "?": challenge 1165 expects an amount of 0,
        // and the other cases expect their maximum. Challenge 1000 with maximum 3 therefore
        // expects 3.
        EXPECT_EQ(cell.Amount(), c.type == RewardType::ChallengeCompleted && c.value == 1165 ? 0 : c.max) << c.name;
        EXPECT_EQ(cell.GroupedRewards().size(), c.group.size()) << c.name;
    }
}

TEST(RewardContainerUI, EveryDrawingStartsFromScratch) {
    CellWorld w(true);
    RewardContainerUI& cell = *w.cell;
    // Three lootboxes switch the badge on. The assertion after it matters, because without a
    // visible badge the later check that it is gone would prove nothing.
    cell.SetupByReward(3, 3, RewardType::Lootbox);
    ASSERT_TRUE(cell._cardsNumObject->activeSelf());
    // The same cell is drawn again with a kind that needs no badge, so whatever the first drawing
    // switched on has to be undone by the second.
    cell.SetupByReward(2, 40, RewardType::Credits);
    EXPECT_FALSE(cell._cardsNumObject->activeSelf()) << "the badge of the lootboxes is gone";
    EXPECT_EQ(cell._rewardText->text(), "40");
    EXPECT_EQ(cell.DebugString(), "val = 2; valMax = 40; reward type = Credits");
}

TEST(RewardContainerUI, TheFirstInitOfASnapListCellIsFalseEveryLaterOneTrue) {
    CellWorld w(false);
    EXPECT_FALSE(w.cell->Init());
    EXPECT_TRUE(w.cell->Init());
    EXPECT_TRUE(w.cell->Init());
    // UpdateContent takes the reward as one record. Its second number, 15, is the one written on
    // the main line, just as the maximum is with SetupByReward.
    w.cell->UpdateContent(RewardData{2, 15, RewardType::Credits});
    EXPECT_EQ(w.cell->_rewardText->text(), "15");
}

}  // namespace
