// The older deck editor's pieces: the card slot's pack and badge, its press,
// hold and click, the grid that keeps upgrade chains together, and the card
// carousel's layout, spring and taps.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/CardsDB.h"
#include "legacy/widgets/CardContainer.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/DeckGrid.h"
#include "legacy/widgets/LegacyWidgetsFixture.h"
#include "legacy/widgets/UICardScroll.h"

namespace {

using namespace legacy_test;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

// A neighbour id of 0 means there is no card on that side, so FamilyCard(9) stands alone, while
// FamilyCard(2, 1, 3) sits between 1 and 3. Both ends have to agree: 1 names 2 as greater and 2
// names 1 as lesser.
CardData FamilyCard(int32_t id, int32_t lesser = 0, int32_t greater = 0) {
    CardData c;
    c.id = id;
    c.type = CardData::Type::Use;
    c.actionType = CardData::ActionType::None;
    c.triggerAction = CardData::ActionType::None;
    c.armorCompatibility = {true};
    c.lesserCardId = lesser;
    c.greaterCardId = greater;
    return c;
}

class OlderDeckEditor : public ::testing::Test {
protected:
    OlderDeckEditor() {
        // A chain 1 -> 2 -> 3 and a lone card 9.
        CardsDB::SetItems({FamilyCard(1, 0, 2), FamilyCard(2, 1, 3), FamilyCard(3, 2, 0), FamilyCard(9)});
        // A card view template whose widgets span depths 0 to 5.
        prefab = Child(w.world, nullptr, "CardTemplate");
        prefab->SetActive(false);
        prefab->AddComponent<CardUI>();
        Child(w.world, prefab, "Face")->AddComponent<engine::UIWidget>()->depth = 0;
        // Depths 0 to 5 make a span of six, the step by which each further copy in a pack is
        // lowered.
        Child(w.world, prefab, "Frame")->AddComponent<engine::UIWidget>()->depth = 5;
    }
    // The card table is static and would otherwise carry this family over into tests that run
    // later in the same process.
    ~OlderDeckEditor() override { CardsDB::SetItems({}); }
    // A slot made active once set up (so that it builds its copies then).
    CardContainer* Slot(engine::GameObject* parent, bool pack, int32_t maxInPack) {
        engine::GameObject* o = Child(w.world, parent, "Slot");
        // Kept inactive until the fields below are set: the pack flag and the maximum decide how
        // many copies get built on activation.
        o->SetActive(false);
        auto* slot = o->AddComponent<CardContainer>();
        slot->cardPrefab = prefab->GetComponent<CardUI>();
        slot->cardHolder = Child(w.world, o, "Holder")->transform();
        engine::GameObject* offset = Child(w.world, o, "Offset");
        // Copy i of a pack stands at i times this offset, so the third one is at (8, -8).
        offset->transform()->SetLocalPosition({4, -4, 0});
        slot->cardPackOffset = offset->transform();
        slot->showAmmountAsPack = pack;
        slot->maxCardsInPack = maxInPack;
        slot->cardsNumPanel = Child(w.world, o, "Badge");
        slot->cardsNumLabel = Child(w.world, slot->cardsNumPanel.get(), "Count")->AddComponent<engine::UILabel>();
        slot->cardsNumBackNormal = Child(w.world, o, "BackNormal");
        slot->cardsNumBackNoCards = Child(w.world, o, "BackNone");
        slot->cardsNumBackLimit = Child(w.world, o, "BackLimit");
        // Starts hidden so that the badge test sees it appear through SetLimitCardsVisible alone.
        slot->cardsNumBackLimit->SetActive(false);
        auto* area = o->AddComponent<engine::BoxCollider>();
        area->size = {200, 300, 0};
        o->SetActive(true);
        return slot;
    }
    // Counts active copies rather than the length of Copies(), since a copy in the list may be
    // switched off when the slot holds fewer cards.
    static int Shown(const CardContainer& slot) {
        int n = 0;
        for (const auto& copy : slot.Copies()) n += copy->gameObject()->activeSelf();
        return n;
    }
    LegacyWorld w;
    engine::GameObject* prefab = nullptr;
};

TEST_F(OlderDeckEditor, APackOfThreeDrawsEachCopyBehindTheOneBefore) {
    CardContainer* slot = Slot(nullptr, true, 3);
    ASSERT_EQ(slot->Copies().size(), 3u);
    EXPECT_EQ(slot->card.get(), slot->Copies()[0].get());
    for (int i = 0; i < 3; ++i) {
        const engine::GameObject* copy = slot->Copies()[static_cast<size_t>(i)]->gameObject();
        // The frames come to depths 5, -1 and -7. The second copy's topmost widget, at -1, is thus
        // still below the first one's face at 0, and no two copies interleave.
        EXPECT_EQ(copy->transform()->Find("Frame")->gameObject()->GetComponent<engine::UIWidget>()->depth, 5 - i * 6) << i;
        EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3(4.0f * i, -4.0f * i, 0)) << i;
    }
    EXPECT_FALSE(slot->cardsNumPanel->activeSelf()) << "a pack shows its count by its copies";
    // Five cards exceed the maximum of three, so three copies show.
    slot->SetCard(CardsDB::Get(9), 5);
    EXPECT_EQ(Shown(*slot), 3);
    EXPECT_EQ(slot->GetCard(), CardsDB::Get(9));
    slot->SetCardsNum(1);
    EXPECT_EQ(Shown(*slot), 1);
    // A negative count is refused: the call returns false and the earlier count of 1 stays.
    EXPECT_FALSE(slot->SetCardsNum(-1));
    EXPECT_EQ(slot->cardsNum, 1);
    // A maximum of 0 or 1 still builds one copy, which the slot needs to show its card.
    for (int32_t most : {0, 1}) EXPECT_EQ(Slot(nullptr, true, most)->Copies().size(), 1u) << most;
}

