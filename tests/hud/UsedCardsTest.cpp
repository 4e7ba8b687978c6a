// The used-card strip on the sample strip card: cards appear one after
// another, stay for the hold time of unscaled time, and are destroyed; the
// tutorial's hold, the HUD's hold flag and the enlarged card.

#include <gtest/gtest.h>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/PopupFxUI.h"
#include "hud/UsedCardsUI.h"
#include "tests/hud/HudWidgetsFixture.h"

namespace {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::CardData;

// Only the id differs between cards, so a test tells them apart by id or, as the enlarged-card
// test does, by address.
CardData Card(int32_t id) {
    CardData c;
    c.id = id;
    c.type = CardData::Type::Use;
    c.armorCompatibility = {true, false};
    c.amountRestriction = 1;
    c.effort = 2;
    return c;
}

// Frames of 0.04 s of real time at a quarter of the game speed.
constexpr float kFrame = 0.04f;

// Builds a strip with all its fields wired under a slowed game clock. At scale 0.25 a frame of
// 0.04 s real time is 0.01 s of game time, so a timer that used the wrong clock would miss the
// expected frame counts by a factor of four.
struct Strip : hud_test::HudWorld {
    explicit Strip(bool withHolder = true) {
        engine::Time::SetTimeScale(0.25f);
        engine::GameObject* fx = shell.world.CreateTemplate("ChainFx");
        fx->AddComponent<engine::RectTransform>();
        auto* chain = fx->AddComponent<PopupFxUI>();
        // 0.1 s of game time is 0.4 s of real time here, about ten frames in which the chain
        // effect can be seen.
        chain->_animationBreakTimer = 0.1f;  // of game time
        engine::GameObject* object = Child("UsedCards");
        // The object stays inactive while its fields are assigned. Activating it with fields unset
        // logs "Missing fields!" and leaves the strip inert, as a later test shows.
        object->SetActive(false);
        strip = object->AddComponent<UsedCardsUI>();
        strip->_cardPrefab = const_cast<CardUI*>(CardTemplate("StripCard"));
        strip->_usedCard1 = Child("Cards", object)->transform();
        strip->_chainFx = chain;
        if (withHolder) {
            strip->_bigCardContainer = Child("BigCardHolder");
            strip->_bigCardPanel = Child("BigCardPanel");
        }
        object->SetActive(true);
    }
    // The time scale is global, so it is put back for the tests that run afterwards in the same
    // process.
    ~Strip() { engine::Time::SetTimeScale(1); }
    // This overload hides the base class's two-argument one, so the base call has to be qualified.
    void Frames(int n) { hud_test::HudWorld::Frames(n, kFrame); }
    // Cards shown and not yet done appearing.
    int Appearing() const {
        int n = 0;
        for (const auto& o : strip->AnimatedCards()) {
            bool waiting = false;
            // A card that has finished appearing can be in both lists for a while. Those cards are
            // left out here, and cards that have not had their turn are left out because they are
            // still inactive.
            for (const auto& d : strip->ObjectsToDelete()) waiting = waiting || d.get() == o.get();
            if (o && o->activeSelf() && !waiting) ++n;
        }
        return n;
    }
    // Steps until the whole chain has appeared and waits; the frames it took.
    int UntilChainEnds(int limit = 400) {
        // Counts from 1, so a positive result is the number of frames stepped. Running into the
        // limit gives -1, which callers catch with ASSERT_GT(..., 0).
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            EXPECT_LE(Appearing(), 1) << "one card appears at a time";
            if (strip->IsAppearAnimationEnd() && strip->AnimatedCards().empty()) return i;
        }
        return -1;
    }
    UsedCardsUI* strip = nullptr;
    // The strip is given pointers to these cards, so they live in the fixture and not in a
    // temporary.
    CardData cards[3] = {Card(1), Card(2), Card(3)};
};

