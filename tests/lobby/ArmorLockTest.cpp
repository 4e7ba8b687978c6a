// The lock over an armour or a mate: its state at set-up, the unlock watch,
// the one-time animation and its seen flag per place in the scene, and the
// screens' hold on the animations while their frame comes in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Preferences.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Graphic.h"
#include "lobby/ArmorClassButtonUI.h"
#include "lobby/ArmorLockUI.h"
#include "lobby/LobbyTestWorld.h"
#include "shell/ClientTypes.h"

namespace korvane_armor_lock_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::ArmorLockUI;
using KorvaneServer::GameData::AccountData;

constexpr int32_t kScout = static_cast<int32_t>(AccountData::ArmorType::Scout);
// A mate lock passes this as Setup's second argument with -1 for the armour; an armour lock does
// the reverse.
constexpr int32_t kMate = 5;

// A lock object with its sprite and its animation child, under Root/<cell>.
struct LockParts {
    ArmorLockUI* lock = nullptr;
    engine::Image* sprite = nullptr;
    engine::GameObject* animation = nullptr;
};

// The lock is handed neither its sprite nor its animation, yet the tests see it switch both, so it
// finds them on its own object and below it. The child is made before the lock component is added;
// keep that order and the child's name.
LockParts MakeLock(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = lobby_test::Child(world, parent, name);
    LockParts parts;
    parts.sprite = o->AddComponent<engine::Image>();
    parts.animation = lobby_test::Child(world, o, "UnlockAnimation", false);
    parts.lock = o->AddComponent<ArmorLockUI>();
    return parts;
}

class ArmorLockTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the preferences and the world already exist
    // when they are used here.
    ArmorLockTest() {
        RegisterClientTypes();
        korv::Preferences::SetCurrent(&preferences);
        root = shell.world.CreateGameObject("Root");
    }
    // Runs before the members are destroyed, so the global pointer is cleared while the
    // preferences still exist.
    ~ArmorLockTest() override { korv::Preferences::SetCurrent(nullptr); }

    // One deck filed under Scout is what the lock takes as unlocked. Only the account changes; no
    // lock is told.
    void UnlockScout() { account.customDecks[AccountData::ArmorType::Scout].push_back({7, "Scout deck"}); }
    // Steps the world n times, so the time covered is n times seconds: Frames(10, 0.1f) is one
    // second.
    void Frames(int n, float seconds = 0.02f) {
        for (int i = 0; i < n; ++i) shell.world.Step(seconds);
    }

    korv::MemoryPreferences preferences;
    shell_test::ShellWorld shell;
    AccountData account;
    // Holds the address of the account and is itself held by the scoped object below, so these
    // three must stay in this order.
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    engine::GameObject* root = nullptr;
};

TEST_F(ArmorLockTest, SetupShowsTheLockedStateAndHidesOnlyAnUnlockedSeenLock) {
    struct Case {
        const char* name;
        bool unlocked, seen;
        bool result, active, startCallback;
    };
    // Setup returns true just for the locked rows. Only an unlocked lock with its flag set is
    // switched off, and there the start callback runs at once, inside Setup. An unlocked lock
    // without the flag stays visible, because its animation is still to come.
    const std::vector<Case> cases = {
        {"locked, never seen", false, false, true, true, false},
        {"locked, seen before", false, true, true, true, false},
        {"unlocked, seen", true, true, false, false, true},
        {"unlocked, not seen", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        // The account and the preferences are shared by the rows, so a deck or flag from the row
        // before would change the result. The locks of earlier rows stay under Root, each under
        // its own name.
        account.customDecks.Clear();
        preferences.DeleteAll();
        if (c.unlocked) UnlockScout();
        LockParts parts = MakeLock(shell.world, root, std::string("Lock ") + c.name);
        // The animation of an earlier run is left on; set-up of a locked lock resets it.
        parts.animation->SetActive(true);
        // Switched off first, so that the check below proves Setup switches it on.
        parts.sprite->SetEnabled(false);
        // The key is spelled out because Setup, which tells the lock its armour, hasn't run yet.
        // It is the prefix, the path from Root and the armour's number, with nothing between them.
        if (c.seen) preferences.SetInt("lobby_unlock_seen_" + parts.lock->GetHierarchy() + std::to_string(kScout), 1);
        int starts = 0;
        EXPECT_EQ(parts.lock->Setup(kScout, -1, [&starts] { ++starts; }), c.result) << c.name;
        EXPECT_EQ(parts.lock->IsLocked(), !c.unlocked) << c.name;
        EXPECT_EQ(parts.lock->gameObject()->activeSelf(), c.active) << c.name;
        EXPECT_EQ(starts, c.startCallback ? 1 : 0) << c.name;
        if (!c.unlocked) {
            EXPECT_FALSE(parts.animation->activeSelf()) << c.name;
            EXPECT_TRUE(parts.sprite->enabled()) << c.name;
        }
    }
}

TEST_F(ArmorLockTest, AnUnlockSeenByTheWatchPlaysTheAnimationOnceAndRemembersIt) {
    LockParts parts = MakeLock(shell.world, root, "ArmorLock_Mate6");
    std::vector<std::string> steps;
    // The interface requests go into the same list as the two callbacks, so one comparison checks
    // their order as well as their number.
    parts.lock->_interfaceLockRequest.AddListener(
        [&steps](bool lock) { steps.push_back(lock ? "interface locked" : "interface free"); });
    EXPECT_TRUE(parts.lock->Setup(-1, kMate, [&steps] { steps.push_back("start"); }));
    parts.lock->SetEndCallback([&steps] { steps.push_back("end"); });
    Frames(2);
    EXPECT_TRUE(steps.empty()) << "nothing plays while the mate is locked";

    // Nothing calls the lock here. It has to notice the change in the account by itself during the
    // next frame.
    account.extraMates.push_back(kMate);
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "interface locked"}));
    EXPECT_TRUE(parts.animation->activeSelf());
    EXPECT_FALSE(parts.sprite->enabled());
    EXPECT_EQ(preferences.GetInt(parts.lock->SeenKey(), 0), 0) << "seen only at the animation's end";

    // The animation child has no clip in this test, so the end is sent by hand. The method is
    // reached by its name as text; renaming it breaks this without a compile error.
    parts.lock->gameObject()->SendMessage("LockAnimationEnded", {});
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "interface locked", "end", "interface free"}));
    EXPECT_FALSE(parts.lock->IsLocked());
    EXPECT_FALSE(parts.lock->gameObject()->activeSelf());
    // Written out in full to pin the stored format: the trailing -1 is the unused armour number. A
    // mate's number isn't part of the key, so mate locks are told apart by their path alone.
    EXPECT_EQ(preferences.GetInt("lobby_unlock_seen_Root\\ArmorLock_Mate6-1", 0), 1);

    // The end of the animation switched the object off. Back on, with the mate still unlocked, a
    // second run would add more steps to the four.
    parts.lock->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(steps.size(), 4u) << "the watch fires once per lock object";
}