TEST_F(OlderDeckEditor, TheBadgeTakesOneOfThreeBacks) {
    CardContainer* slot = Slot(nullptr, false, 0);
    ASSERT_EQ(slot->Copies().size(), 1u);
    slot->SetCard(CardsDB::Get(9), 2);
    EXPECT_EQ(slot->cardsNumLabel->text, "2");
    EXPECT_TRUE(slot->cardsNumBackNormal->activeSelf());
    EXPECT_FALSE(slot->cardsNumBackNoCards->activeSelf());
    slot->SetCardsNum(0);
    EXPECT_EQ(slot->cardsNumLabel->text, "0");
    EXPECT_FALSE(slot->cardsNumBackNormal->activeSelf());
    EXPECT_TRUE(slot->cardsNumBackNoCards->activeSelf());
    // The count is still 0 here, so the limit back wins over the back for no cards.
    slot->SetLimitCardsVisible(true);
    EXPECT_TRUE(slot->cardsNumBackLimit->activeSelf());
    EXPECT_FALSE(slot->cardsNumBackNoCards->activeSelf());
    EXPECT_FALSE(slot->cardsNumBackNormal->activeSelf());
    // Dropping the limit goes back to the choice by count, and a count of 0 gives the back for no
    // cards, not the normal one.
    slot->SetLimitCardsVisible(false);
    EXPECT_TRUE(slot->cardsNumBackNoCards->activeSelf());
}

TEST_F(OlderDeckEditor, AHoldSwallowsTheClickThatFollowsItsRelease) {
    CardContainer* slot = Slot(nullptr, false, 0);
    std::vector<std::string> heard;
    slot->SetListener([&](CardContainer*) { heard.push_back("click"); });
    slot->SetHoldListener([&](CardContainer*, bool down) { heard.push_back(down ? "hold" : "hold end"); });
    slot->SeUnPressListener([&](CardContainer*) { heard.push_back("release"); });
    slot->OnPress(true);
    for (int i = 0; i < 10; ++i) w.world.Step(0.02f);  // 0.2 s: short
    slot->OnPress(false);
    slot->OnCardClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"release", "click"}));
    heard.clear();
    slot->OnPress(true);
    // Twenty steps make 0.4 s, which counts as a hold, where the 0.2 s above did not. The hold is
    // reported while the press lasts, and its end comes before the release.
    for (int i = 0; i < 20; ++i) w.world.Step(0.02f);
    slot->OnPress(false);
    slot->OnCardClick();
    // The first click after the hold used up the suppression, so this second one is heard.
    slot->OnCardClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"hold", "hold end", "release", "click"})) << "one click swallowed";
}

