// The reward previews: what a reward element sums of a group's rows and how it
// writes the total and picks its rarity picture, the small reward row, and the
// reward panel's cells in the order of kinds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "data/tables/CardsDB.h"
#include "data/tables/RewardsDB.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/RewardContainerUI.h"
#include "progression/RewardPreviewPanels.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/TableFiles.h"
#include "ui/DialogsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::RewardData;
using KorvaneCommon::UI::RewardContainerUI;
using KorvaneCommon::UI::RewardElement;
using KorvaneCommon::UI::RewardPanelUI;
using KorvaneCommon::UI::SmallRewardsPanel;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;
using Kind = RewardElement::RewardType;

// The defaults make a plain row: -1 as valueMax means no upper number, and -1 as weight lets the
// row count at once. The cases use 5 for a row that waits for completion and -2 for a drawn card.
RewardItemData Row(RewardType type, int32_t value, int32_t valueMax = -1, int32_t weight = -1,
                   std::string questId = "quest") {
    RewardItemData row;
    row.type = type;
    row.value = value;
    row.valueMax = valueMax;
    row.probabilityWeight = weight;
    row.questId = std::move(questId);
    return row;
}

// Adds the row to the rewards table under the group id.
void AddToTable(int32_t rewardId, const RewardItemData& row) {
    // The id is the current row count plus one, read before the row is added, so the first row of
    // an empty table gets 1. This stays unique as long as rows are only added. The questId travels
    // in the reward_name column.
    RewardsDB::Instance().AddItem(korv::testing::RowOf<RewardItemData>({{"id", RewardsDB::Count() + 1},
                                                           {"reward_id", rewardId},
                                                           {"reward_name", row.questId},
                                                           {"type", static_cast<int32_t>(row.type)},
                                                           {"value", row.value},
                                                           {"value_max", row.valueMax},
                                                           {"probability", row.probabilityWeight}}));
}

// One reward element with its label and two rarity images, plus the two cards that the rows refer
// to. The shell is a member because the element is a plain pointer to an object of its world.
struct ElementWorld {
    shell_test::ShellWorld shell;
    RewardElement* element = nullptr;

    explicit ElementWorld(Kind kind, bool showMaxValue = false) {
        CardData rare;
        rare.id = 7;
        rare.rarity = CardData::Rarity::Rare;
        CardData common;
        common.id = 9;
        // Card 7 is rare and card 9 keeps its default rarity, which the picture tests expect to
        // select entry 0 of the maps below.
        CardsDB::SetItems({rare, common});
        engine::World& w = shell.world;
        engine::GameObject* root = w.CreateGameObject("Element");
        root->AddComponent<engine::RectTransform>();
        element = root->AddComponent<RewardElement>();
        element->_type = kind;
        element->_showMaxValue = showMaxValue;
        element->_valueLabel = ui_test::Child(w, root, "Value")->AddComponent<engine::Text>();
        element->_cardRarity = ui_test::Child(w, root, "Rarity")->AddComponent<engine::Image>();
        element->_cardRarityBack = ui_test::Child(w, root, "Back")->AddComponent<engine::Image>();
        // The keys are rarity numbers. Only 0 and 2 have pictures, enough for the two cards above.
        element->_rarityIcons = {{0, "rarity_common"}, {2, "rarity_rare"}};
        element->_rarityBackSprites = {{0, "back_common"}, {2, "back_rare"}};
        element->_randomRarityIcon = "rarity_random";
    }
    // The card table is static and would keep these cards for later tests.
    ~ElementWorld() { CardsDB::SetItems({}); }
    bool Shown() const { return element->gameObject()->activeSelf(); }
    // The text can be read while the element is hidden, which is how the cases check a "0" that
    // the player does not see.
    std::string Label() const { return element->_valueLabel->text(); }
};