TEST(UsedCardsUI, ThreeCardsAppearOneAfterAnotherThenStayHalfASecondOfRealTime) {
    Strip s;
    for (const CardData& c : s.cards) s.strip->AddUsedCard(&c, false);
    EXPECT_TRUE(s.strip->StartAnimation(false));
    // Only the first card has an object yet; the other two are still queued and get theirs when
    // their turn comes.
    ASSERT_EQ(s.strip->AnimatedCards().size(), 1u);
    engine::GameObject* first = s.strip->AnimatedCards()[0].get();
    EXPECT_TRUE(first->activeSelf());
    // The angle reads back in the range 0 to 360, so -20 is seen as 340.
    EXPECT_NEAR(first->transform()->localEulerAngles().z, 340, 1e-3) << "turned by minus 20 degrees";
    EXPECT_EQ(first->transform()->localScale(), (engine::Vector3{0.35f, 0.35f, 0}));
    EXPECT_FALSE(s.strip->IsAnimEnd());
    ASSERT_GT(s.UntilChainEnds(), 0);
    ASSERT_EQ(s.strip->ObjectsToDelete().size(), 3u);
    // The references are copied before the strip empties its list. A Ref turns false once its
    // object is destroyed, which the loop below relies on.
    std::vector<engine::Ref<engine::GameObject>> shown(s.strip->ObjectsToDelete().begin(), s.strip->ObjectsToDelete().end());
    EXPECT_TRUE(s.strip->IsAnimEnd());
    // The frame that ended the chain already counts towards the hold: 1 + 11 frames of 0.04 s are
    // 0.48 s, just under the 0.5 s limit, and one more makes 0.52 s. In game time that would be
    // only 0.13 s.
    s.Frames(11);  // 0.48 s held
    EXPECT_EQ(s.strip->ObjectsToDelete().size(), 3u);
    s.Frames(1);  // 0.52 s
    EXPECT_TRUE(s.strip->ObjectsToDelete().empty());
    // The list empties first; the objects are expected to be gone one frame later, and the strip
    // to switch itself off one frame after that.
    s.Frames(1);
    for (const auto& o : shown) EXPECT_FALSE(o) << "destroyed";
    s.Frames(1);
    EXPECT_FALSE(s.strip->enabled()) << "idle again";
}

TEST(UsedCardsUI, ATriggeredLastCardComesAfterTheChainEffectAndShortensTheHold) {
    Strip s;
    s.strip->AddUsedCard(&s.cards[0], false);
    s.strip->AddUsedCard(&s.cards[1], true);
    s.strip->StartAnimation(false);
    bool sawChain = false;
    // The same end condition as UntilChainEnds, stepped by hand so that every frame can be checked
    // for the effect.
    for (int i = 0; i < 400 && !(s.strip->IsAppearAnimationEnd() && s.strip->AnimatedCards().empty()); ++i) {
        s.Frames(1);
        if (s.strip->ChainFx()->gameObject()->activeSelf()) {
            sawChain = true;
            // Fatal on failure, because the next line indexes the second card.
            ASSERT_EQ(s.strip->AnimatedCards().size(), 2u);
            EXPECT_FALSE(s.strip->AnimatedCards()[1]->activeSelf()) << "the card waits for the effect";
        }
    }
    // Without this check the loop could pass without the effect ever having been active.
    EXPECT_TRUE(sawChain);
    ASSERT_EQ(s.strip->ObjectsToDelete().size(), 2u);
    // A triggered last card divides the hold by 1.5, giving 0.333 s. Eight frames, counting the
    // one that ended the chain, are 0.32 s and nine are 0.36 s.
    s.Frames(7);  // 0.32 s of 0.5 / 1.5
    EXPECT_EQ(s.strip->ObjectsToDelete().size(), 2u);
    s.Frames(1);  // 0.36 s
    EXPECT_TRUE(s.strip->ObjectsToDelete().empty());
}

TEST(UsedCardsUI, ARageAttackShowsATriggeredCardWithoutTheChainEffect) {
    Strip s;
    s.strip->AddUsedCard(&s.cards[0], true);
    // With true, the card is active before any frame has been stepped, although it was added as
    // triggered.
    s.strip->StartAnimation(true);
    EXPECT_TRUE(s.strip->AnimatedCards()[0]->activeSelf());
    EXPECT_FALSE(s.strip->ChainFx()->gameObject()->activeSelf());
}

TEST(UsedCardsUI, ANewCardDestroysTheHeldOnesAtOnce) {
    Strip s;
    s.strip->AddUsedCard(&s.cards[0], false);
    s.strip->StartAnimation(false);
    ASSERT_GT(s.UntilChainEnds(), 0);
    // Taken before AddUsedCard, which empties the list this element sits in.
    engine::Ref<engine::GameObject> held = s.strip->ObjectsToDelete()[0];
    s.strip->AddUsedCard(&s.cards[1], false);
    EXPECT_TRUE(s.strip->ObjectsToDelete().empty());
    s.Frames(1);
    EXPECT_FALSE(held);
    EXPECT_EQ(s.strip->UsedCards().size(), 2u) << "kept until the strip is cleared";
}

TEST(UsedCardsUI, HeldCardsStayWhileTheHoldFlagIsClearedOrTheTutorialHoldsThem) {
    Strip s;
    s.strip->AddUsedCard(&s.cards[0], false);
    s.strip->StartAnimation(false);
    // Cleared before the chain ends, so the hold never gets a frame in which it could expire.
    s.strip->SetCanDestroyAfterAnimationFinish(false);
    ASSERT_GT(s.UntilChainEnds(), 0);
    s.Frames(50);
    EXPECT_EQ(s.strip->ObjectsToDelete().size(), 1u) << "2 s later";
    s.strip->SetMaximumEndShowDurationTime();
    // This is the largest finite float, a hold time the timer cannot reach.
    EXPECT_EQ(s.strip->HoldTime(), 3.4028235e38f);
    s.strip->SetCanDestroyAfterAnimationFinish(true);
    s.Frames(50);
    EXPECT_EQ(s.strip->ObjectsToDelete().size(), 1u) << "the tutorial holds them";
    s.strip->RestoreAfterAnimEndShowDuration();
    // One frame is enough because the timer kept running during the hold and is not restarted when
    // the default comes back.
    s.Frames(1);
    EXPECT_TRUE(s.strip->ObjectsToDelete().empty()) << "the running timer is past the default hold";
}