TEST_F(OlderDeckEditor, TheGridPutsAChainTogetherLowestLevelFirstAndMaySetASpecialCardFirst) {
    engine::GameObject* o = Child(w.world, nullptr, "Grid");
    auto* grid = o->AddComponent<DeckGrid>();
    grid->cellWidth = 100;
    // With 0 the cards are not broken into lines: the four positions checked below run on from 0
    // to 300.
    grid->maxPerLine = 0;
    // Added out of order on purpose, with card 9 in the midst of the chain, so that the sorted
    // order cannot come from the order of creation.
    for (int32_t id : {3, 9, 1, 2}) Slot(o, false, 0)->SetCard(CardsDB::Get(id), 1);
    const auto order = [&] {
        std::vector<int32_t> ids;
        for (engine::Transform* t : grid->GetChildList()) ids.push_back(t->gameObject()->GetComponent<CardContainer>()->GetCard()->id);
        return ids;
    };
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 2, 3, 9}));
    grid->SetSpecialFirstCardId(9);
    EXPECT_EQ(order(), (std::vector<int32_t>{9, 1, 2, 3}));
    // The sorted list can be read at once, but the positions are checked after a step, in which
    // the grid lays out its children.
    w.world.Step(0.02f);
    // Takes the index of creation, not the sorted place: child 0 is card 3, child 1 card 9, child
    // 2 card 1 and child 3 card 2.
    const auto x = [&](int child) { return o->transform()->GetChild(child)->localPosition().x; };
    EXPECT_EQ(x(1), 0) << "the special card 9 stands first";
    EXPECT_EQ(x(2), 100) << "then level 0 of the chain";
    EXPECT_EQ(x(3), 200);
    EXPECT_EQ(x(0), 300) << "level 2 last";
}

class OlderCarousel : public OlderDeckEditor {
protected:
    // Five slots 200 wide at scale 1, scales 1 and 2, a gap of 20; cards in the given slots.
    UICardScroll* Make(const std::vector<int>& withCards) {
        engine::GameObject* o = Child(w.world, nullptr, "Carousel");
        auto* carousel = o->AddComponent<UICardScroll>();
        // Heights of 300 to 600 over a collider 300 high give the scales 1 and 2.
        carousel->hightMinMax = {300, 600};
        carousel->distance = 20;
        for (int i = 1; i <= 5; ++i) {
            CardContainer* slot = Slot(o, false, 0);
            slot->GetComponent<engine::BoxCollider>()->size = {200, 300, 0};
            slot->gameObject()->AddComponent<engine::UIWidget>();
            // Card 9 goes into each slot, and just the count differs, so Make({}) gives five slots
            // that have a card but hold none of it.
            slot->SetCard(CardsDB::Get(9), std::find(withCards.begin(), withCards.end(), i) != withCards.end() ? 1 : 0);
        }
        // Comes after the slots are filled, because it picks the target from their counts and
        // measures their colliders.
        carousel->ReInit();
        return carousel;
    }
    // Slots are numbered from 1, as carousel positions are, while the cards vector starts at 0.
    static float Alpha(const UICardScroll& c, int slot) { return c.cards[static_cast<size_t>(slot - 1)]->GetComponent<engine::UIWidget>()->alpha; }
    static float Scale(const UICardScroll& c, int slot) { return c.cards[static_cast<size_t>(slot - 1)]->transform()->localScale().x; }
};

