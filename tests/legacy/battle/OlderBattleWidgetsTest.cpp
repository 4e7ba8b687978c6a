// The older used-cards strip (a chain flying into its slots, the chain popup,
// the hold on game time, the enlarged card, an unset strip) and the older
// hand slot (its slide heights, moves and cancel button).

#include <gtest/gtest.h>

#include <memory>

#include "core/Log.h"
#include "engine/Time.h"
#include "engine/oldui/OldTweens.h"
#include "hud/GameUIWidgetHost.h"
#include "legacy/battle/SmallCardContainer.h"
#include "legacy/battle/UsedCardsUI.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/LegacyWidgetsFixture.h"
#include "legacy/widgets/PopupFxUI.h"
#include "legacy/widgets/RotateWidgets.h"
#include "legacy/widgets/TriggerCardTween.h"

namespace {

using namespace legacy_test;
using KorvaneServer::GameData::CardData;

// Gives every card the same plain values, so cards from here differ by id alone. The strip is
// handed pointers to its cards, so a caller has to keep the returned value alive in a variable or
// fixture.
CardData Card(int32_t id) {
    CardData c;
    c.id = id;
    c.type = CardData::Type::Use;
    c.actionType = CardData::ActionType::None;
    c.triggerAction = CardData::ActionType::None;
    c.armorCompatibility = {true};
    return c;
}

// Every frame count below is derived from this step: fifty frames make one second, and five make
// the 0.1 s of the fixture's tweens.
constexpr float kFrame = 0.02f;

// Builds a whole strip from templates, with no scene file. The expected positions, scales and
// depths in the tests come from the numbers set here, so changing one means changing those too.
struct Strip {
    // The strip checks its fields when its object becomes active. The object is therefore switched
    // off before the component is added and switched on as the last step, once every field is set.
    Strip() {
        // A strip card: a view with a face widget at depth 3, a click area and its flight.
        engine::GameObject* card = w.world.CreateTemplate("StripCard");
        card->AddComponent<engine::UIWidget>();
        card->AddComponent<UIFixedRotate>();
        card->AddComponent<CardUI>();
        Child(w.world, card, "Face")->AddComponent<engine::UIWidget>()->depth = 3;
        card->AddComponent<engine::BoxCollider>()->size = {100, 150, 0};
        card->AddComponent<engine::TweenPosition>();
        card->AddComponent<engine::TweenScale>();
        auto* flight = card->AddComponent<TriggerCardTween>();
        // Only the height of this start survives: a flying card takes its x from its slot, so the
        // first one begins at (10, 200, 0).
        flight->startPosition = {0, 200, 0};
        flight->animTime = 0.1f;
        flight->inCenterDelay = 0.1f;
        engine::GameObject* fx = w.world.CreateTemplate("ChainFx");
        fx->AddComponent<PopupFxUI>();
        root = Child(w.world, nullptr, "Hud");
        engine::GameObject* object = Child(w.world, root, "UsedCards");
        object->SetActive(false);
        strip = object->AddComponent<UsedCardsUI>();
        strip->cardPrefab = card->GetComponent<CardUI>();
        // The gap between the two slots is the step for the whole chain: 70 - 10 = 60, which puts
        // a third card at 10 + 2 * 60 = 130 although no third slot exists.
        strip->usedCard1 = Slot("Slot1", {10, 0, 0});
        // The first slot is scaled and the second is left alone, so a second or third card landing
        // at half size shows that the first slot's scale is used for all of them.
        strip->usedCard1->SetLocalScale({0.5f, 0.5f, 1});
        strip->usedCard2 = Slot("Slot2", {70, 0, 0});
        strip->chainFx = fx->GetComponent<PopupFxUI>();
        strip->bigCardContainer = Child(w.world, root, "BigCard");
        strip->bigCardMask = Child(w.world, root, "BigCardMask");
        object->SetActive(true);
    }
    // The time scale is global to the process. Restoring it here, not at the end of a test, also
    // covers a test that leaves early through a failed ASSERT while time is stopped.
    ~Strip() { engine::Time::SetTimeScale(1); }
    engine::Transform* Slot(const char* name, engine::Vector3 at) {
        engine::Transform* slot = Child(w.world, root, name)->transform();
        slot->SetLocalPosition(at);
        return slot;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) w.world.Step(kFrame);
    }
    // Steps until every card has landed and waits for deletion; false when it never does.
    bool UntilChainEnds() {
        // The bound is 500 * 0.02 = 10 seconds, far above what three short flights need, so a
        // stuck chain fails the test and does not hang it. Returning on the first matching frame
        // also leaves the landed cards in place, as their half-second hold has barely begun.
        for (int i = 0; i < 500; ++i) {
            Frames(1);
            if (strip->IsAnimEnd() && strip->AnimatedCards().empty()) return true;
        }
        return false;
    }
    static int FaceDepth(const engine::GameObject* card) {
        return card->transform()->Find("Face")->gameObject()->GetComponent<engine::UIWidget>()->depth;
    }
    LegacyWorld w;
    engine::GameObject* root = nullptr;
    UsedCardsUI* strip = nullptr;
    // Kept in the fixture because the strip and the enlarged card are compared by address
    // (&cards[i]), not by id.
    CardData cards[3] = {Card(1), Card(2), Card(3)};
};

