// The small deck row: what it shows of a card (rarity and kind sprites, name,
// effort, level pips, pack slivers), and its press-and-hold counted in fixed
// steps; and the two-state image it builds its pips from.

#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/EnabledDisabledImage.h"
#include "decks/SmallDeckCardContainer.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "shell/ClientTypes.h"
#include "tests/decks/DeckCardsFixture.h"
#include "tests/shell/ShellWorld.h"
#include "tests/support/TempDir.h"

namespace {

namespace engine = korv::engine;
using namespace decks_test;
using KorvaneCommon::UI::CardContainerPackItem;
using KorvaneCommon::UI::EnabledDisabledImage;
using KorvaneCommon::UI::SmallDeckCardContainer;

class SmallDeckRow : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        // Cards 10, 11 and 12 form one chain, so card 11 is level 1 of three. Card 20 is a chain
        // by itself and of another kind, which makes the row switch its kind sprite.
        cards.Set({{Card(10, CardData::Type::Use, CardData::Rarity::Rare), Card(11, CardData::Type::Use),
                    Card(12, CardData::Type::Use)},
                   {Card(20, CardData::Type::ActiveEquip)}});
        // Integer division gives effort 1 to cards 10 to 12 and 2 to card 20. The table hands out
        // const cards, so the cast is needed to write to them.
        for (int32_t id : {10, 11, 12, 20}) const_cast<CardData*>(CardsDB::Get(id))->effort = id / 10;
        korv::LocalizationStore::SetCurrent("English", {{"CardName_11", "Second"}});
        engine::GameObject* o = shell.world.CreateGameObject("Row");
        row = o->AddComponent<SmallDeckCardContainer>();
        row->_rarityBackground = Child(o, "Rarity")->AddComponent<engine::Image>();
        row->_actionTypeImage = Child(o, "Kind")->AddComponent<engine::Image>();
        row->_nameLabel = Child(o, "Name")->AddComponent<engine::Text>();
        row->_effortLabel = Child(o, "Effort")->AddComponent<engine::Text>();
        row->_dimmer = Child(o, "Dimmer");
        row->_raritySprites = {{CardData::Rarity::Common, "common"}, {CardData::Rarity::Rare, "rare"}};
        row->_actionTypes = {{SmallDeckCardContainer::ActionTypeUI::Type::Use, "use"},
                             {SmallDeckCardContainer::ActionTypeUI::Type::Equip, "equip"}};
        engine::GameObject* pips = Child(o, "Pips");
        row->_levelIconContainer = pips;
        // Four pips for a chain of three, so that the surplus one has to be hidden and not just
        // drawn as off.
        for (int i = 0; i < 4; ++i) {
            auto* pip = Child(pips, "Pip" + std::to_string(i))->AddComponent<EnabledDisabledImage>();
            pip->_image = Child(pip->gameObject(), "Picture")->AddComponent<engine::Image>();
            pip->_enabledSprite = "on";
            pip->_disabledSprite = "off";
            this->pips.push_back(pip);
        }
        for (int i = 0; i < 3; ++i) {
            auto* pack = Child(o, "Pack" + std::to_string(i))->AddComponent<CardContainerPackItem>();
            pack->_rarityBackground = pack->gameObject()->AddComponent<engine::Image>();
            packs.push_back(pack);
            row->_packItems.emplace_back(pack);
        }
    }
    // The texts are shared by the process, so they are reset to keep the name of card 11 out of
    // other tests.
    void TearDown() override { korv::LocalizationStore::ResetForTests(); }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = shell.world.CreateGameObject(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    int ShownPacks() const {
        int shown = 0;
        for (CardContainerPackItem* pack : packs) shown += pack->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }

    // Declared before the world and so destroyed after it: the table is still there while the row
    // goes away.
    ScopedCards cards;
    shell_test::ShellWorld shell;
    SmallDeckCardContainer* row = nullptr;
    std::vector<EnabledDisabledImage*> pips;
    std::vector<CardContainerPackItem*> packs;
};

