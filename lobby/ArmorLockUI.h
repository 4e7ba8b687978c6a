#pragma once
// The lock over anything the player must unlock first: an armour or a mate.
// While the guarded item is locked it shows the lock sprite; once the account
// unlocks the item, a watch run every frame the object is active plays the
// unlock animation (its object is the lock's first child, its clip calls
// LockAnimationEnded at its end) a single time, and a preference remembers per
// lock, by the lock's place in the scene, that the animation was seen. While
// the animation runs the lock asks the surrounding interface to block input.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "ui/HighlightSwappers.h"

namespace KorvaneCommon::UI {

// Something that asks the interface around it to block input for a while.
class IInterfaceLockerObject {
public:
    virtual ~IInterfaceLockerObject() = default;
    virtual InterfaceLockEvent& InterfaceLockRequest() = 0;
};

class ArmorLockUI : public korv::engine::Behaviour, public IInterfaceLockerObject {
public:
    using Callback = std::function<void()>;
    static constexpr const char* SEEN_KEY_PREFIX = "lobby_unlock_seen_";
    static void RegisterType();

    // Editor-set: raised with true when the animation starts, false when it ends.
    InterfaceLockEvent _interfaceLockRequest;

    InterfaceLockEvent& InterfaceLockRequest() override { return _interfaceLockRequest; }
    bool IsLocked() const { return _isLocked; }
    bool DontStartAnimation() const { return _dontStartAnimation; }
    void SetDontStartAnimation(bool value) { _dontStartAnimation = value; }
    int32_t ArmorType() const { return _armorType; }
    int32_t MateIndex() const { return _mate; }

    // An armour lock takes the armour type and mate -1, a mate lock armour -1
    // and the mate's index. Answers whether the item is still locked.
    bool Setup(int32_t armorType, int32_t mate, Callback callback);
    void SetEndCallback(Callback callback) { _animEndCallback = std::move(callback); }
    // The animation object hidden, the lock sprite shown.
    void ResetAnimation();
    void LaunchAnimation();
    // Called by the animation clip at its end.
    void LockAnimationEnded();
    static void SendCallback(const Callback& callback);
    // The names of the lock object's ancestors from the root down and its own, joined by '\'.
    std::string GetHierarchy() const;
    std::string SeenKey() const;

    void Update() override;

private:
    // Whether the signed-in account has the guarded item.
    bool IsGuardedItemUnlocked() const;

    int32_t _armorType = -1;
    int32_t _mate = -1;
    bool _isLocked = true;
    bool _dontStartAnimation = false;
    bool _unlockWatchEnabled = true;
    Callback _animStartCallback;
    Callback _animEndCallback;
};

// Sits on the lock's animation object (its first child), whose clip event
// "LockAnimationEnded" it hands to the lock of its parent.
class ArmorLockAnimation : public korv::engine::Behaviour {
public:
    static void RegisterType();
    void LockAnimationEnded();
};

}  // namespace KorvaneCommon::UI