TEST(OlderUsedCards, AChainOfThreeLandsOneStepApartEachDrawnTwentyAboveTheLast) {
    Strip s;
    // The second argument marks a triggered card, one that brings up the chain popup first. These
    // are plain cards, so the flight starts at once.
    for (const CardData& c : s.cards) s.strip->AddUsedCard(&c, false);
    EXPECT_TRUE(s.strip->StartAnimation(false));
    ASSERT_EQ(s.strip->AnimatedCards().size(), 1u) << "one card flies at a time";
    EXPECT_EQ(s.strip->AnimatedCards()[0]->transform()->localPosition(), engine::Vector3(10, 200, 0))
        << "it starts at its slot's x, at the template's height";
    ASSERT_TRUE(s.UntilChainEnds());
    // Landed cards have moved from the animated list to this one, in playing order, so index i is
    // also the card's place in the chain.
    const auto& landed = s.strip->ObjectsToDelete();
    ASSERT_EQ(landed.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const engine::GameObject* card = landed[static_cast<size_t>(i)].get();
        // The parent is the one the slots have, so local positions of cards and slots can be
        // compared directly.
        EXPECT_EQ(card->transform()->parent(), s.root->transform()) << i;
        EXPECT_EQ(card->transform()->localPosition(), engine::Vector3(10.0f + 60.0f * i, 0, 0)) << i;
        EXPECT_EQ(card->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 1)) << i;
        // The template's face depth is 3, giving 3, 23 and 43: each later card is drawn over the
        // one before it.
        EXPECT_EQ(Strip::FaceDepth(card), 3 + 20 * i) << i;
        EXPECT_FLOAT_EQ(card->GetComponent<engine::BoxCollider>()->center.z, -10) << i;
    }
    // The record of used cards is separate from the flying and landed objects and still holds all
    // three after the chain is over.
    EXPECT_EQ(s.strip->UsedCards().size(), 3u);
}

TEST(OlderUsedCards, TheFinishedChainStaysHalfASecondOfGameTime) {
    Strip s;
    s.strip->AddUsedCard(&s.cards[0], false);
    s.strip->StartAnimation(false);
    ASSERT_TRUE(s.UntilChainEnds());
    // With the scale at zero the fifty frames below would be a full second of real time, twice the
    // hold, yet no game time passes.
    engine::Time::SetTimeScale(0);
    s.Frames(50);
    EXPECT_EQ(s.strip->ObjectsToDelete().size(), 1u) << "a paused game keeps the strip on view";
    engine::Time::SetTimeScale(1);
    // 22 frames are 0.44 s, just short of the hold; the four after them bring it to 0.52 s, just
    // past it. The margin on both sides absorbs the frame in which the chain ended.
    s.Frames(22);
    EXPECT_EQ(s.strip->ObjectsToDelete().size(), 1u);
    s.Frames(4);
    EXPECT_TRUE(s.strip->ObjectsToDelete().empty());
    EXPECT_FALSE(s.strip->enabled()) << "idle again";
}

TEST(OlderUsedCards, ATriggeredCardWaitsForTheChainPopupUnlessItIsARageAttack) {
    // The flag goes to StartAnimation, not to the card: the same triggered card either waits
    // behind the popup or flies immediately.
    for (bool rage : {false, true}) {
        Strip s;
        s.strip->AddUsedCard(&s.cards[0], true);
        s.strip->StartAnimation(rage);
        ASSERT_EQ(s.strip->AnimatedCards().size(), 1u);
        const engine::GameObject* card = s.strip->AnimatedCards()[0].get();
        EXPECT_EQ(s.strip->ChainFx()->gameObject()->activeSelf(), !rage) << rage;
        EXPECT_EQ(card->activeSelf(), rage) << rage;
        EXPECT_EQ(s.strip->IsAppearAnimationEnd(), false) << rage;
        if (!rage) {
            // Ten frames are 0.2 s, as long as the flight and the centre delay together, so a card
            // that did not wait would be visible by now.
            s.Frames(10);
            EXPECT_FALSE(card->activeSelf()) << "the popup has not ended";
            // The template popup has no animation to finish by itself, so its end is reported by
            // hand. That one call both reveals the card and hides the popup.
            s.strip->ChainFx()->OnEndAnimation();
            EXPECT_TRUE(card->activeSelf());
            EXPECT_FALSE(s.strip->ChainFx()->gameObject()->activeSelf());
        }
        EXPECT_TRUE(s.UntilChainEnds()) << rage;
    }
}