TEST_F(ArmorLockTest, LocksAtDifferentPlacesKeepTheirOwnSeenFlags) {
    engine::GameObject* cellA = lobby_test::Child(shell.world, root, "RosterCell_2");
    engine::GameObject* cellB = lobby_test::Child(shell.world, root, "RosterCell_3");
    // Both locks have the same name and armour, so only the parent cell can make their keys
    // differ.
    LockParts a = MakeLock(shell.world, cellA, "ArmorLock_Mate3");
    LockParts b = MakeLock(shell.world, cellB, "ArmorLock_Mate3");
    a.lock->Setup(kScout, -1, nullptr);
    b.lock->Setup(kScout, -1, nullptr);
    EXPECT_EQ(a.lock->GetHierarchy(), "Root\\RosterCell_2\\ArmorLock_Mate3");
    EXPECT_EQ(a.lock->SeenKey(), "lobby_unlock_seen_Root\\RosterCell_2\\ArmorLock_Mate3" + std::to_string(kScout));
    EXPECT_NE(a.lock->SeenKey(), b.lock->SeenKey());

    UnlockScout();
    // Called without any animation having played: the end alone stores the flag and switches the
    // object off.
    a.lock->LockAnimationEnded();
    // The first lock is unlocked and seen; the second one, unlocked but never seen, still animates.
    a.lock->gameObject()->SetActive(true);
    EXPECT_FALSE(a.lock->Setup(kScout, -1, nullptr));
    EXPECT_FALSE(a.lock->gameObject()->activeSelf());
    // False because it is unlocked, yet the object stays on: the flag stored by the first lock is
    // under another key.
    EXPECT_FALSE(b.lock->Setup(kScout, -1, nullptr));
    EXPECT_TRUE(b.lock->gameObject()->activeSelf());
    Frames(1);
    EXPECT_TRUE(b.animation->activeSelf());

    // Renamed, the seen lock is a new lock: it animates again.
    a.lock->gameObject()->SetName("ArmorLock_Mate4");
    a.lock->gameObject()->SetActive(true);
    EXPECT_FALSE(a.lock->Setup(kScout, -1, nullptr));
    EXPECT_TRUE(a.lock->gameObject()->activeSelf());
}

TEST_F(ArmorLockTest, AHeldLockStaysVisibleWithoutAnimationAndAnInactiveOneWaitsForItsObject) {
    LockParts held = MakeLock(shell.world, root, "Held");
    LockParts hidden = MakeLock(shell.world, root, "Hidden");
    held.lock->Setup(kScout, -1, nullptr);
    hidden.lock->Setup(kScout, -1, nullptr);
    // Set before the unlock; otherwise the first frame after it would start the animation.
    held.lock->SetDontStartAnimation(true);
    hidden.lock->gameObject()->SetActive(false);
    UnlockScout();
    Frames(3);
    EXPECT_TRUE(held.lock->gameObject()->activeSelf());
    EXPECT_FALSE(held.animation->activeSelf());
    EXPECT_TRUE(held.sprite->enabled());
    EXPECT_FALSE(hidden.animation->activeSelf());

    hidden.lock->gameObject()->SetActive(true);
    // The unlock happened three frames ago, while the object was off. It isn't lost: the first
    // active frame picks it up.
    Frames(1);
    EXPECT_TRUE(hidden.animation->activeSelf()) << "animates the next time its object is active";
}