TEST_F(SmallDeckRow, ShowsTheCardsLookLevelAndCopies) {
    row->SetCard(CardsDB::Get(11), 1);
    EXPECT_EQ(row->_rarityBackground->sprite, "common");
    EXPECT_EQ(row->_actionTypeImage->sprite, "use");
    EXPECT_EQ(row->_nameLabel->text(), "Second");
    EXPECT_EQ(row->_effortLabel->text(), "1");
    // Levels 0..2 of a three-level chain, level 1 reached: pips on, on, off; the fourth hidden.
    EXPECT_TRUE(row->_levelIconContainer->activeSelf());
    const char* sprites[] = {"on", "on", "off"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pips[i]->gameObject()->activeSelf()) << i;
        EXPECT_EQ(pips[i]->_image->sprite, sprites[i]) << i;
    }
    EXPECT_FALSE(pips[3]->gameObject()->activeSelf());
    EXPECT_EQ(ShownPacks(), 0);

    // Three copies show as the row plus two slivers behind it. The slivers take the card's rarity
    // sprite too.
    row->SetCard(CardsDB::Get(20), 3);
    EXPECT_EQ(row->_actionTypeImage->sprite, "equip");
    EXPECT_EQ(ShownPacks(), 2);
    EXPECT_EQ(packs[0]->_rarityBackground->sprite, "common");
    // Changing the amount alone redraws the slivers without setting the card again: one copy needs
    // none.
    row->SetCardsAmount(1);
    EXPECT_EQ(ShownPacks(), 0);
    EXPECT_EQ(row->Amount(), 1);

    // Ten levels or more: the pips stay hidden and untouched.
    std::vector<CardData> chain;
    // Ids 30 to 39 make a chain of exactly ten, the smallest length at which the pips are dropped.
    for (int32_t id = 30; id < 40; ++id) chain.push_back(Card(id, CardData::Type::Move));
    cards.Set({chain});
    // Pip 0 is set to off by hand because card 35 is level 5 and drawing it would turn the pip on.
    // Finding it still off shows that the row did not touch it.
    pips[0]->Toggle(false);
    row->SetCard(CardsDB::Get(35), 1);
    EXPECT_FALSE(row->_levelIconContainer->activeSelf());
    EXPECT_EQ(pips[0]->_image->sprite, "off");
}

TEST_F(SmallDeckRow, AHoldFiresOnceAfterMoreThanItsDurationInFixedSteps) {
    row->SetCard(CardsDB::Get(10), 1);
    engine::Time::SetFixedDeltaTime(0.1f);
    const float step = engine::Time::fixedDeltaTime();
    // Summed from the step as it is read back, not written as 0.3, so that it rounds like three
    // separate additions. Otherwise the check at exactly the duration could go either way.
    row->_holdDuration = step + step + step;
    std::vector<bool> holds;
    int clicks = 0;
    row->SetHoldCallback([&](SmallDeckCardContainer*, bool isHold) { holds.push_back(isHold); });
    row->SetClickCallback([&](SmallDeckCardContainer*) { ++clicks; });
    engine::PointerEventData data;
    shell.world.Step(step);  // the row's first frame starts it

    row->OnPointerDown(data);
    // Three steps reach the duration exactly, and the hold needs more than that, so it fires on
    // the fourth.
    for (int i = 0; i < 3; ++i) shell.world.Step(step);
    EXPECT_TRUE(holds.empty()) << "exactly the duration is no hold";
    shell.world.Step(step);
    EXPECT_EQ(holds, std::vector<bool>{true});
    for (int i = 0; i < 5; ++i) shell.world.Step(step);
    EXPECT_EQ(holds.size(), 1u) << "once per press";
    row->ClickOnCard();
    EXPECT_EQ(clicks, 0) << "a tap while held is ignored";
    // The release reports the end of the hold with false, and from then on clicks count again.
    row->OnPointerUp(data);
    EXPECT_EQ(holds, (std::vector<bool>{true, false}));
    row->ClickOnCard();
    EXPECT_EQ(clicks, 1);

    // A dimmed row takes no press.
    row->SetDimmed(true);
    EXPECT_TRUE(row->_dimmer->activeSelf());
    row->OnPointerDown(data);
    // Six steps are well past the four that a hold needs, so an unchanged count of 2 means that
    // the press was never taken.
    for (int i = 0; i < 6; ++i) shell.world.Step(step);
    EXPECT_EQ(holds.size(), 2u);
}