TEST(OlderUsedCards, AKeptChainGoesOnlyWithTheNextCardOrClear) {
    Strip s;
    s.strip->AddUsedCard(&s.cards[0], false);
    s.strip->StartAnimation(false);
    // Set during the chain: a used card (it clears the strip) sets it back.
    s.strip->SetCanDestroyAfterAnimationFinish(false);
    ASSERT_TRUE(s.UntilChainEnds());
    // Two seconds, four times the normal hold, and the landed card is still there.
    s.Frames(100);
    ASSERT_EQ(s.strip->ObjectsToDelete().size(), 1u);
    s.strip->AddUsedCard(&s.cards[1], false);
    EXPECT_TRUE(s.strip->ObjectsToDelete().empty()) << "at once";
    EXPECT_EQ(s.strip->QueuedCount(), 1u);
    s.strip->StartAnimation(false);
    // One card is now in flight and another waits behind it, so Clear has a flying object, a queue
    // and the used list to empty together.
    s.strip->AddUsedCard(&s.cards[2], true);
    s.strip->Clear();
    EXPECT_TRUE(s.strip->AnimatedCards().empty());
    EXPECT_EQ(s.strip->QueuedCount(), 0u);
    EXPECT_TRUE(s.strip->UsedCards().empty());
    EXPECT_TRUE(s.strip->IsAnimEnd());
    // Slot and depth counting must restart as well: had they carried on, this card would start at
    // x 70 or beyond with a depth of at least 23.
    s.strip->AddUsedCard(&s.cards[0], false);
    s.strip->StartAnimation(false);
    EXPECT_EQ(s.strip->AnimatedCards()[0]->transform()->localPosition().x, 10) << "a cleared strip starts at its first slot";
    EXPECT_EQ(Strip::FaceDepth(s.strip->AnimatedCards()[0].get()), 3);
}

TEST(OlderUsedCards, TheEnlargedCardShowsAUsedCardByIndexOrTap) {
    Strip s;
    for (const CardData& c : s.cards) s.strip->AddUsedCard(&c, false);
    EXPECT_FALSE(s.strip->bigCardContainer->activeSelf());
    // With three used cards the valid indices are 0 to 2, so these are the nearest values outside
    // on either side.
    for (int index : {-1, 3}) {
        s.strip->ShowBigCard(index);
        EXPECT_FALSE(s.strip->bigCardContainer->activeSelf()) << index;
    }
    // No animation has been started yet: the index refers to the used list, which is filled as
    // soon as a card is added.
    s.strip->ShowBigCard(2);
    EXPECT_TRUE(s.strip->bigCardContainer->activeSelf());
    EXPECT_TRUE(s.strip->bigCardMask->activeSelf());
    EXPECT_EQ(s.strip->BigCard()->GetCard(), &s.cards[2]);
    EXPECT_TRUE(s.strip->BigCard()->CanRotate());
    s.strip->HideBigCard();
    EXPECT_FALSE(s.strip->bigCardContainer->activeSelf());
    EXPECT_FALSE(s.strip->bigCardMask->activeSelf());
    s.strip->StartAnimation(false);
    CardUI* flying = s.strip->AnimatedCards()[0]->GetComponent<CardUI>();
    // A tap on a flying card reaches the strip and enlarges that card. The holder last showed the
    // third card, so finding the first one here proves it was replaced.
    flying->OnCardClick();
    EXPECT_TRUE(s.strip->bigCardContainer->activeSelf());
    EXPECT_EQ(s.strip->BigCard()->GetCard(), &s.cards[0]);
}