TEST_F(ArmorLockTest, TheEndOfTheUnlockClipEndsTheLock) {
    LockParts parts = MakeLock(shell.world, root, "ClipLock");
    auto* clip = parts.animation->AddComponent<engine::Animation>();
    // The event sits at 0.5 s, the very end of the 0.5 s clip, so it must still fire when a step
    // reaches or passes the end.
    clip->AddClip(engine::AnimationClip("Unlock", 0.5f, engine::WrapMode::Once, {{0.5f, "LockAnimationEnded", {}}}));
    clip->clip = "Unlock";
    // The clip plays on the child while the lock sits on its parent; this component stands between
    // the two.
    parts.animation->AddComponent<KorvaneCommon::UI::ArmorLockAnimation>();
    EXPECT_TRUE(parts.lock->Setup(kScout, -1, nullptr));
    UnlockScout();
    Frames(1);
    ASSERT_TRUE(parts.animation->activeSelf());
    // The first frame only starts the clip. Ten steps of 0.1 s then cover one second, twice the
    // clip's length.
    Frames(10, 0.1f);
    EXPECT_FALSE(parts.lock->gameObject()->activeSelf());
    EXPECT_FALSE(parts.lock->IsLocked());
    EXPECT_EQ(preferences.GetInt(parts.lock->SeenKey(), 0), 1);
}

TEST_F(ArmorLockTest, AnArmorButtonCarriesItsLockIntoItsCopies) {
    engine::GameObject* o = shell.world.CreateTemplate("ScoutButton");
    auto* button = o->AddComponent<KorvaneCommon::UI::ArmorClassButtonUI>();
    button->_button = o->AddComponent<engine::Button>();
    LockParts parts = MakeLock(shell.world, o, "ArmorLock");
    button->_armorLock = parts.lock;
    parts.lock->Setup(kScout, -1, nullptr);
    // The button's reference to its lock must be redirected to the lock inside the copied tree. If
    // it were copied as it is, the new button would switch the template's lock.
    auto* copy = shell.world.Instantiate(button, root->transform());
    ASSERT_NE(copy->ArmorLock(), nullptr);
    EXPECT_NE(copy->ArmorLock(), parts.lock);
    EXPECT_EQ(copy->ArmorLock()->transform()->parent(), copy->transform()) << "the copy's own lock";
    EXPECT_NE(copy->Button(), nullptr);
}

TEST(ArmorLockOnScreens, AScreensLocksWaitForItsFrameToFinishComingIn) {
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    lobby_test::LobbyWorld w;
    RegisterClientTypes();
    engine::GameObject* cell = lobby_test::Child(w.shell.world, w.map->gameObject(), "Cell", false);
    LockParts inCell = MakeLock(w.shell.world, cell, "ArmorLock");
    LockParts direct = MakeLock(w.shell.world, w.map->gameObject(), "ArmorLock");
    inCell.lock->Setup(kScout, -1, nullptr);
    direct.lock->Setup(kScout, -1, nullptr);
    // Sits on the same object as the screen, to show that the hold reaches the descendants only.
    auto* ownLock = w.map->gameObject()->AddComponent<ArmorLockUI>();
    // Unlocked before the screen opens, so the direct lock would animate on the first frame if it
    // weren't held.
    account.customDecks[AccountData::ArmorType::Scout].push_back({7, "Scout deck"});

    w.map->BeginActivation();
    EXPECT_TRUE(inCell.lock->DontStartAnimation()) << "inactive descendants are held too";
    EXPECT_TRUE(direct.lock->DontStartAnimation());
    EXPECT_FALSE(ownLock->DontStartAnimation()) << "the screen's own object is left out";
    // Only the direct lock is checked after these frames, since the other one is under an inactive
    // cell and wouldn't animate anyway.
    w.Frames(3);
    EXPECT_FALSE(direct.animation->activeSelf()) << "no animation while the frame comes in";

    // Stands for the end of the frame's entrance. It releases the locks that BeginActivation held,
    // the inactive one included.
    w.map->GetFrameInstance()->AnimationFinish();
    EXPECT_FALSE(inCell.lock->DontStartAnimation());
    EXPECT_FALSE(direct.lock->DontStartAnimation());
    // The unlock made before the hold still counts: one frame after the release the animation
    // starts.
    w.Frames(1);
    EXPECT_TRUE(direct.animation->activeSelf());
}

}  // namespace korvane_armor_lock_test
