// The older booster card slot: its placeholders' copies, the reveal on game
// time with its sound, turning allowed once revealed, and face up again.

#include <gtest/gtest.h>

#include "data/tables/CardsDB.h"
#include "engine/Time.h"
#include "legacy/lobby/BoosterCardUI.h"
#include "legacy/lobby/SpecialOfferCardUI.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/LegacyWidgetsFixture.h"
#include "legacy/widgets/ObjectReference.h"
#include "legacy/widgets/RotateWidgets.h"

namespace {

using namespace legacy_test;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

// Builds a booster slot ready for use, with a one-card table, templates for the card view and both
// effects, and placeholders that refer to them. The type parameter lets the special offer's card
// run on the same setup.
template <class T = BoosterCardUI>
struct Slot {
    Slot() {
        CardData card;
        card.id = 5;
        card.type = CardData::Type::Use;
        card.actionType = CardData::ActionType::None;
        card.triggerAction = CardData::ActionType::None;
        card.armorCompatibility = {true};
        CardsDB::SetItems({card});
        engine::GameObject* view = w.world.CreateTemplate("CardView");
        view->AddComponent<UIFixedRotate>();
        view->AddComponent<CardUI>();
        engine::GameObject* opening = w.world.CreateTemplate("Opening");
        engine::GameObject* reveal = w.world.CreateTemplate("Reveal");
        reveal->AddComponent<engine::UIPlaySound>();
        object = Child(w.world, nullptr, "Booster");
        // Kept inactive while it is put together, so the slot is not activated before its three
        // placeholders are set.
        object->SetActive(false);
        slot = object->AddComponent<T>();
        // Makes a child whose ObjectReference points at a template. The tests then look at the
        // copy the placeholder hands out through instance(), not at the template itself.
        auto holder = [&](const char* name, engine::GameObject* original) {
            auto* placeholder = Child(w.world, object, name)->AddComponent<ObjectReference>();
            placeholder->reference = original;
            return placeholder;
        };
        slot->cardReference = holder("Card", view);
        slot->openingEffect = holder("OpeningFx", opening);
        slot->revealEffect = holder("RevealFx", reveal);
        object->SetActive(true);
        // Init comes last, once the references are set and the object is active.
        slot->Init();
    }
    ~Slot() {
        // The time scale and the card table are global. Resetting them in the destructor also
        // covers a test that an ASSERT ends early.
        engine::Time::SetTimeScale(1);
        CardsDB::SetItems({});
    }
    engine::GameObject* Opening() const { return slot->openingEffect->instance(); }
    engine::GameObject* Reveal() const { return slot->revealEffect->instance(); }
    LegacyWorld w;
    engine::GameObject* object = nullptr;
    T* slot = nullptr;
};

TEST(OlderBoosterCard, ItRevealsOnGameTimeAndThenMayBeTurned) {
    Slot<> s;
    // An ASSERT, because later lines call through this pointer.
    ASSERT_NE(s.slot->GetCardUI(), nullptr) << "the card view is the placeholder's copy";
    s.slot->SetCard(5);
    ASSERT_NE(s.slot->GetCard(), nullptr);
    EXPECT_EQ(s.slot->GetCard()->id, 5);
    s.slot->Show(0.5f);
    EXPECT_TRUE(s.Opening()->activeSelf());
    EXPECT_FALSE(s.Reveal()->activeSelf());
    EXPECT_TRUE(s.slot->IsRevealPlaying());
    // At double scale each 0.02 s step counts as 0.04 s of game time. Twelve steps give 0.48 s,
    // just short of the 0.5 s delay, and two more give 0.56 s. Unscaled, fourteen steps are 0.28
    // s, so a slot that ignored the scale would still be waiting.
    engine::Time::SetTimeScale(2);
    for (int i = 0; i < 12; ++i) s.w.world.Step(0.02f);  // 0.48 s of game time
    EXPECT_TRUE(s.Opening()->activeSelf());
    EXPECT_FALSE(s.slot->GetCardUI()->CanRotate());
    for (int i = 0; i < 2; ++i) s.w.world.Step(0.02f);
    EXPECT_FALSE(s.Opening()->activeSelf());
    EXPECT_TRUE(s.Reveal()->activeSelf());
    EXPECT_TRUE(s.slot->GetCardUI()->CanRotate());
    // The slot switches itself off once the reveal is done, while its object stays active.
    EXPECT_FALSE(s.slot->enabled());
    s.slot->DisableRotation();
    EXPECT_FALSE(s.slot->GetCardUI()->CanRotate());
    // The reveal counts as playing from Show until its effect object goes inactive, so the test
    // switches that object off by hand.
    s.Reveal()->SetActive(false);
    EXPECT_FALSE(s.slot->IsRevealPlaying());
}

// The special offer's card is never turned over; its count and cash reward.
TEST(OlderBoosterCard, TheSpecialOfferCardShowsItsCountAndCashAndStaysFaceUp) {
    Slot<SpecialOfferCardUI> s;
    auto* offer = s.slot;
    offer->countLabelContainer = Child(s.w.world, s.object, "Count");
    offer->countLabel = Child(s.w.world, offer->countLabelContainer.get(), "Label")->AddComponent<engine::UILabel>();
    offer->cashRewardParent = Child(s.w.world, s.object, "Cash");
    for (auto& icon : offer->cashRewardIcons) icon = Child(s.w.world, offer->cashRewardParent.get(), "Icon");
    offer->cashRewardValue = Child(s.w.world, offer->cashRewardParent.get(), "Value")->AddComponent<engine::UILabel>();
    // A count of zero hides the card as well as the count label; the next count above zero has to
    // bring the card back.
    offer->SetCardsCount(0);
    EXPECT_FALSE(offer->countLabelContainer->activeSelf());
    EXPECT_FALSE(offer->GetCardUI()->gameObject()->activeSelf());
    offer->SetCardsCount(3);
    EXPECT_EQ(offer->countLabel->text, "3");
    EXPECT_TRUE(offer->GetCardUI()->gameObject()->activeSelf());
    offer->SetCashReward(6, 40);  // boosters: the fifth icon
    EXPECT_TRUE(offer->cashRewardParent->activeSelf());
    // Type 6 lights index 4. The loop checks all five icons, so a second one left on would fail
    // too.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(offer->cashRewardIcons[i]->activeSelf(), i == 4) << i;
    EXPECT_EQ(offer->cashRewardValue->text, "40");
    // An amount of zero hides the whole cash block, though a type is still given.
    offer->SetCashReward(2, 0);
    EXPECT_FALSE(offer->cashRewardParent->activeSelf());
    // The delay is shorter than one step, so a single step reaches the reveal. The plain slot may
    // be turned at this point; this one still may not.
    offer->Show(0.01f);
    s.w.world.Step(0.02f);
    EXPECT_TRUE(s.Reveal()->activeSelf());
    EXPECT_FALSE(offer->GetCardUI()->CanRotate());
}

}  // namespace