TEST(UsedCardsUI, ShowsAUsedCardEnlargedOnlyForAnIndexInTheList) {
    Strip s;
    s.strip->AddUsedCard(&s.cards[0], false);
    s.strip->AddUsedCard(&s.cards[1], false);
    // A null card is ignored, so the list keeps two entries and 1 is the last valid index.
    s.strip->AddUsedCard(nullptr, false);
    ASSERT_EQ(s.strip->UsedCards().size(), 2u);
    engine::GameObject* holder = s.strip->_bigCardContainer.get();
    EXPECT_FALSE(holder->activeSelf());
    // The nearest indices on either side of the valid range 0 to 1.
    for (int index : {-1, 2}) {
        s.strip->ShowBigCard(index);
        EXPECT_FALSE(holder->activeSelf()) << index;
    }
    s.strip->ShowBigCard(1);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(s.strip->BigCard()->GetCard(), &s.cards[1]);
    s.strip->SetBigCardVisible(false);
    EXPECT_FALSE(holder->activeSelf());
}

TEST(UsedCardsUI, WithoutARequiredFieldItSaysSoAndStaysInert) {
    hud_test::HudWorld w;
    // Has to exist before the object is activated, since the error is logged at that moment.
    CapturingLogSink log;
    engine::GameObject* object = w.Child("UsedCards");
    object->SetActive(false);
    auto* strip = object->AddComponent<UsedCardsUI>();
    object->SetActive(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing fields!"));
    CardData card = Card(1);
    // The calls stay legal on an inert strip: the card is dropped and StartAnimation reports
    // false.
    strip->AddUsedCard(&card, false);
    EXPECT_FALSE(strip->StartAnimation(false));
    EXPECT_TRUE(strip->UsedCards().empty());
}

TEST(UsedCardsUI, ClearEmptiesTheStripAndStopsIt) {
    Strip s;
    for (const CardData& c : s.cards) s.strip->AddUsedCard(&c, false);
    s.strip->StartAnimation(false);
    // Stops in the middle of the first card's appearance, with the other two still queued, so
    // Clear has to deal with both kinds.
    s.Frames(3);
    engine::Ref<engine::GameObject> appearing = s.strip->AnimatedCards()[0];
    s.strip->Clear();
    EXPECT_TRUE(s.strip->UsedCards().empty());
    EXPECT_EQ(s.strip->QueuedCount(), 0u);
    EXPECT_TRUE(s.strip->AnimatedCards().empty());
    EXPECT_TRUE(s.strip->IsAnimEnd());
    EXPECT_FALSE(s.strip->enabled());
    s.Frames(1);
    EXPECT_FALSE(appearing);
}

}  // namespace

namespace {

// The pop-up effect ends by its break timer, hides itself, and still runs its
// end callback after the delay: the callback does not live on the hidden object.
TEST(PopupFxUI, AnAutoHiddenEffectStillRunsItsDelayedEndCallback) {
    hud_test::HudWorld w;
    engine::GameObject* object = w.Child("Popup");
    object->SetActive(false);
    // No end by animation is set up here, so the break timer of 0.1 s is what finishes the effect.
    auto* fx = object->AddComponent<PopupFxUI>();
    fx->_animationBreakTimer = 0.1f;
    fx->_timeDelay = 0.2f;
    fx->_textLabel = w.Child("Label", object)->AddComponent<engine::Text>();
    int ended = 0;
    CapturingLogSink log;
    fx->Show([&] { ++ended; }, "shown as it is", false);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(fx->_textLabel->text(), "shown as it is");
    EXPECT_TRUE(fx->IsTicking());
    w.Frames(4, 0.04f);  // 0.16 s: past the break timer
    EXPECT_FALSE(object->activeSelf()) << "hidden at its end";
    EXPECT_TRUE(log.Contains("End Popup Animation by timer!"));
    EXPECT_EQ(ended, 0) << "the callback waits 0.2 s";
    // The effect ends in the third frame, at 0.12 s, so the callback is due at about 0.32 s. These
    // frames take the clock to 0.40 s.
    w.Frames(6, 0.04f);
    EXPECT_EQ(ended, 1);
    // Another 0.4 s, twice the delay, to show that the callback does not repeat.
    w.Frames(10, 0.04f);
    EXPECT_EQ(ended, 1);
}

}  // namespace
