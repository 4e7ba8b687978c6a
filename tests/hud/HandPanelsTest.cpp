// The hand, its slots, the big card, the current-use card and the ghost
// hand-off, on the sample card templates.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "hud/BigCardContainer.h"
#include "hud/CardActionButton.h"
#include "hud/CardsPanel.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/GhostCardController.h"
#include "hud/MovingOnDemandObject.h"
#include "hud/SmallCardContainer.h"
#include "tests/hud/HudWidgetsFixture.h"

namespace {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using ActionType = ChooseCardActionTutorial::ActionType;

// Six hand slots made as the HUD makes them, under a laid-out row.
struct Hand : hud_test::HudWorld {
    // Only the card, the host and a name are passed to AddCard, so the panel's container and slot
    // prefab must be set before the loop that fills the hand.
    Hand() {
        engine::GameObject* slotTemplate = shell.world.CreateTemplate("Slot");
        slotTemplate->AddComponent<engine::RectTransform>();
        auto* slot = slotTemplate->AddComponent<SmallCardContainer>();
        engine::GameObject* holder = shell.world.CreateTemplate("Holder");
        holder->AddComponent<engine::RectTransform>();
        holder->transform()->SetParent(slotTemplate->transform(), false);
        slot->_cardHolder = engine::AsRect(holder->transform());

        engine::GameObject* panelObject = Child("CardsPanel");
        panelObject->AddComponent<engine::CanvasGroup>();
        panel = panelObject->AddComponent<CardsPanel>();
        container = Child("Cards", panelObject);
        container->AddComponent<engine::HorizontalLayoutGroup>();
        panel->_cardsContainer = engine::AsRect(container->transform());
        panel->_smallCardPrefab = slot;
        hint = Child("MoveHint", panelObject);
        panel->_hint = hint;
        const CardUI* card = CardTemplate("HandCard");
        // The returned slots are stored in creation order, so slots[2] stays the slot of
        // "SmallCard_2" however the panel later reorders its own list.
        for (int i = 0; i < 6; ++i) slots.push_back(panel->AddCard(card, &gameUI, "SmallCard_" + std::to_string(i)));
        Frames(2);
    }
    // Turns the panel's current list into creation indexes by comparing pointers. After
    // RemoveCardAt(2), for example, the panel lists the third slot last and the result is 0, 1, 3,
    // 4, 5, 2. A listed slot that is not in slots adds nothing, so it would show up as a shorter
    // vector.
    std::vector<int> Order() const {
        std::vector<int> order;
        for (const auto& s : panel->CardList())
            for (size_t i = 0; i < slots.size(); ++i)
                if (s.get() == slots[i]) order.push_back(static_cast<int>(i));
        return order;
    }
    CardsPanel* panel = nullptr;
    engine::GameObject* container = nullptr;
    engine::GameObject* hint = nullptr;
    std::vector<SmallCardContainer*> slots;
};

TEST(CardsPanel, MakesSixSlotsWithNamedCardsInHandOrder) {
    Hand h;
    ASSERT_EQ(h.panel->CardList().size(), 6u);
    EXPECT_EQ(h.Order(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(h.slots[i]->Card(), nullptr);
        EXPECT_EQ(h.slots[i]->Card()->gameObject()->name(), "SmallCard_" + std::to_string(i));
        // Two levels of nesting: the card hangs in its slot's holder, and the slot hangs in the
        // laid-out container. Sibling indexes in the tests below are therefore those of slots, not
        // of cards.
        EXPECT_EQ(h.slots[i]->Card()->transform()->parent(), h.slots[i]->CardHolder());
        EXPECT_EQ(h.slots[i]->transform()->parent(), h.container->transform());
        EXPECT_TRUE(h.slots[i]->IsEnabled());
    }
}

TEST(CardsPanel, ARetiredSlotGoesLastAndIsHiddenWhenItsAnimationEnds) {
    Hand h;
    h.panel->RemoveCardAt(2);
    // The list order changes at once, while the sibling index below stays 2 until the slot is
    // hidden. In between, the two orders differ, so an index into one must not be used for the
    // other.
    EXPECT_EQ(h.Order(), (std::vector<int>{0, 1, 3, 4, 5, 2}));
    EXPECT_TRUE(h.slots[2]->gameObject()->activeSelf()) << "the hide animation plays first";
    EXPECT_EQ(h.slots[2]->transform()->GetSiblingIndex(), 2);
    // Thirty steps of 1/60 s make half a second, which is enough for the hide animation to finish.
    h.Frames(30);
    EXPECT_FALSE(h.slots[2]->gameObject()->activeSelf());
    EXPECT_EQ(h.slots[2]->transform()->GetSiblingIndex(), 5) << "last among the container's children";
}

TEST(CardsPanel, ASlotHiddenBeforeItsHideAnimationEndsGoesLastToo) {
    Hand h;
    h.panel->RemoveCardAt(2);
    h.Frames(1);
    h.slots[2]->SetVisible(false);  // the hand's refresh, while the animation still plays
    EXPECT_FALSE(h.slots[2]->gameObject()->activeSelf());
    // Hiding the slot is enough to move it last; the move does not wait for the animation to
    // finish.
    EXPECT_EQ(h.slots[2]->transform()->GetSiblingIndex(), 5);
    h.slots[2]->SetVisible(true);
    // Runs well past the time the hide animation would have ended, so a leftover ending that still
    // switched the slot off would be caught here.
    h.Frames(30);
    EXPECT_TRUE(h.slots[2]->gameObject()->activeSelf()) << "shown again, it stays shown";
    // Showing a slot again does not return it to its former place 2.
    EXPECT_EQ(h.slots[2]->transform()->GetSiblingIndex(), 5);
}

// The parameter is an index just outside the hand: with six slots the valid range is 0 to 5, so -1
// and 6 are the nearest values on either side.
class CardsPanelOutside : public testing::TestWithParam<int> {};

TEST_P(CardsPanelOutside, IndexChangesNothing) {
    Hand h;
    h.panel->RemoveCardAt(GetParam());
    // A wrongly started hide would only become visible after its animation, so the checks wait for
    // that time to pass.
    h.Frames(30);
    EXPECT_EQ(h.Order(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(h.slots[i]->gameObject()->activeSelf());
        EXPECT_EQ(h.slots[i]->transform()->GetSiblingIndex(), i);
    }
}
INSTANTIATE_TEST_SUITE_P(Indexes, CardsPanelOutside, testing::Values(-1, 6));

TEST(CardsPanel, TwoRetiredSlotsKeepTheirOrderAtTheEnd) {
    Hand h;
    h.panel->RemoveCardAt(1);
    h.panel->RemoveCardAt(2);  // now the slot that held hand card 3
    // Traced: removing index 1 gives 0, 2, 3, 4, 5, 1. Index 2 is then slot 3, and moving that to
    // the end gives 0, 2, 4, 5, 1, 3.
    EXPECT_EQ(h.Order(), (std::vector<int>{0, 2, 4, 5, 1, 3}));
    h.Frames(30);
    // Each slot goes last when it hides, so slot 1 must be moved before slot 3: it first takes
    // index 5 and is then pushed to 4. The opposite order would swap the two results.
    EXPECT_EQ(h.slots[1]->transform()->GetSiblingIndex(), 4);
    EXPECT_EQ(h.slots[3]->transform()->GetSiblingIndex(), 5);
}

TEST(SmallCardContainer, TakesTapsOnlyWhileEnabledAndUndimmed) {
    Hand h;
    engine::PointerEventData tap;
    SmallCardContainer* slot = h.slots[1];
    slot->Card()->SetDimmed(true, true);
    slot->OnPointerClick(tap);
    EXPECT_TRUE(h.gameUI.calls.empty()) << "a dimmed card";
    // The dimming is lifted before the slot is disabled, so that each condition is shown to block
    // the tap by itself.
    slot->Card()->SetDimmed(false, true);
    slot->SetEnabled(false);
    slot->OnPointerClick(tap);
    EXPECT_TRUE(h.gameUI.calls.empty()) << "a disabled slot";
    slot->SetEnabled(true);
    slot->OnPointerClick(tap);
    // Comparing the whole record proves two things: the accepted tap was reported once, and the
    // two refused ones left no entry.
    ASSERT_EQ(h.gameUI.calls, (std::vector<std::string>{"OnCardClick"}));
    EXPECT_EQ(h.gameUI.clicked, slot);
    slot->OnCancelClick();
    EXPECT_EQ(h.gameUI.calls.back(), "OnCancelLogicClick");
}

TEST(SmallCardContainer, AChangeOfVisibilityReleasesThePicture) {
    Hand h;
    SmallCardContainer* slot = h.slots[0];
    engine::GameObject* timer = slot->Card()->_imageTimer.get();
    ASSERT_NE(timer, nullptr);
    // The indicator is switched off by hand, as if a picture were showing, so that its coming back
    // on can serve as the sign that the picture was released.
    timer->SetActive(false);
    slot->SetVisible(true);
    EXPECT_FALSE(timer->activeSelf()) << "already shown: nothing happens";
    slot->SetVisible(false);
    EXPECT_TRUE(timer->activeSelf()) << "the loading indicator replaces the picture";
    EXPECT_FALSE(slot->gameObject()->activeSelf());
}

TEST(SmallCardContainer, SlidesItsCardUnlessItStaysInPlace) {
    Hand h;
    SmallCardContainer* slot = h.slots[0];
    ASSERT_NE(slot->Card()->MovingComponent(), nullptr);
    // Start and target are equal, so the slot is placed at 40 and its card does not move; the
    // animation counts as ended without a frame passing.
    slot->StartMoveAnimation({40, 0, 0}, {40, 0, 0}, true);
    EXPECT_EQ(slot->transform()->localPosition().x, 40);
    EXPECT_FALSE(slot->Card()->MovingComponent()->IsMoving());
    EXPECT_TRUE(slot->IsAnimationEnd());
    slot->StartMoveAnimation({-200, 0, 0}, {80, 0, 0}, true);
    // The slot itself jumps to the target at once, and it is the card's moving component that
    // plays the slide from -200. Layout code reading the slot's position sees 80 from the start.
    EXPECT_EQ(slot->transform()->localPosition().x, 80);
    EXPECT_FLOAT_EQ(slot->Card()->MovingComponent()->Duration(), 0.25f);
    // Two frames are about 0.03 s, inside the 0.25 s slide. The twenty that follow bring the total
    // to 22/60, about 0.37 s, which is past its end.
    h.Frames(2);
    EXPECT_FALSE(slot->IsAnimationEnd());
    h.Frames(20);
    EXPECT_TRUE(slot->IsAnimationEnd());
}

// The big card with its four action buttons, the background and the cancel button.
struct BigCard : hud_test::HudWorld {
    // The object stays inactive until the buttons and the anchor are assigned, so whatever runs on
    // activation finds these fields filled.
    BigCard() {
        engine::GameObject* object = Child("BigCardContainer");
        object->SetActive(false);
        big = object->AddComponent<BigCardContainer>();
        auto button = [&](const char* name, float x) {
            engine::GameObject* b = Child(name, object);
            b->AddComponent<engine::Image>();
            b->AddComponent<engine::Button>();
            // Each button gets its own x, so a position lookup that picked the wrong button would
            // return a different vector.
            b->transform()->SetLocalPosition({x, -200, 0});
            return b->AddComponent<CardActionButton>();
        };
        big->_background = button("Background", 0);
        big->_useButton = button("Use", 10);
        big->_equipButton = button("Equip", 20);
        big->_moveButton = button("Move", 30);
        big->_reloadButton = button("Reload", 40);
        big->_cancelButton = button("Cancel", 50);
        big->_cardAnchor = engine::AsRect(Child("Anchor", object)->transform());
        object->SetActive(true);
        big->InitCard(CardTemplate("BigCard"), &gameUI);
    }
    // Same order as the callbacks taken by Init: use, equip, move, reload. The expected vectors
    // can be read against the arguments one by one.
    std::vector<bool> Shown() const {
        return {big->_useButton->gameObject()->activeSelf(), big->_equipButton->gameObject()->activeSelf(),
                big->_moveButton->gameObject()->activeSelf(), big->_reloadButton->gameObject()->activeSelf()};
    }
    BigCardContainer* big = nullptr;
};

TEST(BigCardContainer, ShowsAButtonPerGivenAction) {
    BigCard b;
    ASSERT_NE(b.big->Card(), nullptr);
    EXPECT_TRUE(b.big->Card()->CanRotate());
    const CardUI* first = b.big->Card();
    b.big->InitCard(b.CardTemplate("BigCard"), &b.gameUI);
    EXPECT_EQ(b.big->Card(), first) << "made once";
    int used = 0;
    // A null callback hides its button. A later Init replaces the whole set, so the buttons hidden
    // here come back below when they are given actions.
    b.big->Init([&] { ++used; }, nullptr, nullptr, nullptr);
    EXPECT_EQ(b.Shown(), (std::vector<bool>{true, false, false, false}));
    b.big->_useButton->OnClick();
    EXPECT_EQ(used, 1);
    b.big->Init([] {}, [] {}, [] {}, [] {});
    EXPECT_EQ(b.Shown(), (std::vector<bool>{true, true, true, true}));
}

TEST(BigCardContainer, TheTutorialLeavesOneActionClickable) {
    BigCard b;
    std::vector<std::string> clicks;
    b.big->Init([&] { clicks.push_back("use"); }, [&] { clicks.push_back("equip"); }, [&] { clicks.push_back("move"); },
                [&] { clicks.push_back("reload"); });
    b.big->AllowOnlyOneAction(ActionType::Reload);
    // All six buttons are pressed while only Reload is allowed, so a single entry in clicks shows
    // that the other three actions were blocked.
    for (CardActionButton* button : {b.big->_useButton.get(), b.big->_equipButton.get(), b.big->_moveButton.get(),
                                     b.big->_reloadButton.get(), b.big->_background.get(), b.big->_cancelButton.get()})
        button->OnClick();
    EXPECT_EQ(clicks, (std::vector<std::string>{"reload"}));
    EXPECT_TRUE(b.gameUI.calls.empty()) << "background and cancel are locked";
    EXPECT_TRUE(b.big->gameObject()->activeSelf());
    // None allows no action at all, so even the reload button that worked a moment ago adds
    // nothing and the count stays at 1.
    b.big->AllowOnlyOneAction(ActionType::None);
    b.big->_reloadButton->OnClick();
    EXPECT_EQ(clicks.size(), 1u);
    b.big->AllowAllActions();
    // Once unlocked, cancel does two things: it reports to the host and it hides the container
    // itself.
    b.big->_cancelButton->OnClick();
    EXPECT_EQ(b.gameUI.calls, (std::vector<std::string>{"OnCancelCardClick"}));
    EXPECT_FALSE(b.big->gameObject()->activeSelf());
}

TEST(BigCardContainer, GivesButtonPositionsAndZeroForNone) {
    BigCard b;
    EXPECT_EQ(b.big->GetButtonPosition(ActionType::Move), b.big->_moveButton->transform()->position());
    EXPECT_EQ(b.big->GetButtonPosition(ActionType::Reload), b.big->_reloadButton->transform()->position());
    // The zero vector stands for "no button", so callers cannot tell it from a button that really
    // sits at the origin.
    EXPECT_EQ(b.big->GetButtonPosition(ActionType::None), engine::Vector3{});
}

TEST(CurrentUseCardPanel, ItsCancelButtonCancelsTheLogicOnce) {
    hud_test::HudWorld w;
    engine::GameObject* object = w.Child("CurrentUseCard");
    object->AddComponent<engine::CanvasGroup>();
    auto* panel = object->AddComponent<CurrentUseCardPanel>();
    engine::GameObject* cancel = w.Child("Cancel", object);
    cancel->AddComponent<engine::Image>();
    panel->_cancelButton = cancel->AddComponent<engine::Button>();
    panel->_cardContainer = w.Child("Card", object)->transform();
    panel->Init(&w.gameUI, w.CardTemplate("HandCard"));
    // The null template also leaves the card from the first call in place, as the check on Card()
    // below shows.
    panel->Init(&w.gameUI, nullptr);  // again: the old listener is removed
    panel->CancelButton()->onClick.Invoke();
    // Invoke runs every registered listener, so a listener kept from the first Init would give two
    // entries here.
    EXPECT_EQ(w.gameUI.calls, (std::vector<std::string>{"OnCancelLogicClick"}));
    ASSERT_NE(panel->Card(), nullptr);
    EXPECT_EQ(panel->Card()->transform()->parent(), panel->_cardContainer.get());
    // The lock works through the canvas group on the panel's own object, which is why the test
    // adds one before the panel.
    panel->LockUI(true);
    EXPECT_FALSE(object->GetComponent<engine::CanvasGroup>()->interactable);
}

// The parameter is the length in seconds of the one frame that follows MoveGhost.
class GhostHandOff : public testing::TestWithParam<float> {};

TEST_P(GhostHandOff, EndsHiddenAtTheEndAnchorOnTheNextFrame) {
    hud_test::HudWorld w;
    engine::GameObject* object = w.Child("Ghost");
    object->SetActive(false);
    auto* ghost = object->AddComponent<GhostCardController>();
    engine::GameObject* image = w.Child("GhostImage", object);
    ghost->_ghostImage = image->AddComponent<engine::Image>();
    engine::GameObject* end = w.Child("End");
    end->transform()->SetLocalPosition({300, 120, 0});
    ghost->_endPosition = engine::AsRect(end->transform());
    object->SetActive(true);
    EXPECT_FALSE(ghost->_ghostImage->enabled()) << "hidden when it wakes";
    w.Frames(1);
    ghost->MoveGhost();
    EXPECT_TRUE(ghost->IsMoving());
    // One step must finish the move even when it lasts 0 s, so the end depends on a frame having
    // passed and not on elapsed time.
    w.Frames(1, GetParam());
    EXPECT_FALSE(ghost->IsMoving());
    EXPECT_FALSE(ghost->_ghostImage->enabled());
    // World positions are compared because the image and the end anchor have different parents. It
    // is the image that travels, not the object holding the controller.
    EXPECT_EQ(image->transform()->position(), end->transform()->position());
}
INSTANTIATE_TEST_SUITE_P(FrameTimes, GhostHandOff, testing::Values(0.0f, 1.0f / 60));

}  // namespace