// Each kind's sum and label, as the quest's state lets rows count.
TEST(RewardElement, SumsTheRowsOfItsKind) {
    // For credits, value is the sum and valueMax an upper bound. A row of 100 to 200 gives "100+",
    // or "100 - 200" with showMaxValue. Adding a second row of 50 without a bound gives 150 and no
    // plus, since the last row decides. A bound of 50 under a total of 100 is dropped, leaving
    // "100".
    struct Case {
        const char* name;
        Kind kind;
        // Completion takes credits and boosters out of the sum, and isReusable brings the credits
        // back. ReviveRunes, and parts whose quest id is "Mission_main", still count when
        // complete.
        bool showMaxValue, isComplete, isReusable;
        // For lootboxes and cards, value is an id and valueMax the count, where -1 counts as one:
        // lootboxes with 3 and -1 give 4, cards with 2 and -1 give 3. Adding up the values instead
        // would give 3 and 16.
        std::vector<RewardItemData> rows;
        bool shown;
        std::string label;
    } cases[] = {
        {"open-ended credits", Kind::Credits, false, false, false, {Row(RewardType::Credits, 100, 200)}, true, "100+"},
        {"credits range", Kind::Credits, true, false, false, {Row(RewardType::Credits, 100, 200)}, true, "100 - 200"},
        {"fixed credits", Kind::Credits, false, false, false, {Row(RewardType::Credits, 100)}, true, "100"},
        {"two rows summed, the last decides the sign", Kind::Credits, false, false, false,
         {Row(RewardType::Credits, 100, 200), Row(RewardType::Credits, 50)}, true, "150"},
        {"range below the total", Kind::Credits, true, false, false, {Row(RewardType::Credits, 100, 50)}, true, "100"},
        {"a weighted row waits for the completion", Kind::Credits, false, false, false,
         {Row(RewardType::Credits, 100, -1, 5)}, false, "0"},
        {"complete credits do not count", Kind::Credits, false, true, false, {Row(RewardType::Credits, 100)}, false,
         "0"},
        {"reusable credits count again", Kind::Credits, false, true, true, {Row(RewardType::Credits, 100)}, true, "100"},
        {"complete energy counts", Kind::ReviveRunes, false, true, false, {Row(RewardType::ReviveRunes, 3)}, true, "3"},
        {"complete main parts count", Kind::Parts, false, true, false,
         {Row(RewardType::Parts, 40, -1, -1, "Mission_main")}, true, "40"},
        {"complete gold does not", Kind::Boosters, false, true, false, {Row(RewardType::Boosters, 5)}, false, "0"},
        {"lootboxes by count", Kind::Lootbox, false, false, false,
         {Row(RewardType::Lootbox, 1, 3), Row(RewardType::Lootbox, 2)}, true, "4"},
        {"runes", Kind::Runes, false, false, false, {Row(RewardType::Runes, 1, 2), Row(RewardType::Credits, 9)}, true,
         "2"},
        {"cards by count", Kind::Cards, false, false, false,
         {Row(RewardType::SpecificCard, 7, 2), Row(RewardType::SpecificCard, 9)}, true, "3"},
        {"a drawn card is the bonus's", Kind::Bonus, false, false, false, {Row(RewardType::SpecificCard, 9, -1, -2)},
         true, "1"},
        {"a drawn card is no card of the cards", Kind::Cards, false, false, false,
         {Row(RewardType::SpecificCard, 9, -1, -2)}, false, "0"},
        {"the chest's rows reset the count to 1", Kind::Cards, false, true, false,
         {Row(RewardType::SpecificCard, 7, -1, -1, "Chest_1"), Row(RewardType::SpecificCard, 9, 2)}, true, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh element for each case, so neither the label nor the shown state can come from an
        // earlier row of the table.
        ElementWorld w(c.kind, c.showMaxValue);
        w.element->SetRewards(c.rows, c.isComplete, c.isReusable, nullptr);
        EXPECT_EQ(w.Shown(), c.shown);
        // Checked for hidden elements too: their label is still rewritten to "0" when rows were
        // given but none of them counted.
        EXPECT_EQ(w.Label(), c.label);
    }
}

// Precalculated rows replace the group's once the quest is complete; no rows hide the element.
TEST(RewardElement, PrecalculatedRowsAndNoRows) {
    ElementWorld w(Kind::Credits);
    const std::vector<RewardItemData> group = {Row(RewardType::Credits, 100)};
    // The amount differs from the group's 100, so the label tells which of the two lists was used.
    const std::vector<RewardItemData> drawn = {Row(RewardType::Credits, 40)};
    w.element->SetRewards(group, false, false, &drawn);
    EXPECT_EQ(w.Label(), "100") << "not complete: the group's rows";
    // Both flags are set because completed credits count only when reusable, as the table test
    // above shows.
    w.element->SetRewards(group, true, true, &drawn);
    EXPECT_EQ(w.Label(), "40");
    // An empty list is not the same as rows that sum to nothing: the element hides, but its label
    // keeps the 40 of the call before.
    w.element->SetRewards({}, false, false, nullptr);
    EXPECT_FALSE(w.Shown());
    EXPECT_EQ(w.Label(), "40") << "no rows change nothing else";
}

// The rarity picture: the lowest rarity of the cards, or the random picture of a complete chest;
// with a fixed rarity other cards are skipped.
TEST(RewardElement, PicksTheRarityPicture) {
    {
        ElementWorld w(Kind::Cards);
        // The rare card comes first and the common one second, so the expected common picture
        // cannot come from simply taking the first row.
        w.element->SetRewards({Row(RewardType::SpecificCard, 7), Row(RewardType::SpecificCard, 9)}, false, false,
                              nullptr);
        EXPECT_EQ(w.element->_cardRarity->sprite, "rarity_common");
        EXPECT_EQ(w.element->_cardRarityBack->sprite, "back_common");
    }
    {
        ElementWorld w(Kind::Cards);
        // The quest id is in capitals here and "Chest_1" in the table test, and both are treated
        // as a chest. The only card is rare, yet the back is expected to be the common one, so it
        // does not follow the card once the random picture is used.
        w.element->SetRewards({Row(RewardType::SpecificCard, 7, -1, -1, "CHEST")}, true, false, nullptr);
        EXPECT_EQ(w.element->_cardRarity->sprite, "rarity_random");
        EXPECT_EQ(w.element->_cardRarityBack->sprite, "back_common");
    }
    {
        ElementWorld w(Kind::Cards);
        // With the rarity fixed to 2, the two copies of rare card 7 count and the five of common
        // card 9 do not, so the label is "2" and not "7".
        w.element->_fixedCardRarity = true;
        w.element->_cardRarityIndex = 2;
        w.element->SetRewards({Row(RewardType::SpecificCard, 7, 2), Row(RewardType::SpecificCard, 9, 5)}, false,
                              false, nullptr);
        EXPECT_EQ(w.Label(), "2");
        EXPECT_EQ(w.element->_cardRarity->sprite, "rarity_rare");
        EXPECT_EQ(w.element->_cardRarityBack->sprite, "back_rare");
    }
}

// The small row passes the group as not complete: weighted rows never count; a missing group throws.
TEST(SmallRewardsPanel, FillsEveryElementFromTheGroup) {
    // This world supplies the credits element; the parts element is added by hand below.
    ElementWorld w(Kind::Credits);
    // Declared after the world and therefore destroyed before it. It covers the static rewards
    // table, which this test fills.
    korv::testing::ClearedTables rewardsTable{&RewardsDB::Instance()};
    // The 500 credits carry a weight and must stay out, so the credits label is 30 and not 530.
    // The three rows share group 5.
    for (const RewardItemData& row : {Row(RewardType::Credits, 30), Row(RewardType::Credits, 500, -1, 1),
                                      Row(RewardType::Parts, 12)})
        AddToTable(5, row);
    engine::GameObject* partsObject = ui_test::Child(w.shell.world, w.element->gameObject(), "Parts");
    // Only the kind and the label are assigned, without rarity images or sprites, so this element
    // also shows that a kind other than cards can do without them.
    auto* parts = partsObject->AddComponent<RewardElement>();
    parts->_type = Kind::Parts;
    parts->_valueLabel = ui_test::Child(w.shell.world, partsObject, "Value")->AddComponent<engine::Text>();
    auto* panel = w.shell.world.CreateGameObject("Panel")->AddComponent<SmallRewardsPanel>();
    panel->_rewardsUI = {w.element, parts};
    panel->SetupRewards(5);
    EXPECT_EQ(w.Label(), "30");
    EXPECT_EQ(parts->_valueLabel->text(), "12");
    // Group 6 was never added to the table, so this is the missing group.
    EXPECT_ANY_THROW(panel->SetupRewards(6));
}

TEST(RewardPanelUI, OrdersKindsForDisplay) {
    // The exact keys are pinned, gaps included: SpecificCard has 10, then ReviveRunes 15 and Shard
    // 27. A changed key fails here even if the relative order stays the same.
    const std::pair<RewardType, int32_t> keys[] = {
        {RewardType::BattlePassLevels, 0}, {RewardType::BattlePassPoints, 1}, {RewardType::Armor, 2},
        {RewardType::Mate, 3},             {RewardType::Credits, 4},          {RewardType::Parts, 5},
        {RewardType::Boosters, 6},         {RewardType::Runes, 7},            {RewardType::Lootbox, 8},
        {RewardType::RandomCard, 9},       {RewardType::SpecificCard, 10},    {RewardType::ReviveRunes, 15},
        {RewardType::Shard, 27},
    };
    // Value and maximum are zero throughout, so the key can come only from the type.
    for (const auto& [type, key] : keys) EXPECT_EQ(RewardPanelUI::OrderRewardFunction({0, 0, type}), key) << static_cast<int32_t>(type);
}

// The order of the members matters: the provider holds the account's address and the scope refers
// to the provider, so each must be built before, and destroyed after, the one that uses it.
struct PanelWorld {
    shell_test::ShellWorld shell;
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::testing::ClearedTables rewardsTable{&RewardsDB::Instance()};
    RewardPanelUI* panel = nullptr;

    PanelWorld() {
        // Runs before the prefab cell is built, because the panel makes its cells from that prefab
        // and the copied types have to be known.
        RegisterClientTypes();
        engine::World& w = shell.world;
        engine::GameObject* cellObject = w.CreateGameObject("Cell");
        // The prefab itself stays switched off, so it is not a visible cell beside the ones the
        // panel makes.
        cellObject->SetActive(false);
        cellObject->AddComponent<engine::RectTransform>();
        // None of the cell's texts or icons are assigned. The tests identify cells by their
        // DebugString instead of by what they draw.
        auto* cell = cellObject->AddComponent<RewardContainerUI>();
        engine::GameObject* root = w.CreateGameObject("Panel");
        panel = root->AddComponent<RewardPanelUI>();
        panel->_rewardContainerPrefab = cell;
        panel->_rewardsPanel = ui_test::Child(w, root, "Cells")->AddComponent<engine::RectTransform>();
    }
    void AddRow(int32_t rewardId, const RewardItemData& row) { AddToTable(rewardId, row); }
    // Keeps the order of Containers(), which is the order the test is about, so the list must not
    // be sorted here.
    std::vector<std::string> Cells() const {
        std::vector<std::string> shown;
        for (const auto& cell : panel->Containers()) shown.push_back(cell->DebugString());
        return shown;
    }
};

// A preview of lootboxes, a mate and credits lists the mate, the credits, then the lootboxes; a
// second group's cells follow the first's; skulls and craft groups get no cell.
TEST(RewardPanelUI, ListsThePreviewInTheOrderOfKinds) {
    PanelWorld w;
    // The rows go in out of order on purpose: lootbox, mate, credits have the keys 8, 3 and 4, so
    // the panel has to sort them into mate, credits, lootbox.
    w.AddRow(3, Row(RewardType::Lootbox, 1, 2));
    w.AddRow(3, Row(RewardType::Mate, 1, 1));
    w.AddRow(3, Row(RewardType::Credits, 250));
    w.AddRow(3, Row(RewardType::Skulls, 4));
    w.AddRow(4, Row(RewardType::Parts, 40));
    w.AddRow(4, Row(RewardType::CraftGroup, 2));
    w.panel->SetupOrderedReward(3, true);
    // The second call passes false and leaves the four-cell list with the first group in front.
    // Sorting works within one call: parts have key 5, yet they stay behind the lootbox with key
    // 8.
    w.panel->SetupOrderedReward(4, false);
    // The mate and the lootbox keep the value and maximum of their rows. For credits and parts the
    // row's amount arrives as valMax, 250 and 40, while val reads 2 and 3.
    const std::vector<std::string> expected = {"val = 1; valMax = 1; reward type = Mate",
                                               "val = 2; valMax = 250; reward type = Credits",
                                               "val = 1; valMax = 2; reward type = Lootbox",
                                               "val = 3; valMax = 40; reward type = Parts"};
    EXPECT_EQ(w.Cells(), expected);
    // Checks each cell's parent, since a correct list alone would not show that the cells were
    // placed under the panel's own container.
    for (const auto& cell : w.panel->Containers())
        EXPECT_EQ(cell->transform()->parent(), w.panel->_rewardsPanel->transform());
}

}  // namespace