TEST(OlderUsedCards, AStripMissingAFieldSaysSoAndIgnoresEveryCall) {
    LegacyWorld w;
    // The sink has to exist before the object is activated below, since that is when the missing
    // fields are reported.
    CapturingLogSink log;
    engine::GameObject* object = Child(w.world, nullptr, "UsedCards");
    object->SetActive(false);
    auto* strip = object->AddComponent<UsedCardsUI>();
    strip->usedCard1 = Child(w.world, nullptr, "Slot1")->transform();
    object->SetActive(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing fields!"));
    EXPECT_FALSE(strip->IsSet());
    CardData card = Card(1);
    strip->AddUsedCard(&card, true);
    EXPECT_FALSE(strip->StartAnimation(false));
    strip->Clear();
    // The per-frame update must cope with the unset fields too, not just the direct calls.
    w.world.Step(kFrame);
    EXPECT_TRUE(strip->UsedCards().empty());
    EXPECT_TRUE(strip->AnimatedCards().empty());
}

// A battle screen that counts cancel clicks and ignores everything else, with no current unit.
struct RecordingHost : korv::client::GameUIWidgetHost {
    ::Unit* CurrentUnit() const override { return nullptr; }
    void OnCardClick(KorvaneCommon::UI::SmallCardContainer*) override {}
    void OnCancelLogicClick() override { ++cancels; }
    void OnCancelCardClick() override {}
    void OnEndTurnClick() override {}
    void OnDropCardsClick() override {}
    void OnEquipSlotClick(KorvaneCommon::UI::EquipSlot*) override {}
    int cancels = 0;
};

struct HandSlot {
    HandSlot() {
        object = Child(w.world, nullptr, "Slot");
        object->SetActive(false);
        tween = object->AddComponent<engine::TweenPosition>();
        // The slot keeps these two heights and replaces the x: hiding at x 40 turns the pair into
        // (40, 0, 0) and (40, 100, 0).
        tween->from = {0, 0, 0};
        tween->to = {0, 100, 0};
        tween->duration = 0.1f;
        object->AddComponent<engine::BoxCollider>();
        slot = object->AddComponent<SmallCardContainer>();
        object->SetActive(true);
        // Activating the object would leave the tween running, so it is stopped here and a test
        // sees just the movement it starts itself.
        tween->SetEnabled(false);
    }
    LegacyWorld w;
    engine::GameObject* object = nullptr;
    engine::TweenPosition* tween = nullptr;
    SmallCardContainer* slot = nullptr;
};

TEST(OlderHandSlot, ItSlidesOutUpAndRisesIntoANewPlaceFromBelow) {
    HandSlot h;
    h.object->transform()->SetLocalPosition({40, 0, 0});
    h.slot->Hide();
    EXPECT_EQ(h.tween->from, engine::Vector3(40, 0, 0));
    EXPECT_EQ(h.tween->to, engine::Vector3(40, 100, 0));
    // 0.2 s, twice the tween's duration, so it has certainly come to rest.
    for (int i = 0; i < 10; ++i) h.w.world.Step(kFrame);
    EXPECT_EQ(h.object->transform()->localPosition(), engine::Vector3(40, 100, 0));
    // The tween is played backwards here: it begins at its "to", 50 below the new place, and ends
    // at its "from". That is why the final position equals "from".
    h.slot->StartMoveAnimation({40, 0, 0}, {80, 0, 0});
    EXPECT_EQ(h.tween->to, engine::Vector3(80, -50, 0));
    EXPECT_EQ(h.tween->from, engine::Vector3(80, 0, 0));
    EXPECT_TRUE(h.tween->enabled());
    for (int i = 0; i < 10; ++i) h.w.world.Step(kFrame);
    EXPECT_EQ(h.object->transform()->localPosition(), engine::Vector3(80, 0, 0)) << "risen to its tween's start height";
    // Equal start and end points take a separate path that sets the position and leaves the tween
    // off.
    h.slot->StartMoveAnimation({80, 0, 0}, {80, 0, 0});
    EXPECT_FALSE(h.tween->enabled()) << "no move: only placed";
    EXPECT_EQ(h.object->transform()->localPosition(), engine::Vector3(80, 0, 0));
}

TEST(OlderHandSlot, ItsSwitchesReachTheClickAreaTheObjectAndTheBattleScreen) {
    HandSlot h;
    h.slot->SetEnabled(false);
    EXPECT_FALSE(h.object->GetComponent<engine::BoxCollider>()->enabled());
    h.slot->SetEnabled(true);
    EXPECT_TRUE(h.object->GetComponent<engine::BoxCollider>()->enabled());
    h.slot->SetVisible(false);
    EXPECT_FALSE(h.object->activeSelf());
    EXPECT_TRUE(h.slot->IsAnimationEnd()) << "no spring";
    RecordingHost host;
    h.slot->SetGameUI(&host);
    h.slot->OnCancelClick();
    EXPECT_EQ(host.cancels, 1);
}

}  // namespace