TEST_F(OlderCarousel, ReInitTargetsTheLastSlotWithCardsAndMeasuresTheSlots) {
    UICardScroll* c = Make({2, 4});
    EXPECT_EQ(c->target, 4);
    // One slot's step is half the grown width, half the normal width and the gap: 200 + 100 + 20 =
    // 320. The field d is its inverse.
    EXPECT_FLOAT_EQ(c->d, 1.0f / 320);
    // With no cards anywhere the target falls back to the last slot.
    EXPECT_EQ(Make({})->target, 5);
    // Without a collider: scales 1 and 2, 280 wide.
    engine::GameObject* bare = Child(w.world, nullptr, "Bare");
    auto* plain = bare->AddComponent<UICardScroll>();
    Child(w.world, bare, "Slot")->AddComponent<CardContainer>();
    plain->ReInit();
    EXPECT_EQ(plain->currentWidth, 280);
    EXPECT_EQ(plain->minScale, 1);
    EXPECT_EQ(plain->maxScale, 2);
}

TEST_F(OlderCarousel, BetweenTwoSlotsBothAreHalfGrownAndOpaque) {
    UICardScroll* c = Make({});
    // Slots 2 and 3 are 0.5 away, giving scale 2 - 0.5 = 1.5. Slots 1 and 4 are 1.5 away, back at
    // scale 1 and half faded; slot 5, 2.5 away, is invisible.
    c->currentPosition = 2.5f;
    c->ReScale();
    EXPECT_FLOAT_EQ(Scale(*c, 2), 1.5f);
    EXPECT_FLOAT_EQ(Scale(*c, 3), 1.5f);
    EXPECT_FLOAT_EQ(Alpha(*c, 2), 1);
    EXPECT_FLOAT_EQ(Alpha(*c, 3), 1);
    EXPECT_FLOAT_EQ(Scale(*c, 1), 1);
    EXPECT_FLOAT_EQ(Alpha(*c, 1), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(*c, 4), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(*c, 5), 0);
    EXPECT_TRUE(c->RestrictWithinBounds());
    EXPECT_EQ(c->target, 2) << "halves go to the even slot";
    c->currentPosition = 3.5f;
    c->RestrictWithinBounds();
    EXPECT_EQ(c->target, 4);
    // Positions are held to 0..6, one place beyond the first and last of the five slots: -0.5
    // becomes 0 and 7 becomes 6.
    for (float beyond : {-0.5f, 7.0f}) {
        c->currentPosition = beyond;
        c->Reposition();
        EXPECT_EQ(c->currentPosition, beyond < 0 ? 0.0f : 6.0f);
    }
}

TEST_F(OlderCarousel, ItSpringsToItsTargetAndTellsTheHostOnce) {
    UICardScroll* c = Make({});
    std::vector<int> told;
    // The index counts from 0, so one is added to compare it with the target.
    c->ChangeContainerCard = [&](CardContainer* slot) { told.push_back(c->GetIndexCardContainer(slot) + 1); };
    c->currentPosition = 1;
    c->SetTarget(4);
    // About 3.3 s, enough for the spring to settle. The exact comparison below needs it to land on
    // the target and not just come near; a target of 0 then means there is none.
    for (int i = 0; i < 200; ++i) w.world.Step(1.0f / 60);
    EXPECT_EQ(c->currentPosition, 4.0f);
    EXPECT_EQ(c->target, 0);
    EXPECT_FALSE(c->isManualTarget);
    EXPECT_EQ(c->GetCurrentCard(), CardsDB::Get(9));
    // A single notice for slot 4: slots 2 and 3, passed on the way, are not reported.
    EXPECT_EQ(told, std::vector<int>{4});
    c->transform()->localPosition();
    EXPECT_NEAR(c->transform()->localPosition().x, -c->cards[3]->transform()->localPosition().x, 1e-3) << "slot 4 at the centre";
}

TEST_F(OlderCarousel, ATapWithoutDragReportsTheSlot) {
    UICardScroll* c = Make({});
    std::vector<int> tapped;
    c->ClickCard = [&](CardContainer* slot) { tapped.push_back(c->GetIndexCardContainer(slot)); };
    c->Press(true);
    // The press starts on the carousel and the release arrives through the slot. The position has
    // not moved in between, so it counts as a tap on index 2, the third slot.
    c->cards[2]->OnPress(false);
    EXPECT_EQ(tapped, std::vector<int>{2});
}

}  // namespace