TEST(SmallDeckRowTemplate, TheSampleRowShowsACardAndItsLevel) {
    korv::test::TempDir persistent;
    // The folders must point at the built data before the config is loaded, and anything saved
    // goes to the temporary folder. The temporary folder is declared first, so it outlives this
    // setting.
    korv::Files::ScopedFolders folders(KORVANE_BINARY_DIR, persistent.Path().string());
    shell_test::ShellWorld shell;
    RegisterClientTypes();
    ScopedCards cards;
    cards.Set({{Card(10, CardData::Type::Move), Card(11, CardData::Type::Move)}});
    const auto* config = engine::Resources::Load<KorvaneClient::ArmorsDeckEditorConfig>("Configs/ArmorsDeckEditorConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->SmallDeckContainerPrefab(), nullptr);
    auto* row = shell.world.Instantiate(config->SmallDeckContainerPrefab())->GetComponent<SmallDeckCardContainer>();
    ASSERT_NE(row, nullptr);
    // Card 11 is the top of a two-level chain, so two pips are on and the third is hidden. Its
    // effort was not set in this test, and the label shows that as 0, not as an empty text.
    row->SetCard(CardsDB::Get(11), 2);
    EXPECT_EQ(row->_effortLabel->text(), "0");
    // The true includes inactive objects. Without it the hidden third pip would be missing from
    // the list, and the count of three would fail.
    const auto pips = row->_levelIconContainer->GetComponentsInChildren<EnabledDisabledImage>(true);
    ASSERT_EQ(pips.size(), 3u);
    EXPECT_EQ(pips[1]->_image->sprite, "Textures/qte_white");
    EXPECT_FALSE(pips[2]->gameObject()->activeSelf()) << "a two-level chain";
    // Two copies give one sliver, the same rule as for the row built by hand.
    int packs = 0;
    for (const auto& pack : row->_packItems) packs += pack->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(packs, 1);
}

// The enabled sprite is left unset on purpose, so turning the pip on has no picture to show and
// must hide the image object. The effect follows the state alone and appears even then.
TEST(EnabledDisabledImage, ShowsTheStatesSpriteAndHidesTheImageWithoutOne) {
    shell_test::ShellWorld shell;
    engine::GameObject* o = shell.world.CreateGameObject("Pip");
    o->SetActive(false);
    auto* pip = o->AddComponent<EnabledDisabledImage>();
    engine::GameObject* picture = shell.world.CreateGameObject("Picture");
    pip->_image = picture->AddComponent<engine::Image>();
    pip->_disabledSprite = "off";
    pip->_enableEffect = shell.world.CreateGameObject("Effect");
    // Activating the object applies the starting state, which is off, so the effect is hidden
    // before Toggle is first called.
    o->SetActive(true);
    EXPECT_FALSE(pip->_enableEffect->activeSelf());
    pip->Toggle(true);
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_TRUE(pip->_enableEffect->activeSelf());
    // Going back to off has to show the image object again as well as set its sprite, since the
    // step before had hidden it.
    pip->Toggle(false);
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(pip->_image->sprite, "off");
    EXPECT_FALSE(pip->_enableEffect->activeSelf());
}

}  // namespace
