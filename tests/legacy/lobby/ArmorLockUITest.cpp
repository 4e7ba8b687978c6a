// The older armour lock: its seen key, the locks it drops at once, the
// one-time unlock animation that holds the input, and the case of no account.

#include <gtest/gtest.h>

#include <memory>

#include "account/AccountData.h"
#include "legacy/lobby/ArmorLockUI.h"
#include "legacy/widgets/LegacyWidgetsFixture.h"
#include "protocol/session/ServerRequest.h"

namespace {

using namespace legacy_test;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using Armor = ArmorLockUI::ArmorType;
using Mate = ArmorLockUI::Mate;

// Fixture for the armour lock tests. SignIn sets up the account the lock reads, Lock builds one
// lock under a shared parent, and stepping the world lets the lock look at the account again.
class ArmorLock : public ::testing::Test {
protected:
    // The account is held statically by ServerRequest and outlives the fixture, so it is dropped
    // here. Otherwise the test without an account would depend on which test ran before it.
    ~ArmorLock() override { ServerRequest::SetAccount(nullptr); }
    // A signed-in account with these armours and the first mate unlocked.
    void SignIn(std::initializer_list<Armor> armours) {
        auto account = std::make_unique<AccountData>();
        // An empty deck is enough: the presence of the armour's key is what counts as owning it.
        for (Armor a : armours) account->customDecks[a] = {};
        account->extraMates.push_back(static_cast<int32_t>(Mate::Mate1));
        ServerRequest::SetAccount(std::move(account));
    }
    // A lock under Screen/Armours with its animation as first child (hidden).
    ArmorLockUI* Lock(const std::string& name) {
        engine::GameObject* o = Child(w.world, armours, name);
        // Hidden at the start, so finding it active later proves that the lock switched it on.
        Child(w.world, o, "Animation")->SetActive(false);
        return o->AddComponent<ArmorLockUI>();
    }
    // Must stay declared before armours, whose initialiser already uses w.world.
    LegacyWorld w;
    engine::GameObject* armours = Child(w.world, Child(w.world, nullptr, "Screen"), "Armours");
};

TEST_F(ArmorLock, EachLockHasItsOwnSeenKey) {
    ArmorLockUI* left = Lock("LockA");
    ArmorLockUI* right = Lock("LockB");
    left->Setup(Armor::Scout, Mate::Mate1, nullptr);
    right->Setup(Armor::Juggernaut, Mate::Mate1, nullptr);
    // The key is a prefix, the object's path joined with backslashes, then the armour's name with
    // no separator, so LockA and Scout end as "LockAScout".
    EXPECT_EQ(left->SeenKey(), "lobby_unlock_seen_Screen\\Armours\\LockAScout");
    EXPECT_EQ(right->SeenKey(), "lobby_unlock_seen_Screen\\Armours\\LockBJuggernaut");
}

TEST_F(ArmorLock, AnUnlockPlaysOnceHoldingTheInputAndIsRememberedAsSeen) {
    SignIn({Armor::PowerArmor});
    ArmorLockUI* lock = Lock("Lock");
    int started = 0, ended = 0;
    lock->animEndCallback = [&] { ++ended; };
    lock->Setup(Armor::Scout, Mate::Mate1, [&] { ++started; });
    w.world.Step(0.02f);
    EXPECT_TRUE(lock->gameObject()->activeSelf()) << "still locked";
    EXPECT_EQ(started, 0);
    // The deck is added to the live account without a second Setup, so the lock has to notice the
    // change during a step.
    ServerRequest::account()->customDecks[Armor::Scout] = {};
    lock->dontStartAnimation = true;
    w.world.Step(0.02f);
    EXPECT_EQ(started, 0) << "held back by the screen";
    lock->dontStartAnimation = false;
    w.world.Step(0.02f);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(lock->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(engine::UICamera::fixedInputHandler(), lock->gameObject());
    // Called directly, so the test does not depend on how long the animation lasts.
    lock->LockAnimationEnded();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine::UICamera::fixedInputHandler(), nullptr);
    EXPECT_FALSE(lock->gameObject()->activeSelf());
    EXPECT_EQ(korv::Preferences::Current().GetInt(lock->SeenKey(), 0), 1);
    // Once seen, a lock of the same place goes at once.
    ArmorLockUI* again = Lock("Lock");
    int gone = 0;
    // The same name under the same parent gives the same seen key. The callback runs inside Setup,
    // before a step.
    again->Setup(Armor::Scout, Mate::Mate1, [&] { ++gone; });
    EXPECT_FALSE(again->gameObject()->activeSelf());
    EXPECT_EQ(gone, 1);
}

TEST_F(ArmorLock, ThePowerArmourWithItsMateUnlockedNeverShowsALock) {
    SignIn({Armor::PowerArmor});
    ArmorLockUI* lock = Lock("Lock");
    lock->Setup(Armor::PowerArmor, Mate::Mate1, nullptr);
    EXPECT_FALSE(lock->gameObject()->activeSelf());
}

TEST_F(ArmorLock, WithoutAnAccountTheLockStaysShown) {
    ArmorLockUI* lock = Lock("Lock");
    int started = 0;
    // The same armour and mate that hide the lock at once in the test above; here just the account
    // is absent.
    lock->Setup(Armor::PowerArmor, Mate::Mate1, [&] { ++started; });
    w.world.Step(0.02f);
    EXPECT_TRUE(lock->gameObject()->activeSelf());
    EXPECT_EQ(started, 0);
}

}  // namespace
